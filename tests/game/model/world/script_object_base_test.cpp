#include "game/model/world/script_object_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/numbers.h"

using marrowtide::game::ScriptObjectBase;
using marrowtide::game::ScriptStep;

namespace {

// A walker with a handful of commands, enough to drive every rule of the queue.
class Walker : public ScriptObjectBase {
 public:
  static constexpr int32_t SCR_MOVE = 0;     // [0, x, y]
  static constexpr int32_t SCR_WAIT = 1;     // [1, ticks]
  static constexpr int32_t SCR_EXPAND = 2;   // [2]: queues three marks behind itself
  static constexpr int32_t SCR_MARK = 3;     // [3, n]: notes n and is done
  static constexpr int32_t SCR_RESTART = 4;  // [4]: clears the queue and queues two marks
  static constexpr int32_t SCR_FAIL = 5;     // [5, ...]: raises
  static constexpr int32_t SCR_TICK = 6;     // [6, n]: notes n; what it queued waits a tick

  bool Update(int32_t thisIndex) override {
    Script(thisIndex);
    x_ += vx_;
    y_ += vy_;
    vx_ = vy_ = 0;
    return true;
  }
  void Control(int32_t) override {}
  bool Script(int32_t thisIndex) override { return RunScript(thisIndex); }
  void ChangeState(int32_t state) override { state_ = state; }
  float GetMoveSpeed() override { return 2.0f; }

  void Add(std::initializer_list<int32_t> command) { AddCommand(Array<int32_t>::Of(command)); }
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < script_->Size(); ++i) ids.push_back(script_->ElementAt(i)[0]);
    return ids;
  }

  std::vector<int32_t> marks_;

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t) override {
    switch (command[0]) {
      case SCR_MOVE:
        return MoveBase(static_cast<float>(command[1]), static_cast<float>(command[2]), 0)
                   ? ScriptStep::REMOVE
                   : ScriptStep::WAIT;
      case SCR_WAIT:
        return --command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
      case SCR_EXPAND:
        Add({SCR_MARK, 1});
        Add({SCR_MARK, 2});
        Add({SCR_MARK, 3});
        return ScriptStep::REMOVE;
      case SCR_MARK:
        marks_.push_back(command[1]);
        return ScriptStep::REMOVE;
      case SCR_RESTART:
        ClearScript();
        Add({SCR_MARK, 7});
        Add({SCR_MARK, 8});
        return ScriptStep::CONTINUE;
      case SCR_FAIL:
        throw Exception(u"broken");
      case SCR_TICK:
        marks_.push_back(command[1]);
        Add({SCR_MARK, command[1] + 1});
        return ScriptStep::REMOVE_WAIT;
      default:
        return ScriptStep::WAIT;
    }
  }
};

class ScriptObjectBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { marrowtide::main::AppData::CreateForTools(); }
  Ref<Walker> walker_ = nullptr;
  Ptr<Walker> W() {
    if (!walker_) walker_ = New<Walker>();
    return walker_;
  }
};

TEST_F(ScriptObjectBaseTest, CommandsQueuedByARunningCommandRunNextInTheSameTick) {
  W()->Add({Walker::SCR_EXPAND});
  W()->Add({Walker::SCR_WAIT, 5});
  W()->Update(0);
  // The three marks ran before the older wait, in the order they were queued.
  EXPECT_EQ(W()->marks_, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(W()->Ids(), (std::vector<int32_t>{Walker::SCR_WAIT}));
  EXPECT_EQ(W()->insertScriptIndex_, -1);
}

TEST_F(ScriptObjectBaseTest, OutsideAScriptCommandsAreAppended) {
  W()->Add({Walker::SCR_WAIT, 1});
  W()->Add({Walker::SCR_MARK, 4});
  EXPECT_EQ(W()->Ids(), (std::vector<int32_t>{Walker::SCR_WAIT, Walker::SCR_MARK}));
  EXPECT_EQ(W()->SearchScript(Walker::SCR_MARK), 1);
  EXPECT_EQ(W()->SearchScript(Walker::SCR_MOVE), -1);
  EXPECT_EQ(W()->GetFirstScriptID(), Walker::SCR_WAIT);
  W()->ClearScript();
  EXPECT_EQ(W()->insertScriptIndex_, -1);
  EXPECT_EQ(W()->GetFirstScriptID(), -1);
  EXPECT_TRUE(W()->GetFirstScript().IsNull());
}

// A look at the head shows its elements and leaves the queue's copy of it, whether the head is an
// array or a move kept by value; taking the head drops the copy.
TEST_F(ScriptObjectBaseTest, ALookAtTheHeadLeavesTheQueuesCopyOfIt) {
  EXPECT_TRUE(W()->LookAtFirstScript().IsNull());
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain" : "array");
    W()->ClearScript();
    if (plain) {
      W()->AddPlainCommand(Walker::SCR_MOVE, 10, 20, 3);
    } else {
      W()->Add({Walker::SCR_MOVE, 10, 20, 3});
    }
    W()->Add({Walker::SCR_WAIT, 1});
    W()->script_.KeepHead();
    const Array<int32_t> look = W()->LookAtFirstScript();
    ASSERT_EQ(look.Length(), 4);
    EXPECT_EQ(look[2], 20);
    EXPECT_EQ(W()->script_.KeptHead().length, 4);
    EXPECT_EQ(W()->GetFirstScript()[1], 10);
    EXPECT_EQ(W()->script_.KeptHead().length, 0);
  }
}

