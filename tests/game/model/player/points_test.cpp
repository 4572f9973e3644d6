// The player's points besides money: resources within their bounds, medals through the wallet,
// their history, the Selka points, the medal shop's unlocks and the shortage dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/medal_item.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/util/config.h"

using marrowtide::data::MedalItem;
using marrowtide::game::Player;
using marrowtide::game::PlayerHooks;
using marrowtide::main::AppData;
using marrowtide::system::coin::MyCoin;
using selka::tessel::util::Property;

namespace {

// The fixture gives each test a new player, fresh save data and hooks that record instead of
// opening screens. The dialog hooks append a text to opened_ and return a null form, so a test
// checks which dialogs were asked for, and in what order, by comparing strings.
class PointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedSave_ = app_->save_;
    savedPlayer_ = app_->player_;
    savedMedals_ = app_->medalList_;
    // This copies the hooks by value, while the reference taken further down edits the shared
    // ones. The copy must be made first, or TearDown would put back hooks that point to a finished
    // test.
    savedHooks_ = PlayerHooks::Get();
    app_->InitSystemSaveData();
    app_->save_ = New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                                AppData::defSaveS_(), AppData::defSaveB_());
    // The wallet is a singleton and does not belong to the player, so a new Player alone would not
    // give a test a fresh balance.
    MyCoin::GetInstance()->NewGame(0);
    player_ = New<Player>();
    // The static dialog functions take no player, so the one the test prepares has to be installed
    // here.
    app_->player_ = player_;

    PlayerHooks& hooks = PlayerHooks::Get();
    hooks.clearOverlay = [this] { overlayCleared_++; };
    // This number is what the player reports as the maximum for medals.
    hooks.medalMax = [] { return 9999; };
    hooks.medalBank = [this] {
      opened_.push_back("bank");
      return Ref<marrowtide::form::SubForm>();
    };
    hooks.message = [this](const String& text) {
      opened_.push_back("message " + text.ToUtf8());
      return Ref<marrowtide::form::SubForm>();
    };
    hooks.lowCostDialog = [this](int32_t mode, const String& text, const String& buttons) {
      opened_.push_back("shortage " + std::to_string(mode) + " " + text.ToUtf8() + " [" +
                        buttons.ToUtf8() + "]");
      return Ref<marrowtide::form::SubForm>();
    };
  }
  void TearDown() override {
    PlayerHooks::Get() = savedHooks_;
    app_->sysSave_ = savedSys_;
    app_->save_ = savedSave_;
    app_->player_ = savedPlayer_;
    app_->medalList_ = savedMedals_;
  }

  // Each inner list is a type followed by the number bought. The items keep the given order, which
  // matters because the first of a kind decides. An empty list makes a shop without items.
  void MedalShop(std::vector<std::vector<int32_t>> typeAndBought) {
    app_->medalList_ = Array<Ref<MedalItem>>(static_cast<int32_t>(typeAndBought.size()));
    for (size_t i = 0; i < typeAndBought.size(); i++) {
      Ref<MedalItem> item = New<MedalItem>();
      item->type_ = typeAndBought[i][0];
      item->buyCount_ = typeAndBought[i][1];
      app_->medalList_[static_cast<int32_t>(i)] = item;
    }
  }

  Ref<AppData> app_;
  Ref<Property> savedSys_, savedSave_;
  Ref<Player> savedPlayer_;
  Array<Ref<MedalItem>> savedMedals_;
  PlayerHooks savedHooks_;
  Ref<Player> player_;
  int32_t overlayCleared_ = 0;
  std::vector<std::string> opened_;
};

