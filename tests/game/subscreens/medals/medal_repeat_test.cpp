// Each medal screen opened and closed twenty times over the play-through: nothing that a round
// makes outlives it.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/form/sub_form.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;

constexpr int kRounds = 20;

struct Round {
  std::string name;
  int32_t type;
  std::string close;
};

std::vector<Round> Rounds() {
  return {
      {"login-bonus", SubForm::TYPE_LOGIN_BONUS, "until subscreen 37,3\ntap-on touch SOFT2\n"},
      {"medal-bank", SubForm::TYPE_MEDAL_BANK, "frames 3\ntap-on touch DLGSEL SELECT:1\n"},
      {"medal-history", SubForm::TYPE_MEDAL_HISTORY_2,
       "frames 3\npress right\nframes 2\ntap-on touch SOFT2\n"},
      {"old-medal-history", SubForm::TYPE_MEDAL_HISTORY,
       "frames 3\npress left\nframes 2\ntap-on touch SOFT2\n"},
  };
}

TEST(MedalRepeat, OpeningAndClosingEachMedalScreenTwentyTimesLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  voyage_test::Stage stage;
  // The wallet logs every payment, as it must: the login bonus's medals add one record a round.
  auto logged = [] {
    return static_cast<int64_t>(marrowtide::system::coin::MyCoin::GetInstance()->GetLog().size());
  };
  int64_t before = 0;
  int64_t loggedBefore = 0;
  stage.Value("mark", [&] {
    Collect();
    before = LiveObjects();
    loggedBefore = logged();
    return std::string("read");
  });
  for (const Round& round : Rounds()) {
    const int32_t type = round.type;
    stage.Open(round.name, [type] { return New<SubForm>(type); });
    stage.Value("measure-" + round.name, [&] {
      Collect();
      const int64_t grown = LiveObjects() - before - (logged() - loggedBefore);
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
