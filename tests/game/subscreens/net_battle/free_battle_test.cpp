// A free battle over the play-through: the entrance finds an opponent in the local archive and
// charges the change, the opening scene leads to the battle, and a won battle is booked, raises
// the pirate rank on leaving the victory and pays the ship's bonus on the result.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/net_bonus.h"
#include "game/form/sub_form.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::data::NetBonus;
using marrowtide::form::SubForm;
using marrowtide::game::NetBattleManager;
using marrowtide::game::Player;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<NetBattleManager> Manager() { return AppData::GetInstance()->player_->netManager_; }

// A bonus drawn from the net-bonus table's first row of `type`.
Ref<NetBonus::Bonus> FirstBonus(int32_t type) {
  for (Ptr<NetBonus> row : AppData::GetInstance()->netBonusList_) {
    if (row->type_ == type) return row->CreateBonus();
  }
  return nullptr;
}

class FreeBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("entrance", [] {
      AppData::GetInstance()->netBattleData_->Clear();
      return form::CreateNetBattleEntrance(nullptr);
    });
    stage_.Open("start", [] { return New<SubForm>(SubForm::TYPE_NET_BATTLE_START); });
    // The battle's outcome as the battle view leaves it: a win, booked by the result exchange.
    stage_.Open("book-win", [] {
      Manager()->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_WIN;
      Ptr<marrowtide::game::NetBattleData> data = AppData::GetInstance()->netBattleData_;
      return form::CreateNetBattleData(
          form::NET_BATTLE_DATA_MODE_SEND_RESULT,
          Array<int32_t>::Of({0, 0, data->friendId_, data->recordNumber_, 2}));
    });
    stage_.Open("victory",
                [] { return form::CreateNetBattleWin(AppData::GetInstance()->netBattleData_); });
    // A bonus of money from the ship, one of equipment and an egg: the table's first row of each.
    stage_.Open("result",
                [] { return form::CreateNetBattleResult(true, FirstBonus(NetBonus::TYPE_MONEY)); });
    stage_.Open("result-equip",
                [] { return form::CreateNetBattleResult(true, FirstBonus(NetBonus::TYPE_EQUIP)); });
    stage_.Open("result-egg",
                [] { return form::CreateNetBattleResult(true, FirstBonus(NetBonus::TYPE_EGG)); });
    stage_.Value("opponent", [] {
      Ptr<marrowtide::game::NetBattleData> data = AppData::GetInstance()->netBattleData_;
      return std::string(data->IsEffectiveData() ? "team" : "none");
    });
    stage_.Value("stamina",
                 [] { return std::to_string(AppData::GetInstance()->player_->GetStamina()); });
    stage_.Value("net-rank", [] { return std::to_string(Manager()->netBattleRank_); });
    stage_.Value("exp", [] { return std::to_string(Manager()->netBattleExp_); });
    stage_.Value("wins", [] { return std::to_string(Manager()->localBattleWin_); });
    stage_.Value("money-up", [this] {
      const int64_t now = AppData::GetInstance()->player_->GetMoney();
      const bool up = now > money_;
      money_ = now;
      return std::string(up ? "yes" : "no");
    });
    // A player at rank 1 one win short of rank 2 (2 × 1 + 3 wins), with a full stamina of 30.
    stage_.Value("ready", [this] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      money_ = player->GetMoney();
      Manager()->netBattleRank_ = 1;
      Manager()->netBattleExp_ = 4;
      player->stamina_[Player::STAMINA_EX_ADD]->Add(30 - player->GetStaminaMax());
      player->stamina_[Player::STAMINA_NOW]->Set(30);
      return std::string("yes");
    });
  }
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  int64_t money_ = 0;
};

// The victory's beaten ship sinks with its captain, who goes down out of the scene: below the
// sea strip, over the title's beach, no green of the captain's coat or brown of the hair shows.
TEST_F(FreeBattle, IsFoundStartedWonAndRewarded) {
  const bool kept = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  const scenario::Result result = stage_.Play("free_battle");
  if (!kept) unsetenv("MT_KEEP_SCREENSHOTS");
  ASSERT_TRUE(result.passed) << result.Report();
  const std::vector<test_support::ShotCheck> shots = {
      {"victory_sinking.png", "the sunk captain below the scene", 135, 134, 185, 148,
       [](int r, int g, int b) {
         return (g > r + 40 && g > b + 40) || (r > 110 && r < 180 && g > 60 && g < 120 && b < 80);
       },
       0, 0},
      {"result_equip.png", "the equipment's name edged in grey", 70, 216, 180, 230,
       [](int r, int g, int b) {
         return r > 100 && r < 160 && g > 100 && g < 160 && b > 100 && b < 160;
       },
       40, 600},
      // The box is centred on the screen: its label reaches left of the middle.
      {"result_egg.png", "the egg's label in the middle of its box", 64, 218, 118, 232,
       [](int r, int g, int b) { return r < 90 && g < 90 && b < 90; }, 10, 400},
  };
  EXPECT_TRUE(test_support::ShotsHold(stage_.Output(), shots)) << stage_.Output().string();
  if (!HasFailure() && !kept) std::filesystem::remove_all(stage_.Output());
}

TEST_F(FreeBattle, IsFoundStartedWonAndRewardedInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("free_battle");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
