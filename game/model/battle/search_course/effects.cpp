// The little animations of a course walk: a chest found, an enemy approaching, a chest opened,
// the goal flag planted and standing, a plain effect, an egg found and a heal. The commands wait
// for them to end, and some of them move the walker.

#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_course/effect_slots.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using main::ResEffect;
using main::ResourceIds;
using selka::tessel::graph::Graph;

namespace {

using course_effect::Flag;
using course_effect::FoundChest;
using course_effect::FoundEgg;
using course_effect::Heal;
using course_effect::KIND;
using course_effect::OpenedChest;
using course_effect::PHASE_FIRST_PAUSE;
using course_effect::PHASE_RISEN;
using course_effect::PHASE_RISING;
using course_effect::PHASE_SECOND_PAUSE;
using course_effect::PlainEffect;

// The chest found lifts this high over this many ticks, after a delay.
constexpr int32_t LIFT_DELAY = 9;
constexpr int32_t LIFT_HEIGHT = -17;
// The lift runs on ticks 1 to 9; the tenth tick no longer moves the chest but plays the sound and
// starts the sparkle.
constexpr int32_t LIFT_TICKS = 10;
// The opened chest and the found egg: two pauses of this many ticks, then a rise in steps of
// this many 4096ths.
constexpr int32_t PAUSE_TICKS = 11;
// The rise takes 13 ticks: after 12 the timer holds 12 * 341 = 4092, still not above 4096, and the
// thirteenth gives 4433, which is cut back to 4096.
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
  // The values are placed by position and must follow FoundChest: the phase, its ticks and the
  // delay start at 0, and the chest's kind comes last.
  effect_->AddElement(Array<int32_t>::Of({EFF_TYPE_GET_CASKET, x, y, 0, 0, 0, type}));
}

// The 1 in slot 5 marks the enemy as still approaching. UpdataEffect never ends this record, and
// Control does not walk on while any effect is left, so whoever adds it must see to its removal.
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

// This record has only three ints, so Flag::PHASE must not be read from it; that slot exists only
// while the flag is being planted.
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

// The array shares its storage with the stored record, so writing to its slots changes the effect
// itself. With no effect of the kind the result is a default-made array, which the caller must
// test for before indexing.
Array<int32_t> SearchCourse::GetFirstEffect(int32_t type) {
  for (int32_t i = 0; i < effect_->Size(); ++i) {
    if (effect_->ElementAt(i)[KIND] == type) return effect_->ElementAt(i);
  }
  return Array<int32_t>();
}

void SearchCourse::RemoveEffect(int32_t type) {
  // Going from the back keeps the indexes still to be visited valid when an element is taken out.
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    if (effect_->ElementAt(i)[KIND] == type) effect_->RemoveElementAt(i);
  }
}

int32_t SearchCourse::CheckEffectNum(int32_t type) {
  int32_t count = 0;
  for (int32_t i = 0; i < effect_->Size(); ++i) {
    if (effect_->ElementAt(i)[KIND] == type) ++count;
  }
  return count;
}

void SearchCourse::ClearEffect() { effect_->RemoveAllElements(); }

// ---- one tick ----

bool SearchCourse::SparkleEnded(int32_t counter) {
  // The sparkle lasts twice its sheet's frame count plus 20 ticks: with a sheet of 8 frames this
  // turns true at a counter of 36.
  return counter >= 2 * EffectFrames(ResEffect::RESEFFECT_SEB_GET_EFFECT) + 20;
}

// Each effect moves one tick, and those that report their end are removed. The walk runs from the
// back, so a removal shifts only records already handled, and a standing flag appended on the way
// is not visited in the same tick.
void SearchCourse::UpdataEffect() {
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    // Held by value, not by reference into the vector, because the kind and place are read again
    // after the element is removed.
    const Array<int32_t> e = effect_->ElementAt(i);
    bool done = false;
    switch (e[KIND]) {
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
        e[PlainEffect::FRAME] = NextEffectFrame(e[PlainEffect::FRAME], e[PlainEffect::SHEET]);
        // Frame 0 is both the start and the sign of the end, since the frame is advanced before
        // the test: a sheet of 5 frames goes 1, 2, 3, 4, 0 and ends on its fifth tick.
        done = e[PlainEffect::FRAME] == 0;
        break;
      case EFF_TYPE_GET_EGG:
        done = UpdateGetEgg(e);
        break;
      case EFF_TYPE_HEAL:
        e[Heal::FRAME] = NextEffectFrame(e[Heal::FRAME], ResEffect::RESEFFECT_SEB_HEAL);
        done = e[Heal::FRAME] == 0;
        break;
      default:
        // The approaching enemy is moved by its battle command; the flag stands to the end.
        break;
    }
    if (!done) continue;
    effect_->RemoveElementAt(i);
    // The planted flag stays standing where it was planted.
    if (e[KIND] == EFF_TYPE_CLEAR_FLAG) AddEffectFlag(e[Flag::X] + FLAG_OFFSET_X, e[Flag::Y]);
  }
}

