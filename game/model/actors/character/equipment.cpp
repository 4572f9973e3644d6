// A person's equipment and parameters: the five slots and the stock they take from, the weight a
// job can carry, the automatic choice of the best piece, and the effective parameters that the job
// curve, the bonuses, the skills and the equipment make together.

#include <algorithm>

#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/ex_int.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew/soft_cap.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::EquipData;
using data::Job;
using data::Skill;
using main::AppData;

namespace {

// Any id outside the table gives null. This covers the -1 of an empty slot, so callers can look up
// slots without testing them first.
Ptr<EquipData> EquipOf(const Array<Ref<EquipData>>& list, int32_t id) {
  if (list.IsNull() || id < 0 || id >= list.Length()) return nullptr;
  return list[id];
}

Ptr<EquipData> EquipOf(int32_t id) { return EquipOf(AppData::GetInstance()->equipList_, id); }

// The boost skill type of each parameter, -1 for those without one.
int32_t BoostType(int32_t type) {
  switch (type) {
    case AppData::PARAM_HP:
      return Skill::TYPE_HP_BOOST;
    case AppData::PARAM_SP:
      return Skill::TYPE_SP_BOOST;
    case AppData::PARAM_SPD:
      return Skill::TYPE_SPEED_BOOST;
    default:
      return -1;
  }
}

// The set skills that a parameter adds: of its own parameter-up type, of the all-parameters
// type and of its boost type (-1 for none), each the one that GetSetSkill finds (the base skill,
// then the set skills in slot order), all in one pass.
struct ParamSkills {
  Ptr<Skill> up;
  Ptr<Skill> all;
  Ptr<Skill> boost;
};

// A boostType of -1 means that no boost is wanted: none is then recorded, and the search does not
// wait for one.
ParamSkills FindParamSkills(Character& person, int32_t upType, int32_t boostType) {
  ParamSkills found;
  bool left = true;
  auto take = [&](Ptr<Skill> skill) {
    if (skill == nullptr) return;
    // Only an empty field is filled, so the first match stays and later skills of the same type
    // add nothing.
    if (found.up == nullptr && skill->type_ == upType) found.up = skill;
    if (found.all == nullptr && skill->type_ == Skill::TYPE_PARAM_ALL) found.all = skill;
    if (boostType != -1 && found.boost == nullptr && skill->type_ == boostType) found.boost = skill;
    left =
        found.up == nullptr || found.all == nullptr || (boostType != -1 && found.boost == nullptr);
  };
  // The base skill goes first because it takes precedence over a set skill of the same type.
  take(person.GetBaseSkill());
  for (int32_t i = 0; left && i < person.skill_->Size(); ++i) take(person.GetSkill(i));
  return found;
}

}  // namespace

// --- Equipment ---

Ptr<EquipData> Character::GetEquip(int32_t type) {
  if (equip_.IsNull() || type < 0 || type >= equip_.Length()) return nullptr;
  return EquipOf(equip_[type]);
}

Ptr<EquipData> Character::GetEquipWeapon() { return GetEquip(EquipData::CLASS_WEAPON); }

// The worn piece goes back to stock before the new one is taken, so putting on the same piece
// again leaves its count unchanged. Stock is not checked here: ChoiceGoodEquip does that before it
// calls. With a piece to put on, equipClass must be a valid slot.
void Character::Equip(int32_t equipClass, Ptr<EquipData> e) {
  Ptr<EquipData> worn = GetEquip(equipClass);
  if (worn != nullptr) {
    worn->Add(1);
    equip_[equipClass] = -1;
  }
  if (e == nullptr) return;
  e->Add(-1);
  equip_[equipClass] = e->id_;
}

