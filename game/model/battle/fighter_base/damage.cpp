// Hit and damage resolution: whether a strike lands and is critical, how much it deals, what
// the target's shield and both sides' birth-job skills make of it, stagger, death and capture,
// and the shot of a ship's cannon.

#include <algorithm>

#include "game/data/cannon.h"
#include "game/data/char_model.h"
#include "game/data/cheer.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::game {

using data::EquipData;
using data::Job;
using ext::util::Lib;
using main::AppData;
using main::ResEffect;
using selka::common::cfg::Config;
using selka::tessel::util::Log;

namespace {

Ptr<Character> PersonOf(Ptr<Crew> crew) {
  return crew == nullptr ? Ptr<Character>(nullptr) : Ptr<Character>(crew->AsCharacter());
}

bool HasEx(Ptr<Crew> crew, int32_t skill) {
  Ptr<Character> person = PersonOf(crew);
  return person != nullptr && person->CheckExSkill(skill);
}

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// What the target's shield does to one strike.
struct ShieldEffect {
  bool guard = false;
  int32_t stunRatio = 0;
  int32_t spGain = 0;
  int32_t reflectRatio = 0;
};

// The strike's flash on a struck fighter: restarted as one tick.
void ResetFlash(Ptr<FighterBase> f) {
  if (f->flashFlag_ != 0) {
    f->flashFlag_ = 0;
    f->flashTime_ = 1;
  }
}

// Adds `points` of stagger; a full gauge stuns.
void AddStumble(Ptr<FighterBase> target, int32_t points) {
  target->stumble_ += points;
  if (target->stumble_ >= FighterBase::STUMBLE_MAX) {
    target->stumble_ = 0;
    target->InsertCommandStan();
    target->AddEffectNormal(ResEffect::RESEFFECT_SEB_PARALYSIS);
  }
}

// The shield the target wears, with its effect value against this blow and the roll of its
// guard; null when it wears none, and then nothing is rolled. What a shield does alike to every
// blow goes into `shield` at once: it restores strength, or it reflects a blow it guards.
Ptr<EquipData> WornShield(Ptr<FighterBase> striker, Ptr<FighterBase> target, ShieldEffect& shield,
                          int32_t& value) {
  Ptr<Character> wearer = PersonOf(target->crew_);
  Ptr<EquipData> piece = wearer == nullptr ? nullptr : wearer->GetEquip(EquipData::CLASS_SHIELD);
  if (piece == nullptr) return nullptr;
  value = piece->GetShieldEffectValue(target->crew_->human_.Get() != nullptr);
  shield.guard = Lib::Random(101) < striker->GetShieldGuartRatio(target);
  if (piece->shieldEffectType_ == EquipData::SHIELD_TYPE_SP) shield.spGain = value;
  if (piece->shieldEffectType_ == EquipData::SHIELD_TYPE_REFLECT && shield.guard) {
    shield.reflectRatio = value;
  }
  return piece;
}

// A target that has nothing to do or lies stunned cannot dodge.
bool IsDefenceless(Ptr<FighterBase> target) {
  return target->script_->Size() == 0 || target->GetFirstScriptID() == target->StanScrID();
}

// A shield that turns the blow: one that reflects sends a share of `damage` back at the striker
// (a few points for a light blow), and a guard takes it; true when the strike ends there.
bool ShieldTurnsBlow(Ptr<FighterBase> striker, Ptr<FighterBase> target, const ShieldEffect& shield,
                     int32_t damage, int32_t effectSeb) {
  if (shield.reflectRatio >= 1) {
    int32_t d = damage * shield.reflectRatio;
    d = d > 599 ? d / 100 : Lib::GetRand(2, 6);
    striker->ColDamage(striker, d, effectSeb, 0, false, -1, -1, -1, true);
    target->InsertCommandGuard();
    target->AddEffectHitInfoReflect();
    return true;
  }
  if (!shield.guard) return false;
  target->InsertCommandGuard();
  target->AddEffectHitInfoGuard();
  return true;
}

// The blow lands: the target flashes, shows and takes `damage` and its aura grows by `weight`,
// while the striker's aura wanes; effect `effectSeb` plays on it unless it is -1.
void LandBlow(Ptr<FighterBase> striker, Ptr<FighterBase> target, int32_t damage, int8_t normal,
              int32_t effectSeb, int32_t weight) {
  if (effectSeb != -1) target->AddEffectDamage(effectSeb, normal, striker->crew_);
  ResetFlash(target);
  target->AddEffHitInfoDamageNum(striker->groupType_, damage, normal);
  target->crew_->AddDamage(damage);
  target->AddAuraValue(FighterBase::ADD_AURA_TYPE_DAMAGE, weight);
  striker->AddAuraValue(FighterBase::ADD_AURA_TYPE_ATTACK, -1);
}

// A shield that restores strength gives the struck wearer its points, up to its most.
void GainShieldSP(Ptr<FighterBase> target, const ShieldEffect& shield) {
  if (shield.spGain < 1) return;
  target->crew_->battleSP_ =
      std::min(target->crew_->battleSP_ + shield.spGain, target->GetParam(AppData::PARAM_SP));
}

}  // namespace

