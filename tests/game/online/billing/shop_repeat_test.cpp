// Each page of the shop, and the purchase restore, opened and closed twenty times over the
// field of a play-through: nothing that a round makes outlives it.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/form/sub_form_screens.h"
#include "game/online/restore_form.h"
#include "library/service/selka_base.h"
#include "tests/game/online/billing/shop_values.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_live_objects.h"
#include "tests/support/game_play_through.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::form::SubFormScreens;
using marrowtide::system::form::RestoreForm;
using shop_test::BillingForm;

constexpr int kRounds = 20;
// What the first rounds make once and keep: the shop's resource set, loaded at the first opening
// and shared by every shop screen after it, the glyphs and text layouts of its texts, and the
// pictures of the buttons' touch feedback.
constexpr int kWarmRounds = 2;
// The service flags of a player welcomed in the medal shop and seen off once.
constexpr int32_t kWelcomedAndSeenOff = 0x20000 | 0x40000;

// A page: how it opens and the commands that close it again.
struct Round {
  std::string name;
  std::function<Ref<marrowtide::form::MyFormBase>()> open;
  std::string close;
};

Ptr<marrowtide::data::MedalItem> Offer(int32_t index) {
  return shop_test::AppData::GetInstance()->medalList_[index];
}

std::vector<Round> Rounds() {
  return {
      // Every visit after the first is welcomed and seen off in one talk.
      {"medal-shop",
       [] {
         selka::tessel::system::SelkaBase::GetInstance()->On(kWelcomedAndSeenOff);
         return New<BillingForm>(BillingForm::TYPE_MEDAL_SHOP);
       },
       "frames 30\npress return\nuntil shop 4,2,0\ntap-on touch SOFT2\nframes 60\npress return\n"},
      {"report", [] { return New<BillingForm>(BillingForm::TYPE_RECEIVED_MARKET, 2); },
       "frames 5\npress return\nframes 3\npress return\n"},
      {"ex-shop", [] { return New<BillingForm>(BillingForm::TYPE_EX_SHOP); },
       "until shop 5,2,0\ntap-on touch SOFT2\n"},
      // The refill's talk comes every time; Back leaves the refill, and Back again the shop.
      {"heal-stamina", [] { return BillingForm::CreateHealStamina(); },
       "frames 30\npress return\nuntil shop 5,3,4\ntap-on touch SOFT2\nuntil shop 5,2,4\n"
       "tap-on touch SOFT2\n"},
      {"replay-data", [] { return BillingForm::CreateContinueDialog(nullptr, Offer(0)); },
       "frames 5\ntap-on touch SOFT2\n"},
      {"goods", [] { return BillingForm::CreateExShopCheck(Offer(1)); },
       "frames 5\npress return\n"},
      {"manual", [] { return New<BillingForm>(BillingForm::TYPE_MANUAL); },
       "frames 5\npress right\nframes 3\ntap-on touch SOFT2\n"},
      {"message", [] { return New<BillingForm>(BillingForm::TYPE_HTTP_CONNECT_ERR); },
       "frames 5\npress return\n"},
      // Offline the restore fails at once and says so.
      {"restore", [] { return New<RestoreForm>(nullptr); }, "frames 10\npress return\n"},
  };
}

class ShopRepeat : public ::testing::TestWithParam<size_t> {};

TEST_P(ShopRepeat, OpeningAndClosingThePageTwentyTimesLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  const Round round = Rounds()[GetParam()];
  const std::string opening =
      "screen GameForm 3000\nuntil subscreen 36,3\nframes 5\npress return\n"
      "until subscreen 36,4\nframes 5\npress return\nframes 30\nexpect subscreen \n";
  const std::string once =
      "expect open pushed\n" + round.close + "until screen GameForm\nframes 3\n";
  const scenario::Result result = test_support::PlayRoundsFromField(
      "shop", round.name, opening, once, kWarmRounds, kRounds,
      [&] { return shop_test::PushShop(round.open()); }, shop_test::AddShopValues);
  EXPECT_TRUE(result.passed) << round.name << ": " << result.Report();
  SubFormScreens::Reset();
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ShopRepeat, ::testing::Range<size_t>(0, Rounds().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                           std::string name = Rounds()[param.param].name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
