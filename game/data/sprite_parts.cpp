/*
 * Turns a sheet line, an int array indexed by the Seb::SP_ constants, into image draws;
 * DrawIconCell reads its line through Line and draws through DrawPart.
 */
#include "game/data/sprite_parts.h"

#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::data::sprite_parts {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

Array<int32_t> Line(Ptr<selka::tessel::ui::ResourceManager> set, int32_t seb, int32_t frame,
                    int32_t line) {
  return set->seb[seb]->GetSprite(frame, line);
}

int32_t FlipOf(const Array<int32_t>& sp) { return sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V]; }

void DrawPart(Ptr<Graphics> g, Ptr<selka::tessel::ui::Image> image, float x, float y, int32_t u,
              int32_t v, int32_t w, int32_t h, int32_t flip) {
  if (image == nullptr) return;
  // The flip mode is state of the graphics object, so it is set only around this one draw.
  if (flip != Graphics::FLIP_NONE) g->SetFlipMode(flip);
  g->DrawImage(image, x, y, u, v, static_cast<float>(w), static_cast<float>(h));
  if (flip != Graphics::FLIP_NONE) g->SetFlipMode(Graphics::FLIP_NONE);
}

void DrawIconCell(Ptr<Graphics> g, Ptr<selka::tessel::ui::ResourceManager> set, int32_t seb,
                  float x, float y, int32_t column, int32_t row) {
  const Array<int32_t> sp = Line(set, seb);
  const int32_t w = sp[Seb::SP_W];
  const int32_t h = sp[Seb::SP_H];
  // The line gives only the image and the cell size: for 32 by 40 cells, column 3 of row 1 starts
  // at (96, 40).
  DrawPart(g, set->GetImage(sp[Seb::SP_TEX_ID]), x, y, w * column, h * row, w, h);
}

}  // namespace marrowtide::data::sprite_parts
