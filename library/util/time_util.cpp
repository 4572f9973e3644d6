#include "library/util/time_util.h"

#include "host/clock/clock.h"
#include "library/core/java/util/calendar.h"
#include "library/core/shared.h"
#include "library/lang/language.h"
#include "library/util/clock_time.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using java::util::JCalendar;
using java::util::JTimeZone;

namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kMillisPerMinute = 60 * kMillisPerSecond;
constexpr int64_t kMillisPerHour = 60 * kMillisPerMinute;
constexpr int64_t kMillisPerDay = 24 * kMillisPerHour;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int kUnits = 4;
constexpr int kSecondUnit = kUnits - 1;
constexpr int kDaysPerWeek = 7;

Shared<Ref<JTimeZone>>& Zone() {
  static Shared<Ref<JTimeZone>> zone;
  return zone;
}

// The parts of a span that the texts name; a negative span counts as 0.
struct Span {
  int64_t days, hours, minutes, seconds;

  explicit Span(int64_t time) {
    if (time < 0) time = 0;
    days = time / kMillisPerDay;
    hours = time / kMillisPerHour % 24;
    minutes = time / kMillisPerMinute % 60;
    seconds = time / kMillisPerSecond % 60;
  }
};

String TwoDigits(int64_t v) { return StringUtil::FormatString(v, 2, u'0'); }

template <size_t N>
String Words(const char16_t (&templ)[N], int64_t value) {
  return Language::LT(String(templ), value);
}

void SetFields(Ptr<JCalendar> cal, int32_t year, int32_t month, int32_t day, int32_t hour,
               int32_t minute, int32_t second, int32_t ms) {
  cal->Set(JCalendar::YEAR, year);
  cal->Set(JCalendar::MONTH, month - 1);
  cal->Set(JCalendar::DATE, day);
  cal->Set(JCalendar::HOUR_OF_DAY, hour);
  cal->Set(JCalendar::MINUTE, minute);
  cal->Set(JCalendar::SECOND, second);
  cal->Set(JCalendar::MILLISECOND, ms);
}

// The unit counts of a span: days (when used), hours, minutes, seconds.
struct UnitCounts {
  int64_t mul[kUnits] = {0, kSecondsPerHour, kSecondsPerMinute, 1};
  int64_t cal[kUnits] = {};
  int64_t times[kUnits] = {};

  UnitCounts(int64_t time, bool useDay) {
    if (useDay) mul[0] = kSecondsPerDay;
    int64_t s = (time < 0 ? 0 : time) / kMillisPerSecond;
    for (int u = 0; u < kUnits; u++) {
      if (mul[u] == 0) continue;
      cal[u] = s / mul[u];
      times[u] = s;
      s %= mul[u];
    }
  }

  // The unit at which `unitMax` units are shown, counting from the first that is not 0; −1 when
  // fewer are.
  int LastShown(int32_t unitMax) const {
    if (unitMax < 1) return -1;
    for (int u = 0; u < kUnits; u++) {
      if (cal[u] > 0) return u + unitMax - 1 < kUnits ? u + unitMax - 1 : -1;
    }
    return -1;
  }

  // Rounds the last shown unit up when a remainder lies below it, carrying into the larger unit
  // when the count fills it.
  void RoundUp(int32_t unitMax) {
    for (int u = LastShown(unitMax); u >= 0; u = LastShown(unitMax)) {
      if (times[u] <= mul[u] * cal[u]) return;
      cal[u]++;
      if (u == 0 || mul[u - 1] <= 0 || mul[u] * cal[u] != mul[u - 1]) return;
      cal[u - 1]++;
      for (int smaller = u; smaller < kUnits; smaller++) cal[smaller] = 0;
      times[u] = 0;
    }
  }
};

}  // namespace

int64_t TimeElements::GetTime() const {
  return days_ * kMillisPerDay + hour_ * kMillisPerHour + minute_ * kMillisPerMinute +
         second_ * kMillisPerSecond + milisecond_;
}

void TimeElements::Set(int64_t milis) {
  milisecond_ = static_cast<int16_t>(milis % kMillisPerSecond);
  days_ = static_cast<int16_t>(milis / kMillisPerDay);
  hour_ = static_cast<int8_t>(milis / kMillisPerHour - days_ * 24);
  minute_ = static_cast<int8_t>(milis / kMillisPerMinute - (milis / kMillisPerHour) * 60);
  second_ = static_cast<int8_t>(milis / kMillisPerSecond - (milis / kMillisPerMinute) * 60);
}

void TimeElements::Set(int64_t days, int64_t hour, int64_t minute, int64_t second,
                       int64_t milisecond) {
  Set((days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second) *
          kMillisPerSecond +
      milisecond);
}

Calendar::Calendar(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t milisecond) {
  Set(year, month, day, hour, minute, second, milisecond);
}

void Calendar::Set(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, int32_t milisecond) {
  Ref<JCalendar> cal = JCalendar::GetInstance();
  SetFields(cal, year, month, day, hour, minute, second, milisecond);
  Read(cal);
}

