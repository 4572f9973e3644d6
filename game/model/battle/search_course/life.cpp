// The course walk's life: made for a course, laid out afresh or restarted with the events still
// ahead, given up, and released. Also the walker it shows and the window's length.

#include <utility>
#include <vector>

#include "game/data/course_data.h"
#include "game/data/search_event.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/search_course.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"

namespace marrowtide::game {

using data::SearchEvent;
using ext::util::Lib;
using java::util::Vector;
using main::AppData;

namespace {

// The walker enters a fresh walk here, and a restarted one a little further on.
constexpr float FIRST_START_X = -40.0f;
constexpr float RESTART_X = -20.0f;
// Positions of the laid-out events are kept in hundredths of a percent of the course.
constexpr int32_t POSITION_FULL = 10000;

// An event chosen for the walk and where it falls, in hundredths of a percent; the position only
// orders the events.
struct Placed {
  int32_t id = 0;
  int32_t position = 0;
};

// Whether the random-event table can ever give an event: some row names one with a weight that a
// draw of 0 to 99 can meet. Without such a row the walk draws no random event.
bool CanDraw(const Array<Array<int32_t>>& table) {
  if (table.IsNull()) return false;
  for (int32_t i = 0; i < table.Length(); ++i) {
    if (table[i][1] != -1 && table[i][0] >= 0) return true;
  }
  return false;
}

// One event of the random-event table: the rows are tried in order, each with its own draw, and
// a pass that ends without an event, or on the row of no event, starts again.
int32_t DrawRandomEvent(const Array<Array<int32_t>>& table) {
  for (;;) {
    for (int32_t i = 0; i < table.Length(); ++i) {
      if (Lib::Random(100) > table[i][0]) continue;
      if (table[i][1] != -1) return table[i][1];
      break;
    }
  }
}

// The events of a fresh walk, ordered by where they fall: the fixed events whose condition
// holds, at their own places, and as many drawn ones as the course asks for, spread evenly, each
// run of random events followed by the plain event 0.
std::vector<Placed> ChooseEvents(Ptr<data::CourseData> course) {
  Ptr<AppData> apdat = AppData::GetInstance();
  std::vector<Placed> chosen;
  const Array<Array<int32_t>>& fixed = course->fixEvent_;
  for (int32_t i = 0; !fixed.IsNull() && i < fixed.Length(); ++i) {
    if (apdat->searchEventList_[fixed[i][1]]->Check()) {
      chosen.push_back({fixed[i][1], fixed[i][0] * 100});
    }
  }
  const int32_t n = Lib::GetRand(course->eventNum_[0], course->eventNum_[1]);
  const int32_t step = POSITION_FULL / (n + 1);
  int32_t slot = 1;
  const Array<Array<int32_t>>& random = course->randomEvent_;
  const bool drawable = CanDraw(random);
  while (static_cast<int32_t>(chosen.size()) < n) {
    int32_t run = Lib::GetRand(course->eventInterval_[0], course->eventInterval_[1]);
    if (run == 0) run = 1;
    for (int32_t k = 0; k < run && static_cast<int32_t>(chosen.size()) < n && drawable; ++k) {
      chosen.push_back({DrawRandomEvent(random), slot++ * step});
    }
    if (static_cast<int32_t>(chosen.size()) < n) chosen.push_back({0, slot++ * step});
  }
  const size_t m = chosen.size();
  for (size_t i = 0; i + 1 < m; ++i) {
    for (size_t j = m - 1; j > i; --j) {
      if (chosen[j].position < chosen[i].position) std::swap(chosen[i], chosen[j]);
    }
  }
  return chosen;
}

}  // namespace

SearchCourse::SearchCourse() : SearchCourse(nullptr) {}

SearchCourse::SearchCourse(Ptr<data::CourseData> course)
    : course_(course),
      event_(New<Vector<Event>>()),
      effect_(New<Vector<Array<int32_t>>>()),
      script_(New<Script_t>()),
      eggs_(New<Vector<CourseEgg>>()) {}

void SearchCourse::StartSearch() {
  if (event_->Size() > 0) {
    ReStart();
  } else {
    FirstStart();
  }
}

void SearchCourse::FirstStart() {
  eggs_ = New<Vector<CourseEgg>>();
  apdat_->save_->ints[AppData::SAVEI_QUEST_EXP] = 0;
  apdat_->player_->RemoveReserveCasket();
  clearFlag_ = 1;
  perfect_ = 0;
  courseClear_ = 1;
  active_ = 0;
  script_ = New<Script_t>();
  effect_ = New<Vector<Array<int32_t>>>();
  continueCount_ = 0;
  EnterWalk(FIRST_START_X);

  // The events stand evenly over the course in the order chosen; an egg event finds its egg.
  const std::vector<Placed> chosen = ChooseEvents(course_);
  const int32_t m = static_cast<int32_t>(chosen.size());
  const int32_t length = course_->GetLength();
  for (int32_t i = 0; i < m; ++i) {
    Ref<Event> ev = New<Event>();
    ev->id_ = chosen[static_cast<size_t>(i)].id;
    const int32_t x = (i + 1) * 100 / m * length / 100;
    ev->obj_ = apdat_->searchEventList_[ev->id_]->GetEventObj(x, 0);
    event_->AddElement(ev);
    if (ev->obj_.Length() > 0 && ev->obj_[0][SearchEvent::OBJ_TYPE] == SearchEvent::SHOW_OBJ_EGG) {
      Ref<CourseEgg> egg = New<CourseEgg>();
      egg->egg_ = Egg::CreateEgg(data::CourseData::GetEggRank(course_->lv_));
      egg->number_ = eggs_->Size();
      ev->obj_[0][SearchEvent::OBJ_INDEX] = egg->number_;
      eggs_->AddElement(egg);
    }
  }
}

void SearchCourse::ReStart() {
  apdat_->player_->RemoveReserveCasket();
  active_ = 0;
  processStep_ = 0;
  continueCount_ = 0;
  ClearScript();
  ClearEffect();
  EnterWalk(RESTART_X);
  for (int32_t i = 0; i < event_->Size(); ++i) {
    const Array<Array<int32_t>>& objects = event_->ElementAt(i)->obj_;
    for (int32_t j = 0; j < objects.Length(); ++j) objects[j][SearchEvent::OBJ_SHOW] = 0;
  }
}

void SearchCourse::EnterWalk(float x) {
  openWidth_ = 0;
  openState_ = OPEN_STATE_OPEN;
  openFrame_ = 0;
  playerOverwriteMotion_ = -1;
  playerPosX_ = x;
  playerPosY_ = 0;
  playerMotion_ = Crew::MOTION_WALK;
  playerFrame_ = 0;
}

void SearchCourse::Suspend() {
  perfect_ = 1;
  ClearScript();
  ClearEffect();
  apdat_->player_->RemoveReserveCasket();
}

Ptr<Crew> SearchCourse::GetForceFirst() {
  Ref<Vector<Human>> force = apdat_->player_->GetSearceForce(false);
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    Ptr<Crew> crew = force->ElementAt(i)->GetCrew();
    if (!crew->IsDead()) return crew;
  }
  Ptr<Vector<Human>> walkers =
      apdat_->humans_.IsNull() ? nullptr : apdat_->humans_[AppData::HUMAN_CREW];
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    Ptr<Human> walker = walkers->ElementAt(i);
    Ptr<Crew> crew = walker->GetCrew();
    if (crew->Type() == Crew::TYPE_MONSTER && walker->isExtForce_ != 1 && !crew->IsDead()) {
      return crew;
    }
  }
  if (force != nullptr && force->Size() > 0) return force->ElementAt(0)->GetCrew();
  return nullptr;
}

int32_t SearchCourse::GetPlayerMotion() {
  return playerOverwriteMotion_ != -1 ? playerOverwriteMotion_ : playerMotion_;
}

void SearchCourse::Dispose() {
  if (res_ != nullptr) res_->Dispose();
  res_ = nullptr;
}

// ---- the window ----

void SearchCourse::SetActiveLength(int32_t length) { activeLength_ = length; }

}  // namespace marrowtide::game
