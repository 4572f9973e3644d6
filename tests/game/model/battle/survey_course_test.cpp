// The land survey: when its progress calls the area's enemies and its boss, and what a defeat on
// deck offers.

#include "game/model/battle/survey_course.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/ext/cache_array.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/support/blank_play.h"
#include "tests/support/fresh_game.h"
#include "tests/support/screen_manager_kept.h"

using marrowtide::data::FixEvent;
using marrowtide::data::LandArea;
using marrowtide::form::SubForm;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::PlayerHooks;
using marrowtide::game::SurveyCourse;
using marrowtide::game::VoyageHooks;
using marrowtide::main::AppData;

namespace {

// A monster of the ship's force with fixed maxima.
class Sailor : public Monster {
 public:
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override { return nullptr; }
  int32_t GetParam(int32_t) override { return 40; }
  void Save(Ptr<java::io::DataOutputStream>) override {}
  void Load(Ptr<java::io::DataInputStream>, Ptr<Human>) override {}
};

class SurveyCourseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    Ref<LandArea> area = New<LandArea>();
    area->length_ = 50;
    app_->landAreaList_ = Array<Ref<LandArea>>::Of({area});
    Array<Ref<FixEvent>> events(120);
    for (int32_t i = 0; i < events.Length(); ++i) {
      events[i] = New<FixEvent>();
      events[i]->id_ = i;
    }
    app_->eventList_ = events;
    crew_ = New<Sailor>();
    crew_->battleHP_ = 40;
    sailor_ = New<Human>(crew_);
    sailor_->isExtForce_ = 0;
    app_->humans_[0]->AddElement(sailor_);
    savedHooks_ = PlayerHooks::Get();
    savedVoyage_ = VoyageHooks::Get();
    savedScreens_ = AppData::Screens();
    PlayerHooks::Get().push = [](Ptr<SubForm>) {};
    PlayerHooks::Get().loseDialog = [this](int32_t count, Ptr<Object>) {
      losses_.push_back(count);
      return New<SubForm>(0);
    };
    VoyageHooks::Get().result = [this](Ptr<SubForm>) { return answer_; };
    AppData::Screens().autoSave = [](bool) -> Ref<selka::tessel::form::FormBase> {
      return New<SubForm>(0);
    };
    // A survey of area 0 read as from a record, so that no sprite set is loaded.
    survey_ = New<SurveyCourse>();
    survey_->landAreaIndex_ = 0;
    for (const int32_t percent : {20, 40, 60, 80}) {
      survey_->event_->AddElement(Array<int32_t>::Of({SurveyCourse::EVENT_CALL_ENEMY, percent}));
    }
    survey_->event_->AddElement(Array<int32_t>::Of({SurveyCourse::EVENT_CALL_BOSS, 100}));
  }
  void TearDown() override {
    PlayerHooks::Get() = savedHooks_;
    VoyageHooks::Get() = savedVoyage_;
    AppData::Screens() = savedScreens_;
  }

  test_support::FreshGame fresh_;
  test_support::ScreenManagerKept managerKept_;
  Ref<selka::tessel::form::FormManagerBase> forms_ = New<selka::tessel::form::FormManagerBase>();
  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Ref<Sailor> crew_;
  Ref<Human> sailor_;
  Ref<SurveyCourse> survey_;
  PlayerHooks savedHooks_;
  VoyageHooks savedVoyage_;
  AppData::GameScreens savedScreens_;
  std::vector<int32_t> losses_;
  int32_t answer_ = 0;
};

// The enemies are called as the progress passes 0, 20, 40, 60 and 80 per cent, and the boss at
// its end.
TEST_F(SurveyCourseTest, TheProgressCallsTheEnemiesAndThenTheBoss) {
  std::vector<int32_t> calls;
  for (int32_t tick = 0; tick < 200; ++tick) {
    ASSERT_TRUE(survey_->Process());
    const int32_t head = survey_->GetFirstScriptID();
    if (head == SurveyCourse::SCR_CALL_ENEMY) calls.push_back(survey_->GetRatio());
    if (head == SurveyCourse::SCR_CALL_BOSS) break;
  }
  EXPECT_EQ(calls, (std::vector<int32_t>{0, 20, 40, 60, 80}));
  EXPECT_EQ(survey_->GetRatio(), 100);
  EXPECT_EQ(survey_->event_->Size(), 0);
  EXPECT_EQ(survey_->activeLength_, 20);
  // While boarders are still on deck the survey reads 99 per cent and the boss waits for them.
  Ref<marrowtide::game::BattleGroup> boarders = New<marrowtide::game::BattleGroup>();
  app_->player_->battleGroup_[1]->AddElement(boarders);
  EXPECT_EQ(survey_->GetRatio(), 99);
  for (int32_t tick = 0; tick < 3; ++tick) EXPECT_TRUE(survey_->Process());
  EXPECT_EQ(survey_->GetFirstScriptID(), SurveyCourse::SCR_CALL_BOSS);
  app_->player_->battleGroup_[1]->RemoveElement(boarders);
  EXPECT_TRUE(survey_->Process());
  EXPECT_EQ(survey_->GetFirstScriptID(), SurveyCourse::SCR_BOSS_BATTLE);
}

