// The field battle's own queue: everything that must not overlap with the fight or with each
// other (the walk-in, the refilling of a line, the talks, the cheer commands and items, the
// ship's cannon, the end) runs here one after the other, while the fighters wait.

#include <algorithm>

#include "game/data/cannon.h"
#include "game/data/enemy_group.h"
#include "game/data/equip_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/script_object_base.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/core/scope_guard.h"

namespace marrowtide::game {

using data::Cannon;
using data::EquipData;
using ext::util::Lib;
using main::AppData;

namespace {

// The walk-in and the next team's entry.
constexpr int32_t LEAD_GOAL_X = 80;
constexpr float ENTRY_SPEED = 5;
constexpr int32_t ENTRY_FRAMES = 21;
constexpr int32_t SMOKE_FRAME = 12;
constexpr int32_t SMOKE_DELAY = 3;
constexpr int32_t BAND_FRAMES = 20;
// The end: the winners leave the field over the countdown while the veil fades in.
constexpr int32_t END_COUNTDOWN = 30;
constexpr int32_t END_FADE_MAX = 10;
constexpr float WIN_EXIT_X = 600;
constexpr float LOSE_EXIT_X = -120;
constexpr int32_t SE_WIN = 29;
// The cannon shot flies for this many frames.
constexpr int32_t CANNON_FLIGHT = 9;
// The cannon's hit.
constexpr int32_t CANNON_MIN = 40;
constexpr int32_t CRITICAL_BELOW = 19;
constexpr int32_t HIT_BELOW = 90;
constexpr int32_t CANNON_SHOCK = 18;
constexpr int32_t STUN_POWER = 100;
constexpr int32_t DAMAGE_AURA = 5;

bool Stopped(Ptr<FieldBase::FighterList> force) {
  for (Ptr<SearchFighter> f : *force) {
    if (FloatToInt(f->vx_) != 0) return false;
  }
  return true;
}

// The lead of the player's side steps toward the entry point and the others keep pace; true when
// it moved (a side without fighters has no lead).
bool LeadIn(Ptr<FieldBase::FighterList> force, int32_t& cameraX, bool camera) {
  if (force->Size() == 0) return false;
  Ptr<SearchFighter> lead = force->ElementAt(0);
  lead->MoveBase(LEAD_GOAL_X, lead->y_, ENTRY_SPEED);
  if (camera) cameraX += FloatToInt(lead->vx_);
  for (Ptr<SearchFighter> f : *force) {
    if (f != lead) f->vx_ = lead->vx_;
  }
  return true;
}

// The line and the number of shots of shot `s` of a cannon of `effect`.
struct Volley {
  int32_t line;
  int32_t shots;
};
Volley VolleyOf(int32_t effect, int32_t s) {
  switch (effect) {
    case Cannon::EFFECT_NORMAL:
    case Cannon::EFFECT_STAN:
      return {0, 1};
    case Cannon::EFFECT_THROUGH:
      return {s, 2};
    case Cannon::EFFECT_RANDOM:
      return {0, 3};
    case Cannon::EFFECT_S_THROUGH:
      return {s % 2, 4};
    case Cannon::EFFECT_S_RANDOM:
      return {0, 6};
    default:
      return {0, 0};
  }
}

// The opening: the band slides open while the player's side walks in and a puff of smoke rises
// over each enemy in turn; then the fighters stand a moment, until the effects have played out.
ScriptStep PlayOpening(Ptr<SearchBattle> battle, const Array<int32_t>& scr) {
  Ptr<FieldBase::FighterList> player = battle->force_[SearchBattle::FORCE_PLAYER];
  Ptr<FieldBase::FighterList> enemy = battle->force_[SearchBattle::FORCE_ENEMY];
  if (scr[1] == 0) {
    scr[1] = 1;
    battle->openFrame_ = 0;
  } else if (scr[1] == 1) {
    LeadIn(player, battle->cameraX_, true);
    if (battle->openFrame_ == SMOKE_FRAME) {
      for (int32_t k = 0; k < enemy->Size(); ++k) battle->AddEffectUpperSmoke(k, SMOKE_DELAY * k);
    }
    if (battle->MoveWindow(SearchBattle::OPEN_STATE_OPEN, BAND_FRAMES) && Stopped(player)) {
      scr[1] = 2;
      scr[2] = 0;
    }
  } else if (++scr[2] >= ENTRY_FRAMES && battle->effect_->Size() == 0) {
    return ScriptStep::REMOVE;
  }
  return ScriptStep::WAIT;
}

// The end: the winners leave the field, to the right after a win and to the left after a
// defeat, and the band closes over them.
ScriptStep PlayEnd(Ptr<SearchBattle> battle, const Array<int32_t>& scr) {
  const int32_t w = scr[2];
  Ptr<FieldBase::FighterList> winners = battle->force_[w];
  if (scr[1] == 0) {
    if (w == SearchBattle::FORCE_PLAYER) AppData::GetInstance()->PlaySe(SE_WIN);
    for (Ptr<SearchFighter> f : *winners) f->ClearScript();
    scr[3] = END_COUNTDOWN;
    scr[1] = 1;
    return ScriptStep::WAIT;
  }
  --scr[3];
  scr[4] = std::min(scr[4] + 1, END_FADE_MAX);
  for (Ptr<SearchFighter> f : *winners) {
    f->MoveBase(w == SearchBattle::FORCE_PLAYER ? WIN_EXIT_X : LOSE_EXIT_X, f->y_, ENTRY_SPEED);
  }
  if (scr[3] <= 0 && battle->MoveWindow(SearchBattle::OPEN_STATE_CLOSE, BAND_FRAMES)) {
    battle->battleEndState_ = w == SearchBattle::FORCE_PLAYER ? SearchBattle::BATTLE_END_STATE_WIN
                                                              : SearchBattle::BATTLE_END_STATE_LOSE;
    return ScriptStep::REMOVE;
  }
  return ScriptStep::WAIT;
}

// The ship's cannon fires its volley, one shot at a time, each at a random enemy of the line the
// shot is aimed at; it lands after its flight. `scr` is {id, aiming (0) or in flight (1), the
// flight's frames, the target's index or -1, the shots fired}.
ScriptStep FireCannon(Ptr<SearchBattle> battle, const Array<int32_t>& scr) {
  Ptr<Cannon> cannon = AppData::GetInstance()->player_->GetCannon();
  Ptr<FieldBase::FighterList> enemy = battle->force_[SearchBattle::FORCE_ENEMY];
  if (cannon == nullptr || enemy->Size() == 0) return ScriptStep::REMOVE;
  if (scr[1] == 0) {
    scr[2] = 0;
    scr[3] = -1;
    const int32_t s = scr[4]++;
    const Volley volley = VolleyOf(cannon->effect_, s);
    if (s >= volley.shots) return ScriptStep::REMOVE;
    Ref<FieldBase::FighterList> line = battle->GetLineFighter(enemy, volley.line);
    if (line->Size() > 0) {
      scr[3] = enemy->IndexOf(line->ElementAt(Lib::Random(line->Size())));
      scr[1] = 1;
    }
    return ScriptStep::WAIT;
  }
  if (++scr[2] >= CANNON_FLIGHT) {
    scr[1] = 0;
    scr[2] = 0;
    if (scr[3] >= 0 && scr[3] < enemy->Size()) {
      Ptr<SearchFighter> target = enemy->ElementAt(scr[3]);
      SearchBattle::CommandCannonDamage(target, cannon, target->lineX_);
    }
  }
  return ScriptStep::WAIT;
}

}  // namespace

bool SearchBattle::Script(Ptr<form::SubForm> form) {
  ScopeGuard closed([&] { insertScriptIndex_ = -1; });
  while (script_->Size() > 0) {
    // The command keeps its own handle: a command may change the queue around it.
    const Array<int32_t> scr = script_->ElementAt(0);
    insertScriptIndex_ = 1;
    ScriptStep step = ScriptStep::WAIT;
    switch (scr[0]) {
      case SCR_BATTLE_START:
        step = PlayOpening(this, scr);
        break;
      case SCR_CHANGE_STATE:
        state_ = scr[1];
        step = ScriptStep::REMOVE;
        break;
      case SCR_LINE_STUFF: {
        Ptr<FighterList> side = force_[scr[2]];
        if (scr[1] == 0) {
          SetForcePosition(scr[2], side, false, true);
          scr[1] = 1;
        } else if (LineSettled(side)) {
          step = ScriptStep::REMOVE;
        }
        break;
      }
      case SCR_BATTLE_END:
        step = PlayEnd(this, scr);
        break;
      case SCR_START_TALK:
      case SCR_END_TALK:
        PushLeaderTalk(AppData::GetInstance()->enemyGroupList_[enemyGroupID_],
                       scr[0] == SCR_START_TALK);
        step = ScriptStep::REMOVE_WAIT;
        break;
      case SCR_NEXT_START:
        LeadIn(force_[FORCE_PLAYER], cameraX_, false);
        if (++scr[2] >= ENTRY_FRAMES && Stopped(force_[FORCE_PLAYER])) step = ScriptStep::REMOVE;
        break;
      case SCR_BATTLE_COMMAND:
      case SCR_BATTLE_ITEM:
        if (PlayCheerPoses(scr, scr[0] == SCR_BATTLE_ITEM)) step = ScriptStep::REMOVE;
        break;
      case SCR_CANNON_DAMAGE:
        step = FireCannon(this, scr);
        break;
      case SCR_RESERVE_CLEAR:
        ClearCheerReserve(form);
        step = ScriptStep::REMOVE;
        break;
      default:
        break;
    }
    insertScriptIndex_ = -1;
    if (step == ScriptStep::WAIT) break;
    script_->RemoveElement(scr);
    if (step == ScriptStep::REMOVE_WAIT) break;
  }
  return true;
}

// ---- the builders ----

void SearchBattle::AddCommandBattleStart() {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_START, 0, 0}));
}

