// The team editor over a new game's crew: a leader chosen for an empty team and a follower put
// under it, a member taken out, the empty team's slots, and the leader's break-up question, by
// touch and by keys, in English and in Japanese; the teams survive a save and a load.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<SubForm> Top() { return Cast<SubForm>(FormManager::GetInstance()->GetTopForm()); }

// Every team's members by name, teams separated by "|".
std::string Teams() {
  Ptr<java::util::Vector<java::util::Vector<Human>>> teams =
      AppData::GetInstance()->player_->GetForce();
  std::string out;
  for (int32_t t = 0; t < teams->Size(); ++t) {
    if (t > 0) out += "|";
    Ptr<java::util::Vector<Human>> team = teams->ElementAt(t);
    for (int32_t i = 0; i < team->Size(); ++i) {
      if (i > 0) out += ",";
      out += team->ElementAt(i)->GetCrew()->name_.ToUtf8();
    }
  }
  return out;
}

class EditForce : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("teams", [] {
      crew_test::SkipTutorials();
      return New<SubForm>(SubForm::TYPE_EDIT_FORCE);
    });
    stage_.Value("hire", [] {
      crew_test::AddPerson("Jack", 9, 2, -1);
      crew_test::AddPerson("Ned", 3, 1, -1);
      return std::string("hired");
    });
    stage_.Value("teams", Teams);
    stage_.Value("save-load", crew_test::SaveAndLoad);
    stage_.Value("slot", [] {
      return std::to_string(Top()->select_) + "," + std::to_string(Top()->value1_);
    });
    stage_.Value("crew", [] {
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      std::string out;
      for (int32_t i = 0; i < crew->Size(); ++i) {
        if (i > 0) out += ",";
        out += crew->ElementAt(i)->GetCrew()->name_.ToUtf8() + ":" +
               std::to_string(crew->ElementAt(i)->GetCrew()->GetReaderLv());
      }
      return out;
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// The cursor on a slot is framed by five lines: green, two yellow, and two green inside.
TEST_F(EditForce, ChoosesALeaderAndAFollowerAndTakesThemOut) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("edit_force", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot teams = shots.Read("teams.png");
  if (!shots.Measured(teams)) GTEST_SKIP() << "the cursor's place is measured at 240 x 280";
  // The cursor's left side on the leader's slot, five lines from x 10.
  auto green = [](int r, int g, int b) { return r == 126 && g == 255 && b == 3; };
  EXPECT_EQ(teams.Count(10, 70, 5, 20, green), 3 * 20)
      << "the cursor's green lines" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(EditForce, ChoosesALeaderAndAFollowerInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("edit_force_ja", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
