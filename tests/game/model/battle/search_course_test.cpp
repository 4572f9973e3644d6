// The course walk: how a fresh walk lays out its events, the walk from event to event up to the
// goal, the restart with the events left, the timing of a found chest and of an opened one, and
// the planted flag that stands to the end beside the plain and heal effects that last their sheets.

#include "game/model/battle/search_course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/data/course_data.h"
#include "game/data/search_event.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/state/app_data.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/util/config.h"
#include "tests/support/blank_play.h"
#include "tests/support/kept.h"
#include "tests/support/screen_manager_kept.h"

using marrowtide::data::CourseData;
using marrowtide::data::SearchEvent;
using marrowtide::ext::util::Lib;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::game::PlayerHooks;
using marrowtide::game::SearchCourse;
using marrowtide::main::AppData;

namespace {

constexpr int32_t PLAIN = 0;
constexpr int32_t HEART = 1;
constexpr int32_t ONCE = 2;
constexpr int32_t LENGTH = 400;

Ref<SearchEvent> Event(int32_t object, std::initializer_list<Array<int32_t>> script) {
  Ref<SearchEvent> ev = New<SearchEvent>();
  ev->oneLimit_ = 1;
  ev->showObj_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({object})});
  ev->script_ = Array<Array<int32_t>>::Of(script);
  return ev;
}

class SearchCourseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    savedEvents_ = app_->searchEventList_;
    savedCourses_ = app_->courseDataList_;
    // The plain event stands alone; the heart heals the party fully; the last runs once a game.
    Ref<SearchEvent> once = Event(SearchEvent::SHOW_OBJ_MINI_HEART,
                                  {Array<int32_t>::Of({SearchEvent::SCR_FULL_HEAL, 0})});
    once->oneLimit_ = 0;
    app_->searchEventList_ =
        Array<Ref<SearchEvent>>::Of({Event(SearchEvent::SHOW_OBJ_NONE, {}),
                                     Event(SearchEvent::SHOW_OBJ_MINI_HEART,
                                           {Array<int32_t>::Of({SearchEvent::SCR_FULL_HEAL, 0})}),
                                     once});
    course_ = New<CourseData>();
    course_->id_ = 0;
    course_->length_ = LENGTH;
    course_->eventNum_ = Array<int32_t>::Of({4, 4});
    course_->eventInterval_ = Array<int32_t>::Of({2, 2});
    course_->randomEvent_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({100, HEART})});
    app_->courseDataList_ = Array<Ref<CourseData>>::Of({course_});
    saved_hooks_ = PlayerHooks::Get();
    Lib::random().SetSeed(11);
  }
  void TearDown() override {
    PlayerHooks::Get() = saved_hooks_;
    app_->searchEventList_ = savedEvents_;
    app_->courseDataList_ = savedCourses_;
  }

  static std::vector<int32_t> Ids(Ptr<SearchCourse> walk) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < walk->event_->Size(); ++i)
      ids.push_back(walk->event_->ElementAt(i)->id_);
    return ids;
  }
  static std::vector<int32_t> Xs(Ptr<SearchCourse> walk) {
    std::vector<int32_t> xs;
    for (int32_t i = 0; i < walk->event_->Size(); ++i) {
      xs.push_back(walk->event_->ElementAt(i)->obj_[0][SearchEvent::OBJ_X]);
    }
    return xs;
  }
  // Ticks the walk until its window starts closing; the ticks, or -1 after `limit`.
  static int32_t WalkToEnd(Ptr<SearchCourse> walk, int32_t limit = 5000) {
    for (int32_t tick = 1; tick <= limit; ++tick) {
      EXPECT_FALSE(walk->ProSearch());
      if (walk->processStep_ == 2) return tick;
    }
    return -1;
  }

  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Array<Ref<SearchEvent>> savedEvents_;
  Array<Ref<CourseData>> savedCourses_;
  PlayerHooks saved_hooks_;
  Ref<CourseData> course_;
};

