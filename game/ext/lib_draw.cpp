// The helper library's drawing: clipped corner-coloured fills, translucency that follows the
// quality setting, gauges, stretched and repeated strips and scaled sprites.

#include <algorithm>

#include "game/ext/lib.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::ext::util {

namespace {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

// Draws fills, gauges, strips and sprites through a Graphics object handed in by the caller.
// Corner-coloured fills are first cut to the clip area and then sent as two triangles. Sprite
// routines pick a resource set, read a part's texture rectangle and offset from its sprite array,
// and draw all or a cut piece of it. Some routines change render mode, blend mode, matrix or image
// expansion on the way, and the order of setting and resetting these matters to whatever is drawn
// next.
constexpr int32_t FULL_SCALE = 100;
constexpr int32_t OPAQUE = 255;
constexpr float IMAGE_EXPAND_DEFAULT = 0.2f;

// The resource set a routine draws from: the one given, else the common set.
Ptr<selka::tessel::ui::ResourceManager> SetOf(Ptr<selka::tessel::ui::ResourceManager> res) {
  // The fallback goes through the host, so a null set needs Setup to have run and the host to be
  // still alive.
  return res ? res : Ptr<selka::tessel::ui::ResourceManager>(Lib::apdat()->GetCommonResources());
}

// Draws a sprite part cut to w × h of its image, at (x, y) plus the part's own offset.
void DrawPart(Ptr<Graphics> g, Ptr<selka::tessel::ui::ResourceManager> res,
              const Array<int32_t>& sp, float x, float y, int32_t sx, int32_t sy, int32_t w,
              int32_t h) {
  g->DrawImage(res->img[sp[Seb::SP_TEX_ID]], x + sp[Seb::SP_TRANS_X], y + sp[Seb::SP_TRANS_Y], sx,
               sy, static_cast<float>(w), static_cast<float>(h));
}

void DrawWhole(Ptr<Graphics> g, Ptr<selka::tessel::ui::ResourceManager> res,
               const Array<int32_t>& sp, float x, float y) {
  DrawPart(g, res, sp, x, y, sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
}

// The gauge's two layers, or false when its frame has none to draw.
bool GaugeLayers(Ptr<selka::tessel::ui::ResourceManager> res, int32_t sebID, Array<int32_t>& frame,
                 Array<int32_t>& fill) {
  Ptr<Seb> seb = res->seb[sebID];
  // Only frame 0 is read: layer 0 is the frame and layer 1 the fill. With a single layer the fill
  // stays null, and callers then draw the frame alone.
  if (seb->GetLayersNum() < 1) return false;
  frame = seb->GetSprite(0, 0);
  fill = seb->GetLayersNum() > 1 ? seb->GetSprite(0, 1) : Array<int32_t>();
  return !frame.IsNull();
}

// The percentage is clamped first, so a gauge never overruns its fill or gets a negative length.
// The division rounds down: 37 percent of 50 gives 18.
int32_t Filled(int32_t ratio, int32_t length) { return std::clamp(ratio, 0, 100) * length / 100; }

}  // namespace

Array<int32_t> Lib::ClipArea(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  const std::array<int32_t, 4> clip = g->GetClip();
  // The scale is a whole percentage: 100 draws one to one.
  const int32_t scale = FloatToInt(g->GetScale());
  // Takes the clip back into the caller's coordinates by undoing the scale and then the origin. At
  // scale 200 a clip width of 400 becomes 200.
  auto unscaled = [&](int32_t v) { return DivOrZero(v * FULL_SCALE, scale); };
  return ClipArea(unscaled(clip[0]) - g->GetOriginX(), unscaled(clip[1]) - g->GetOriginY(),
                  unscaled(clip[2]), unscaled(clip[3]), x, y, w, h);
}

// Intersects the rectangle with the clip and returns {left, top, width, height}, or null when
// nothing overlaps, so callers must test for null. The array is static and the next call
// overwrites it.
Array<int32_t> Lib::ClipArea(int32_t clipX, int32_t clipY, int32_t clipW, int32_t clipH, int32_t x,
                             int32_t y, int32_t w, int32_t h) {
  static const Array<int32_t> clipAreaTmp_(4);
  const int32_t left = std::max(x, clipX);
  const int32_t top = std::max(y, clipY);
  // The width loses what was cut off on the left and then stops at the clip's right edge. With x =
  // 10, w = 50, clipX = 20 and clipW = 100, left is 20 and the width is min(40, 100) = 40.
  const int32_t width = std::min(w - (left - x), clipX + clipW - left);
  const int32_t height = std::min(h - (top - y), clipY + clipH - top);
  if (width < 1 || height < 1) return nullptr;
  clipAreaTmp_[0] = left;
  clipAreaTmp_[1] = top;
  clipAreaTmp_[2] = width;
  clipAreaTmp_[3] = height;
  return clipAreaTmp_;
}

void Lib::FillRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t colorLT, int32_t colorLB, int32_t colorRT, int32_t colorRB) {
  const Array<int32_t> area = ClipArea(g, x, y, width, height);
  if (area.IsNull()) return;
  const float left = static_cast<float>(area[0]);
  const float top = static_cast<float>(area[1]);
  const float right = left + static_cast<float>(area[2]);
  const float bottom = top + static_cast<float>(area[3]);
  Array<float> vertices =
      Array<float>::Of({left, top, 0, right, top, 0, right, bottom, 0, left, bottom, 0});
  // Vertices run clockwise from the top left, so the colours are reordered from the parameter
  // order LT, LB, RT, RB to match. They belong to the corners of the clipped area, not of the
  // requested one.
  Array<int32_t> colors = Array<int32_t>::Of({colorLT, colorRT, colorRB, colorLB});
  // Two triangles sharing the diagonal from top right to bottom left cover the rectangle.
  Array<int32_t> indices = Array<int32_t>::Of({0, 1, 3, 1, 2, 3});
  g->DrawPolygons(nullptr, vertices, nullptr, colors, indices);
}

