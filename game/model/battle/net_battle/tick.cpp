// A net battle frame by frame: the logic steps due in the frame, the fighters and the fallen, the
// battle's states and its clock, which the battle reads through clock_ so that a test can hold
// it.

#include "game/ext/cache_array.h"
#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/util/config.h"

namespace marrowtide::game {

using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;

namespace {

// The battle's time loses a tick at most once in this many milliseconds.
constexpr int64_t BATTLE_TIME_MS = 10;

// A debug build ends a running battle as a win at a press of key 1.
bool DebugWinPressed() {
  if (!Config::DEBUG) return false;
  Ptr<Canvas> canvas = Canvas::GetInstance(false);
  return canvas != nullptr && canvas->CheckKeyPulse(KeyBits::KEY_1);
}

}  // namespace

bool NetBattle::IsBattleState() {
  return IsFighting(state_ == STATE_BATTLE || state_ == STATE_STUFF, SCR_LINE_STUFF);
}

bool NetBattle::IsTripleLine() {
  return AppData::GetInstance()->player_->GetBattleForceLineNum() > 2;
}

// FrameSteps gives the steps due in this frame and high-speed mode adds one, so a frame with 2
// steps due runs 3. High-speed time is spent only while a fight is on and some of it is left.
bool NetBattle::Update(Ptr<form::SubForm> form) {
  int32_t n = FrameSteps();
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (IsBattleState() && player->highSpeedTime_->Get() > 0) {
    app->UpdateHighSpeedButton();
    const int64_t now = clock_();
    SpendHighSpeedTime(now);
    if (player->IsHighSpeedMode()) ++n;
  }
  return RunSteps(form, n, SCR_LINE_STUFF, [&] { return _update(form); });
}

bool NetBattle::_update(Ptr<form::SubForm> form) {
  const bool debugWin = DebugWinPressed();
  UpdateEffect();
  UpdateFallen();
  const int32_t side = ForceUpdate();
  Script(form);
  // The cases below only queue commands; state_ changes when Script reaches the queued change.
  // Without this return a state would queue its commands again at every step until then.
  if (script_->Size() > 0) return true;
  switch (state_) {
    case STATE_BATTLE_START:
      AddCommandBattleStart();
      if (shipData_ != nullptr && isContinue_ == 1) AddCommandStartTalk();
      AddCommandChangeState(STATE_BATTLE);
      break;
    case STATE_BATTLE:
      // The player's side is tested first, so when both sides are empty in the same step the
      // battle is lost.
      if (force_[FORCE_PLAYER]->Size() == 0 || battleTime_ <= 0) {
        AddCommandBattleEnd(FORCE_ENEMY);
        AddCommandChangeState(STATE_BATTLE_END);
      } else if (force_[FORCE_ENEMY]->Size() == 0 || (side == -1 && debugWin)) {
        if (shipData_ != nullptr) AddCommandEndTalk();
        AddCommandBattleEnd(FORCE_PLAYER);
        AddCommandChangeState(STATE_BATTLE_END);
      } else if (side != -1) {
        // The closing up is queued ahead of the state change, so state_ stays STATE_BATTLE until
        // the lines have settled. STATE_STUFF then only queues the way back.
        AddCommandStuff(side);
        AddCommandChangeState(STATE_STUFF);
      } else if (shipData_ == nullptr) {
        const int64_t now = clock_();
        // Zero means the clock has not started, so the first pass only notes the time. Later the
        // count restarts from now and drops the remainder: a gap of 35 ms costs one tick, not
        // three.
        if (timeTmp_ == 0) {
          timeTmp_ = now;
        } else if (now - timeTmp_ > BATTLE_TIME_MS) {
          timeTmp_ = now;
          --battleTime_;
        }
      }
      break;
    case STATE_STUFF:
      AddCommandChangeState(STATE_BATTLE);
      break;
    case STATE_BATTLE_END:
      return false;
    default:
      break;
  }
  return true;
}

int32_t NetBattle::ForceUpdate() {
  // Queued commands hold the fight: the fighters are still updated, but with battle false.
  const bool battle = state_ == STATE_BATTLE && script_->Size() == 0;
  const bool pirate = shipData_ != nullptr;
  int32_t result = -1;
  for (int32_t side = FORCE_PLAYER; side <= FORCE_ENEMY; ++side) {
    Ptr<FighterList> own = force_[side];
    Ptr<FighterList> other = force_[1 - side];
    // Runs from the back because fighters are removed on the way; the indices still to come stay
    // valid.
    for (int32_t i = own->Size() - 1; i >= 0; --i) {
      Ref<SearchFighter> f = own->ElementAt(i);
      if (f->Update(i, other, own, battle)) continue;
      own->RemoveElement(f);
      if (!f->crew_->IsDead()) continue;
      deadFighter_->AddElement(f);
      if (!pirate) continue;
      if (f->groupType_ == FighterBase::GROUP_TYPE_ENEMY) {
        CreditFallenFoe(f);
      } else {
        SendFallenHome(f);
      }
    }
    const int32_t fighters = GetForceLineNum(own, 0);
    const int32_t gunners = FieldBase::GetCannonForceNum(own, 0);
    // The enemy's side is looked at last, so it is the one returned when both sides have a gap.
    if (fighters == 0 || gunners == 0) result = side;
  }
  PlayFallenDeaths();
  return result;
}

}  // namespace marrowtide::game
