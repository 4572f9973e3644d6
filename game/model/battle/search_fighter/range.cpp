// The reach by which the field and the line-up editor order fighters into lines: the nearer a
// fighter strikes, the further forward it stands.

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/search_fighter.h"

namespace marrowtide::game {

namespace {

// A nightmare monster stands behind every other fighter.
constexpr int32_t NIGHTMARE_RANGE = 5;
// A witch whose weapon carries her movement ex-skill stands where a reach of 4 would.
constexpr int32_t WITCH_RANGE = 4;
constexpr int32_t LARGE_MONSTER_RANGE = 3;
constexpr int32_t MIDDLE_MONSTER_RANGE = 1;
// A person without a weapon of reach goes to the very front.
constexpr int32_t NO_WEAPON_RANGE = -1;

}  // namespace

int32_t SearchFighter::GetSortkRange() {
  if (Is<Monster>(crew_)) {
    Ptr<Monster> m = Cast<Monster>(crew_);
    if (m->nightmareFlag_ == 0) return NIGHTMARE_RANGE;
    Ptr<data::EnemyModel> model = m->GetModel();
    const int32_t size = model == nullptr ? data::EnemyModel::SIZE_S : model->size_;
    if (size == data::EnemyModel::SIZE_L) return LARGE_MONSTER_RANGE;
    if (size == data::EnemyModel::SIZE_M) return MIDDLE_MONSTER_RANGE;
    return 0;
  }
  if (Is<Character>(crew_)) {
    Ptr<Character> c = Cast<Character>(crew_);
    Ptr<data::EquipData> weapon = c->GetEquipWeapon();
    if (c->CheckMoveExSkill(data::Job::EX_WITCH, weapon)) return WITCH_RANGE;
    const int32_t range = weapon == nullptr ? 0 : weapon->GetAttackRange(true);
    return range != 0 ? range : NO_WEAPON_RANGE;
  }
  return 0;
}

}  // namespace marrowtide::game
