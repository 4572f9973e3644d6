// The big celebration of a result opened and closed twenty times over the play-through: nothing
// that a round makes outlives it.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::main::AppData;

constexpr int kRounds = 20;
constexpr int32_t CELEBRATE_SHIP_MESSAGE = 14;
constexpr int32_t SHIP_SCENE = 1;

struct Round {
  std::string name;
  std::function<Ref<SubForm>()> open;
  std::string close;
};

std::vector<Round> Rounds() {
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
  voyage_test::Stage stage;
  int64_t before = 0;
  stage.Value("mark", [&] {
    Collect();
    before = LiveObjects();
    return std::string("read");
  });
  for (const Round& round : Rounds()) {
    stage.Open(round.name, round.open);
    stage.Value("measure-" + round.name, [&] {
      Collect();
      const int64_t grown = LiveObjects() - before;
      return grown < kRounds ? std::string("flat") : std::to_string(grown);
    });
  }
  std::ostringstream script;
  script << "screen TitleForm 2000\nexpect player some\n";
  for (const Round& round : Rounds()) {
    const std::string once = "expect open-" + round.name + " opened\n" + round.close +
                             "until screen TitleForm\nframes 3\n";
    // The first block warms what the game makes once: the screen's sheets and texts.
    for (int i = 0; i < kRounds; ++i) script << once;
    script << "expect mark read\n";
    for (int i = 0; i < kRounds; ++i) script << once;
    script << "expect measure-" << round.name << " flat\n";
  }
  const scenario::Result result = stage.Run(script.str());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
