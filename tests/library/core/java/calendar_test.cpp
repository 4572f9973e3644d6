/*
 * Tests the Java-style calendar, date, time zone and locale classes. A calendar combines an
 * instant in milliseconds with a fixed zone offset: reading a field adds the offset, and setting
 * one computes a new instant. The helpers build calendars at a given instant and turn a readable
 * UTC date into milliseconds, so that expectations can be written as dates. The tests then cover
 * lenient setting, arithmetic, templates and comparison, along with the range limits of dates and
 * offsets.
 */
#include <gtest/gtest.h>

#include "library/core/java/util/calendar.h"

using java::util::JCalendar;
using java::util::JDate;
using java::util::JLocale;
using java::util::JTimeZone;

namespace {

// In milliseconds, and 64 bits wide so that it can be added to instants without overflow.
constexpr int64_t HOUR = 60 * 60 * 1000;

// A zone with a given offset, as the platform bridge would report it.
class FixedZone : public JTimeZone {
 public:
  FixedZone(const String& id, int64_t offset) : JTimeZone(id, offset) {}
};

// Makes a new date object on each call, since a calendar moves the date it is given and shared
// ones would affect each other.
Ref<JCalendar> At(int64_t millis, int64_t offset = 0) {
  return New<JCalendar>(New<JDate>(millis), New<FixedZone>(u"Test/Zone", offset));
}

// Milliseconds of a UTC date-time.
int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  // The month is counted from 1 here but from 0 in the calendar, hence the subtraction. The
  // six-field Set leaves the milliseconds alone, so they are set on their own.
  Ref<JCalendar> c = At(0);
  c->Set(y, mo - 1, d, h, mi, s);
  c->Set(JCalendar::MILLISECOND, ms);
  return c->GetTimeInMillis();
}

}  // namespace

TEST(JCalendar, ReadsLocalFieldsAtAFixedOffset) {
  // Instant 0 seen nine hours ahead of UTC is 09:00 on Thursday, 1 January 1970.
  Ref<JCalendar> c = At(0, 9 * HOUR);
  EXPECT_EQ(c->Get(JCalendar::YEAR), 1970);
  EXPECT_EQ(c->Get(JCalendar::MONTH), JCalendar::JANUARY);
  EXPECT_EQ(c->Get(JCalendar::DATE), 1);
  EXPECT_EQ(c->Get(JCalendar::HOUR_OF_DAY), 9);
  EXPECT_EQ(c->Get(JCalendar::DAY_OF_WEEK), JCalendar::THURSDAY);
  EXPECT_EQ(c->Get(JCalendar::AM_PM), JCalendar::AM);
  EXPECT_EQ(c->Get(JCalendar::HOUR), 9);
  EXPECT_EQ(c->Get(JCalendar::DAY_OF_YEAR), 1);
  // Field numbers without support throw on reading and on writing, and the refused write leaves
  // the instant at 0.
  EXPECT_THROW(c->Get(3), UnsupportedOperationException);
  EXPECT_THROW(c->Set(8, 1), UnsupportedOperationException);
  EXPECT_EQ(c->GetTimeInMillis(), 0);
}

