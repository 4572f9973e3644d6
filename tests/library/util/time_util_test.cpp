/*
 * Checks how spans of milliseconds split into days and smaller units, how they read as digits or
 * in words, and how the current time and calendar dates are reached. Expected spans are built from
 * the unit constants, so each case can be worked out by hand. The test of the current time changes
 * the process-wide clock and offset and must put both back, or later tests would read a shifted or
 * halted time.
 */
#include <gtest/gtest.h>

#include "host/clock/clock.h"
#include "library/core/core.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/calendar.h"
#include "library/util/time_util.h"
#include "tests/library/util/not_built.h"

namespace {

using java::util::JTimeZone;
using selka::tessel::util::Calendar;
using selka::tessel::util::TimeElements;
using selka::tessel::util::TimeUtil;

// Each unit builds on the one before, up to 86400000 for a day. They are 64 bits wide because 25
// days of milliseconds already overflow 32 signed bits.
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

TEST(TimeElements, SplitsAndNormalises) {
  // This is 86400000 + 3600000 + 60000 + 1000 + 1, one of each unit, so a unit that is skipped or
  // counted twice shows.
  TimeElements t(90061001);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hour(), 1);
  EXPECT_EQ(t.Minute(), 1);
  EXPECT_EQ(t.Second(), 1);
  EXPECT_EQ(t.Milisecond(), 1);
  EXPECT_EQ(t.GetTime(), 90061001);
  // Setting the days replaces that part alone; the smaller units stay, so the total grows by
  // exactly one day.
  t.SetDays(2);
  EXPECT_EQ(t.Days(), 2);
  EXPECT_EQ(t.Hour(), 1);
  EXPECT_EQ(t.GetTime(), 90061001 + kDay);
  TimeElements empty;
  // A value beyond its unit carries upwards: 75 minutes become 1 hour and 15 minutes.
  empty.SetMinute(75);
  EXPECT_EQ(empty.Hour(), 1);
  EXPECT_EQ(empty.Minute(), 15);
  EXPECT_EQ(TimeUtil::GetTimeElements(-5).GetTime(), 0);
}

TEST(TimeUtil, DigitalTexts) {
  EXPECT_EQ(TimeUtil::GetTimeText(kDay + 2 * kHour, true), String(u"1d 02:00:00"));
  EXPECT_EQ(TimeUtil::GetTimeText(kHour + 2 * kMinute + 3 * kSecond, true), String(u"01:02:03"));
  EXPECT_EQ(TimeUtil::GetTimeText(-5, true), String(u"00:00:00"));
  const struct {
    int64_t time;
    // Each flag forces its field to show even at zero: 5 seconds read 05, 0:05 with the minute and
    // 0:00:05 with the hour. Without flags a field appears once the span reaches it.
    bool hour, minute;
    const char16_t* text;
  } cases[] = {
      {5 * kSecond, false, false, u"05"},     {59 * kSecond, false, false, u"59"},
      {60 * kSecond, false, false, u"1:00"},  {65 * kSecond, false, false, u"1:05"},
      {kHour, false, false, u"1:00:00"},      {5 * kSecond, false, true, u"0:05"},
      {5 * kSecond, true, false, u"0:00:05"}, {2 * kDay + kSecond, false, false, u"2d 00:00:01"}};
  for (const auto& c : cases) {
    EXPECT_EQ(TimeUtil::GetTimeDigital(c.time, c.hour, c.minute),
              String::FromUtf16(std::u16string_view(c.text)))
        << c.time;
  }
}

// Here the rest is dropped, not rounded: 1 hour 30 minutes 15 seconds reads as 1 hour 30 minutes.
// A day and 59 minutes reads as a day, since the unit after days is hours and there are none.
TEST(TimeUtil, WordsNameAtMostTwoUnits) {
  SKIP_IF_NOT_BUILT({
    EXPECT_EQ(TimeUtil::GetTimeText(-5), TimeUtil::GetTimeText(0));
    const String hoursAndMinutes = TimeUtil::GetTimeText(kHour + 30 * kMinute + 15 * kSecond);
    EXPECT_EQ(hoursAndMinutes, TimeUtil::GetTimeText(kHour + 30 * kMinute));
    EXPECT_EQ(TimeUtil::GetTimeText(kDay + 59 * kMinute), TimeUtil::GetTimeText(kDay));
  });
}

