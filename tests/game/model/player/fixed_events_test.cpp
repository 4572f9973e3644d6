// The fixed events at play: their conditions, their gates and counts, and the tick's driver that
// starts them, advances them and shows one screen a tick. The screens are stand-ins that record
// what they were made for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/course_data.h"
#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/model/actors/human.h"
#include "game/model/player/delay_event.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/library/app/stack_fixture.h"

using marrowtide::data::CourseData;
using marrowtide::data::FixEvent;
using marrowtide::data::LandArea;
using marrowtide::game::DelayEvent;
using marrowtide::game::Player;
using marrowtide::main::AppData;

namespace {

using Script = std::vector<std::vector<int32_t>>;

// Each row keeps its own length, so a script can hold lines of different sizes, including one with
// a missing operand. An empty script becomes an array of length 0, not null.
Array<Array<int32_t>> Lines(const Script& script) {
  Array<Array<int32_t>> lines(static_cast<int32_t>(script.size()));
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const std::vector<int32_t>& line = script[static_cast<size_t>(i)];
    lines[i] = Array<int32_t>(static_cast<int32_t>(line.size()));
    for (int32_t j = 0; j < lines[i].Length(); ++j) lines[i][j] = line[static_cast<size_t>(j)];
  }
  return lines;
}

// A one-limit of 0 lets the event run once a game and 1 makes it repeatable. An empty `term` is
// stored as null, meaning no condition: such an event does not start by itself, but StartEvent can
// still start it. The id should match the slot the event is put in, because the script that runs
// is looked up by that number.
Ref<FixEvent> Event(int32_t id, int8_t oneLimit, const Script& term, const Script& move) {
  auto event = New<FixEvent>();
  event->id_ = id;
  event->SetOneLimit(oneLimit);
  event->SetTermScript(term.empty() ? nullptr : Lines(term));
  event->moveScript_ = Lines(move);
  return event;
}

constexpr int32_t TALK = FixEvent::EVENT_TYPE_TALK;
constexpr int32_t WAIT = FixEvent::EVENT_TYPE_DELAY;
constexpr int32_t SURVEY = FixEvent::EVENT_TYPE_SHOW_SURVEY;
constexpr int32_t OPEN_COURSE = FixEvent::EVENT_TYPE_OPEN_COURSE;
constexpr int32_t MONEY = FixEvent::TERM_MONEY;
constexpr int32_t RAN = FixEvent::TERM_MOVE_EVENT;
// The operand stands on the left: {MONEY, 500, 1} asks whether 500 <= money, so it reads as "at
// least 500".
constexpr int32_t LESS_OR_EQUAL = 1;

// The fixture joins the screen stack of StackTest with an AppData holding one course, one land
// area, one empty crew list and a new player. Tests fill eventList_, call Tick and compare names:
// the talk maker is replaced by one that returns a form called "talk" plus its number, so the name
// on top tells which script line ran.
class FixedEventsTest : public app_test::StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    game_ = AppData::CreateForTools();
    game_->InitSystemSaveData();
    game_->player_ = New<Player>();
    game_->humans_ = Array<Ref<java::util::Vector<marrowtide::game::Human>>>::Of(
        {New<java::util::Vector<marrowtide::game::Human>>()});
    game_->eventFormStock_ = New<java::util::Vector<Object>>();
    game_->courseDataList_ = Array<Ref<CourseData>>::Of({New<CourseData>()});
    game_->landAreaList_ = Array<Ref<LandArea>>::Of({New<LandArea>()});
    // The makers are copied before one is replaced. They are shared through a static accessor, so
    // a changed maker would otherwise reach later tests.
    saved_ = AppData::Screens();
    AppData::Screens().talk = [this](int32_t talk, int32_t, int32_t,
                                     const String&) -> Ref<selka::tessel::form::FormBase> {
      return New<app_test::TestForm>("talk" + std::to_string(talk));
    };
  }
  void TearDown() override {
    AppData::Screens() = saved_;
    game_->eventList_ = nullptr;
    game_->courseDataList_ = nullptr;
    game_->landAreaList_ = nullptr;
    game_->player_ = nullptr;
    game_->humans_ = nullptr;
    // Screens that a test left waiting are dropped here, or they could be shown in a later test's
    // first tick.
    game_->eventFormStock_->RemoveAllElements();
    StackTest::TearDown();
  }

  // The name of the top screen, or "" for none.
  std::string Top() {
    Ptr<selka::tessel::form::FormBase> top = manager_->GetTopForm();
    // The cast relies on the stack holding only TestForm screens, which is why the tests use
    // makers that produce them.
    return top == nullptr ? "" : Cast<app_test::TestForm>(top)->name_;
  }
  // One game-screen tick; the name of the screen it pushed, or "".
  std::string Tick() {
    const int32_t before = manager_->Count();
    if (!game_->ExeEvent(AppData::FORMID_GAME)) return "";
    EXPECT_EQ(manager_->Count(), before + 1);
    const std::string pushed = Top();
    manager_->GetTopForm()->Pop();
    Frame();
    return pushed;
  }
  // Counts the started events whose script has not ended. Screens already made but still waiting
  // for their tick are not included.
  int32_t Queued() { return game_->player_->delayEventStock_->Size(); }

  Ref<AppData> game_;
  AppData::GameScreens saved_;
};

