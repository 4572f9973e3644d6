// The dice board's script queue and die layout on a bare board screen: where commands go while
// one runs and outside the interpreter, and where the dice of a throw hang before they fall.

#include <gtest/gtest.h>

#include <vector>

#include "game/form/sub_form.h"
#include "game/subscreens/dice/sugoroku.h"
#include "library/core/object.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::form::SugorokuBoard;
namespace dice = marrowtide::form;

class SugorokuScript : public ::testing::Test {
 protected:
  void SetUp() override {
    board_ = New<SubForm>(SubForm::TYPE_SUGOROKU);
    board_->object_ = New<SugorokuBoard>();
    board_->insertScriptIndex_ = -1;
  }
  void TearDown() override {
    board_ = nullptr;
    Collect();
  }

  // The ids of the queue, head first.
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    Ptr<SugorokuBoard::Records> queue = dice::Board(board_)->script;
    for (int32_t i = 0; i < queue->Size(); ++i) ids.push_back(queue->ElementAt(i)[0]);
    return ids;
  }

  Ref<SubForm> board_;
};

TEST_F(SugorokuScript, AnEmptyQueueHasNoHead) {
  EXPECT_TRUE(dice::GetFirstScript(board_).IsNull());
  EXPECT_EQ(dice::GetFirstScriptID(board_), -1);
  EXPECT_EQ(dice::SearchScript(board_, dice::SCR_END), -1);
}

// While a command runs, what it queues goes directly behind it, in order, ahead of what was
// queued before; the farewell question goes in front of the running command itself.
TEST_F(SugorokuScript, ARunningCommandQueuesBehindItselfAndAheadOfTheRest) {
  dice::AddCommandGetPrizeMotion(board_);
  dice::AddCommandEnd(board_);
  const Array<int32_t> running = dice::StartScript(board_);
  EXPECT_EQ(running[0], dice::SCR_GET_PRIZE_MOTION);
  dice::AddCommandGetPrize(board_, dice::GET_PRIZE_MODE_SQUARE);
  dice::AddCommandAddSelkaPoint(board_, -40);
  dice::InsertCommandGoodBye(board_);
  dice::EndScript(board_);
  dice::AddCommandWait(board_, 10);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{dice::SCR_GOOD_BYE, dice::SCR_GET_PRIZE_MOTION,
                                         dice::SCR_GET_PRIZE, dice::SCR_ADD_SELKA_POINT,
                                         dice::SCR_END, dice::SCR_WAIT}));
  EXPECT_EQ(dice::SearchScript(board_, dice::SCR_ADD_SELKA_POINT), 3);
  EXPECT_EQ(dice::Board(board_)->script->ElementAt(3)[dice::SCR_ARG], -40);
}

// A command that clears the queue while it runs still holds its own record, and what it queues
// afterwards starts the new queue.
TEST_F(SugorokuScript, ACommandThatClearsTheQueueKeepsItsRecordAndRefillsIt) {
  dice::AddCommandEnd(board_);
  dice::AddCommandGetEnd(board_, 5);
  const Array<int32_t> running = dice::StartScript(board_);
  dice::ClearScript(board_);
  dice::AddCommandPlayStart(board_, -1);
  dice::AddCommandMapChange(board_);
  dice::EndScript(board_);
  running[dice::SCR_STEP] = 3;
  EXPECT_EQ(running[0], dice::SCR_END);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{dice::SCR_PLAY_START, dice::SCR_MAP_CHANGE}));
}

// The dice hang in a diagonal line from the upper right corner, the first on the first point of
// the path; each waits two frames more than the one before it.
TEST_F(SugorokuScript, TheDiceOfAThrowHangFromTheUpperRightCorner) {
  struct Case {
    Array<int32_t> values;
    int32_t sum;
  };
  for (const Case& c : {Case{Array<int32_t>::Of({4}), 4}, Case{Array<int32_t>::Of({2, 5}), 7},
                        Case{Array<int32_t>::Of({6, 1, 3}), 10}}) {
    const int32_t n = c.values.Length();
    EXPECT_EQ(dice::CreateDice(board_, c.values), c.sum);
    Ptr<SugorokuBoard::Records> dice = dice::Board(board_)->dice;
    ASSERT_EQ(dice->Size(), n);
    for (int32_t i = 0; i < n; ++i) {
      const Array<int32_t> d = dice->ElementAt(i);
      EXPECT_EQ(d[dice::DIE_VALUE], c.values[i]);
      EXPECT_EQ(d[dice::DIE_X], 221 - 19 * (n - 1 - i)) << n << " dice, die " << i;
      EXPECT_EQ(d[dice::DIE_Y], 21 + 19 * i);
      EXPECT_EQ(d[dice::DIE_TUMBLE], 1);
      EXPECT_EQ(d[dice::DIE_DELAY], 2 * i);
    }
  }
}

}  // namespace
