#pragma once

// Wall-clock dates: an instant (`JDate`), a zone with one fixed offset (`JTimeZone`), an instant
// read and changed field by field in a zone and formatted by a bracket-tag template
// (`JCalendar`), and a language and country pair with the device's default (`JLocale`).
//
// Local time is always the UTC instant plus the zone's fixed offset: daylight saving is never
// applied. Zone offsets and the default zone and locale come from the platform bridge, so every
// `JCalendar::GetInstance()` asks it twice; code that reads many dates keeps one calendar and
// moves it with `SetTimeInMillis`. Instants lie in the years 1 to 9999: anything outside raises
// IndexOutOfBoundsException. None of these classes locks anything.

#include <chrono>
#include <cstdint>
#include <ratio>

#include "library/core/core.h"

namespace java::util {

class JDate : public Object {
 public:
  // A UTC date-time with 100-nanosecond resolution.
  using DateTime = std::chrono::sys_time<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>;

  // 1970-01-01 00:00:00 UTC.
  static constexpr DateTime UNIX_TIME{};

  // The current instant, by the host's clock.
  JDate();
  explicit JDate(int64_t date) { SetTime(date); }
  explicit JDate(DateTime date) { SetTime(date); }

  // The instant `time` milliseconds after UNIX_TIME.
  void SetTime(int64_t time);
  void SetTime(DateTime date);
  // Milliseconds from UNIX_TIME, the fraction dropped towards zero.
  int64_t GetTime() const;
  DateTime GetDateTime() const;
  Ref<JDate> Clone() const;

  // Another date at the same instant, to the millisecond.
  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

 private:
  friend class JCalendar;
  // 100-nanosecond ticks since 0001-01-01 00:00:00 UTC.
  int64_t date_ = 0;
};

// A fixed-offset zone: its id, display name and standard name are all the id it was made for,
// and it has no daylight-saving rules.
struct TimeZoneInfo {
  String Id;
  String DisplayName;
  String StandardName;
  int64_t BaseUtcOffset = 0;  // milliseconds
};

class JTimeZone : public Object {
 public:
  // A new zone for the device's default zone id; each call asks the bridge again.
  static Ref<JTimeZone> GetDefault();
  // A new zone for `ID`, or null when it cannot be made.
  static Ref<JTimeZone> GetTimeZone(const String& ID);

  const String& GetID() const { return id_; }
  String ToString() const override { return id_; }
  int64_t UtcOffset() const { return utcOffset_; }
  // A new zone for the same id; the offset is asked again.
  Ref<JTimeZone> Clone() const;
  const TimeZoneInfo& GetTimeZoneInfo() const { return timezone_; }

 protected:
  // Asks the bridge for the offset of `id`.
  explicit JTimeZone(const String& id);
  // The offset must be a whole number of minutes and at most 14 hours either way, and the id a
  // non-empty text; otherwise IllegalArgumentException.
  JTimeZone(const String& id, int64_t utcOffset);

 private:
  template <typename T, typename... Args>
  friend Ref<T>(::New)(Args&&... args);

  String id_;
  int64_t utcOffset_ = 0;
  TimeZoneInfo timezone_;
};

class JCalendar : public Object {
 public:
  static constexpr int32_t YEAR = 1;
  static constexpr int32_t MONTH = 2;
  static constexpr int32_t DATE = 5;
  static constexpr int32_t DAY_OF_MONTH = 5;
  static constexpr int32_t DAY_OF_YEAR = 6;
  static constexpr int32_t DAY_OF_WEEK = 7;
  static constexpr int32_t AM_PM = 9;
  static constexpr int32_t HOUR = 10;
  static constexpr int32_t HOUR_OF_DAY = 11;
  static constexpr int32_t MINUTE = 12;
  static constexpr int32_t SECOND = 13;
  static constexpr int32_t MILLISECOND = 14;

  static constexpr int32_t SUNDAY = 1;
  static constexpr int32_t MONDAY = 2;
  static constexpr int32_t TUESDAY = 3;
  static constexpr int32_t WEDNESDAY = 4;
  static constexpr int32_t THURSDAY = 5;
  static constexpr int32_t FRIDAY = 6;
  static constexpr int32_t SATURDAY = 7;

  // Months count from 0.
  static constexpr int32_t JANUARY = 0;
  static constexpr int32_t FEBRUARY = 1;
  static constexpr int32_t MARCH = 2;
  static constexpr int32_t APRIL = 3;
  static constexpr int32_t MAY = 4;
  static constexpr int32_t JUNE = 5;
  static constexpr int32_t JULY = 6;
  static constexpr int32_t AUGUST = 7;
  static constexpr int32_t SEPTEMBER = 8;
  static constexpr int32_t OCTOBER = 9;
  static constexpr int32_t NOVEMBER = 10;
  static constexpr int32_t DECEMBER = 11;

