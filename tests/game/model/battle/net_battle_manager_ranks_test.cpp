// The net-battle manager's rank, results and ship: the sums the screens show, the pending
// results, the weekly clock and where the net-battle ship lies on the land map.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/data/net_bonus.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"

using java::util::Vector;
using marrowtide::data::NetBonus;
using marrowtide::game::NetBattleManager;
using marrowtide::game::Player;
using marrowtide::game::map::LandChip;
using marrowtide::game::map::LandMap;
using marrowtide::main::AppData;

namespace {

// The event flag that net battles wait for: until the player has it, DecideNetShipPos places no
// ship and draws no bonus.
constexpr int32_t NET_BATTLE_OPEN_FLAG = 5;

// Gives each test its own app data, player and manager, with a single money bonus to draw. There
// is no land map until a test calls SetCells.
class NetBattleManagerRanksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    app_->InitSystemSaveData();
    player_ = New<Player>();
    app_->player_ = player_;
    Ref<NetBonus> bonus = New<NetBonus>();
    bonus->id_ = 0;
    bonus->type_ = NetBonus::TYPE_MONEY;
    // The lowest and highest amount of money; the purse test expects a gain within these bounds,
    // both included.
    bonus->script_ = Array<int32_t>::Of({100, 200});
    app_->netBonusList_ = Array<Ref<NetBonus>>::Of({bonus});
    // The manager is handed neither the player nor the bonus list, so both are put in app_ first.
    manager_ = New<NetBattleManager>();
  }

  // A land map whose net-battle cells are `cells`.
  void SetCells(std::initializer_list<std::pair<int32_t, int32_t>> cells) {
    // Each call swaps in a whole new map, while the manager keeps the ship's old position until
    // DecideNetShipPos runs again. An empty list gives an empty vector, not a null one.
    Ref<LandMap> landMap = New<LandMap>();
    landMap->netBattlePos_ = New<Vector<LandChip>>();
    for (const auto& [x, y] : cells) landMap->netBattlePos_->AddElement(New<LandChip>(x, y));
    player_->landMap_ = landMap;
  }

  // Copies the two numbers out. GetNetBattlePos hands back the same array on every call, so a
  // position kept for later comparison has to be held by value.
  std::pair<int32_t, int32_t> Pos() {
    const Array<int32_t> pos = manager_->GetNetBattlePos();
    return {pos[0], pos[1]};
  }

  // Declared first, so it is set up before the other members and torn down after them.
  test_support::FreshGame fresh_;
  Ref<AppData> app_;
  Ref<Player> player_;
  Ref<NetBattleManager> manager_;
};

// At rank 4 with 3 gathered, 8 are still needed. Rank 4's own figure would leave only 9 - 3 = 6,
// so the remainder is not counted from that; a total of 11 less the 3 fits.
TEST_F(NetBattleManagerRanksTest, RankSumsAndMedals) {
  EXPECT_EQ(manager_->GetNetRankNextExp(), 5) << "rank 1 needs 5 wins";
  manager_->netBattleRank_ = 4;
  manager_->netBattleExp_ = 3;
  EXPECT_EQ(NetBattleManager::GetNetRankExp(4), 9);
  EXPECT_EQ(manager_->GetNetRankNextExp(), 8);

  manager_->netBattleWin_ = 3;
  manager_->localBattleWin_ = 4;
  manager_->netBattleLose_ = 5;
  manager_->localBattleLose_ = 6;
  EXPECT_EQ(manager_->GetTotalWin(), 7);
  EXPECT_EQ(manager_->GetTotalLose(), 11);
  EXPECT_EQ(manager_->GetTotalBattleNum(), 18);

  // Wins and losses are added and held between 0 and 10: 3 + 4 gives 7, 20 + 5 stops at 10 and -4
  // + 1 rises to 0. The last row guards against overflow: a 32-bit sum would wrap to -2 and give 0
  // medals instead of 10.
  const struct {
    int32_t win, lose, medals;
  } medals[] = {{0, 0, 0}, {3, 4, 7}, {20, 5, 10}, {-4, 1, 0}, {INT32_MAX, INT32_MAX, 10}};
  for (const auto& c : medals) {
    manager_->netBattleTmpWin_ = c.win;
    manager_->netBattleTmpLose_ = c.lose;
    EXPECT_EQ(manager_->GetNetBattleBonusMedal(), c.medals) << c.win << " + " << c.lose;
  }
}

