// Real time under the virtual clock: whole seconds counted after each frame, an absence caught up
// at once (an hour, a day, thirty days), the failure time that bridges a refresh without a time,
// stamina's recovery and its ranks, and a month of game time in the minutes it takes to play.

#include <gtest/gtest.h>

#include "game/data/city.h"
#include "game/data/treasure.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "host/clock/clock.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

using marrowtide::data::City;
using marrowtide::data::Treasure;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::game::PlayerHooks;
using marrowtide::main::AppData;

namespace {

// 2023-11-14 22:13:20 UTC.
constexpr int64_t START_MS = 1'700'000'000'000;
constexpr int64_t START = START_MS / 1000;
constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;

class PlayerRealTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::UseVirtualClock(START_MS);
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedSave_ = app_->save_;
    savedPlayer_ = app_->player_;
    savedHumans_ = app_->humans_;
    savedCities_ = app_->cityList_;
    savedTreasures_ = app_->treasureList_;
    savedHooks_ = PlayerHooks::Get();
    app_->InitSystemSaveData();
    app_->save_ = New<selka::tessel::util::Property>();
    app_->save_->ints = Array<int32_t>(AppData::SAVEI_END);
    app_->save_->lngs = Array<int64_t>(AppData::SAVEL_END);
    app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
    city_ = New<City>();
    app_->cityList_ = Array<Ref<City>>::Of({city_});
    treasure_ = New<Treasure>();
    app_->treasureList_ = Array<Ref<Treasure>>::Of({treasure_});
    PlayerHooks::Get() = PlayerHooks{};
    player_ = New<Player>();
    app_->player_ = player_;
  }
  void TearDown() override {
    app_->sysSave_ = savedSys_;
    app_->save_ = savedSave_;
    app_->player_ = savedPlayer_;
    app_->humans_ = savedHumans_;
    app_->cityList_ = savedCities_;
    app_->treasureList_ = savedTreasures_;
    PlayerHooks::Get() = savedHooks_;
    host::UseRealClock();
  }

  // One frame after `millis` of real time.
  void Frame(int64_t millis) {
    host::Sleep(millis);
    player_->RealTimeProcess();
  }
  int32_t PlaySeconds() { return app_->save_->ints[AppData::SAVEI_PLAY_TIME]; }
  int64_t Stamina(int32_t slot) { return player_->stamina_[slot]->Get(); }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_, savedSave_;
  Ref<Player> savedPlayer_, player_;
  Array<Ref<java::util::Vector<Human>>> savedHumans_;
  Array<Ref<City>> savedCities_;
  Array<Ref<Treasure>> savedTreasures_;
  PlayerHooks savedHooks_;
  Ref<City> city_;
  Ref<Treasure> treasure_;
};

TEST_F(PlayerRealTimeTest, TheFirstRefreshSetsTheClockAndCatchesUpNothing) {
  city_->merchantTime_->Set(100);
  EXPECT_TRUE(player_->RefreshServerInfo(START));
  EXPECT_EQ(player_->GetTime(), START);
  EXPECT_EQ(player_->loginTime_->Get(), START);
  EXPECT_EQ(player_->loginDays_->Get(), 1);
  EXPECT_EQ(city_->merchantTime_->Get(), 100);
  // A refresh without a time knows nothing and says so.
  EXPECT_FALSE(player_->RefreshServerInfo(0));
  EXPECT_TRUE(player_->RefreshServerInfo());
}

TEST_F(PlayerRealTimeTest, WholeSecondsAreCountedAndTheRestOfASecondIsLost) {
  player_->RefreshServerInfo(START);
  Frame(0);
  Frame(999);
  EXPECT_EQ(PlaySeconds(), 0);
  EXPECT_EQ(player_->GetTime(), START);
  Frame(1);
  EXPECT_EQ(PlaySeconds(), 1);
  EXPECT_EQ(player_->GetTime(), START + 1);
  EXPECT_EQ(player_->refreshUnixTime_->Get(), 1);
  // One and a half seconds count as one; the half is gone for good.
  Frame(1500);
  EXPECT_EQ(PlaySeconds(), 2);
  EXPECT_EQ(player_->GetTime(), START + 2);
  Frame(500);
  EXPECT_EQ(PlaySeconds(), 2);
}

TEST_F(PlayerRealTimeTest, AStallOfTwoSecondsIsCaughtUpFromTheDeviceClock) {
  player_->RefreshServerInfo(START);
  Frame(0);
  player_->upperEnemyTime_->Set(600);
  Frame(2000);
  // The catch-up sets the clock from the device and gives the anchorage its rest.
  EXPECT_EQ(player_->GetTime(), START + 2);
  EXPECT_EQ(PlaySeconds(), 2);
  EXPECT_EQ(player_->upperEnemyTime_->Get(), 598);
  EXPECT_EQ(player_->serverUnixTime_->Get(), START + 2);
  EXPECT_EQ(player_->refreshUnixTime_->Get(), 0);
}