void Calendar::Read(Ptr<JCalendar> cal) {
  year_ = static_cast<int16_t>(cal->Get(JCalendar::YEAR));
  month_ = static_cast<int8_t>(cal->Get(JCalendar::MONTH) + 1);
  day_ = static_cast<int8_t>(cal->Get(JCalendar::DATE));
  deyOfWeek_ = static_cast<int8_t>(cal->Get(JCalendar::DAY_OF_WEEK) - 1);
  hour_ = static_cast<int8_t>(cal->Get(JCalendar::HOUR_OF_DAY));
  minute_ = static_cast<int8_t>(cal->Get(JCalendar::MINUTE));
  second_ = static_cast<int8_t>(cal->Get(JCalendar::SECOND));
  milisecond_ = static_cast<int16_t>(cal->Get(JCalendar::MILLISECOND));
}

int64_t Calendar::GetTime() const {
  return TimeUtil::GetCalendarTime(year_, month_, day_, hour_, minute_, second_, milisecond_);
}

void Calendar::SetDeyOfWeek(int32_t value) {
  const int32_t forward = ((value - deyOfWeek_ + kDaysPerWeek) % kDaysPerWeek);
  Set(year_, month_, day_ + forward, hour_, minute_, second_, milisecond_);
}

Ref<JTimeZone> TimeUtil::TimeZone() {
  Ref<JTimeZone> zone = Zone().Get();
  if (!zone) {
    zone = JTimeZone::GetDefault();
    Zone().Set(zone);
  }
  return zone;
}

void TimeUtil::SetTimeZone(Ref<JTimeZone> zone) { Zone().Set(std::move(zone)); }

int64_t TimeUtil::GetTimeMillis() { return ClockTime::GetTime() + TimeOffset; }

float TimeUtil::GetTimeMillisF() {
  static const int64_t start = host::MonotonicNanos();
  constexpr double kNanosPerMilli = 1e6;
  return static_cast<float>(static_cast<double>(host::MonotonicNanos() - start) / kNanosPerMilli);
}

String TimeUtil::GetTimeText(int64_t time, bool digital) {
  const Span span(time);
  if (digital) {
    String clock =
        TwoDigits(span.hours) + u":" + TwoDigits(span.minutes) + u":" + TwoDigits(span.seconds);
    if (span.days >= 1) clock = String::FromInt(span.days) + u"d " + clock;
    return clock;
  }
  if (span.days >= 1) {
    String text = Words(u"<0>日", span.days);
    if (span.hours != 0) text += Words(u"と<0>時間", span.hours);
    return text;
  }
  if (span.hours >= 1) {
    String text = Words(u"<0>時間", span.hours);
    if (span.minutes != 0) text += Words(u"と<0>分", span.minutes);
    return text;
  }
  if (span.minutes >= 1) {
    String text = Words(u"<0>分", span.minutes);
    if (span.seconds != 0) text += Words(u"と<0>秒", span.seconds);
    return text;
  }
  return Words(u"<0>秒", span.seconds);
}

String TimeUtil::GetTimeDigital(int64_t time, bool hour, bool minute) {
  const Span span(time);
  if (span.days >= 1) {
    return String::FromInt(span.days) + u"d " + TwoDigits(span.hours) + u":" +
           TwoDigits(span.minutes) + u":" + TwoDigits(span.seconds);
  }
  if (span.hours != 0 || hour) {
    return String::FromInt(span.hours) + u":" + TwoDigits(span.minutes) + u":" +
           TwoDigits(span.seconds);
  }
  if (span.minutes != 0 || minute) {
    return String::FromInt(span.minutes) + u":" + TwoDigits(span.seconds);
  }
  return TwoDigits(span.seconds);
}

String TimeUtil::GetTimeTextUnit(int64_t time, bool useDay, int32_t unitMax, bool fig,
                                 char16_t fill) {
  // Translated at every call, so that a change of language shows at once.
  const String units[kUnits] = {Language::LT(u"<0>日", u""), Language::LT(u"<0>時間", u""),
                                Language::LT(u"<0>分", u""), Language::LT(u"<0>秒", u"")};
  UnitCounts counts(time, useDay);
  counts.RoundUp(unitMax);
  String text = u"";
  int32_t written = 0;
  for (int u = 0; u < kUnits; u++) {
    const bool padded = fig && written > 0;
    const bool write = padded || (written == 0 && u == kSecondUnit) || counts.cal[u] != 0;
    if (!write) continue;
    if (!text.IsEmpty() && !Language::Japanese()) text += u" ";
    const String count =
        padded ? StringUtil::FormatString(counts.cal[u], 2, fill) : String::FromInt(counts.cal[u]);
    text += StringUtil::Replace(units[u], u"<0>", count);
    if (++written == unitMax) break;
  }
  return text;
}

Calendar TimeUtil::GetCalendar(int64_t time) {
  Ref<JCalendar> cal = JCalendar::GetInstance(TimeZone());
  cal->SetTimeInMillis(time < 0 ? 0 : time);
  return Calendar(cal);
}

int64_t TimeUtil::GetCalendarTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                                  int32_t minute, int32_t second, int32_t ms) {
  Ref<JCalendar> cal = JCalendar::GetInstance(TimeZone());
  cal->SetTimeInMillis(GetTimeMillis());
  SetFields(cal, year, month, day, hour, minute, second, ms);
  return cal->GetTimeInMillis();
}

}  // namespace selka::tessel::util
