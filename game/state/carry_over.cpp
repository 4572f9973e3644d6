// What the title screen asks of the carry-over data kept in the system save for a next game.

#include "game/state/app_data.h"
#include "library/core/java/util/calendar.h"
#include "library/io/property.h"
#include "library/util/string_util.h"

namespace marrowtide::main {

using java::util::JCalendar;
using selka::tessel::util::StringUtil;

namespace {

String TwoDigits(int32_t value) { return StringUtil::FormatString(int64_t{value}, 2, u'0'); }

}  // namespace

// The job block is written with every carry-over store, so it tells whether one exists.
bool AppData::IsTakeData() {
  const Array<int8_t> block = sysSave_->bins[SYSSAVEB_JOB];
  return !block.IsNull() && block.Length() > 0;
}

String AppData::GetTakeDataTime() {
  const int64_t stored = sysSave_->lngs[SYSSAVEL_TAKE_DATA_SAVE_TIME];
  if (!IsTakeData() || stored <= 0) return u"";
  Ref<JCalendar> calendar = GetCalendar(stored);
  return String::FromInt(calendar->Get(JCalendar::YEAR)) + u"/" +
         TwoDigits(calendar->Get(JCalendar::MONTH) + 1) + u"/" +
         TwoDigits(calendar->Get(JCalendar::DAY_OF_MONTH)) + u"/" +
         TwoDigits(calendar->Get(JCalendar::HOUR_OF_DAY)) + u":" +
         TwoDigits(calendar->Get(JCalendar::MINUTE)) + u":" +
         TwoDigits(calendar->Get(JCalendar::SECOND));
}

// The date object is shared: a calendar made earlier shows the time of the latest call.
Ref<JCalendar> AppData::GetCalendar(int64_t ms) {
  Ref<JCalendar> calendar = JCalendar::GetInstance();
  calendar->SetTimeZone(GetTimeZone());
  date_->SetTime(ms);
  calendar->SetTime(date_);
  return calendar;
}

}  // namespace marrowtide::main
