// The rows of the voyage screens, each made in the file of its screen.

#include "game/subscreens/voyage/voyage_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

SubFormScreen GetEventScreen();
SubFormScreen SurveyClearScreen();
SubFormScreen LoseScreen();
SubFormScreen QuestClearScreen();

void RegisterVoyageScreens() {
  SubFormScreens::Set(SubForm::TYPE_GET_EVENT, GetEventScreen());
  SubFormScreens::Set(SubForm::TYPE_SURVEY_CLEAR, SurveyClearScreen());
  SubFormScreens::Set(SubForm::TYPE_LOSE, LoseScreen());
  SubFormScreens::Set(SubForm::TYPE_QUEST_CLEAR, QuestClearScreen());
}

}  // namespace marrowtide::form
