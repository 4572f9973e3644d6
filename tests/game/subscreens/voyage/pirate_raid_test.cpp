// The small screens of a raid over the play-through: the fleet rank-up that refills the stamina
// and from rank 50 on asks for a store review, the medal shortage that the player declines, and
// the meeting with a pirate whose fight starts on select.

#include <gtest/gtest.h>

#include <string>

#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/app/review_manager.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using selka::tessel::ui::ReviewManager;

// A rank-up to `rank`, with the review prompt never asked for before.
Ref<SubForm> RankUpTo(int32_t rank) {
  ReviewManager::Reset();
  AppData::GetInstance()->player_->stamina_[Player::STAMINA_RANK]->Set(rank);
  return New<SubForm>(SubForm::TYPE_RANK_UP);
}

class PirateRaid : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("rank-up", [] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      player->UseStamina(player->GetStamina());
      return New<SubForm>(SubForm::TYPE_RANK_UP);
    });
    stage_.Open("no-medals", [] {
      Ref<SubForm> form = New<SubForm>(SubForm::TYPE_LOW_COST_DIALOG);
      form->mode_ = Player::LOW_COST_MEDAL;
      return form;
    });
    stage_.Open("pirate", [] {
      return marrowtide::form::CreatePirateBattleStart(AppData::GetInstance()->shipList_[1]);
    });
    stage_.Open("rank-up-49", [] { return RankUpTo(49); });
    stage_.Open("rank-up-50", [] { return RankUpTo(50); });
    stage_.Value("review", [] {
      return std::string(ReviewManager::state_ == ReviewManager::STATE_NONE ? "none" : "started");
    });
    stage_.Value("stamina-full", [] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      return std::string(player->GetStamina() == player->GetStaminaMax() ? "yes" : "no");
    });
  }
  // The prompt's state outlives the game's data folder: the next test reads it afresh.
  void TearDown() override {
    ReviewManager::state_ = ReviewManager::STATE_NONE;
    ReviewManager::initialized_ = false;
  }
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

TEST_F(PirateRaid, TheRankUpRefillsAndTheShortageAndTheMeetingCloseAsChosen) {
  const scenario::Result result = stage_.Play("pirate_raid");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(PirateRaid, TheRankUpAsksForAReviewFromRankFifty) {
  const scenario::Result result = stage_.Play("rank_up_review");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