// Every run of two random events is followed by the plain event, and the events stand evenly
// along the course, the last at its very end.
TEST_F(SearchCourseTest, AFreshWalkLaysOutRunsOfRandomEventsBetweenPlainOnes) {
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->StartSearch();
  EXPECT_EQ(Ids(walk), (std::vector<int32_t>{HEART, HEART, PLAIN, HEART}));
  EXPECT_EQ(Xs(walk), (std::vector<int32_t>{100, 200, 300, 400}));
  EXPECT_EQ(walk->active_, 0);
  EXPECT_EQ(walk->playerPosX_, -40.0f);
}

TEST_F(SearchCourseTest, FixedEventsCountTowardTheTotalAndRunOnceOnlyUntilTheyHaveRun) {
  course_->eventNum_ = Array<int32_t>::Of({2, 2});
  course_->fixEvent_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({60, HEART}), Array<int32_t>::Of({30, ONCE})});
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->FirstStart();
  EXPECT_EQ(Ids(walk), (std::vector<int32_t>{ONCE, HEART}));
  // Once it has run, the once-only event leaves room for a random one.
  app_->searchEventList_[ONCE]->exeNum_ = 1;
  walk->event_->RemoveAllElements();
  walk->FirstStart();
  EXPECT_EQ(Ids(walk), (std::vector<int32_t>{HEART, HEART}));
}

// A table that can never give an event draws none: the walk holds plain events only.
TEST_F(SearchCourseTest, ARandomTableWithoutAnEventGivesPlainEvents) {
  course_->randomEvent_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({100, -1})});
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->FirstStart();
  EXPECT_EQ(Ids(walk), (std::vector<int32_t>{PLAIN, PLAIN, PLAIN, PLAIN}));
}

// Without any walker in the party the walk still reaches its goal: each heart waits ten ticks in
// reach, the flag is planted and the three jumps end the walk cleared.
TEST_F(SearchCourseTest, AWalkWithoutAWalkerReachesTheGoal) {
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->StartSearch();
  ASSERT_GT(WalkToEnd(walk), 0);
  EXPECT_EQ(walk->courseClear_, 0);
  EXPECT_EQ(walk->clearFlag_, 0);
  EXPECT_EQ(walk->perfect_, 0);
  EXPECT_EQ(walk->event_->Size(), 0);
  EXPECT_EQ(app_->searchEventList_[HEART]->exeNum_, 3);
  EXPECT_EQ(app_->searchEventList_[PLAIN]->exeNum_, 1);
  // The planted flag stays for the rest of the walk.
  EXPECT_EQ(walk->CheckEffectNum(SearchCourse::EFF_TYPE_FLAG), 1);
}

TEST_F(SearchCourseTest, AHeartIsReachedOnlyAfterTenTicksInReach) {
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->StartSearch();
  Ptr<SearchCourse::Event> first = walk->event_->ElementAt(0);
  // The walker meets the heart within reach, and its command counts the first tick there.
  while (walk->script_->Size() == 0) ASSERT_FALSE(walk->ProSearch());
  EXPECT_LE(std::abs(walk->playerPosX_ - 100.0f), 16.0f);
  for (int32_t tick = 2; tick < 10; ++tick) {
    walk->ProSearch();
    EXPECT_EQ(first->obj_[0][SearchEvent::OBJ_SHOW], 0) << tick;
  }
  walk->ProSearch();
  EXPECT_EQ(first->obj_[0][SearchEvent::OBJ_SHOW], 1);
  EXPECT_EQ(walk->CheckEffectNum(SearchCourse::EFF_TYPE_HEAL), 1);
}

TEST_F(SearchCourseTest, ARestartShowsTheEventsLeftAndStartsNearer) {
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->StartSearch();
  walk->event_->ElementAt(1)->obj_[0][SearchEvent::OBJ_SHOW] = 1;
  walk->processStep_ = 1;
  walk->StartSearch();
  EXPECT_EQ(walk->playerPosX_, -20.0f);
  EXPECT_EQ(walk->processStep_, 0);
  EXPECT_EQ(walk->event_->ElementAt(1)->obj_[0][SearchEvent::OBJ_SHOW], 0);
  EXPECT_EQ(Ids(walk), (std::vector<int32_t>{HEART, HEART, PLAIN, HEART}));
}

