// The rows of the voyage screens, each made in the file of its screen.

#include "game/subscreens/voyage/voyage_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

SubFormScreen GetEventScreen();
SubFormScreen SurveyClearScreen();

void RegisterVoyageScreens() {
  SubFormScreens::Set(SubForm::TYPE_GET_EVENT, GetEventScreen());
  SubFormScreens::Set(SubForm::TYPE_SURVEY_CLEAR, SurveyClearScreen());
}

}  // namespace marrowtide::form