TEST_F(PlayerRealTimeTest, AnAbsenceOfAnHourADayOrAMonthIsCaughtUpWhole) {
  for (const int64_t absence : {HOUR, DAY, 30 * DAY}) {
    SCOPED_TRACE(absence);
    player_ = New<Player>();
    app_->player_ = player_;
    player_->RefreshServerInfo(host::NowMillis() / 1000);
    Frame(0);
    player_->UseStamina(10);
    ASSERT_EQ(player_->GetStamina(), 0);
    city_->merchantTime_->Set(0);
    treasure_->lvupStart_ = 0;
    treasure_->lvupTime_ = static_cast<int32_t>(2 * HOUR);
    player_->upperEnemyTime_->Set(Player::UPPER_ENEMY_TIME_MAX);
    app_->sysSave_->ints[AppData::SYSSAVEI_FRIEND_WAIT] = 7200;
    app_->save_->ints[AppData::SAVEI_MEDAL_SHOP_A_STOCK_TIME] = 1800;
    const int64_t clock = player_->GetTime();
    const int32_t played = PlaySeconds();

    // Thirty days are more milliseconds than a 32-bit count holds; the gap is still an absence.
    Frame(absence * 1000);
    EXPECT_EQ(player_->GetTime(), clock + absence);
    EXPECT_EQ(PlaySeconds(), played + absence);
    EXPECT_EQ(player_->GetStamina(), 10);
    EXPECT_EQ(player_->GetStaminaTime(), 0);
    EXPECT_EQ(city_->merchantTime_->Get(), City::MERCHANT_TIME);
    EXPECT_EQ(player_->upperEnemyTime_->Get(), 0);
    EXPECT_EQ(treasure_->lvupTime_, std::max<int64_t>(2 * HOUR - absence, 0));
    EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_FRIEND_WAIT],
              std::max<int64_t>(7200 - absence, 0));
    EXPECT_EQ(app_->save_->ints[AppData::SAVEI_MEDAL_SHOP_A_STOCK_TIME], 0);
  }
}

TEST_F(PlayerRealTimeTest, AClockSetBackCatchesUpNothing) {
  player_->RefreshServerInfo(START);
  player_->UseStamina(5);
  EXPECT_TRUE(player_->RefreshServerInfo(START - DAY));
  EXPECT_EQ(player_->GetTime(), START - DAY);
  EXPECT_EQ(player_->GetStamina(), 5);
}

TEST_F(PlayerRealTimeTest, ARefreshWithoutATimeIsBridgedByTheFailureTime) {
  player_->RefreshServerInfo(START);
  int64_t& failure = app_->save_->lngs[AppData::SAVEL_FAILURE_TIME];
  EXPECT_FALSE(player_->RefreshServerInfo(0));
  EXPECT_EQ(failure, START);
  // A second failure keeps the first one's time.
  player_->appliUnixTime_->Set(START + 50);
  EXPECT_FALSE(player_->RefreshServerInfo(0));
  EXPECT_EQ(failure, START);

  player_->UseStamina(10);
  // The gap counts from the failure, not from the clock that ran on meanwhile.
  const int32_t recovery = player_->GetStaminaRecoveryTime();
  EXPECT_TRUE(player_->RefreshServerInfo(START + 3 * (recovery + 1)));
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(player_->GetStamina(), 3);
}

TEST_F(PlayerRealTimeTest, StaminaRecoversAPointAfterEachRecoveryTimeAndRestsWhenFull) {
  const int32_t recovery = player_->GetStaminaRecoveryTime();
  EXPECT_EQ(recovery, 120);
  player_->UpdateRealTimeData(500, true);
  EXPECT_EQ(player_->GetStaminaTime(), 0);
  EXPECT_TRUE(player_->IsStaminaMax());

  // Spent from full: the countdown starts, and the point comes one second after it ends.
  player_->UseStamina(1);
  EXPECT_EQ(player_->GetStaminaTime(), recovery);
  player_->UpdateRealTimeData(recovery, true);
  EXPECT_EQ(player_->GetStamina(), 9);
  // Full again, the countdown runs once more before it comes to rest at 0.
  player_->UpdateRealTimeData(1, true);
  EXPECT_EQ(player_->GetStamina(), 10);
  EXPECT_EQ(player_->GetStaminaTime(), recovery);
  player_->UpdateRealTimeData(recovery + 1, true);
  EXPECT_EQ(player_->GetStamina(), 10);
  EXPECT_EQ(player_->GetStaminaTime(), 0);

  // Giving points back never passes the maximum.
  player_->UseStamina(-5);
  EXPECT_EQ(player_->GetStamina(), 10);
  EXPECT_EQ(player_->GetStaminaRatio(), 100);
}

