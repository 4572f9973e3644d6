// The job chooser and the job master notice over a new game's crew: a change spends the
// knowledge the new job asks for and starts the member at level 1 in it; mastering a job adds
// it to the member's mastered jobs once the bonus page has been read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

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

TEST_F(JobChange, AChangeSpendsTheKnowledgeAndMasteryAddsTheJob) {
  const scenario::Result result = stage_.Play("job_change");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(JobChange, ShowsTheJobsInJapanese) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  const scenario::Result result = stage_.Play("job_change_ja");
  unsetenv("LC_ALL");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
