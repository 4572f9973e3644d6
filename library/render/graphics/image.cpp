// Image drawing: whole images, parts, scaled parts, repeats and pie sectors. The common step
// applies culling, the image clip and the flip mode and resolves optimised images into the
// pieces they are rebuilt from; each piece then becomes a quad in `_drawBitmap`.

#include <cmath>

#include "library/core/scope_guard.h"
#include "library/platform/selka_plugin.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/profiler.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;
using selka::tessel::util::Log;
using selka::tessel::util::Profiler;

namespace {

// Degrees. The quarter-turn code multiplies this by a sign of -1 or 1 before it converts to
// radians.
constexpr float kQuarterTurn = 90;
constexpr int32_t kToastShort = 0;

void LogMissingImage() {
  if (Config::PRINT) Log::Println(u"[drawImage] image=null");
}

// Whether (x, y, width, height) overlaps the rectangle; touching edges count.
bool Overlaps(const type::RectF& r, float x, float y, float width, float height) {
  // The comparisons are inclusive, so with a culling rectangle from 0 to 100 an image that starts
  // at x = 100 is still drawn, while one at 100.5 is skipped.
  return x <= r.X + r.Width && r.X <= x + width && y <= r.Y + r.Height && r.Y <= y + height;
}

// Trims one axis of a draw to the image clip. False when nothing is left.
bool ClipAxis(float clipStart, float clipSize, bool mirrored, float& d, float& size, int32_t& s,
              float& ssize) {
  // The destination span is cut first and the same fractions are then applied to the source span.
  // With d = 0, size = 100, a clip of 20 to 60, s = 0 and ssize = 50, low and high are 20 and 60,
  // so the source becomes 10 to 30.
  const float low = std::max(d, clipStart);
  const float high = std::min(d + size, clipStart + clipSize);
  const float start = (low - d) / size * ssize + static_cast<float>(s);
  const float end = (high - d) / size * ssize + static_cast<float>(s);
  int32_t newStart = static_cast<int32_t>(start);
  const float newSize = end - start;
  // A mirrored draw shows the source backwards, so the part to keep lies at the opposite end of
  // the source span. In the example above, 10 to 30 out of 0 to 50 turns into 2 * 0 + 50 - (10 +
  // 20) = 20, that is 20 to 40.
  if (mirrored) {
    newStart = static_cast<int32_t>(2.0f * static_cast<float>(s) + ssize -
                                    (static_cast<float>(newStart) + newSize));
  }
  // The destination values are written before the test for an empty result, the source values only
  // after it. On false the four values no longer belong together, so a caller must give up the
  // draw, as `_drawImage` does.
  d = low;
  size = high - low;
  if (size <= 0 || newSize <= 0) return false;
  s = newStart;
  ssize = newSize;
  return true;
}

}  // namespace

// A null image is accepted and ignored here, without the log line that the drawing methods write.
void Graphics::ImageCheckUse(Ptr<Image> image) {
  if (image) image->CheckUse();
}

void Graphics::DrawImage(Ptr<Image> image, float x, float y) {
  if (!image) {
    LogMissingImage();
    return;
  }
  image->CheckUse();
  if (!image->HasOptimize()) {
    // With a valid atlas region the size comes from the region, otherwise from the image itself.
    const bool atlas = image->atlasRegion_ && image->atlasRegion_->Valid;
    const auto w = static_cast<float>(atlas ? image->atlasRegion_->Width : image->GetWidth());
    const auto h = static_cast<float>(atlas ? image->atlasRegion_->Height : image->GetHeight());
    // A standard size of 1 or more replaces the size on the screen but not the source size. An
    // image 64 wide with a standard width of 32 is drawn 32 wide from all 64 source columns.
    const float dw = image->standardWidth_ >= 1 ? static_cast<float>(image->standardWidth_) : w;
    const float dh = image->standardHeight_ >= 1 ? static_cast<float>(image->standardHeight_) : h;
    _drawImage(image, x, y, dw, dh, 0, 0, w, h);
    return;
  }
  const int32_t bw = image->optimizeBlockWidth_, bh = image->optimizeBlockHeight_;
  const auto fbw = static_cast<float>(bw), fbh = static_cast<float>(bh);
  // An optimised image is drawn as its grid of blocks, one `_drawImage` call per block, because
  // `DrawPieces` resolves one source rectangle at a time. With blocks 16 wide, column 2 reads from
  // source x = 32 and lands at x + 32. A grid with no rows or columns draws nothing.
  for (int32_t i = 0; i < image->optimizeHeightNum_; ++i) {
    for (int32_t j = 0; j < image->optimizeWidthNum_; ++j) {
      _drawImage(image, x + static_cast<float>(j) * fbw, y + static_cast<float>(i) * fbh, fbw, fbh,
                 j * bw, i * bh, fbw, fbh);
    }
  }
}

