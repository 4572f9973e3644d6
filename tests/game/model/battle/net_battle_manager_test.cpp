// The net-battle manager's record in the play-through's save: every saved field comes back, and
// what is only on screen starts afresh.

#include <gtest/gtest.h>

#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/egg.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"

using marrowtide::data::NetBonus;
using marrowtide::game::Egg;
using marrowtide::game::NetBattleData;
using marrowtide::game::NetBattleManager;

namespace {

// Saves m into memory and loads the bytes into a newly built manager, so a field the record leaves
// out shows its constructor's value in the returned one. Callers compare the fields themselves.
// The check in here uses EXPECT because gtest's ASSERT macros only work in functions that return
// void.
Ref<NetBattleManager> RoundTrip(Ptr<NetBattleManager> m) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  m->Save(New<java::io::DataOutputStream>(bytes));
  // Held in its own variable so that, once Load has read through the wrapper, the bytes left over
  // can still be counted. A Load that reads fewer bytes than Save wrote leaves a count above 0.
  Ref<java::io::ByteArrayInputStream> in =
      New<java::io::ByteArrayInputStream>(bytes->ToByteArray());
  Ref<NetBattleManager> back = New<NetBattleManager>();
  back->Load(New<java::io::DataInputStream>(in));
  EXPECT_EQ(in->Available(), 0) << "the record is read to its end";
  return back;
}

}  // namespace

TEST(NetBattleManagerTest, ANewManagerStartsAtRankOneWithoutShip) {
  Ref<NetBattleManager> m = New<NetBattleManager>();
  EXPECT_EQ(m->netBattleRank_, 1);
  EXPECT_EQ(m->netBattleShipX_, -1);
  EXPECT_EQ(m->netBattleShipY_, -1);
  // ASSERT ends the test here on null, since the next line dereferences the list.
  ASSERT_NE(m->netBattleSendInfo_, nullptr);
  EXPECT_EQ(m->netBattleSendInfo_->Size(), 0);
  // Bonus and friend are both null at this point, so the record must also be able to say that they
  // are absent.
  Ref<NetBattleManager> back = RoundTrip(m);
  EXPECT_EQ(back->netBattleRank_, 1);
  EXPECT_EQ(back->netBattleBonus_, nullptr);
  EXPECT_EQ(back->friendData_, nullptr);
}

// The six rank, experience and win/loss numbers all differ, so two fields read back in swapped
// order fail: netBattleWin_ would show 7 instead of 11 if it traded places with localBattleWin_.
TEST(NetBattleManagerTest, SaveKeepsResultsStepsBonusAndFriend) {
  Ref<NetBattleManager> m = New<NetBattleManager>();
  m->netBattleRank_ = 6;
  m->netBattleExp_ = 3;
  m->netBattleWin_ = 11;
  m->netBattleLose_ = 4;
  m->localBattleWin_ = 7;
  m->localBattleLose_ = 2;
  m->netBattleSendInfo_->AddElement(Array<int32_t>::Of({0, 1, 55, 9}));
  // A null array, not one of length 0. It must keep its place as the second entry and come back
  // null.
  m->netBattleSendInfo_->AddElement(Array<int32_t>());
  m->netBattleShipX_ = 12;
  m->netBattleShipY_ = 30;
  m->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_WIN;
  m->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_WIN_FRIEND;
  m->nextWeekMonday_ = 1'800'000'000LL;
  m->netBattleBonus_ = New<NetBonus::Bonus>();
  m->netBattleBonus_->id_ = Array<int32_t>::Of({17});
  m->netBattleBonus_->reward_ = Array<int32_t>::Of({3, 2});
  m->friendBattleStep_ = NetBattleManager::FRIEND_BATTLE_STEP_RESULT;
  m->friendBattleState_ = NetBattleManager::FRIEND_BATTLE_STATE_LOSE;
  m->friendData_ = New<NetBattleData>();
  m->friendData_->name_ = u"Friend";
  m->friendData_->friendId_ = 42;
  m->friendBattleBonus_ = 8;
  // Set to a nonzero value on purpose: the 0 expected after loading then proves that the number
  // was not carried over.
  m->netBattleTmpWin_ = 5;

  Ref<NetBattleManager> b = RoundTrip(m);
  EXPECT_EQ(b->netBattleRank_, 6);
  EXPECT_EQ(b->netBattleExp_, 3);
  EXPECT_EQ(b->netBattleWin_, 11);
  EXPECT_EQ(b->netBattleLose_, 4);
  EXPECT_EQ(b->localBattleWin_, 7);
  EXPECT_EQ(b->localBattleLose_, 2);
  ASSERT_EQ(b->netBattleSendInfo_->Size(), 2);
  // Index 2 of the first entry {0, 1, 55, 9}.
  EXPECT_EQ(b->netBattleSendInfo_->ElementAt(0)[2], 55);
  EXPECT_TRUE(b->netBattleSendInfo_->ElementAt(1).IsNull());
  EXPECT_EQ(b->netBattleShipX_, 12);
  EXPECT_EQ(b->netBattleShipY_, 30);
  EXPECT_EQ(b->netBattleState_, NetBattleManager::NET_BATTLE_STATE_WIN);
  EXPECT_EQ(b->netBattleStep_, NetBattleManager::NET_BATTLE_STEP_WIN_FRIEND);
  EXPECT_EQ(b->nextWeekMonday_, 1'800'000'000LL);
  ASSERT_NE(b->netBattleBonus_, nullptr);
  EXPECT_EQ(b->netBattleBonus_->id_.Length(), 1);
  EXPECT_EQ(b->netBattleBonus_->id_[0], 17);
  EXPECT_EQ(b->netBattleBonus_->reward_[1], 2);
  // This bonus was given a reward and no egg, and the missing egg must stay null.
  EXPECT_EQ(b->netBattleBonus_->egg_, nullptr);
  EXPECT_EQ(b->friendBattleStep_, NetBattleManager::FRIEND_BATTLE_STEP_RESULT);
  EXPECT_EQ(b->friendBattleState_, NetBattleManager::FRIEND_BATTLE_STATE_LOSE);
  ASSERT_NE(b->friendData_, nullptr);
  EXPECT_EQ(b->friendData_->friendId_, 42);
  EXPECT_EQ(b->friendData_->name_, String(u"Friend"));
  EXPECT_EQ(b->friendBattleBonus_, 8);
  EXPECT_EQ(b->netBattleTmpWin_, 0) << "other players' battles are fetched anew";
}

// The reverse of the bonus above: the egg is set and reward_ is left null, so each optional part
// is tested both present and absent.
TEST(NetBattleManagerTest, AnEggBonusComesBackAsAnEgg) {
  Ref<NetBattleManager> m = New<NetBattleManager>();
  m->netBattleBonus_ = New<NetBonus::Bonus>();
  m->netBattleBonus_->id_ = Array<int32_t>::Of({2});
  m->netBattleBonus_->egg_ = New<Egg>();
  m->netBattleBonus_->egg_->rank_ = 3;
  m->netBattleBonus_->egg_->color_ = Array<int32_t>(Egg::COLOR_NUM);
  Ref<NetBattleManager> b = RoundTrip(m);
  ASSERT_NE(b->netBattleBonus_, nullptr);
  EXPECT_EQ(b->netBattleBonus_->id_[0], 2);
  ASSERT_NE(b->netBattleBonus_->egg_, nullptr);
  EXPECT_EQ(b->netBattleBonus_->egg_->rank_, 3);
  // A reward that was never set comes back null, not as an empty array.
  EXPECT_TRUE(b->netBattleBonus_->reward_.IsNull());
}