TEST_F(FixedEventsTest, AConditionHoldsOnlyWhenEveryLineDoes) {
  game_->player_->money_->Set(500);
  // Event 1 is marked as having run and event 0 is not, so the same condition code can be checked
  // with both outcomes.
  game_->eventList_ = Array<Ref<FixEvent>>::Of({Event(0, 0, {}, {}), Event(1, 0, {}, {})});
  game_->eventList_[1]->SetExeNum(1);
  struct Case {
    const char* what;
    Script script;
    bool holds;
  };
  // All cases share this state: money 500, two events, one course, no crew and no ship. A line
  // that compares is checked on its boundary, 500 holding and 501 failing. An unknown code counts
  // as fulfilled, while a known code with an index or operand that cannot be read counts as
  // failed. In the last case the money line holds, so the evaluation does reach event 7.
  const Case cases[] = {
      {"no lines", {}, false},
      {"enough money", {{MONEY, 500, LESS_OR_EQUAL}}, true},
      {"too little money", {{MONEY, 501, LESS_OR_EQUAL}}, false},
      {"an event that ran", {{RAN, 1}}, true},
      {"an event that did not", {{RAN, 0}}, false},
      {"the first failing line decides", {{RAN, 0}, {MONEY, 1, LESS_OR_EQUAL}}, false},
      {"an unknown code", {{99, 1, 2}}, true},
      {"a course not cleared", {{FixEvent::TERM_COURSE_CLEAR, 0}}, false},
      {"no crew to have a level", {{FixEvent::TERM_FRIEND_LV, 0, LESS_OR_EQUAL}}, false},
      {"no crew to count", {{FixEvent::TERM_FRIEND_NUM, 0, LESS_OR_EQUAL}}, true},
      {"no ship to visit a city", {{FixEvent::TERM_VISIT_CITY, 0}}, false},
      // Lines that cannot be evaluated do not hold.
      {"a course outside the table", {{FixEvent::TERM_COURSE_CLEAR, 5}}, false},
      {"a missing operand", {{MONEY}}, false},
      {"an event outside the table", {{MONEY, 1, LESS_OR_EQUAL}, {RAN, 7}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixEvent::Term(c.script.empty() ? Array<Array<int32_t>>(0) : Lines(c.script)),
              c.holds)
        << c.what;
  }
  // Null and an empty script agree: without lines a condition does not hold, which keeps events
  // without a condition from starting by themselves.
  EXPECT_FALSE(FixEvent::Term(nullptr));
}

TEST_F(FixedEventsTest, AnEventOfOneRunStartsOnceAndARepeatableOneEveryTime) {
  // Slot 1 is null on purpose, so the loop at the end covers an empty slot, an index past the end
  // and a negative one.
  game_->eventList_ = Array<Ref<FixEvent>>::Of(
      {Event(0, 0, {}, {{TALK, 1}}), nullptr, Event(2, 1, {}, {{TALK, 2}})});
  EXPECT_TRUE(game_->StartEvent(0));
  // The refused start must change neither the run count nor the queue. That is why three entries
  // are expected later from four calls.
  EXPECT_FALSE(game_->StartEvent(0, u"again"));
  EXPECT_EQ(game_->eventList_[0]->ExeNum(), 1);
  EXPECT_TRUE(game_->CheckEvent(0));
  EXPECT_TRUE(game_->StartEvent(2, 5, 3, u"rep"));
  EXPECT_TRUE(game_->StartEvent(2));
  EXPECT_EQ(game_->eventList_[2]->ExeNum(), 2);
  ASSERT_EQ(Queued(), 3);
  // Newest first.
  Ptr<DelayEvent> second = game_->player_->delayEventStock_->ElementAt(1);
  EXPECT_EQ(second->eventID_, 2);
  EXPECT_EQ(second->charType_, 5);
  EXPECT_EQ(second->charIndex_, 3);
  EXPECT_EQ(second->repParam_, u"rep");

  // No record: nothing starts, and it never ran.
  for (const int32_t index : {1, 3, -1}) {
    EXPECT_FALSE(game_->StartEvent(index)) << index;
    EXPECT_FALSE(game_->CheckEvent(index)) << index;
  }
}

// An event whose condition cannot be evaluated must not start, and a repeatable one must not
// start again at every empty queue.
TEST_F(FixedEventsTest, AConditionThatCannotBeEvaluatedStartsNothing) {
  // The table holds one course, so course 9 cannot be looked up. The event is repeatable, so a
  // condition wrongly taken as true would show talk1 in each of the three ticks.
  game_->eventList_ =
      Array<Ref<FixEvent>>::Of({Event(0, 1, {{FixEvent::TERM_COURSE_CLEAR, 9}}, {{TALK, 1}})});
  for (int32_t tick = 0; tick < 3; ++tick) EXPECT_EQ(Tick(), "") << tick;
  EXPECT_EQ(game_->eventList_[0]->ExeNum(), 0);
  EXPECT_EQ(Queued(), 0);
}

TEST_F(FixedEventsTest, EventsThatHoldStartOneATickInTableOrderAndShowOneScreenATick) {
  game_->eventList_ = Array<Ref<FixEvent>>::Of({
      Event(0, 0, {{MONEY, 0, LESS_OR_EQUAL}}, {{TALK, 10}, {TALK, 11}}),
      Event(1, 0, {{MONEY, 0, LESS_OR_EQUAL}}, {{TALK, 20}}),
      Event(2, 0, {}, {{TALK, 30}}),
  });
  // The first event queues both its screens in one tick and shows the first.
  EXPECT_EQ(Tick(), "talk10");
  EXPECT_EQ(game_->eventList_[1]->ExeNum(), 0) << "one event starts a tick";
  EXPECT_EQ(Queued(), 0) << "its script has ended";
  // The second screen waits for the next tick; the second event starts beside it.
  EXPECT_EQ(Tick(), "talk11");
  EXPECT_EQ(game_->eventList_[1]->ExeNum(), 1);
  EXPECT_EQ(Tick(), "talk20");
  EXPECT_EQ(Tick(), "");
  // Without a condition an event never starts by itself.
  EXPECT_EQ(game_->eventList_[2]->ExeNum(), 0);

  // Off the game screen nothing starts and no wait counts down.
  EXPECT_TRUE(game_->eventList_[2]->ExeAutoEvent(true, false) != nullptr);
  EXPECT_TRUE(game_->eventList_[2]->ExeAutoEvent(true, false) == nullptr) << "once a game";
  // The gate is set back and a condition that holds is given, so the event could start now. That
  // it does not is due to the form id alone.
  game_->eventList_[2]->SetExeNum(0);
  game_->eventList_[2]->SetTermScript(Lines({{MONEY, 0, LESS_OR_EQUAL}}));
  EXPECT_FALSE(game_->ExeEvent(AppData::FORMID_SUB));
  EXPECT_EQ(game_->eventList_[2]->ExeNum(), 0);
}

// A tick asks only the events that can still start by themselves; one that was spent or had no
// condition is asked again as soon as its gate is set back, it becomes repeatable, it is given a
// condition, or the table changes.
TEST_F(FixedEventsTest, ASpentEventStartsAgainOnceItsGateOrTheTableChanges) {
  // Holds for any balance of 0 or more, so the gate, the table and the repeat limit alone decide
  // whether an event starts.
  const Script always = {{MONEY, 0, LESS_OR_EQUAL}};
  Ref<FixEvent> first = Event(0, 0, always, {{TALK, 1}});
  Ref<FixEvent> second = Event(1, 0, always, {{TALK, 2}});
  // An event runs the script of the slot its number names: the third ends up in slot 4.
  Ref<FixEvent> third = Event(4, 0, {}, {{TALK, 6}});
  // Spent before it enters the table, so the first step must pass over it and show talk2.
  first->SetExeNum(1);
  game_->eventList_ = Array<Ref<FixEvent>>::Of({first, second, third});
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> shown;
  };
  // The steps run in order on the same events, and each begins with the state the one before left.
  // A trailing "" proves that the event started just once. Moving or removing a step changes what
  // the later ones show.
  const Step steps[] = {
      {"the one not spent starts", [] {}, {"talk2", ""}},
      {"a gate set back", [&] { first->SetExeNum(0); }, {"talk1", ""}},
      {"a new game", [&] { second->NewGame(); }, {"talk2", ""}},
      {"made repeatable", [&] { second->SetOneLimit(1); }, {"talk2", "talk2"}},
      {"once again", [&] { second->SetOneLimit(0); }, {""}},
      {"a new event in a slot",
       [&] {
         // The slot is written directly, without a setter on any event, so the change has to be
         // noticed in the table itself.
         game_->eventList_[1] = Event(1, 0, always, {{TALK, 3}});
       },
       {"talk3", ""}},
      {"a new table of the same events and one more",
       [&] {
         // The two spent events move up one slot and stay spent, so only the new event in slot 3
         // starts. The third event now stands in slot 4, which matches its number; the last step
         // needs this to show talk6.
         game_->eventList_ = Array<Ref<FixEvent>>::Of(
             {nullptr, first, second, Event(3, 0, always, {{TALK, 4}}), third});
       },
       {"talk4", ""}},
      {"the table emptied and filled again",
       [&] {
         // One slot is emptied and another filled, so the number of events in the table is the
         // same as before. A count alone would not reveal the change.
         game_->eventList_[3] = nullptr;
         game_->eventList_[0] = Event(0, 0, always, {{TALK, 5}});
       },
       {"talk5", ""}},
      {"a condition given", [&] { third->SetTermScript(Lines(always)); }, {"talk6", ""}},
  };
  for (const Step& step : steps) {
    step.change();
    for (const std::string& shown : step.shown) EXPECT_EQ(Tick(), shown) << step.what;
  }
}