TEST_F(PointsTest, ResourcesStayWithinTheirMaximumAndRedrawTheStatusOnlyWhenTheyChange) {
  // 95 + 10 would be 105 and is cut to the maximum of 100. The value still changed, so the status
  // is redrawn once.
  player_->researchPoint_[Player::POINT_RESOURCES]->Set(95);
  player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_RESOURCES, 10);
  EXPECT_EQ(player_->GetResearchPoint(Player::POINT_RESOURCES), 100);
  EXPECT_EQ(overlayCleared_, 1);
  player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_RESOURCES, 0);
  // At the maximum, adding 5 has no effect and so causes no redraw, just like adding 0.
  player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_RESOURCES, 5);
  EXPECT_EQ(overlayCleared_, 1) << "nothing changed";
  player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_RESOURCES, -200);
  EXPECT_EQ(player_->GetResearchPoint(Player::POINT_RESOURCES), 0);
  // The bonus raises the maximum from 100 to 120. The ratio is a percentage of the raised value:
  // 30 of 120 gives 25.
  player_->resourcesAdd_->Set(20);
  player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_RESOURCES, 1000);
  EXPECT_EQ(player_->GetResearchPoint(Player::POINT_RESOURCES), 120);
  EXPECT_EQ(player_->GetResearchPointMax(Player::POINT_RESOURCES), 120);
  EXPECT_EQ(player_->GetResearchPointRatio(Player::POINT_RESOURCES), 100);
  player_->researchPoint_[Player::POINT_RESOURCES]->Set(30);
  EXPECT_EQ(player_->GetResearchPointRatio(Player::POINT_RESOURCES), 25);
  // An unknown kind of point reads as 0 with a maximum of 100, so its ratio is 0 too.
  EXPECT_EQ(player_->GetResearchPoint(7), 0);
  EXPECT_EQ(player_->GetResearchPointMax(7), 100);
  EXPECT_EQ(player_->GetResearchPointRatio(7), 0);
}

TEST_F(PointsTest, MedalsGoThroughTheWallet) {
  // The balance is compared with its value at the start, so the test does not depend on how many
  // medals a new game gives.
  const int32_t start = player_->GetMedalNum();
  player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, 12);
  EXPECT_EQ(player_->GetMedalNum(), start + 12);
  // The general getter and the medal getter must agree, because both read the wallet.
  EXPECT_EQ(player_->GetResearchPoint(Player::POINT_MEDAL), start + 12);
  player_->AddMedal(Player::RESEARCH_ADD_SHOP, -5);
  EXPECT_EQ(player_->GetMedalNum(), start + 7);
  player_->AddMedal(Player::RESEARCH_ADD_SHOP, 0);
  EXPECT_EQ(player_->GetMedalNum(), start + 7);
  EXPECT_EQ(player_->GetResearchPointMax(Player::POINT_MEDAL), 9999);
  EXPECT_EQ(player_->GetTakeMedal(), 5) << "the medals older saves kept on the player";
}

TEST_F(PointsTest, TheMedalHistoryKeepsTheLastFiftyEntries) {
  player_->appliUnixTime_->Set(1000);
  player_->medalBank_->Set(3);
  // Amounts 0 to 59 are recorded and the first ten fall out, so index 0 holds amount 10 and index
  // 49 holds amount 59. Recording does not change the balance: the oldest and the newest entry are
  // both checked against the same `medals`.
  for (int32_t i = 0; i < 60; i++) player_->AddConsumeMedal(0, i);
  ASSERT_EQ(player_->medalHistory_->Size(), 50);
  const Array<int64_t> last = player_->medalHistory_->ElementAt(49);
  const int64_t medals = player_->GetMedalNum();
  // An entry holds, in order, the time, the reason, the balance, the balance plus the amount, and
  // the bank.
  EXPECT_EQ(last[0], 1000);
  EXPECT_EQ(last[1], Player::RESEARCH_ADD_SHOP);
  EXPECT_EQ(last[2], medals);
  EXPECT_EQ(last[3], medals + 59);
  EXPECT_EQ(last[4], 3);
  EXPECT_EQ(player_->medalHistory_->ElementAt(0)[3], medals + 10) << "the oldest went first";
}

TEST_F(PointsTest, SelkaPointsStayWithinZeroAndTheLargestInt) {
  struct Case {
    int32_t start, add, result;
  };
  // 2147483645 + 5 does not fit into 32 bits and would wrap to a negative number, so the limit has
  // to be applied without overflowing first. The last case adds the largest value to itself.
  for (const Case& c : std::vector<Case>{{2147483645, 5, 2147483647},
                                         {3, -10, 0},
                                         {10, 5, 15},
                                         {2147483647, 2147483647, 2147483647}}) {
    player_->selkaPoint_->Set(c.start);
    player_->AddSelkaPoint(c.add);
    EXPECT_EQ(player_->GetSelkaPoint(), c.result) << c.start << " + " << c.add;
  }
}

