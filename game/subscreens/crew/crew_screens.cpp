// The rows of the crew screens, each made in the file of its screen.

#include "game/subscreens/crew/crew_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

// These makers are declared here by hand, so each signature must match the definition in the
// screen's own file; a name or parameter list that differs shows up only when the program is
// linked.
SubFormScreen SubMenuFriendScreen();
SubFormScreen FriendListScreen();
SubFormScreen FriendDeleteScreen();
SubFormScreen GoodByeScreen();
SubFormScreen JobChangeScreen();
SubFormScreen JobMasterScreen();
SubFormScreen FriendParamDetailScreen();
SubFormScreen SetSkillScreen();
SubFormScreen WharfShopBarScreen();
SubFormScreen BarSelectNewCrewScreen();
SubFormScreen DecideNewFriendScreen();
SubFormScreen GetOldCrewScreen();
SubFormScreen EditForceScreen();
SubFormScreen EditForceMenuScreen();
SubFormScreen ItemListScreen();
SubFormScreen UseDrugItemScreen();
SubFormScreen TeamGetExpScreen();
SubFormScreen AllSignalScreen();
SubFormScreen EditQuestForceScreen();
SubFormScreen BattleOptionScreen();
SubFormScreen FreeEditForceScreen();
SubFormScreen CheerCmdLvUpScreen();
SubFormScreen CheerCmdChangeScreen();
// Unlike the makers above, this one returns nothing and takes the form and a value, as it is a
// handler to be called later.
void FollowShortcut(Ptr<SubForm> form, int32_t value);

// Ties each screen type to its screen and has to run before a form of one of these types looks its
// screen up. A new crew screen needs both a declaration above and a Set line here. The type and
// the maker on a line must belong together: both sides have the same C++ types throughout, so the
// compiler accepts a swapped pair.
void RegisterCrewScreens() {
  // Each maker is called right here, during registration, and its result is stored; opening a
  // screen later does not go through this function.
  SubFormScreens::Set(SubForm::TYPE_SUB_MENU_FRIEND, SubMenuFriendScreen());
  SubFormScreens::Set(SubForm::TYPE_FRIEND_LIST, FriendListScreen());
  SubFormScreens::Set(SubForm::TYPE_FRIEND_DELETE, FriendDeleteScreen());
  SubFormScreens::Set(SubForm::TYPE_GOOD_BYE, GoodByeScreen());
  SubFormScreens::Set(SubForm::TYPE_JOB_CHANGE, JobChangeScreen());
  SubFormScreens::Set(SubForm::TYPE_JOB_MASTER, JobMasterScreen());
  SubFormScreens::Set(SubForm::TYPE_FRIEND_PARAM_DETAIL, FriendParamDetailScreen());
  SubFormScreens::Set(SubForm::TYPE_SET_SKILL, SetSkillScreen());
  SubFormScreens::Set(SubForm::TYPE_WHARF_SHOP_BAR, WharfShopBarScreen());
  SubFormScreens::Set(SubForm::TYPE_BAR_SELECT_NEW_CREW, BarSelectNewCrewScreen());
  SubFormScreens::Set(SubForm::TYPE_DECIDE_NEW_FRIEND, DecideNewFriendScreen());
  SubFormScreens::Set(SubForm::TYPE_GET_OLD_CREW, GetOldCrewScreen());
  SubFormScreens::Set(SubForm::TYPE_EDIT_FORCE, EditForceScreen());
  SubFormScreens::Set(SubForm::TYPE_EDIT_FORCE_MENU, EditForceMenuScreen());
  SubFormScreens::Set(SubForm::TYPE_ITEM_LIST, ItemListScreen());
  SubFormScreens::Set(SubForm::TYPE_USE_DRUG_ITEM, UseDrugItemScreen());
  SubFormScreens::Set(SubForm::TYPE_TEAM_GET_EXP, TeamGetExpScreen());
  SubFormScreens::Set(SubForm::TYPE_ALL_SIGNAL, AllSignalScreen());
  SubFormScreens::Set(SubForm::TYPE_EDIT_QUEST_FORCE, EditQuestForceScreen());
  SubFormScreens::Set(SubForm::TYPE_BATTLE_OPTION, BattleOptionScreen());
  SubFormScreens::Set(SubForm::TYPE_FREE_EDIT_FORCE, FreeEditForceScreen());
  SubFormScreens::Set(SubForm::TYPE_CHEER_CMD_LVUP, CheerCmdLvUpScreen());
  SubFormScreens::Set(SubForm::TYPE_CHEER_CMD_CHANGE, CheerCmdChangeScreen());
  // The function itself is passed, not the result of a call, so nothing is followed at this point.
  SubFormScreens::SetShortcuts(FollowShortcut);
}

}  // namespace marrowtide::form
