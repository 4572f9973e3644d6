// The shortcut icons of a sub-screen: each leaves the screen for the world map, the equipment of
// the crew, the medal bank or the install bonuses.

#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using main::AppData;

namespace {

// The walkers of the first figure list whose crew member is a person, not a monster.
Ref<java::util::Vector<game::Human>> PeopleOfTheCrew() {
  Ref<java::util::Vector<game::Human>> people = New<java::util::Vector<game::Human>>();
  Ptr<AppData> app = AppData::GetInstance();
  if (app->humans_ == nullptr || app->humans_.Length() == 0) return people;
  Ptr<java::util::Vector<game::Human>> figures = app->humans_[0];
  for (int32_t i = 0; i < figures->Size(); ++i) {
    Ptr<game::Human> human = figures->ElementAt(i);
    if (Is<game::Character>(human->GetCrew())) people->AddElement(human);
  }
  return people;
}

}  // namespace

void FollowShortcut(Ptr<SubForm> form, int32_t value) {
  Ref<SubForm> next;
  switch (value) {
    case AppData::SHORTCUT_MAP:
      form->Pop();
      AppData::GetInstance()->frmGame_->ChangeState(GameForm::STATE_MAP_SELECT);
      return;
    case AppData::SHORTCUT_EQUIP:
      next = CreateFriendParamDetail(1, PeopleOfTheCrew(), 0);
      break;
    case AppData::SHORTCUT_MEDAL:
      next = New<SubForm>(SubForm::TYPE_MEDAL_BANK);
      break;
    case AppData::SHORTCUT_BONUS:
      next = New<SubForm>(SubForm::TYPE_INSTALL_BONUS);
      break;
    default:
      return;
  }
  form->Pop();
  Ptr<FormManager> manager = form->formMan_.Get();
  if (manager != nullptr) manager->Push(next);
}

}  // namespace marrowtide::form