// The walker sees an event's objects from 72 pixels, and meets the plain event from 55 pixels,
// any other from 16.
TEST_F(SearchCourseTest, EachEventIsSeenFrom72PixelsAndMetFromItsOwnDistance) {
  constexpr int32_t X = 200;
  for (const auto& [id, meet] : {std::pair{PLAIN, 55}, std::pair{HEART, 16}}) {
    Ref<SearchCourse> walk = New<SearchCourse>(course_);
    walk->StartSearch();
    Ref<SearchCourse::Event> ev = New<SearchCourse::Event>();
    ev->id_ = id;
    ev->obj_ = app_->searchEventList_[id]->GetEventObj(X, 0);
    walk->event_->RemoveAllElements();
    walk->event_->AddElement(ev);
    int32_t seenFrom = -1;
    int32_t last = X - static_cast<int32_t>(walk->playerPosX_);
    while (walk->script_->Size() == 0) {
      ASSERT_LT(walk->playerPosX_, X) << id;
      walk->Control();
      const int32_t distance = X - static_cast<int32_t>(walk->playerPosX_);
      if (seenFrom == -1 && ev->obj_[0][SearchEvent::OBJ_VIEW_AREA] == 0) {
        seenFrom = distance;
        EXPECT_GT(last, SearchCourse::PLAYER_VIEW_AREA) << id;
      }
      if (walk->script_->Size() == 0) last = distance;
    }
    EXPECT_LE(seenFrom, SearchCourse::PLAYER_VIEW_AREA) << id;
    EXPECT_LE(X - static_cast<int32_t>(walk->playerPosX_), meet) << id;
    EXPECT_GT(last, meet) << id;
    // The event's own commands come first, then the end of the event.
    const Array<int32_t> tail = walk->script_->ElementAt(walk->script_->Size() - 1);
    EXPECT_EQ(tail[0], SearchCourse::SCR_EVENT_END) << id;
    EXPECT_EQ(walk->script_->Size(), id == PLAIN ? 1 : 2) << id;
  }
}

// A walker that runs a fifth past the course's end without meeting its event has lost its way:
// a debug build passes the error on; the game ends the walk at once, its events dropped.
TEST_F(SearchCourseTest, AWalkerThatRunsPastTheCourseEndsTheWalk) {
  using selka::common::cfg::Config;
  const bool debug = Config::DEBUG;
  for (const bool debugBuild : {true, false}) {
    Config::DEBUG = debugBuild;
    Ref<SearchCourse> walk = New<SearchCourse>(course_);
    walk->StartSearch();
    walk->processStep_ = 1;
    Ref<SearchCourse::Event> ev = New<SearchCourse::Event>();
    ev->id_ = HEART;
    ev->obj_ = app_->searchEventList_[HEART]->GetEventObj(LENGTH * 2, 0);
    walk->event_->RemoveAllElements();
    walk->event_->AddElement(ev);
    // Up to 120 per cent of the course the walk goes on.
    while (static_cast<int32_t>(walk->playerPosX_ + 1.625f) * 100 / LENGTH < 120) {
      ASSERT_FALSE(walk->ProSearch());
    }
    if (debugBuild) {
      EXPECT_THROW(walk->ProSearch(), IllegalStateException);
    } else {
      EXPECT_TRUE(walk->ProSearch());
      EXPECT_EQ(walk->event_->Size(), 0);
    }
  }
  Config::DEBUG = debug;
}

