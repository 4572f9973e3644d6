// The small screens of a raid over the play-through: the fleet rank-up that refills the stamina,
// the medal shortage that the player declines, and the meeting with a pirate whose fight starts
// on select.

#include <gtest/gtest.h>

#include <string>

#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;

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
    stage_.Value("stamina-full", [] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      return std::string(player->GetStamina() == player->GetStaminaMax() ? "yes" : "no");
    });
  }
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

TEST_F(PirateRaid, TheRankUpRefillsAndTheShortageAndTheMeetingCloseAsChosen) {
  const scenario::Result result = stage_.Play("pirate_raid");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