void Graphics::DrawImage(Ptr<Image> image, float dx, float dy, int32_t sx, int32_t sy, float width,
                         float height) {
  // The same width and height serve as destination and source size, so this overload draws at
  // scale 1.
  _drawImage(image, dx, dy, width, height, sx, sy, width, height);
}

void Graphics::DrawScaledImage(Ptr<Image> image, float dx, float dy, float width, float height,
                               int32_t sx, int32_t sy, float swidth, float sheight) {
  _drawImage(image, dx, dy, width, height, sx, sy, swidth, sheight);
}

// The common path of the image draws above. The order matters: culling tests the untrimmed
// rectangle, clipping then changes the position and size parameters in place, the flip matrix is
// built from the trimmed source size, and only then is the image drawn whole or handed to
// `DrawPieces`.
void Graphics::_drawImage(Ptr<Image> image, float dx, float dy, float width, float height,
                          int32_t sx, int32_t sy, float swidth, float sheight) {
  if (!image) {
    LogMissingImage();
    return;
  }
  // The test compares plain draw coordinates with the culling rectangle, which tells nothing once
  // a local matrix moves the result, so it is left out while `CheckLocalMatrix` is true. An empty
  // culling rectangle turns it off too.
  if (!culling_.IsEmpty() && !CheckLocalMatrix() && !Overlaps(culling_, dx, dy, width, height)) {
    return;
  }
  Profiler::Controller sample{Profiler::BeginSample(u"DrawImage")};
  // The guard closes the profiler sample on the early returns of the clip code as well as at the
  // normal end.
  ScopeGuard closeSample([&] { sample.Dispose(); });
  image->CheckUse();

  // The clip is held as x, y, width, height. NaN in the position or the size of an axis means that
  // this axis is not clipped, so one axis can be clipped without the other.
  const bool clipX = !std::isnan(imageClip_[0]) && !std::isnan(imageClip_[2]);
  const bool clipY = !std::isnan(imageClip_[1]) && !std::isnan(imageClip_[3]);
  const bool sprite = image->HasOptimize() && !image->optimizeSeb_.IsNull();
  // `DrawPieces` finds a sprite by an exact match of its source rectangle. A trimmed rectangle
  // would match no entry and the sprite would vanish, so such an image is drawn without the clip
  // and a notice is shown instead.
  if ((clipX || clipY) && sprite) {
    if (!imageClipWarning_ && Config::PRINT) {
      native::SelkaPlugin::ShowToast(u"sebを使って最適化した画像に ImageClip は使えません。",
                                     kToastShort);
    }
    // Set even when printing is off, so the notice is not shown again for as long as the flag
    // stays set.
    imageClipWarning_ = true;
  } else {
    // `ClipAxis` updates the destination and source values by reference. If either axis ends up
    // empty the whole draw is dropped, which is why these calls come before any matrix is pushed.
    if (clipX && !ClipAxis(imageClip_[0], imageClip_[2], (flipmode_ & FLIP_HORIZONTAL) != 0, dx,
                           width, sx, swidth)) {
      return;
    }
    if (clipY && !ClipAxis(imageClip_[1], imageClip_[3], (flipmode_ & FLIP_VERTICAL) != 0, dy,
                           height, sy, sheight)) {
      return;
    }
  }

  bool flipped = false;
  if (flipmode_ != FLIP_NONE) {
    Affine flip;
    const float px = swidth / 2, py = sheight / 2;
    if (flipmode_ == FLIP_ROTATE_LEFT || flipmode_ == FLIP_ROTATE_RIGHT) {
      // A quarter turn counter-clockwise on the screen about the centre; the right turn is
      // the mirror of it.
      const float sign = flipmode_ == FLIP_ROTATE_LEFT ? -1.0f : 1.0f;
      const float c = std::cos(sign * kQuarterTurn * static_cast<float>(M_PI) / 180.0f);
      const float s = std::sin(sign * kQuarterTurn * static_cast<float>(M_PI) / 180.0f);
      // The float cosine of 90 degrees is not exactly 0. Rounding gives exact values of 0, 1 and
      // -1, so a turned image stays aligned to the axes.
      const float rc = std::round(c), rs = std::round(s);
      // Rotation about (px, py): translate(-p) × R × translate(p).
      flip.m = {rc, rs, 0, -rs, rc, 0, px - px * rc + py * rs, py - px * rs - py * rc, 1};
    } else {
      const float fx = (flipmode_ & FLIP_HORIZONTAL) ? -1.0f : 1.0f;
      const float fy = (flipmode_ & FLIP_VERTICAL) ? -1.0f : 1.0f;
      // A mirrored axis maps x to 2 * px - x. With px = 20 the point 0 goes to 40 and 40 goes to
      // 0; an axis that is not mirrored gets a translation of 0.
      flip.m = {fx, 0, 0, 0, fy, 0, px - px * fx, py - py * fy, 1};
    }
    PushMatrixValues(flip);
    flipped = true;
  }
  // Pops only what was pushed above, so the matrix stack is balanced with and without a flip, and
  // also when a drawing call throws.
  ScopeGuard popFlip([&] {
    if (flipped) PopMatrix();
  });

  if (!image->HasOptimize()) {
    _drawBitmap(image, dx, dy, width, height, static_cast<float>(sx), static_cast<float>(sy),
                swidth, sheight);
  } else {
    DrawPieces(image, dx, dy, width, height, sx, sy, swidth, sheight, sprite);
  }
}