// A random battle is the walk's last one when no random battle lies after it and no fixed battle
// that may still run once; the events are read from the goal back.
TEST_F(SearchCourseTest, TheLastBattleIsTheLastRandomOneWithNoFreshFixedBattleAfterIt) {
  const int32_t RANDOM = app_->searchEventList_.Length();
  const int32_t FIXED = RANDOM + 1;
  Ref<SearchEvent> fixed = Event(SearchEvent::SHOW_OBJ_ENEMY,
                                 {Array<int32_t>::Of({SearchEvent::SCR_SPECIFY_BATTLE, 0})});
  fixed->oneLimit_ = 0;
  Array<Ref<SearchEvent>> events(FIXED + 1);
  for (int32_t i = 0; i < RANDOM; ++i) events[i] = app_->searchEventList_[i];
  events[RANDOM] =
      Event(SearchEvent::SHOW_OBJ_ENEMY, {Array<int32_t>::Of({SearchEvent::SCR_BATTLE})});
  events[FIXED] = fixed;
  app_->searchEventList_ = events;
  struct Case {
    std::vector<int32_t> ids;
    int8_t fixedOnce;
    int32_t fixedRuns;
    int32_t target;
    bool last;
  };
  for (const Case& c :
       {Case{{RANDOM, RANDOM}, 0, 0, 1, true}, Case{{RANDOM, RANDOM}, 0, 0, 0, false},
        Case{{RANDOM, FIXED}, 0, 0, 0, false}, Case{{RANDOM, FIXED}, 0, 1, 0, true},
        Case{{RANDOM, FIXED}, 1, 0, 0, true}, Case{{RANDOM, PLAIN}, 0, 0, 0, true},
        Case{{PLAIN, RANDOM}, 0, 0, 0, false}}) {
    fixed->oneLimit_ = c.fixedOnce;
    fixed->exeNum_ = c.fixedRuns;
    Ref<SearchCourse> walk = New<SearchCourse>(course_);
    for (const int32_t id : c.ids) {
      Ref<SearchCourse::Event> ev = New<SearchCourse::Event>();
      ev->id_ = id;
      walk->event_->AddElement(ev);
    }
    EXPECT_EQ(walk->IsLastBattle(walk->event_->ElementAt(c.target)), c.last)
        << c.ids[0] << "," << c.ids[1] << " once " << int{c.fixedOnce} << " runs " << c.fixedRuns
        << " target " << c.target;
    EXPECT_FALSE(walk->IsLastBattle(nullptr));
  }
}

// A crew member with fixed maxima.
class Fixed : public marrowtide::game::Monster {
 public:
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override { return nullptr; }
  int32_t GetParam(int32_t) override { return 40; }
  void Save(Ptr<java::io::DataOutputStream>) override {}
  void Load(Ptr<java::io::DataInputStream>, Ptr<Human>) override {}
};

// The window closes over 20 ticks and saves; on the next tick the walk reports its end and counts
// the quest started, and only a cleared walk counts the course's clear and shows its clear screen.
TEST_F(SearchCourseTest, AWalkEndsOnceItsWindowHasClosedAndOnlyAClearedOneShowsItsClearScreen) {
  // The saves are pushed as screens.
  test_support::ScreenManagerKept managerKept;
  Ref<selka::tessel::form::FormManagerBase> forms = New<selka::tessel::form::FormManagerBase>();
  int32_t saves = 0;
  const test_support::Kept screens(AppData::Screens());
  AppData::Screens().autoSave = [&saves](bool) -> Ref<selka::tessel::form::FormBase> {
    ++saves;
    return New<marrowtide::form::SubForm>(0);
  };
  int32_t clearScreens = 0;
  PlayerHooks::Get().push = [](Ptr<marrowtide::form::SubForm>) {};
  PlayerHooks::Get().questClear = [&clearScreens](Ptr<CourseData>) {
    ++clearScreens;
    return New<marrowtide::form::SubForm>(0);
  };
  for (const bool giveUp : {false, true}) {
    Ref<SearchCourse> walk = New<SearchCourse>(course_);
    walk->StartSearch();
    if (giveUp) {
      walk->processStep_ = 1;
      walk->AddCommandSuspend();
    }
    ASSERT_GT(WalkToEnd(walk), 0) << giveUp;
    const int32_t started = app_->save_->ints[AppData::SAVEI_QUEST_START_COUNT];
    saves = 0;
    for (int32_t tick = 1; tick <= 20; ++tick) ASSERT_FALSE(walk->ProSearch()) << tick;
    EXPECT_EQ(walk->processStep_, 3);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(walk->ProSearch());
    EXPECT_EQ(walk->active_, 1);
    EXPECT_EQ(app_->save_->ints[AppData::SAVEI_QUEST_START_COUNT], started + 1);
    EXPECT_EQ(course_->clearNum_, 1) << giveUp;
    EXPECT_EQ(clearScreens, 1) << giveUp;
    EXPECT_EQ(walk->perfect_, giveUp ? 1 : 0);
    // Once over, the walk stands still.
    EXPECT_FALSE(walk->ProSearch());
  }
}

