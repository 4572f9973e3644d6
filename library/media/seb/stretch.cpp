// Stretched drawing: one record tiled or scaled over a rectangle, three-piece bars and nine-piece
// boxes, from the layers of one frame or from whole frames.

#include <algorithm>

#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

namespace {

using Wrap = Seb::WrapModes;

// A record's values, copied out of the lookup's work area before anything else looks up.
struct Piece {
  // ReadPiece fills these by position in a braced list, so a change of order here needs the same
  // change there.
  int32_t tex, u, v, w, h, x, y, color;
};

// A lookup that gives a null array makes this return false with the piece left as it was, and the
// callers then draw nothing.
bool ReadPiece(const Array<int32_t>& sp, Piece& piece) {
  if (sp.IsNull()) return false;
  piece = {sp[Seb::SP_TEX_ID], sp[Seb::SP_U],       sp[Seb::SP_V],       sp[Seb::SP_W],
           sp[Seb::SP_H],      sp[Seb::SP_TRANS_X], sp[Seb::SP_TRANS_Y], sp[Seb::SP_COLOR]};
  return true;
}

// The record keeps alpha in the top byte, which is dropped here: 0x80FF4020 gives red 255, green
// 64 and blue 32.
int32_t Rgb(int32_t color) {
  return Graphics::GetColorOfRGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// Stretched forms draw relative to a local origin when the context has a local transform.
class LocalFrame {
 public:
  // The caller's own x and y are handed on by reference, so a drawing method builds this before it
  // derives any position from them.
  LocalFrame(Ptr<Graphics> g, float& x, float& y) : g_(g), active_(g->CheckLocalMatrix()) {
    if (active_) g_->BeginLocalCoordinationRef(x, y);
  }
  // The answer stored at construction decides this, not a new check, so each begin has exactly one
  // end even when drawing leaves early or throws.
  ~LocalFrame() {
    if (active_) g_->EndLocalCoordination();
  }
  // A copy would end the same local coordination a second time.
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  Ref<Graphics> g_;
  bool active_;
};

// Where the pieces of a frames' bar lie along it, from its start: the middle from `middleAt` for
// `middle` (drawn only when positive) and the last cap at `lastAt`; the first cap lies at the
// start. Caps whose boxes start at or after their origin lie inside the bar, which grows to hold
// both; caps that start before it hang outside the length at their own offsets, and the middle
// fills what lies between them.
struct BarSpan {
  int32_t middleAt, middle, lastAt;
};

// Works along one axis only, so the horizontal forms pass X and Width and the vertical forms pass
// Y and Height.
BarSpan SpanOf(int32_t firstAt, int32_t firstLength, int32_t lastAt, int32_t lastLength,
               int32_t length) {
  if (firstAt >= 0) {
    // With caps of 8 and a length of 50, the middle starts at 8, is 34 long, and the last cap lies
    // at 42. A length of 10 grows to 16, which leaves a middle of 0 and puts the last cap at 8.
    length = std::max(length, firstLength + lastLength);
    return {firstLength, length - firstLength - lastLength, length - lastLength};
  }
  // With a first cap at -4 of length 4, a last cap whose box starts at 2 and a length of 60, the
  // middle runs from 0 for 62 and the last cap's origin is 60. Its box therefore starts at 62,
  // just where the middle stops. The middle can come out negative here, which is why callers test
  // it before drawing.
  return {firstAt + firstLength, lastAt + length - (firstAt + firstLength), length};
}

}  // namespace

// Only the texture id and the colour are taken from the record. The destination and the source
// area come as arguments, so the caller has already added the record's own offset and cut the tile
// to size.
void Seb::DrawPiece(Ptr<Graphics> g, const Array<int32_t>& r, float dx, float dy, float dw,
                    float dh, int32_t sx, int32_t sy, float sw, float sh, bool scaled) {
  const int32_t tex = r[SP_TEX_ID];
  // A filled rectangle has no texture, so the source area and the scaled flag play no part. Its
  // colour is present because a record of this kind is always packed with an extension entry, and
  // only those carry a colour.
  if (tex == TEXID_FRECT) {
    g->SetColor(Rgb(r[SP_COLOR]));
    g->FillRect(dx, dy, dw, dh);
    return;
  }
  // Every other negative id is a shape or marker without an image, and the stretched forms draw
  // nothing for it.
  if (tex < 0) return;
  Ptr<Image> image = GetImage(img(), tex);
  if (!image) return;
  // The unscaled call has a single size for source and destination and ignores sw and sh; callers
  // that pass false give the same values for both pairs.
  if (scaled) {
    g->DrawScaledImage(image, dx, dy, dw, dh, sx, sy, sw, sh);
  } else {
    g->DrawImage(image, dx, dy, sx, sy, dw, dh);
  }
}

// ---- One record tiled ---------------------------------------------------------------------------

void Seb::DrawRepeat(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                     int32_t frame) {
  DrawRepeatLayer(g, x, y, width, height, frame, 0);
}

// Tiles one record from the top left, row by row, and cuts the last column and row instead of
// squeezing them. The bar and box methods use it for their middles and edges. The record's own
// offset is added to every tile, so a caller that wants the tiling to start exactly at a point
// subtracts that offset first.
void Seb::DrawRepeatLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                          int32_t frame, int32_t layer) {
  LocalFrame local(g, x, y);
  const Array<int32_t> sp = GetSprite(frame, layer);
  Piece r;
  if (!ReadPiece(sp, r)) return;
  // A size of -1 means the record's own size, which gives a single tile along that axis. Bars use
  // this for their thickness.
  if (width == -1) width = r.w;
  if (height == -1) height = r.h;
  // A record without area would never advance the tiling.
  if (r.w < 1 || r.h < 1) return;
  // DrawPiece expects the layout of a lookup's record. This separate array keeps the values while
  // tiles are drawn, whatever becomes of the lookup's work area.
  const Array<int32_t> record =
      Array<int32_t>::Of({0, r.tex, r.u, r.v, r.w, r.h, r.x, r.y, 0, 0, 0, r.color});
  for (int32_t top = 0; top < height; top += r.h) {
    const int32_t rowH = std::min(r.h, height - top);
    // A width of 50 with a record 20 wide gives tiles at 0, 20 and 40, the last cut to 10. A width
    // of zero or less gives none.
    for (int32_t left = 0; left < width; left += r.w) {
      const int32_t colW = std::min(r.w, width - left);
      DrawPiece(g, record, x + static_cast<float>(left + r.x), y + static_cast<float>(top + r.y),
                static_cast<float>(colW), static_cast<float>(rowH), r.u, r.v,
                static_cast<float>(colW), static_cast<float>(rowH), false);
    }
  }
}

