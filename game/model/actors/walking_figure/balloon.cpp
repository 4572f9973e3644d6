// The balloon over a walking figure, kept whole on the field.

#include "game/data/balloon.h"
#include "game/model/actors/walking_figure.h"
#include "game/state/field_screen.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game {

void WalkingFigure::DrawBalloon(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x,
                                int32_t y) {
  // While the field is drawn, its rectangle is the one of its own picture.
  const int32_t left = main::FieldScreen::VIEW_X;
  const int32_t right = left + main::FieldScreen::VIEW_W;
  if (right <= left || x < left || x > right) {
    data::Balloon::DrawFukidashi(g, type, x, y);
    return;
  }
  // A balloon's rim is drawn one pixel right of its box's width.
  data::Balloon::DrawFukidashiWithin(g, type, x, y, left, right - 1);
}

}  // namespace marrowtide::game
