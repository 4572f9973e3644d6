// The bodies of what the rest of the game calls of the medal screens before they are built.

#include "game/subscreens/medals/medals_screens.h"

#include "library/core/exception.h"

namespace marrowtide::form {

void DrawWeeklyBonusBox(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("SubForm::DrawWeeklyBonusBox");
}
void KeyUpdateWeeklyBonusBox(Ptr<SubForm>) { NotBuilt("SubForm::KeyUpdateWeeklyBonusBox"); }

}  // namespace marrowtide::form