void Seb::DrawRatio(Ptr<Graphics> g, float x, float y, float widthRatio, float heightRatio,
                    int32_t frame) {
  for (int32_t layer = 0; layer < GetLayersNum(); ++layer) {
    DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, layer);
  }
}

// The ratios are percentages of the record's own size, and the result is tiled, not scaled: a
// record 20 wide at 150 covers 30, as one full tile and one cut to 10. A ratio of zero or less
// draws nothing.
void Seb::DrawRatioLayer(Ptr<Graphics> g, float x, float y, float widthRatio, float heightRatio,
                         int32_t frame, int32_t layer) {
  if (widthRatio <= 0 || heightRatio <= 0) return;
  Piece r;
  if (!ReadPiece(GetSprite(frame, layer), r)) return;
  if (r.w < 1 || r.h < 1) return;
  const int32_t width = FloatToInt(static_cast<float>(r.w) * widthRatio / 100);
  const int32_t height = FloatToInt(static_cast<float>(r.h) * heightRatio / 100);
  const bool local = g->CheckLocalMatrix();
  const Array<int32_t> record =
      Array<int32_t>::Of({0, r.tex, r.u, r.v, r.w, r.h, r.x, r.y, 0, 0, 0, r.color});
  for (int32_t top = 0; top < height; top += r.h) {
    const int32_t rowH = std::min(r.h, height - top);
    for (int32_t left = 0; left < width; left += r.w) {
      const int32_t colW = std::min(r.w, width - left);
      float px = x + static_cast<float>(left), py = y + static_cast<float>(top);
      // Under a local transform the record's offset goes in as a translation around each tile;
      // otherwise it is added to the coordinates. Doing both would shift the tile twice.
      if (local) {
        g->PushMatrix(Matrix::TranslateTemporary(static_cast<float>(r.x), static_cast<float>(r.y)));
      } else {
        px += static_cast<float>(r.x);
        py += static_cast<float>(r.y);
      }
      // Made after the push and run at the end of each pass, so a tile's translation is gone
      // before the next tile pushes its own, also when drawing throws.
      ScopeGuard pop([&] {
        if (local) g->PopMatrix();
      });
      DrawPiece(g, record, px, py, static_cast<float>(colW), static_cast<float>(rowH), r.u, r.v,
                static_cast<float>(colW), static_cast<float>(rowH), false);
    }
  }
}

