/*
 * Checks which requested sound effects start when a frame's queue is settled, and which music id
 * is kept. PlaySe files a request; PlaySeFinal picks from the queue, stamps what starts and
 * empties it. A virtual clock that moves only on Sleep lets the tests compare stamps exactly.
 */
#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "host/clock/clock.h"

using marrowtide::main::AppData;

namespace {

// Without a sound set the queue still decides what plays: a played effect's time is stamped.
class SoundQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::UseVirtualClock(START);
    app_ = AppData::CreateForTools();
    app_->resSound_ = nullptr;
    // CreateForTools can return an object that already exists, so stamps left by an earlier test
    // are cleared here.
    for (int32_t i = 0; i < app_->playSeTime_.Length(); ++i) app_->playSeTime_[i] = 0;
  }
  void TearDown() override { host::UseRealClock(); }

  bool Played(int32_t se) const { return app_->playSeTime_[se] == host::NowMillis(); }

  static constexpr int64_t START = 1'700'000'000'000;
  Ref<AppData> app_;
};

TEST_F(SoundQueueTest, TheTwoLatestRequestsOfAFramePlay) {
  app_->PlaySe(20);
  app_->PlaySe(21);
  app_->PlaySe(22);
  app_->PlaySeFinal();
  EXPECT_FALSE(Played(20));
  EXPECT_TRUE(Played(21));
  EXPECT_TRUE(Played(22));
  EXPECT_EQ(app_->playSeCount_, 0);
  for (int32_t i = 0; i < app_->playSeTable_.Length(); ++i) EXPECT_EQ(app_->playSeTable_[i], 0);
}

TEST_F(SoundQueueTest, ARepeatedRequestCountsAtItsLaterPlace) {
  app_->PlaySe(30);
  app_->PlaySe(31);
  app_->PlaySe(32);
  // The second 30 replaces the first: the order becomes 31, 32, 30, and the last two play.
  app_->PlaySe(30);
  app_->PlaySeFinal();
  EXPECT_TRUE(Played(30));
  EXPECT_TRUE(Played(32));
  EXPECT_FALSE(Played(31));
}

TEST_F(SoundQueueTest, AnEffectDoesNotStartAgainWithinTheGap) {
  app_->PlaySe(40);
  app_->PlaySeFinal();
  const int64_t first = app_->playSeTime_[40];
  host::Sleep(100);
  app_->PlaySe(40);
  app_->PlaySeFinal();
  EXPECT_EQ(app_->playSeTime_[40], first);
  // The refusal at 100 ms left the stamp alone, so the gap still counts from the first play: 100 +
  // 51 = 151 ms.
  host::Sleep(51);
  app_->PlaySe(40);
  app_->PlaySeFinal();
  EXPECT_EQ(app_->playSeTime_[40], first + 151);
}

TEST_F(SoundQueueTest, MusicAskedForIsRemembered) {
  app_->PlayBgm(2);
  EXPECT_EQ(app_->oldBgmId_, 2);
  app_->PlayBgm(-1);
  EXPECT_EQ(app_->oldBgmId_, -1);
  app_->ResumeBgm();
  EXPECT_EQ(app_->oldBgmId_, -1);
}

}  // namespace
