// The field battle step by step: the band that slides open and shut, the fighters and the fallen,
// and the battle's states: the walk-in, the fight, the refilling of a front line, the next team
// coming in and the end.

#include <algorithm>

#include "game/ext/cache_array.h"
#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using selka::tessel::graph::Graph;

namespace {

// Advances the battle in steps: CheerUpdate settles how many a frame gets and hands Update to
// RunSteps. Each step moves the effects, the fallen and both forces, then works the queue, and
// only an empty queue lets the state switch choose what comes next. The switch never sets state_
// itself; it queues the work and a state change behind it, so a state begins once the work before
// it has played out. ForceUpdate links the two by reporting the side whose front line is empty.
constexpr int32_t EASING_EDGE = 80;
// The band snaps to its end within this many pixels of its full height.
constexpr int32_t SNAP = 2;

// Reads crew_ unchecked, so each fighter needs one; an empty force gives 0.
int32_t SumHPMax(Ptr<FieldBase::FighterList> force) {
  int32_t hp = 0;
  for (Ptr<SearchFighter> f : *force) hp += f->crew_->GetHPMax();
  return hp;
}

// Whether another team or a monster can still come in.
bool AnyoneLeft(Ptr<Player> player) {
  for (Ptr<java::util::Vector<Human>> team : *player->GetForce()) {
    for (Ptr<Human> h : *team) {
      if (!h->GetCrew()->IsDead()) return true;
    }
  }
  // Monsters are looked up in the crew list as well, leaving out those with isExtForce_ at 1.
  for (Ptr<Human> h : *AppData::GetInstance()->humans_[AppData::HUMAN_CREW]) {
    if (h->GetCrew() != nullptr && h->GetCrew()->Type() == Crew::TYPE_MONSTER &&
        h->isExtForce_ != 1 && !h->GetCrew()->IsDead()) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool SearchBattle::IsBattleState() {
  return IsFighting(state_ == STATE_BATTLE || state_ == STATE_STUFF, SCR_LINE_STUFF);
}

bool SearchBattle::IsTripleLine() {
  return AppData::GetInstance()->player_->GetBattleForceLineNum() >= 3 && !IsSurvey();
}

bool SearchBattle::OpenWindow(int32_t openLength) {
  return MoveWindow(OPEN_STATE_OPEN, openLength);
}

bool SearchBattle::CloseWindow(int32_t closeLength) {
  return MoveWindow(OPEN_STATE_CLOSE, closeLength);
}

// Meant to be called once a step until it returns true. A change of direction restarts the count
// at 1, so with a length of 20 the first 19 calls return false and the 20th true. Further calls in
// the same direction stay true, as the frame is held at the length.
bool SearchBattle::MoveWindow(int32_t state, int32_t length) {
  if (state == openState_) {
    ++openFrame_;
  } else {
    openState_ = state;
    openFrame_ = 1;
  }
  if (openFrame_ < length) {
    const int32_t from = state == OPEN_STATE_OPEN ? 0 : WINDOW_HEIGHT;
    const int32_t to = state == OPEN_STATE_OPEN ? WINDOW_HEIGHT : 0;
    openHeight_ = Graph::Easing(from, to, length, openFrame_, EASING_EDGE);
    if (std::abs(openHeight_ - WINDOW_HEIGHT) <= SNAP) openHeight_ = to;
    return false;
  }
  openFrame_ = length;
  return true;
}

bool SearchBattle::CheerUpdate(Ptr<form::SubForm> form, Ptr<selka::tessel::ui::Canvas> /*canvas*/) {
  int32_t n = FrameSteps();
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (IsBattleState()) {
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    SpendHighSpeedTime(now);
    // Asked only after the time has been spent, so the extra step follows the mode as it stands
    // now: 1 step becomes 2.
    if (player->IsHighSpeedMode()) ++n;
  }
  return RunSteps(form, n, SCR_LINE_STUFF, [&] { return Update(form); });
}

bool SearchBattle::Update(Ptr<form::SubForm> form) {
  int32_t progress = 0;
  try {
    UpdateEffect();
    progress = 1;
    UpdateFallen();
    const int32_t side = ForceUpdate();
    Script(form);
    // While commands remain, the switch is not reached; without this the same state would queue
    // its commands again on every step.
    if (script_->Size() > 0) return true;
    progress = 2;
    Ptr<FighterList> player = force_[FORCE_PLAYER];
    switch (state_) {
      case STATE_WINDOW_OPEN:
        progress = 3;
        AddCommandBattleStart();
        if (isContinue_ == 1) AddCommandStartTalk();
        AddCommandChangeState(STATE_BATTLE);
        break;
      case STATE_BATTLE:
        progress = 4;
        // The player's side is tested first, so if both sides are empty at once it does not count
        // as a win.
        if (player->Size() > 0) {
          if (force_[FORCE_ENEMY]->Size() == 0) {
            AddCommandEndTalk();
            AddCommandBattleEnd(FORCE_PLAYER);
            AddCommandChangeState(STATE_BATTLE_END);
          } else if (side != -1) {
            // Refills the empty front line from the fighters still standing; an empty side has
            // been dealt with above.
            AddCommandStuff(side);
            AddCommandChangeState(STATE_STUFF);
          }
        } else {
          progress = 5;
          const bool more = IsSurvey() && AnyoneLeft(AppData::GetInstance()->player_);
          progress = 6;
          if (more) {
            AddCommandChangeState(STATE_NEXT_START);
          } else {
            AddCommandBattleEnd(FORCE_ENEMY);
            AddCommandChangeState(STATE_BATTLE_END);
          }
        }
        break;
      case STATE_STUFF:
        AddCommandChangeState(STATE_BATTLE);
        break;
      case STATE_BATTLE_END:
        // Reached only after the end command has run, so battleEndState_ is already set.
        return false;
      case STATE_NEXT_START:
        CreatePlayerForce(IsSurvey() ? 0 : 1);
        progress = 11;
        // Has to follow CreatePlayerForce, as the sum is taken over the new team.
        hpMax_[FORCE_PLAYER] = SumHPMax(force_[FORCE_PLAYER]);
        // Drops what the enemies were still doing against the team that fell.
        for (Ptr<SearchFighter> f : *force_[FORCE_ENEMY]) f->ClearScript();
        AddCommandNextStart();
        AddCommandChangeState(STATE_BATTLE);
        break;
      default:
        break;
    }
    return true;
  } catch (const Exception&) {
    // The number tells how far the step came: 1 covers the fallen, the forces and the queue, 5 the
    // search for another team, 11 what follows the new team's creation.
    Lib::Log(String(u"err=") + String::FromInt(progress));
    throw;
  }
}

// Returns the side whose front line is empty, or -1. The enemy is checked last and overwrites the
// result, so if both are empty the enemy is refilled first and the player's side is found on a
// later step. Fighters are told to fight only in STATE_BATTLE with an empty queue.
int32_t SearchBattle::ForceUpdate() {
  const bool battle = state_ == STATE_BATTLE && script_->Size() == 0;
  int32_t result = -1;
  for (int32_t side = FORCE_PLAYER; side <= FORCE_ENEMY; ++side) {
    Ptr<FighterList> own = force_[side];
    Ptr<FighterList> other = force_[1 - side];
    // Runs backward so that removing a fighter does not shift those still to be updated.
    for (int32_t i = own->Size() - 1; i >= 0; --i) {
      // Holds its own reference, since the fighter is still used after it leaves the list.
      Ref<SearchFighter> f = own->ElementAt(i);
      if (f->Update(i, other, own, battle)) continue;
      own->RemoveElement(f);
      // A fighter may leave the field alive; it is then dropped without joining the fallen.
      if (!f->crew_->IsDead()) continue;
      if (f->groupType_ == FighterBase::GROUP_TYPE_ENEMY) {
        CreditFallenFoe(f);
      } else if (f->groupType_ == FighterBase::GROUP_TYPE_PLAYER && IsSurvey()) {
        SendFallenHome(f);
      }
      deadFighter_->AddElement(f);
    }
    if (GetForceLineNum(own, 0) == 0) result = side;
  }
  PlayFallenDeaths();
  return result;
}

}  // namespace marrowtide::game
