// The bodies of what the rest of the game calls of the voyage screens before they are built.

#include "game/subscreens/voyage/voyage_screens.h"

#include "library/core/exception.h"

namespace marrowtide::form {

void DrawNetBattle(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>) {
  NotBuilt("SubForm::DrawNetBattle");
}
bool NetBattleRenderScreen(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>,
                           Ptr<selka::tessel::ui::Offscreen>) {
  NotBuilt("SubForm::NetBattleRenderScreen");
}
void NetBattleScreenLayout(int32_t&, int32_t&, int32_t&, int32_t&) {
  NotBuilt("SubForm::NetBattleScreenLayout");
}

}  // namespace marrowtide::form