// A lost battle continued from the lose dialog heals the party and every monster of the crew and
// fights again in the same tick; giving up ends the walk in the same tick, its battle gone.
TEST_F(SearchCourseTest, ALostBattleIsFoughtAgainOrGivenUpInTheSameTick) {
  test_support::ScreenManagerKept managerKept;
  Ref<selka::tessel::form::FormManagerBase> forms = New<selka::tessel::form::FormManagerBase>();
  int32_t answer = 0;
  const test_support::Kept voyage(marrowtide::game::VoyageHooks::Get());
  marrowtide::game::VoyageHooks::Get().result = [&answer](Ptr<marrowtide::form::SubForm>) {
    return answer;
  };
  const test_support::Kept screens(AppData::Screens());
  AppData::Screens().autoSave = [](bool) -> Ref<selka::tessel::form::FormBase> {
    return New<marrowtide::form::SubForm>(0);
  };
  Ref<Fixed> member = New<Fixed>();
  Ref<Human> teamed = New<Human>(member);
  app_->player_->GetForce()->ElementAt(0)->AddElement(teamed);
  Ref<Fixed> pet = New<Fixed>();
  Ref<Human> petWalker = New<Human>(pet);
  petWalker->isExtForce_ = 1;
  app_->humans_[0]->AddElement(petWalker);

  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->StartSearch();
  walk->processStep_ = 1;
  // A random battle after its loss, the lose dialog answered.
  const Array<int32_t> battle = Array<int32_t>::Of({SearchCourse::SCR_BATTLE, 5, 0});
  walk->AddCommand(battle);
  walk->dialog_ = New<marrowtide::form::SubForm>(0);
  EXPECT_FALSE(walk->ProSearch());
  EXPECT_EQ(member->battleHP_, member->GetHPMax());
  EXPECT_EQ(member->battleSP_, member->GetMPMax());
  EXPECT_EQ(pet->battleHP_, pet->GetHPMax());
  // Back to the fight, which has already run its tick: no battle was kept, so it counts as won.
  EXPECT_EQ(battle[1], 4);
  EXPECT_EQ(walk->dialog_, nullptr);
  EXPECT_EQ(walk->processStep_, 1);

  battle[1] = 5;
  walk->dialog_ = New<marrowtide::form::SubForm>(0);
  answer = 1;
  EXPECT_FALSE(walk->ProSearch());
  EXPECT_EQ(walk->processStep_, 2);
  EXPECT_EQ(walk->perfect_, 1);
  EXPECT_EQ(walk->script_->Size(), 0);
  EXPECT_EQ(walk->battle_, nullptr);

  app_->humans_[0]->RemoveElement(petWalker);
  app_->player_->GetForce()->ElementAt(0)->RemoveElement(teamed);
}

// The sparkle over a found or opened chest lasts twice its sheet's frames and 20 ticks more.
int32_t SparkleTicks(Ptr<AppData> app) {
  return 2 * marrowtide::game::SheetFrames(app->resEffect_,
                                           marrowtide::main::ResEffect::RESEFFECT_SEB_GET_EFFECT) +
         20;
}