// Finds the table records for one source rectangle and draws them pass by pass. A sprite sheet is
// searched by exact rectangle, any other optimised image by the grid block that holds the top left
// source corner. A rectangle that is not found draws nothing.
void Graphics::DrawPieces(Ptr<Image> image, float dx, float dy, float width, float height,
                          int32_t sx, int32_t sy, float swidth, float sheight, bool sprite) {
  const float fx = width / swidth, fy = height / sheight;
  if (sprite) {
    const int32_t count = image->GetOptimizeSebCount();
    for (int32_t e = 0; e < count; ++e) {
      const Image::SebEntry entry = image->GetOptimizeSeb(e);
      // All four values must agree exactly, the sizes being compared as floats. The first entry
      // that matches is drawn and ends the search.
      if (entry[Image::OPTSEB_U] != sx || entry[Image::OPTSEB_V] != sy ||
          static_cast<float>(entry[Image::OPTSEB_W]) != swidth ||
          static_cast<float>(entry[Image::OPTSEB_H]) != sheight) {
        continue;
      }
      for (int32_t p = 0; p < image->optimizePass_; ++p) {
        // An entry need not have a record for every pass; an empty one is skipped and later passes
        // are still drawn.
        if (const auto record = image->GetOptimizeBlock(e, p)) {
          // The offset inside the block is 0, 0 because the entry matched as a whole, so its
          // source rectangle starts at the sprite's own corner.
          DrawPiece(image, *record, 0, 0, dx, dy, width, height, swidth, sheight, fx, fy);
        }
      }
      return;
    }
    return;
  }
  const int32_t bw = image->optimizeBlockWidth_, bh = image->optimizeBlockHeight_;
  // A damaged table may give blocks of no size: there is no block to find.
  if (bw <= 0 || bh <= 0) return;
  // With a standard size the caller's source rectangle is in standard units and has to be
  // converted to block units. Blocks 16 wide in 8 columns make 128; with a standard width of 64
  // the factor is 2, so sx = 10 and swidth = 10 become 20 and 20.
  if (image->standardWidth_ >= 1) {
    const float factor = static_cast<float>(bw * image->optimizeWidthNum_) /
                         static_cast<float>(image->standardWidth_);
    sx = static_cast<int32_t>(static_cast<float>(sx) * factor);
    swidth = std::trunc(swidth * factor);
  }
  if (image->standardHeight_ >= 1) {
    const float factor = static_cast<float>(bh * image->optimizeHeightNum_) /
                         static_cast<float>(image->standardHeight_);
    sy = static_cast<int32_t>(static_cast<float>(sy) * factor);
    sheight = std::trunc(sheight * factor);
  }
  const int32_t column = sx / bw, row = sy / bh;
  // The sign is tested on sx and sy because integer division rounds toward zero: -5 / 16 is column
  // 0, which would pass a test on the column alone.
  if (sx < 0 || sy < 0 || column >= image->optimizeWidthNum_ || row >= image->optimizeHeightNum_) {
    return;
  }
  // What is left is the offset inside the block: sx = 37 with blocks 16 wide gives column 2 and rx
  // = 5.
  const auto rx = static_cast<float>(sx - column * bw);
  const auto ry = static_cast<float>(sy - row * bh);
  // Worked out again because swidth and sheight may have been converted above; `fx` and `fy` still
  // hold the scale to the unconverted size.
  const float sfx = width / swidth, sfy = height / sheight;
  for (int32_t p = 0; p < image->optimizePass_; ++p) {
    if (const auto record = image->GetOptimize(column, row, p)) {
      DrawPiece(image, *record, rx, ry, dx, dy, width, height, swidth, sheight, sfx, sfy);
    }
  }
}

