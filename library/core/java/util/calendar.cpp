#include "library/core/java/util/calendar.h"

#include <mutex>
#include <string>

#include "library/core/java/lang/j_system.h"
#include "library/io/player_prefs.h"
#include "library/platform/java_plugin.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace java::util {

namespace {

using selka::tessel::util::StringUtil;

constexpr int64_t TICKS_PER_MILLISECOND = 10000;
constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
// 0001-01-01 to 1970-01-01, and the last tick of 9999-12-31.
constexpr int64_t UNIX_TICKS = 621355968000000000;
constexpr int64_t MAX_TICKS = 3155378975999999999;
constexpr int32_t MIN_YEAR = 1;
constexpr int32_t MAX_YEAR = 9999;
constexpr int64_t MAX_ZONE_OFFSET = 14 * 60 * 60 * 1000;
constexpr int64_t MILLIS_PER_MINUTE = 60 * 1000;
constexpr int32_t HOURS_PER_HALF_DAY = 12;

[[noreturn]] void ThrowRange(const char* what) {
  throw IndexOutOfBoundsException(
      String::FromUtf8(std::string(what) + ": outside the years 1 to 9999"));
}

int64_t CheckedTicks(__int128 ticks, const char* what) {
  if (ticks < 0 || ticks > MAX_TICKS) ThrowRange(what);
  return static_cast<int64_t>(ticks);
}

// Days from 0001-01-01 in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int32_t month, int32_t day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The algorithm counts from 0000-03-01; 0001-01-01 is day 306 of it.
  return era * 146097 + doe - 306;
}

struct Civil {
  int32_t year;
  int32_t month;  // 1 to 12
  int32_t day;
};

Civil CivilFromDays(int64_t days) {
  const int64_t z = days + 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int32_t day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  const int32_t month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int32_t>(yoe + era * 400 + (month <= 2)), month, day};
}

bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysInMonth(int32_t year, int32_t month) {
  static constexpr int32_t DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

// The local time broken into its parts.
struct Parts {
  Civil date;
  int32_t dayOfYear;
  int32_t dayOfWeek;  // 1 for Sunday
  int32_t hour;
  int32_t minute;
  int32_t second;
  int32_t millisecond;
};

Parts Split(int64_t ticks) {
  const int64_t days = ticks / TICKS_PER_DAY;
  const int64_t time = ticks % TICKS_PER_DAY;
  Parts p{};
  p.date = CivilFromDays(days);
  p.dayOfYear = static_cast<int32_t>(days - DaysFromCivil(p.date.year, 1, 1)) + 1;
  // 0001-01-01 was a Monday.
  p.dayOfWeek = static_cast<int32_t>((days + 1) % 7) + 1;
  p.hour = static_cast<int32_t>(time / TICKS_PER_HOUR);
  p.minute = static_cast<int32_t>(time / TICKS_PER_MINUTE % 60);
  p.second = static_cast<int32_t>(time / TICKS_PER_SECOND % 60);
  p.millisecond = static_cast<int32_t>(time / TICKS_PER_MILLISECOND % 1000);
  return p;
}

// `ticks` moved by whole calendar months, the day lowered to the month's last where needed.
int64_t AddMonths(int64_t ticks, int64_t months, const char* what) {
  const Civil c = CivilFromDays(ticks / TICKS_PER_DAY);
  const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
  const int64_t year = index >= 0 ? index / 12 : -1;
  if (year < MIN_YEAR || year > MAX_YEAR) ThrowRange(what);
  const int32_t month = static_cast<int32_t>(index % 12) + 1;
  const int32_t day = std::min(c.day, DaysInMonth(static_cast<int32_t>(year), month));
  return DaysFromCivil(year, month, day) * TICKS_PER_DAY + ticks % TICKS_PER_DAY;
}

String Padded(int64_t value, int32_t width) { return StringUtil::FormatString(value, width, u'0'); }

String Decimal(int64_t value) { return String::FromInt(value); }

}  // namespace

JDate::JDate() { SetTime(java::lang::JSystem::CurrentTimeMillis()); }

void JDate::SetTime(int64_t time) {
  date_ = CheckedTicks(static_cast<__int128>(time) * TICKS_PER_MILLISECOND + UNIX_TICKS,
                       "JDate::SetTime");
}

void JDate::SetTime(DateTime date) {
  date_ = CheckedTicks(static_cast<__int128>(date.time_since_epoch().count()) + UNIX_TICKS,
                       "JDate::SetTime");
}

