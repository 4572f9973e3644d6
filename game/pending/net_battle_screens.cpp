// The bodies of what the rest of the game calls of the net-battle screens before they are built.

#include "game/subscreens/net_battle/net_battle_screens.h"

#include "library/core/exception.h"

namespace marrowtide::form {

// Defines the factories for the net battle and friend battle screens, each raising through
// NotBuilt before a SubForm is made. They are free functions in the form namespace, yet the raised
// text starts with SubForm::, so search for the part after the colons.
Ref<SubForm> CreateNetBattleEntrance(Ptr<game::map::LandChip>) {
  NotBuilt("SubForm::CreateNetBattleEntrance");
}
Ref<SubForm> CreateMyFriendBattle(const String&) { NotBuilt("SubForm::CreateMyFriendBattle"); }
Ref<SubForm> CreateNetBattleData(int32_t) { NotBuilt("SubForm::CreateNetBattleData"); }
// Shares its text with the one-int overload; the array is taken by reference and not read.
Ref<SubForm> CreateNetBattleData(int32_t, const Array<int32_t>&) {
  NotBuilt("SubForm::CreateNetBattleData");
}
Ref<SubForm> CreateNetBattle(Ptr<game::NetBattleData>) { NotBuilt("SubForm::CreateNetBattle"); }
Ref<SubForm> CreateNetBattleWin(Ptr<game::NetBattleData>) {
  NotBuilt("SubForm::CreateNetBattleWin");
}
Ref<SubForm> CreateNetBattleResult(bool, Ptr<data::NetBonus::Bonus>) {
  NotBuilt("SubForm::CreateNetBattleResult");
}
Ref<SubForm> CreateFriendBattle(Ptr<game::NetBattleData>) {
  NotBuilt("SubForm::CreateFriendBattle");
}
Ref<SubForm> CreateFriendBattleResult(bool, Ptr<data::NetBonus::Bonus>) {
  NotBuilt("SubForm::CreateFriendBattleResult");
}

}  // namespace marrowtide::form
