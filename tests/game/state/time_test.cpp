/*
 * Checks the game's date helpers: seasons and hour ranges worked out from plain numbers, and the
 * time zone and calendar fields read through the clock and the system save. The zone's id is
 * remembered in the save, while the zone object is kept for the current clock hour. The fixture
 * therefore initialises a save before each test.
 */
#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "host/clock/clock.h"
#include "library/core/java/util/calendar.h"
#include "library/io/property.h"

using java::util::JCalendar;
using marrowtide::main::AppData;

namespace {

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    app_->InitSystemSaveData();
  }
  Ref<AppData> app_;
};

TEST_F(TimeTest, EachMonthHasItsSeasonAndItsPlaceInTheSeasonsTime) {
  // Months count from 1, and seasons start in February, May, August and November, so January still
  // belongs to season 3.
  const std::pair<int32_t, int32_t> seasons[] = {{1, 3}, {2, 0},  {4, 0},  {5, 1}, {7, 1},
                                                 {8, 2}, {10, 2}, {11, 3}, {12, 3}};
  for (const auto& [month, season] : seasons) EXPECT_EQ(app_->GetSeason(month), season) << month;
  EXPECT_EQ(app_->GetSeasonTime(12, 500), 500);
  // A month adds whole days of 86400 seconds: none for 9 and 12, one for 4, two for 2 and 5. So
  // month 4 at 7200 s is 93600 s, hour 26.
  EXPECT_EQ(app_->GetSeasonTime(2, 0), 172800);
  EXPECT_EQ(app_->GetSeasonTime(5, 10), 172810);
  EXPECT_EQ(app_->GetSeasonTime(9, 0), 0);
  EXPECT_EQ(app_->GetSeasonHour(4, 7200), 26);
  EXPECT_EQ(AppData::SEASONNAME()[app_->GetSeason(6)], String(u"夏"));
}

TEST_F(TimeTest, HourRangesMayWrapPastMidnight) {
  EXPECT_TRUE(AppData::CheckTimeZone(23, 22, 6));
  EXPECT_TRUE(AppData::CheckTimeZone(3, 22, 6));
  EXPECT_FALSE(AppData::CheckTimeZone(12, 22, 6));
  // The start hour is inside the range and the end hour is outside it.
  EXPECT_FALSE(AppData::CheckTimeZone(6, 0, 6));
  EXPECT_TRUE(AppData::CheckTimeZone(0, 0, 6));
}

TEST_F(TimeTest, TheFirstZoneSeenIsKept) {
  app_->sysSave_->strs[AppData::SYSSAVES_TIME_ZONE] = u"";
  const String id = app_->GetTimeZone()->GetID();
  EXPECT_EQ(app_->sysSave_->strs[AppData::SYSSAVES_TIME_ZONE], id);
  app_->sysSave_->strs[AppData::SYSSAVES_TIME_ZONE] = u"Elsewhere";
  app_->GetSystemTimeZone();
  EXPECT_EQ(app_->sysSave_->strs[AppData::SYSSAVES_TIME_ZONE], String(u"Elsewhere"));
}

// The platform is asked for the zone once an hour of the clock, not at every date the game reads;
// an hour later the zone is asked again, so that a move to another zone is taken up.
TEST_F(TimeTest, TheZoneIsAskedAgainEveryHour) {
  constexpr int64_t HOUR = 60 * 60 * 1000;
  host::UseVirtualClock(1767225600000 + HOUR / 2);  // half past midnight
  const Ref<java::util::JTimeZone> first = app_->GetTimeZone();
  EXPECT_EQ(app_->GetTimeZone().Get(), first.Get());
  EXPECT_EQ(app_->GetSystemTimeZone().Get(), first.Get());
  // One millisecond before 01:00 the same object is returned. The next millisecond replaces it,
  // only half an hour after the first request, so the turn of the clock's hour decides and not the
  // object's age.
  host::Sleep(HOUR / 2 - 1);
  EXPECT_EQ(app_->GetTimeZone().Get(), first.Get());
  host::Sleep(1);
  const Ref<java::util::JTimeZone> next = app_->GetTimeZone();
  EXPECT_NE(next.Get(), first.Get());
  EXPECT_EQ(next->GetID(), first->GetID());
  EXPECT_EQ(next->UtcOffset(), first->UtcOffset());
  // The fixture has no TearDown, so the test itself must give the real clock back to those after
  // it.
  host::UseRealClock();
}

TEST_F(TimeTest, TheCalendarInTheTablesForm) {
  Ref<JCalendar> c = JCalendar::GetInstance(app_->GetTimeZone());
  c->Set(2024, JCalendar::MARCH, 5, 7, 8, 9);  // a Tuesday
  c->Set(JCalendar::MILLISECOND, 250);
  // The calendar was set in the game's own zone, so the same numbers return wherever the test
  // runs. March comes out as 3, and the weekday, 2 for Tuesday, stands between the date and the
  // time.
  const Array<int32_t> fields = app_->GetCalendar2(c->GetTimeInMillis(), false);
  const std::vector<int32_t> expected = {2024, 3, 5, 2, 7, 8, 9, 250};
  EXPECT_EQ(std::vector<int32_t>(fields.Data(), fields.Data() + fields.Length()), expected);

  app_->sysSave_->bins[AppData::SYSSAVEB_JOB] = Array<int8_t>::Of({1});
  app_->sysSave_->lngs[AppData::SYSSAVEL_TAKE_DATA_SAVE_TIME] = c->GetTimeInMillis();
  EXPECT_EQ(app_->GetTakeDataTime(), String(u"2024/03/05/07:08:09"));
}

}  // namespace
