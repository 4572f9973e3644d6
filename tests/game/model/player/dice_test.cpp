// The dice board: the layout of a sheet with its caskets, point squares and extra steps, the
// piece's queries, and the board's saved record.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/sugoroku_data.h"
#include "game/ext/lib.h"
#include "game/model/player/dice.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"

using marrowtide::data::SugorokuData;
using marrowtide::ext::util::Lib;
using marrowtide::game::Dice;
using marrowtide::game::Egg;
using marrowtide::main::AppData;

namespace {

// A stage of `squares` − 1 grid steps whose squares are all money or all eggs, with points
// between `low` and `high`.
Ref<SugorokuData> Stage(int32_t gridMax, int32_t kind, int32_t low = 10, int32_t high = 10) {
  Ref<SugorokuData> stage = New<SugorokuData>();
  // The count is of steps, not squares: 9 here makes a sheet of ten squares, with the goal at
  // index 9.
  stage->guridMax_ = gridMax;
  // A single candidate row leaves nothing to chance in the kind, so a test can rely on what its
  // squares hold.
  stage->normal_ = Array<Array<Array<int32_t>>>::Of(
      {Array<Array<int32_t>>::Of({Array<int32_t>::Of({1, kind, 100, 100})})});
  stage->goal_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({1, SugorokuData::SCR_MONEY, 5, 5})});
  // Equal bounds pin the amount that is drawn, which lets a test expect an exact number of points.
  stage->selkaPoint_ = Array<int32_t>::Of({low, high});
  return stage;
}

// Saves the board into memory and hands back the bytes, for comparing two records or feeding one
// to Read.
Array<int8_t> Record(Ptr<Dice> dice) {
  auto bytes = New<java::io::ByteArrayOutputStream>();
  dice->Save(New<java::io::DataOutputStream>(bytes));
  return bytes->ToByteArray();
}

Ref<Dice> Read(const Array<int8_t>& record) {
  // A board made for stage 0 and overwritten by the record, as the play-through's load does.
  Ref<Dice> dice = New<Dice>();
  dice->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(record)));
  return dice;
}

// The board takes its stages from the shared app data, so a test must call Stages before it
// constructs a Dice. The old list is put back afterwards, and the fixed seed makes the random
// layouts repeat from run to run.
class DiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    saved_ = app_->sugorokuList_;
    Lib::random().SetSeed(11);
  }
  void TearDown() override { app_->sugorokuList_ = saved_; }
  // Replaces the whole list. The position in the vector is the level_ under which a board finds
  // the stage.
  void Stages(std::vector<Ref<SugorokuData>> stages) {
    app_->sugorokuList_ = Array<Ref<SugorokuData>>(static_cast<int32_t>(stages.size()));
    for (size_t i = 0; i < stages.size(); i++)
      app_->sugorokuList_[static_cast<int32_t>(i)] = stages[i];
  }

  Ref<AppData> app_;
  Array<Ref<SugorokuData>> saved_;
};

// Layouts are random, so each size is built thirty times. The sizes give 1, 2, 3, 10 and 25
// squares, and therefore 0, 1, 1, 5 and 12 caskets.
TEST_F(DiceTest, HalfTheSquaresHideCasketsAndAtMostOneCasketShortOfTheGoalMovesThePieceOn) {
  for (int32_t gridMax : {0, 1, 2, 9, 24}) {
    Stages({Stage(gridMax, SugorokuData::SCR_MONEY)});
    for (int32_t n = 0; n < 30; n++) {
      Ref<Dice> dice = New<Dice>();
      const int32_t squares = dice->GetSheet()->Size();
      ASSERT_EQ(squares, gridMax + 1);
      int32_t caskets = 0;
      int32_t moves = 0;
      for (int32_t i = 0; i < squares; i++) {
        // The casket flag reads backwards: 0 means the square hides a casket and 1 means it does
        // not.
        const Array<int32_t> s = dice->GetSheet()->ElementAt(i)->state;
        ASSERT_EQ(s.Length(), Dice::STATE_NUM);
        EXPECT_EQ(s[Dice::STATE_GET], 1);
        EXPECT_EQ(s[Dice::STATE_CASKET_OPEN], 1);
        if (s[Dice::STATE_CASKET] == 0) caskets++;
        if (s[Dice::STATE_BACK_MOVE] != 0) {
          moves++;
          EXPECT_EQ(s[Dice::STATE_CASKET], 0) << "only a casket moves the piece on";
          EXPECT_NE(i, squares - 1) << "never the goal";
          EXPECT_GE(s[Dice::STATE_BACK_MOVE], 1);
          EXPECT_LE(s[Dice::STATE_BACK_MOVE], 6);
        }
        if (s[Dice::STATE_CASKET] == 1) {
          EXPECT_EQ(s[Dice::STATE_SELKA_POINT], 0);
        }
      }
      EXPECT_EQ(caskets, squares / 2);
      EXPECT_LE(moves, 1);
      // Only when the one casket is the goal square is there none.
      if (squares >= 4) {
        // Four squares already have two caskets, so at least one lies short of the goal and can
        // carry the move. With two or three squares the single casket may be the goal itself, and
        // then no square has extra steps.
        EXPECT_EQ(moves, 1);
      }
    }
  }
}