TEST_F(ScriptObjectBaseTest, AWaitOfNHoldsTheQueueForNTicks) {
  W()->Add({Walker::SCR_WAIT, 2});
  W()->Add({Walker::SCR_MARK, 9});
  W()->Update(0);
  W()->Update(0);
  EXPECT_TRUE(W()->marks_.empty());
  W()->Update(0);
  EXPECT_EQ(W()->marks_, (std::vector<int32_t>{9}));

  W()->Add({Walker::SCR_WAIT, 0});
  W()->Add({Walker::SCR_MARK, 10});
  W()->Update(0);
  EXPECT_EQ(W()->marks_, (std::vector<int32_t>{9, 10}));
}

TEST_F(ScriptObjectBaseTest, AHandlerThatClearsItsQueueStartsTheNewOneInOrder) {
  W()->Add({Walker::SCR_RESTART});
  W()->Add({Walker::SCR_WAIT, 3});
  W()->Update(0);
  EXPECT_EQ(W()->marks_, (std::vector<int32_t>{7, 8}));
  EXPECT_TRUE(W()->Ids().empty());
}

TEST_F(ScriptObjectBaseTest, ACommandFinishedForTheTickLeavesWhatItQueuedForTheNext) {
  W()->Add({Walker::SCR_TICK, 20});
  W()->Update(0);
  EXPECT_EQ(W()->marks_, (std::vector<int32_t>{20}));
  W()->Update(0);
  EXPECT_EQ(W()->marks_, (std::vector<int32_t>{20, 21}));
}

TEST_F(ScriptObjectBaseTest, AnUnknownCommandBlocksTheQueue) {
  W()->Add({99});
  W()->Add({Walker::SCR_MARK, 1});
  W()->Update(0);
  W()->Update(0);
  EXPECT_TRUE(W()->marks_.empty());
  EXPECT_EQ(W()->Ids(), (std::vector<int32_t>{99, Walker::SCR_MARK}));
  EXPECT_EQ(W()->insertScriptIndex_, -1);
}

TEST_F(ScriptObjectBaseTest, AFailingCommandIsRecordedAndPassedOn) {
  W()->ChangeState(3);
  W()->Add({Walker::SCR_FAIL, 4, 7});
  EXPECT_THROW(W()->Update(0), Exception);
  EXPECT_EQ(W()->insertScriptIndex_, -1);
  const std::string text = W()->errStr_.ToUtf8();
  EXPECT_EQ(text.rfind("state=3 : script err : ", 0), 0u) << text;
  EXPECT_NE(text.find(" : 5,4,7"), std::string::npos) << text;
}

TEST_F(ScriptObjectBaseTest, ClearingTheBalloonAlsoCancelsTheInsertionPoint) {
  W()->SetFukidashi(12, 40);
  EXPECT_EQ(W()->fukidashiNo_, 12);
  EXPECT_EQ(W()->fukidashiTimeMax_, 40);
  W()->overwriteSeb_ = 5;
  W()->insertScriptIndex_ = 2;
  W()->ClearFukidashi();
  EXPECT_EQ(W()->fukidashiNo_, -1);
  EXPECT_EQ(W()->overwriteSeb_, -1);
  EXPECT_EQ(W()->insertScriptIndex_, -1);
}

