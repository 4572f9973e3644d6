/*
 * Checks the course table: the rank worked out from a level, the reading of a row, the saving of
 * progress and the drawing of chest rewards. The first and last tests call static methods of
 * CourseData on plain numbers and arrays. The test between them takes one course from its table
 * row through a new game and a save into a second object. Rewards are random, so they are drawn
 * repeatedly and checked by shape and range.
 */
#include <vector>

#include "game/data/course_data.h"
#include "game/data/search_event.h"
#include "game/ext/lib.h"
#include "library/core/java/util/j_random.h"
#include "tests/game/data/table_fixture.h"

using namespace marrowtide::data;
using marrowtide::ext::util::Lib;
using table_test::LoadInto;
using table_test::Read;
using table_test::Saved;

namespace {

class QuestTablesTest : public table_test::TableTest {};

// A null array becomes an empty vector, so a comparison through this helper cannot tell null from
// empty; where that matters the tests ask IsNull directly.
template <typename T>
std::vector<T> Values(const Array<T>& a) {
  return a.IsNull() ? std::vector<T>{} : std::vector<T>(a.begin(), a.end());
}

Array<Array<int32_t>> Rows(std::initializer_list<Array<int32_t>> rows) {
  return Array<Array<int32_t>>::Of(rows);
}

TEST_F(QuestTablesTest, RanksFollowTheLevelThresholds) {
  struct Case {
    int32_t lv, rank, egg;
  };
  // Neighbouring levels sit on both sides of a threshold: 19 gives rank 3 and 20 gives 10, 50
  // gives 13 and 51 gives 20. Ranks are therefore not consecutive numbers. Level 0 ranks like
  // level 1, and levels beyond 936 stay at 63.
  for (const Case& c : std::vector<Case>{{0, 0, 0},
                                         {1, 0, 0},
                                         {2, 1, 0},
                                         {19, 3, 0},
                                         {20, 10, 0},
                                         {50, 13, 0},
                                         {51, 20, 1},
                                         {361, 40, 3},
                                         {936, 63, 4},
                                         {937, 63, 4},
                                         {10000, 63, 4}}) {
    EXPECT_EQ(CourseData::GetRank(c.lv), c.rank) << c.lv;
    EXPECT_EQ(CourseData::GetEggRank(c.lv), c.egg) << c.lv;
  }
}

TEST_F(QuestTablesTest, ACourseReadsItsColumnsAndKeepsItsProgress) {
  // A list starts with its length, so 2 3 5 reads as {3, 5}. A list of rows starts with the row
  // count and each row with its own length, so 1 2 50 7 reads as the single row {50, 7}.
  auto course = Read<CourseData>(
      u"12\t嵐の入り江\t説明\t4\t30\t1\t0\t5\t2\t1\t8\t400\t0\t2\t3\t5\t2\t10\t20\t1\t2\t50\t7\t"
      u"2\t2\t30\t7\t2\t-1\t3\t9\t1\t3\t0\t2\t9");
  EXPECT_EQ(course->type_, 4);
  EXPECT_EQ(course->lv_, 30);
  EXPECT_EQ(course->infinity_, 1);
  EXPECT_EQ(course->imgID_, 5);
  EXPECT_EQ(course->costRank_, 2);
  EXPECT_EQ(course->costValue_, 8);
  EXPECT_EQ(Values(course->eventNum_), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(Values(course->eventInterval_), (std::vector<int32_t>{10, 20}));
  ASSERT_EQ(course->fixEvent_.Length(), 1);
  EXPECT_EQ(Values(course->fixEvent_[0]), (std::vector<int32_t>{50, 7}));
  ASSERT_EQ(course->randomEvent_.Length(), 2);
  EXPECT_EQ(Values(course->randomEvent_[1]), (std::vector<int32_t>{-1, 3}));
  EXPECT_EQ(course->battleGroupID_, 9);
  ASSERT_EQ(course->getCasket_.Length(), 1);
  EXPECT_EQ(Values(course->getCasket_[0]), (std::vector<int32_t>{0, 2, 9}));
  EXPECT_EQ(course->GetRank(), 11);
  EXPECT_FLOAT_EQ(course->GetMoveSpeed(), 1.625f);

  course->NewGame();
  EXPECT_EQ(course->hide_, 0);
  EXPECT_FALSE(course->IsClear());
  course->clearNum_ = 3;
  course->hide_ = 1;
  course->new_ = 1;
  course->questScore_->Set(777);
  const Array<int8_t> bytes = Saved<CourseData>(course);
  ASSERT_EQ(bytes.Length(), 10);
  // No table row is read into this object, so the four values below come from the saved bytes
  // alone.
  auto loaded = New<CourseData>();
  LoadInto<CourseData>(loaded, bytes);
  EXPECT_EQ(loaded->clearNum_, 3);
  EXPECT_EQ(loaded->hide_, 1);
  EXPECT_EQ(loaded->new_, 1);
  EXPECT_EQ(loaded->questScore_->Get(), 777);
  // Walked until cleared, and cleared: never a nightmare, whatever the counter says.
  EXPECT_FALSE(course->IsNightmare());
}

TEST_F(QuestTablesTest, ChestRewardsBecomeDescriptors) {
  // A fixed seed makes the draws below the same on each run.
  Lib::random().SetSeed(21);
  EXPECT_TRUE(CourseData::GetInfo(nullptr).IsNull());
  EXPECT_TRUE(CourseData::GetInfo(Rows({})).IsNull());
  // A row of weight 0 is taken whenever it is drawn, one in 101 times.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Values(CourseData::GetInfo(Rows({Array<int32_t>::Of({0, 2, 9})}))),
              (std::vector<int32_t>{2, 9}));
  }
  // After the weight comes the reward's kind, which decides the layout. Kind 0 turns {1, 5, 8}
  // into 1 and an amount from 5 to 8, kind 4 has only an amount, and kind 2 with equal bounds 2
  // and 2 always gives 2.
  for (int i = 0; i < 50; ++i) {
    const Array<int32_t> points =
        CourseData::GetInfo(Rows({Array<int32_t>::Of({100, 0, 1, 5, 8})}));
    ASSERT_EQ(points.Length(), 3);
    EXPECT_EQ(points[0], CourseData::GET_EVENT_POINT);
    EXPECT_EQ(points[1], 1);
    EXPECT_GE(points[2], 5);
    EXPECT_LE(points[2], 8);
    const Array<int32_t> money = CourseData::GetInfo(Rows({Array<int32_t>::Of({100, 4, 10, 20})}));
    ASSERT_EQ(money.Length(), 2);
    EXPECT_GE(money[1], 10);
    EXPECT_LE(money[1], 20);
    const Array<int32_t> items = CourseData::GetInfo(Rows({Array<int32_t>::Of({100, 2, 4, 2, 2})}));
    EXPECT_EQ(Values(items), (std::vector<int32_t>{2, 4, 2}));
  }
  EXPECT_EQ(Values(CourseData::GetInfo(Rows({Array<int32_t>::Of({100, 1, 6})}))),
            (std::vector<int32_t>{1, 6}));
  EXPECT_EQ(Values(CourseData::GetInfo(Rows({Array<int32_t>::Of({100, 3, 6})}))),
            (std::vector<int32_t>{3, 6}));
  // An unknown kind such as 9 yields null even at weight 100, so callers must be ready for a null
  // result from a filled table.
  EXPECT_TRUE(CourseData::GetInfo(Rows({Array<int32_t>::Of({100, 9, 6})})).IsNull());
}

}  // namespace
