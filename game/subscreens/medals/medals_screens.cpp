// The rows of the medal screens, each made in the file of its screen.

#include "game/subscreens/medals/medals_screens.h"

#include "game/form/sub_form.h"

namespace marrowtide::form {

SubFormScreen LoginBonusScreen();
SubFormScreen InstallBonusScreen();

void RegisterMedalScreens() {
  SubFormScreens::Set(SubForm::TYPE_LOGIN_BONUS, LoginBonusScreen());
  SubFormScreens::Set(SubForm::TYPE_INSTALL_BONUS, InstallBonusScreen());
}

}  // namespace marrowtide::form
