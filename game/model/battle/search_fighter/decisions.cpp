// What an idle field fighter does next: whether it reaches the enemy from its line, and which
// skill it uses: an attack skill while it stands in reach, else a heal or a speed-up when its
// side needs one and no ally is already casting the same.

#include "game/data/cheer.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/skill.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::Cheer;
using data::EnemyModel;
using data::EquipData;
using data::Skill;
using ext::util::Lib;
using main::AppData;

namespace {

// Fighters beyond this many lines behind the front (plus the range cheer) do nothing at all.
constexpr int32_t ACT_LINE_MAX = 3;
// The attack ranges of a spear and of a gun or bow.
constexpr int32_t RANGE_REACH_SPEAR = 2;
constexpr int32_t RANGE_REACH_GUN = 4;
// A sword of weight 3 adds 3 * 10 + 10 = 40 to the chance of each attack skill.
constexpr int32_t SWORD_BONUS_PER_WEIGHT = 10;
constexpr int32_t SWORD_BONUS = 10;
constexpr int32_t MONSTER_BONUS_PER_SIZE = 5;
constexpr int32_t MONSTER_BONUS = 5;
constexpr int32_t WAND_SUPPORT_FACTOR = 2;

// Returns null for an id outside the table. That includes -1, which Think queues for a blow
// without a skill.
Ptr<Skill> SkillAt(int32_t id) {
  const Array<Ref<Skill>>& skills = AppData::GetInstance()->skillList_;
  if (skills.IsNull() || id < 0 || id >= skills.Length()) return nullptr;
  return skills[id];
}

// Whether some living fighter of `force` is about to cast a spell of skill type `type`.
bool Casting(Ptr<FieldBase::FighterList> force, int32_t type) {
  for (Ptr<SearchFighter> f : *force) {
    if (f->crew_->IsDead()) continue;
    // Only the head of the queue is looked at, so an action waiting behind another command is not
    // noticed. In an action record element 1 is the wait and element 2 the skill id.
    const Array<int32_t> head = f->GetFirstScript();
    if (head.IsNull() || head[0] != SearchFighter::SCR_ACTION) continue;
    Ptr<Skill> skill = SkillAt(head[2]);
    if (skill != nullptr && skill->type_ == type) return true;
  }
  return false;
}

// The lines below which a monster of `size` reaches: {SIZE_S, SIZE_M, SIZE_L}, 0 for no reach.
bool BelowLine(int32_t line, int32_t size, int32_t small, int32_t middle, int32_t large) {
  switch (size) {
    case EnemyModel::SIZE_S:
      return line < small;
    case EnemyModel::SIZE_M:
      return line < middle;
    case EnemyModel::SIZE_L:
      return line < large;
    default:
      return false;
  }
}

}  // namespace

// Queues at most one command. The skill is chosen before the reach is tested, because a support
// spell needs no reach.
void SearchFighter::Think() {
  int32_t e = 0;
  // The lookup answers only for a fighter of the group asked about, so e stays 0 for an enemy.
  if (Ptr<Cheer> range = CheckMoveBattleCommand(Cheer::TYPE_RANGE_UP, GROUP_TYPE_PLAYER)) {
    e = range->GetEffectRatio();
  }
  if (lineX_ > e + ACT_LINE_MAX) return;
  Ptr<Skill> skill = ThinkSkill();
  if (skill != nullptr && !skill->IsAttackSkill()) {
    if (skill->IsMagicSkill()) AddCommandAction(skill->id_);
    return;
  }
  // An attack skill can still be turned down here: an unarmed person behind the front may get one
  // through the range cheer, yet has no reach and waits.
  if (HasReach(e)) {
    AddCommandAction(skill == nullptr ? -1 : skill->id_);
  } else {
    AddCommandNoActWait();
  }
}

