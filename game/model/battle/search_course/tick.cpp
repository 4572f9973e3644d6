// One tick of the course walk: the window opens, the walker walks the strip and meets the events
// ahead, the window closes and the walk reports its end.

#include <algorithm>
#include <cmath>

#include "game/data/course_data.h"
#include "game/data/search_event.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/search_course.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/io/property.h"
#include "library/util/config.h"

namespace marrowtide::game {

using data::SearchEvent;
using ext::util::Lib;
using main::AppData;
using selka::common::cfg::Config;

namespace {

// processStep_ is written to the save with these values, so renumbering them would make a saved
// walk resume in the wrong step.
constexpr int32_t PRO_OPEN = 0;
constexpr int32_t PRO_WALK = 1;
constexpr int32_t PRO_CLOSE = 2;
constexpr int32_t PRO_END = 3;
// The window slides in and out over this many frames.
constexpr int32_t WINDOW_FRAMES = 20;
// The walker has run past the course once it is this far along, in percent.
constexpr int32_t OVERRUN_PERCENT = 120;
// The walker meets the plain event 0 from this far, any other event from closer.
constexpr int32_t MEET_DISTANCE_PLAIN = 55;
constexpr int32_t MEET_DISTANCE = 16;

}  // namespace

// Returns true on the tick the walk ends, either at its last step or after an exception, and false
// otherwise. Objects and effects advance only while forceEnd_ is not 0; since Control waits for
// the effects, halting them holds the walk as well.
bool SearchCourse::ProSearch() {
  if (active_ == 1) return false;
  if (forceEnd_ != 0) {
    UpdataEventObj();
    UpdataEffect();
  }
  switch (processStep_) {
    case PRO_OPEN:
      if (OpenWindow(WINDOW_FRAMES)) processStep_ = PRO_WALK;
      break;
    case PRO_WALK:
      try {
        // Set back to 1 on every walking tick, so a 0 counts at the end only if it is set during
        // the last walking tick or later; PRO_END takes 0 as a cleared course.
        courseClear_ = 1;
        Control();
        if (!Script()) processStep_ = PRO_CLOSE;
        if (playerOverwriteMotion_ == -1) {
          Ptr<Crew> walker = GetForceFirst();
          // The legs move only while no command is waiting; during a script the walker stands on
          // frame 0, unless a command overwrites the motion.
          playerFrame_ =
              walker != nullptr && script_->Size() == 0
                  ? SheetFrame(playerFrame_ + 1, walker->GetMotionMaxFrame(playerMotion_))
                  : 0;
        }
      } catch (const Exception& e) {
        Lib::Log(e.ToString());
        if (Config::DEBUG) throw;
        // With no events left, the next StartSearch lays the course out afresh instead of
        // restarting the walk that failed.
        event_->RemoveAllElements();
        return true;
      }
      break;
    case PRO_CLOSE:
      if (CloseWindow(WINDOW_FRAMES)) {
        // The step changes before the save, so a walk loaded from it goes straight to its end
        // rather than closing the window again.
        processStep_ = PRO_END;
        apdat_->AutoSave();
      }
      break;
    case PRO_END: {
      // From now on the first line of the method returns false, so the start count, the clear and
      // the hooks are handled once per walk.
      active_ = 1;
      apdat_->save_->ints[AppData::SAVEI_QUEST_START_COUNT] += 1;
      if (courseClear_ == 0) {
        // Raised before the hook is called, so the hook sees the count with this clear included.
        course_->clearNum_ += 1;
        PlayerHooks& hooks = PlayerHooks::Get();
        PlayerHooks::Call(hooks.push, "PlayerHooks::push",
                          PlayerHooks::Call(hooks.questClear, "PlayerHooks::questClear",
                                            Ptr<data::CourseData>(course_)));
      }
      return true;
    }
    default:
      break;
  }
  return false;
}

// The walker moves only when no command or effect is pending, and only the front event is looked
// at, so events are met strictly in their order.
void SearchCourse::Control() {
  if (script_->Size() > 0 || event_->Size() == 0 || effect_->Size() > 0) return;
  playerPosX_ += course_->GetMoveSpeed();
  const int32_t now = FloatToInt(playerPosX_);
  // On a course of length 500, position 600 gives 120 percent and throws. ProSearch catches this,
  // so a walk that misses its event ends instead of going on for ever. The max keeps a length of 0
  // from dividing by zero.
  if (IntDiv(now * 100, std::max(course_->GetLength(), 1)) >= OVERRUN_PERCENT) {
    throw IllegalStateException(String(u"通り過ぎ"));
  }
  Ptr<Event> ev = event_->ElementAt(0);
  int32_t nearest = -1;
  for (int32_t i = 0; i < ev->obj_.Length(); ++i) {
    const int32_t d = std::abs(now - ev->obj_[i][SearchEvent::OBJ_X]);
    if (nearest == -1 || d < nearest) nearest = d;
  }
  // An event without objects leaves the distance at -1 and is never met here.
  if (nearest == -1) return;
  if (nearest <= PLAYER_VIEW_AREA) {
    for (int32_t i = 0; i < ev->obj_.Length(); ++i) ev->obj_[i][SearchEvent::OBJ_VIEW_AREA] = 0;
  }
  // With its nearest object at 500, the plain event starts once the walker reaches 445, any other
  // at 484. The commands queued here stop Control at its first line, so the event is not started
  // again on the next tick.
  if (nearest <= (ev->id_ == 0 ? MEET_DISTANCE_PLAIN : MEET_DISTANCE)) {
    apdat_->searchEventList_[ev->id_]->AddCommandScript(this);
    AddCommandEventEnd();
  }
}

// A step taken from within a command. Overwriting the motion with the walk itself keeps ProSearch
// from setting the frame to 0, as it would while commands are pending.
void SearchCourse::ScriptWalk() {
  playerPosX_ += course_->GetMoveSpeed();
  playerOverwriteMotion_ = playerMotion_;
  Ptr<Crew> walker = GetForceFirst();
  if (walker != nullptr) {
    playerFrame_ = SheetFrame(playerFrame_ + 1, walker->GetMotionMaxFrame(playerMotion_));
  }
}

void SearchCourse::UpdataEventObj() {
  for (int32_t i = 0; i < event_->Size(); ++i) {
    const Array<Array<int32_t>>& objects = event_->ElementAt(i)->obj_;
    for (int32_t j = 0; j < objects.Length(); ++j) {
      if (objects[j][SearchEvent::OBJ_TYPE] == SearchEvent::SHOW_OBJ_ENEMY)
        objects[j][SearchEvent::OBJ_FRAME] += 1;
    }
  }
}

// Searches from the back for the last event with a battle row and compares it with the target:
// with battles in events 1 and 3, only event 3 gives true.
bool SearchCourse::IsLastBattle(Ptr<Event> target) {
  if (target == nullptr) return false;
  for (int32_t i = event_->Size() - 1; i >= 0; --i) {
    Ptr<Event> ev = event_->ElementAt(i);
    Ptr<SearchEvent> record = apdat_->searchEventList_[ev->id_];
    const Array<Array<int32_t>>& rows = record->script_;
    for (int32_t j = 0; !rows.IsNull() && j < rows.Length(); ++j) {
      // A specified battle without a limit that has not yet run, found before any plain battle
      // row, makes the answer false whatever the target is.
      if (rows[j][0] == SearchEvent::SCR_SPECIFY_BATTLE && record->oneLimit_ == 0 &&
          record->exeNum_ == 0) {
        return false;
      }
      if (rows[j][0] == SearchEvent::SCR_BATTLE) return ev == target;
    }
  }
  return false;
}

// The order of the objects decides, not that of the types: objects of types 3 and 5 searched for
// {5, 3} give index 0. Without a match the result is -1.
int32_t SearchCourse::SearchObj(const Array<Array<int32_t>>& evObj, const Array<int32_t>& types) {
  for (int32_t i = 0; i < evObj.Length(); ++i) {
    for (int32_t j = 0; j < types.Length(); ++j) {
      if (evObj[i][SearchEvent::OBJ_TYPE] == types[j]) return i;
    }
  }
  return -1;
}

}  // namespace marrowtide::game
