/*
 * Draws the panels, bands and gradients of the service screens as plain lines, outlines and fills
 * on a Graphics. The nested panel functions work from the outside in, shrinking the rectangle at
 * each layer through the same two primitives, DrawRect and FillRect. Nothing is kept between calls
 * apart from what Graphics itself holds, such as the colour set by DrawLine.
 */
#include "game/online/fills/fills.h"

#include <algorithm>

#include "library/core/numbers.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::online {

namespace {

constexpr int32_t GRADIENT_BAND = 4;
constexpr int32_t OBI_EDGE = 5;

// The cast drops the fraction before the limits apply: 127.9 becomes 127, and 300.5 becomes 255.
int32_t ClampChannel(double value) { return std::clamp(static_cast<int32_t>(value), 0, 255); }

}  // namespace

void DrawLine(Ptr<Graphics> g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  g->SetColor(color);
  g->DrawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), 1.0f);
}

void DrawDotLine(Ptr<Graphics> g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  // From x1 = 0 to x2 = 7 the dashes start at 0, 3 and 6. If x2 is not above x1, nothing is drawn.
  for (int32_t x = x1; x < x2; x += 3) DrawLine(g, x, y1, x + 1, y2, color);
}

void DrawRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color) {
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
              static_cast<float>(height), color);
}

void DrawRect2(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2) {
  DrawRect(g, x, y, width, height, color1);
  DrawRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void DrawRect3(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2, int32_t color3) {
  DrawRect2(g, x, y, width, height, color1, color2);
  DrawRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void FillRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color) {
  g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
              static_cast<float>(height), color);
}

void FillRect2(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2) {
  // The outline is given one less than the panel size, while the fill size is an exact pixel
  // count. At width 10 the outline gets 9 and the fill covers x + 1 to x + 8.
  DrawRect(g, x, y, width - 1, height - 1, color1);
  FillRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void FillRect3(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2, int32_t color3) {
  // At width 10 the two outlines get 9 and 7, and the fill covers the six columns from x + 2 to x
  // + 7.
  DrawRect(g, x, y, width - 1, height - 1, color1);
  DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
  FillRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void FillRect4(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2, int32_t color3, int32_t color4) {
  DrawRect(g, x, y, width - 1, height - 1, color1);
  DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
  DrawRect(g, x + 2, y + 2, width - 5, height - 5, color3);
  FillRect(g, x + 3, y + 3, width - 6, height - 6, color4);
}

void FillRectShadow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                    int32_t color1, int32_t color2, int32_t color3) {
  DrawRect(g, x, y, width - 1, height - 1, color1);
  DrawLine(g, x + 1, y + height - 2, x + width - 2, y + height - 2, color2);
  DrawLine(g, x + width - 2, y + 1, x + width - 2, y + height - 2, color2);
  // The fill stops one pixel short of the shadow: at width 10 it covers x + 1 to x + 7, the shadow
  // stands at x + 8 and the outline closes the panel.
  FillRect(g, x + 1, y + 1, width - 3, height - 3, color3);
}

void DrawObi(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
             int32_t color2) {
  FillRect(g, x, y, width, 1, color1);
  FillRect(g, x, y + 1, width, height - 2, color2);
  FillRect(g, x, y + height - 1, width, 1, color1);
}

void DrawBonusObi(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t color1, int32_t color2, int32_t color3) {
  if (height <= OBI_EDGE) return;
  // At height 20 the edges take rows 0 to 4 and 15 to 19, the color2 rows are 5 and 14, and color3
  // fills the eight rows 6 to 13.
  FillRect(g, x, y, width, OBI_EDGE, color1);
  FillRect(g, x, y + height - OBI_EDGE, width, OBI_EDGE, color1);
  if (height > OBI_EDGE + 1) {
    FillRect(g, x, y + OBI_EDGE, width, 1, color2);
    FillRect(g, x, y + height - OBI_EDGE - 1, width, 1, color2);
  }
  if (height > 2 * (OBI_EDGE + 1)) {
    FillRect(g, x, y + OBI_EDGE + 1, width, height - 2 * (OBI_EDGE + 1), color3);
  }
}

void DrawGradation(Ptr<Graphics> g, int32_t dx, int32_t dy, int32_t, int32_t sy, int32_t w,
                   int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr, int32_t dg,
                   int32_t db) {
  if (w < 1 || h < 1) return;
  // The added one keeps the divisor above zero when h is under 4, and the double type keeps
  // fractions in the colour steps.
  const double bands = IntDiv(h, GRADIENT_BAND) + 1;
  const double change[3] = {(dr - sr) / bands, (dg - sg) / bands, (db - sb) / bands};
  const double skipped = IntDiv(sy, GRADIENT_BAND);
  double colour[3] = {sr + change[0] * skipped, sg + change[1] * skipped, sb + change[2] * skipped};
  int32_t y = 0;
  int32_t bandH = IntRem(sy, GRADIENT_BAND) != 0 ? IntRem(sy, GRADIENT_BAND) : GRADIENT_BAND;
  while (y < h) {
    // The last band is cut to the rows left, so the fill never passes dy + h.
    const int32_t rows = std::min(bandH, h - y);
    int32_t clamped[3];
    for (int32_t c = 0; c < 3; ++c) clamped[c] = ClampChannel(colour[c]);
    FillRect(g, dx, dy + y, w, rows, Graphics::GetColorOfRGB(clamped[0], clamped[1], clamped[2]));
    // The next band continues from the whole number just drawn, not from the running fraction.
    // Over h = 12, going from 0 to 10 gives a step of 2.5 and the bands 0, 2 and 4.
    for (int32_t c = 0; c < 3; ++c) colour[c] = clamped[c] + change[c];
    y += rows;
    bandH = GRADIENT_BAND;
  }
}

}  // namespace marrowtide::online
