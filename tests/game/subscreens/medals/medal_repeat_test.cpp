// Each medal screen opened and closed twenty times over the play-through: nothing that a round
// makes outlives it.

#include <gtest/gtest.h>

#include <functional>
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

std::vector<voyage_test::RepeatRound> Rounds() {
  return {
      {"login-bonus", [] { return New<SubForm>(SubForm::TYPE_LOGIN_BONUS); },
       "until subscreen 37,3\ntap-on touch SOFT2\n"},
      {"medal-bank", [] { return New<SubForm>(SubForm::TYPE_MEDAL_BANK); },
       "frames 3\ntap-on touch DLGSEL SELECT:1\n"},
      {"medal-history", [] { return New<SubForm>(SubForm::TYPE_MEDAL_HISTORY_2); },
       "frames 3\npress right\nframes 2\ntap-on touch SOFT2\n"},
      {"old-medal-history", [] { return New<SubForm>(SubForm::TYPE_MEDAL_HISTORY); },
       "frames 3\npress left\nframes 2\ntap-on touch SOFT2\n"},
  };
}

TEST(MedalRepeat, OpeningAndClosingEachMedalScreenTwentyTimesLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  // The wallet logs every payment, as it must: the login bonus's medals add one record a round.
  const scenario::Result result = voyage_test::PlayRepeatRounds(Rounds(), [] {
    return static_cast<int64_t>(marrowtide::system::coin::MyCoin::GetInstance()->GetLog().size());
  });
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