// The front line always reaches, so the later tests matter only for those behind it. The range
// cheer e lengthens the reach of persons, not of monsters.
bool SearchFighter::HasReach(int32_t e) {
  if (IsFrontLine()) return true;
  if (Is<Monster>(crew_)) {
    const int32_t size = Cast<Monster>(crew_)->GetModel()->size_;
    if (groupType_ == GROUP_TYPE_PLAYER) return BelowLine(lineX_, size, 2, 3, 4);
    if (groupType_ != GROUP_TYPE_ENEMY) return false;
    Ptr<Player> player = AppData::GetInstance()->player_;
    const bool nightmare = player != nullptr && player->IsNightmareMode();
    // Enemy monsters below rank B strike from the front line alone, except in nightmare mode.
    if (data::CourseData::GetRank(crew_->GetLv()) < data::CourseData::RANK_B && !nightmare) {
      return false;
    }
    if (nightmare) return BelowLine(lineX_, size, 3, 4, 4);
    if (player != nullptr && player->IsHardMode()) return BelowLine(lineX_, size, 2, 3, 4);
    return BelowLine(lineX_, size, 2, 2, 3);
  }
  if (Is<Character>(crew_)) {
    Ptr<EquipData> weapon = Cast<Character>(crew_)->GetEquipWeapon();
    if (weapon == nullptr) return false;
    if (IsWitchFront()) return true;
    switch (weapon->GetAttackRange()) {
      case 0:
        return lineX_ <= e;
      case RANGE_REACH_SPEAR:
        return lineX_ <= e + 1;
      case RANGE_REACH_GUN:
        return lineX_ <= e + 3;
      default:
        return false;
    }
  }
  return true;
}

// Attack skills are tried first, and spells only when no attack skill comes up. Null leaves Think
// with a plain blow or a wait.
Ptr<Skill> SearchFighter::ThinkSkill() {
  const BattleSkills lists = crew_->GetBattleSkill(groupType_ == GROUP_TYPE_PLAYER);
  const bool person = Is<Character>(crew_);
  Ptr<EquipData> weapon = person ? Cast<Character>(crew_)->GetEquipWeapon() : nullptr;
  const bool near = IsFrontLine() || IsWitchFront();
  bool ranged = false;
  if (Ptr<Cheer> range = CheckMoveBattleCommand(Cheer::TYPE_RANGE_UP, GROUP_TYPE_PLAYER)) {
    const int32_t r = range->GetEffectRatio();
    ranged = r != 0 && person && lineX_ - r < 1;
  }
  if ((near || ranged) && lists.attack != nullptr && lists.attack->Size() > 0) {
    int32_t bonus = 0;
    if (person && weapon != nullptr && weapon->type_ == EquipData::TYPE_SWORD) {
      bonus = weapon->weight_ * SWORD_BONUS_PER_WEIGHT + SWORD_BONUS;
    } else if (Is<Monster>(crew_) && crew_->IsEnemyLvLimitBreak()) {
      bonus = Cast<Monster>(crew_)->GetModel()->size_ * MONSTER_BONUS_PER_SIZE + MONSTER_BONUS;
    }
    // Every skill gets its own roll and the first to pass wins, so earlier entries are favoured. A
    // ratio of 20 with a bonus of 40 passes on rolls up to 60.
    for (Ptr<Skill> skill : *lists.attack) {
      if (Lib::Random(101) <= skill->moveRatio_ + bonus) return skill;
    }
  }
  if (lists.magic == nullptr || lists.magic->Size() == 0) return nullptr;

  Ref<FieldBase> field = field_.Lock();
  // The group is used as an index into the field's forces, so a negative one must not get past
  // here.
  if (field == nullptr || groupType_ < 0) return nullptr;
  Ptr<FighterList> own = field->force_[groupType_];
  const bool healPending = Casting(own, Skill::TYPE_HEAL);
  const bool speedUpPending = Casting(own, Skill::TYPE_SPEED_UP);
  const int32_t factor =
      weapon != nullptr && weapon->type_ == EquipData::TYPE_WAND ? WAND_SUPPORT_FACTOR : 1;
  Ptr<Skill> candidate;
  // The first spell to pass its roll is the only one considered. If its side has no need of it,
  // the result is null and later spells are not tried. A wand turns a ratio of 30 into 60.
  for (Ptr<Skill> skill : *lists.magic) {
    if (Lib::Random(101) <= skill->moveRatio_ * factor) {
      candidate = skill;
      break;
    }
  }
  if (candidate == nullptr) return nullptr;
  if (candidate->type_ == Skill::TYPE_HEAL && !healPending) {
    for (Ptr<SearchFighter> f : *own) {
      // One living ally short of full HP is enough, and the caster itself counts.
      if (!f->crew_->IsDead() && !f->crew_->IsHPMax()) return candidate;
    }
    return nullptr;
  }
  if (candidate->type_ == Skill::TYPE_SPEED_UP && !speedUpPending) {
    for (Ptr<SearchFighter> f : *own) {
      if (f->crew_->IsDead() || f->speedUpTime_ > 0) continue;
      if (f->groupType_ == GROUP_TYPE_ENEMY && f->lineX_ > ACT_LINE_MAX) continue;
      return candidate;
    }
    return nullptr;
  }
  // Reached when an ally is already readying the same kind of spell, or when the candidate is
  // neither a heal nor a speed-up.
  return nullptr;
}

}  // namespace marrowtide::game
