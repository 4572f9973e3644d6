// What the sub-screen framework calls of the crew and port screens, the game screen and the
// player before those are built.

#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/player/player.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/exception.h"

namespace marrowtide::form {

// Gives the sub-screen framework bodies to link against for GameForm, SubForm, a group of free
// functions and one Player method. Each raises NotBuiltException before using its arguments, so no
// screen is created, no state changes and nothing is drawn. The definitions do not depend on one
// another or on any order of calls.
void GameForm::RedrawFieldOffscreen(bool) { NotBuilt("GameForm::RedrawFieldOffscreen"); }

// The text repeats the identifier's exact spelling, so a search for the reported name leads here.
// Changing one without the other breaks that.
Ref<SubForm> SubForm::CretateGetEvent(const Array<int32_t>&, bool, int32_t) {
  NotBuilt("SubForm::CretateGetEvent");
}

// This and the functions down to DrawWharfListSelectBox are free functions in the namespace,
// although their text starts with SubForm::. To find one from a report, search for the part after
// the prefix.
Ref<SubForm> CreateFriendList() { NotBuilt("SubForm::CreateFriendList"); }
Ref<SubForm> CreateFriendGoodBye() { NotBuilt("SubForm::CreateFriendGoodBye"); }
Ref<SubForm> CreateFriendParamDetail(int32_t, Ptr<java::util::Vector<game::Human>>, int32_t) {
  NotBuilt("SubForm::CreateFriendParamDetail");
}
void ChangeParamDetailEquipTab(Ptr<SubForm>, bool) {
  NotBuilt("SubForm::ChangeParamDetailEquipTab");
}
void ChangeItemList(Ptr<SubForm>, bool) { NotBuilt("SubForm::ChangeItemList"); }
void DrawParamBox(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>, Ptr<game::Crew>, int32_t, int32_t,
                  const Array<int32_t>&, int32_t, int32_t) {
  NotBuilt("SubForm::DrawParamBox");
}
void DrawWharfListSelectBox(Ptr<SubForm>, Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t,
                            int32_t, int32_t, Ptr<Object>) {
  NotBuilt("SubForm::DrawWharfListSelectBox");
}

void GameForm::ChangeState(int32_t) { NotBuilt("GameForm::ChangeState"); }

}  // namespace marrowtide::form

namespace marrowtide::game {

// Player belongs to marrowtide::game, and a member may only be defined in a namespace that
// encloses its class, so this needs its own block outside marrowtide::form.
void Player::DrawMyKingWait(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, bool) {
  NotBuilt("Player::DrawMyKingWait");
}

}  // namespace marrowtide::game
