// The story's fixed events at play: their condition scripts, which start them by themselves when
// the play-through meets them, and their action scripts, which open talks, news, rewards and
// openings one screen at a time. Queued runs wait on the player's event stack and are saved with
// it; the game screen advances them once a logic tick and shows at most one screen a tick.

#include <vector>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/prize.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_hide.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/delay_event.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/app/form/form_base.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide {

using ext::util::Lib;
using game::DelayEvent;
using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::form::FormBase;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;

namespace {

// The line's code comes first, its operands after it.
constexpr int32_t LINE_CODE = 0;
// The highest step code; lines of higher codes are passed over.
constexpr int32_t LAST_STEP_CODE = data::FixEvent::EVENT_TYPE_WHARF_BLOCK_LIMIT;
// A course that is no longer hidden.
constexpr int8_t COURSE_OPEN = 1;
// `show_` of a land area, `open_` of a hidden area, `find_` and `groupOpen_` of a prize: 0 is
// done.
constexpr int8_t DONE = 0;
// A prize whose isGet_ is 1 has not been achieved.
constexpr int8_t PRIZE_NOT_ACHIEVED = 1;
// The mode in which an event lists the conditions of the prizes it opens.
constexpr int32_t PRIZE_TERM_LIST_OPENED = 2;
// A big-event line longer than this names the city being visited in its text.
constexpr int32_t BIG_EVENT_PLAIN_LENGTH = 3;
// An event has ended once its active_ is this.
constexpr int8_t EVENT_ENDED = 1;

// The phases of the tick's driver, for its error report.
constexpr int32_t PHASE_START = 0;
constexpr int32_t PHASE_ADVANCE = 1;
constexpr int32_t PHASE_SHOW = 2;

template <typename Maker>
const Maker& Screen(const Maker& maker, const char* name) {
  if (!maker) MissingHook(name);
  return maker;
}

AppData::GameScreens& Screens() { return AppData::Screens(); }

// The city that the player's ship is visiting, or null while it sails or has no ship.
Ptr<data::City> VisitedCity(Ptr<game::Player> player) {
  if (player->currentShip_ == nullptr) return nullptr;
  Ref<game::WorldVehicle> vehicle = player->currentShip_->parent_.Lock();
  if (vehicle == nullptr || vehicle->state_ != game::WorldVehicle::SHIP_STATE_VISIT_CITY) {
    return nullptr;
  }
  return vehicle->GetCity();
}

Ptr<java::util::Vector<game::Human>> Crew(Ptr<AppData> app) {
  return app->humans_[AppData::HUMAN_CREW];
}

// One condition line; an operand outside its table or a missing record raises.
bool Holds(Ptr<AppData> app, const Array<int32_t>& line) {
  using data::FixEvent;
  Ptr<game::Player> player = app->player_;
  switch (line[LINE_CODE]) {
    case FixEvent::TERM_MOVE_EVENT:
      return app->eventList_[line[1]]->ExeNum() > 0;
    case FixEvent::TERM_COURSE_CLEAR:
      return app->courseDataList_[line[1]]->clearNum_ > 0;
    case FixEvent::TERM_ACHIEVE_PRIZE:
      return app->prizeList_[line[1]]->isGet_ != PRIZE_NOT_ACHIEVED;
    case FixEvent::TERM_VISIT_LAND:
      return player->GetCountry()->id_ == line[1];
    case FixEvent::TERM_MONEY:
      return Lib::Comp(line[1], line[2], player->GetMoney());
    case FixEvent::TERM_POINT:
      return Lib::Comp(line[2], line[3], player->GetResearchPoint(line[1]));
    case FixEvent::TERM_FRIEND_LV: {
      Ptr<java::util::Vector<game::Human>> crew = Crew(app);
      for (int32_t i = 0; i < crew->Size(); ++i) {
        if (Lib::Comp(line[1], line[2], crew->ElementAt(i)->GetCrew()->GetLv())) return true;
      }
      return false;
    }
    case FixEvent::TERM_FRIEND_NUM:
      return Lib::Comp(line[1], line[2], Crew(app)->Size());
    case FixEvent::TERM_RANK:
      return Lib::Comp(line[1], line[2], player->GetStaminaRank());
    case FixEvent::TERM_WORLD_POW:
      return Lib::Comp(line[1], line[2], player->GetWorldPow());
    case FixEvent::TERM_VISIT_CITY: {
      Ptr<data::City> city = VisitedCity(player);
      return city != nullptr && city->id_ == line[1];
    }
    case FixEvent::TERM_TYPE_EGG_NUM:
      return Lib::Comp(line[1], line[2], player->GetWarehouseEggNum());
    default:
      return true;
  }
}

// The prizes in ascending sortID_, ties in table order.
void PrizeSort(Ptr<java::util::Vector<data::Prize>> prizes) {
  for (int32_t i = 1; i < prizes->Size(); ++i) {
    Ref<data::Prize> prize = prizes->ElementAt(i);
    int32_t j = i;
    while (j > 0 && prizes->ElementAt(j - 1)->sortID_ > prize->sortID_) {
      prizes->SetElementAt(prizes->ElementAt(j - 1), j);
      --j;
    }
    prizes->SetElementAt(prize, j);
  }
}

// The opening of a hidden home-port area shows only where its port's map has the area's
// marker cell; elsewhere it opens at once.
Ref<FormBase> OpenHideArea(Ptr<AppData> app, const Array<int32_t>& line) {
  const Ptr<data::WharfHide> hide = app->wharfHideList_[line[1]];
  Ref<game::Wharf> wharf = game::Wharf::Create(hide->cityIndex_);
  Ptr<java::util::Vector<game::map::WharfChip>> markers = wharf->wharfMap_->hideParentChip_;
  for (int32_t i = 0; i < markers->Size(); ++i) {
    if (markers->ElementAt(i)->GetHideModel() == hide) {
      return Screen(Screens().hideAreaOpen, "AppData::GameScreens::hideAreaOpen")(line[1]);
    }
  }
  hide->open_ = DONE;
  app->player_->UpdataMapInfo();
  Screen(Screens().resetOffscreen, "AppData::GameScreens::resetOffscreen")();
  return nullptr;
}

// The courses of a line (from element 2 on) that are still hidden open at the line's area. The
// lines of this kind that follow it in the script join it, so that an event opening offices all
// over the world tells of them in one notice rather than one after another.
Ref<FormBase> OpenAreaCourses(Ptr<AppData> app, Ptr<DelayEvent> ev, const Array<int32_t>& first) {
  using data::FixEvent;
  const Array<Array<int32_t>> script = app->eventList_[ev->eventID_]->moveScript_;
  auto courses = New<java::util::Vector<data::CourseData>>();
  Ptr<data::WharfArea> office;
  for (Array<int32_t> line = first;;) {
    for (int32_t i = 2; i < line.Length(); ++i) {
      Ptr<data::CourseData> course = app->courseDataList_[line[i]];
      if (course->hide_ == COURSE_OPEN) continue;
      courses->AddElement(course);
      if (office == nullptr) office = app->wharfAreaList_[line[1]];
    }
    if (script.IsNull() || ev->exeLine_ >= script.Length() ||
        script[ev->exeLine_][LINE_CODE] != FixEvent::EVENT_TYPE_OPEN_AREA_COURSE) {
      break;
    }
    line = script[ev->exeLine_++];
  }
  if (courses->Size() == 0) return nullptr;
  return Screen(Screens().openQuest, "AppData::GameScreens::openQuest")(office, courses);
}

Ref<FormBase> OpenPrizeGroup(Ptr<AppData> app, const Array<int32_t>& line) {
  auto prizes = New<java::util::Vector<data::Prize>>();
  for (const Ref<data::Prize>& prize : app->prizeList_) {
    if (prize == nullptr || prize->groupID_ != line[1]) continue;
    prize->groupOpen_ = DONE;
    prize->find_ = DONE;
    prizes->AddElement(prize);
  }
  if (prizes->Size() == 0) return nullptr;
  PrizeSort(prizes);
  return Screen(Screens().prizeTermList, "AppData::GameScreens::prizeTermList")(
      PRIZE_TERM_LIST_OPENED, prizes);
}

Ref<FormBase> BigEvent(Ptr<AppData> app, Ptr<DelayEvent> ev, const Array<int32_t>& line) {
  String rep = ev->repParam_;
  if (line.Length() > BIG_EVENT_PLAIN_LENGTH) {
    Ptr<data::City> city = VisitedCity(app->player_);
    if (city != nullptr) rep = city->GetName();
  }
  // Translated before it is filled: a text with the port's name in it matches no translation.
  const String text =
      StringUtil::Replace(Language::TranslateText(app->evMessageList_[line[2]], true), rep);
  return Screen(Screens().bigEvent, "AppData::GameScreens::bigEvent")(line[1], text);
}

// The outcome of one action line: a screen to show, or on to the next line, or a pause.
struct Step {
  Ref<FormBase> screen;
  bool next = false;
};

Step Next() { return Step{nullptr, true}; }
Step Pause() { return Step{nullptr, false}; }
Step Show(Ref<FormBase> screen) {
  if (screen == nullptr) return Next();
  return Step{screen, false};
}

Step RunLine(Ptr<AppData> app, Ptr<DelayEvent> ev, const Array<int32_t>& line, bool delay) {
  using data::FixEvent;
  switch (line[LINE_CODE]) {
    case FixEvent::EVENT_TYPE_TALK:
      return Show(Screen(Screens().talk, "AppData::GameScreens::talk")(
          line[1], ev->charType_, ev->charIndex_, ev->repParam_));
    case FixEvent::EVENT_TYPE_DELAY:
      if (!delay) return Next();
      ev->delayFrame_ = line[1];
      return Pause();
    case FixEvent::EVENT_TYPE_NEWS:
      return Show(Screen(Screens().news, "AppData::GameScreens::news")(line[1], ev->repParam_));
    case FixEvent::EVENT_TYPE_WAHRF_AREA_OPEN:
      return Show(OpenHideArea(app, line));
    case FixEvent::EVENT_TYPE_SHIP_GET:
      if (app->player_->CheckEventFlag(game::Player::FLAG_GET_SHIP)) return Next();
      return Show(Screen(Screens().shipGet, "AppData::GameScreens::shipGet")());
    case FixEvent::EVENT_TYPE_OPEN_COURSE:
      app->courseDataList_[line[1]]->hide_ = COURSE_OPEN;
      return Next();
    case FixEvent::EVENT_TYPE_GET_EQUIP:
    case FixEvent::EVENT_TYPE_GET_CHIP:
    case FixEvent::EVENT_TYPE_GET_STAMINA:
    case FixEvent::EVENT_TYPE_GET_RESOURCES:
    case FixEvent::EVENT_TYPE_GET_WHARF_BLOCK:
    case FixEvent::EVENT_TYPE_GET_POINT:
    case FixEvent::EVENT_TYPE_GET_ITEM:
    case FixEvent::EVENT_TYPE_GET_TREASURE:
    case FixEvent::EVENT_TYPE_GET_MONEY:
      // The line itself is the reward descriptor.
      return Show(Screen(Screens().getEvent, "AppData::GameScreens::getEvent")(line));
    case FixEvent::EVENT_TYPE_OPEN_AREA_COURSE:
      return Show(OpenAreaCourses(app, ev, line));
    case FixEvent::EVENT_TYPE_SHOW_SURVEY: {
      // An area already shown costs the event one tick, and it goes on at its next step.
      const Ptr<data::LandArea> area = app->landAreaList_[line[1]];
      if (area->show_ == DONE) return Pause();
      if (app->player_->landMap_->GetSearchParent(area) != nullptr) {
        return Show(Screen(Screens().openLandArea, "AppData::GameScreens::openLandArea")(area));
      }
      area->show_ = DONE;
      return Next();
    }
    case FixEvent::EVENT_TYPE_OPEN_PRIZE:
      return Show(OpenPrizeGroup(app, line));
    case FixEvent::EVENT_TYPE_BIG_EVENT:
      return Show(BigEvent(app, ev, line));
    case FixEvent::EVENT_TYPE_WHARF_BLOCK_LIMIT:
      app->player_->EventFlagOn(game::Player::FLAG_WHARF_LIMIT);
      return Next();
    default:
      return Next();
  }
}

// The slots of the event table whose event may still start by itself, in table order: every
// slot that holds an event which is not spent and has a condition (FixEvent::MayStartByItself).
// A tick with an empty queue asks them in that order for the first that starts; an empty slot,
// a spent event or one without a condition would answer no and change nothing (ExeAutoEvent
// returns before the condition for a spent event, and an absent or empty condition holds without
// a line being run), so asking only these gives the same event, and the same condition scripts
// are run up to it. In a late game most events are spent or are started only by the game's code,
// and asking them all read every event's record each tick.
//
// What was found is kept until the table or an event changes. The kept slots stand for the table
// whose elements begin at `elements` and number `length`, as it stood when FixEvent::Changes()
// read `changes`. That count moves whenever an event is made and whenever an event's oneLimit_,
// exeNum_ or condition script is written (they are private, behind setters), which covers every
// way a slot's answer can change: a start, a new game, a load, the recovery of a lost opening, a
// table of new events in place of the old (a new array, or new events written into slots). The
// table is otherwise written only whole (the data load and the fix-up of the boot build a new
// array while the old one still holds its elements, so a new table never starts where the one it
// replaces did). The kept slots mark themselves as standing for no table (`changes` = -1) until
// they are complete, so a failure part way leaves nothing to reuse. In debug builds every reuse
// is checked against a fresh look.
struct StartableEvents {
  const Ref<data::FixEvent>* elements = nullptr;
  int32_t length = -1;
  int64_t changes = -1;
  std::vector<int32_t> slots;
};

void FindStartable(const Array<Ref<data::FixEvent>>& table, std::vector<int32_t>& slots) {
  slots.clear();
  for (int32_t i = 0; i < table.Length(); ++i) {
    if (table[i] != nullptr && table[i]->MayStartByItself()) slots.push_back(i);
  }
}

const std::vector<int32_t>& CanStart(const Array<Ref<data::FixEvent>>& table) {
  static StartableEvents kept;
  const int64_t changes = data::FixEvent::Changes();
  if (kept.changes != changes || kept.elements != table.Data() || kept.length != table.Length()) {
    kept.changes = -1;
    FindStartable(table, kept.slots);
    kept.elements = table.Data();
    kept.length = table.Length();
    kept.changes = changes;
    return kept.slots;
  }
#ifndef NDEBUG
  std::vector<int32_t> fresh;
  FindStartable(table, fresh);
  if (fresh != kept.slots) {
    throw IllegalStateException(u"an event or the event table changed past the setters");
  }
#endif
  return kept.slots;
}

}  // namespace