TEST_F(FixedEventsTest, AWaitOfNTicksResumesInTheNthTickAfter) {
  // Tick 1 shows talk1 and sets the wait of 3. Ticks 2 and 3 are empty, and tick 4 shows talk2 and
  // meets the wait of 0. Even that wait ends the run for this tick, so talk3 comes in tick 5.
  game_->eventList_ = Array<Ref<FixEvent>>::Of(
      {Event(0, 0, {}, {{TALK, 1}, {WAIT, 3}, {TALK, 2}, {WAIT, 0}, {TALK, 3}})});
  ASSERT_TRUE(game_->StartEvent(0));
  EXPECT_EQ(Tick(), "talk1");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), "talk2") << "three ticks after the wait was set";
  EXPECT_EQ(Tick(), "talk3") << "a wait of 0 resumes in the next tick";
  EXPECT_EQ(Queued(), 0);
}

TEST_F(FixedEventsTest, AnEventRunAtOnceStopsAtItsFirstWait) {
  game_->courseDataList_[0]->hide_ = 0;
  game_->eventList_ = Array<Ref<FixEvent>>::Of(
      {Event(0, 1, {}, {{TALK, 1}, {TALK, 2}, {WAIT, 5}, {TALK, 3}, {OPEN_COURSE, 0}})});
  const int32_t before = manager_->Count();
  // Called on the event itself, the script runs outside the tick's driver: both screens are pushed
  // in one call, with talk2 on top, and the limit of one screen a tick does not apply. Since the
  // run has no queue entry, nothing can resume it after the wait, yet it still counts as a run.
  EXPECT_TRUE(game_->eventList_[0]->ExeEvent());
  EXPECT_EQ(manager_->Count(), before + 2);
  EXPECT_EQ(Top(), "talk2");
  EXPECT_EQ(Queued(), 0) << "the run is not queued";
  EXPECT_EQ(game_->courseDataList_[0]->hide_, 0) << "the lines after the wait are dropped";
  EXPECT_EQ(game_->eventList_[0]->ExeNum(), 1);
}