// Draws the part of the requested rectangle that a record really stores. OPT_X and OPT_Y say where
// the stored texels begin inside the block or sprite, so wherever the request reaches beyond them
// the quad is shortened by the same amount times the scale.
void Graphics::DrawPiece(Ptr<Image> image, const std::array<int32_t, 7>& record, float rx, float ry,
                         float dx, float dy, float width, float height, float swidth, float sheight,
                         float fx, float fy) {
  const int32_t ref = record[Image::OPT_REF];
  // A piece of another image that the table names but the set does not hold draws nothing.
  const Ptr<Image> source = image->GetOptimizeRef(ref);
  if (!source) return;
  // `_drawImage` has already called `CheckUse` on the image being drawn; a reference of 0 or more
  // gets the call for its own source here.
  if (ref >= 0) source->CheckUse();
  float left = dx, top = dy, right = dx + width, bottom = dy + height;
  // Take dx = 100, width = 32, swidth = 16, scale 2, rx = 0, OPT_X = 4 and OPT_SRCW = 8. Here u is
  // -4, so left moves to 108, sw drops to 12 and u becomes 0. The next test finds 12 > 8, so right
  // moves from 132 to 124 and sw becomes 8: 16 units on the screen for 8 texels.
  float u = rx - static_cast<float>(record[Image::OPT_X]);
  float sw = swidth;
  if (u < 0) {
    left += fx * -u;
    sw = swidth + u;
    u = 0;
  }
  if (u + sw > static_cast<float>(record[Image::OPT_SRCW])) {
    right -= fx * (u + sw - static_cast<float>(record[Image::OPT_SRCW]));
    sw = static_cast<float>(record[Image::OPT_SRCW]) - u;
  }
  // The vertical axis follows the same steps with top, bottom and `fy`.
  float v = ry - static_cast<float>(record[Image::OPT_Y]);
  float sh = sheight;
  if (v < 0) {
    top += fy * -v;
    sh = sheight + v;
    v = 0;
  }
  if (v + sh > static_cast<float>(record[Image::OPT_SRCH])) {
    bottom -= fy * (v + sh - static_cast<float>(record[Image::OPT_SRCH]));
    sh = static_cast<float>(record[Image::OPT_SRCH]) - v;
  }
  const float srcX = static_cast<float>(record[Image::OPT_SRCX]) + u;
  const float srcY = static_cast<float>(record[Image::OPT_SRCY]) + v;
  // With a local matrix the offset of the piece goes into a pushed translation and `_drawBitmap`
  // still gets (dx, dy), so the pieces of one image share one anchor. Without it the piece is
  // simply drawn at its own corner.
  if (CheckLocalMatrix()) {
    PushMatrixValues(Affine{{1, 0, 0, 0, 1, 0, left - dx, top - dy, 1}});
    ScopeGuard pop([&] { PopMatrix(); });
    _drawBitmap(source, dx, dy, right - left, bottom - top, srcX, srcY, sw, sh);
  } else {
    _drawBitmap(source, left, top, right - left, bottom - top, srcX, srcY, sw, sh);
  }
  // The drawn area counts the full stored piece, even if only part of it was shown. The area of
  // the source image is added only when its stamp differs from the current `checkCount_`, so
  // several pieces of one source do not count it several times.
  if (Config::COUNT_ENABLE) {
    ++Config::drawImageCount_;
    Config::drawImageArea_ += record[Image::OPT_SRCW] * record[Image::OPT_SRCH];
    if (source->checkCount_ != Config::checkCount_) {
      Config::drawSourceImageArea_ += source->GetWidth() * source->GetHeight();
    }
  }
  // Stamped after the comparison above, and also while counting is off.
  source->checkCount_ = Config::checkCount_;
}