bool FighterBase::HitCheck(Ptr<FighterBase> target) {
  const int32_t a = GetParam(AppData::PARAM_SPD);
  int32_t b = target->GetParam(AppData::PARAM_SPD);
  if (target->IsAuraTime()) b = b * 15 / 10;
  if (b <= a) return Lib::Random(101) < 96;
  int32_t c = std::clamp(a * 100 / b, 50, 95);
  if (Is<Monster>(target->crew_)) {
    const int32_t size = Cast<Monster>(target->crew_)->GetModel()->size_;
    if (size == 1) c += 5;
    if (size == 2) c += 10;
  }
  Ptr<FighterBase> self(this);
  if (Is<SearchFighter>(self)) c += Cast<SearchFighter>(self)->GetCheerHitRatio();
  return Lib::Random(101) <= c;
}

bool FighterBase::CriticalCheck() {
  int32_t chance = IsAuraTime() ? 30 : 10;
  Ptr<Character> person = PersonOf(crew_);
  if (person != nullptr) {
    const Array<Ref<EquipData>>& equips = AppData::GetInstance()->equipList_;
    for (int32_t id : person->equip_) {
      if (id >= 0 && id < equips.Length()) chance += equips[id]->critical_;
    }
    Ptr<EquipData> weapon = person->GetEquipWeapon();
    if (weapon != nullptr && weapon->type_ == EquipData::TYPE_AX) chance += 50;
  }
  return AppData::Random(101) <= chance;
}