TEST_F(FixedEventsTest, AnAreaAlreadyShownHoldsTheEventForOneTick) {
  game_->landAreaList_[0]->show_ = 0;
  game_->courseDataList_[0]->hide_ = 0;
  game_->eventList_ =
      Array<Ref<FixEvent>>::Of({Event(0, 0, {}, {{SURVEY, 0}, {OPEN_COURSE, 0}, {TALK, 1}})});
  ASSERT_TRUE(game_->StartEvent(0));
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(game_->courseDataList_[0]->hide_, 0);
  EXPECT_EQ(Tick(), "talk1");
  EXPECT_EQ(game_->courseDataList_[0]->hide_, 1);
}

TEST_F(FixedEventsTest, AScreenWithoutItsMakerIsAMissingHook) {
  AppData::Screens().news = nullptr;
  game_->eventList_ = Array<Ref<FixEvent>>::Of({Event(0, 0, {}, {{FixEvent::EVENT_TYPE_NEWS, 1}})});
  // Starting only queues the event, so it succeeds without the maker. The exception comes when the
  // tick reaches the line that needs the screen.
  ASSERT_TRUE(game_->StartEvent(0));
  EXPECT_THROW(game_->ExeEvent(AppData::FORMID_GAME), MissingHookException);
}

}  // namespace
