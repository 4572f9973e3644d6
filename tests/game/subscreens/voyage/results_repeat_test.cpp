// The big celebration of a result opened and closed twenty times over the play-through: nothing
// that a round makes outlives it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::main::AppData;

constexpr int32_t CELEBRATE_SHIP_MESSAGE = 14;
constexpr int32_t SHIP_SCENE = 1;

std::vector<voyage_test::RepeatRound> Rounds() {
  return {
      {"big-event",
       [] {
         return marrowtide::form::CreateBigEvent(
             SHIP_SCENE, AppData::GetInstance()->evMessageList_[CELEBRATE_SHIP_MESSAGE]);
       },
       "until subscreen 82,3\nframes 2\npress return\n"},
  };
}

TEST(ResultsRepeat, OpeningAndClosingTheCelebrationTwentyTimesLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  const scenario::Result result = voyage_test::PlayRepeatRounds(Rounds());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
