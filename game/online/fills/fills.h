#pragma once

// The outlines, fills, bands and banded gradients of the service screens: the shop and the
// friend screens draw their panels with these. Colours are packed ARGB words; outlines are
// `width` × `height` as `Graphics::DrawRect` draws them, fills cover `width` × `height` pixels.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::online {

using selka::tessel::ui::Graphics;

// A line 1 pixel wide.
void DrawLine(Ptr<Graphics> g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color);
// Dashes of 2 pixels every 3 pixels from x1 while below x2.
void DrawDotLine(Ptr<Graphics> g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color);
// One, two or three nested outlines, each a pixel inside the one before.
void DrawRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color);
void DrawRect2(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2);
void DrawRect3(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2, int32_t color3);
void FillRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color);
// An outline in color1 round a fill in color2.
void FillRect2(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2);
// Two outlines round a fill.
void FillRect3(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2, int32_t color3);
// Three outlines round a fill.
void FillRect4(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
               int32_t color2, int32_t color3, int32_t color4);
// An outline, a shadow along the inner bottom and right edges, and a fill.
void FillRectShadow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                    int32_t color1, int32_t color2, int32_t color3);
// A band: its top and bottom rows in color1, the rows between in color2.
void DrawObi(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t color1,
             int32_t color2);
// The bonus band: 5 rows of color1 at top and bottom, a row of color2 inside each edge when it
// is taller than 6 and color3 between when taller than 12; nothing at 5 rows or fewer.
void DrawBonusObi(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t color1, int32_t color2, int32_t color3);
// A vertical gradient from the source colour to the destination in bands of 4 rows; a drawing
// that starts `sy` rows into the gradient begins with the band that row falls in.
void DrawGradation(Ptr<Graphics> g, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                   int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr, int32_t dg,
                   int32_t db);

}  // namespace marrowtide::online