void Lib::FillVerticalRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t colorTop, int32_t colorBottom) {
  FillRect(g, x, y, width, height, colorTop, colorBottom, colorTop, colorBottom);
}

void Lib::FillHorizontalRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                             int32_t colorLeft, int32_t colorRight) {
  FillRect(g, x, y, width, height, colorLeft, colorLeft, colorRight, colorRight);
}

namespace {
int32_t Opaque(int32_t rgb) {
  // Only the low 24 bits are passed on, so anything in the top byte of the colour is ignored.
  return Graphics::GetColorOfRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
}  // namespace

void Lib::FillGradationRectV(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t startColor, int32_t endColor, int32_t) {
  if (w > 0 && h > 0) FillVerticalRect(g, x, y, w, h, Opaque(startColor), Opaque(endColor));
}

void Lib::FillGradationRectU(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t startColor, int32_t endColor, int32_t) {
  if (w > 0 && h > 0) FillHorizontalRect(g, x, y, w, h, Opaque(startColor), Opaque(endColor));
}

int32_t Lib::GetColorOfRGB(int32_t r, int32_t g, int32_t b) {
  // Packs to 0xRRGGBB with the top byte zero. Clamping keeps one channel from spilling into its
  // neighbour: (300, 0, -5) gives 0xFF0000.
  return std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255);
}

// Blends each channel separately and returns {r, g, b} in a static array that the next call
// overwrites. The ratio is a percentage and is not clamped, so callers keep it within 0 to 100.
Array<int32_t> Lib::GetGradationColor(int32_t startColor, int32_t endColor, int32_t ratio) {
  static const Array<int32_t> getGradationColorTmp_(3);
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t shift = 16 - 8 * i;
    const int32_t s = (startColor >> shift) & 0xFF;
    const int32_t e = (endColor >> shift) & 0xFF;
    // From 0 to 255 at ratio 50 this gives 12750 / 100 = 127.
    getGradationColorTmp_[i] = s + ratio * (e - s) / 100;
  }
  return getGradationColorTmp_;
}

