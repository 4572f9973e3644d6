/*
 * Drives the static profiler through made-up frames under a virtual clock and reads back the rows
 * it logs. BeginSample and EndSample bracket a piece of work, FrameUpdate closes a frame, and
 * SecondUpdate turns the collected frames into rows, so Logs is read only after that last call.
 * Times and call counts in the rows are averages per frame. The profiler's state is static and
 * outlives a test, which is why the fixture switches it on before each one and returns it to off,
 * hidden and Normal afterwards.
 */
#include <gtest/gtest.h>

#include "host/clock/clock.h"
#include "library/core/core.h"
#include "library/util/profiler.h"

namespace {

using selka::tessel::util::Profiler;
using Modes = Profiler::Modes;

// Under the virtual clock, time moves only by the test's own sleeps, so sample times are exact.
class ProfilerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The clock is changed before profiling starts, so that no sample can mix real and virtual
    // time.
    host::UseVirtualClock(0);
    Profiler::SetEnabled(true);
  }
  void TearDown() override {
    Profiler::SetEnabled(false);
    Profiler::SetVisible(false);
    Profiler::SetMode(Modes::Normal);
    host::UseRealClock();
  }

  // One frame: a parent of 5 ms with a child of 3 ms inside it.
  static void NestedFrame() {
    Profiler::BeginSample(u"parent");
    host::Sleep(1);
    Profiler::BeginSample(u"child");
    host::Sleep(3);
    Profiler::EndSample();
    host::Sleep(1);
    Profiler::EndSample();
    Profiler::FrameUpdate();
  }

  static double RowTime(int row) {
    // Column 4 holds the time as text, and strtod reads the number at its front. The row must
    // exist, so tests check the number of rows first.
    return std::strtod(Profiler::Logs()[row][4].ToUtf8().c_str(), nullptr);
  }
};

TEST_F(ProfilerTest, DisabledRecordsNothing) {
  Profiler::SetEnabled(false);
  // A sample begun while profiling is off still returns a controller, and disposing of it must
  // leave no trace in the tree or the rows.
  Profiler::Controller controller{Profiler::BeginSample(u"work")};
  EXPECT_FALSE(controller.Enabled);
  controller.Dispose();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  EXPECT_TRUE(Profiler::Root().childs_.empty());
  EXPECT_EQ(Profiler::Logs().Length(), 0);
}

TEST_F(ProfilerTest, NormalModeBooksChildrenIntoTheirParent) {
  NestedFrame();
  Profiler::SecondUpdate();
  ASSERT_EQ(Profiler::Logs().Length(), 2);
  // The parent's 5 ms are 1 + 3 + 1, with the child's time included. The number in brackets is the
  // calls per frame.
  EXPECT_EQ(Profiler::Logs()[0][1], String(u"parent (1)"));
  EXPECT_EQ(Profiler::Logs()[0][2], String(u"  5.00 ms "));
  // Depth shows as an ideographic space before the name, while GetSampleTime takes the bare name.
  EXPECT_EQ(Profiler::Logs()[1][1], String(u"\u3000child (1)"));
  EXPECT_DOUBLE_EQ(RowTime(1), 3);
  EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"child"), 3);
}

TEST_F(ProfilerTest, UnitModeBooksOwnTimeOnly) {
  Profiler::SetMode(Modes::Unit);
  NestedFrame();
  Profiler::SecondUpdate();
  ASSERT_EQ(Profiler::Logs().Length(), 2);
  // Of the parent's 5 ms, the 3 ms spent in the child are taken off, which leaves 2.
  EXPECT_DOUBLE_EQ(RowTime(0), 2);
  EXPECT_DOUBLE_EQ(RowTime(1), 3);
}

TEST_F(ProfilerTest, FlatModeMergesANameAtEveryDepth) {
  Profiler::SetMode(Modes::Flat);
  Profiler::BeginSample(u"draw");
  host::Sleep(2);
  Profiler::BeginSample(u"draw");
  host::Sleep(1);
  Profiler::EndSample();
  Profiler::EndSample();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  ASSERT_EQ(Profiler::Logs().Length(), 1);
  EXPECT_EQ(Profiler::Logs()[0][0], String(u""));
  EXPECT_EQ(Profiler::Logs()[0][1], String(u"draw (2)"));
  // The outer sample adds its own 2 ms and the inner one 1 ms. Booking the outer one with its
  // child would count that 1 ms twice and give 4.
  EXPECT_DOUBLE_EQ(RowTime(0), 3);
}

