// The battle timers of a fighter: the per-tick step, the aura gauge, the hit flash, speed-up and
// the action speed they make.

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/battle/search_fighter.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

namespace {

// Birth-job ex skills that touch the aura.
constexpr int32_t EX_SKILL_BARE_AURA = data::Job::EX_FIGHTER;
constexpr int32_t EX_SKILL_LONG_AURA = data::Job::EX_KING;
constexpr int32_t EX_SKILL_SHARED_AURA = data::Job::EX_KINGDOM_SOLDIER;
// Ex move skills tied to the weapon.
constexpr int32_t EX_MOVE_WITCH_FRONT = data::Job::EX_WITCH;
constexpr int32_t EX_MOVE_AXE_AURA = data::Job::EX_ROWDY;
// Replaces the normal aura time rather than adding to it.
constexpr int32_t LONG_AURA_TIME = 400;

// Null for missing crew as well, so callers test the result once before asking for skills.
Ptr<Character> PersonOf(Ptr<Crew> crew) {
  return crew == nullptr ? Ptr<Character>(nullptr) : Ptr<Character>(crew->AsCharacter());
}

// Calls `f` on every fighter of the own side: both lines of a deck fighter's group, or the
// force of a field fighter's side. `frontOnly` keeps to the front line of a deck group.
template <typename F>
void ForOwnSide(FighterBase* self, bool frontOnly, F f) {
  // The fighter itself is among those visited; a callback that must leave it out has to compare. A
  // field fighter's force has no lines here, so frontOnly changes nothing for it.
  Ptr<FighterBase> me(self);
  if (Is<DeckFighter>(me)) {
    Ptr<BattleGroup> group = Cast<DeckFighter>(me)->group_.Get();
    if (group == nullptr) return;
    const int32_t lines = frontOnly ? 1 : group->line_.Length();
    for (int32_t line = 0; line < lines; line++) {
      Ptr<BattleGroup::FighterList> list = group->line_[line];
      for (int32_t i = 0; i < list->Size(); i++) f(Ptr<FighterBase>(list->ElementAt(i)));
    }
  } else if (Is<SearchFighter>(me)) {
    Ptr<FieldBase> field = Cast<SearchFighter>(me)->field_.Get();
    if (field == nullptr || field->force_.IsNull() || self->groupType_ < 0 ||
        self->groupType_ >= field->force_.Length()) {
      return;
    }
    Ptr<FieldBase::FighterList> list = field->force_[self->groupType_];
    if (list == nullptr) return;
    for (int32_t i = 0; i < list->Size(); i++) f(Ptr<FighterBase>(list->ElementAt(i)));
  }
}

}  // namespace

void FighterBase::UpdateStart() {
  overwriteSeb_ = -1;
  // The shock fades by halves and the division drops the remainder, so it does reach rest: 7, 3,
  // 1, 0.
  damageShock_ /= 2;
  if (fukidashiNo_ != -1) {
    fukidashiTime_++;
    if (fukidashiTime_ >= fukidashiTimeMax_) fukidashiNo_ = -1;
  }
  // A flag of 0 means the flash is running. It ends when the count falls below 0, so a time of 2
  // lasts three ticks: 1, 0, then off.
  if (flashFlag_ == 0) {
    flashTime_--;
    if (flashTime_ < 0) {
      flashFlag_ = 1;
      flashTime_ = 0;
    }
  }
  if (rareIconTime_ > 0) rareIconTime_--;
}

void FighterBase::SubEffectTime() {
  speedUpTime_ = std::max(0, speedUpTime_ - 1);
  if (auraTime_ > 0) auraTime_--;
  if (auraTime_ < 0) auraTime_ = 0;
}

// More than a query: a holder of the bare-aura skill who wears nothing has the timer set back to
// AURA_TIME on each call, so the aura cannot run out while that lasts. GetActionSpeed and
// AddAuraValue come through here too.
bool FighterBase::IsAuraTime() {
  Ptr<Character> person = PersonOf(crew_);
  if (person != nullptr && person->CheckExSkill(EX_SKILL_BARE_AURA)) {
    bool bare = true;
    // Starts at 1, so equipment of type 0 does not end the bare state.
    for (int32_t type = 1; type < data::EquipData::classList().Length(); type++) {
      if (person->GetEquip(type) != nullptr) bare = false;
    }
    if (bare) {
      auraTime_ = AURA_TIME;
      return true;
    }
  }
  return auraTime_ > 0;
}