// ---- One record by wrap modes -------------------------------------------------------------------

void Seb::DrawRect(Ptr<Graphics> g, float x, float y, float width, float height, int32_t frame,
                   WrapModes horizontalWrap, WrapModes verticalWrap) {
  DrawRectLayer(g, x, y, width, height, frame, 0, horizontalWrap, verticalWrap);
}

// Draws one record with a wrap mode for each axis. Scale stretches it over the whole length,
// Repeat tiles it, and Clamp draws it once and stretches its last column or row over the rest.
// Ratio reads the length as a percentage of the layer's rectangle and fills the result in one
// pass.
void Seb::DrawRectLayer(Ptr<Graphics> g, float x, float y, float width, float height, int32_t frame,
                        int32_t layer, WrapModes hw, WrapModes vw) {
  LocalFrame local(g, x, y);
  const type::Rect b = GetBRect(frame, layer);
  Piece r;
  if (!ReadPiece(GetSprite(frame, layer), r)) return;
  // Negative sizes are left out of the percentage step, so that -1 still means the rectangle's own
  // size below.
  if (width >= 0 && hw == Wrap::Ratio) width = static_cast<float>(b.Width) * width / 100;
  if (height >= 0 && vw == Wrap::Ratio) height = static_cast<float>(b.Height) * height / 100;
  if (width == -1) width = static_cast<float>(b.Width);
  if (height == -1) height = static_cast<float>(b.Height);
  // Tiles of no width or height would never advance.
  if ((hw == Wrap::Repeat && r.w < 1) || (vw == Wrap::Repeat && r.h < 1)) return;
  const Array<int32_t> record =
      Array<int32_t>::Of({0, r.tex, r.u, r.v, r.w, r.h, r.x, r.y, 0, 0, 0, r.color});
  const float rw = static_cast<float>(r.w), rh = static_cast<float>(r.h);
  // How much of the texture a pass reads. Scale takes the full record even when it has to shrink;
  // the other modes read no more than the length that remains.
  auto source = [](Wrap mode, float size, float remaining) {
    return mode == Wrap::Scale ? size : std::min(size, remaining);
  };
  // How much a pass covers. Repeat and Clamp stop at the record's size, while Scale and Ratio take
  // all that remains and so finish in one pass. With a record and rectangle 20 wide, Ratio at 50
  // reads and draws 10, and at 200 it reads 20 and draws 40.
  auto drawn = [](Wrap mode, float size, float remaining) {
    return mode == Wrap::Repeat || mode == Wrap::Clamp ? std::min(size, remaining) : remaining;
  };
  // The small addition keeps a length that float arithmetic left just under a whole number, such
  // as 9.9995, from losing a texel.
  auto whole = [](float v) { return FloatToInt(v + 0.001f); };
  if (height > 0) {
    for (float top = 0; top < height;) {
      const float srcH = source(vw, rh, height - top);
      const float rowH = drawn(vw, rh, height - top);
      if (width > 0) {
        for (float left = 0; left < width;) {
          const float srcW = source(hw, rw, width - left);
          const float colW = drawn(hw, rw, width - left);
          const float px = x + left + static_cast<float>(r.x);
          const float py = y + top + static_cast<float>(r.y);
          DrawPiece(g, record, px, py, colW, rowH, r.u, r.v, static_cast<float>(whole(srcW)),
                    static_cast<float>(whole(srcH)), true);
          // With a record 20 wide and a width of 50, the first piece covers 20, and the one-texel
          // column at u + 19 is stretched over the other 30.
          if (hw == Wrap::Clamp && colW < width) {
            DrawPiece(g, record, px + colW, py, width - colW, rowH, r.u + FloatToInt(colW) - 1, r.v,
                      1, static_cast<float>(whole(srcH)), true);
          }
          // The same below the piece with its last row. When the horizontal mode is Repeat, each
          // tile stretches its own last row.
          if (vw == Wrap::Clamp && rowH < height) {
            DrawPiece(g, record, px, py + rowH, colW, height - rowH, r.u,
                      r.v + FloatToInt(rowH) - 1, static_cast<float>(whole(srcW)), 1, true);
          }
          // Clamp has already filled the row, and a further pass would draw the record again
          // beside it. The break also ends the loop for a record without width, which the check
          // above refuses only for Repeat.
          if (hw == Wrap::Clamp) break;
          left += colW;
        }
      }
      if (vw == Wrap::Clamp) break;
      top += rowH;
    }
  }
  // The column and row extensions leave the corner beyond both of them empty; the record's last
  // texel fills it.
  if (hw == Wrap::Clamp && vw == Wrap::Clamp && width > rw && height > rh) {
    DrawPiece(g, record, x + static_cast<float>(r.x + r.w), y + static_cast<float>(r.y + r.h),
              width - rw, height - rh, r.u + r.w - 1, r.v + r.h - 1, 1, 1, true);
  }
}