TEST_F(ProfilerTest, TimesAreAveragedOverEveryFrameOfTheSecond) {
  Profiler::BeginSample(u"load");
  host::Sleep(6);
  Profiler::EndSample();
  Profiler::FrameUpdate();
  // Two frames without a sample still count in the average: 6 ms over 3 frames is 2 ms.
  Profiler::FrameUpdate();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  ASSERT_EQ(Profiler::Logs().Length(), 1);
  // 1 call in 3 frames is 0 calls a frame, and 2 ms: a row all the same.
  EXPECT_EQ(Profiler::Logs()[0][1], String(u"load (0)"));
  EXPECT_DOUBLE_EQ(RowTime(0), 2);
}

TEST_F(ProfilerTest, RareQuickSamplesGiveNoRow) {
  for (int calls = 0; calls < 2; calls++) {
    Profiler::BeginSample(u"rare");
    host::Sleep(1);
    Profiler::EndSample();
    Profiler::FrameUpdate();
  }
  Profiler::FrameUpdate();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();  // 0.5 calls and 0.5 ms a frame
  EXPECT_EQ(Profiler::Logs().Length(), 0);
  for (int calls = 0; calls < 2; calls++) {
    Profiler::BeginSample(u"rare");
    host::Sleep(3);
    Profiler::EndSample();
    Profiler::FrameUpdate();
  }
  Profiler::FrameUpdate();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();  // 0.5 calls and 1.5 ms a frame
  ASSERT_EQ(Profiler::Logs().Length(), 1);
  // This is 6 ms over the last four frames. Had the earlier batch been carried over, 8 ms over
  // eight frames would give 1, so SecondUpdate starts the count afresh.
  EXPECT_DOUBLE_EQ(RowTime(0), 1.5);
}

TEST_F(ProfilerTest, ReadySampleKeepsTheNamingOutOfTheParent) {
  Profiler::SetMode(Modes::Unit);
  Profiler::BeginSample(u"parent");
  host::Sleep(1);
  // Ends the time booked to the parent, so the 4 ms that follow go to neither sample. The parent
  // keeps 1 ms, and the child, with 0 ms, gets no row.
  Profiler::ReadySample();
  host::Sleep(4);  // building the child's name
  Profiler::BeginSample(u"child");
  Profiler::EndSample();
  Profiler::EndSample();
  Profiler::FrameUpdate();
  Profiler::SecondUpdate();
  ASSERT_EQ(Profiler::Logs().Length(), 1);
  EXPECT_DOUBLE_EQ(RowTime(0), 1);
}

TEST_F(ProfilerTest, ChangePatternCyclesBackToHidden) {
  Profiler::SetEnabled(false);
  const struct {
    bool visible, enabled;
    Modes mode;
  } expected[] = {{true, true, Modes::Normal},  {true, false, Modes::Normal},
                  {true, true, Modes::Unit},    {true, false, Modes::Unit},
                  {true, true, Modes::Flat},    {true, false, Modes::Flat},
                  {false, false, Modes::Normal}};
  // The steps build on each other from the off and hidden state. Each mode is shown first with
  // recording on and then with it off, and the seventh step hides the display and returns to
  // Normal.
  for (const auto& step : expected) {
    Profiler::ChangePattern();
    EXPECT_EQ(Profiler::Visible(), step.visible);
    EXPECT_EQ(Profiler::Enabled(), step.enabled);
    EXPECT_EQ(Profiler::Mode(), step.mode);
  }
}

TEST_F(ProfilerTest, SwitchingOnResetsTheRecords) {
  NestedFrame();
  Profiler::SecondUpdate();
  EXPECT_EQ(Profiler::Logs().Length(), 2);
  // Profiling was already on here. Making the display visible is enough to drop both the finished
  // rows and the sample tree.
  Profiler::SetVisible(true);
  EXPECT_EQ(Profiler::Logs().Length(), 0);
  EXPECT_TRUE(Profiler::Root().childs_.empty());
}

}  // namespace