TEST(JCalendar, SetsFieldsLeniently) {
  Ref<JCalendar> c = At(Utc(2024, 1, 31, 10));
  // Month 1 is February. The day 31 does not exist there and is held to the last day, the 29th in
  // 2024; moving on to 2023 holds it to the 28th.
  c->Set(JCalendar::MONTH, 1);
  EXPECT_EQ(c->GetTimeInMillis(), Utc(2024, 2, 29, 10));
  c->Set(JCalendar::YEAR, 2023);
  EXPECT_EQ(c->GetTimeInMillis(), Utc(2023, 2, 28, 10));

  Ref<JCalendar> april = At(Utc(2024, 4, 10));
  // A day set directly rolls over instead of being held: the 31st of a month with 30 days is the
  // 1st of the next.
  april->Set(JCalendar::DATE, 31);
  EXPECT_EQ(april->GetTimeInMillis(), Utc(2024, 5, 1));

  Ref<JCalendar> wednesday = At(Utc(2024, 3, 6, 15, 20));
  // Weeks start on Sunday, so from Wednesday the 6th this goes back to the 3rd and not on to the
  // 10th. The time of day is kept.
  wednesday->Set(JCalendar::DAY_OF_WEEK, JCalendar::SUNDAY);
  EXPECT_EQ(wednesday->GetTimeInMillis(), Utc(2024, 3, 3, 15, 20));
  // HOUR is the 12-hour field and keeps the half of the day: 15:20 is in the afternoon, so 5
  // becomes 17:20.
  wednesday->Set(JCalendar::HOUR, 5);
  EXPECT_EQ(wednesday->GetTimeInMillis(), Utc(2024, 3, 3, 17, 20));

  Ref<JCalendar> february = At(Utc(2024, 2, 10));
  february->Set(JCalendar::DAY_OF_YEAR, 1);
  EXPECT_EQ(february->GetTimeInMillis(), Utc(2024, 1, 1));

  Ref<JCalendar> keep = At(Utc(2020, 6, 1, 12, 34, 56, 789));
  keep->Set(2024, 0, 15, 0, 0, 0);
  // The 789 milliseconds survive, as the six-field Set does not touch them.
  EXPECT_EQ(keep->GetTimeInMillis(), Utc(2024, 1, 15, 0, 0, 0, 789));

  Ref<JCalendar> last = At(Utc(9999, 12, 31));
  // The result would pass the last supported year. The calendar must still hold its old instant
  // after the throw.
  EXPECT_THROW(last->Set(JCalendar::YEAR, 10000), IndexOutOfBoundsException);
  EXPECT_EQ(last->GetTimeInMillis(), Utc(9999, 12, 31));
}

TEST(JCalendar, AddAddsTheValue) {
  Ref<JCalendar> c = At(Utc(2024, 1, 30));
  // Days carry into the next month: the 30th of January plus five is the 4th of February. Two
  // months back from there then crosses the year.
  c->Add(JCalendar::DATE, 5);
  EXPECT_EQ(c->GetTimeInMillis(), Utc(2024, 2, 4));
  c->Add(JCalendar::MONTH, -2);
  EXPECT_EQ(c->GetTimeInMillis(), Utc(2023, 12, 4));
  c->Add(JCalendar::HOUR_OF_DAY, 0);
  EXPECT_EQ(c->GetTimeInMillis(), Utc(2023, 12, 4));
}

TEST(JCalendar, FormatsTemplates) {
  // Taking nine hours off first makes the local time in the zone read 07:08:09.
  Ref<JCalendar> c = At(Utc(2024, 3, 5, 7, 8, 9, 45) - 9 * HOUR, 9 * HOUR);
  EXPECT_EQ(c->GetString(u"[YYYY]/[MM]/[DD] [HH]:[mm]:[ss]"), u"2024/03/05 07:08:09");
  EXPECT_EQ(c->GetString(u"[YY]"), u"24");
  EXPECT_EQ(c->GetString(u"[M]/[D]"), u"3/5");
  EXPECT_EQ(c->GetString(u"[hh][ap]"), u"07AM");
  EXPECT_EQ(c->GetString(u"[w][wj][we]"), u"Tue.火Tue.");
  // All three zone tags give the zone's id here, and text outside the brackets, such as the x, is
  // copied as it is.
  EXPECT_EQ(c->GetString(u"[ms] [tz]/[tzs]/[tzd] x[H]"), u"045 Test/Zone/Test/Zone/Test/Zone x7");
  EXPECT_EQ(c->GetString(u"[date]"), String::FromInt(c->GetTimeInMillis()));
  EXPECT_EQ(At(Utc(2024, 3, 5, 13))->GetString(u"[h] [hh] [ap]"), u"1 01 PM");
  // The 12-hour clock runs from 0 to 11, so noon is written as 0 and not 12.
  EXPECT_EQ(At(Utc(2024, 3, 5, 12))->GetString(u"[h] [hh]"), u"0 00");
}

