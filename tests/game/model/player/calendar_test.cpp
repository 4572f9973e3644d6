// The play-through's calendar: login days turning at 04:00 in the game's zone, the one bonus a
// calendar date, the follow counts that forgive a skipped day, the next Monday, and the weekly
// bonuses in force on the clock's date.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/data/job.h"
#include "game/data/weekly_bonus.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

using marrowtide::data::Job;
using marrowtide::data::WeeklyBonus;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using selka::tessel::util::Property;

namespace {

// 2024-03-04 00:00 in Tokyo (UTC+9), a Monday.
constexpr int64_t MONDAY_TOKYO = 1709478000;
constexpr int64_t HOUR = 3600;
// Days can be added as a fixed 86400 seconds because Tokyo keeps no daylight saving time, so
// MONDAY_TOKYO + n * DAY is midnight on any later date.
constexpr int64_t DAY = 24 * HOUR;

// Each test gets a new player and new play-through save on the shared AppData, whose fields are
// kept in SetUp and put back in TearDown. Tests move time only by setting the player's
// appliUnixTime_, so no result depends on the day of the run.
class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    hadZone_ = tz != nullptr;
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    if (hadZone_) zone_ = tz;
    setenv("TZ", "Asia/Tokyo", 1);
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedSave_ = app_->save_;
    savedBonuses_ = app_->weeklyBonusList_;
    savedJobs_ = app_->jobList_;
    savedHumans_ = app_->humans_;
    savedPlayer_ = app_->player_;
    app_->InitSystemSaveData();
    // A new Property is put in place instead of resetting the old one, so the object kept in
    // savedSave_ goes back as it was.
    app_->save_ = New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                                AppData::defSaveS_(), AppData::defSaveB_());
    player_ = New<Player>();
    // The first catch-up of the run is the real-time clock's business.
    player_->isRefresh_ = true;
  }
  void TearDown() override {
    app_->sysSave_ = savedSys_;
    app_->save_ = savedSave_;
    app_->weeklyBonusList_ = savedBonuses_;
    app_->jobList_ = savedJobs_;
    app_->humans_ = savedHumans_;
    app_->player_ = savedPlayer_;
    if (hadZone_) {
      setenv("TZ", zone_.c_str(), 1);
    } else {
      // A zone that was absent has to be removed, not set to an empty text, which the C library
      // would read as UTC.
      unsetenv("TZ");
    }
  }

  // A login at `time` on the play-through's clock.
  bool LoginAt(int64_t time) {
    // The clock must be set before LoginBonus, which judges the login by it. The login time and
    // streak stay in player_, so successive calls in a test build on each other and run forward in
    // time.
    player_->appliUnixTime_->Set(time);
    return player_->LoginBonus();
  }
  // Returned by reference so that a test can set the count as well as read it.
  int32_t& Follow() { return app_->save_->ints[AppData::SAVEI_LOGIN_FOLLOW]; }

  Ref<AppData> app_;
  Ref<Property> savedSys_;
  Ref<Property> savedSave_;
  Array<Ref<WeeklyBonus>> savedBonuses_;
  Array<Ref<Job>> savedJobs_;
  Ref<Player> savedPlayer_;
  Array<Ref<java::util::Vector<Human>>> savedHumans_;
  Ref<Player> player_;
  bool hadZone_ = false;
  std::string zone_;
};

TEST_F(CalendarTest, TheLoginDayTurnsAtFourInTheMorningOfTheGamesZone) {
  EXPECT_EQ(player_->GetNextDay4Hour(MONDAY_TOKYO + 3 * HOUR), MONDAY_TOKYO + 4 * HOUR);
  // Four o'clock itself already belongs to the new login day, so the answer is the next day's
  // 04:00 and not the time passed in.
  EXPECT_EQ(player_->GetNextDay4Hour(MONDAY_TOKYO + 4 * HOUR), MONDAY_TOKYO + DAY + 4 * HOUR);
  EXPECT_EQ(player_->GetNextDay4Hour(MONDAY_TOKYO + 23 * HOUR), MONDAY_TOKYO + DAY + 4 * HOUR);
  // 2024-03-31 noon rolls into April.
  const int64_t lastOfMarch = MONDAY_TOKYO + 27 * DAY + 12 * HOUR;
  EXPECT_EQ(player_->GetNextDay4Hour(lastOfMarch), MONDAY_TOKYO + 28 * DAY + 4 * HOUR);
  player_->appliUnixTime_->Set(lastOfMarch);
  EXPECT_EQ(player_->GetRealDate(), 31);
  // This variant counts from the player's clock to the 04:00 that follows its argument: noon to
  // four is 16 hours.
  EXPECT_EQ(player_->GetNextDay4HourSec(lastOfMarch), 16 * HOUR);
  // The argument's 04:00 may lie behind the clock, and the result is then negative: from 27 days
  // 12 hours back to 4 hours is 27 days 8 hours.
  EXPECT_EQ(player_->GetNextDay4HourSec(MONDAY_TOKYO), -(27 * DAY + 8 * HOUR));
}