// Once the force has fallen on deck the defeat dialog comes; withdrawing closes the survey
// without clearing it.
TEST_F(SurveyCourseTest, AWithdrawalAfterADefeatClosesTheSurveyUncleared) {
  survey_->processStep_ = SurveyCourse::PRO_SURVEY;
  crew_->battleHP_ = 0;
  EXPECT_TRUE(survey_->Process());
  EXPECT_EQ(losses_, (std::vector<int32_t>{1}));
  answer_ = 1;
  EXPECT_TRUE(survey_->Process());
  EXPECT_EQ(survey_->processStep_, SurveyCourse::PRO_CLOSE_WINDOW);
  EXPECT_GT(app_->eventList_[101]->ExeNum(), 0);
  for (int32_t tick = 0; tick < 20; ++tick) EXPECT_TRUE(survey_->Process());
  EXPECT_EQ(survey_->processStep_, SurveyCourse::PRO_END);
  EXPECT_FALSE(survey_->Process());
  EXPECT_EQ(survey_->clearFlag_, 1);
}

TEST_F(SurveyCourseTest, AContinueAfterADefeatRefillsTheForce) {
  survey_->processStep_ = SurveyCourse::PRO_SURVEY;
  crew_->battleHP_ = 0;
  survey_->Process();
  answer_ = 0;
  survey_->Process();
  EXPECT_EQ(crew_->battleHP_, crew_->GetHPMax());
  EXPECT_EQ(survey_->processStep_, SurveyCourse::PRO_SURVEY);
  survey_->Process();
  EXPECT_EQ(losses_, (std::vector<int32_t>{1})) << "standing again, the force is not beaten";
}

// The boss beat the force: continuing refills every team and every monster, shows the monsters
// again, opens the window at once and, after a save put in front, walks the force to the boss
// anew; withdrawing ends the survey; a defeat dialog lost in a load comes back without a further
// defeat counted.
TEST_F(SurveyCourseTest, AfterLosingToTheBossAContinueWalksTheForceBackAndAWithdrawalEnds) {
  int32_t saves = 0;
  AppData::Screens().autoSave = [&saves](bool) -> Ref<selka::tessel::form::FormBase> {
    ++saves;
    return New<SubForm>(0);
  };
  Ref<Sailor> member = New<Sailor>();
  Ref<Human> teamed = New<Human>(member);
  app_->player_->GetForce()->ElementAt(0)->AddElement(teamed);
  const Array<int32_t> boss = Array<int32_t>::Of({SurveyCourse::SCR_BOSS_BATTLE, 4, 0});
  survey_->AddCommand(boss);
  survey_->AddCommandAutoSave();
  survey_->continueCount_ = 2;
  survey_->openState_ = SurveyCourse::OPEN_STATE_CLOSE;
  survey_->openFrame_ = 10;
  crew_->battleHP_ = 0;
  sailor_->hide_ = 0;

  // After a load no dialog is open: it is shown again with the defeats counted so far.
  EXPECT_TRUE(survey_->Script());
  EXPECT_EQ(losses_, (std::vector<int32_t>{2}));
  EXPECT_EQ(survey_->continueCount_, 2);

  answer_ = 0;
  EXPECT_TRUE(survey_->Script());
  EXPECT_EQ(crew_->battleHP_, crew_->GetHPMax());
  EXPECT_EQ(crew_->battleSP_, crew_->GetMPMax());
  EXPECT_EQ(member->battleHP_, member->GetHPMax());
  EXPECT_EQ(sailor_->hide_, 1);
  EXPECT_EQ(survey_->openState_, SurveyCourse::OPEN_STATE_OPEN);
  EXPECT_EQ(survey_->openFrame_, 10);
  EXPECT_EQ(survey_->activeLength_, 10);
  EXPECT_EQ(saves, 1) << "the save put in front ran first";
  // The force, standing again, is sent toward the boss: the command waits for it to arrive.
  ASSERT_EQ(survey_->script_->Size(), 2);
  EXPECT_EQ(survey_->script_->ElementAt(0), boss);
  EXPECT_EQ(boss[1], 1);
  EXPECT_EQ(sailor_->state_, Human::STATE_DECK_BATTLE);

  boss[1] = 4;
  survey_->dialog_ = New<SubForm>(0);
  answer_ = 1;
  EXPECT_FALSE(survey_->Script());
  EXPECT_EQ(survey_->script_->Size(), 0);
  EXPECT_EQ(survey_->clearFlag_, 1);
  EXPECT_EQ(losses_.size(), 1u);
}

// A record whose survey names an area outside the table is damaged: it fails to load, as any
// damaged part of the play-through's record does, rather than loading a survey of no area.
TEST_F(SurveyCourseTest, ARecordOfASurveyOfNoAreaIsDamaged) {
  for (const int32_t area : {-1, 1}) {
    survey_->landAreaIndex_ = area;
    Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
    Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
    survey_->Save(os);
    os->Flush();
    Ref<SurveyCourse> loaded = New<SurveyCourse>();
    EXPECT_THROW(loaded->Load(New<java::io::DataInputStream>(
                     New<java::io::ByteArrayInputStream>(bytes->ToByteArray()))),
                 IOException)
        << area;
  }
}

}  // namespace
