// The job chooser and the job master notice over a new game's crew: a change spends the
// knowledge the new job asks for and starts the member at level 1 in it; mastering a job adds
// it to the member's mastered jobs once the bonus page has been read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/job.h"
#include "game/data/ship_in_chip_model.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::game::Character;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

// The crew member at `index` of the crew aboard.
Ptr<Character> Person(int32_t index) {
  return Cast<Character>(AppData::GetInstance()->humans_[0]->ElementAt(index)->GetCrew());
}

class JobChange : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("job-change", [] {
      crew_test::MakeCrew();
      // Jack the cook knows the sea well enough for the gunner, and has mastered one job.
      Ptr<Character> jack = Person(2);
      jack->knowLv_[3] = 3;
      jack->knowExp_[3] = 500;
      jack->masterJob_->AddElement(0);
      // The beast tamer's job is known, to be looked at.
      for (int32_t i = 0; i < AppData::GetInstance()->jobList_.Length(); ++i) {
        Ptr<marrowtide::data::Job> job = AppData::GetInstance()->jobList_[i];
        if (job != nullptr && job->IsMonsterMaster()) job->find_ = 0;
      }
      // The cook sleeps in a hammock room, whatever the job table gives it.
      const auto& rooms = AppData::GetInstance()->shipInChipModel_;
      for (int32_t i = 0; i < rooms.Length(); ++i) {
        if (rooms[i] != nullptr && rooms[i]->name_ == u"ハンモック部屋")
          jack->GetJob()->bedRoom_ = i;
      }
      return form::CreateJobChange(jack);
    });
    stage_.Open("job-master", [] { return form::CreateJobMaster(Person(1)); });
    stage_.Value("jack", [] {
      Ptr<Character> jack = Person(2);
      return "job " + std::to_string(jack->jobID_) + " lv " + std::to_string(jack->lv_) + " know " +
             std::to_string(jack->knowLv_[3]) + "/" + std::to_string(jack->knowExp_[3]);
    });
    stage_.Value("mary-mastered", [] {
      Ptr<Character> mary = Person(1);
      std::string out;
      for (int32_t i = 0; i < mary->masterJob_->Size(); ++i) {
        out += (i > 0 ? "," : "") + std::to_string(mary->masterJob_->ElementAt(i));
      }
      return out;
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// The chooser shows the member in the bedroom of its job, marks the jobs not yet looked at as
// new, and in its knowledge view each kind's way to the next level; the mastery notice shows the
// member on a stand.
TEST_F(JobChange, AChangeSpendsTheKnowledgeAndMasteryAddsTheJob) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("job_change");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot cook = shots.Read("cook.png");
  if (!shots.Measured(cook)) GTEST_SKIP() << "the places are measured at 240 x 280";
  // The hammock's rope and pillow behind the cook, in the left panel.
  const int rope = cook.Count(
      12, 52, 80, 52, [](int r, int g, int b) { return r > 200 && g > 180 && b > 130 && b < 200; });
  const int pillow =
      cook.Count(12, 52, 80, 52, [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; });
  EXPECT_GT(rope, 220) << "the hammock room" << shots.Where();
  EXPECT_GT(pillow, 10) << "the hammock room" << shots.Where();
  // Every job of the strip is new to the player: a red badge under each box.
  EXPECT_GT(
      cook.Count(60, 170, 120, 12, [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; }),
      60)
      << "the new marks" << shots.Where();
  // The knowledge view: a dark bar under each of the seven kinds.
  const crew_test::Shot knowledge = shots.Read("knowledge.png");
  EXPECT_GT(knowledge.Count(12, 198, 214, 3,
                            [](int r, int g, int b) { return r == 44 && g == 53 && b == 42; }),
            7 * 18)
      << "the knowledge bars" << shots.Where();
  // The beast tamer's panel keeps a monster beside the member: the first of the table, as no
  // monster is aboard.
  const crew_test::Shot tamer = shots.Read("tamer.png");
  const crew_test::Shot gunner = shots.Read("gunner.png");
  // The crab, red under the panel's shade while the job is out of reach.
  auto crab = [](int r, int g, int b) { return r > 90 && g < 60 && b < 60 && r > 2 * g; };
  EXPECT_GT(tamer.Count(190, 60, 30, 40, crab), gunner.Count(190, 60, 30, 40, crab) + 150)
      << "the tamer's monster" << shots.Where();
  // The master stands on its stand: the frame's dark wood at its left.
  const crew_test::Shot master = shots.Read("master.png");
  EXPECT_GT(master.Count(81, 110, 4, 60,
                         [](int r, int g, int b) { return r == 110 && g == 59 && b == 38; }),
            40)
      << "the stand" << shots.Where();
  // The master bonus stands in the cells of the team experience's report: the ATK label on its
  // second row.
  const crew_test::Shot bonus = shots.Read("bonus.png");
  EXPECT_GT(bonus.Count(45, 110, 25, 14,
                        [](int r, int g, int b) { return r == 220 && g == 60 && b == 60; }),
            10)
      << "the ATK label" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(JobChange, ShowsTheJobsInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("job_change_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