TEST_F(CalendarTest, TheNextMondayIsAlwaysAheadAtMidnight) {
  const int64_t nextMonday = MONDAY_TOKYO + 7 * DAY;
  struct Case {
    int64_t clock;
    int64_t monday;
  };
  // The result is a point in time, not a span. Monday's own midnight already gives the Monday
  // after it, while one second earlier still gives that midnight.
  for (const Case& c : std::vector<Case>{{MONDAY_TOKYO, nextMonday},
                                         {MONDAY_TOKYO + 10 * HOUR, nextMonday},
                                         {MONDAY_TOKYO + 6 * DAY + 23 * HOUR, nextMonday},
                                         {MONDAY_TOKYO - 1, MONDAY_TOKYO}}) {
    player_->appliUnixTime_->Set(c.clock);
    EXPECT_EQ(player_->GetNextWeekMondaySec(), c.monday) << c.clock;
  }
}

TEST_F(CalendarTest, ConsecutiveLoginDaysCountOneBonusADay) {
  EXPECT_FALSE(LoginAt(MONDAY_TOKYO + 10 * HOUR)) << "the first login grants nothing";
  EXPECT_EQ(player_->loginDays_->Get(), 1);
  EXPECT_FALSE(LoginAt(MONDAY_TOKYO + 20 * HOUR)) << "the same login day";
  EXPECT_TRUE(LoginAt(MONDAY_TOKYO + DAY + 5 * HOUR));
  EXPECT_EQ(player_->loginDays_->Get(), 2);
  EXPECT_EQ(player_->loginTime_->Get(), MONDAY_TOKYO + DAY + 5 * HOUR);
  EXPECT_EQ(app_->sysSave_->lngs[AppData::SYSSAVEL_LOGIN_CHECK_TIME],
            MONDAY_TOKYO + DAY + 5 * HOUR);
  EXPECT_FALSE(LoginAt(MONDAY_TOKYO + 2 * DAY + 3 * HOUR)) << "before four the day goes on";
  EXPECT_TRUE(LoginAt(MONDAY_TOKYO + 2 * DAY + 4 * HOUR));
  EXPECT_EQ(player_->loginDays_->Get(), 3);
  // Logins on three consecutive login days leave the follow count at 15.
  EXPECT_EQ(Follow(), 15);
}

TEST_F(CalendarTest, ABonusAtThreeFiftyNineLeavesNoneForFourOhOneOnTheSameDate) {
  // Sunday 03:00 still belongs to the login day that began on Saturday, so Monday 03:59 falls in
  // the very next one and continues the streak to 2.
  LoginAt(MONDAY_TOKYO - 21 * HOUR);
  EXPECT_TRUE(LoginAt(MONDAY_TOKYO + 3 * HOUR + 59 * 60));
  EXPECT_EQ(player_->loginDays_->Get(), 2);
  EXPECT_FALSE(LoginAt(MONDAY_TOKYO + 4 * HOUR + 60));
  EXPECT_EQ(player_->loginTime_->Get(), MONDAY_TOKYO + 4 * HOUR + 60) << "a new login day";
  // Monday 04:01 opens a new login day and moves the login time, but the date has had its bonus,
  // so the streak is not raised either.
  EXPECT_EQ(player_->loginDays_->Get(), 2);
  // Another slot's bonus on the same date counts too.
  Ref<Player> other = New<Player>();
  other->isRefresh_ = true;
  // This player has a login time of its own, a day old, so only what the two players share through
  // the application's data can refuse the bonus.
  other->loginTime_->Set(MONDAY_TOKYO - 21 * HOUR);
  other->appliUnixTime_->Set(MONDAY_TOKYO + 9 * HOUR);
  EXPECT_FALSE(other->LoginBonus());
}