// Tells whether this very piece is worn. A shield counts in the weapon slot as well as in its own;
// any other piece counts only in the slot of its class.
bool Character::CheckEquip(Ptr<EquipData> e) {
  if (e == nullptr || equip_.IsNull()) return false;
  if (e->class_ == EquipData::CLASS_SHIELD) {
    return equip_[EquipData::CLASS_WEAPON] == e->id_ || equip_[EquipData::CLASS_SHIELD] == e->id_;
  }
  return e->class_ >= 0 && e->class_ < equip_.Length() && equip_[e->class_] == e->id_;
}

bool Character::IsHeavyWeapon() {
  Ptr<EquipData> weapon = GetEquipWeapon();
  return weapon != nullptr && !GetJob()->CheckWeight(weapon, Ptr<Character>(this));
}

bool Character::IsHeavyGuard() {
  if (equip_.IsNull()) return false;
  // The skill that cancels weight lightens every piece alike: it is looked for once, at the
  // first piece worn.
  Ptr<Job> job = nullptr;
  for (int32_t i = 0; i < equip_.Length(); ++i) {
    // The weapon is left to IsHeavyWeapon, so that GetHeavyFukidashi can tell the two cases apart.
    if (i == EquipData::CLASS_WEAPON) continue;
    Ptr<EquipData> piece = GetEquip(i);
    if (piece == nullptr) continue;
    if (job == nullptr) {
      if (GetSetSkill(Skill::TYPE_WEIGHT_CANCEL) != nullptr) return false;
      job = GetJob();
    }
    // A positive result is the weight beyond what the job bears; one such piece settles the
    // answer.
    if (job->GetCheckWeightSub(piece) > 0) return true;
  }
  return false;
}

Character::Pace Character::GetPace() {
  // Read before the search and stored after it. If the count moved in between, the stored value
  // would no longer match and the next call would search again.
  const uint64_t count = gear::Count();
  if (paceCount_ == count) return pace_;
  Pace pace;
  bool weightCancelled = false;
  auto note = [&](Ptr<Skill> skill) {
    if (skill == nullptr) return;
    pace.superDash = pace.superDash || skill->type_ == Skill::TYPE_SUPER_DASH;
    pace.dash = pace.dash || skill->type_ == Skill::TYPE_DASH;
    weightCancelled = weightCancelled || skill->type_ == Skill::TYPE_WEIGHT_CANCEL;
  };
  // The base skill counts like a set one, so a dash or a weight cancel may come from either.
  note(GetBaseSkill());
  for (int32_t i = 0; i < skill_->Size(); ++i) note(GetSkill(i));
  // The skill that cancels weight lightens every piece, the weapon too; otherwise a piece is
  // heavy when it weighs more than the job bears, as CheckWeight finds.
  if (!weightCancelled) {
    Ptr<Job> job = GetJob();
    Ptr<EquipData> weapon = GetEquipWeapon();
    pace.heavyWeapon = weapon != nullptr && job->GetCheckWeightSub(weapon) > 0;
    for (int32_t i = 0; !equip_.IsNull() && i < equip_.Length(); ++i) {
      if (i == EquipData::CLASS_WEAPON) continue;
      Ptr<EquipData> piece = GetEquip(i);
      if (piece != nullptr && job->GetCheckWeightSub(piece) > 0) {
        pace.heavyGuard = true;
        break;
      }
    }
  }
  // The seaman's ex-skill only counts without a dash.
  pace.seaman = !pace.superDash && !pace.dash && CheckExSkill(Job::EX_SEAMAN);
  // The pace and its count must be stored together, since the count alone decides whether pace_ is
  // returned without a new search.
  pace_ = pace;
  paceCount_ = count;
  return pace;
}

bool Character::IsHeavyEquip() { return IsHeavyWeapon() || IsHeavyGuard(); }

int32_t Character::GetHeavyFukidashi() {
  const bool weapon = IsHeavyWeapon();
  const bool guard = IsHeavyGuard();
  if (weapon && guard) return FUKIDASHI_HEAVY_ALL;
  if (weapon) return FUKIDASHI_HEAVY_WEAPON;
  if (guard) return FUKIDASHI_HEAVY_GUARD;
  return -1;
}

