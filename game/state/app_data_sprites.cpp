// Sprite drawing in the forms the library's sheets lack: frames cut or stretched to a fraction of
// their size (growing menu buttons, gauges), frames taken from one picture or from a shifted cell,
// mirrored placement, stretched frames, strips that repeat a sheet across a width (sea, sky and
// scrolling backgrounds) and the glow of a light.
//
// A sprite record is the int array of one layer of a frame; layers without a picture (a negative
// texture id) are passed over unless a helper says otherwise.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace marrowtide::main {

using ext::util::Lib;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// The per-mille sizes of the cut-or-stretch drawing.
constexpr int32_t PER_MILLE = 1000;
// A strip covers two copies' width left of its start and at least one right of its end.
constexpr int32_t STRIP_LEAD = 2;
constexpr int32_t STRIP_EXTRA = 4;
// A strip this many copies short of its area is not drawn at all.
constexpr int32_t STRIP_MIN = -3;
// The widest a light's strength goes.
constexpr int32_t LIGHT_MAX = 255;

// Whether a record is a picture that can be drawn.
bool IsPicture(const Array<int32_t>& sp) { return !sp.IsNull() && sp[Seb::SP_TEX_ID] >= 0; }

// The flip mode of a record: 1 mirrored across, 2 upside down, 3 both.
int32_t FlipOf(const Array<int32_t>& sp) { return sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V]; }

// Draws the record's own cell at its offset from (x, y), shifted in the source by (du, dv).
void DrawCell(Ptr<Graphics> g, Ptr<Image> image, int32_t x, int32_t y, const Array<int32_t>& sp,
              int32_t du, int32_t dv) {
  g->DrawImage(image, static_cast<float>(x + sp[Seb::SP_TRANS_X]),
               static_cast<float>(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U] + du, sp[Seb::SP_V] + dv,
               static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
}

// Draws one copy of a strip: all layers, or only `layer`.
void DrawCopy(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t frame, int32_t layer,
              int32_t x, int32_t y) {
  if (layer == -1) {
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
  } else {
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame, layer);
  }
}

// The width of a sheet's overall bounding box.
int32_t BoundingWidth(Ptr<ResourceManager> res, int32_t seb) {
  return res->seb[seb]->GetBoundingRect()[2];
}

}  // namespace

int32_t AppData::Clamp(int32_t val, int32_t min, int32_t max) {
  const int32_t upper = std::min(val, max);
  return upper < min ? min : upper;
}

Array<int32_t> AppData::DrawSeb(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Seb> seb,
                                const Array<Ref<Image>>& imgs, int32_t frame, int32_t w1000,
                                int32_t h1000, int32_t maxWidth, int32_t maxHeight) {
  drawSeb_tmp[0] = x;
  drawSeb_tmp[1] = y;
  drawSeb_tmp[2] = 0;
  drawSeb_tmp[3] = 0;
  if (w1000 <= 0 || h1000 <= 0) return drawSeb_tmp;
  const int32_t wf = Clamp(w1000, 0, PER_MILLE);
  const int32_t hf = Clamp(h1000, 0, PER_MILLE);
  const Array<Array<int32_t>> sprites = seb->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    if (!IsPicture(sp)) continue;
    const int32_t sw = sp[Seb::SP_W];
    const int32_t sh = sp[Seb::SP_H];
    const int32_t mw = maxWidth == -1 ? sw : maxWidth;
    const int32_t mh = maxHeight == -1 ? sh : maxHeight;
    const int32_t width = IntDiv((mw - 1) * wf, PER_MILLE) + 1;
    const int32_t height = IntDiv((mh - 1) * hf, PER_MILLE) + 1;
    const int32_t dx = x + sp[Seb::SP_TRANS_X];
    const int32_t dy = y + sp[Seb::SP_TRANS_Y];
    drawSeb_tmp[0] = dx;
    drawSeb_tmp[1] = dy;
    drawSeb_tmp[2] = std::max(drawSeb_tmp[2], width);
    drawSeb_tmp[3] = std::max(drawSeb_tmp[3], height);
    if (g == nullptr) continue;
    Ptr<Image> image = imgs[sp[Seb::SP_TEX_ID]];
    if (width <= sw && height <= sh) {
      // Smaller than the cell: its top-left part, unscaled.
      g->DrawImage(image, static_cast<float>(dx), static_cast<float>(dy), sp[Seb::SP_U],
                   sp[Seb::SP_V], static_cast<float>(width), static_cast<float>(height));
    } else {
      g->DrawScaledImage(image, static_cast<float>(dx), static_cast<float>(dy),
                         static_cast<float>(width), static_cast<float>(height), sp[Seb::SP_U],
                         sp[Seb::SP_V], std::min(width, sw), std::min(height, sh));
    }
  }
  return drawSeb_tmp;
}