TEST_F(SearchCourseTest, AFoundChestWaitsNineTicksLiftsSeventeenPixelsAndSparklesAway) {
  using marrowtide::game::Crew;
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->AddEffectgetCasket(30, 0, 1);
  const Array<int32_t> chest = walk->GetFirstEffect(SearchCourse::EFF_TYPE_GET_CASKET);
  for (int32_t tick = 1; tick <= 9; ++tick) {
    walk->UpdataEffect();
    EXPECT_EQ(chest[2], 0) << tick;
    EXPECT_EQ(walk->playerOverwriteMotion_, Crew::MOTION_CASKET_OPEN);
    EXPECT_EQ(walk->playerFrame_, 0);
  }
  // The lift: the walker raises the chest from the first tick of it.
  std::vector<int32_t> lift;
  for (int32_t tick = 10; tick <= 18; ++tick) {
    walk->UpdataEffect();
    lift.push_back(chest[2]);
    EXPECT_EQ(walk->playerFrame_, 1) << tick;
  }
  EXPECT_LT(lift.front(), 0);
  EXPECT_GT(lift.back(), -17);
  EXPECT_LE(lift.back(), lift.front());
  EXPECT_EQ(chest[3], 0);
  walk->UpdataEffect();
  EXPECT_EQ(chest[3], 1);
  EXPECT_EQ(chest[4], 0);
  for (int32_t tick = 1; tick < SparkleTicks(app_); ++tick) walk->UpdataEffect();
  EXPECT_EQ(walk->CheckEffectNum(SearchCourse::EFF_TYPE_GET_CASKET), 1);
  EXPECT_EQ(walk->playerOverwriteMotion_, Crew::MOTION_CASKET_OPEN);
  walk->UpdataEffect();
  EXPECT_EQ(walk->CheckEffectNum(SearchCourse::EFF_TYPE_GET_CASKET), 0);
  EXPECT_EQ(walk->playerOverwriteMotion_, -1);
}

// An opened chest and a found egg: two pauses of 11 ticks, the rise of 13 ticks in 4096ths,
// then the sparkle; the chest shows open from the second pause's end.
TEST_F(SearchCourseTest, AnOpenedChestAndAFoundEggPauseTwiceRiseAndSparkleAway) {
  using marrowtide::game::Crew;
  struct Case {
    int32_t kind, phase, timer, counter;
  };
  for (const Case& c : {Case{SearchCourse::EFF_TYPE_OPEN_CASKET, 5, 8, 6},
                        Case{SearchCourse::EFF_TYPE_GET_EGG, 1, 3, 2}}) {
    Ref<SearchCourse> walk = New<SearchCourse>(course_);
    if (c.kind == SearchCourse::EFF_TYPE_OPEN_CASKET) {
      walk->AddEffectOpenCasket(1, 30, 0, 0);
    } else {
      walk->AddEffectGetEgg(0, 30, 0);
    }
    const Array<int32_t> e = walk->GetFirstEffect(c.kind);
    for (int32_t tick = 1; tick <= 10; ++tick) walk->UpdataEffect();
    EXPECT_EQ(e[c.phase], 0) << c.kind;
    EXPECT_EQ(walk->playerOverwriteMotion_, -1) << c.kind;
    walk->UpdataEffect();
    EXPECT_EQ(e[c.phase], 1) << c.kind;
    EXPECT_EQ(walk->playerOverwriteMotion_, Crew::MOTION_CASKET_OPEN);
    EXPECT_EQ(walk->playerFrame_, 0);
    for (int32_t tick = 1; tick <= 11; ++tick) walk->UpdataEffect();
    EXPECT_EQ(e[c.phase], 2) << c.kind;
    EXPECT_EQ(walk->playerFrame_, 1);
    if (c.kind == SearchCourse::EFF_TYPE_OPEN_CASKET) {
      EXPECT_EQ(e[7], 1);
    }
    // 12 steps of 341 reach 4092; the 13th passes 4096 and is held there.
    for (int32_t tick = 1; tick <= 12; ++tick) walk->UpdataEffect();
    EXPECT_EQ(e[c.phase], 2) << c.kind;
    EXPECT_EQ(e[c.timer], 4092);
    walk->UpdataEffect();
    EXPECT_EQ(e[c.phase], 3) << c.kind;
    EXPECT_EQ(e[c.timer], 4096);
    for (int32_t tick = 1; tick < SparkleTicks(app_); ++tick) walk->UpdataEffect();
    EXPECT_EQ(walk->CheckEffectNum(c.kind), 1) << c.kind;
    walk->UpdataEffect();
    EXPECT_EQ(walk->CheckEffectNum(c.kind), 0) << c.kind;
    EXPECT_EQ(walk->playerOverwriteMotion_, -1);
    EXPECT_EQ(e[c.counter], SparkleTicks(app_));
  }
}