// Empties the slot first, so the piece worn until now is back in stock and competes with the
// others. After that, every return without a new piece leaves the slot empty.
void Character::ChoiceGoodEquip(int32_t equipClass) {
  Ptr<EquipData> worn = GetEquip(equipClass);
  // When the stock cannot take the worn piece back, nothing changes and the person keeps it.
  if (worn != nullptr && !worn->AddCheck(1)) return;
  Equip(equipClass, nullptr);
  // Without the shield skill the slot stays empty, even if a shield was worn before.
  if (equipClass == EquipData::CLASS_SHIELD && GetSetSkill(Skill::TYPE_EQUIP_SHIELD) == nullptr) {
    return;
  }
  Ptr<Job> job = GetJob();
  auto self = Ptr<Character>(this);
  Ptr<Human> figure = human_.Get();
  // A person whose figure is not in force is dressed for work: every class is then scored by
  // PARAM_WISE alone. A person without a figure is scored for battle.
  const bool working = figure != nullptr && !figure->IsForce();
  auto score = [&](Ptr<EquipData> e) {
    if (working) return e->GetParam(AppData::PARAM_WISE, job, self);
    switch (equipClass) {
      case EquipData::CLASS_WEAPON:
        return e->GetParam(AppData::PARAM_ATK, job, self);
      case EquipData::CLASS_SHIELD:
        return e->GetParam(AppData::PARAM_DEF, job, self);
      case EquipData::CLASS_HEAD:
      case EquipData::CLASS_BODY:
        return e->GetParam(AppData::PARAM_DEF, job, self) +
               e->GetParam(AppData::PARAM_SPD, job, self);
      case EquipData::CLASS_OPT:
        return e->GetAllAddParam(job, self);
      default:
        return 0;
    }
  };
  Ptr<EquipData> best;
  int32_t bestScore = 0;
  for (Ptr<EquipData> e : AppData::GetInstance()->equipList_) {
    // Only pieces of this class that are in stock and that the job can carry take part.
    if (e->class_ != equipClass || e->GetNum() <= 0 || !job->CheckWeight(e, self)) continue;
    const int32_t s = score(e);
    // The first candidate is taken even at a score of 0 or less. Later ones must beat it strictly,
    // so scores of 12, 15 and 15 choose the second piece, the earlier of the equals in the table.
    if (best == nullptr || s > bestScore) {
      best = e;
      bestScore = s;
    }
  }
  // The ex-skills change the choice only for a person who is not dressed for work.
  if (HaveExSkill() && (figure == nullptr || figure->IsForce())) {
    if (equipClass == EquipData::CLASS_WEAPON) {
      Ptr<EquipData> special;
      int32_t specialAtk = 0;
      // A second pass looks only at weapons that the person's ex-skill works with, ranked by
      // attack.
      for (Ptr<EquipData> e : AppData::GetInstance()->equipList_) {
        if (e->class_ != EquipData::CLASS_WEAPON || e->GetNum() <= 0 ||
            !job->CheckWeight(e, self) || !CheckMoveExSkill(e) || e->type_ == -1) {
          continue;
        }
        const int32_t atk = e->GetParam(AppData::PARAM_ATK, job, self);
        if (special == nullptr || atk > specialAtk) {
          special = e;
          specialAtk = atk;
        }
      }
      // Such a weapon wins over a stronger ordinary one: with an ordinary best of 90 attack and a
      // special of 60, the 60 is worn. Without one, the ordinary best stands.
      if (special != nullptr) best = special;
    } else if (CheckExSkill(Job::EX_FIGHTER)) {
      // This ex-skill leaves every class but the weapon bare; the slot was already emptied above.
      return;
    }
  }
  if (best != nullptr) Equip(equipClass, best);
}