  static constexpr int32_t AM = 0;
  static constexpr int32_t PM = 1;

  // The current instant in the device's default zone.
  static Ref<JCalendar> GetInstance();
  static Ref<JCalendar> GetInstance(Ptr<JTimeZone> zone);

  JCalendar(Ref<JDate> date, Ref<JTimeZone> zone);

  // A field of the local time; an unknown field raises UnsupportedOperationException.
  int32_t Get(int32_t field) const;
  // Moves the instant so that the field reads `value`, leniently: DATE 31 in a 30-day month is
  // the 1st of the next, DAY_OF_WEEK stays in the week from Sunday to Saturday, HOUR stays in its
  // half of the day. Years and months keep the day where they can and take the month's last day
  // where they cannot.
  void Set(int32_t field, int32_t value);
  void Set(int32_t year, int32_t month, int32_t date);
  void Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute);
  // The milliseconds are left as they were.
  void Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute,
           int32_t second);
  // Set(field, Get(field) + value).
  void Add(int32_t field, int32_t value);
  // The start of year 1 in the calendar's zone, as the device's zone reads it.
  void Clear();

  int64_t GetTimeInMillis() const { return date_->GetTime(); }
  // Changes the date object in place.
  void SetTimeInMillis(int64_t millis) { date_->SetTime(millis); }
  // A copy of the calendar's date.
  Ref<JDate> GetTime() const { return date_->Clone(); }
  // The calendar takes the date object itself: later changes through the calendar change it.
  void SetTime(Ptr<JDate> date) { date_ = date; }
  // A new zone for the calendar's zone id.
  Ref<JTimeZone> GetTimeZone() const;
  void SetTimeZone(Ptr<JTimeZone> value) { timezone_ = value; }

  // Whether `when` is a calendar at an earlier (After) or later (Before) instant.
  bool After(Ptr<Object> when) const;
  bool Before(Ptr<Object> when) const;
  // Another calendar at the same instant in milliseconds; zones are not compared.
  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

  // The template with its bracket tags filled from the local time: "[YYYY]/[MM]/[DD]
  // [HH]:[mm]:[ss]" gives "2024/03/05 07:08:09"; months count from 1 here.
  String GetString(const String& format) const;

 private:
  int64_t LocalTicks() const;
  void SetLocalTicks(int64_t local);

  Ref<JDate> date_;
  Ref<JTimeZone> timezone_;
};

class JLocale : public Object {
 public:
  // The named locales, made at first use.
  static Ptr<JLocale> CANADA();
  static Ptr<JLocale> CANADA_FRENCH();
  static Ptr<JLocale> CHINA();
  static Ptr<JLocale> CHINESE();
  static Ptr<JLocale> ENGLISH();
  static Ptr<JLocale> FRANCE();
  static Ptr<JLocale> FRENCH();
  static Ptr<JLocale> GERMAN();
  static Ptr<JLocale> GERMANY();
  static Ptr<JLocale> ITALIAN();
  static Ptr<JLocale> ITALY();
  static Ptr<JLocale> JAPAN();
  static Ptr<JLocale> JAPANESE();
  static Ptr<JLocale> KOREA();
  static Ptr<JLocale> KOREAN();
  static Ptr<JLocale> PRC();
  static Ptr<JLocale> ROOT();
  static Ptr<JLocale> SIMPLIFIED_CHINESE();
  static Ptr<JLocale> TAIWAN();
  static Ptr<JLocale> TRADITIONAL_CHINESE();
  static Ptr<JLocale> UK();
  static Ptr<JLocale> US();

  // The device's locale, made at the first call and kept. In the editor a preference
  // "LANGUAGE_EMULATION" such as "en-US" stands in for the device.
  static Ptr<JLocale> GetDefault();
  // Lets the next GetDefault read the device again, as a new process of the game would.
  static void ForgetDefault();

  const String& GetLanguage() const { return language_; }
  const String& GetCountry() const { return country_; }
  // The language, then "-" and the country when there is one: "ja-JP", "ja", "".
  String ToString() const override;
  bool Equals(Ptr<Object> obj) const override;
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

 private:
  template <typename T, typename... Args>
  friend Ref<T>(::New)(Args&&... args);
  JLocale(String language, String country)
      : language_(std::move(language)), country_(std::move(country)) {}

  String language_;
  String country_;
};

// Both set: Equals; otherwise whether both are null.
bool operator==(Ptr<JLocale> a, Ptr<JLocale> b);
inline bool operator==(const Ref<JLocale>& a, const Ref<JLocale>& b) {
  return Ptr<JLocale>(a) == Ptr<JLocale>(b);
}
inline bool operator==(const Ref<JLocale>& a, Ptr<JLocale> b) { return Ptr<JLocale>(a) == b; }
inline bool operator==(Ptr<JLocale> a, const Ref<JLocale>& b) { return a == Ptr<JLocale>(b); }

}  // namespace java::util