void Lib::FillAlpha(Ptr<Graphics> g, bool force, int32_t color, int32_t x, int32_t y, int32_t w,
                    int32_t h, int32_t alpha) {
  // Without force the fill is skipped when the host's quality check fails, so that path needs a
  // live host. With force the host is not touched.
  if (!force && !apdat()->CheckQuality()) return;
  // The two weights add up to 255: alpha 64 mixes 64 parts of the colour with 191 parts of what is
  // already there. Alpha is not clamped here and should arrive within 0 to 255.
  g->SetRenderMode(Graphics::OP_ADD, alpha, OPAQUE - alpha);
  g->SetColor(Opaque(color));
  g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
              static_cast<float>(h));
  g->SetRenderMode();
}

void Lib::SetAlpha(Ptr<Graphics> g, int32_t alpha) {
  alpha = std::clamp(alpha, 0, OPAQUE);
  // At zero or below the render mode stays as it was, so a caller who wants nothing shown has to
  // skip the drawing itself. Otherwise the mode stays set until something changes it, for example
  // ClearAlpha.
  if (alpha > 0) g->SetRenderMode(Graphics::OP_ADD, alpha, OPAQUE - alpha);
}

void Lib::SetHalfDarkAlpha(Ptr<Graphics> g) { g->SetRenderMode(Graphics::OP_REPL, 128, 0); }

void Lib::ClearAlpha(Ptr<Graphics> g) { g->SetRenderMode(Graphics::OP_REPL, OPAQUE, 0); }

void Lib::DrawBrokenLine(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t step) {
  // A step of zero would never advance the loop below.
  if (step < 1) return;
  // Dashes and gaps are both step wide: w = 10 and step = 3 puts dashes at 0 and 6.
  for (int32_t drawn = 0; drawn < w; drawn += 2 * step) {
    g->FillRect(static_cast<float>(x + drawn), static_cast<float>(y), static_cast<float>(step),
                1.0f);
  }
}

void Lib::DrawMater(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t sebID, int32_t x, int32_t y,
                    int32_t ratio, const Array<int32_t>& blendColor) {
  res = SetOf(res);
  Array<int32_t> frame, fill;
  if (!GaugeLayers(res, sebID, frame, fill)) return;
  DrawWhole(g, res, frame, static_cast<float>(x), static_cast<float>(y));
  if (fill.IsNull()) return;
  const int32_t length = Filled(ratio, fill[Seb::SP_W]);
  if (!blendColor.IsNull()) {
    // The blend tints the fill only, since the frame is already drawn. It must be popped under the
    // same condition, or the tint would stay on the stack for later drawing. A blendColor that is
    // not null needs three entries.
    g->PushBlendMode(Graphics::BLEND_LIGHT, blendColor[0], blendColor[1], blendColor[2], OPAQUE);
  }
  DrawPart(g, res, fill, static_cast<float>(x), static_cast<float>(y), fill[Seb::SP_U],
           fill[Seb::SP_V], length, fill[Seb::SP_H]);
  if (!blendColor.IsNull()) g->PopBlendMode();
}

void Lib::DrawMaterReverse(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t sebID, int32_t x,
                           int32_t y, int32_t ratio) {
  res = SetOf(res);
  Array<int32_t> frame, fill;
  if (!GaugeLayers(res, sebID, frame, fill)) return;
  DrawWhole(g, res, frame, static_cast<float>(x), static_cast<float>(y));
  if (fill.IsNull()) return;
  const int32_t length = Filled(ratio, fill[Seb::SP_W]);
  // The fill keeps its right edge and grows leftwards: with a width of 80 and ratio 25, 20 pixels
  // are drawn at x + 60. The piece is still taken from the left end of the image.
  DrawPart(g, res, fill, static_cast<float>(x + fill[Seb::SP_W] - length), static_cast<float>(y),
           fill[Seb::SP_U], fill[Seb::SP_V], length, fill[Seb::SP_H]);
}

void Lib::DrawMaterV(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t sebID, int32_t x, int32_t y,
                     int32_t ratio) {
  res = SetOf(res);
  Array<int32_t> frame, fill;
  if (!GaugeLayers(res, sebID, frame, fill)) return;
  DrawWhole(g, res, frame, static_cast<float>(x), static_cast<float>(y));
  if (fill.IsNull()) return;
  const int32_t length = Filled(ratio, fill[Seb::SP_H]);
  // The fill keeps its bottom edge and grows upwards: with a height of 40 and ratio 50, 20 rows
  // are drawn from y + 20. The rows come from the top of the image.
  DrawPart(g, res, fill, static_cast<float>(x), static_cast<float>(y + fill[Seb::SP_H] - length),
           fill[Seb::SP_U], fill[Seb::SP_V], fill[Seb::SP_W], length);
}

