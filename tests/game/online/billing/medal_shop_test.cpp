// The shop played in the whole game with its packed data, from the field of a new play-through,
// offline: the medal shop sells medal sets for gold; the recommended shop sells the medal
// table's offers for medals, its stamina refill straight from the stamina shortage; the
// how-to-play pages and the connection message show and close.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/form/sub_form_screens.h"
#include "tests/game/online/billing/shop_values.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::SubFormScreens;

void Expect(const std::string& file) {
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, file, "marrowtide-shop", shop_test::AddShopValues);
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
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("medal_shop_ja");
}

// Exactly the price buys a set, too little gold is refused, and each purchase keeps the set away
// longer, a week at most; a second visit is greeted briefly.
TEST_F(ShopScenario, TheMedalShopsStockWaitsLongerAfterEachPurchase) { Expect("medal_shop_stock"); }

// A full wallet refuses a set that would not fit whole and keeps the gold; a set that fits is
// sold up to the cap.
TEST_F(ShopScenario, AFullWalletRefusesTheMedalSetAndKeepsTheGold) { Expect("medal_shop_full"); }

// Too little stamina goes straight to the refill's confirmation; it is bought for medals and the
// shop gives way to the notice that the stamina is full.
TEST_F(ShopScenario, TheStaminaShortageSellsARefillForMedals) { Expect("heal_stamina"); }

// The recommended shop by keys and by touch: a pack of goods is bought and handed over, a full
// stamina refuses the refill, too few medals open the medal shortage, and the shortcut opens the
// medal shop.
TEST_F(ShopScenario, TheRecommendedShopSellsPacksAndRefusesWhatCannotBeBought) {
  Expect("ex_shop");
}

// Goods the player cannot hold more of, and replay data with too few medals, are refused.
TEST_F(ShopScenario, TheRecommendedShopRefusesFullGoodsAndReplayDataWithoutMedals) {
  Expect("ex_shop_refusals");
}

// The offer boxes of a dragged list stay inside the list: the frame of a box half out of it is
// cut at the list's edge and leaves the window's title in sight.
TEST_F(ShopScenario, ADraggedRecommendedListKeepsItsBoxesInside) {
  const std::vector<test_support::ShotCheck> shots = {
      {"half_row.png", "the title bar above the dragged list", 40, 25, 200, 37,
       [](int r, int, int b) { return b > 150 && r < 100; }, 1500, 1920},
  };
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, "ex_shop_drag", "marrowtide-shop", shop_test::AddShopValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The chosen offer dragged past half out of the list's top: its pointer, which may stand over the
// list's right edge, is cut at the list's top and bottom as the row is.
TEST_F(ShopScenario, TheChosenOffersPointerStaysInsideTheDraggedList) {
  // The pointer's dark outline and its skin.
  const auto pointer = [](int r, int g, int b) {
    return (r == 42 && g == 27 && b == 61) || (r > 240 && g > 180 && g < 230 && b > 140 && b < 200);
  };
  const std::vector<test_support::ShotCheck> shots = {
      {"pointer_out.png", "the pointer over the title's edge", 218, 39, 240, 44, pointer, 0, 0},
      {"pointer_out.png", "the pointer inside the list", 218, 44, 240, 52, pointer, 20, 200},
  };
  const scenario::Result result =
      test_support::PlayFromField(MT_SCENARIO_DIR, "ex_shop_pointer", "marrowtide-shop",
                                  shop_test::AddShopValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// Faster sailing is sold up to its five hours' most and refused past it.
TEST_F(ShopScenario, TheRecommendedShopSellsFasterSailingUpToItsMost) { Expect("high_speed"); }

TEST_F(ShopScenario, TheRecommendedShopInJapaneseMakesReplayData) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("replay_data_ja");
}

// A medal gift from a notification is granted once by the report that announces it.
TEST_F(ShopScenario, ANotifiedMedalGiftIsGrantedOnceByItsReport) { Expect("gift_report"); }

// The how-to-play pages turn both ways and wrap; the last one is the about page. The message of
// a failed connection closes with its button.
TEST_F(ShopScenario, TheHowToPlayPagesTurnAndWrap) { Expect("manual"); }

TEST_F(ShopScenario, TheHowToPlayPagesInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("manual_ja");
}

}  // namespace
