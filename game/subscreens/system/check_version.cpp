// The screen in front of the shop and service screens: it opens the screen it was given in its
// own place.

#include "game/form/sub_form.h"
#include "game/subscreens/system/system_screens.h"

namespace marrowtide::form {

namespace {

void InitCheckVersion(Ptr<SubForm> form) {
  if (form->nextForm_ != nullptr) form->Push(form->nextForm_);
  form->Pop();
}

}  // namespace

Ref<SubForm> CreateCheckVersion(Ptr<MyFormBase> form) {
  Ref<SubForm> check = New<SubForm>(SubForm::TYPE_CHECK_VERSION);
  check->nextForm_ = form;
  return check;
}

SubFormScreen CheckVersionScreen() { return SubFormScreen{.init = InitCheckVersion}; }

}  // namespace marrowtide::form