// The goal flag is planted over the walker's flag motion (one frame here, with no walker shown)
// and then stands 7 pixels further on for the rest of the walk; a plain effect and a heal last one
// round of their sheets, and two plain effects started together end together.
TEST_F(SearchCourseTest, APlantedFlagStandsToTheEndAndPlainAndHealEffectsLastTheirSheets) {
  using marrowtide::game::Crew;
  using marrowtide::main::ResEffect;
  Ref<SearchCourse> walk = New<SearchCourse>(course_);
  walk->AddEffectClearFlag(50, 4);
  walk->UpdataEffect();
  EXPECT_EQ(walk->playerOverwriteMotion_, Crew::MOTION_FLAG_ON);
  EXPECT_EQ(walk->CheckEffectNum(SearchCourse::EFF_TYPE_CLEAR_FLAG), 1);
  walk->UpdataEffect();
  EXPECT_EQ(walk->playerOverwriteMotion_, -1);
  EXPECT_EQ(walk->CheckEffectNum(SearchCourse::EFF_TYPE_CLEAR_FLAG), 0);
  const Array<int32_t> flag = walk->GetFirstEffect(SearchCourse::EFF_TYPE_FLAG);
  ASSERT_FALSE(flag.IsNull());
  EXPECT_EQ(flag[1], 57);
  EXPECT_EQ(flag[2], 4);

  // Without the effect sheets loaded here, each effect lasts a single round of one frame.
  const int32_t hit =
      std::max(marrowtide::game::SheetFrames(app_->resEffect_, ResEffect::RESEFFECT_SEB_HIT), 1);
  const int32_t heal =
      std::max(marrowtide::game::SheetFrames(app_->resEffect_, ResEffect::RESEFFECT_SEB_HEAL), 1);
  walk->AddEffectNormal(ResEffect::RESEFFECT_SEB_HIT, 10, 0);
  walk->AddEffectNormal(ResEffect::RESEFFECT_SEB_HIT, 20, 0);
  walk->AddEffectHeal(30, 0);
  std::vector<int32_t> plainLeft, healLeft;
  for (int32_t tick = 1; tick <= std::max(hit, heal) + 2; ++tick) {
    walk->UpdataEffect();
    plainLeft.push_back(walk->CheckEffectNum(SearchCourse::EFF_TYPE_NORMAL));
    healLeft.push_back(walk->CheckEffectNum(SearchCourse::EFF_TYPE_HEAL));
  }
  for (int32_t tick = 1; tick <= static_cast<int32_t>(plainLeft.size()); ++tick) {
    EXPECT_EQ(plainLeft[tick - 1], tick < hit ? 2 : 0) << "tick " << tick;
    EXPECT_EQ(healLeft[tick - 1], tick < heal ? 1 : 0) << "tick " << tick;
  }
  for (int32_t tick = 0; tick < 500; ++tick) walk->UpdataEffect();
  EXPECT_EQ(walk->CheckEffectNum(SearchCourse::EFF_TYPE_FLAG), 1) << "the flag stands";
  walk->RemoveEffect(SearchCourse::EFF_TYPE_FLAG);
  EXPECT_EQ(walk->effect_->Size(), 0);
}

}  // namespace
