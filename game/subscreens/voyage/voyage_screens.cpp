// The rows of the voyage screens, each made in the file of its screen.

#include "game/subscreens/voyage/voyage_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

// These are declared here, not in voyage_screens.h, and defined elsewhere in the same namespace,
// as WharfQuestScreen is in wharf_quest.cpp. A definition whose name, parameters or namespace
// differ from its line here still compiles, but the call below then fails at link time.
SubFormScreen DepartureEventScreen();
SubFormScreen LandSearchAreaScreen();
SubFormScreen SailScreen();
SubFormScreen GetEventScreen();
SubFormScreen QuestBattleScreen();
SubFormScreen LowCostDialogScreen();
SubFormScreen RankUpScreen();
SubFormScreen PirateShipScreen();
SubFormScreen VisitCityEventScreen();
SubFormScreen WharfQuestScreen();
SubFormScreen OpenQuestScreen();
SubFormScreen QuestBattleListScreen();
SubFormScreen OpenLandMapScreen();
SubFormScreen OpenLandAreaScreen();
SubFormScreen SurveyClearScreen();
SubFormScreen LoseScreen();
SubFormScreen QuestClearScreen();

// A new screen needs a declaration above and a line here. Each type must be paired with the row of
// its own screen, as both sides have the same C++ types and the compiler can't notice a swap.
void RegisterVoyageScreens() {
  SubFormScreens::Set(SubForm::TYPE_DEPARTURE_EVENT, DepartureEventScreen());
  SubFormScreens::Set(SubForm::TYPE_LAND_SEARCH_AREA, LandSearchAreaScreen());
  SubFormScreens::Set(SubForm::TYPE_SAIL, SailScreen());
  SubFormScreens::Set(SubForm::TYPE_GET_EVENT, GetEventScreen());
  SubFormScreens::Set(SubForm::TYPE_QUEST_BATTLE, QuestBattleScreen());
  SubFormScreens::Set(SubForm::TYPE_LOW_COST_DIALOG, LowCostDialogScreen());
  SubFormScreens::Set(SubForm::TYPE_RANK_UP, RankUpScreen());
  SubFormScreens::Set(SubForm::TYPE_PIRATE_SHIP, PirateShipScreen());
  SubFormScreens::Set(SubForm::TYPE_VISIT_CITY_EVENT, VisitCityEventScreen());
  // CreateWharfQuest makes its form with this same type, and the row holds InitWharfQuest,
  // ProWharfQuest and DrawWharfQuest for it.
  SubFormScreens::Set(SubForm::TYPE_WHARF_QUEST, WharfQuestScreen());
  SubFormScreens::Set(SubForm::TYPE_OPEN_QUEST, OpenQuestScreen());
  SubFormScreens::Set(SubForm::TYPE_QUEST_BATTLE_LIST, QuestBattleListScreen());
  SubFormScreens::Set(SubForm::TYPE_OPEN_LAND_MAP, OpenLandMapScreen());
  SubFormScreens::Set(SubForm::TYPE_OPEN_LAND_AREA, OpenLandAreaScreen());
  SubFormScreens::Set(SubForm::TYPE_SURVEY_CLEAR, SurveyClearScreen());
  SubFormScreens::Set(SubForm::TYPE_LOSE, LoseScreen());
  SubFormScreens::Set(SubForm::TYPE_QUEST_CLEAR, QuestClearScreen());
}

}  // namespace marrowtide::form