// The expected losses fit a sixth of the drawn amount, but no less than 5: 36 gives 6 and 60 gives
// 10, while 12 and 30 both give 5. Zero stays zero, and a drawn −7 turns into +7.
TEST_F(DiceTest, PointSquaresWhoseIndexIsZeroOrOneModFourTakePointsAway) {
  struct Case {
    int32_t drawn;
    int32_t kept;  // on squares 2 and 3 mod 4
    int32_t lost;  // on squares 0 and 1 mod 4
  };
  for (const Case& c : std::vector<Case>{
           {12, 12, -5}, {30, 30, -5}, {36, 36, -6}, {60, 60, -10}, {0, 0, 0}, {-7, -7, 7}}) {
    Stages({Stage(40, SugorokuData::SCR_MONEY, c.drawn, c.drawn)});
    Ref<Dice> dice = New<Dice>();
    int32_t withPoints = 0;
    for (int32_t i = 0; i < dice->GetSheet()->Size(); i++) {
      const Array<int32_t> s = dice->GetSheet()->ElementAt(i)->state;
      if (s[Dice::STATE_CASKET] != 0) continue;
      const int32_t p = s[Dice::STATE_SELKA_POINT];
      // When the drawn amount is 0, a zero is the expected result rather than a sign of a casket
      // without points, so it still goes through the check below.
      if (p == 0 && c.drawn != 0) continue;  // a casket without points
      withPoints++;
      // With 36 drawn, square 5 (5 % 4 = 1) must hold −6 and square 6 (6 % 4 = 2) must hold 36.
      EXPECT_EQ(p, i % 4 <= 1 ? c.lost : c.kept) << c.drawn << " on square " << i;
    }
    if (c.drawn != 0) {
      // Keeps the test from passing when every square was skipped and nothing was compared.
      EXPECT_GT(withPoints, 0);
    }
  }
}

// One square halves to zero caskets, and position 0 is the last index as well as the start.
TEST_F(DiceTest, ASingleSquareBoardStartsOnTheGoalWithNoCasket) {
  Stages({Stage(0, SugorokuData::SCR_MONEY)});
  Ref<Dice> dice = New<Dice>();
  ASSERT_EQ(dice->GetSheet()->Size(), 1);
  EXPECT_TRUE(dice->IsGoal());
  EXPECT_EQ(dice->GetPosState()[Dice::STATE_CASKET], 1);
  EXPECT_EQ(dice->GetPosState()[Dice::STATE_BACK_MOVE], 0);
  EXPECT_EQ(dice->GetGoalPrize()->data[1], SugorokuData::SCR_MONEY);
  EXPECT_EQ(dice->GetGoalPrize()->egg, nullptr);
}

// The loop takes in the last square too. It holds an egg like the others although the stage's goal
// row is money, because the goal prize is kept apart from the squares.
TEST_F(DiceTest, EggSquaresHoldAnEggOfTheBoardsOwnRank) {
  Stages({Stage(5, SugorokuData::SCR_EGG)});
  Ref<Dice> dice = New<Dice>();
  for (int32_t i = 0; i < dice->GetSheet()->Size(); i++) {
    Ptr<Egg> egg = dice->GetSheet()->ElementAt(i)->egg;
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->rank_, 7);
  }
}

TEST_F(DiceTest, ANewSheetKeepsTheStageAndTheDiceAndPutsThePieceBackAtTheStart) {
  Stages({Stage(3, SugorokuData::SCR_MONEY), Stage(8, SugorokuData::SCR_MONEY)});
  Ref<Dice> dice = New<Dice>();
  for (int32_t i = 0; i < Dice::DICE_NUM; i++) {
    EXPECT_GE(dice->dicePow_[i], 1);
    EXPECT_LE(dice->dicePow_[i], 6);
  }
  // Arrays share their storage when assigned, so without the clone a reroll in place would change
  // both sides of the comparison below.
  const Array<int32_t> dice0 = dice->dicePow_.Clone();
  dice->pos_ = 3;
  EXPECT_TRUE(dice->IsGoal());
  // ChangeMap builds from the current level_, so the level has to be set first. Stage 1 has eight
  // steps, hence nine squares.
  dice->level_ = 1;
  dice->ChangeMap();
  EXPECT_EQ(dice->level_, 1);
  EXPECT_EQ(dice->pos_, 0);
  EXPECT_EQ(dice->GetSheet()->Size(), 9);
  EXPECT_EQ(dice->GetData(), app_->sugorokuList_[1]);
  for (int32_t i = 0; i < Dice::DICE_NUM; i++) EXPECT_EQ(dice->dicePow_[i], dice0[i]);
  EXPECT_EQ(dice->GetPosInfo(), dice->GetSheet()->ElementAt(0));
}