// 7170 seconds are 1 hour 59 minutes 30 seconds. With two units the 30 seconds lift the minutes to
// 60, which carry into 2 hours, and the empty minutes are left out.
TEST(TimeUtil, UnitTextsRoundTheLastUnitUp) {
  SKIP_IF_NOT_BUILT({
    const struct {
      int64_t seconds;
      int32_t unitMax;
      // When set, the second unit is padded to two digits and stays even when it is zero, as in
      // the cases ending in 02 and 00.
      bool fig;
      const char16_t* japanese;
    } cases[] = {{90, 2, false, u"1分30秒"},    {3599, 2, false, u"59分59秒"},
                 {7170, 2, false, u"2時間"},    {0, 2, false, u"0秒"},
                 {3661, 2, true, u"1時間02分"}, {7170, 2, true, u"2時間00分"},
                 {61, 1, false, u"2分"},        {60, 1, false, u"1分"},
                 {59, 1, false, u"59秒"},       {90000, 2, false, u"1日1時間"}};
    for (const auto& c : cases) {
      EXPECT_EQ(TimeUtil::GetTimeTextUnit(c.seconds * kSecond, true, c.unitMax, c.fig, u'0'),
                String::FromUtf16(std::u16string_view(c.japanese)))
          << c.seconds;
    }
    EXPECT_EQ(TimeUtil::GetTimeTextUnit(90000 * kSecond, false, 1, false, u'0'), String(u"25時間"));
  });
}

TEST(TimeUtil, NowIsTheServerClockShifted) {
  // The virtual clock moves on by sleeping, so the two separate reads below can be compared
  // exactly.
  host::UseVirtualClock(1700000000000);
  TimeUtil::TimeOffset = 5000;
  EXPECT_EQ(TimeUtil::GetTimeMillis(), java::lang::JSystem::CurrentTimeMillis() + 5000);
  TimeUtil::TimeOffset = 0;
  // Near 1.7e12 neighbouring floats lie 131072 apart, so a difference of 250 can hold only if this
  // value counts from a much nearer start.
  const float start = TimeUtil::GetTimeMillisF();
  host::Sleep(250);
  EXPECT_FLOAT_EQ(TimeUtil::GetTimeMillisF() - start, 250);
  host::UseRealClock();
}

// Going from Wednesday to Tuesday adds six days, 31 January to 6 February, rather than stepping
// back one; asking for the current weekday moves nothing.
TEST(Calendar, WeekdaySetterMovesForward) {
  SKIP_IF_NOT_BUILT({
    Calendar day(2024, 1, 31, 10, 0, 0, 0);  // a Wednesday
    EXPECT_EQ(day.DeyOfWeek(), 3);
    day.SetDeyOfWeek(3);
    EXPECT_EQ(day.Day(), 31);
    day.SetDeyOfWeek(2);
    EXPECT_EQ(day.Month(), 2);
    EXPECT_EQ(day.Day(), 6);
    day.SetDay(30);  // February has no 30th
    EXPECT_EQ(day.Month(), 3);
    EXPECT_EQ(day.Day(), 1);
  });
}

// A leap day with a millisecond part catches a lost fraction or a month counted from zero.
TEST(TimeUtil, CalendarFieldsRoundTrip) {
  SKIP_IF_NOT_BUILT({
    const int64_t instant = TimeUtil::GetCalendarTime(2024, 2, 29, 23, 59, 58, 7);
    const Calendar read = TimeUtil::GetCalendar(instant);
    EXPECT_EQ(read.Year(), 2024);
    EXPECT_EQ(read.Month(), 2);
    EXPECT_EQ(read.Day(), 29);
    EXPECT_EQ(read.Second(), 58);
    EXPECT_EQ(read.Milisecond(), 7);
    EXPECT_EQ(read.GetTime(), instant);
  });
}

}  // namespace
