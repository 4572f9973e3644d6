// The orders that the crew list and the crew detail both give a member: a monster joins the
// battles or stays out of them.

#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using game::BattleGroup;
using game::Human;
using game::Monster;
using game::Player;
using main::AppData;

namespace {

// A monster that stops fighting leaves the deck battle it is in: its one-monster group goes.
void LeaveDeckBattle(Ptr<Player> player, Ptr<Human> h) {
  if (player->battleGroup_ == nullptr || player->battleGroup_.Length() == 0) return;
  Ptr<java::util::Vector<BattleGroup>> groups = player->battleGroup_[0];
  for (int32_t i = 0; i < groups->Size(); ++i) {
    Ptr<BattleGroup> group = groups->ElementAt(i);
    if (group->playerForceID_ != BattleGroup::PLAYER_MONSTER_ID) continue;
    if (group->GetDeckFighter(h) == nullptr && !group->IsInDeadFighter(h)) continue;
    player->RemoveBattleGroupProcess(group, h);
    Ptr<BattleGroup> target = group->targetGroup_.Get();
    if (target != nullptr) target->targetGroup_ = nullptr;
    group->targetGroup_ = nullptr;
    groups->RemoveElement(group);
    return;
  }
}

}  // namespace

void ToggleMonsterBattle(Ptr<SubForm> form, Ptr<Human> h, bool checkState) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  const String state = player->GetMonsterStateStr();
  if (checkState && !state.IsNull() && !state.IsEmpty()) {
    form->Push(SubForm::MakeDialog(SubForm::LT(state)));
    return;
  }
  Ptr<Monster> monster = As<Monster>(h->GetCrew());
  if (monster != nullptr) {
    if (!monster->CheckSortie()) {
      h->isExtForce_ = 1;
      form->Push(
          SubForm::MakeDialog(SubForm::LT(u"船団ランクがたりないため<br>戦闘に参加できません")));
      return;
    }
    if (h->isExtForce_ == 1 && !player->CheckBattleMonsterAdd(1)) {
      form->Push(SubForm::MakeDialog(
          SubForm::LT(u"戦闘参加が最大です<br>他のﾓﾝｽﾀｰの設定を<br>OFFにしてください")));
      return;
    }
  }
  if (h->isExtForce_ == 0) LeaveDeckBattle(player, h);
  h->isExtForce_ = static_cast<int8_t>(h->isExtForce_ == 0 ? 1 : 0);
}

}  // namespace marrowtide::form
