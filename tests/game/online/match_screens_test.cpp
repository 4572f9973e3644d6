// The match list over the title of the whole game: its empty rows, the refresh that always ends
// in the error dialog, the ranking page that a failure closes, by keys and touch, in English and
// in Japanese.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/form/form_manager.h"
#include "game/online/match_form.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::system::form::MatchForm;

class MatchScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Value("open-match", [] {
      FormManager::GetInstance()->Push(New<MatchForm>());
      return std::string("opened");
    });
    stage_.Value("top", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      return top != nullptr ? top->ToString().ToUtf8() : std::string();
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// The footer's commands read dark on the window's paper: they took the fill colour that the
// rows' information boxes left current, and stood nearly white on it.
TEST_F(MatchScreens, TheRefreshEndsInTheErrorDialogAndTheListStaysEmpty) {
  const std::vector<test_support::ShotCheck> shots = {
      {"match.png", "the ink of the refresh command", 50, 214, 100, 226,
       [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }, 30, 200},
  };
  EXPECT_EQ(stage_.PlayAndLook("match", shots), "");
}

TEST_F(MatchScreens, InJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("match_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