// ---- Bars and boxes by layers -------------------------------------------------------------------

void Seb::DrawHorizontalLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t frame,
                              int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect L = GetBRect(frame, head), M = GetBRect(frame, head + 1);
  const type::Rect R = GetBRect(frame, head + 2);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  // Inside the width, subtracting a layer's X cancels its offset in the sheet: a cap whose box
  // starts at 3 is drawn at x - 3 and so begins at x. The last cap ends at x + width in the same
  // way.
  if (L.X >= 0) {
    width = std::max(width, L.Width + R.Width);
    const int32_t middle = width - L.Width - R.Width;
    if (middle > 0)
      DrawRepeatLayer(g, at(x, L.Width - M.X), at(y, -M.Y), middle, -1, frame, head + 1);
    Draw(g, at(x, -L.X), at(y, -L.Y), frame, head);
    Draw(g, at(x, width - R.X - R.Width), at(y, -R.Y), frame, head + 2);
    return;
  }
  // With hanging caps the middle has the full width and keeps its own X offset. The first cap is
  // drawn at x and hangs by its negative X, while the last cap's box starts at x + width. A first
  // cap from -8 with a width of 8 makes the middle start from x.
  if (width > 0) DrawRepeatLayer(g, at(x, L.X + L.Width), at(y, -M.Y), width, -1, frame, head + 1);
  Draw(g, x, at(y, -L.Y), frame, head);
  Draw(g, at(x, width - R.X), at(y, -R.Y), frame, head + 2);
}

