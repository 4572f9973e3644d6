// The medal shop played in the whole game with its packed data, from the field of a new
// play-through: opened from the medal shortage, it sells medal sets for gold offline.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/form/form_manager.h"
#include "game/model/player/player.h"
#include "game/online/billing/billing_form.h"
#include "game/state/app_data.h"
#include "library/io/property.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubFormScreens;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using marrowtide::system::billing::ui::BillingForm;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

Ptr<BillingForm> TopShop() {
  Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
  return Is<BillingForm>(top) ? Cast<BillingForm>(top) : nullptr;
}

void AddShopValues(scenario::Driver& driver) {
  driver.AddValue(
      "medals", [] { return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL)); });
  // Gold for a few sets, and none of them bought yet.
  driver.AddValue("rich", [] {
    Ptr<Player> player = ThePlayer();
    player->AddMoney(0, 20000 - player->GetMoney());
    return std::to_string(player->GetMoney());
  });
  driver.AddValue("push-medal-shortage", [] {
    return test_support::PushOnTop(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, 100));
  });
  // The shop on top: its type, step and selected row ("4,2,0"), empty when it is not on top.
  driver.AddValue("shop", [] {
    Ptr<BillingForm> shop = TopShop();
    if (shop == nullptr) return std::string();
    return std::to_string(shop->type_) + "," + std::to_string(shop->processStep_) + "," +
           std::to_string(shop->select_);
  });
  driver.AddValue("report-frame", [] {
    Ptr<BillingForm> shop = TopShop();
    return shop == nullptr ? std::string() : std::to_string(shop->frame_);
  });
  driver.AddValue("stock", [] {
    std::string text;
    for (int32_t set = 0; set < BillingForm::TICKET_ROWS; ++set) {
      if (set > 0) text += ",";
      text += std::to_string(BillingForm::RestockTime(set)) + "/" +
              std::to_string(BillingForm::PurchaseCount(set));
    }
    return text;
  });
}

void Expect(const std::string& file) {
  const scenario::Result result =
      test_support::PlayFromField(MT_SCENARIO_DIR, file, "marrowtide-shop", AddShopValues);
  EXPECT_TRUE(result.passed) << result.Report();
}

class ShopScenario : public ::testing::Test {
 protected:
  void TearDown() override { SubFormScreens::Reset(); }
  test_support::FreshGame fresh_;
};

// The medal shortage opens the shop; a set is bought for gold, its report shows, the set is sold
// out for an hour, and a second purchase of it is refused; the shop closes with Back.
TEST_F(ShopScenario, TheMedalShopSellsASetForGoldOffline) { Expect("medal_shop"); }

TEST_F(ShopScenario, TheMedalShopInJapaneseSellsTheChosenSetByKeys) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  Expect("medal_shop_ja");
  unsetenv("LC_ALL");
}

}  // namespace