namespace data {

// A started event counts as run from the moment it is started, before any of its screens shows.
bool FixEvent::StartEvent(int32_t charType, int32_t charIndex, const String& rep) {
  if (Spent()) return false;
  SetExeNum(exeNum_ + 1);
  AppData::GetInstance()->player_->delayEventStock_->InsertElementAt(
      New<DelayEvent>(id_, charType, charIndex, rep), 0);
  return true;
}

bool FixEvent::ExeEvent(int32_t charType, int32_t charIndex, const String& rep) {
  return ExeTutorial(charType, charIndex, rep);
}

bool FixEvent::ExeTutorial(int32_t charType, int32_t charIndex, const String& rep) {
  if (Spent()) return false;
  SetExeNum(exeNum_ + 1);
  Ref<DelayEvent> ev = New<DelayEvent>(id_, charType, charIndex, rep);
  Ptr<AppData> app = AppData::GetInstance();
  for (Ref<FormBase> screen = ExeEvent(ev, true); screen != nullptr; screen = ExeEvent(ev, true)) {
    app->Push(screen);
  }
  return true;
}

Ref<game::DelayEvent> FixEvent::ExeAutoEvent(bool exe, bool term) {
  if (!exe) return nullptr;
  if (Spent()) return nullptr;
  if (term && !Term(termScript_)) return nullptr;
  SetExeNum(exeNum_ + 1);
  return New<DelayEvent>(id_);
}

// A line that cannot be evaluated does not hold: an event must not start, and a repeatable one
// start again at every empty queue, on a condition that was never met.
bool FixEvent::Term(const Array<Array<int32_t>>& script) {
  if (script.IsNull() || script.Length() == 0) return false;
  Ptr<AppData> app = AppData::GetInstance();
  for (const Array<int32_t>& line : script) {
    try {
      if (!Holds(app, line)) return false;
    } catch (const Exception& e) {
      Log::Info(&e);
      Lib::Log(u"err=" + String::FromInt(line.IsNull() || line.Length() == 0 ? -1 : line[0]));
      return false;
    }
  }
  return true;
}

Ref<FormBase> FixEvent::ExeEvent(Ptr<game::DelayEvent> ev, bool delay) {
  if (delay) --ev->delayFrame_;
  if (ev->delayFrame_ < 0) ev->delayFrame_ = 0;
  if (ev->delayFrame_ > 0 || ev->active_ == EVENT_ENDED) return nullptr;

  Ptr<AppData> app = AppData::GetInstance();
  const Array<Array<int32_t>> script = app->eventList_[ev->eventID_]->moveScript_;
  const int32_t lines = script.IsNull() ? 0 : script.Length();
  while (ev->exeLine_ < lines) {
    const int32_t index = ev->exeLine_++;
    const Array<int32_t> line = script[index];
    if (line[LINE_CODE] > LAST_STEP_CODE) continue;
    try {
      const Step step = RunLine(app, ev, line, delay);
      if (!step.next) return step.screen;
    } catch (const Exception&) {
      if (Config::DEBUG) {
        Lib::Log(u"err scr=" + String::FromInt(line[LINE_CODE]) + u" line=" +
                 String::FromInt(index));
      }
      throw;
    }
  }
  ev->active_ = EVENT_ENDED;
  return nullptr;
}

}  // namespace data