// The upright counterpart of DrawHorizontalLayer, with a difference across the bar: caps that lie
// inside leave every piece its own X offset, and caps that hang outside have the X offsets
// cancelled.
void Seb::DrawVerticalLayer(Ptr<Graphics> g, float x, float y, int32_t height, int32_t frame,
                            int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect T = GetBRect(frame, head), M = GetBRect(frame, head + 1);
  const type::Rect B = GetBRect(frame, head + 2);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  if (T.Y >= 0) {
    height = std::max(height, T.Height + B.Height);
    const int32_t middle = height - T.Height - B.Height;
    if (middle > 0) DrawRepeatLayer(g, x, at(y, T.Height - M.Y), -1, middle, frame, head + 1);
    Draw(g, x, at(y, -T.Y), frame, head);
    Draw(g, x, at(y, height - B.Y - B.Height), frame, head + 2);
    return;
  }
  if (height > 0)
    DrawRepeatLayer(g, at(x, -M.X), at(y, T.Y + T.Height), -1, height, frame, head + 1);
  Draw(g, at(x, -T.X), y, frame, head);
  Draw(g, at(x, -B.X), at(y, height - B.Y), frame, head + 2);
}

// Like DrawHorizontalLayer, but the thickness can be chosen: every piece is scaled across the bar,
// the caps keep their length, and the middle repeats along it. A height of -1 takes the middle
// layer's height.
void Seb::DrawHorizontalRectLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                                  int32_t frame, int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect L = GetBRect(frame, head), M = GetBRect(frame, head + 1);
  const type::Rect R = GetBRect(frame, head + 2);
  const float thickness = static_cast<float>(height == -1 ? M.Height : height);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  auto cap = [&](float px, float py, const type::Rect& c, int32_t layer) {
    DrawRectLayer(g, px, py, static_cast<float>(c.Width), thickness, frame, layer, Wrap::Scale,
                  Wrap::Scale);
  };
  auto middle = [&](float px, float py, int32_t length) {
    DrawRectLayer(g, px, py, static_cast<float>(length), thickness, frame, head + 1, Wrap::Repeat,
                  Wrap::Scale);
  };
  if (L.X >= 0) {
    width = std::max(width, L.Width + R.Width);
    const int32_t length = width - L.Width - R.Width;
    if (length > 0) middle(at(x, L.Width - M.X), at(y, -M.Y), length);
    cap(at(x, -L.X), at(y, -L.Y), L, head);
    cap(at(x, width - R.X - R.Width), at(y, -R.Y), R, head + 2);
    return;
  }
  if (width > 0) middle(at(x, L.X + L.Width), at(y, -M.Y), width);
  cap(x, at(y, -L.Y), L, head);
  cap(at(x, width - R.X), at(y, -R.Y), R, head + 2);
}

void Seb::DrawVerticalRectLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                                int32_t frame, int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect T = GetBRect(frame, head), M = GetBRect(frame, head + 1);
  const type::Rect B = GetBRect(frame, head + 2);
  const float thickness = static_cast<float>(width == -1 ? M.Width : width);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  auto cap = [&](float px, float py, const type::Rect& c, int32_t layer) {
    DrawRectLayer(g, px, py, thickness, static_cast<float>(c.Height), frame, layer, Wrap::Scale,
                  Wrap::Scale);
  };
  const bool inside = T.Y >= 0;
  // The height has to grow before the length is taken from it, and the last cap below is placed
  // from the grown value too. Hanging caps take nothing from the length, so the middle then gets
  // the full height.
  if (inside) height = std::max(height, T.Height + B.Height);
  const int32_t length = inside ? height - T.Height - B.Height : height;
  if (length > 0) {
    DrawRectLayer(g, at(x, -M.X), at(y, T.Y + T.Height), thickness, static_cast<float>(length),
                  frame, head + 1, Wrap::Scale, Wrap::Repeat);
  }
  if (inside) {
    cap(x, at(y, -T.Y), T, head);
    cap(x, at(y, height - B.Y - B.Height), B, head + 2);
  } else {
    cap(at(x, -T.X), y, T, head);
    cap(at(x, -B.X), at(y, height - B.Y), B, head + 2);
  }
}

