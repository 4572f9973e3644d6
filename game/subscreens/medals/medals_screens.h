#pragma once

// The medal and bonus screens: the login bonus, the medal shop, the install bonus, the medal bank,
// the medal history and the campaigns.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::form {

class SubForm;

// The weekly bonus banner of 220 × 37 at (x, y) on `form`: the player's current weekly bonuses,
// one at a time, paged by touch.
void DrawWeeklyBonusBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                        int32_t y);
// The banner's left and right keys, for the steps of the screens that show it.
void KeyUpdateWeeklyBonusBox(Ptr<SubForm> form);
// The banner's taps, for the `touchValue` of the rows of the screens that show it: true when
// `type` was the banner's (GameView::VALUE_WEEKLY_BONUS), whose value 0 shows the previous bonus
// and 1 the next.
bool WeeklyBonusTouchValue(Ptr<SubForm> form, int32_t type, int32_t value);
// Shows the previous bonus (`value` 0) or the next (1), wrapping at both ends.
void PageWeeklyBonus(Ptr<SubForm> form, int32_t value);

// Fills the rows of the medal screens.
void RegisterMedalScreens();

}  // namespace marrowtide::form
