// The small menu of a team member: change its equipment, look at its strength, or take it out
// of the team, which the team editor does when the menu closes with that answer.
//
// Slots: `object_` the member; `mode_` 0 refuses changes while the member is busy; `result_` 0
// when the member is to be taken out.

#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using game::Human;
using main::AppData;

namespace {

constexpr int32_t REMOVE_MEMBER = 0;

void Init(Ptr<SubForm> form) {
  form->AddMenu(SubForm::MENU_CHANGE_EQUIP, 1);
  form->AddMenu(SubForm::MENU_SHOW_PARAM, 1);
  form->AddMenu(SubForm::MENU_REMOVE, 1);
}

Ref<HumanList> Alone(Ptr<Human> h) {
  Ref<HumanList> list = New<HumanList>();
  list->AddElement(h);
  return list;
}

bool Step(Ptr<SubForm> form, bool) {
  Array<int32_t> entry = form->FrameMenu(-1);
  if (entry == nullptr) return true;
  Ptr<Human> member = Is<Human>(form->object_) ? Cast<Human>(form->object_) : Ptr<Human>();
  const int32_t id = entry[0];
  const String state = member == nullptr ? String(u"") : member->GetStateString();
  const bool busy = !state.IsNull() && !state.IsEmpty();
  if (busy && form->mode_ == 0 &&
      (id == SubForm::MENU_CHANGE_EQUIP || id == SubForm::MENU_REMOVE)) {
    form->Push(SubForm::LT(state) + SubForm::LT(u"は") + SubForm::LT(u"変更できません"));
  } else if (id == SubForm::MENU_REMOVE) {
    form->result_ = REMOVE_MEMBER;
  } else if (member != nullptr && id == SubForm::MENU_SHOW_PARAM) {
    form->Push(CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_PARAM, Alone(member), 0));
  } else if (member != nullptr && id == SubForm::MENU_CHANGE_EQUIP) {
    form->Push(CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, Alone(member), 0));
  }
  return AppData::GetInstance()->RemoveAllMenuForms();
}

}  // namespace

SubFormScreen EditForceMenuScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .menu = true,
                       .init = Init,
                       .step = Step};
}

}  // namespace marrowtide::form