// Draws a box from nine layers of one frame in reading order: head to head + 2 are the top row,
// head + 3 to head + 5 the left edge, centre and right edge, and head + 6 to head + 8 the bottom
// row. The rows are drawn last, as bars, over the ends of the edges.
void Seb::DrawRectLayer(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                        int32_t frame, int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect TL = GetBRect(frame, head), TR = GetBRect(frame, head + 2);
  const type::Rect BL = GetBRect(frame, head + 6), E = GetBRect(frame, head + 5);
  const Array<int32_t> centre = GetSprite(frame, head + 4);
  // Decided at once, because the array is the lookup's work area and later lookups may overwrite
  // it.
  const bool drawCentre = !centre.IsNull() && centre[SP_TEX_ID] != TEXID_NONE;
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  if (TL.X >= 0) {
    width = std::max(width, TL.Width + TR.Width);
    height = std::max(height, TL.Height + BL.Height);
    const int32_t innerW = width - TL.Width - TR.Width;
    const int32_t innerH = height - TL.Height - BL.Height;
    // Edges and centre need room in both directions. The left edge and the centre are drawn from
    // the box's origin and reach their places by their own offsets in the frame; the right edge
    // has its X cancelled and starts at width - TR.Width.
    if (innerW >= 1 && innerH >= 1) {
      DrawRepeatLayer(g, x, y, -1, innerH, frame, head + 3);
      if (drawCentre) DrawRepeatLayer(g, x, y, innerW, innerH, frame, head + 4);
      DrawRepeatLayer(g, at(x, width - E.X - TR.Width), y, -1, innerH, frame, head + 5);
    }
    DrawHorizontalLayer(g, x, y, width, frame, head);
    DrawHorizontalLayer(g, x, at(y, height - BL.Height), width, frame, head + 6);
    return;
  }
  if (height >= 1) {
    DrawRepeatLayer(g, x, at(y, TL.Y + TL.Height), -1, height, frame, head + 3);
    if (drawCentre) DrawRepeatLayer(g, x, y, width, height, frame, head + 4);
    DrawRepeatLayer(g, at(x, width - TR.X), at(y, TR.Y + TR.Height), -1, height, frame, head + 5);
  }
  // DrawHorizontalLayer cancels the Y offsets of its pieces, so TL.Y is added back to let the top
  // row hang above y. The bottom row starts at y + height.
  DrawHorizontalLayer(g, x, at(y, TL.Y), width, frame, head);
  DrawHorizontalLayer(g, x, at(y, height), width, frame, head + 6);
}

// ---- Bars and boxes by frames -------------------------------------------------------------------

void Seb::DrawHorizontal(Ptr<Graphics> g, float x, float y, int32_t width, int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect L = GetBRect(head), R = GetBRect(head + 2);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  const BarSpan span = SpanOf(L.X, L.Width, R.X, R.Width, width);
  if (span.middle > 0) DrawRepeatLayer(g, at(x, span.middleAt), y, span.middle, -1, head + 1, 0);
  Draw(g, x, y, head, -1);
  Draw(g, at(x, span.lastAt), y, head + 2, -1);
}

void Seb::DrawVertical(Ptr<Graphics> g, float x, float y, int32_t height, int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect T = GetBRect(head), B = GetBRect(head + 2);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  // The first cap's Y decides here between caps inside the height and caps outside it.
  const BarSpan span = SpanOf(T.Y, T.Height, B.Y, B.Height, height);
  if (span.middle > 0) DrawRepeatLayer(g, x, at(y, span.middleAt), -1, span.middle, head + 1, 0);
  Draw(g, x, y, head, -1);
  Draw(g, x, at(y, span.lastAt), head + 2, -1);
}

// The frame form with a chosen thickness. Each piece is layer 0 of its frame, but the caps'
// lengths and the default thickness come from the rectangles of the whole frames.
void Seb::DrawHorizontalRect(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                             int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect L = GetBRect(head), M = GetBRect(head + 1), R = GetBRect(head + 2);
  const float thickness = static_cast<float>(height == -1 ? M.Height : height);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  auto cap = [&](float px, int32_t frame, const type::Rect& c) {
    DrawRectLayer(g, px, y, static_cast<float>(c.Width), thickness, frame, 0, Wrap::Scale,
                  Wrap::Scale);
  };
  auto middle = [&](float px, int32_t length) {
    DrawRectLayer(g, px, y, static_cast<float>(length), thickness, head + 1, 0, Wrap::Repeat,
                  Wrap::Scale);
  };
  const BarSpan span = SpanOf(L.X, L.Width, R.X, R.Width, width);
  if (span.middle > 0) middle(at(x, span.middleAt), span.middle);
  cap(x, head, L);
  cap(at(x, span.lastAt), head + 2, R);
}

