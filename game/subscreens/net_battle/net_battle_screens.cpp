// The rows of the net-battle screens, each made in the file of its screen, and the online
// friends' service that the start-up hands in.

#include "game/subscreens/net_battle/net_battle_screens.h"

#include "game/form/sub_form.h"
#include "game/subscreens/net_battle/net_battle_steps.h"

namespace marrowtide::form {

namespace {

NetBattleFriendService& FriendServiceSlot() {
  static NetBattleFriendService service;
  return service;
}

}  // namespace

void SetNetBattleFriendService(const NetBattleFriendService& service) {
  FriendServiceSlot() = service;
}

const NetBattleFriendService& GetNetBattleFriendService() { return FriendServiceSlot(); }

void RegisterNetBattleScreens() {
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_DATA, NetBattleDataScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_ENTRANCE, NetBattleEntranceScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_START, NetBattleStartScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE, NetBattleScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_RESULT, NetBattleResultScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_RANK_UP, NetRankUpScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_BONUS, NetBattleBonusScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_GET_CREW, NetBattleGetCrewScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_RANK, NetBattleRankScreen());
  SubFormScreens::Set(SubForm::TYPE_NET_BATTLE_ITEM_LIST, NetBattleItemListScreen());
}

}  // namespace marrowtide::form
