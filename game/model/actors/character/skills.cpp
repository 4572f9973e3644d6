// A person's skills: the innate skill of its job and the skills it has set, whose costs share the
// slots of its leader level, and the skills it may use at a moment of battle.

#include <algorithm>

#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/model/actors/character.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::Skill;
using main::AppData;

namespace {

// An id outside the table gives null, and so does the -1 of a job without a skill; callers test
// for null instead of checking ids.
Ptr<Skill> SkillOf(int32_t id) {
  const auto& skills = AppData::GetInstance()->skillList_;
  if (skills.IsNull() || id < 0 || id >= skills.Length()) return nullptr;
  return skills[id];
}

}  // namespace

int32_t Character::GetSkillSize() { return GetReaderLv(); }

Ptr<Skill> Character::GetSkill(int32_t index) {
  if (index < 0 || index >= skill_->Size()) return nullptr;
  return SkillOf(skill_->ElementAt(index));
}

// Leaves out the skill at changeIndex, as if it were already taken off. Costs 1, 2 and 3 with
// changeIndex 1 give 4; an index of -1 leaves none out.
int32_t Character::GetSkillSlot(int32_t changeIndex) {
  int32_t slots = 0;
  for (int32_t i = 0; i < skill_->Size(); ++i) {
    if (i == changeIndex) continue;
    Ptr<Skill> skill = GetSkill(i);
    if (skill != nullptr) slots += skill->cost_;
  }
  return slots;
}

int32_t Character::GetSkillEmptySlot(int32_t changeIndex) {
  return GetReaderLv() - GetSkillSlot(changeIndex);
}

void Character::RemoveSkill(int32_t removeIndex) {
  if (removeIndex < 0 || removeIndex >= skill_->Size()) return;
  skill_->RemoveElementAt(removeIndex);
  // The removed skill may have raised the limits, so they are asked for after the removal, and HP
  // and SP are only ever lowered to them.
  battleHP_ = std::min(battleHP_, GetParam(AppData::PARAM_HP));
  battleSP_ = std::min(battleSP_, GetParam(AppData::PARAM_SP));
}

void Character::ChangeSkill(Ptr<Skill> newSkill, int32_t changeIndex) {
  RemoveSkill(changeIndex);
  // The clamp uses the size after the removal. Replacing the last of three leaves two, and
  // inserting at 2 appends; an index past the end removes nothing and appends too.
  const int32_t at = std::clamp(changeIndex, 0, skill_->Size());
  skill_->InsertElementAt(newSkill->id_, at);
}

int32_t Character::CheckSkill(Ptr<Skill> skill, int32_t changeIndex) {
  // The skill being replaced counts here as well, so putting a skill in its own place is refused.
  if (skill_->Contains(skill->id_)) return SKILL_ERR_EQUALE;
  Ptr<Skill> base = GetBaseSkill();
  if (base != nullptr && base->id_ == skill->id_) return SKILL_ERR_EQUALE;
  // An exact fit passes: leader level 5 with 3 slots used takes a cost of 2.
  if (GetReaderLv() < GetSkillSlot(changeIndex) + skill->cost_) return SKILL_ERR_SLOT_OVER;
  return SKILL_ERR_NO;
}

Ptr<Skill> Character::GetBaseSkill() { return SkillOf(GetJob()->skill_); }

String Character::GetBaseSkillName() {
  Ptr<Skill> base = GetBaseSkill();
  return base == nullptr ? String(u"") : base->name_;
}

// The innate skill comes before the set ones, and among those the lowest slot wins.
Ptr<Skill> Character::GetSetSkill(int32_t skillType) {
  Ptr<Skill> base = GetBaseSkill();
  if (base != nullptr && base->type_ == skillType) return base;
  for (int32_t i = 0; i < skill_->Size(); ++i) {
    Ptr<Skill> skill = GetSkill(i);
    if (skill != nullptr && skill->type_ == skillType) return skill;
  }
  return nullptr;
}

BattleSkills Character::GetBattleSkill(bool) {
  BattleSkills usable{New<java::util::Vector<Skill>>(), New<java::util::Vector<Skill>>()};
  auto take = [&](Ptr<Skill> skill) {
    // SP equal to the cost is enough, and none is spent here.
    if (skill == nullptr || battleSP_ < skill->GetUseSP(Ptr<Crew>(this))) return;
    // A skill that is both attack and magic enters both lists.
    if (skill->IsAttackSkill()) usable.attack->AddElement(skill);
    if (skill->IsMagicSkill()) usable.magic->AddElement(skill);
  };
  take(GetBaseSkill());
  for (int32_t i = 0; i < skill_->Size(); ++i) take(GetSkill(i));
  return usable;
}

bool Character::CheckLearnSKill() { return learnSkill_->Contains(GetJob()->skill_); }

}  // namespace marrowtide::game
