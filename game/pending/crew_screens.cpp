// The bodies of what the rest of the game calls of the crew screens before they are built.

#include "game/subscreens/crew/crew_screens.h"
#include "library/core/exception.h"

namespace marrowtide::form {

Ref<SubForm> CreateCheerCmdLvUp(Ptr<data::Cheer>, int32_t, int32_t) {
  NotBuilt("SubForm::CreateCheerCmdLvUp");
}
Ref<SubForm> CreateCannonLvUp(Ptr<data::Cannon>, int32_t, int32_t) {
  NotBuilt("SubForm::CreateCannonLvUp");
}
void DrawCheerCmdList(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, bool) {
  NotBuilt("SubForm::DrawCheerCmdList");
}
void DrawCheerCommandLvUpCostBox(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t,
                                 int32_t, Ptr<data::Cheer>) {
  NotBuilt("SubForm::DrawCheerCommandLvUpCostBox");
}

}  // namespace marrowtide::form
