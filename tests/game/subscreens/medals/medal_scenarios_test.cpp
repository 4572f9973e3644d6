// The medal screens played in the whole game with its packed data, from the field of a new
// play-through.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/online/billing/billing_item.h"
#include "game/online/billing/my_billing.h"
#include "game/online/coin/coin_set.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medal_wallet.h"
#include "game/subscreens/system/system_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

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

// What the medal history must total: the bought lots' medals left, and what they provided.
struct Totals {
  int32_t left = 0;
  int32_t provided = 0;
} expected;

// A lot bought of the catalogue's first item, and one of an item that has left the catalogue,
// which provides nothing but its bonus and shows no name.
std::string BuyLots() {
  using marrowtide::form::MedalLot;
  using marrowtide::form::MedalWallet;
  Ptr<marrowtide::system::billing::MyBilling> shop =
      marrowtide::system::billing::MyBilling::GetInstance();
  if (shop != nullptr) {
    // Offline the catalogue is empty: the pouch stands in for its first item.
    if (shop->GetItemListAll().empty()) {
      Ref<marrowtide::system::billing::ui::BillingItem> pouch =
          New<marrowtide::system::billing::ui::BillingItem>();
      pouch->name_ = u"ﾒﾀﾞﾙ|枚";
      shop->PutItem(pouch);
    }
    Ptr<marrowtide::system::billing::ui::BillingItem> item = shop->GetItemListAll().front();
    marrowtide::system::coin::MyCoin::GetInstance()->AddCoin(300, item);
    Ref<marrowtide::system::coin::ui::CoinSet> lot =
        New<marrowtide::system::coin::ui::CoinSet>(item->GetId(), 300);
    expected.left += 300;
    expected.provided += item->GetProvisionValue() + lot->GetBonusValue();
  }
  MedalLot gone;
  gone.itemId = 99;
  gone.num = 30;
  gone.bonus = 5;
  gone.purchaseTime = AppData::GetTimeMillis();
  gone.remainDays = 12;
  expected.left += gone.num;
  expected.provided += gone.bonus;
  auto lots = MedalWallet::Get().lots;
  MedalWallet::Get().lots = [lots, gone] {
    std::vector<MedalLot> all = lots();
    all.push_back(gone);
    return all;
  };
  return "bought";
}

Ptr<SubForm> TopScreen() {
  Ptr<selka::tessel::form::FormBase> top =
      marrowtide::form::FormManager::GetInstance()->GetTopForm();
  return Is<SubForm>(top) ? Cast<SubForm>(top) : nullptr;
}