int64_t JDate::GetTime() const { return (date_ - UNIX_TICKS) / TICKS_PER_MILLISECOND; }

JDate::DateTime JDate::GetDateTime() const {
  return DateTime(DateTime::duration(date_ - UNIX_TICKS));
}

Ref<JDate> JDate::Clone() const {
  Ref<JDate> copy = New<JDate>(int64_t{0});
  copy->date_ = date_;
  return copy;
}

bool JDate::Equals(Ptr<Object> obj) const {
  const auto* other = dynamic_cast<const JDate*>(obj.Get());
  return other != nullptr && other->GetTime() == GetTime();
}

JTimeZone::JTimeZone(const String& id)
    : JTimeZone(id, java::native::JavaPlugin::GetUtcOffset(id)) {}

JTimeZone::JTimeZone(const String& id, int64_t utcOffset) : id_(id), utcOffset_(utcOffset) {
  if (id.IsNull() || id.IsEmpty()) throw IllegalArgumentException(u"JTimeZone: no zone id");
  if (utcOffset % MILLIS_PER_MINUTE != 0 || utcOffset > MAX_ZONE_OFFSET ||
      utcOffset < -MAX_ZONE_OFFSET) {
    throw IllegalArgumentException(u"JTimeZone: " + id + u" has an offset that no zone can have");
  }
  timezone_ = TimeZoneInfo{id, id, id, utcOffset};
}

Ref<JTimeZone> JTimeZone::GetDefault() {
  return New<JTimeZone>(java::native::JavaPlugin::GetDefaultTimeZone());
}

Ref<JTimeZone> JTimeZone::GetTimeZone(const String& ID) {
  try {
    return New<JTimeZone>(ID);
  } catch (const NotBuiltException&) {
    throw;
  } catch (const Exception&) {
    return nullptr;
  }
}

Ref<JTimeZone> JTimeZone::Clone() const { return New<JTimeZone>(id_); }

Ref<JCalendar> JCalendar::GetInstance() {
  return New<JCalendar>(New<JDate>(), JTimeZone::GetDefault());
}

Ref<JCalendar> JCalendar::GetInstance(Ptr<JTimeZone> zone) {
  return New<JCalendar>(New<JDate>(), Ref<JTimeZone>(zone));
}

JCalendar::JCalendar(Ref<JDate> date, Ref<JTimeZone> zone)
    : date_(std::move(date)), timezone_(std::move(zone)) {}

int64_t JCalendar::LocalTicks() const {
  return CheckedTicks(static_cast<__int128>(date_->date_) +
                          static_cast<__int128>(timezone_->UtcOffset()) * TICKS_PER_MILLISECOND,
                      "JCalendar");
}

void JCalendar::SetLocalTicks(int64_t local) {
  const int64_t utc =
      CheckedTicks(static_cast<__int128>(local) -
                       static_cast<__int128>(timezone_->UtcOffset()) * TICKS_PER_MILLISECOND,
                   "JCalendar::Set");
  date_->SetTime((utc - UNIX_TICKS) / TICKS_PER_MILLISECOND);
}

int32_t JCalendar::Get(int32_t field) const {
  const Parts p = Split(LocalTicks());
  switch (field) {
    case YEAR:
      return p.date.year;
    case MONTH:
      return p.date.month - 1;
    case DATE:
      return p.date.day;
    case DAY_OF_YEAR:
      return p.dayOfYear;
    case DAY_OF_WEEK:
      return p.dayOfWeek;
    case AM_PM:
      return p.hour >= HOURS_PER_HALF_DAY ? PM : AM;
    case HOUR:
      return p.hour % HOURS_PER_HALF_DAY;
    case HOUR_OF_DAY:
      return p.hour;
    case MINUTE:
      return p.minute;
    case SECOND:
      return p.second;
    case MILLISECOND:
      return p.millisecond;
    default:
      throw UnsupportedOperationException(
          String::FromUtf8("JCalendar: field " + std::to_string(field) + " is not supported"));
  }
}

