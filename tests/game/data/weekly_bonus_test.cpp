/*
 * Checks on which dates a weekly bonus applies and which description it then carries. The static
 * Check tests a script of condition rows against a date; the member Check does so for the bonus's
 * own script and also updates its enabled state and explain_. The description depends on the
 * language, so each test holds an InLanguage object as a named local that lives until the test
 * ends.
 */
#include "game/data/weekly_bonus.h"

#include <vector>

#include "tests/game/data/table_fixture.h"

using marrowtide::data::WeeklyBonus;
using table_test::InLanguage;

namespace {

using Script = Array<Array<int32_t>>;

Script Rows(std::initializer_list<Array<int32_t>> rows) { return Script::Of(rows); }
Array<int32_t> Row(std::initializer_list<int32_t> values) { return Array<int32_t>::Of(values); }

class WeeklyBonusTest : public table_test::TableTest {};

// Calendar weekdays: 1 Sunday … 7 Saturday. 2026-12-27 is a Sunday.
struct Day {
  int32_t year, month, day, week;
};

TEST_F(WeeklyBonusTest, DateConditionsHoldOnTheirDays) {
  InLanguage japanese(0);
  struct Case {
    Array<int32_t> row;
    Day day;
    bool holds;
  };
  // Script weekdays count from 0 for Sunday but the date's weekday from 1, so {SCR_WEEKS, 1, 3, 5}
  // holds on weekday 4, as 4 - 1 = 3. SCR_EVERYDAY means Monday to Friday only, and SCR_END_DAY
  // compares the last digit of the day: 5, 15 and 25 all match 5.
  const std::vector<Case> cases{
      {Row({WeeklyBonus::SCR_WEEK, 0}), {2026, 12, 27, 1}, true},
      {Row({WeeklyBonus::SCR_WEEK, 0}), {2026, 12, 28, 2}, false},
      {Row({WeeklyBonus::SCR_EVERYDAY}), {2026, 12, 28, 2}, true},
      {Row({WeeklyBonus::SCR_EVERYDAY}), {2026, 12, 25, 6}, true},
      {Row({WeeklyBonus::SCR_EVERYDAY}), {2026, 12, 26, 7}, false},
      {Row({WeeklyBonus::SCR_HOLIDAY}), {2026, 12, 26, 7}, true},
      {Row({WeeklyBonus::SCR_HOLIDAY}), {2026, 12, 27, 1}, true},
      {Row({WeeklyBonus::SCR_HOLIDAY}), {2026, 12, 28, 2}, false},
      {Row({WeeklyBonus::SCR_END_DAY, 5}), {2026, 12, 5, 7}, true},
      {Row({WeeklyBonus::SCR_END_DAY, 5}), {2026, 12, 15, 3}, true},
      {Row({WeeklyBonus::SCR_END_DAY, 5}), {2026, 12, 25, 6}, true},
      {Row({WeeklyBonus::SCR_END_DAY, 5}), {2026, 12, 26, 7}, false},
      {Row({WeeklyBonus::SCR_MONTH, 12}), {2026, 12, 1, 3}, true},
      {Row({WeeklyBonus::SCR_MONTH, 12}), {2026, 11, 30, 2}, false},
      {Row({WeeklyBonus::SCR_YEAR, 2026}), {2026, 1, 1, 5}, true},
      {Row({WeeklyBonus::SCR_DAY, 3}), {2026, 1, 3, 7}, true},
      {Row({WeeklyBonus::SCR_WEEKS, 1, 3, 5}), {2026, 12, 30, 4}, true},
      {Row({WeeklyBonus::SCR_WEEKS, 1, 3, 5}), {2026, 12, 31, 5}, false},
      {Row({99}), {2026, 12, 31, 5}, false},
      // Rows that cannot be read make the bonus not apply.
      {Row({WeeklyBonus::SCR_WEEK}), {2026, 12, 27, 1}, false},
      {Row({WeeklyBonus::SCR_WEEK, 9}), {2026, 12, 27, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        WeeklyBonus::Check(c.day.year, c.day.month, c.day.day, c.day.week, Rows({c.row}), nullptr),
        c.holds)
        << c.row[0] << " on " << c.day.month << "/" << c.day.day;
  }
  // No conditions means nothing can fail, so an empty script and a null one both hold on any date.
  EXPECT_TRUE(WeeklyBonus::Check(2026, 1, 1, 5, Script(0), nullptr));
  EXPECT_TRUE(WeeklyBonus::Check(2026, 1, 1, 5, nullptr, nullptr));
}

TEST_F(WeeklyBonusTest, ABonusThatHoldsIsOnWithItsDescription) {
  InLanguage japanese(0);
  // After the type 4 comes the script as counted arrays: one row of two values, {4, 0}, which is
  // the Sunday condition.
  auto bonus = table_test::Read<WeeklyBonus>(u"3\t日曜ボーナス\t4\t1\t2\t4\t0\t日曜です");
  EXPECT_EQ(bonus->type_, WeeklyBonus::TYPE_QUEST_STAMINA_HALF);
  EXPECT_EQ(bonus->informationText_, String(u"日曜です"));
  EXPECT_FALSE(bonus->IsEnable());
  EXPECT_TRUE(bonus->Check(2026, 12, 27, 1));
  EXPECT_TRUE(bonus->IsEnable());
  EXPECT_EQ(bonus->explain_, String(u"<bold>日</bold>曜日ﾎﾞｰﾅｽ"));
  // A failed check undoes an earlier success: it turns the bonus off and empties the description,
  // so neither outlives its day.
  EXPECT_FALSE(bonus->Check(2026, 12, 28, 2));
  EXPECT_FALSE(bonus->IsEnable());
  EXPECT_EQ(bonus->explain_, String(u""));
  bonus->Check(2026, 12, 27, 1);
  bonus->Unuse();
  EXPECT_FALSE(bonus->IsEnable());
}

TEST_F(WeeklyBonusTest, DaysAreSpelledOutInOtherLanguages) {
  InLanguage english(1);
  // The translated word is fetched the same way here, so the expectations below depend only on how
  // the day is written.
  const String word = selka::tessel::util::Language::TranslateText(u"ﾎﾞｰﾅｽ", true);
  auto bonus = New<WeeklyBonus>();
  bonus->script_ = Rows({Row({WeeklyBonus::SCR_DAY, 3})});
  EXPECT_TRUE(bonus->Check(2026, 1, 3, 7));
  EXPECT_EQ(bonus->explain_, String(u"Third Day ") + word);
  bonus->script_ = Rows({Row({WeeklyBonus::SCR_DAY, 8})});
  EXPECT_TRUE(bonus->Check(2026, 1, 8, 5));
  EXPECT_EQ(bonus->explain_, String(u"Eighth Day ") + word);
  bonus->script_ = Rows({Row({WeeklyBonus::SCR_DAY, 12})});
  EXPECT_TRUE(bonus->Check(2026, 1, 12, 2));
  // The first and eighth cases above get ordinal words, but 12 is written as a plain number.
  EXPECT_EQ(bonus->explain_, String(u"12 Day ") + word);
  // No English ordinal below the first day: the bonus does not apply.
  bonus->script_ = Rows({Row({WeeklyBonus::SCR_DAY, 0})});
  // The condition's 0 equals the day passed in, so it is the missing ordinal that turns the result
  // to false, not the date.
  EXPECT_FALSE(bonus->Check(2026, 1, 0, 2));
}

}  // namespace
