// The results of an outing and the big celebration, played in the whole game with its packed data
// from the field of a new play-through and pushed where the game opens them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"

namespace {

using marrowtide::form::SubFormScreens;
using marrowtide::main::AppData;

// The event message of the celebration of the first ship, and its scene.
constexpr int32_t CELEBRATE_SHIP_MESSAGE = 14;
constexpr int32_t SHIP_SCENE = 1;

void AddVoyageValues(scenario::Driver& driver) {
  driver.AddValue("push-big-event", [] {
    return test_support::PushOnTop(marrowtide::form::CreateBigEvent(
        SHIP_SCENE, AppData::GetInstance()->evMessageList_[CELEBRATE_SHIP_MESSAGE]));
  });
}

void Expect(const std::string& file, bool story = false) {
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, file, "marrowtide-voyage", AddVoyageValues, story);
  EXPECT_TRUE(result.passed) << result.Report();
}

// Each test plays in a process of its own, as ctest runs them.
class VoyageResultsScenario : public ::testing::Test {
 protected:
  void TearDown() override { SubFormScreens::Reset(); }
  test_support::FreshGame fresh_;
};

// The opening story of a new game ends in the celebration of the first ship.
TEST_F(VoyageResultsScenario, ANewGamesStoryCelebratesTheFirstShip) {
  Expect("opening_story", true);
}

TEST_F(VoyageResultsScenario, TheCelebrationTypesItsLinesAndClosesOnTheSelectKey) {
  Expect("big_event");
}

TEST_F(VoyageResultsScenario, TheCelebrationInJapaneseIsHurriedOnByTouch) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  Expect("big_event_ja");
  unsetenv("LC_ALL");
}

}  // namespace