TEST_F(CalendarTest, FollowCountsForgiveSkippedDaysUntilTheyAreUsedUp) {
  LoginAt(MONDAY_TOKYO + 10 * HOUR);
  // Logins two days apart each miss one day: the count goes 3, 2, 1 while the streak goes 1, 2, 3.
  Follow() = 3;
  // Wednesday skipped: one follow count, and the streak goes on.
  EXPECT_TRUE(LoginAt(MONDAY_TOKYO + 2 * DAY + 10 * HOUR));
  EXPECT_EQ(Follow(), 2);
  EXPECT_EQ(player_->loginDays_->Get(), 2);
  EXPECT_TRUE(LoginAt(MONDAY_TOKYO + 4 * DAY + 10 * HOUR));
  EXPECT_EQ(Follow(), 1);
  EXPECT_EQ(player_->loginDays_->Get(), 3);
  // The last count is spent: the streak starts again and grants nothing.
  EXPECT_FALSE(LoginAt(MONDAY_TOKYO + 6 * DAY + 10 * HOUR));
  // Spending the last count leaves -1 and not 0.
  EXPECT_EQ(Follow(), -1);
  EXPECT_EQ(player_->loginDays_->Get(), 1);
  EXPECT_FALSE(LoginAt(MONDAY_TOKYO + 9 * DAY + 10 * HOUR));
  EXPECT_EQ(Follow(), -1) << "used up stays used up";
  // A login on the very next day needs no follow count, so a streak can grow again even at -1.
  EXPECT_TRUE(LoginAt(MONDAY_TOKYO + 10 * DAY + 10 * HOUR));
  EXPECT_EQ(player_->loginDays_->Get(), 2);
}

TEST_F(CalendarTest, TheWeeklyBonusesAreThoseOfTheClocksDateAndNeverTheRetiredRows) {
  // Rows by position: each is in force on Tuesdays (weekday 2), of type = its position.
  Array<Ref<WeeklyBonus>> rows(18);
  for (int32_t i = 0; i < rows.Length(); i++) {
    rows[i] = New<WeeklyBonus>();
    // Type equals position, so one index serves both CheckWeeklyBonus and the row's own IsEnable
    // below.
    rows[i]->type_ = i;
    rows[i]->script_ =
        Array<Array<int32_t>>::Of({Array<int32_t>::Of({WeeklyBonus::SCR_WEEK, i == 5 ? 3 : 2})});
  }
  app_->weeklyBonusList_ = rows;
  player_->appliUnixTime_->Set(MONDAY_TOKYO + DAY + 12 * HOUR);
  player_->RefreshWeeklyBonus();
  // Of 18 rows, row 5 waits for Wednesday (weekday 3), and rows 13 and 16 stay out although their
  // script names Tuesday, which leaves 15.
  EXPECT_EQ(player_->weeklyBonusList_->Size(), 15);
  for (int32_t type = 0; type < rows.Length(); type++) {
    const bool active = type != 5 && type != 13 && type != 16;
    EXPECT_EQ(player_->CheckWeeklyBonus(type), active) << type;
    EXPECT_EQ(rows[type]->IsEnable(), active) << type;
  }
  // Tuesday is over at midnight, not at four.
  player_->appliUnixTime_->Set(MONDAY_TOKYO + 2 * DAY + HOUR);
  player_->RefreshWeeklyBonus();
  EXPECT_TRUE(player_->CheckWeeklyBonus(5));
  EXPECT_FALSE(player_->CheckWeeklyBonus(0));
  // Without a clock nothing is in force.
  player_->appliUnixTime_->Set(0);
  player_->RefreshWeeklyBonus();
  EXPECT_EQ(player_->weeklyBonusList_->Size(), 0);
  // Row 5 was in force at the refresh before, so the refresh must also clear the rows' own state,
  // not just empty the list.
  EXPECT_FALSE(rows[5]->IsEnable());
}

TEST_F(CalendarTest, AVoyageOrAQuestOfNoStaminaCostsNone) {
  // A base cost of zero or less gives 0; the minimum of one seen with crew skills applies to a
  // positive cost.
  EXPECT_EQ(player_->GetSubSailingStamina(0), 0);
  EXPECT_EQ(player_->GetSubQuestStamina(-3), 0);
}

