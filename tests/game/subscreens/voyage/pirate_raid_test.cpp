// The small screens of a raid over the play-through: the fleet rank-up that refills the stamina
// and from rank 50 on asks for a store review, the medal shortage that the player declines, the
// meeting with a pirate whose fight starts on select or whose line-up opens instead, a beaten
// pirate's screen, and the clear whose purse a thief multiplies.

#include <gtest/gtest.h>

#include <string>

#include "game/data/drop_item.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/app/review_manager.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using selka::tessel::ui::ReviewManager;

// The first job whose extra skill is the thief's, or -1.
int32_t ThiefJob() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->jobList_.Length(); ++i) {
    if (app->jobList_[i]->CheckExSkill(marrowtide::data::Job::EX_THIEF)) return i;
  }
  return -1;
}

// The money that the first line of the first drop table gives after the draws are seeded with 7.
int32_t SeededPurse() {
  marrowtide::ext::util::Lib::random().SetSeed(7);
  const Array<int32_t> got = AppData::GetInstance()->dropItemList_[0]->Get(0);
  marrowtide::ext::util::Lib::random().SetSeed(7);
  return got[2];
}

// A pirate's clear over one purse of the first drop table, with the expedition's leader born a
// thief or not; the draws seeded as for `SeededPurse`.
Ref<SubForm> PurseClear(bool thief, int32_t& purse) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  player->reserveCasket_->RemoveAllElements();
  player->AddReserveCasketBattle(Array<Ref<Object>>::Of(
      {New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({1, 0, 0})),
       Ref<Object>(nullptr)}));
  Ptr<marrowtide::game::Character> leader =
      Cast<marrowtide::game::Character>(player->GetSearceForce(false)->ElementAt(0)->GetCrew());
  leader->birthJobID_ = thief ? ThiefJob() : leader->jobID_;
  purse = SeededPurse();
  return marrowtide::form::CreatePirateClear(app->shipList_[1]);
}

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
    stage_.Open("pirate-beaten", [] {
      return marrowtide::form::CreatePirateDestroyShip(AppData::GetInstance()->shipList_[1]);
    });
    stage_.Open("purse", [this] { return PurseClear(false, purse_); });
    stage_.Open("thiefs-purse", [this] { return PurseClear(true, purse_); });
    // The merged purse that opens first, as a multiple of the purse drawn.
    stage_.Value("purse-times", [this] {
      Ptr<java::util::Vector<Player::ReserveCasket>> queue =
          AppData::GetInstance()->player_->reserveCasket_;
      if (queue->Size() != 1 || queue->ElementAt(0)->info.Length() != 7) return std::string("?");
      const int32_t amount = queue->ElementAt(0)->info[5];
      return amount % purse_ == 0 ? std::to_string(amount / purse_)
                                  : std::to_string(amount) + " of " + std::to_string(purse_);
    });
    stage_.Value("team", [] {
      return std::to_string(AppData::GetInstance()->player_->GetSearceForce(false)->Size());
    });
    stage_.Value("thief-job", [] { return ThiefJob() < 0 ? std::string("none") : "some"; });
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
  int32_t purse_ = 1;
};

TEST_F(PirateRaid, TheRankUpRefillsAndTheShortageAndTheMeetingCloseAsChosen) {
  const scenario::Result result = stage_.Play("pirate_raid");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The money found in battle opens four times over when a living member of the expedition was born
// a thief.
TEST_F(PirateRaid, AThiefInTheTeamMakesTheMoneyFoundFourTimesAsMuch) {
  const scenario::Result result = stage_.Play("thiefs_purse");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A beaten pirate's screen lets select through only after its first 40 updates, and leads to the
// clear report.
TEST_F(PirateRaid, ABeatenPiratesScreenWaitsBeforeItsReport) {
  const scenario::Result result = stage_.Play("pirate_beaten");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(PirateRaid, TheRankUpAsksForAReviewFromRankFifty) {
  const scenario::Result result = stage_.Play("rank_up_review");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
