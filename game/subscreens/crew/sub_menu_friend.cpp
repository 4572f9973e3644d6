// The crew sub-menu: the crew list, the battle teams or the farewell list, each of which closes
// every menu on the way.

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"

namespace marrowtide::form {

using main::AppData;

namespace {

void Init(Ptr<SubForm> form) {
  form->AddMenu(SubForm::MENU_FRIEND_LIST, 1);
  form->AddMenu(SubForm::MENU_EDIT_FORCE, 1);
  form->AddMenu(SubForm::MENU_GOOD_BYE, 1);
}

bool Step(Ptr<SubForm> form, bool) {
  Array<int32_t> entry = form->FrameMenu(-1);
  if (entry == nullptr) return true;
  switch (entry[0]) {
    case SubForm::MENU_FRIEND_LIST:
      form->Push(CreateFriendList());
      break;
    case SubForm::MENU_EDIT_FORCE:
      form->Push(New<SubForm>(SubForm::TYPE_EDIT_FORCE));
      break;
    case SubForm::MENU_GOOD_BYE:
      form->Push(CreateFriendGoodBye());
      break;
    default:
      break;
  }
  return AppData::GetInstance()->RemoveAllMenuForms();
}

}  // namespace

SubFormScreen SubMenuFriendScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .menu = true,
                       .init = Init,
                       .step = Step};
}

}  // namespace marrowtide::form
