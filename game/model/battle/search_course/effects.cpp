// The little animations of a course walk: a chest found, an enemy approaching, a chest opened,
// the goal flag planted and standing, a plain effect, an egg found and a heal. The commands wait
// for them to end, and some of them move the walker.

#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/search_course.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using main::ResEffect;
using main::ResourceIds;
using selka::tessel::graph::Graph;

namespace {

// The chest found lifts this high over this many ticks, after a delay.
constexpr int32_t LIFT_DELAY = 9;
constexpr int32_t LIFT_HEIGHT = -17;
constexpr int32_t LIFT_TICKS = 10;
// The opened chest and the found egg: two pauses of this many ticks, then a rise in steps of
// this many 4096ths.
constexpr int32_t PAUSE_TICKS = 11;
constexpr int32_t RISE_STEP = 341;
constexpr int32_t RISE_END = 4096;
// The standing flag stands this far right of where it was planted.
constexpr int32_t FLAG_OFFSET_X = 7;

int32_t EffectFrames(int32_t sheet) { return SheetFrames(SearchCourse::apdat_->resEffect_, sheet); }

// The frame after `frame` of an effect sheet; 0 when it wraps.
int32_t NextEffectFrame(int32_t frame, int32_t sheet) {
  return SheetFrame(frame + 1, EffectFrames(sheet));
}

}  // namespace

// ---- the records ----

void SearchCourse::AddEffectgetCasket(int32_t x, int32_t y, int32_t type) {
  effect_->AddElement(Array<int32_t>::Of({EFF_TYPE_GET_CASKET, x, y, 0, 0, 0, type}));
}

void SearchCourse::AddEffectApperEnemy(int32_t x, int32_t y, int32_t modelType, int32_t modelID) {
  effect_->AddElement(
      Array<int32_t>::Of({EFF_TYPE_APPER_ENEMY, x, y, modelType, modelID, 1, 0, 0}));
}

void SearchCourse::AddEffectOpenCasket(int32_t casket, int32_t x, int32_t y, int32_t itemElement) {
  effect_->AddElement(
      Array<int32_t>::Of({EFF_TYPE_OPEN_CASKET, casket, x, y, itemElement, 0, 0, 0, 0}));
}

void SearchCourse::AddEffectClearFlag(int32_t x, int32_t y) {
  effect_->AddElement(Array<int32_t>::Of({EFF_TYPE_CLEAR_FLAG, x, y, 0, 0}));
}

void SearchCourse::AddEffectFlag(int32_t x, int32_t y) {
  effect_->AddElement(Array<int32_t>::Of({EFF_TYPE_FLAG, x, y}));
}

void SearchCourse::AddEffectNormal(int32_t index, int32_t x, int32_t y) {
  effect_->AddElement(Array<int32_t>::Of({EFF_TYPE_NORMAL, index, x, y, 0}));
}

void SearchCourse::AddEffectGetEgg(int32_t eggColor, int32_t x, int32_t y) {
  effect_->AddElement(Array<int32_t>::Of({EFF_TYPE_GET_EGG, 0, 0, 0, eggColor, x, y}));
}

void SearchCourse::AddEffectHeal(int32_t x, int32_t y) {
  effect_->AddElement(Array<int32_t>::Of({EFF_TYPE_HEAL, x, y, 0}));
}

Array<int32_t> SearchCourse::GetFirstEffect(int32_t type) {
  for (int32_t i = 0; i < effect_->Size(); ++i) {
    if (effect_->ElementAt(i)[0] == type) return effect_->ElementAt(i);
  }
  return Array<int32_t>();
}

void SearchCourse::RemoveEffect(int32_t type) {
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    if (effect_->ElementAt(i)[0] == type) effect_->RemoveElementAt(i);
  }
}

int32_t SearchCourse::CheckEffectNum(int32_t type) {
  int32_t count = 0;
  for (int32_t i = 0; i < effect_->Size(); ++i) {
    if (effect_->ElementAt(i)[0] == type) ++count;
  }
  return count;
}

void SearchCourse::ClearEffect() { effect_->RemoveAllElements(); }

// ---- one tick ----

bool SearchCourse::SparkleEnded(int32_t counter) {
  return counter >= 2 * EffectFrames(ResEffect::RESEFFECT_SEB_GET_EFFECT) + 20;
}