// Does nothing until the gauge is full, so it can be called after every gain. Starting empties the
// gauge, and any surplus over the maximum is lost.
bool FighterBase::StartAuraTime() {
  if (crew_->battleAura_ < Crew::AURA_VALUE_MAX) return false;
  crew_->battleAura_ = 0;
  auraTime_ = AURA_TIME;
  bool longAura = false;
  ForOwnSide(this, false, [&](Ptr<FighterBase> f) {
    Ptr<Character> person = PersonOf(f->crew_);
    // One living holder anywhere on the own side is enough, this fighter included; a fallen holder
    // does not count.
    if (f->crew_ != nullptr && f->crew_->battleHP_ > 0 && person != nullptr &&
        person->CheckExSkill(EX_SKILL_LONG_AURA)) {
      longAura = true;
    }
  });
  if (longAura) auraTime_ = LONG_AURA_TIME;
  return true;
}

// Skips both the full-gauge test and the search for a long-aura holder, so the time is the normal
// one.
void FighterBase::ForceStartAuraTime() {
  crew_->battleAura_ = 0;
  auraTime_ = AURA_TIME;
}

void FighterBase::AddAuraValue(int32_t type, int32_t weight) {
  int32_t gain = 0;
  if (type == ADD_AURA_TYPE_ATTACK) {
    gain = 5;
  } else if (type == ADD_AURA_TYPE_DAMAGE) {
    // Heavier damage fills faster: weight 0 gives 5, weight 2 gives 15.
    gain = weight * 5 + 5;
  }
  Ptr<Character> person = PersonOf(crew_);
  // The own gauge stands still while an aura runs. The doubling sits inside this branch, so an
  // attack by a fighter with that move skill gains 10 here, while the gain shared below stays 5
  // during its aura.
  if (!IsAuraTime()) {
    if (person != nullptr && person->CheckMoveExSkill(EX_MOVE_AXE_AURA, person->GetEquipWeapon())) {
      gain *= 2;
    }
    crew_->battleAura_ += gain;
    StartAuraTime();
  }
  if (person != nullptr && person->CheckExSkill(EX_SKILL_SHARED_AURA)) {
    ForOwnSide(this, true, [&](Ptr<FighterBase> f) {
      // This fighter has had its gain above, and those already in an aura gain nothing.
      if (f.Get() == this || !f->IsFrontLine() || f->IsAuraTime()) return;
      f->crew_->battleAura_ += gain;
      f->StartAuraTime();
    });
  }
}

void FighterBase::SetFlash(int32_t time) {
  // A running flash is left to finish; a new request does not restart it.
  if (flashFlag_ != 1) return;
  flashFlag_ = 0;
  // The counter is eight bits wide, so times must not exceed 127.
  flashTime_ = static_cast<int8_t>(time);
}

// While flashing, the fighter shows on even counts only, which makes it blink.
bool FighterBase::IsFlashDraw() { return flashFlag_ == 1 || flashTime_ % 2 == 0; }

bool FighterBase::IsSpeedUp() { return speedUpTime_ > 0; }

int32_t FighterBase::GetActionSpeed() {
  int32_t speed = crew_->GetActionSpeed();
  // The two bonuses stack: aura and speed-up together add 140.
  if (IsAuraTime()) speed += 70;
  if (IsSpeedUp()) speed += 70;
  return speed;
}

Ptr<data::CrewFacts> FighterBase::GetCrewFacts() { return crew_; }

bool FighterBase::IsWitchFront() {
  Ptr<Character> person = PersonOf(crew_);
  return person != nullptr &&
         person->CheckMoveExSkill(EX_MOVE_WITCH_FRONT, person->GetEquipWeapon());
}

bool FighterBase::CheckWeek(Ptr<FighterBase> target) {
  // Attributes are compared between monsters only; a person on either side, or no target, gives
  // false.
  if (target == nullptr || !Is<Monster>(crew_) || !Is<Monster>(target->crew_)) return false;
  Ptr<data::EnemyModel> mine = Cast<Monster>(crew_)->GetModel();
  Ptr<data::EnemyModel> theirs = Cast<Monster>(target->crew_)->GetModel();
  return mine->IsWeek(theirs->attribute_);
}

}  // namespace marrowtide::game