FighterBase::DamageInfo FighterBase::GetDamage(Ptr<FighterBase> target, int32_t damage,
                                               int32_t gunLine, int32_t attackLine, bool isDiv) {
  const bool critical = CriticalCheck();
  if (critical) damage = damage * 150 / 100;
  int32_t defence = target->GetParam(AppData::PARAM_DEF) / 2;
  if (target->IsAuraTime() && Is<Character>(target->crew_)) {
    if (HasEx(target->crew_, Job::EX_ROBOT)) {
      defence = target->GetParam(AppData::PARAM_DEF) / 8;
    } else if (HasEx(target->crew_, Job::EX_GUARDIAN)) {
      defence = (target->GetParam(AppData::PARAM_DEF) / 2) * 4;
    }
  } else if (IsAuraTime() && Is<Character>(crew_)) {
    if (HasEx(crew_, Job::EX_ROBOT)) {
      damage = damage * 150 / 100;
    } else if (HasEx(crew_, Job::EX_GUARDIAN)) {
      damage = damage * 50 / 100;
    }
  }
  int32_t e = (damage - defence) * 60;
  e = e <= 499 ? Lib::GetRand(4, 6) : e / 100;
  if (attackLine != -1) {
    if (attackLine >= 1) e /= 4 * attackLine;
  } else if (gunLine >= 2) {
    e /= 8;
  } else if (gunLine == 1) {
    e /= 4;
  } else if (gunLine == -1 && isDiv) {
    e /= 2;
  }
  Ptr<Character> person = PersonOf(crew_);
  if (person != nullptr && Is<Monster>(target->crew_)) {
    if (person->CheckExSkill(Job::EX_ADMIRAL)) {
      e = e * 125 / 100;
    } else if (person->CheckMoveExSkill(Job::EX_HELL_WARRIOR, person->GetEquip(0))) {
      const int32_t sp = GetParam(AppData::PARAM_SP);
      const int32_t cost = 10 * sp > 999 ? 10 * sp / 100 : 10;
      if (crew_->battleSP_ >= cost) {
        crew_->battleSP_ -= cost;
        e *= 2;
      }
    }
  }
  int32_t floor = Lib::GetRand(2, 6);
  if (Is<Monster>(crew_)) {
    const int32_t s =
        std::min(GetParam(AppData::PARAM_SPD) - target->GetParam(AppData::PARAM_SPD) / 20, 999);
    const int32_t w = crew_->GetAttackWeight();
    const int32_t r = (s * 15 / 10) / (3 * w + 3);
    floor = std::max(floor, Lib::GetRatioValue(r, 80, 120));
  }
  e = std::max(e, floor);
  if (ThePlayer()->IsNightmareMode()) e = std::max(e, GetParam(AppData::PARAM_WISE) / 4);
  if (CheckWeek(target)) {
    e = e * 20 / 10;
  } else if (target->CheckWeek(Ptr<FighterBase>(this))) {
    e /= 2;
  }
  return DamageInfo{e, critical ? 0 : 1};
}

int32_t FighterBase::GetShieldGuartRatio(Ptr<FighterBase> target) {
  Ptr<Character> person = PersonOf(target->crew_);
  if (person == nullptr) return 0;
  Ptr<EquipData> shield = person->GetEquip(EquipData::CLASS_SHIELD);
  if (shield == nullptr) return 0;
  int32_t ratio = shield->GetShieldDamageCutRatio(target->crew_->human_.Get() != nullptr);
  if (Is<SearchFighter>(target)) {
    Ptr<data::Cheer> cheer =
        Cast<SearchFighter>(target)->CheckMoveBattleCommand(data::Cheer::TYPE_GUARD, 0);
    if (cheer != nullptr) ratio += cheer->GetEffectRatio();
  }
  Ptr<data::Skill> guardUp = target->crew_->GetSetSkill(data::Skill::TYPE_GUARD_UP);
  if (guardUp != nullptr) ratio += guardUp->value_;
  return ratio;
}

int32_t FighterBase::GetMinDamage(int32_t damage) { return damage; }

