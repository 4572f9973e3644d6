// A field battle of the play-through's crew in the quest battle view: the cursor comes up on the
// first key and moves over the commands and the cannon, the commands fire for their points, the
// battle runs to its end under the view, and the view closes with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/battle/search_battle.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/object.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"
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
    stage_.Value("fighting", [this] {
      return std::string(battle_ != nullptr && battle_->IsBattleState() ? "yes" : "no");
    });
    stage_.Value("points", [this] { return std::to_string(battle_->commandPoint_); });
    stage_.Value("stock", [this] { return std::to_string(battle_->cannonStock_); });
    stage_.Value("set-stock-1", [this] {
      battle_->cannonStock_ = 1;
      return std::string("set");
    });
    stage_.Value("reserve", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->cheerCommandReserve_)
                              : std::string();
    });
    // The keys of the first two cheer commands, clicked for the same update.
    stage_.Value("click-2-and-3", [] {
      selka::tessel::ui::Canvas::GetInstance()->KeyClick(selka::tessel::ui::KeyBits::KEY_2);
      selka::tessel::ui::Canvas::GetInstance()->KeyClick(selka::tessel::ui::KeyBits::KEY_3);
      return std::string("clicked");
    });
    stage_.Value("set-points-9", [this] {
      battle_->commandPoint_ = 9;
      return std::string("set");
    });
    // The cheer commands whose effect runs.
    stage_.Value("fired", [this] {
      std::string fired;
      for (int32_t i = 0; i < battle_->battleCommandEffect_.Length(); ++i) {
        if (battle_->battleCommandEffect_[i] > 0)
          fired += (fired.empty() ? "" : " ") + std::to_string(i);
      }
      return fired.empty() ? std::string("none") : fired;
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

// The cursor goes round the commands and to the cannon and back; commands fire while the points
// last, one at a time, and the battle item is paid only for an item chosen.
TEST_F(QuestBattle, TheCursorAndTheCheerCommands) {
  const scenario::Result result = stage_.Play("quest_battle_commands");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The cannon stands on the left of its button, over the digits' plate, above the game area's foot
// (at 240 x 280 the soft keys' bar covers everything below y 240).
TEST_F(QuestBattle, TheViewFollowsTheBattleToItsEnd) {
  const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  const scenario::Result result = stage_.Play("quest_battle");
  if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(test_support::ShotsHold(
      stage_.Output(), {{"battle_start.png", "the cannon on its button", 80, 208, 112, 236,
                         [](int r, int g, int b) {
                           return (r == 140 && g == 147 && b == 176) ||
                                  (r == 95 && g == 98 && b == 133) ||
                                  (r == 63 && g == 58 && b == 92) ||
                                  (r == 188 && g == 197 && b == 214);
                         },
                         100, 400}}))
      << "screenshots in " << stage_.Output().string();
  if (!keep) std::filesystem::remove_all(stage_.Output());
}

// In Japanese each cheer command's effect name stays on its button: "アップ" in full-width kana was
// wider than the button and ran over the gaps between the buttons into its neighbours' names.
TEST_F(QuestBattle, TheCheerCommandsNamesFitTheirButtonsInJapanese) {
  const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("quest_battle");
  if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
  ASSERT_TRUE(result.passed) << result.Report();
  // The effect names' red letters in the gaps after the second and third buttons (the cursor's
  // arrows stand round the first).
  auto letters = [](int r, int g, int b) { return r > 200 && g < 180 && b < 160 && r - b > 80; };
  EXPECT_TRUE(test_support::ShotsHold(
      stage_.Output(), {{"battle_start.png", "an effect name over the second gap", 107, 186, 110,
                         204, letters, 0, 0},
                        {"battle_start.png", "an effect name over the third gap", 139, 186, 142,
                         204, letters, 0, 0}}))
      << "screenshots in " << stage_.Output().string();
  if (!keep) std::filesystem::remove_all(stage_.Output());
}

}  // namespace
