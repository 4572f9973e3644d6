/*
 * Checks the board game's tables: how SugorokuData draws a square from weighted rows, and how
 * SugorokuItem counts what is owned. A row holds a weight, a kind and that kind's values. Choice
 * picks a candidate at random, tries its weight, draws again if it is refused, and returns a
 * square that starts with the candidate's mark instead of the weight.
 */
#include <gtest/gtest.h>

#include "game/data/sugoroku_data.h"
#include "game/data/sugoroku_item.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::SugorokuData;
using marrowtide::data::SugorokuItem;
using table_support::Read;

namespace {

using Candidate = SugorokuData::Candidate;

class SugorokuTest : public ::testing::Test {
 protected:
  void SetUp() override { table_support::App(); }
};

TEST_F(SugorokuTest, ReadsTheBoardAndMarksTheLastNormalList) {
  // Two normal lists, each of one row, a goal row and the point range.
  auto board = Read<SugorokuData>(
      u"3\t19\t2\t2\t1\t4\t5\t3\t7\t1\t1\t4\t5\t4\t9\t2\t1\t3\t5\t6\t4\t2\t10\t20");
  EXPECT_EQ(board->guridMax_, 19);
  EXPECT_EQ(board->backImg_, 2);
  ASSERT_EQ(board->normal_.Length(), 2);
  EXPECT_EQ(board->selkaPoint_[1], 20);
  int32_t marks[2] = {0, 0};
  for (int32_t i = 0; i < 200; ++i) {
    // The row {5, 3, 7, 1}, which stands first in the line, comes out with mark 1, and {5, 4, 9,
    // 2} with mark 0. With 200 draws, the chance that either never turns up is negligible.
    const Array<int32_t> square = board->ChoiceNormal();
    ++marks[square[0]];
    if (square[0] == 1) {
      EXPECT_EQ(square[1], SugorokuData::SCR_EQUIP);
      EXPECT_EQ(square[2], 7);
      EXPECT_EQ(square[3], 1);
    } else {
      EXPECT_EQ(square[1], SugorokuData::SCR_ITEM);
      EXPECT_EQ(square[2], 9);
      EXPECT_EQ(square[3], 2);
    }
  }
  EXPECT_GT(marks[0], 0);
  EXPECT_GT(marks[1], 0);
  const Array<int32_t> goal = board->ChoiceGoal();
  EXPECT_EQ(goal[0], 1);
  EXPECT_EQ(goal[1], SugorokuData::SCR_SUGOROKU);
}

TEST_F(SugorokuTest, ASquareTakesItsShapeFromItsKind) {
  auto board = New<SugorokuData>();
  struct Case {
    Array<int32_t> row;
    Array<int32_t> square;
  };
  const Case cases[] = {
      {Array<int32_t>::Of({1, SugorokuData::SCR_MONEY, 50, 50}),
       Array<int32_t>::Of({0, SugorokuData::SCR_MONEY, 50})},
      {Array<int32_t>::Of({1, SugorokuData::SCR_ITEM, 6}),
       Array<int32_t>::Of({0, SugorokuData::SCR_ITEM, 6, 1})},
      {Array<int32_t>::Of({1, SugorokuData::SCR_CHAR, 8, 9}),
       Array<int32_t>::Of({0, SugorokuData::SCR_CHAR, 8})},
      {Array<int32_t>::Of({1, 12, 8, 9}), Array<int32_t>::Of({0, SugorokuData::SCR_ITEM, 0})},
  };
  for (const Case& c : cases) {
    // With a single candidate the draw can only end on that row. An item row without a count gets
    // 1, a character row drops its last value, and the unknown kind 12 becomes item 0 without a
    // count.
    const Array<int32_t> square = board->Choice({Candidate{c.row, 0}});
    ASSERT_EQ(square.Length(), c.square.Length());
    for (int32_t i = 0; i < square.Length(); ++i) EXPECT_EQ(square[i], c.square[i]);
  }
  EXPECT_THROW(board->Choice({}), IndexOutOfBoundsException);
}

TEST_F(SugorokuTest, TheLeadingDigitOfAWeightSetsItsChance) {
  auto board = New<SugorokuData>();
  // A weight of 0 is accepted only on a draw of 0 (one in two); a weight of 9 always.
  const std::vector<Candidate> script = {
      {Array<int32_t>::Of({0, SugorokuData::SCR_MONEY, 1, 1}), 1},
      {Array<int32_t>::Of({9, SugorokuData::SCR_MONEY, 2, 2}), 1}};
  int32_t zeroWeight = 0;
  const int32_t draws = 3000;
  for (int32_t i = 0; i < draws; ++i) zeroWeight += board->Choice(script)[2] == 1;
  // Picked half the time, accepted half of those: a third of the results.
  EXPECT_NEAR(zeroWeight, draws / 3, draws / 15);
}

TEST_F(SugorokuTest, BoardItemsStopAtNinetyNine) {
  auto item = Read<SugorokuItem>(u"4\tDouble\t1\t2\t3\t6\tRoll twice\t80");
  EXPECT_EQ(item->GetName(), String(u"Double"));
  item->NewGame();
  // The 3 is the line's fifth column, the count a new game starts with.
  EXPECT_EQ(item->GetNum(), 3);
  item->SetNum(99);
  item->Add(1);
  EXPECT_EQ(item->GetNum(), 99);
  EXPECT_TRUE(item->IsMaxNum());
  auto loaded = Read<SugorokuItem>(u"4\tDouble\t1\t2\t3\t6\tRoll twice\t80");
  table_support::LoadInto<SugorokuItem>(loaded, table_support::Saved<SugorokuItem>(item));
  EXPECT_EQ(loaded->GetNum(), 99);
  EXPECT_EQ(loaded->find_, 0);
}

}  // namespace
