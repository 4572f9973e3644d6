// The medal screens played in the whole game with its packed data, from the field of a new
// play-through.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::form::SubFormScreens;
using marrowtide::game::Player;
using marrowtide::main::AppData;

// Rows of the campaign table.
constexpr int32_t CRABS = 0;
constexpr int32_t WISPS = 2;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// Defeats for the missions of the campaign table: the bog wisps' is reached, the crabs' runs,
// and the rock-pool crabs share the crabs' first species.
void Hunt() {
  Ptr<AppData> app = AppData::GetInstance();
  app->enemyModelList_[app->campaignList_[WISPS]->target1_]->downNum_ = 20;
  app->enemyModelList_[app->campaignList_[CRABS]->target1_]->downNum_ = 12;
}

void AddMedalValues(scenario::Driver& driver) {
  driver.AddValue("hunt", [] {
    Hunt();
    return std::string("hunted");
  });
  driver.AddValue("push-campaign", [] {
    return test_support::PushOnTop(
        marrowtide::form::CreateCheckVersion(New<SubForm>(SubForm::TYPE_CAMPAIGN)));
  });
  driver.AddValue("wisps-received", [] {
    return AppData::GetInstance()->campaignList_[WISPS]->get_ == 0 ? std::string("yes")
                                                                   : std::string("no");
  });
  driver.AddValue(
      "medals", [] { return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL)); });
  driver.AddValue("login-days", [] { return std::to_string(ThePlayer()->loginDays_->Get()); });
  driver.AddValue("bank", [] { return std::to_string(ThePlayer()->medalBank_->Get()); });
  // A bank of 500 medals beside a wallet with room for 99 more.
  driver.AddValue("fill-bank", [] {
    Ptr<Player> player = ThePlayer();
    player->medalBank_->Set(500);
    player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                             player->GetResearchPointMax(Player::POINT_MEDAL) - 99 -
                                 player->GetResearchPoint(Player::POINT_MEDAL));
    return std::string("filled");
  });
  driver.AddValue("push-medal-bank",
                  [] { return test_support::PushOnTop(New<SubForm>(SubForm::TYPE_MEDAL_BANK)); });
}

void Expect(const std::string& file) {
  const scenario::Result result =
      test_support::PlayFromField(MT_SCENARIO_DIR, file, "marrowtide-medals", AddMedalValues);
  EXPECT_TRUE(result.passed) << result.Report();
}

// Each test plays in a process of its own, as ctest runs them.
class MedalScenario : public ::testing::Test {
 protected:
  void TearDown() override { SubFormScreens::Reset(); }
  test_support::FreshGame fresh_;
};

// The first day of a new game gives nothing; the next day's bonus is given once, by touch, pays
// its medals and opens the save screen.
TEST_F(MedalScenario, TheNextDaysLoginBonusIsGivenOnce) { Expect("login_bonus"); }

// The bank gives the wallet as many medals as it has room for; opened again, it offers none.
TEST_F(MedalScenario, TheMedalBankFillsTheWalletAndKeepsTheRest) { Expect("medal_bank"); }

TEST_F(MedalScenario, TheMedalBankInJapaneseIsLeftByKeys) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  Expect("medal_bank_ja");
  unsetenv("LC_ALL");
}

// A reached mission's prize is received by touch and handed to the reward window; the hunting
// status shows one row a species.
TEST_F(MedalScenario, AReachedMissionsPrizeIsReceivedAndTheStatusListsEachSpeciesOnce) {
  Expect("campaign");
}

// A mission still running answers that its target is not reached.
TEST_F(MedalScenario, AMissionInJapaneseThatIsNotReachedCannotBeReceived) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  Expect("campaign_ja");
  unsetenv("LC_ALL");
}

TEST_F(MedalScenario, TheLoginBonusInJapaneseClosesWithBackAndOpensNoSaveScreen) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  Expect("login_bonus_ja");
  unsetenv("LC_ALL");
}

}  // namespace