TEST_F(PointsTest, TheFirstMedalShopItemOfAKindDecidesWhatItUnlocks) {
  // Two kinds appear twice with different counts. For the first, 0 comes before 1, so the unlock
  // is off; for the analysis, 3 comes before 8, so the result is 3. Sorting or summing the items
  // would break both.
  MedalShop({{MedalItem::TYPE_FREE_FORCE, 0},
             {MedalItem::TYPE_FREE_FORCE, 1},
             {MedalItem::TYPE_CHEER_BATTLE, 1},
             {MedalItem::TYPE_ANALYSIS_UP, 3},
             {MedalItem::TYPE_ANALYSIS_UP, 8}});
  EXPECT_FALSE(player_->IsForceFreeEdit()) << "a later item of the kind is not looked at";
  EXPECT_TRUE(player_->CheerBattleEnable());
  EXPECT_EQ(player_->GetAnalysisUp(), 3);
  EXPECT_FALSE(player_->CheckMedalItemType(MedalItem::TYPE_MONSTER_ADD)) << "no such item";
  // The stored option is inverted: 0 means on and 1 means off. Buying the item is not enough,
  // since the option can still switch the cheer battle off.
  app_->save_->ints[AppData::SAVEI_CHEER_BATTLE] = 0;
  EXPECT_TRUE(player_->IsCheerBattle());
  app_->save_->ints[AppData::SAVEI_CHEER_BATTLE] = 1;
  EXPECT_FALSE(player_->IsCheerBattle()) << "the battle option is off";
  MedalShop({});
  EXPECT_EQ(player_->GetAnalysisUp(), 0);
  EXPECT_FALSE(player_->IsCheerBattle());
}

TEST_F(PointsTest, AShortageLeadsToTheBankTheShopOrAPlainDialog) {
  EXPECT_EQ(Player::GetLowCostText(Player::LOW_COST_MONEY), u"お金が足りません");
  EXPECT_EQ(Player::GetLowCostText(Player::LOW_COST_RESOURCES), u"物資が足りません");
  EXPECT_EQ(Player::GetLowCostText(9), u"");

  const std::string shop = "メダルが足りません<br>ショップを開きます [ｼｮｯﾌﾟへ\tﾎﾞｰﾅｽへ]";
  // A stamina cost of 11 gives the plain message while 10 offers the shop, so the boundary lies
  // between these two. Running out of money gives a plain message, and a lack of medals gives the
  // shop dialog under mode 2 instead of 3.
  Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, 11);
  Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, 10);
  Player::CreateLowCostDialog(Player::LOW_COST_MONEY, 100);
  Player::CreateLowMedalDialog();
  // With 4 in the medal bank, a shortage of 3 medals opens the bank instead of the shop dialog.
  player_->medalBank_->Set(4);
  Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, 3);
  // The entries must match in number and order: one for each of the five calls above.
  EXPECT_EQ(opened_,
            (std::vector<std::string>{"message スタミナが足りません", "shortage 3 " + shop,
                                      "message お金が足りません", "shortage 2 " + shop, "bank"}));
}

TEST_F(PointsTest, TheStaminaRankIsSetOnlyInADebugBuild) {
  using selka::common::cfg::Config;
  // The flag is global, so its value is kept and put back on the last line. The checks between use
  // EXPECT, which goes on after a failure, so that line is still reached.
  const bool debug = Config::DEBUG;
  Config::DEBUG = false;
  player_->SetStaminaRank(50);
  // The call above had no effect: the rank is still the 1 of a new player.
  EXPECT_EQ(player_->stamina_[Player::STAMINA_RANK]->Get(), 1);
  Config::DEBUG = true;
  player_->SetStaminaRank(50);
  EXPECT_EQ(player_->stamina_[Player::STAMINA_RANK]->Get(), 50);
  // Setting a rank also sets the experience that belongs to it, so rank and experience stay
  // consistent.
  EXPECT_EQ(player_->stamina_[Player::STAMINA_EXP]->Get(), Player::GetStaminaLvExp(50));
  EXPECT_EQ(player_->GetStaminaMax(), 26);
  Config::DEBUG = debug;
}

}  // namespace