// The listed tiers follow (rank - 1) / 2 rounded toward zero, with 7 as the highest: rank 12 gives
// 5, rank 13 gives 6, and rank 99 stops at 7 instead of 49. Rank 0 shares tier 0 with ranks 1 and
// 2.
TEST(NetBattleManagerTiers, FreeBattleTierOfEachRank) {
  const std::pair<int32_t, int32_t> tiers[] = {{0, 0},  {1, 0},  {2, 0},  {3, 1},  {4, 1},
                                               {5, 2},  {6, 2},  {9, 4},  {12, 5}, {13, 6},
                                               {14, 6}, {15, 7}, {16, 7}, {99, 7}};
  for (const auto& [rank, tier] : tiers) {
    EXPECT_EQ(NetBattleManager::GetFreeBattleRank(rank), tier) << "rank " << rank;
  }
}

TEST_F(NetBattleManagerRanksTest, SentResultsAreForgottenOneAtATime) {
  const Array<int32_t> result = Array<int32_t>::Of({0, 1, 55, 9});
  // The entries go straight into the list because AddSendInfo leaves it as it is.
  manager_->netBattleSendInfo_->AddElement(Array<int32_t>::Of({0, 1, 55}));
  manager_->netBattleSendInfo_->AddElement(Array<int32_t>::Of({0, 1, 55, 9}));
  manager_->netBattleSendInfo_->AddElement(Array<int32_t>::Of({0, 1, 55, 9}));
  manager_->AddSendInfo(Array<int32_t>::Of({7, 7, 7, 7}));
  EXPECT_EQ(manager_->netBattleSendInfo_->Size(), 3) << "adding records nothing";

  manager_->RemoveSendInfo(Array<int32_t>::Of({0, 1, 55}));
  EXPECT_EQ(manager_->netBattleSendInfo_->Size(), 3) << "only four ints match";
  // The argument is a separate array from the stored ones, so the match is by content. Two entries
  // are equal to it, and one call takes away just one of them.
  manager_->RemoveSendInfo(result);
  ASSERT_EQ(manager_->netBattleSendInfo_->Size(), 2);
  // The three-int entry is still at the front.
  EXPECT_EQ(manager_->netBattleSendInfo_->ElementAt(0).Length(), 3);
  // Only the last int differs from the entry that is left, 8 against 9, so all four have to agree.
  manager_->RemoveSendInfo(Array<int32_t>::Of({0, 1, 55, 8}));
  EXPECT_EQ(manager_->netBattleSendInfo_->Size(), 2);
}

TEST_F(NetBattleManagerRanksTest, FriendBattleIsArmedAndCleared) {
  // Arming works without an opponent's data: null is accepted, and both step and state still move
  // to their start values.
  manager_->SetFriendBattleState(nullptr);
  EXPECT_EQ(manager_->friendBattleStep_, NetBattleManager::FRIEND_BATTLE_STEP_START);
  EXPECT_EQ(manager_->friendBattleState_, NetBattleManager::FRIEND_BATTLE_STATE_START);
  manager_->ClearFriendBattleState();
  EXPECT_EQ(manager_->friendBattleStep_, 0);
  EXPECT_EQ(manager_->friendBattleState_, 0);
  EXPECT_EQ(manager_->friendData_, nullptr);
}

