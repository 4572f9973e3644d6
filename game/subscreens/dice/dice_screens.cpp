// The rows of the dice board screens, each made in the file of its screen.

#include "game/subscreens/dice/dice_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

SubFormScreen SugorokuScreen();
SubFormScreen SugorokuItemScreen();
SubFormScreen SugorokuStageSelectScreen();

void RegisterDiceScreens() {
  SubFormScreens::Set(SubForm::TYPE_SUGOROKU, SugorokuScreen());
  SubFormScreens::Set(SubForm::TYPE_SUGOROKU_ITEM, SugorokuItemScreen());
  SubFormScreens::Set(SubForm::TYPE_SUGOROKU_STAGE_SELECT, SugorokuStageSelectScreen());
}

}  // namespace marrowtide::form