TEST_F(ScriptObjectBaseTest, TheMovementStep) {
  struct Case {
    float rapid;
    float goalX;
    bool arrived;
    float vx;
  };
  // From x = 0 toward (goalX, 0); the walker's own speed is 2.
  const Case cases[] = {
      {0.0f, 10, false, 2.0f},   // 0 stands for the own speed
      {0.05f, 10, false, 2.0f},  // so does anything below 0.1
      {0.1f, 10, false, 0.1f},   // 0.1 is a speed of its own
      {5.0f, 2, false, 2.0f},    // the last step lands on the goal
      {5.0f, 0.4f, true, 0.0f},  // within half a pixel: arrived, velocity untouched
  };
  for (const Case& c : cases) {
    Ref<Walker> w = New<Walker>();
    EXPECT_EQ(w->MoveBase(c.goalX, 0, c.rapid), c.arrived) << c.rapid << " " << c.goalX;
    EXPECT_FLOAT_EQ(w->vx_, c.vx) << c.rapid << " " << c.goalX;
  }
  Ref<Walker> w = New<Walker>();
  EXPECT_FALSE(w->MoveBase(2, 0, 5));
  w->Update(0);
  EXPECT_TRUE(w->MoveBase(2, 0, 5));
  // A negative speed jumps.
  EXPECT_TRUE(w->MoveBase(30, 40, -1));
  EXPECT_FLOAT_EQ(w->x_, 30);
  EXPECT_EQ(w->drawY_, 40);
}

TEST_F(ScriptObjectBaseTest, AWalkerPlacedElsewhereMidMoveStillReachesTheSameGoal) {
  W()->Add({Walker::SCR_MOVE, 20, 0});
  W()->Update(0);
  EXPECT_FLOAT_EQ(W()->x_, 2);
  // Put aside, off the line of its first step, and sent on toward the same goal.
  W()->SetPosition(20, 30, 0);
  for (int32_t tick = 0; tick < 40 && W()->GetFirstScriptID() != -1; ++tick) W()->Update(0);
  EXPECT_EQ(W()->GetFirstScriptID(), -1);
  EXPECT_NEAR(W()->x_, 20, 0.5);
  EXPECT_NEAR(W()->y_, 0, 0.5);
}

TEST_F(ScriptObjectBaseTest, TheDrawPositionFollowsTheLastTwoPositions) {
  struct Case {
    float from, to;
    bool alongY;
    int32_t drawn;
  };
  const Case cases[] = {
      {10, 14, false, 12}, {10, 30, false, 30},  // a jump beyond 6 is taken as it is
      {10, 18, true, 18},                        // beyond 3 on y
      {-1, -4, false, -3}, {1, 4, false, 3},     // halves round away from zero
  };
  for (const Case& c : cases) {
    Ref<Walker> w = New<Walker>();
    w->SetPosition(c.alongY ? 0 : c.from, c.alongY ? c.from : 0, 0);
    (c.alongY ? w->y_ : w->x_) = c.to;
    w->RecordPosition();
    EXPECT_EQ(c.alongY ? w->drawY_ : w->drawX_, c.drawn) << c.from << " " << c.to;
  }
}

// The draw position's rounding agrees with the library's round, halves away from zero, on the
// values where a hand-made rounding goes wrong: the float just below a half, halves of both
// signs, values too large for a fraction, the ends of the range and NaN.
TEST_F(ScriptObjectBaseTest, TheDrawPositionRoundsAsTheLibraryDoes) {
  const float below = std::nextafter(0.5f, 0.0f);
  const float values[] = {0.0f,  -0.0f, below,    -below,     0.5f,        -0.5f,      1.5f,
                          -1.5f, 2.5f,  -2.5f,    8388607.5f, -8388607.5f, 8388608.0f, 16777217.0f,
                          3e9f,  -3e9f, INFINITY, -INFINITY,  NAN,         1e-30f};
  auto expected = [](float v) { return FloatToInt(std::round(v)); };
  for (const float v : values) EXPECT_EQ(ScriptObjectBase::RoundToInt(v), expected(v)) << v;
  for (float v = -700.0f; v <= 700.0f; v += 0.0625f) {
    ASSERT_EQ(ScriptObjectBase::RoundToInt(v), expected(v)) << v;
  }
}