TEST(JCalendar, ComparesInstants) {
  Ref<JCalendar> early = At(1000);
  Ref<JCalendar> late = At(2000, 9 * HOUR);
  EXPECT_TRUE(late->After(early));
  EXPECT_TRUE(early->Before(late));
  EXPECT_FALSE(early->After(New<JDate>(0)));
  // Comparing with null answers false and does not throw.
  EXPECT_FALSE(early->Before(nullptr));
  EXPECT_TRUE(At(1000, 3 * HOUR)->Equals(early));  // zones are not compared
  // The calendar moves the date object it was given.
  Ref<JDate> shared = New<JDate>(0);
  // SetTime keeps the very object passed in, so the later change of the instant is visible through
  // it. GetTime, by contrast, hands out a different object that does not alias the calendar's own.
  early->SetTime(shared);
  early->SetTimeInMillis(5000);
  EXPECT_EQ(shared->GetTime(), 5000);
  EXPECT_NE(early->GetTime().Get(), shared.Get());
}

TEST(JDate, InstantsInTheYearsOneTo9999) {
  EXPECT_EQ(New<JDate>(-1)->GetTime(), -1);
  // The lower limit is the first instant of year 1 and is itself allowed. The upper one is the
  // first instant of year 10000 and is already refused.
  EXPECT_THROW(New<JDate>(-62135596800001), IndexOutOfBoundsException);
  EXPECT_EQ(New<JDate>(-62135596800000)->GetTime(), -62135596800000);
  EXPECT_THROW(New<JDate>(253402300800000), IndexOutOfBoundsException);
  EXPECT_THROW(New<JDate>(INT64_MAX), IndexOutOfBoundsException);
  // Equal instants are equal, whatever the day; the same time on another day is not.
  const int64_t day = 24 * HOUR;
  EXPECT_TRUE(New<JDate>(day + 5)->Equals(New<JDate>(day + 5)));
  EXPECT_FALSE(New<JDate>(5)->Equals(New<JDate>(day + 5)));
  EXPECT_FALSE(New<JDate>(5)->Equals(nullptr));
  EXPECT_EQ(New<JDate>(1234)->Clone()->GetTime(), 1234);
  EXPECT_EQ(New<JDate>(New<JDate>(99)->GetDateTime())->GetTime(), 99);
}

TEST(JTimeZone, RefusesOffsetsNoZoneHas) {
  // An offset must be in whole minutes, so 30 seconds is refused, and so is one minute past 14
  // hours.
  EXPECT_THROW(New<FixedZone>(u"Odd/Zone", 30 * 1000), IllegalArgumentException);
  EXPECT_THROW(New<FixedZone>(u"Far/Zone", 14 * HOUR + 60000), IllegalArgumentException);
  EXPECT_THROW(New<FixedZone>(u"", 0), IllegalArgumentException);
  Ref<JTimeZone> kathmandu = New<FixedZone>(u"Asia/Kathmandu", 5 * HOUR + 45 * 60000);
  EXPECT_EQ(kathmandu->ToString(), u"Asia/Kathmandu");
  EXPECT_EQ(kathmandu->GetTimeZoneInfo().StandardName, u"Asia/Kathmandu");
  // 5 hours 45 minutes are 345 minutes, or 20700000 milliseconds.
  EXPECT_EQ(kathmandu->UtcOffset(), 20700000);
}

TEST(JLocale, NamedLocales) {
  EXPECT_EQ(JLocale::JAPAN()->ToString(), u"ja-JP");
  EXPECT_EQ(JLocale::JAPANESE()->ToString(), u"ja");
  EXPECT_EQ(JLocale::ROOT()->ToString(), u"");
  // The two names stand for equal locales, whereas a language with a country and the same language
  // alone are different ones.
  EXPECT_TRUE(JLocale::PRC() == JLocale::SIMPLIFIED_CHINESE());
  EXPECT_FALSE(JLocale::JAPAN() == JLocale::JAPANESE());
  EXPECT_FALSE(JLocale::JAPAN() == nullptr);
  EXPECT_TRUE(Ptr<JLocale>() == nullptr);
  EXPECT_EQ(JLocale::UK()->GetCountry(), u"GB");
}