TEST_F(NetBattleManagerRanksTest, ShipStaysHiddenUntilNetBattlesOpen) {
  // The map already has a cell, so only the missing flag can keep the ship hidden.
  SetCells({{4, 7}});
  manager_->DecideNetShipPos();
  EXPECT_EQ(Pos(), std::make_pair(-1, -1));
  EXPECT_EQ(manager_->netBattleBonus_, nullptr) << "no bonus before net battles open";

  // Setting the flag does not place the ship by itself; the next DecideNetShipPos does.
  player_->EventFlagOn(NET_BATTLE_OPEN_FLAG);
  manager_->DecideNetShipPos();
  EXPECT_EQ(Pos(), std::make_pair(4, 7));
  EXPECT_NE(manager_->netBattleBonus_, nullptr) << "the ship carries a bonus";
  EXPECT_EQ(manager_->GetNetBattlePos(), manager_->GetNetBattlePos()) << "one array";

  manager_->DecideNetShipPos();
  EXPECT_EQ(Pos(), std::make_pair(4, 7)) << "a single cell keeps the ship";

  // With no cell left the position goes back to (-1, -1) instead of staying at the old cell.
  SetCells({});
  manager_->DecideNetShipPos();
  EXPECT_EQ(Pos(), std::make_pair(-1, -1)) << "no cells, no ship";
}

// When there is another cell the ship must leave its present one. A plain random draw of two cells
// would stay put about half the time, so twenty moves in a row would hardly pass by luck.
TEST_F(NetBattleManagerRanksTest, ShipAlternatesBetweenTwoCells) {
  player_->EventFlagOn(NET_BATTLE_OPEN_FLAG);
  SetCells({{1, 2}, {30, 40}});
  manager_->DecideNetShipPos();
  std::set<std::pair<int32_t, int32_t>> seen = {Pos()};
  for (int32_t i = 0; i < 20; ++i) {
    const auto before = Pos();
    manager_->DecideNetShipPos();
    EXPECT_NE(Pos(), before) << "battle " << i;
    seen.insert(Pos());
  }
  // Catches a ship that moves each time but also visits a third place, such as the hidden
  // position.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(NetBattleManagerRanksTest, BonusIsRedrawnOnlyWhenForcedOrMissing) {
  manager_->CreateNetBattleBonus(false);
  // Held by a Ref so that the first bonus stays alive. Otherwise the forced one could be created
  // at the same address, and the pointer comparison at the end would fail for no reason.
  Ref<NetBonus::Bonus> first = manager_->netBattleBonus_;
  ASSERT_NE(first, nullptr);
  manager_->CreateNetBattleBonus(false);
  // Pointers are compared because both draws come from the one entry in the list and could hold
  // equal values.
  EXPECT_EQ(manager_->netBattleBonus_, first);
  manager_->CreateNetBattleBonus(true);
  EXPECT_NE(manager_->netBattleBonus_, first);
}

TEST_F(NetBattleManagerRanksTest, BonusesGoToPurseAndPoints) {
  const int64_t money = player_->GetMoney();
  // A null bonus is ignored and leaves the purse alone.
  manager_->AddBonus(nullptr);
  EXPECT_EQ(player_->GetMoney(), money);

  Ref<NetBonus> point = New<NetBonus>();
  point->id_ = 1;
  point->type_ = NetBonus::TYPE_POINT;
  // Equal bounds leave one possible amount, so the points can be checked exactly, unlike the
  // money.
  point->script_ = Array<int32_t>::Of({7, 7});
  app_->netBonusList_ = Array<Ref<NetBonus>>::Of({app_->netBonusList_[0], point});

  manager_->AddBonus(app_->netBonusList_[0]->CreateBonus());
  EXPECT_GE(player_->GetMoney() - money, 100);
  EXPECT_LE(player_->GetMoney() - money, 200);
  // Read after the money bonus has been paid, so the difference of 7 belongs to the point bonus
  // alone.
  const int32_t points = player_->GetSelkaPoint();
  manager_->AddBonus(point->CreateBonus());
  EXPECT_EQ(player_->GetSelkaPoint(), points + 7);
}

}  // namespace