namespace main {

bool AppData::StartEvent(int32_t index, int32_t charType, int32_t charIndex, const String& rep) {
  if (eventList_.IsNull() || index < 0 || index >= eventList_.Length() ||
      eventList_[index] == nullptr) {
    if (Config::DEBUG) {
      Lib::Log(u"イベント番号" + String::FromInt(index) + u"は存在しません");
    }
    return false;
  }
  return eventList_[index]->StartEvent(charType, charIndex, rep);
}

// A number without an event has never run.
bool AppData::CheckEvent(int32_t index) {
  if (eventList_.IsNull() || index < 0 || index >= eventList_.Length()) return false;
  const Ptr<data::FixEvent> event = eventList_[index];
  return event != nullptr && event->CheckEvent();
}

bool AppData::ExeEvent(int32_t state) {
  const bool onGameScreen = state == FORMID_GAME;
  int32_t phase = PHASE_START;
  try {
    Ptr<java::util::Vector<DelayEvent>> queue = player_->delayEventStock_;
    // Off the game screen no event starts by itself (ExeAutoEvent(false) answers null and
    // changes nothing), nor a spent one or one without a condition: only the slots that CanStart
    // keeps are asked.
    if (onGameScreen && queue->Size() == 0 && !eventList_.IsNull()) {
      const std::vector<int32_t>& slots = CanStart(eventList_);
      for (size_t k = 0; k < slots.size(); ++k) {
        Ptr<data::FixEvent> event = eventList_[slots[k]];
        if (event == nullptr) continue;
        Ref<DelayEvent> ev = event->ExeAutoEvent(true);
        if (ev == nullptr) continue;
        queue->InsertElementAt(ev, 0);
        break;
      }
    }

    // Oldest first. A step may start another event, which joins the queue for the next tick.
    phase = PHASE_ADVANCE;
    Array<Ref<DelayEvent>> running(queue->Size());
    for (int32_t i = 0; i < running.Length(); ++i) running[i] = queue->ElementAt(i);
    for (int32_t i = running.Length() - 1; i >= 0; --i) {
      Ptr<DelayEvent> ev = running[i];
      for (Ref<FormBase> screen = data::FixEvent::ExeEvent(ev, onGameScreen); screen != nullptr;
           screen = data::FixEvent::ExeEvent(ev, onGameScreen)) {
        eventFormStock_->AddElement(screen);
      }
      if (ev->active_ == EVENT_ENDED) queue->RemoveElement(ev);
    }

    phase = PHASE_SHOW;
    if (eventFormStock_->Size() == 0) return false;
    Ref<Object> screen = eventFormStock_->ElementAt(0);
    eventFormStock_->RemoveElementAt(0);
    return Push(Cast<FormBase>(screen));
  } catch (const Exception& e) {
    Lib::Log(u"err=" + String::FromInt(phase));
    Log::Info(&e);
    throw;
  }
}

}  // namespace main

}  // namespace marrowtide
