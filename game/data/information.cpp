/*
 * Holds one row of the information table and decides whether its text shows today. DataLoad fills
 * the fields that GetScriptText later tests: a tip is turned away first, then the play-through's
 * clock becomes a calendar date that is matched against the date script. GetTimeZone stands apart
 * and needs no row.
 */
#include "game/data/information.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/data/weekly_bonus.h"
#include "library/core/java/util/calendar.h"
#include "library/lang/language.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

namespace {
constexpr int32_t MORNING_FROM = 4;
constexpr int32_t EVENING_FROM = 12;
constexpr int32_t NIGHT_FROM = 19;
constexpr int64_t MS_PER_SECOND = 1000;
}  // namespace

void Information::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  title_ = sa->GetString();
  random_ = sa->GetByte();
  text_ = sa->GetString();
  script_ = sa->GetDoubleArray();
}

Array<String> Information::GetScriptText() {
  if (random_ == RANDOM_TIP) return nullptr;
  auto app = GameTables::GetInstance();
  // The 64-bit factor widens the product, which would pass 32 bits after about 2.1 million
  // seconds.
  auto calendar = app->GetCalendar(app->GetPlayer()->GetTime() * MS_PER_SECOND);
  using java::util::JCalendar;
  const int32_t year = calendar->Get(JCalendar::YEAR);
  // The calendar counts months from 0, so January comes as 0 and is passed on as 1.
  const int32_t month = calendar->Get(JCalendar::MONTH) + 1;
  const int32_t day = calendar->Get(JCalendar::DAY_OF_MONTH);
  const int32_t weekday = calendar->Get(JCalendar::DAY_OF_WEEK);
  if (!WeeklyBonus::Check(year, month, day, weekday, script_, nullptr)) return nullptr;
  // Drawing translates a whole text, so a line cut from it is translated before the cut.
  const String text = selka::tessel::util::Language::TranslateText(text_, true);
  return selka::tessel::util::StringUtil::Split(text, u"<br>", false, false, false);
}

int32_t Information::GetTimeZone(int32_t hour) {
  if (hour >= MORNING_FROM && hour < EVENING_FROM) return 0;
  if (hour >= EVENING_FROM && hour < NIGHT_FROM) return 1;
  // Night wraps past midnight: 19 to 23 and 0 to 3 both end here.
  return 2;
}

}  // namespace marrowtide::data