// Repeats the image by letting the texture coordinates run past its edge. For an image 16 wide, a
// width of 48 gives coordinates from 0 to 48 and so three copies side by side.
void Graphics::DrawImageRepeat(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                               float height) {
  if (!image) {
    LogMissingImage();
    return;
  }
  // The repeat depends on the wrap mode, which must be set before the draw and is left on
  // afterwards.
  image->SetWrapMode(true);
  // These buffers are shared by all calls, so every element is written again before use and two
  // calls must not run at the same time.
  static Array<float> vertices(12), texCoords(8);
  static const Array<int32_t> indices = Array<int32_t>::Of({0, 1, 2, 0, 2, 3});
  const std::array<float, 12> v = {x,         y,          0, x + width, y,          0,
                                   x + width, y + height, 0, x,         y + height, 0};
  const std::array<float, 8> t = {sx, sy, sx + width, sy, sx + width, sy + height, sx, sy + height};
  std::copy(v.begin(), v.end(), vertices.begin());
  std::copy(t.begin(), t.end(), texCoords.begin());
  DrawPolygons(image, vertices, texCoords, nullptr, indices, nullptr);
}

void Graphics::DrawImageArc(Ptr<Image> image, float x, float y, float startAngle, float arcAngle) {
  if (!image) {
    LogMissingImage();
    return;
  }
  DrawImageArc(image, x, y, 0, 0, static_cast<float>(image->GetWidth()),
               static_cast<float>(image->GetHeight()), startAngle, arcAngle);
}

namespace {

// Where the ray from (cx, cy) at `angle` leaves the rectangle, or false.
bool CrossEdge(float cx, float cy, float angle, float left, float top, float right, float bottom,
               float& px, float& py) {
  // Float error can put a ray aimed at a corner just outside the side it should hit; half a unit
  // of slack still accepts it. In a square from 0 to 100, the 45 degree ray from (50, 50) meets
  // the right side at about y = 0.
  constexpr float kSlack = 0.5f;
  const float rad = angle * static_cast<float>(M_PI) / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  // Angles run counter-clockwise while y grows downward, hence the minus sign.
  const float dirX = c, dirY = -s;
  // The left or right side is tried first. At 90 degrees the cosine is tiny rather than 0, so yy
  // comes out far above the rectangle, the test fails and the top or bottom side below gives the
  // point.
  if (c != 0) {
    const float ex = c < 0 ? left : right;
    const float t = (ex - cx) / dirX;
    const float yy = cy + t * dirY;
    if (yy > top - kSlack && yy < bottom + kSlack) {
      px = ex;
      py = yy;
      return true;
    }
  }
  if (s != 0) {
    const float ey = s > 0 ? top : bottom;
    const float t = (ey - cy) / dirY;
    px = cx + t * dirX;
    py = ey;
    return true;
  }
  return false;
}

}  // namespace