namespace {

// A gladiator's counter to a blow he guards costs him this much SP.
constexpr int32_t GLADIATOR_COUNTER_SP = 20;

// What the target's shield does to a blow of `damage`, kept in `shield`; the damage it lets
// through. A shield against ranged blows cuts the blow of a gun or a bow (a shot or an arrow of a
// striker without a weapon), one divided among many, and any blow of a monster of the back line.
int32_t ShieldOnBlow(Ptr<FighterBase> striker, Ptr<FighterBase> target, ShieldEffect& shield,
                     int32_t damage, bool isDiv, int32_t gunLine, int32_t bowWeight) {
  int32_t value = 0;
  Ptr<EquipData> piece = WornShield(striker, target, shield, value);
  if (piece == nullptr) return damage;
  switch (piece->shieldEffectType_) {
    case EquipData::SHIELD_TYPE_STAN:
      shield.stunRatio = value;
      break;
    case EquipData::SHIELD_TYPE_CUT_LONG: {
      bool ranged = gunLine != -1 || bowWeight != -1;
      Ptr<Character> attacker = PersonOf(striker->crew_);
      Ptr<EquipData> weapon = attacker == nullptr ? nullptr : attacker->GetEquipWeapon();
      if (weapon != nullptr) {
        ranged = weapon->type_ == EquipData::TYPE_GUN || weapon->type_ == EquipData::TYPE_BOW;
      }
      if (ranged || isDiv || (Is<Monster>(striker->crew_) && striker->IsBackLine())) {
        damage = std::max(0, damage - damage * value / 100);
      }
      break;
    }
    default:
      break;
  }
  return damage;
}

// A gladiator who guards strikes back with a blow of his own attack, half as strong again
// unless it is critical.
void GladiatorCounter(Ptr<FighterBase> striker, Ptr<FighterBase> target) {
  target->crew_->battleSP_ -= GLADIATOR_COUNTER_SP;
  const FighterBase::DamageInfo counter = target->GetDamage(
      striker, Lib::GetRatioValue(target->GetParam(AppData::PARAM_ATK), 80, 120), -1, -1, false);
  const int32_t point = counter.normal_ == 1 ? counter.damage_ * 150 / 100 : counter.damage_;
  ResetFlash(striker);
  striker->AddEffHitInfoDamageNum(target->groupType_, point, 0);
  striker->crew_->AddDamage(point);
  striker->damageShock_ = 12;
}

// What a landed blow brings its striker: the money of a money cheer, and what the striker's
// birth job takes from the target: a dancer's SP, a viking's HP, a spearman's blunting of the
// aura, a scholar's draining of SP.
void StrikerGains(Ptr<FighterBase> striker, Ptr<FighterBase> target, int32_t damage,
                  int32_t gunLine, int32_t allAttack) {
  if (Is<SearchFighter>(striker)) {
    Ptr<data::Cheer> cheer =
        Cast<SearchFighter>(striker)->CheckMoveBattleCommand(data::Cheer::TYPE_MONEY, 0);
    if (cheer != nullptr) {
      const int32_t money = std::max(1, Lib::GetRatioValue(cheer->GetEffectRatio(), 80, 120));
      target->AddEffectAddMoney(money);
      ThePlayer()->AddMoney(Player::MONEY_TYPE_OTHER, money);
    }
  }
  Ptr<Character> attacker = PersonOf(striker->crew_);
  if (attacker == nullptr) return;
  Ptr<Crew> own = striker->crew_;
  Ptr<Crew> other = target->crew_;
  Ptr<EquipData> weapon = attacker->GetEquipWeapon();
  if (attacker->CheckExSkill(Job::EX_DANCER)) {
    const int32_t d = allAttack >= 1 ? 5 - 2 * allAttack : gunLine < 1 ? 5 : 5 - 2 * gunLine;
    if (d >= 1) {
      other->AddBattleSP(-d);
      own->AddBattleSP(d);
    }
  } else if (attacker->CheckExSkill(Job::EX_VIKINGS)) {
    own->AddBattleHP(5 * damage > 499 ? 5 * damage / 100 : 5);
  } else if (attacker->CheckExSkill(Job::EX_SPEAR_MAN) && weapon != nullptr &&
             weapon->type_ == EquipData::TYPE_SPEAR) {
    const int32_t x = 5 * weapon->weight_ + 15;
    target->auraTime_ = std::max(0, target->auraTime_ - x);
    other->battleAura_ = std::max(0, other->battleAura_ - x);
  } else if (attacker->CheckExSkill(Job::EX_SCHOLAR) && attacker->IsHeavyWeapon()) {
    if (own->battleSP_ > 10 && other->battleSP_ > 0) {
      own->battleSP_ -= 10;
      const int32_t sp = target->GetParam(AppData::PARAM_SP);
      const int32_t p = 10 * sp > 499 ? 10 * sp / 100 : 5;
      other->battleSP_ = std::max(0, other->battleSP_ - p);
      target->AddEffectSubSP(p);
    }
  }
}

// A blow that leaves the target standing: a pierrot with the SP for it turns it into a stun of
// the striker, an arrow stuns unless the target's shield holds off stuns, and else the target
// staggers by the striker's stumble power against its own guard.
void Stagger(Ptr<FighterBase> striker, Ptr<FighterBase> target, const ShieldEffect& shield,
             int32_t bowWeight) {
  Ptr<Character> victim = PersonOf(target->crew_);
  if (victim != nullptr && victim->CheckExSkill(Job::EX_PIERROT)) {
    const int32_t sp = target->GetParam(AppData::PARAM_SP);
    const int32_t need = sp > 19 ? sp / 4 : 5;
    if (target->crew_->battleSP_ >= need) {
      target->crew_->battleSP_ -= need;
      striker->InsertCommandStan(30);
      striker->AddEffectNormal(ResEffect::RESEFFECT_SEB_PARALYSIS);
      return;
    }
  }
  if (bowWeight != -1 && shield.stunRatio == 0) {
    target->InsertCommandStan(20 * bowWeight + 20);
    target->AddEffectNormal(ResEffect::RESEFFECT_SEB_PARALYSIS);
    return;
  }
  Ptr<Character> attacker = PersonOf(striker->crew_);
  int32_t a = striker->crew_->GetStumbleAttack();
  if (striker->IsAuraTime()) a *= 2;
  int32_t g = a - target->crew_->GetStumbleGuard();
  if (attacker != nullptr && attacker->GetEquipWeapon() != nullptr &&
      attacker->GetEquipWeapon()->type_ == EquipData::TYPE_FIST) {
    g = striker->crew_->GetStumbleAttack();
  }
  if (shield.stunRatio > 0 && a > 0) g = g * shield.stunRatio / 100;
  if (g < 1) return;
  const bool nightmare =
      Is<Monster>(target->crew_) && Cast<Monster>(target->crew_)->nightmareFlag_ == 0;
  AddStumble(target, nightmare ? 2 : g);
}

}  // namespace