TEST_F(CalendarTest, CrewSkillsCutPricesCostsAndTimesUpToTheirCaps) {
  // Job n carries ex-job skill n alone; a flag of 0 is a skill the job has.
  constexpr int32_t SKILLS = Job::EX_GAMBLER + 1;
  Array<Ref<Job>> jobs(SKILLS);
  for (int32_t n = 0; n < SKILLS; n++) {
    jobs[n] = New<Job>();
    jobs[n]->exFlag_ = Array<int8_t>(SKILLS);
    for (int32_t k = 0; k < SKILLS; k++) jobs[n]->exFlag_[k] = k == n ? 0 : 1;
  }
  app_->jobList_ = jobs;
  app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
  app_->player_ = player_;
  auto hire = [&](int32_t skill, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
      Ref<Character> person = New<Character>();
      person->birthJobID_ = skill;
      person->jobID_ = skill;
      person->racialLv_ = 4;
      Ref<Human> h = New<Human>(person);
      app_->humans_[0]->AddElement(h);
    }
  };
  // The row goes straight into the list in force, without RefreshWeeklyBonus, so neither the clock
  // nor a script matters here.
  auto bonus = [&](int32_t type) {
    Ref<WeeklyBonus> row = New<WeeklyBonus>();
    row->type_ = type;
    player_->weeklyBonusList_->AddElement(row);
  };
  player_->weeklyBonusList_ = New<java::util::Vector<WeeklyBonus>>();

  // Sailors: two knots each, but more than eight jumps to ten.
  const std::vector<std::pair<int32_t, int32_t>> sailors = {{0, 0}, {4, 8}, {1, 10}};
  // The first number is how many join, not the total: the crew has 0, 4 and then 5 sailors.
  for (const auto& [more, speed] : sailors) {
    hire(Job::EX_SAILOR, more);
    EXPECT_EQ(player_->GetShipSailorSpeed(), speed) << more;
  }
  // Doctors: five percent each, at most thirty.
  hire(Job::EX_DOCTOR, 2);
  EXPECT_EQ(player_->GetCharPrizeSaleRatio(), 10);
  hire(Job::EX_DOCTOR, 5);
  // Seven doctors would make 35 percent, so the cap applies.
  EXPECT_EQ(player_->GetCharPrizeSaleRatio(), 30);
  // Mates and gamblers cut one each, at most two.
  hire(Job::EX_GAMBLER, 3);
  EXPECT_EQ(player_->GetSubSugorokuCost(), 2);
  hire(Job::EX_MATE, 1);
  EXPECT_EQ(player_->GetSubSailingStamina(5), 4);
  hire(Job::EX_MATE, 2);
  EXPECT_EQ(player_->GetSubSailingCost(), 2);
  EXPECT_EQ(player_->GetSubSailingStamina(5), 3);
  // Two less two would be free, but a positive cost never drops below one here.
  EXPECT_EQ(player_->GetSubSailingStamina(2), 1);
  bonus(WeeklyBonus::TYPE_SHIP_MOVE_STAMINA_HALF);
  EXPECT_EQ(player_->GetSubSailingStamina(5), 1);
  // The mates' cut comes before the halving, which rounds down: 9 - 2 = 7, then 3. Halving first
  // would give 4 - 2 = 2. The cost of 5 could not show the order, since both ways end at 1.
  EXPECT_EQ(player_->GetSubSailingStamina(9), 3);

  // Adventurers cut a quest's stamina only when they go on it.
  hire(Job::EX_ADVENTURER, 3);
  EXPECT_EQ(player_->GetSubQuestcost(), 0);
  EXPECT_EQ(player_->GetSubQuestStamina(6), 6);
  // The adventurers were hired last, so they are the final three in the list.
  const int32_t walkers = app_->humans_[0]->Size();
  ASSERT_EQ(player_->AddForce(0, app_->humans_[0]->ElementAt(walkers - 1)), 0);
  EXPECT_EQ(player_->GetSubQuestStamina(6), 5);
  ASSERT_EQ(player_->AddForce(0, app_->humans_[0]->ElementAt(walkers - 2)), 0);
  ASSERT_EQ(player_->AddForce(0, app_->humans_[0]->ElementAt(walkers - 3)), 0);
  // Three adventurers are in the line, but the cut stops at two.
  EXPECT_EQ(player_->GetSubQuestcost(), 2);
  EXPECT_EQ(player_->GetSubQuestStamina(6), 4);
  bonus(WeeklyBonus::TYPE_QUEST_STAMINA_HALF);
  EXPECT_EQ(player_->GetSubQuestStamina(6), 2);
  // 3 - 2 = 1 would halve to 0, and the minimum of one holds here too.
  EXPECT_EQ(player_->GetSubQuestStamina(3), 1);
}

}  // namespace