// Draws the sector as a fan of triangles around the centre. The boundary is the point where the
// start ray leaves the rectangle, the corners inside the sweep, and the point where the end ray
// leaves it.
void Graphics::DrawImageArc(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                            float height, float startAngle, float arcAngle) {
  if (!image) {
    LogMissingImage();
    return;
  }
  image->CheckUse();
  constexpr float kMinSweep = 0.1f;
  constexpr float kTexInset = 0.01f;
  float sweep = std::min(std::fabs(arcAngle), 360.0f);
  if (sweep < kMinSweep) return;
  // A full turn becomes 0 here, after the test for a minimal sweep, so it is not dropped. Both end
  // rays then coincide and the corner test below keeps all four corners.
  sweep = std::fmod(sweep, 360.0f);
  // A negative arc is turned into a positive one that begins earlier: start 90 with arc -30
  // becomes 60 to 90.
  float start = arcAngle < 0 ? startAngle + arcAngle : startAngle;
  while (start < 0) start += 360;

  const float e = imageExpand_;
  // `imageExpand_` widens the quad by half its value on each side. The centre and the texture
  // coordinates do not change.
  const float left = x - e / 2, top = y - e / 2;
  const float right = x + width + e / 2, bottom = y + height + e / 2;
  struct ArcPoint {
    float x, y, angle, u, v;
  };
  std::array<ArcPoint, 6> pts = {{{left, top, 0, sx, sy},
                                  {right, top, 0, sx + width, sy},
                                  {right, bottom, 0, sx + width, sy + height},
                                  {left, bottom, 0, sx, sy + height},
                                  {},
                                  {}}};
  const float cx = x + width / 2, cy = y + height / 2;
  // The inset moves only the origin of the rays cast in texture space; the centre vertex below
  // uses the exact middle.
  const float cu = sx + width / 2 - kTexInset, cv = sy + height / 2 - kTexInset;
  const float ends[2] = {start, start + sweep};
  for (int32_t i = 0; i < 2; ++i) {
    ArcPoint& p = pts[4 + i];
    // Each end ray is cast twice, once in the screen rectangle and once in the texture rectangle,
    // to get matching positions and texture coordinates.
    if (!CrossEdge(cx, cy, ends[i], left, top, right, bottom, p.x, p.y) ||
        !CrossEdge(cu, cv, ends[i], sx, sy, sx + width, sy + height, p.u, p.v)) {
      return;
    }
  }
  // Angles around the centre, 0 to 360, counter-clockwise on the screen.
  for (ArcPoint& p : pts) {
    p.angle = std::atan2(-(p.y - cy), p.x - cx) * 180.0f / static_cast<float>(M_PI);
    if (p.angle < 0) p.angle += 360;
  }
  const float base = pts[4].angle;
  for (ArcPoint& p : pts) p.angle -= base;
  const float end = pts[5].angle;
  std::array<bool, 4> kept{};
  for (int32_t i = 0; i < 4; ++i) {
    const float a = pts[i].angle;
    // With the start at 0, a positive end keeps corners from 0 to end. A negative end means the
    // sweep passes 360 degrees: from 300 to 60, end is -240, and on a square the corners at 45,
    // 135, 225 and 315 become -255, -165, -75 and 15. Only -165 and -75 lie between end and 0 and
    // are dropped.
    kept[i] = end > 0 ? !(a < 0 || a > end) : !(a > end && a < 0);
    // Done after the test, which needs the signed value. In the example -255 becomes 105 and so
    // sorts after 15, in the order of the sweep.
    if (pts[i].angle < 0) pts[i].angle += 360;
  }
  // The start point, then the kept corners in angle order, then the end point.
  std::array<int32_t, 6> order{};
  int32_t count = 0;
  order[count++] = 4;
  std::array<int32_t, 4> corners = {0, 1, 2, 3};
  std::stable_sort(corners.begin(), corners.end(), [&](int32_t a, int32_t b) {
    if (kept[a] != kept[b]) return kept[a];
    return pts[a].angle < pts[b].angle;
  });
  for (int32_t c : corners) {
    if (kept[c]) order[count++] = c;
  }
  order[count++] = 5;

  // One set of buffers for each number of boundary points (3 to 6), made on first use.
  const int32_t vertexCount = count + 1;
  static std::array<Array<float>, 8> vertexBuffers, texCoordBuffers;
  static std::array<Array<int32_t>, 8> indexBuffers;
  if (vertexBuffers[count].IsNull()) {
    vertexBuffers[count] = Array<float>(vertexCount * 3);
    texCoordBuffers[count] = Array<float>(vertexCount * 2);
    indexBuffers[count] = Array<int32_t>((count - 1) * 3);
  }
  Array<float>& vertices = vertexBuffers[count];
  Array<float>& texCoords = texCoordBuffers[count];
  Array<int32_t>& indices = indexBuffers[count];
  vertices[0] = cx;
  vertices[1] = cy;
  vertices[2] = 0;
  texCoords[0] = sx + width / 2;
  texCoords[1] = sy + height / 2;
  for (int32_t i = 0; i < count; ++i) {
    const ArcPoint& p = pts[order[i]];
    vertices[3 * (i + 1)] = p.x;
    vertices[3 * (i + 1) + 1] = p.y;
    vertices[3 * (i + 1) + 2] = 0;
    texCoords[2 * (i + 1)] = p.u;
    texCoords[2 * (i + 1) + 1] = p.v;
  }
  // Vertex 0 is the centre, and each triangle joins it to two neighbouring boundary points, so
  // count points give count - 1 triangles.
  for (int32_t t = 0; t < count - 1; ++t) {
    indices[3 * t] = 0;
    indices[3 * t + 1] = t + 1;
    indices[3 * t + 2] = t + 2;
  }
  // The pivot is the corner the caller passed, without the expansion.
  const float pivot[2] = {x, y};
  DrawPolygons(image, vertices, texCoords, nullptr, indices, pivot);
}

}  // namespace selka::tessel::ui