void FighterBase::ColDamage(Ptr<FighterBase> target, int32_t damage, int32_t effectSeb,
                            int32_t weight, bool isDiv, int32_t gunLine, int32_t bowWeight,
                            int32_t allAttack, bool reflect) {
  Ptr<FighterBase> self(this);
  int32_t normal = 1;
  ShieldEffect shield;
  if (!reflect) {
    const DamageInfo info = GetDamage(target, damage, gunLine, allAttack, isDiv);
    damage = ShieldOnBlow(self, target, shield, info.damage_, isDiv, gunLine, bowWeight);
    normal = info.normal_;
  }

  const bool stunned = IsDefenceless(target);
  const bool hit = HitCheck(target);
  if (!reflect && !stunned && !hit) {
    target->AddEffHitInfoMiss();
    return;
  }
  target->damageShock_ = DAMAGE_SHOCK * weight + DAMAGE_SHOCK;
  if (shield.guard && HasEx(target->crew_, Job::EX_GALDIATOR) &&
      target->crew_->battleSP_ >= GLADIATOR_COUNTER_SP) {
    GladiatorCounter(self, target);
  }
  if (ShieldTurnsBlow(self, target, shield, damage, effectSeb)) return;

  // The strike deals its damage.
  const bool wasAlive = target->crew_->battleHP_ > 0;
  LandBlow(self, target, damage, static_cast<int8_t>(normal), effectSeb, weight);
  StrikerGains(self, target, damage, gunLine, allAttack);
  GainShieldSP(target, shield);
  if (target->crew_->battleHP_ <= 0) {
    // Only the strike that fells the target counts its fall; one already down is struck again
    // by a later pattern of the same tick without being counted, captured or rewarded twice.
    if (wasAlive) {
      const int8_t fisherman = HasEx(crew_, Job::EX_FISHERMAN) ? 0 : 1;
      target->ClearScript();
      target->AddCommandIsDead(CaptureRatio(target), fisherman);
      target->DownCount();
      if (groupType_ == GROUP_TYPE_PLAYER) {
        const int32_t stamina = target->GetStaminaExp();
        AddKonwExp(std::max(stamina > 199 ? stamina / 100 : 2, 50));
      }
    }
    return;
  }
  if (!stunned) Stagger(self, target, shield, bowWeight);
}