void AppData::DrawSeb(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Seb> seb, Ptr<Image> img,
                      int32_t frame) {
  const Array<Array<int32_t>> sprites = seb->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    if (IsPicture(sprites[i])) DrawCell(g, img, x, y, sprites[i], 0, 0);
  }
}

void AppData::DrawSebU(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Seb> seb,
                       const Array<Ref<Image>>& imgs, int32_t frame, int32_t ucnt) {
  const Array<Array<int32_t>> sprites = seb->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    if (!IsPicture(sp)) continue;
    DrawCell(g, imgs[sp[Seb::SP_TEX_ID]], x, y, sp, ucnt * sp[Seb::SP_W], 0);
  }
}

// A shifted cell that would reach the picture's right edge falls back to the sprite's own cell.
void AppData::DrawSebU(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Seb> seb,
                       const Array<Ref<Image>>& imgs, int32_t frame, int32_t layer, int32_t ucnt) {
  const Array<int32_t> sp = seb->GetSprite(frame, layer);
  if (!IsPicture(sp)) return;
  Ptr<Image> image = imgs[sp[Seb::SP_TEX_ID]];
  const int32_t u = sp[Seb::SP_U] + ucnt * sp[Seb::SP_W];
  const int32_t du = u + sp[Seb::SP_W] < image->GetWidth() ? u - sp[Seb::SP_U] : 0;
  DrawCell(g, image, x, y, sp, du, 0);
}

void AppData::DrawSebV(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Seb> seb,
                       const Array<Ref<Image>>& imgs, int32_t frame, int32_t vcnt) {
  const Array<Array<int32_t>> sprites = seb->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    if (!IsPicture(sp)) continue;
    Ptr<Image> image = imgs[sp[Seb::SP_TEX_ID]];
    const int32_t v = sp[Seb::SP_V] + vcnt * sp[Seb::SP_H];
    const int32_t dv = v + sp[Seb::SP_H] < image->GetHeight() ? v - sp[Seb::SP_V] : 0;
    DrawCell(g, image, x, y, sp, 0, dv);
  }
}

// Only the placement is mirrored; each picture keeps its own orientation.
void AppData::DrawSebReverse(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Seb> seb, int32_t frame,
                             const Array<Ref<Image>>& imgs) {
  const Array<Array<int32_t>> sprites = seb->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    if (!IsPicture(sp)) continue;
    g->DrawImage(imgs[sp[Seb::SP_TEX_ID]],
                 static_cast<float>(x - sp[Seb::SP_TRANS_X] - sp[Seb::SP_W]),
                 static_cast<float>(y + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V],
                 static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
  }
}

void AppData::DrawSebImage(Ptr<Graphics> g, int32_t x, int32_t y, const Array<int32_t>& sp2,
                           Ptr<Image> img) {
  g->flipmode_ = FlipOf(sp2);
  DrawCell(g, img, x, y, sp2, 0, 0);
  g->flipmode_ = Graphics::FLIP_NONE;
}