// Both axes of the draw position are the one-axis steps with the library's rounding, each with
// its own smoothing limit, also where one axis holds a value that cannot be rounded as a fraction
// and the other can, and where the older place is one that never was recorded.
TEST_F(ScriptObjectBaseTest, BothAxesOfTheDrawPositionFollowTheirOwnSteps) {
  const float below = std::nextafter(0.5f, 0.0f);
  const float values[] = {0.0f,   -0.0f, below,      -below,      0.5f,   -0.5f,    1.5f,
                          -2.5f,  4.0f,  -4.0f,      7.0f,        10.5f,  -10.25f,  8388607.5f,
                          3e9f,   -3e9f, 16777217.f, 8388608.0f,  NAN,    INFINITY, -INFINITY,
                          1e-30f, 2.0f,  -3.0f,      -8388607.5f, 999.75f};
  auto oneAxis = [](float before, float at, float limit, bool first) {
    const float avg = first ? at : (at + before) / 2;
    return FloatToInt(std::round(std::fabs(avg - at) > limit ? at : avg));
  };
  // The y axis takes its values in another order, so that each axis meets the other's cases.
  const size_t n = std::size(values);
  for (const bool first : {true, false}) {
    for (size_t b = 0; b < n; b++) {
      for (size_t a = 0; a < n; a++) {
        const float bx = values[b];
        const float x = values[a];
        const float by = values[(b * 7 + 3) % n];
        const float y = values[(a * 5 + 1) % n];
        Ref<Walker> w = New<Walker>();
        w->SetPosition(bx, by, 0);
        if (first) w->positionListNum_ = 0;
        w->x_ = x;
        w->y_ = y;
        w->RecordPosition();
        ASSERT_EQ(w->drawX_, oneAxis(bx, x, ScriptObjectBase::SMOOTH_LIMIT_X, first))
            << bx << " -> " << x << (first ? " first" : "");
        ASSERT_EQ(w->drawY_, oneAxis(by, y, ScriptObjectBase::SMOOTH_LIMIT_Y, first))
            << by << " -> " << y << (first ? " first" : "");
      }
    }
  }
}

TEST_F(ScriptObjectBaseTest, TheFacingKeepsItsDirectionWithoutAMapOrSpeed) {
  EXPECT_EQ(W()->GetDir(2, 5, 0, 1, nullptr), 2);
}

// On a deck of steps 30 and 15 a walker faces the way of the grid it goes most, and keeps its
// facing when it goes exactly between two ways or at less than half its speed.
TEST_F(ScriptObjectBaseTest, TheFacingFollowsTheGridAxisOfTheVelocity) {
  Ref<marrowtide::game::map::DeckMap> deck = New<marrowtide::game::map::DeckMap>();
  struct Case {
    float sx, sy;
    int32_t facing;
  };
  const Case cases[] = {
      {2, 1, ScriptObjectBase::DIR_RIGHT},
      {-2, 1, ScriptObjectBase::DIR_DOWN},
      {-2, -1, ScriptObjectBase::DIR_LEFT},
      {2, -1, ScriptObjectBase::DIR_UP},
      {0, 1, ScriptObjectBase::DIR_RIGHT},
      {2, -3, 7},       // between right and up
      {0.4f, 0.2f, 7},  // under half of a speed of 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(W()->GetDir(7, c.sx, c.sy, 1, deck), c.facing) << c.sx << " " << c.sy;
  }
}

TEST_F(ScriptObjectBaseTest, AHalfFinishedWaitSurvivesASaveWithTheSameBytes) {
  W()->SetPosition(12.5f, -3.25f, 3);
  W()->frame_ = 77;
  W()->SetFukidashi(4, 30);
  W()->Add({Walker::SCR_WAIT, 5});
  W()->Add({Walker::SCR_MARK, 6});
  W()->Update(0);
  W()->Update(0);

  auto save = [](Ptr<ScriptObjectBase> object) {
    Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
    Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
    object->SaveBase(os);
    os->Flush();
    return bytes->ToByteArray();
  };
  const Array<int8_t> first = save(W());
  Ref<Walker> loaded = New<Walker>();
  loaded->LoadBase(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(first)));
  const Array<int8_t> second = save(loaded);
  EXPECT_EQ(std::vector<int8_t>(first.Data(), first.Data() + first.Length()),
            std::vector<int8_t>(second.Data(), second.Data() + second.Length()));
  EXPECT_EQ(loaded->insertScriptIndex_, -1);
  EXPECT_EQ(loaded->dir_, 3);
  EXPECT_EQ(loaded->drawX_, 13);
  // Three more ticks of waiting, then the mark.
  for (int32_t tick = 0; tick < 3; ++tick) loaded->Update(0);
  EXPECT_TRUE(loaded->marks_.empty());
  loaded->Update(0);
  EXPECT_EQ(loaded->marks_, (std::vector<int32_t>{6}));
}

}  // namespace