void Seb::DrawVerticalRect(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height,
                           int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect T = GetBRect(head), M = GetBRect(head + 1), B = GetBRect(head + 2);
  const float thickness = static_cast<float>(width == -1 ? M.Width : width);
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  auto cap = [&](float py, int32_t frame, const type::Rect& c) {
    DrawRectLayer(g, x, py, thickness, static_cast<float>(c.Height), frame, 0, Wrap::Scale,
                  Wrap::Scale);
  };
  auto middle = [&](float py, int32_t length) {
    // Scaled across and repeated along, so a longer bar shows more tiles, not longer ones.
    DrawRectLayer(g, x, py, thickness, static_cast<float>(length), head + 1, 0, Wrap::Scale,
                  Wrap::Repeat);
  };
  const BarSpan span = SpanOf(T.Y, T.Height, B.Y, B.Height, height);
  if (span.middle > 0) middle(at(y, span.middleAt), span.middle);
  cap(y, head, T);
  cap(at(y, span.lastAt), head + 2, B);
}

// Draws a box from nine frames in the same order as the nine layers of DrawRectLayer, using layer
// 0 of the edge and centre frames.
void Seb::DrawRect(Ptr<Graphics> g, float x, float y, int32_t width, int32_t height, int32_t head) {
  LocalFrame local(g, x, y);
  const type::Rect TL = GetBRect(head), TR = GetBRect(head + 2), BL = GetBRect(head + 6);
  const Array<int32_t> centre = GetSprite(head + 4, 0);
  const bool drawCentre = !centre.IsNull() && centre[SP_TEX_ID] != TEXID_NONE;
  auto at = [](float base, int32_t offset) { return base + static_cast<float>(offset); };
  if (TL.X >= 0) {
    width = std::max(width, TL.Width + TR.Width);
    height = std::max(height, TL.Height + BL.Height);
    const int32_t innerW = width - TL.Width - TR.Width;
    const int32_t innerH = height - TL.Height - BL.Height;
    if (innerW > 0 && innerH > 0) {
      // Each frame has its own origin, so edges and centre are moved past the corners here, where
      // the layer form relies on offsets within one shared frame.
      DrawRepeatLayer(g, x, at(y, TL.Height), -1, innerH, head + 3, 0);
      if (drawCentre)
        DrawRepeatLayer(g, at(x, TL.Width), at(y, TL.Height), innerW, innerH, head + 4, 0);
      DrawRepeatLayer(g, at(x, width - TR.Width), at(y, TR.Height), -1, innerH, head + 5, 0);
    }
    DrawHorizontal(g, x, y, width, head);
    DrawHorizontal(g, x, at(y, height - BL.Height), width, head + 6);
    return;
  }
  // The edges run from the bottom of the top left corner to the top of the bottom left one: with
  // TL.Y at -8, TL.Height 8, BL.Y 0 and a height of 50, that is 50.
  const int32_t innerH = BL.Y + height - (TL.Y + TL.Height);
  if (innerH > 0) {
    DrawRepeatLayer(g, x, at(y, TL.Y + TL.Height), -1, innerH, head + 3, 0);
    if (drawCentre) DrawRepeatLayer(g, x, y, width, height, head + 4, 0);
    DrawRepeatLayer(g, at(x, width), at(y, TR.Y + TR.Height), -1, innerH, head + 5, 0);
  }
  // DrawHorizontal keeps the frames' own Y offsets, so the top row hangs above y without TL.Y
  // being added.
  DrawHorizontal(g, x, y, width, head);
  DrawHorizontal(g, x, at(y, height), width, head + 6);
}

}  // namespace selka::tessel::ui