void AddMedalValues(scenario::Driver& driver) {
  driver.AddValue("buy-lots", BuyLots);
  // Twelve more lots of items that have left the catalogue, more than the page shows at once.
  driver.AddValue("more-lots", [] {
    using marrowtide::form::MedalLot;
    using marrowtide::form::MedalWallet;
    auto lots = MedalWallet::Get().lots;
    MedalWallet::Get().lots = [lots] {
      std::vector<MedalLot> all = lots();
      for (int32_t i = 0; i < 12; ++i) {
        MedalLot lot;
        lot.itemId = 100 + i;
        lot.num = 10 + i;
        lot.purchaseTime = AppData::GetTimeMillis();
        all.push_back(lot);
      }
      return all;
    };
    return std::string("bought");
  });
  // The top screen's frame counter, which its animations follow, since the last "mark-frames".
  static int32_t markedFrames = 0;
  driver.AddValue("mark-frames", [] {
    markedFrames = TopScreen()->loopCounter_;
    return std::string("marked");
  });
  driver.AddValue("frames-counted",
                  [] { return std::to_string(TopScreen()->loopCounter_ - markedFrames); });
  driver.AddValue("history-totals", [] {
    Ptr<SubForm> top = TopScreen();
    if (top == nullptr) return std::string("none");
    return top->value1_ == expected.left && top->value2_ == expected.provided
               ? std::string("right")
               : std::to_string(top->value1_) + "/" + std::to_string(top->value2_);
  });
  driver.AddValue("history-page", [] {
    Ptr<SubForm> top = TopScreen();
    return top == nullptr ? std::string() : std::to_string(top->page_);
  });
  driver.AddValue("history-row", [] {
    Ptr<SubForm> top = TopScreen();
    return top == nullptr ? std::string() : std::to_string(top->select_);
  });
  driver.AddValue("push-medal-history", [] {
    return test_support::PushOnTop(New<SubForm>(SubForm::TYPE_MEDAL_HISTORY_2));
  });
  driver.AddValue("push-old-history", [] {
    return test_support::PushOnTop(New<SubForm>(SubForm::TYPE_MEDAL_HISTORY));
  });
  driver.AddValue("hunt", [] {
    Hunt();
    return std::string("hunted");
  });
  driver.AddValue("push-campaign", [] {
    return test_support::PushOnTop(
        marrowtide::form::CreateCheckVersion(New<SubForm>(SubForm::TYPE_CAMPAIGN)));
  });
  // The bog wisps' prize stack is as full as it can be.
  driver.AddValue("wisps-prize-full", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::data::ItemData> item = app->itemList_[app->campaignList_[WISPS]->bonus_[1]];
    item->SetNum(item->GetMaxNum());
    return std::string("full");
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

void Expect(const std::string& file, const std::vector<test_support::ShotCheck>& shots = {}) {
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, file, "marrowtide-medals", AddMedalValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

// Each test plays in a process of its own, as ctest runs them. The lots that a test adds to the
// wallet, and the totals they must come to, are the test's own.
class MedalScenario : public ::testing::Test {
 protected:
  void SetUp() override { expected = {}; }
  void TearDown() override {
    marrowtide::form::MedalWallet::Get() = wallet_;
    SubFormScreens::Reset();
  }
  const marrowtide::form::MedalWallet wallet_ = marrowtide::form::MedalWallet::Get();
  test_support::FreshGame fresh_;
};

// The first day of a new game gives nothing; the next day's bonus is given once, by touch, pays
// its medals and opens the save screen. Its count of medals stands clear of the GET beside it.
TEST_F(MedalScenario, TheNextDaysLoginBonusIsGivenOnce) {
  const std::vector<test_support::ShotCheck> shots = {
      {"bonus.png", "the count's digits between it and the GET", 113, 125, 119, 136,
       [](int r, int g, int b) { return !(r > 240 && g > 230 && b > 90 && b < 130); }, 0, 0},
      {"bonus.png", "the count's digits", 96, 125, 113, 136,
       [](int r, int g, int b) { return !(r > 240 && g > 230 && b > 90 && b < 130); }, 30, 200},
  };
  Expect("login_bonus", shots);
}

// The bank gives the wallet as many medals as it has room for; opened again, it offers none.
TEST_F(MedalScenario, TheMedalBankFillsTheWalletAndKeepsTheRest) { Expect("medal_bank"); }

TEST_F(MedalScenario, TheMedalBankInJapaneseIsLeftByKeys) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("medal_bank_ja");
}

// A reached mission's prize is received by touch and handed to the reward window; the hunting
// status shows one row a species.
// The focused reached mission calls "Take it" from a speech bubble whose tail comes down to
// the prize's field; the hosts and the focused monster step once a frame, not twice. The finger
// at the chosen row shows its blue cuff right of the list, whose clip cut it off.
TEST_F(MedalScenario, AReachedMissionsPrizeIsReceivedAndTheStatusListsEachSpeciesOnce) {
  const std::vector<test_support::ShotCheck> shots = {
      {"list.png", "the bubble's foot and tail over the prize", 150, 48, 176, 55,
       [](int r, int g, int b) { return r < 80 && g < 80 && b < 100; }, 10, 80},
      {"list.png", "the cuff of the chosen row's finger", 234, 42, 240, 58,
       [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }, 9, 40},
  };
  Expect("campaign", shots);
}

// A mission still running answers that its target is not reached.
TEST_F(MedalScenario, AMissionInJapaneseThatIsNotReachedCannotBeReceived) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("campaign_ja");
}

// A reached mission whose prize would pass its stack's maximum is not received, and the prize
// window's "back" returns to the list without a word.
TEST_F(MedalScenario, AFullStackStopsAMissionsPrizeAndBackAsksNothing) { Expect("campaign_full"); }

// The bought lots and the medal log, paged by keys and by touch; a lot whose item has left the
// catalogue counts its bonus alone and still shows. The older history switches its lists and
// closes on back. The finger at the chosen row shows its blue cuff: the list's clip cut it off.
TEST_F(MedalScenario, TheMedalHistoryListsTheBoughtLotsAndTheLog) {
  const std::vector<test_support::ShotCheck> shots = {
      {"log.png", "the cuff of the finger at the chosen row", 0, 66, 12, 92,
       [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }, 12, 40},
  };
  Expect("medal_history", shots);
}

// Scrolled to its last lot, the history's page is full of rows down to its foot: the rows stood
// a row's height too high for each row scrolled past, and the page was left empty.
TEST_F(MedalScenario, TheMedalHistoryScrollsWithItsCursor) {
  const std::vector<test_support::ShotCheck> shots = {
      {"foot.png", "the medal icons of the lower rows", 27, 115, 47, 195,
       [](int r, int g, int b) { return r == 42 && g == 27 && b == 61; }, 100, 300},
  };
  Expect("medal_history_scrolled", shots);
}

TEST_F(MedalScenario, TheMedalHistoryInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("medal_history_ja");
}

TEST_F(MedalScenario, TheLoginBonusInJapaneseClosesWithBackAndOpensNoSaveScreen) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("login_bonus_ja");
}

}  // namespace
