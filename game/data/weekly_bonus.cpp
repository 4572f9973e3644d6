/*
 * Decides whether a day bonus applies by testing each script row against one date. Check switches
 * the bonus off, lets RowHolds test the rows and collect their wording, and stops at the first row
 * that fails. Only when all rows hold does it switch the bonus on and store the collected text as
 * its explanation. The script rows count weekdays from 0, while the date passed in counts them
 * from 1.
 */
#include "game/data/weekly_bonus.h"

#include <string>

#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using selka::tessel::util::Language;

namespace {

// Calendar weekdays.
constexpr int32_t SUNDAY = 1;
constexpr int32_t SATURDAY = 7;

String Translate(const String& text) { return Language::TranslateText(text, true); }

// The English ordinal of the first nine days; the rest are written as numbers.
String DayText(int32_t day) {
  static const Array<String> ordinals =
      Array<String>::Of({u"First", u"Second", u"Third", u"Fourth", u"Fifth", u"Sixth", u"Seventh",
                         u"Eighth", u"Ninth"});
  // Day 1 is stored at index 0, so 3 gives "Third Day".
  const String ordinal = day > 9 ? String::FromInt(day) : ordinals[day - 1];
  return ordinal + u" Day";
}

// The text of one weekday, 0 (Sunday) to 6.
String WeekText(int32_t weekday) {
  // Japanese joins the one-letter name with a fixed ending outside the bold tags; other languages
  // translate the full name.
  if (Language::Japanese()) {
    return String(u"<bold>") + WeeklyBonus::weekList()[weekday] + u"</bold>曜日";
  }
  return String(u"<bold>") + Translate(WeeklyBonus::weekListEN()[weekday]) + u"</bold>";
}

// Whether one row holds, appending its text; a row that cannot be read raises.
bool RowHolds(const Array<int32_t>& row, int32_t year, int32_t month, int32_t day, int32_t week,
              String& text) {
  const bool japanese = Language::Japanese();
  switch (row[0]) {
    case WeeklyBonus::SCR_YEAR:
      // The wording is appended before the test; when the row fails, Check drops the whole text.
      text = text + Translate(String::FromInt(row[1]) + u"年");
      return year == row[1];
    case WeeklyBonus::SCR_MONTH:
      text = text + Translate(String::FromInt(row[1]) + u"月");
      return month == row[1];
    case WeeklyBonus::SCR_DAY:
      text = text + (japanese ? String::FromInt(row[1]) + u"日" : DayText(row[1]));
      return day == row[1];
    case WeeklyBonus::SCR_END_DAY:
      text = text + ext::util::Lib::LT(u"<0>の付く日", row[1]);
      // Compares the last digit: a row value of 5 holds on the 5th, 15th and 25th, and 0 on the
      // 10th, 20th and 30th.
      return day % 10 == row[1];
    case WeeklyBonus::SCR_WEEK:
      text = text + WeekText(row[1]);
      // Monday arrives as 2 and is written as 1 in the row.
      return week - 1 == row[1];
    // Despite its name, this condition covers Monday to Friday only.
    case WeeklyBonus::SCR_EVERYDAY:
      text = text + Translate(u"<bold>月～金</bold>曜日");
      return week != SUNDAY && week != SATURDAY;
    case WeeklyBonus::SCR_HOLIDAY:
      text = text + Translate(u"<bold>土日</bold>");
      return week == SUNDAY || week == SATURDAY;
    case WeeklyBonus::SCR_WEEKS:
      // Element 0 is the condition itself, so the weekdays start at 1. Only the weekday that
      // matched is added to the text.
      for (int32_t i = 1; i < row.Length(); ++i) {
        if (week - 1 == row[i]) {
          text = text + WeekText(row[i]);
          return true;
        }
      }
      return false;
    default:
      // An unknown condition never holds, which fails the whole script.
      return false;
  }
}

}  // namespace

const Array<String>& WeeklyBonus::weekList() {
  static const Array<String> names =
      Array<String>::Of({u"日", u"月", u"火", u"水", u"木", u"金", u"土"});
  return names;
}

// The names are Japanese because they are the source texts that WeekText passes to the
// translation.
const Array<String>& WeeklyBonus::weekListEN() {
  static const Array<String> names = Array<String>::Of(
      {u"日曜日", u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日"});
  return names;
}

void WeeklyBonus::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  script_ = sa->GetDoubleArray();
  informationText_ = sa->GetString();
}

void WeeklyBonus::Unuse() {
  enable_ = 1;
  explain_ = u"";
}

bool WeeklyBonus::Check(int32_t year, int32_t month, int32_t day, int32_t week) {
  return Check(year, month, day, week, script_, this);
}

bool WeeklyBonus::Check(int32_t year, int32_t month, int32_t day, int32_t week,
                        const Array<Array<int32_t>>& script, Ptr<WeeklyBonus> bonus) {
  // Done before any row is tested, so every early return leaves the bonus off with no explanation.
  if (bonus) bonus->Unuse();
  String text = u"";
  if (!script.IsNull()) {
    for (const Array<int32_t>& row : script) {
      try {
        if (!RowHolds(row, year, month, day, week, text)) return false;
      } catch (const Exception& e) {
        // A row that cannot be read makes the bonus not apply.
        ext::util::Lib::Log(e.ToString());
        return false;
      }
    }
  }
  // A null or empty script also gets here and switches the bonus on.
  if (bonus) {
    bonus->enable_ = 0;
    bonus->explain_ = Language::Japanese() ? text + u"ﾎﾞｰﾅｽ" : text + u" " + Translate(u"ﾎﾞｰﾅｽ");
  }
  return true;
}

}  // namespace marrowtide::data