TEST_F(PlayerRealTimeTest, TheCatchUpLeavesTheVisitedCityAndTheAnchorageToLivePlay) {
  city_->merchantTime_->Set(0);
  player_->upperEnemyTime_->Set(100);
  player_->UpdateRealTimeData(60, false);
  EXPECT_EQ(player_->upperEnemyTime_->Get(), 100);
  EXPECT_EQ(city_->merchantTime_->Get(), 60);
  player_->UpdateRealTimeData(60, true);
  EXPECT_EQ(player_->upperEnemyTime_->Get(), 160);
  player_->UpdateRealTimeData(5000, true);
  EXPECT_EQ(player_->upperEnemyTime_->Get(), Player::UPPER_ENEMY_TIME_MAX);
  EXPECT_EQ(city_->merchantTime_->Get(), City::MERCHANT_TIME);
}

TEST_F(PlayerRealTimeTest, HighSpeedDoublesTheTimersButNotTheClock) {
  PlayerHooks::Get().isLivePlay = [] { return true; };
  player_->highSpeedTime_->Set(600);
  player_->highSpeedEnable_->Set(0);
  player_->RefreshServerInfo(START);
  Frame(0);
  player_->UseStamina(1);
  const int64_t countdown = player_->GetStaminaTime();
  Frame(1000);
  EXPECT_EQ(player_->GetTime(), START + 1);
  EXPECT_EQ(player_->GetStaminaTime(), countdown - 2);
}

TEST_F(PlayerRealTimeTest, RealTimeStandsStillWhileTheServerTimeIsFetched) {
  bool fetching = true;
  PlayerHooks::Get().isOpen = [&](int32_t type) { return fetching && type == 22; };
  player_->RefreshServerInfo(START);
  Frame(5000);
  EXPECT_EQ(player_->GetTime(), START);
  EXPECT_EQ(PlaySeconds(), 0);
  fetching = false;
  Frame(0);
  Frame(1000);
  EXPECT_EQ(player_->GetTime(), START + 1);
}

TEST_F(PlayerRealTimeTest, AMonthOfGameTimeIsAFewRealMinutesOfClockAndTimers) {
  // 86,400 units a month at 13 a tick is 6,647 ticks, at twenty ticks a second 333 seconds.
  constexpr int32_t TICKS = (86400 + 12) / 13;
  constexpr int32_t FRAME_MS = 50;
  player_->RefreshServerInfo(START);
  player_->UseStamina(10);
  Frame(0);
  for (int32_t tick = 0; tick < TICKS; tick++) Frame(FRAME_MS);
  const int64_t seconds = int64_t{TICKS} * FRAME_MS / 1000;
  EXPECT_EQ(seconds, 332);
  EXPECT_EQ(player_->GetTime(), START + seconds);
  EXPECT_EQ(PlaySeconds(), seconds);
  // 332 seconds bring two points at 121 seconds apiece.
  EXPECT_EQ(player_->GetStamina(), 2);
}

TEST_F(PlayerRealTimeTest, StaminaRanksRiseOneAtATimeAndStopAtTheTop) {
  bool rankUpShown = false;
  PlayerHooks::Get().subForm = [](int32_t) { return Ref<marrowtide::form::SubForm>(); };
  PlayerHooks::Get().push = [&](Ptr<marrowtide::form::SubForm>) { rankUpShown = true; };
  player_->UseStamina(10);
  // Far more than one rank needs: one rank, the rest dropped, stamina refilled.
  player_->AddStaminaExp(static_cast<int32_t>(Player::GetStaminaLvExp(2) * 3));
  EXPECT_EQ(player_->GetStaminaRank(), 2);
  EXPECT_EQ(Stamina(Player::STAMINA_EXP), 0);
  EXPECT_TRUE(player_->IsStaminaMax());
  EXPECT_TRUE(rankUpShown);

  rankUpShown = false;
  player_->stamina_[Player::STAMINA_RANK]->Set(Player::STAMINA_LV_MAX);
  player_->AddStaminaExp(5);
  EXPECT_EQ(player_->GetStaminaRank(), Player::STAMINA_LV_MAX);
  EXPECT_EQ(Stamina(Player::STAMINA_EXP), 800000000);
  EXPECT_FALSE(rankUpShown);

  player_->AddStaminaExAdd(-100);
  EXPECT_EQ(Stamina(Player::STAMINA_EX_ADD), 0);
}

TEST_F(PlayerRealTimeTest, TheServerTimeFailsAtOnceWithoutAService) {
  EXPECT_THROW(Player::GetServerTime(), IOException);
}

}  // namespace