void SearchBattle::AddCommandChangeState(int32_t state) {
  AddCommand(Array<int32_t>::Of({SCR_CHANGE_STATE, state}));
}

void SearchBattle::AddCommandStuff(int32_t type) {
  AddCommand(Array<int32_t>::Of({SCR_LINE_STUFF, 0, type}));
}

void SearchBattle::AddCommandBattleEnd(int8_t win) {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_END, 0, win, 0, 0}));
}

void SearchBattle::AddCommandStartTalk() { AddCommand(Array<int32_t>::Of({SCR_START_TALK})); }

void SearchBattle::AddCommandEndTalk() { AddCommand(Array<int32_t>::Of({SCR_END_TALK})); }

void SearchBattle::AddCommandNextStart() { AddCommand(Array<int32_t>::Of({SCR_NEXT_START, 0, 0})); }

void SearchBattle::AddCommandBattleCommand(int32_t type) {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_COMMAND, type, 0, 0}));
}

void SearchBattle::AddCommandBattleItem(int32_t itemID) {
  AddCommand(Array<int32_t>::Of({SCR_BATTLE_ITEM, itemID, 0, 0}));
}

void SearchBattle::AddCommandCannonDamage() {
  AddCommand(Array<int32_t>::Of({SCR_CANNON_DAMAGE, 0, 0, 0, 0}));
}