// Only the head and body pieces count, 20 for each point of weight: weights of 2 and 1 give 60.
int32_t Character::GetStumbleGuard() {
  int32_t guard = 0;
  for (const int32_t slot : {EquipData::CLASS_HEAD, EquipData::CLASS_BODY}) {
    Ptr<EquipData> piece = GetEquip(slot);
    if (piece != nullptr) guard += 20 * piece->weight_;
  }
  return guard;
}

int32_t Character::GetStumbleAttack() {
  Ptr<EquipData> weapon = GetEquipWeapon();
  if (weapon == nullptr) return 0;
  if (weapon->weight_ == EquipData::WEIGHT_HEAVY) return 80;
  if (weapon->weight_ == EquipData::WEIGHT_NORMAL) return 40;
  return 0;
}

// Bare hands count as a light weapon.
int32_t Character::GetAttackWeight() {
  Ptr<EquipData> weapon = GetEquipWeapon();
  return weapon == nullptr ? EquipData::WEIGHT_LIGHT : weapon->weight_;
}

// Excess weight enlarges the divisor and so slows the person. With an actSpeed_ of 1 and one piece
// 1 over the limit, a is 5 - 1 + 1 = 5 and s is 280 / 5 = 56; a speed parameter of 100 then adds
// 4, for 60.
int32_t Character::GetActionSpeed() {
  Ptr<Job> job = GetJob();
  int32_t a = 5 - job->actSpeed_;
  // The worn pieces, looked up in the equipment table read once.
  const Array<Ref<EquipData>>& equipment = AppData::GetInstance()->equipList_;
  const Array<int32_t> worn = equip_.Ids();
  if (!worn.IsNull()) {
    for (const int32_t id : worn) {
      Ptr<EquipData> piece = EquipOf(equipment, id);
      if (piece != nullptr) a += job->GetCheckWeightSub(piece);
    }
  }
  // A divisor of 0 gives a speed of 0 instead of a division by zero.
  int32_t s = a == 0 ? 0 : IntDiv(280, a);
  Ptr<EquipData> shield = worn.IsNull() || EquipData::CLASS_SHIELD >= worn.Length()
                              ? nullptr
                              : EquipOf(equipment, worn[EquipData::CLASS_SHIELD]);
  if (shield != nullptr && shield->shieldEffectType_ == EquipData::SHIELD_TYPE_SPEED_UP) {
    // The shield's bonus is added after the division, so excess weight does not shrink it. Its
    // size may depend on whether the person has a figure.
    s += shield->GetShieldEffectValue(human_.Get() != nullptr) * 70;
  }
  // Whole steps of 25 count: 24 points of speed add nothing.
  return s + GetParam(AppData::PARAM_SPD) / 25;
}

// --- Parameters ---

int32_t Character::GetParam(int32_t type) {
  // The order of the sums matters: flat bonuses and skills first, then the job's curve, then the
  // percentage boost, and the equipment last.
  Ptr<Job> job = GetJob();
  int32_t v = param_[type] + addParam_[type];
  // The player's own bonuses reach only people with a figure.
  if (human_.Get() != nullptr) {
    Ptr<Player> player = AppData::GetInstance()->player_;
    if (player != nullptr && !player->paramAdd_.IsNull()) v += player->paramAdd_[type]->Get();
  }
  if (!netBattleAddParam_.IsNull()) v += netBattleAddParam_[type];
  const int32_t boostType = BoostType(type);
  const ParamSkills skills = FindParamSkills(*this, Skill::paramUpList()[type], boostType);
  if (skills.up != nullptr) v += skills.up->value_;
  if (skills.all != nullptr) v += skills.all->value_;
  v += job->GetParam(type, lv_);
  // Scales everything summed so far but not the equipment, which is added below. With 40 from
  // bonuses and 60 from the curve, a boost of 20 makes 120, and a piece worth 15 then makes 135.
  if (skills.boost != nullptr) v += v * skills.boost->value_ / 100;
  auto self = Ptr<Character>(this);
  // A received person's pieces come from its record, each with its own level in pair[1]. When that
  // list is present, the ordinary slots are ignored.
  if (!netEquip_.IsNull()) {
    const Array<Ref<EquipData>>& equipment = AppData::GetInstance()->equipList_;
    for (const Array<int32_t>& pair : netEquip_) {
      Ptr<EquipData> piece = EquipOf(equipment, pair[0]);
      if (piece != nullptr) v += piece->GetParam(type, job, nullptr, pair[1]);
    }
  } else if (!equip_.IsNull()) {
    const Array<Ref<EquipData>>& equipment = AppData::GetInstance()->equipList_;
    const Array<int32_t> worn = equip_.Ids();
    for (const int32_t id : worn) {
      Ptr<EquipData> piece = EquipOf(equipment, id);
      if (piece != nullptr) v += piece->GetParam(type, job, self);
    }
  }
  if (v < 0) v = 1;
  // Reading HP or SP also trims the current battle value to the new maximum, but never raises it.
  // With battleHP_ at 80 and a maximum of 60 it becomes 60, and stays there if the maximum later
  // rises to 90.
  if (type == AppData::PARAM_HP) battleHP_ = std::min(battleHP_, v);
  if (type == AppData::PARAM_SP) battleSP_ = std::min(battleSP_, v);
  return v;
}

