// A field battle of the play-through's crew in the quest battle view: the cursor comes up on the
// first key, the battle runs to its end under the view, and the view closes with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/battle/search_battle.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::SearchBattle;
using marrowtide::main::AppData;

class QuestBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("battle", [this] {
      // The same seed fights the same battle.
      marrowtide::ext::util::Lib::random().SetSeed(7);
      AppData::random().SetSeed(7);
      battle_ = New<SearchBattle>(nullptr, 0, 1, false);
      return marrowtide::form::CreateQuestBattle(battle_, nullptr);
    });
    stage_.Value("cursor", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->value1_) : std::string();
    });
    stage_.Value("battle", [this] {
      if (battle_ == nullptr) return std::string("none");
      return std::string(battle_->battleEndState_ == SearchBattle::BATTLE_END_STATE_NONE ? "on"
                                                                                         : "over");
    });
  }
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  Ref<SearchBattle> battle_;
};

TEST_F(QuestBattle, TheViewFollowsTheBattleToItsEnd) {
  const scenario::Result result = stage_.Play("quest_battle");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The battle's item list stands under the item list's tab of items, with the button of the most of
// each item that the player may hold beside it.
TEST_F(QuestBattle, TheBattleItemListShowsItsTabAndTheMostOfEachItem) {
  stage_.Open("items", [] { return marrowtide::form::CreateNetBattleItemList(nullptr); });
  const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  const scenario::Result result = stage_.Run(
      "screen TitleForm 2000\nexpect player some\nexpect open-items opened\nframes 5\n"
      "expect subscreen 110,0\nscreenshot items.png\n");
  if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
  ASSERT_TRUE(result.passed) << result.Report();
  const std::vector<test_support::ShotCheck> shots = {
      {"items.png", "the tab of items", 6, 0, 62, 14,
       [](int r, int g, int b) { return r == 111 && g == 167 && b == 187; }, 300, 2000},
      {"items.png", "the button of the most of each item", 171, 0, 233, 20,
       [](int r, int g, int b) { return r == 74 && g == 142 && b == 247; }, 400, 2000},
  };
  EXPECT_TRUE(test_support::ShotsHold(stage_.Output(), shots))
      << "screenshots in " << stage_.Output().string();
  if (!keep) std::filesystem::remove_all(stage_.Output());
}

// The report of the challenges to the player's uploaded crew keeps its first line between the
// two figures that stand at the ends of its banner.
TEST_F(QuestBattle, TheChallengesReportKeepsItsLineBetweenItsFigures) {
  stage_.Open("bonus", [] { return New<SubForm>(SubForm::TYPE_NET_BATTLE_BONUS); });
  const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  const scenario::Result result = stage_.Run(
      "screen TitleForm 2000\nexpect player some\nexpect open-bonus opened\nframes 40\n"
      "expect subscreen 104,3\nscreenshot bonus.png\n");
  if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
  ASSERT_TRUE(result.passed) << result.Report();
  // The line's letters are white on the banner's blue; the right figure stands from x 190.
  const std::vector<test_support::ShotCheck> shots = {
      {"bonus.png", "the line running under the right figure", 176, 80, 200, 88,
       [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }, 0, 0},
  };
  EXPECT_TRUE(test_support::ShotsHold(stage_.Output(), shots))
      << "screenshots in " << stage_.Output().string();
  if (!keep) std::filesystem::remove_all(stage_.Output());
}

}  // namespace