void JCalendar::Set(int32_t field, int32_t value) {
  const int64_t delta = static_cast<int64_t>(value) - Get(field);
  const int64_t local = LocalTicks();
  auto moved = [&](int64_t unit) {
    return CheckedTicks(static_cast<__int128>(local) + static_cast<__int128>(delta) * unit,
                        "JCalendar::Set");
  };
  switch (field) {
    case YEAR:
      SetLocalTicks(AddMonths(local, delta * 12, "JCalendar::Set"));
      return;
    case MONTH:
      SetLocalTicks(AddMonths(local, delta, "JCalendar::Set"));
      return;
    case DATE:
    case DAY_OF_WEEK:
    case DAY_OF_YEAR:
      SetLocalTicks(moved(TICKS_PER_DAY));
      return;
    case AM_PM:
      SetLocalTicks(moved(HOURS_PER_HALF_DAY * TICKS_PER_HOUR));
      return;
    case HOUR:
    case HOUR_OF_DAY:
      SetLocalTicks(moved(TICKS_PER_HOUR));
      return;
    case MINUTE:
      SetLocalTicks(moved(TICKS_PER_MINUTE));
      return;
    case SECOND:
      SetLocalTicks(moved(TICKS_PER_SECOND));
      return;
    case MILLISECOND:
      SetLocalTicks(moved(TICKS_PER_MILLISECOND));
      return;
    default:
      return;  // Get has refused it already
  }
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date) {
  Set(YEAR, year);
  Set(MONTH, month);
  Set(DATE, date);
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute) {
  Set(year, month, date);
  Set(HOUR_OF_DAY, hourOfDay);
  Set(MINUTE, minute);
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute,
                    int32_t second) {
  Set(year, month, date, hourOfDay, minute);
  Set(SECOND, second);
}

void JCalendar::Add(int32_t field, int32_t value) {
  Set(field, static_cast<int32_t>(static_cast<int64_t>(Get(field)) + value));
}

void JCalendar::Clear() {
  // Year 1 plus the zone's offset, read as the device's local time.
  const int64_t deviceOffset = JTimeZone::GetDefault()->UtcOffset();
  __int128 utc =
      static_cast<__int128>(timezone_->UtcOffset() - deviceOffset) * TICKS_PER_MILLISECOND;
  if (utc < 0) utc = 0;
  date_->SetTime((static_cast<int64_t>(utc) - UNIX_TICKS) / TICKS_PER_MILLISECOND);
}

Ref<JTimeZone> JCalendar::GetTimeZone() const { return New<JTimeZone>(timezone_->GetID()); }

bool JCalendar::After(Ptr<Object> when) const {
  const auto* other = dynamic_cast<const JCalendar*>(when.Get());
  return other != nullptr && other->date_->date_ < date_->date_;
}

bool JCalendar::Before(Ptr<Object> when) const {
  const auto* other = dynamic_cast<const JCalendar*>(when.Get());
  return other != nullptr && other->date_->date_ > date_->date_;
}

bool JCalendar::Equals(Ptr<Object> obj) const {
  const auto* other = dynamic_cast<const JCalendar*>(obj.Get());
  return other != nullptr && other->GetTimeInMillis() == GetTimeInMillis();
}