void SearchBattle::AddCommandCheerReserveClear() {
  AddCommand(Array<int32_t>::Of({SCR_RESERVE_CLEAR}));
}

// ---- the ship's cannon ----

// A target that had already fallen when the shot landed is not felled again.
void SearchBattle::CommandCannonDamage(Ptr<FighterBase> target, Ptr<Cannon> cannon, int32_t line) {
  Ptr<Crew> crew = target->crew_;
  const int32_t ratio = cannon->GetState(Cannon::STATE_TYPE_RATIO);
  int32_t base = target->GetParam(AppData::PARAM_HP) * ratio / 100;
  const int32_t effect = cannon->effect_;
  int32_t stun = 0;
  if (effect == Cannon::EFFECT_STAN || effect == Cannon::EFFECT_THROUGH ||
      effect == Cannon::EFFECT_S_THROUGH) {
    stun = STUN_POWER;
  }
  if (effect == Cannon::EFFECT_THROUGH || effect == Cannon::EFFECT_S_THROUGH) base /= line + 1;
  int32_t damage =
      Lib::GetRatioValue(std::max(base, std::max(CANNON_MIN * ratio, CANNON_MIN)), 80, 120);
  const bool critical = Lib::Random(101) <= CRITICAL_BELOW;
  if (critical) damage = damage * 150 / 100;
  if (Is<Monster>(crew) && Cast<Monster>(crew)->nightmareFlag_ == 0) damage = damage * 2 / 4;

  bool guard = false;
  int32_t spGain = 0;
  Ptr<EquipData> shield =
      Is<Character>(crew) ? Cast<Character>(crew)->GetEquip(EquipData::CLASS_SHIELD) : nullptr;
  if (shield != nullptr) {
    const bool isPlayer = crew->human_.Get() != nullptr;
    guard = Lib::Random(101) < shield->GetShieldDamageCutRatio(isPlayer);
    const int32_t value = shield->GetShieldEffectValue(isPlayer);
    if (shield->shieldEffectType_ == EquipData::SHIELD_TYPE_STAN) {
      stun = std::max(0, stun - stun * value / 100);
    } else if (shield->shieldEffectType_ == EquipData::SHIELD_TYPE_CUT_LONG) {
      damage = std::max(0, damage - damage * value / 100);
    } else if (shield->shieldEffectType_ == EquipData::SHIELD_TYPE_SP) {
      spGain = value;
    }
  }

  const bool stunned =
      target->script_->Size() == 0 || target->GetFirstScriptID() == target->StanScrID();
  if (!stunned && Lib::Random(101) >= HIT_BELOW) {
    target->AddEffHitInfoMiss();
    return;
  }
  target->damageShock_ = CANNON_SHOCK;
  if (guard) {
    target->InsertCommandGuard();
    target->AddEffectHitInfoGuard();
    return;
  }
  const int8_t normal = critical ? 0 : 1;
  const bool wasAlive = crew->battleHP_ > 0;
  target->AddEffectDamage(0, normal, nullptr);
  target->SetFlash();
  target->AddEffHitInfoDamageNum(FighterBase::GROUP_TYPE_ENEMY, damage, normal);
  crew->AddDamage(damage);
  target->AddAuraValue(FighterBase::ADD_AURA_TYPE_DAMAGE, DAMAGE_AURA);
  if (spGain > 0) {
    crew->battleSP_ = std::min(crew->battleSP_ + spGain, target->GetParam(AppData::PARAM_SP));
  }
  if (crew->IsDead()) {
    if (wasAlive) {
      target->ClearScript();
      target->AddCommandIsDead(0, 1);
      target->DownCount();
    }
    return;
  }
  if (stun >= 1 && !stunned) {
    target->stumble_ += stun;
    if (target->stumble_ >= FighterBase::STUMBLE_MAX) {
      target->stumble_ = 0;
      target->InsertCommandStan();
      target->AddEffectNormal(main::ResEffect::RESEFFECT_SEB_PARALYSIS);
    }
  }
}

}  // namespace marrowtide::game