bool SearchCourse::UpdateGetCasket(const Array<int32_t>& e) {
  // The delay counter keeps rising for the record's whole life. Calls 1 to 9 hold the walker on
  // the first frame, calls 10 to 19 are the lift, and the sparkle counts from call 20.
  if (++e[FoundChest::DELAY] <= LIFT_DELAY) {
    SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 0);
    return false;
  }
  if (e[FoundChest::PHASE] == FoundChest::PHASE_LIFTING) {
    const int32_t tick = ++e[FoundChest::COUNTER];
    if (tick == 1) SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
    if (tick < LIFT_TICKS) {
      e[FoundChest::LIFT] = Graph::Easing(0, LIFT_HEIGHT, LIFT_TICKS, tick, 0);
    } else {
      apdat_->PlaySe(ResourceIds::RESSND_SE_KIRAN);
      e[FoundChest::PHASE] = FoundChest::PHASE_SPARKLING;
      // The same counter times the sparkle next, so it has to start again from 0 or the sparkle
      // would be cut short by the ticks of the lift.
      e[FoundChest::COUNTER] = 0;
    }
    return false;
  }
  if (!SparkleEnded(++e[FoundChest::COUNTER])) return false;
  // A motion of -1 stands for no overwrite: GetPlayerMotion then gives the walker's own motion
  // again.
  SetWalkerMotion(-1, 0);
  return true;
}

bool SearchCourse::UpdateOpenCasket(const Array<int32_t>& e) {
  return RiseGain(e, OpenedChest::PHASE, OpenedChest::TIMER, OpenedChest::COUNTER,
                  OpenedChest::FRAME);
}

bool SearchCourse::UpdateClearFlag(const Array<int32_t>& e) {
  // The first tick only puts the walker on the first frame of the motion; the ticks after it
  // advance the motion until AdvanceMotion reports its end.
  if (e[Flag::PHASE] == 0) {
    SetWalkerMotion(Crew::MOTION_FLAG_ON, 0);
    e[Flag::PHASE] = 1;
    return false;
  }
  playerOverwriteMotion_ = Crew::MOTION_FLAG_ON;
  if (!AdvanceMotion()) return false;
  // Without this the walker would stay in the flag motion, and ProSearch, which animates the walk
  // only while the overwrite is -1, would leave its frame alone.
  playerOverwriteMotion_ = -1;
  return true;
}

bool SearchCourse::UpdateGetEgg(const Array<int32_t>& e) {
  // An egg has no lid, and the slot of -1 makes RiseGain skip that write.
  return RiseGain(e, FoundEgg::PHASE, FoundEgg::TIMER, FoundEgg::COUNTER, -1);
}

// Shared by the chest and the egg, whose records keep the same values in different slots, hence
// the slot parameters. The pauses and the rise take 11 + 11 + 13 = 35 ticks, then the sparkle runs
// and the walker is released.
bool SearchCourse::RiseGain(const Array<int32_t>& e, int32_t phaseSlot, int32_t timerSlot,
                            int32_t counterSlot, int32_t lidSlot) {
  // The timer counts ticks in the pauses but 4096ths in the rise, so it must be 0 at each change
  // between them. Both references point into the record, so progress is saved with it.
  int32_t& timer = e[timerSlot];
  int32_t& phase = e[phaseSlot];
  switch (phase) {
    case PHASE_FIRST_PAUSE:
      if (++timer == PAUSE_TICKS) {
        SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 0);
        timer = 0;
        phase = PHASE_SECOND_PAUSE;
      }
      return false;
    case PHASE_SECOND_PAUSE:
      if (++timer == PAUSE_TICKS) {
        SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
        if (lidSlot >= 0) e[lidSlot] = 1;
        timer = 0;
        phase = PHASE_RISING;
      }
      return false;
    case PHASE_RISING:
      SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
      timer += RISE_STEP;
      if (timer > RISE_END) {
        // The timer stays at exactly 4096 through the sparkle, so the gain's height is never read
        // beyond its full rise.
        timer = RISE_END;
        phase = PHASE_RISEN;
        apdat_->PlaySe(ResourceIds::RESSND_SE_KIRAN);
      }
      return false;
    default:
      SetWalkerMotion(Crew::MOTION_CASKET_OPEN, 1);
      if (!SparkleEnded(++e[counterSlot])) return false;
      SetWalkerMotion(-1, 0);
      return true;
  }
}

}  // namespace marrowtide::game