TEST_F(DiceTest, ABoardLeavesNothingBehindWhenItsSheetsAreReplacedAndItGoes) {
  Stages({Stage(6, SugorokuData::SCR_EGG)});
  // Clears garbage left from earlier work, which would otherwise be in the first count and gone
  // from the second.
  Collect();
  const int64_t before = LiveObjects();
  {
    Ref<Dice> dice = New<Dice>();
    for (int32_t i = 0; i < 5; i++) dice->ChangeMap();
    // The board read back is a temporary that dies at once, so sheets replaced by Load are covered
    // as well as those replaced by ChangeMap.
    Read(Record(dice));
  }
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

// Read begins with a board of stage 0, seven egg squares, so the three squares found afterwards
// must come from the record.
TEST_F(DiceTest, TheRecordRoundTripsBoardSquaresEggsAndGoal) {
  Stages({Stage(6, SugorokuData::SCR_EGG), Stage(2, SugorokuData::SCR_MONEY)});
  Ref<Dice> dice = New<Dice>();
  dice->level_ = 1;
  dice->ChangeMap();
  dice->pos_ = 2;
  dice->sheet_->ElementAt(1)->state[Dice::STATE_GET] = 0;
  const Array<int8_t> record = Record(dice);
  Ref<Dice> back = Read(record);
  EXPECT_EQ(back->level_, 1);
  EXPECT_EQ(back->pos_, 2);
  EXPECT_EQ(back->GetSheet()->Size(), 3);
  EXPECT_EQ(back->sheet_->ElementAt(1)->state[Dice::STATE_GET], 0);
  EXPECT_EQ(back->GetGoalPrize()->egg, nullptr);
  // Saving the loaded board again and comparing byte by byte also covers the stored fields that
  // are not checked by name above.
  const Array<int8_t> again = Record(back);
  ASSERT_EQ(again.Length(), record.Length());
  for (int32_t i = 0; i < record.Length(); i++) ASSERT_EQ(again[i], record[i]) << i;

  // The eggs of the squares come back with the board.
  Stages({Stage(2, SugorokuData::SCR_EGG)});
  Ref<Dice> eggs = New<Dice>();
  Ref<Dice> eggsBack = Read(Record(eggs));
  for (int32_t i = 0; i < 3; i++) {
    Ptr<Egg> egg = eggsBack->sheet_->ElementAt(i)->egg;
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->GetPrice(), eggs->sheet_->ElementAt(i)->egg->GetPrice());
  }
}

TEST_F(DiceTest, AShorterStoredStateIsCompletedFromTheDefault) {
  Stages({Stage(0, SugorokuData::SCR_MONEY)});
  // The record is written by hand to get a state array shorter than STATE_NUM. It carries no field
  // names, so the writes must follow the order in which Load reads.
  auto bytes = New<java::io::ByteArrayOutputStream>();
  auto os = New<java::io::DataOutputStream>(bytes);
  os->WriteInt(0);
  os->WriteInt(0);
  Lib::WriteIntArray(os, Array<int32_t>::Of({1, 2, 3}));
  os->WriteInt(1);
  Lib::WriteIntArray(os, Array<int32_t>::Of({1, SugorokuData::SCR_MONEY, 50}));
  // Five entries: the 9 at index 4 comes back as STATE_SELKA_POINT, and the entries past it are
  // filled in with their default of 0.
  Lib::WriteIntArray(os, Array<int32_t>::Of({0, 0, 0, 0, 9}));
  os->WriteByte(1);
  Lib::WriteIntArray(os, Array<int32_t>::Of({1, SugorokuData::SCR_MONEY, 70}));
  os->WriteByte(1);
  Ref<Dice> dice = Read(bytes->ToByteArray());
  const Array<int32_t> s = dice->GetPosState();
  ASSERT_EQ(s.Length(), Dice::STATE_NUM);
  EXPECT_EQ(s[Dice::STATE_SELKA_POINT], 9);
  EXPECT_EQ(s[Dice::STATE_SELKA_POINT_FRAME], 0);
  EXPECT_EQ(s[Dice::STATE_BACK_MOVE], 0);
  EXPECT_EQ(dice->GetGoalPrize()->data[2], 70);
}

}  // namespace