String JCalendar::GetString(const String& format) const {
  static const char16_t* const ENGLISH_DAYS[] = {u"Sun.", u"Mon.", u"Tue.", u"Wed.",
                                                 u"Thu.", u"Fri.", u"Sat."};
  static const char16_t* const JAPANESE_DAYS[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
  const Parts p = Split(LocalTicks());
  const int32_t hour12 = p.hour % HOURS_PER_HALF_DAY;
  const String english = String::FromUtf16(ENGLISH_DAYS[p.dayOfWeek - 1]);
  const TimeZoneInfo& zone = timezone_->GetTimeZoneInfo();
  const std::pair<const char16_t*, String> tags[] = {
      {u"[YYYY]", Padded(p.date.year, 4)},
      {u"[YY]", Padded(p.date.year % 100, 2)},
      {u"[MM]", Padded(p.date.month, 2)},
      {u"[M]", Decimal(p.date.month)},
      {u"[DD]", Padded(p.date.day, 2)},
      {u"[D]", Decimal(p.date.day)},
      {u"[HH]", Padded(p.hour, 2)},
      {u"[H]", Decimal(p.hour)},
      {u"[hh]", Padded(hour12, 2)},
      {u"[h]", Decimal(hour12)},
      {u"[ap]", p.hour >= HOURS_PER_HALF_DAY ? String(u"PM") : String(u"AM")},
      {u"[mm]", Padded(p.minute, 2)},
      {u"[m]", Decimal(p.minute)},
      {u"[ss]", Padded(p.second, 2)},
      {u"[s]", Decimal(p.second)},
      {u"[ms]", Padded(p.millisecond, 3)},
      {u"[w]", english},
      {u"[wj]", String::FromUtf16(JAPANESE_DAYS[p.dayOfWeek - 1])},
      {u"[we]", english},
      {u"[tz]", zone.Id},
      {u"[tzs]", zone.StandardName},
      {u"[tzd]", zone.DisplayName},
      {u"[date]", Decimal(GetTimeInMillis())},
  };
  String text = format;
  for (const auto& [tag, value] : tags) {
    text = StringUtil::Replace(text, String::FromUtf16(tag), value);
  }
  return text;
}

#define MT_LOCALE(NAME, LANGUAGE, COUNTRY)                                 \
  Ptr<JLocale> JLocale::NAME() {                                           \
    static const Ref<JLocale>* locale =                                    \
        new Ref<JLocale>(New<JLocale>(String(LANGUAGE), String(COUNTRY))); \
    return *locale;                                                        \
  }
MT_LOCALE(CANADA, u"en", u"CA")
MT_LOCALE(CANADA_FRENCH, u"fr", u"CA")
MT_LOCALE(CHINA, u"zh", u"CN")
MT_LOCALE(CHINESE, u"zh", u"")
MT_LOCALE(ENGLISH, u"en", u"")
MT_LOCALE(FRANCE, u"fr", u"FR")
MT_LOCALE(FRENCH, u"fr", u"")
MT_LOCALE(GERMAN, u"de", u"")
MT_LOCALE(GERMANY, u"de", u"DE")
MT_LOCALE(ITALIAN, u"it", u"")
MT_LOCALE(ITALY, u"it", u"IT")
MT_LOCALE(JAPAN, u"ja", u"JP")
MT_LOCALE(JAPANESE, u"ja", u"")
MT_LOCALE(KOREA, u"ko", u"KR")
MT_LOCALE(KOREAN, u"ko", u"")
MT_LOCALE(PRC, u"zh", u"CN")
MT_LOCALE(ROOT, u"", u"")
MT_LOCALE(SIMPLIFIED_CHINESE, u"zh", u"CN")
MT_LOCALE(TAIWAN, u"zh", u"TW")
MT_LOCALE(TRADITIONAL_CHINESE, u"zh", u"TW")
MT_LOCALE(UK, u"en", u"GB")
MT_LOCALE(US, u"en", u"US")
#undef MT_LOCALE

namespace {

struct DefaultLocale {
  std::mutex mutex;
  Ref<JLocale>* locale = nullptr;  // kept for the life of the process
};

DefaultLocale& Kept() {
  static DefaultLocale* kept = new DefaultLocale();
  return *kept;
}

}  // namespace

void JLocale::ForgetDefault() {
  DefaultLocale& kept = Kept();
  std::lock_guard lock(kept.mutex);
  delete kept.locale;
  kept.locale = nullptr;
}

Ptr<JLocale> JLocale::GetDefault() {
  DefaultLocale& kept = Kept();
  {
    std::lock_guard lock(kept.mutex);
    if (kept.locale != nullptr) return *kept.locale;
  }
  // The platform is asked outside the lock: it answers on the UI thread, which may itself be
  // waiting for the lock to read the locale. Two first readers both ask; the first answer stays.
  String language;
  String country;
  const String emulation =
      selka::common::cfg::Config::TESSEL_EDITOR
          ? selka::tessel::io::PlayerPrefs::GetString(u"LANGUAGE_EMULATION", String(u""))
          : String(u"");
  if (!emulation.IsNull() && !emulation.IsEmpty()) {
    const Array<String> parts = StringUtil::Split(emulation, u"-");
    language = parts[0];
    country = parts[1];
  } else {
    const Array<String> codes = java::native::JavaPlugin::GetDefaultLocale();
    language = codes[0];
    country = codes[1];
  }
  std::lock_guard lock(kept.mutex);
  if (kept.locale == nullptr) kept.locale = new Ref<JLocale>(New<JLocale>(language, country));
  return *kept.locale;
}

String JLocale::ToString() const {
  if (country_.IsEmpty()) return language_;
  return language_ + u"-" + country_;
}

bool JLocale::Equals(Ptr<Object> obj) const {
  if (const auto* other = dynamic_cast<const JLocale*>(obj.Get())) {
    return other->language_ == language_ && other->country_ == country_;
  }
  return obj.Get() == this;
}

bool operator==(Ptr<JLocale> a, Ptr<JLocale> b) {
  if (a.Get() == nullptr || b.Get() == nullptr) return a.Get() == b.Get();
  return a->Equals(Ptr<Object>(b));
}

}  // namespace java::util