void AppData::DrawSebScale(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Seb> seb, int32_t frame,
                           int32_t width, int32_t height) {
  const Array<Ref<Image>> imgs = seb->GetManager()->img;
  const Array<Array<int32_t>> sprites = seb->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& sp = sprites[i];
    if (!IsPicture(sp)) continue;
    const int32_t w = width == -1 ? sp[Seb::SP_W] : width;
    const int32_t h = height == -1 ? sp[Seb::SP_H] : height;
    g->DrawScaledImage(imgs[sp[Seb::SP_TEX_ID]], static_cast<float>(x + sp[Seb::SP_TRANS_X]),
                       static_cast<float>(y + sp[Seb::SP_TRANS_Y]), static_cast<float>(w),
                       static_cast<float>(h), sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W],
                       sp[Seb::SP_H]);
  }
}

Array<int32_t> AppData::GetBRectSeb(Ptr<Seb> seb, int32_t x, int32_t y, int32_t frame) {
  const Array<int16_t> box = seb->GetBoundingRect(frame);
  getBRectSeb_tmp[0] = x + box[0];
  getBRectSeb_tmp[1] = y + box[1];
  getBRectSeb_tmp[2] = box[2];
  getBRectSeb_tmp[3] = box[3];
  return getBRectSeb_tmp;
}

// A sheet without width would never reach the end of the strip, so it draws nothing.
void AppData::DrawLong(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t frame,
                       int32_t layer, int32_t x, int32_t y, int32_t w) {
  const int32_t bw = BoundingWidth(res, seb);
  if (bw < 1) return;
  for (int32_t cx = x; cx < x + w; cx += bw) DrawCopy(g, res, seb, frame, layer, cx, y);
}

void AppData::DrawRepeat(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t frame,
                         int32_t x, int32_t y, int32_t layer, int32_t width, int32_t addX) {
  const int32_t bw = BoundingWidth(res, seb);
  const int32_t n = bw == 0 ? 0 : IntDiv(width, bw);
  if (n < STRIP_MIN) return;
  const int32_t start = bw == 0 ? x + addX : x + IntRem(addX, bw) - STRIP_LEAD * bw;
  for (int32_t k = 0; k < n + STRIP_EXTRA; ++k) {
    DrawCopy(g, res, seb, frame, layer, start + k * bw, y);
  }
}

// Scaled copies narrower than a pixel would divide by zero, so they draw nothing.
void AppData::DrawScaleRepeat(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t frame,
                              int32_t layer, int32_t x, int32_t y, int32_t areaW, int32_t addX,
                              float scaleW, float scaleH) {
  const int32_t bw = FloatToInt(static_cast<float>(BoundingWidth(res, seb)) * scaleW);
  if (bw < 1) return;
  const int32_t n = IntDiv(areaW, bw);
  if (n < STRIP_MIN) return;
  const int32_t start = x + IntRem(addX, bw) - STRIP_LEAD * bw;
  for (int32_t k = 0; k < n + STRIP_EXTRA; ++k) {
    Lib::DrawScaleSeb(g, res, start + k * bw, y, seb, frame, layer, scaleW, scaleH);
  }
}

// Three additive discs, widest and faintest first; `frame` is the light's strength.
void AppData::DrawLight(Ptr<Graphics> g, int32_t x, int32_t y, int32_t /*seb*/, int32_t frame,
                        int32_t sizeOff) {
  if (!CheckQuality()) return;
  struct Disc {
    int32_t r, g, b, size, inset;
  };
  static constexpr Disc DISCS[] = {
      {20, 12, 8, 60, 30}, {100, 32, 24, 28, 14}, {124, 48, 32, 16, 8}};
  g->SetRenderMode(Graphics::OP_ADD, Clamp(frame, 0, LIGHT_MAX), LIGHT_MAX);
  const int32_t cx = x - sizeOff;
  const int32_t cy = y - sizeOff;
  for (const Disc& d : DISCS) {
    g->SetColor(Graphics::GetColorOfRGB(d.r, d.g, d.b));
    const auto diameter = static_cast<float>(2 * sizeOff + d.size);
    g->FillArc(static_cast<float>(cx - d.inset), static_cast<float>(cy - d.inset), diameter,
               diameter, 0, 360);
  }
  g->SetRenderMode(Graphics::OP_REPL, LIGHT_MAX, 0);
}

}  // namespace marrowtide::main
