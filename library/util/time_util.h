#pragma once

#include <atomic>
#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
class JCalendar;
class JTimeZone;
}  // namespace java::util

namespace selka::tessel::util {

// A span of time split into days, hours, minutes, seconds and milliseconds. Setting one part
// normalises the whole: 75 minutes become 1 hour 15 minutes.
class TimeElements {
 public:
  TimeElements() = default;
  explicit TimeElements(int64_t milis) { Set(milis); }

  int64_t GetTime() const;
  void Set(int64_t milis);
  void Set(int64_t days, int64_t hour, int64_t minute, int64_t second, int64_t milisecond);

  int16_t Days() const { return days_; }
  int8_t Hour() const { return hour_; }
  int8_t Minute() const { return minute_; }
  int8_t Second() const { return second_; }
  int16_t Milisecond() const { return milisecond_; }
  void SetDays(int64_t v) { Set(v, hour_, minute_, second_, milisecond_); }
  void SetHour(int64_t v) { Set(days_, v, minute_, second_, milisecond_); }
  void SetMinute(int64_t v) { Set(days_, hour_, v, second_, milisecond_); }
  void SetSecond(int64_t v) { Set(days_, hour_, minute_, v, milisecond_); }
  void SetMilisecond(int64_t v) { Set(days_, hour_, minute_, second_, v); }

 private:
  int16_t days_ = 0;
  int8_t hour_ = 0;
  int8_t minute_ = 0;
  int8_t second_ = 0;
  int16_t milisecond_ = 0;
};

// A date and time of day split into its fields, with the weekday (0 = Sunday). Setting a field
// normalises the whole: day 32 rolls into the next month.
class Calendar {
 public:
  Calendar() = default;
  // The date and time in the device's own zone.
  Calendar(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           int32_t milisecond);
  explicit Calendar(Ptr<java::util::JCalendar> cal) { Read(cal); }

  void Set(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           int32_t milisecond);
  // The instant of these fields in TimeUtil's zone.
  int64_t GetTime() const;

  int16_t Year() const { return year_; }
  int8_t Month() const { return month_; }
  int8_t Day() const { return day_; }
  int8_t Hour() const { return hour_; }
  int8_t Minute() const { return minute_; }
  int8_t Second() const { return second_; }
  int16_t Milisecond() const { return milisecond_; }
  int8_t DeyOfWeek() const { return deyOfWeek_; }
  void SetYear(int32_t v) { Set(v, month_, day_, hour_, minute_, second_, milisecond_); }
  void SetMonth(int32_t v) { Set(year_, v, day_, hour_, minute_, second_, milisecond_); }
  void SetDay(int32_t v) { Set(year_, month_, v, hour_, minute_, second_, milisecond_); }
  void SetHour(int32_t v) { Set(year_, month_, day_, v, minute_, second_, milisecond_); }
  void SetMinute(int32_t v) { Set(year_, month_, day_, hour_, v, second_, milisecond_); }
  void SetSecond(int32_t v) { Set(year_, month_, day_, hour_, minute_, v, milisecond_); }
  void SetMilisecond(int32_t v) { Set(year_, month_, day_, hour_, minute_, second_, v); }
  // Moves forward to the next such weekday (0 to 6), or stays when it is already that day.
  void SetDeyOfWeek(int32_t value);

 private:
  void Read(Ptr<java::util::JCalendar> cal);

  int16_t year_ = 0;
  int8_t month_ = 0;
  int8_t day_ = 0;
  int8_t hour_ = 0;
  int8_t minute_ = 0;
  int8_t second_ = 0;
  int16_t milisecond_ = 0;
  int8_t deyOfWeek_ = 0;
};

// The game's notion of now and its texts for spans of time: the server clock shifted by a
// settable offset, a rising millisecond counter for measuring, calendar dates in a settable time
// zone, and durations in words (Japanese units, translated at each call) or as a clock.
class TimeUtil {
 public:
  // The zone of the calendar operations; the device's default zone until one is set.
  static Ref<java::util::JTimeZone> TimeZone();
  static void SetTimeZone(Ref<java::util::JTimeZone> zone);
  // Milliseconds added to the server clock.
  static inline std::atomic<int64_t> TimeOffset{0};

  static int64_t GetTimeMillis();
  // Milliseconds since the first call, for measuring.
  static float GetTimeMillisF();
  static String GetTimeText(int64_t time, bool digital = false);
  static String GetTimeDigital(int64_t time, bool hour, bool minute);
  // The span in at most `unitMax` units, the last one rounded up. With `fig`, every unit after
  // the first is written, padded with `fill` to two characters.
  static String GetTimeTextUnit(int64_t time, bool useDay, int32_t unitMax, bool fig,
                                char16_t fill);
  static TimeElements GetTimeElements(int64_t time) { return TimeElements(time < 0 ? 0 : time); }
  static Calendar GetCalendar() { return GetCalendar(GetTimeMillis()); }
  static Calendar GetCalendar(int64_t time);
  // The instant of a local date and time in TimeZone(); `month` counts from 1.
  static int64_t GetCalendarTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                                 int32_t minute, int32_t second, int32_t ms);
};

}  // namespace selka::tessel::util