void SearchCourse::UpdataEffect() {
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    const Array<int32_t> e = effect_->ElementAt(i);
    bool done = false;
    switch (e[0]) {
      case EFF_TYPE_GET_CASKET:
        done = UpdateGetCasket(e);
        break;
      case EFF_TYPE_OPEN_CASKET:
        done = UpdateOpenCasket(e);
        break;
      case EFF_TYPE_CLEAR_FLAG:
        done = UpdateClearFlag(e);
        break;
      case EFF_TYPE_NORMAL:
        e[4] = NextEffectFrame(e[4], e[1]);
        done = e[4] == 0;
        break;
      case EFF_TYPE_GET_EGG:
        done = UpdateGetEgg(e);
        break;
      case EFF_TYPE_HEAL:
        e[3] = NextEffectFrame(e[3], ResEffect::RESEFFECT_SEB_HEAL);
        done = e[3] == 0;
        break;
      default:
        // The approaching enemy is moved by its battle command; the flag stands to the end.
        break;
    }
    if (!done) continue;
    effect_->RemoveElementAt(i);
    // The planted flag stays standing where it was planted.
    if (e[0] == EFF_TYPE_CLEAR_FLAG) AddEffectFlag(e[1] + FLAG_OFFSET_X, e[2]);
  }
}

// {0, x, lift, phase, counter, delay, chest type}
bool SearchCourse::UpdateGetCasket(const Array<int32_t>& e) {
  if (++e[5] <= LIFT_DELAY) {
    SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 0);
    return false;
  }
  if (e[3] == 0) {
    if (++e[4] == 1) SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
    if (e[4] < LIFT_TICKS) {
      e[2] = Graph::Easing(0, LIFT_HEIGHT, LIFT_TICKS, e[4], 0);
    } else {
      apdat_->PlaySe(ResourceIds::RESSND_SE_KIRAN);
      e[3] = 1;
      e[4] = 0;
    }
    return false;
  }
  if (!SparkleEnded(++e[4])) return false;
  SetWalkerMotion(-1, 0);
  return true;
}

// {2, chest type, x, y, item element, phase, counter, chest frame, timer}
bool SearchCourse::UpdateOpenCasket(const Array<int32_t>& e) {
  switch (e[5]) {
    case 0:
      if (++e[8] == PAUSE_TICKS) {
        SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 0);
        e[8] = 0;
        e[5] = 1;
      }
      return false;
    case 1:
      if (++e[8] == PAUSE_TICKS) {
        SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
        e[7] = 1;
        e[8] = 0;
        e[5] = 2;
      }
      return false;
    case 2:
      SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
      e[8] += RISE_STEP;
      if (e[8] > RISE_END) {
        e[8] = RISE_END;
        e[5] = 3;
        apdat_->PlaySe(ResourceIds::RESSND_SE_KIRAN);
      }
      return false;
    default:
      SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
      if (!SparkleEnded(++e[6])) return false;
      SetWalkerMotion(-1, 0);
      return true;
  }
}

// {3, x, y, phase}
bool SearchCourse::UpdateClearFlag(const Array<int32_t>& e) {
  if (e[3] == 0) {
    SetWalkerMotion(Crew::MOTION_FLAG_ON, 0);
    e[3] = 1;
    return false;
  }
  playerOverwriteMotion_ = Crew::MOTION_FLAG_ON;
  if (!AdvanceMotion()) return false;
  playerOverwriteMotion_ = -1;
  return true;
}

// {6, phase, counter, timer, colour, x, y}
bool SearchCourse::UpdateGetEgg(const Array<int32_t>& e) {
  switch (e[1]) {
    case 0:
      if (++e[3] == PAUSE_TICKS) {
        SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 0);
        e[3] = 0;
        e[1] = 1;
      }
      return false;
    case 1:
      if (++e[3] == PAUSE_TICKS) {
        SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
        e[3] = 0;
        e[1] = 2;
      }
      return false;
    case 2:
      SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
      e[3] += RISE_STEP;
      if (e[3] > RISE_END) {
        e[3] = RISE_END;
        e[1] = 3;
        apdat_->PlaySe(ResourceIds::RESSND_SE_KIRAN);
      }
      return false;
    default:
      SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
      if (!SparkleEnded(++e[2])) return false;
      SetWalkerMotion(-1, 0);
      return true;
  }
}

}  // namespace marrowtide::game
