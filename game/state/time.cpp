// Seasons of the game calendar, the device's time zone and the real calendar. Table months are
// 1 to 12 and weekdays 0 (Sunday) to 6, while the calendar gives months from 0 and weekdays from
// 1; GetCalendar2 hands out the table's form.

#include <mutex>

#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/calendar.h"
#include "library/io/property.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"

namespace marrowtide::main {

using java::util::JCalendar;
using java::util::JTimeZone;
using selka::common::cfg::Config;

namespace {

constexpr int32_t SPRING = 0;
constexpr int32_t SUMMER = 1;
constexpr int32_t AUTUMN = 2;
constexpr int32_t WINTER = 3;
constexpr int32_t MONTHS_PER_YEAR = 12;
constexpr int32_t SEASON_MONTHS = 3;
// Game-time units in a month and in an hour.
constexpr int32_t MONTH_TIME = 86400;
constexpr int32_t HOUR_TIME = 3600;
constexpr int32_t CALENDAR_FIELDS = 8;
constexpr int64_t MILLIS_PER_HOUR = 60 * 60 * 1000;

Array<int32_t>& CalendarResult() {
  static Array<int32_t>* const result = new Array<int32_t>(CALENDAR_FIELDS);
  return *result;
}

// The device's zone, asked of the platform at most once an hour of the host's clock. Asking costs
// two calls on the UI thread, and a battle reads the date whenever it works out a monster's
// strength. Zones have fixed offsets, so only a move to another zone changes the answer, and the
// game takes it up within the hour. The zone is shared: nothing can change a zone once made.
class DeviceZone {
 public:
  static Ref<JTimeZone> Get() {
    static DeviceZone* const cache = new DeviceZone;  // kept for the life of the process
    return cache->Current();
  }

 private:
  Ref<JTimeZone> Current() {
    const int64_t hour = java::lang::JSystem::CurrentTimeMillis() / MILLIS_PER_HOUR;
    {
      std::lock_guard lock(mutex_);
      if (zone_ != nullptr && hour_ == hour) return zone_;
    }
    // Asked without the lock: the UI thread may be waiting for it.
    Ref<JTimeZone> zone = JTimeZone::GetDefault();
    std::lock_guard lock(mutex_);
    zone_ = zone;
    hour_ = hour;
    return zone;
  }

  std::mutex mutex_;
  Ref<JTimeZone> zone_;
  int64_t hour_ = 0;
};

}  // namespace

int32_t AppData::GetSeason(int32_t month) const {
  if (month >= 2 && month <= 4) return SPRING;
  if (month >= 5 && month <= 7) return SUMMER;
  if (month >= 8 && month <= 10) return AUTUMN;
  return WINTER;
}

// The seasons run March to May, June to August and September to November; winter counts from
// December, so its months come out as 0, 1 and 2 by the year's remainder.
int32_t AppData::GetSeasonTime(int32_t month, int32_t time) const {
  const int32_t place = month >= SEASON_MONTHS && month < MONTHS_PER_YEAR
                            ? (month - SEASON_MONTHS) % SEASON_MONTHS
                            : month % MONTHS_PER_YEAR;
  return place * MONTH_TIME + time;
}

int32_t AppData::GetSeasonHour(int32_t month, int32_t time) const {
  return GetSeasonTime(month, time) / HOUR_TIME;
}

// The first zone seen is kept in the system save; it is not read back.
Ref<JTimeZone> AppData::GetSystemTimeZone() {
  Ref<JTimeZone> zone = DeviceZone::Get();
  if (sysSave_ != nullptr && sysSave_->strs[SYSSAVES_TIME_ZONE].IsEmpty()) {
    sysSave_->strs[SYSSAVES_TIME_ZONE] = zone->GetID();
    if (Config::DEBUG) {
      ext::util::Lib::Log(String(u"---- time zone=") + zone->GetID() + u" -----");
    }
  }
  return zone;
}

Ref<JTimeZone> AppData::GetTimeZone() { return GetSystemTimeZone(); }

int64_t AppData::GetTimeMillis(int64_t) { return selka::tessel::util::ClockTime::GetTime(); }

Array<int32_t> AppData::GetCalendar2() { return GetCalendar2(GetTimeMillis(), false); }

Array<int32_t> AppData::GetCalendar2(int64_t time, bool) {
  Ref<JCalendar> calendar = JCalendar::GetInstance(GetSystemTimeZone());
  calendar->SetTimeInMillis(time < 0 ? 0 : time);
  Array<int32_t>& result = CalendarResult();
  result[0] = calendar->Get(JCalendar::YEAR);
  result[1] = calendar->Get(JCalendar::MONTH) + 1;
  result[2] = calendar->Get(JCalendar::DAY_OF_MONTH);
  result[3] = calendar->Get(JCalendar::DAY_OF_WEEK) - JCalendar::SUNDAY;
  result[4] = calendar->Get(JCalendar::HOUR_OF_DAY);
  result[5] = calendar->Get(JCalendar::MINUTE);
  result[6] = calendar->Get(JCalendar::SECOND);
  result[7] = calendar->Get(JCalendar::MILLISECOND);
  return result;
}

bool AppData::CheckTimeZone(int32_t time, int32_t start, int32_t end) {
  if (end < start) return time >= start || time < end;
  return time >= start && time < end;
}

}  // namespace marrowtide::main