// The value of the job's curve at the current level, without bonuses, skills or equipment.
int32_t Character::GetParamPlane(int32_t type) { return GetJob()->GetParam(type, lv_); }

Array<int32_t> Character::GetParamPlane() {
  Array<int32_t> plane(AppData::PARAM_END);
  for (int32_t i = 0; i < plane.Length(); ++i) plane[i] = GetParamPlane(i);
  return plane;
}

// The rise is written into param_ itself, so a second call in the same mode would apply it again
// on top.
void Character::AddExtPowerUp() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player != nullptr && player->IsNightmareMode() && !player->IsHardMode()) {
    for (const int32_t i : {AppData::PARAM_HP, AppData::PARAM_ATK, AppData::PARAM_DEF}) {
      // Comes to twenty times the base value: 12 becomes 240.
      param_[i] = param_[i] * 200 / 10;
    }
    // The bonus grows by 100 a level and stops at level 50. At level 30, d is 3000: HP gains 6000,
    // attack 1500, defence 3000 and speed 600.
    const int32_t d = std::min(lv_ * 100, 5000);
    param_[AppData::PARAM_HP] += 2 * d;
    param_[AppData::PARAM_ATK] += d / 2;
    param_[AppData::PARAM_DEF] += d;
    param_[AppData::PARAM_SPD] += d / 5;
    // The cap comes after both raises, so it works on the full total. HP and speed are not capped.
    param_[AppData::PARAM_ATK] = EnemySoftCap(param_[AppData::PARAM_ATK]);
    param_[AppData::PARAM_DEF] = EnemySoftCap(param_[AppData::PARAM_DEF]);
  }
  // Done in every mode, and after the raises so that they are included. GetParam only trims the
  // battle values, so the assignments are what fill them to the maximum.
  battleHP_ = GetParam(AppData::PARAM_HP);
  battleSP_ = GetParam(AppData::PARAM_SP);
}

void Character::DivParam() {
  // A received person keeps its recorded parameters. Any other is cut to a fifth, rounded towards
  // zero (23 becomes 4), and then given its random masteries.
  if (netEquip_.IsNull()) {
    for (int32_t i = 0; i < param_.Length(); ++i) param_[i] = param_[i] / 5;
    ExJobMaster();
  }
  if (GetSetSkill(Skill::TYPE_EQUIP_SHIELD) == nullptr && !equip_.IsNull() &&
      equip_.Length() > EquipData::CLASS_SHIELD) {
    // The slot is cleared directly because Equip would add the shield to the stock.
    equip_[EquipData::CLASS_SHIELD] = -1;
  }
}

}  // namespace marrowtide::game