void FighterBase::CannonDamage(Ptr<FighterBase> target, Ptr<data::Cannon> cannon, int32_t line) {
  Ptr<FighterBase> self(this);
  const int32_t ratio = cannon->GetState(data::Cannon::STATE_TYPE_RATIO, self);
  int32_t base = target->GetParam(AppData::PARAM_HP) * ratio / 100;
  int32_t stun = 0;
  if (cannon->effect_ == data::Cannon::EFFECT_STAN) {
    stun = 100;
  } else if (cannon->effect_ == data::Cannon::EFFECT_THROUGH ||
             cannon->effect_ == data::Cannon::EFFECT_S_THROUGH) {
    base /= line + 1;
    stun = 100;
  }
  int32_t point = Lib::GetRatioValue(std::max({base, 40 * ratio, 40}), 80, 120);
  const int32_t r = Lib::Random(101);
  if (r <= 19) point = point * 150 / 100;
  const int32_t normal = r > 19 ? 1 : 0;

  ShieldEffect shield;
  int32_t value = 0;
  if (Ptr<EquipData> piece = WornShield(self, target, shield, value); piece != nullptr) {
    if (piece->shieldEffectType_ == EquipData::SHIELD_TYPE_CUT_LONG) {
      point = std::max(0, point - point * value / 100);
    } else if (piece->shieldEffectType_ == EquipData::SHIELD_TYPE_STAN) {
      stun = std::max(0, stun - stun * value / 100);
    }
  }
  const bool stunned = IsDefenceless(target);
  if (!(Lib::Random(101) < 90 || stunned)) {
    target->AddEffHitInfoMiss();
    return;
  }
  target->damageShock_ = 12;
  if (ShieldTurnsBlow(self, target, shield, point, 0)) return;
  const bool wasAlive = target->crew_->battleHP_ > 0;
  LandBlow(self, target, point, static_cast<int8_t>(normal), 0, 5);
  GainShieldSP(target, shield);
  if (target->crew_->battleHP_ <= 0) {
    if (wasAlive) {
      target->ClearScript();
      target->AddCommandIsDead(CaptureRatio(target), 1);
      target->DownCount();
    }
    return;
  }
  if (!stunned && stun >= 1) AddStumble(target, stun);
}

int32_t FighterBase::GetCaptureRatio(Ptr<java::util::Vector<Crew>> crews, Ptr<FighterBase> target) {
  if (target->groupType_ != GROUP_TYPE_ENEMY) return 0;
  if (target->isLeader_ == 0) return 120;
  int32_t r = 0;
  for (int32_t i = 0; i < crews->Size(); i++) {
    Ptr<Crew> crew = crews->ElementAt(i);
    Ptr<data::Skill> capture = crew->GetSetSkill(data::Skill::TYPE_CAPTURE);
    if (capture == nullptr) continue;
    const int32_t cost = capture->GetUseSP(crew);
    if (crew->battleSP_ < cost) continue;
    crew->battleSP_ = std::max(0, crew->battleSP_ - cost);
    r = 20;
    break;
  }
  Ptr<Character> person = PersonOf(target->crew_);
  if (person != nullptr) {
    Ptr<data::CharModel> model = person->GetModel();
    if (model != nullptr) {
      r += model->captureRatio_;
    } else if (Config::DEBUG) {
      Log::Info(String(u"FighterBase.getCaptureRatio() null model name=") + person->GetName());
    }
  }
  return r;
}

}  // namespace marrowtide::game