void Lib::DrawWide(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t x, int32_t y,
                   int32_t width, int32_t anchor) {
  res = SetOf(res);
  Ptr<Seb> sheet = res->seb[seb];
  // Frames 0, 1 and 2 hold the left end, the middle and the right end. Cloning keeps the three
  // parts independent of one another while they are used side by side below.
  const Array<int32_t> left = sheet->GetSprite(0, 0).Clone();
  const Array<int32_t> middle = sheet->GetSprite(1, 0).Clone();
  const Array<int32_t> right = sheet->GetSprite(2, 0).Clone();
  // The ends are never shortened. If width is less than both together, the middle vanishes and the
  // strip comes out wider than asked, which is why anchoring uses drawn instead of width.
  const int32_t middleLength = std::max(0, width - left[Seb::SP_W] - right[Seb::SP_W]);
  const int32_t drawn = left[Seb::SP_W] + middleLength + right[Seb::SP_W];
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    x -= drawn / 2;
  } else if ((anchor & Graphics::ANCHOR_RIGHT) != 0) {
    x -= drawn;
  }
  float at = static_cast<float>(x);
  DrawWhole(g, res, left, at, static_cast<float>(y));
  at += static_cast<float>(left[Seb::SP_W]);
  // The middle is repeated and its last piece cut to fit: a length of 68 with a 30-wide part draws
  // 30, 30 and 8. The width test prevents an endless loop on an empty part.
  for (int32_t rest = middleLength; rest > 0 && middle[Seb::SP_W] > 0;) {
    const int32_t piece = std::min(middle[Seb::SP_W], rest);
    DrawPart(g, res, middle, at, static_cast<float>(y), middle[Seb::SP_U], middle[Seb::SP_V], piece,
             middle[Seb::SP_H]);
    at += static_cast<float>(piece);
    rest -= piece;
  }
  DrawWhole(g, res, right, at, static_cast<float>(y));
}

void Lib::DrawRepeat(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t x, int32_t y,
                     int32_t w) {
  res = SetOf(res);
  const Array<int32_t> part = res->seb[seb]->GetSprite(0, 0);
  // A part without width would leave the loop below standing still.
  if (w <= 0 || part.IsNull() || part[Seb::SP_W] <= 0) return;
  // Expansion is set on the Graphics class, not on g, so it affects other drawing as well. It goes
  // back to the default afterwards, not to whatever value held before, and no return may come
  // between the two calls.
  Graphics::SetImageExpand(0);
  for (int32_t drawn = 0; drawn < w; drawn += part[Seb::SP_W]) {
    // The last copy is cut so the strip ends exactly at w: 100 with a 30-wide part draws 30, 30,
    // 30 and 10.
    DrawPart(g, res, part, static_cast<float>(x + drawn), static_cast<float>(y), part[Seb::SP_U],
             part[Seb::SP_V], std::min(part[Seb::SP_W], w - drawn), part[Seb::SP_H]);
  }
  Graphics::SetImageExpand(IMAGE_EXPAND_DEFAULT);
}

void Lib::DrawScaleSeb(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t x, int32_t y, int32_t seb,
                       int32_t frame, int32_t layer, float scaleW, float scaleH) {
  res = SetOf(res);
  Ptr<Seb> sheet = res->seb[seb];
  // Leaves before the matrix is pushed, so push and pop stay paired.
  if (frame < 0 || frame >= sheet->GetMaxFrame()) return;
  g->PushMatrix(selka::tessel::ui::Matrix::Scale(scaleW, scaleH, 0, 0));
  // A layer outside the sheet's range, such as -1, selects the call that names no layer and passes
  // the frame alone.
  if (layer >= 0 && layer < sheet->GetLayersNum()) {
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame, layer);
  } else {
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
  }
  g->PopMatrix();
}

}  // namespace marrowtide::ext::util
