// The main screen's rules of movement that a player feels at once: how fast the cursor runs, the
// way the direction keys step on the isometric grid, the floor line and the demolition rectangle
// of the build modes, the pinch's dead band at 100 %, and the map selector's slide.

#include <gtest/gtest.h>

#include "game/field/game_form.h"
#include "game/state/app_data.h"
#include "tests/support/fresh_game.h"

using marrowtide::form::GameForm;

namespace {

TEST(FieldRulesTest, TheCursorRunsFasterTheLongerAKeyIsHeldAndFartherOnSlowFrames) {
  struct Case {
    int32_t frame;  // of holding, 1 the first
    int64_t frameMs;
    int32_t straight, diagonal;
  };
  const Case cases[] = {
      {1, 50, 3, 4},     {4, 50, 3, 4},     {5, 50, 6, 8},   {21, 50, 6, 8},
      {22, 50, 12, 10},  {1, 100, 6, 8},    {2, 100, 6, 8},  {3, 100, 12, 16},
      {11, 100, 12, 16}, {12, 100, 24, 20}, {1, 5000, 6, 8},  // a stall counts as twice
  };
  for (const Case& c : cases) {
    // The count of frames held is taken before this frame adds itself.
    const std::array<int32_t, 2> steps = GameForm::CursorSteps(c.frame - 1, c.frameMs);
    EXPECT_EQ(steps[0], c.straight) << "frame " << c.frame << " at " << c.frameMs << " ms";
    EXPECT_EQ(steps[1], c.diagonal) << "frame " << c.frame << " at " << c.frameMs << " ms";
  }
}

TEST(FieldRulesTest, TheKeysStepAlongTheIsometricGridUpOverDownAndRightOverLeft) {
  struct Case {
    bool up, down, left, right;
    int32_t dx, dy;
  };
  const Case cases[] = {
      {true, false, false, false, 0, -6}, {false, true, false, false, 0, 6},
      {false, false, true, false, -6, 0}, {false, false, false, true, 6, 0},
      {true, false, false, true, 8, -4},  {true, false, true, false, -8, -4},
      {false, true, false, true, 8, 4},   {false, true, true, false, -8, 4},
      {true, true, false, false, 0, -6},  {false, false, true, true, 6, 0},
      {false, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::array<int32_t, 2> step = GameForm::KeyStep(c.up, c.down, c.left, c.right, 6, 8);
    EXPECT_EQ(step[0], c.dx) << c.up << c.down << c.left << c.right;
    EXPECT_EQ(step[1], c.dy) << c.up << c.down << c.left << c.right;
  }
}

TEST(FieldRulesTest, AFloorLineRunsAlongTheLongerSideAndATieAlongTheColumn) {
  struct Case {
    int32_t sx, sy, cx, cy;
    std::vector<std::array<int32_t, 3>> cells;
  };
  const Case cases[] = {
      {2, 5, 6, 6, {{2, 5, 2}, {3, 5, 2}, {4, 5, 2}, {5, 5, 2}, {6, 5, 2}}},
      {2, 5, 3, 6, {{2, 5, 1}, {2, 6, 1}}},
      {4, 4, 1, 4, {{1, 4, 2}, {2, 4, 2}, {3, 4, 2}, {4, 4, 2}}},
      {3, 3, 3, 3, {{3, 3, 1}}},
      {3, 6, 5, 4, {{3, 4, 1}, {3, 5, 1}, {3, 6, 1}}},
  };
  for (const Case& c : cases) {
    const std::vector<Array<int32_t>> line = GameForm::RoadLine(c.sx, c.sy, c.cx, c.cy);
    ASSERT_EQ(line.size(), c.cells.size()) << c.sx << "," << c.sy << " to " << c.cx << "," << c.cy;
    for (size_t i = 0; i < line.size(); i++) {
      for (int32_t k = 0; k < 3; k++) EXPECT_EQ(line[i][k], c.cells[i][static_cast<size_t>(k)]);
    }
  }
}

TEST(FieldRulesTest, ADemolitionRectangleDraggedPastTheMapIsCutAtItsEdge) {
  struct Case {
    int32_t sx, sy, cx, cy;
    std::array<int32_t, 4> rect;
  };
  const Case cases[] = {
      {2, 3, 4, 5, {2, 3, 3, 3}},   {4, 5, 2, 3, {2, 3, 3, 3}}, {1, 1, 20, 1, {1, 1, 9, 1}},
      {5, 5, -3, -8, {0, 0, 6, 6}}, {0, 0, 0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameForm::DestructRect(c.sx, c.sy, c.cx, c.cy, 10, 8), c.rect)
        << c.sx << "," << c.sy << " to " << c.cx << "," << c.cy;
  }
}

TEST(FieldRulesTest, APinchIsHeldAtOneHundredPercentOverItsDeadBandOnce) {
  struct Case {
    int32_t value, pinch;
    bool newGesture;
    int32_t after, zoom;
  };
  const Case cases[] = {
      {120, 10, true, 150, 110},   // outward from the band: snaps to 140 first
      {120, 10, false, 130, 100},  // the same gesture going on stays in the band
      {120, -10, true, 90, 90},    // inward: snaps to 100 first
      {130, 0, true, 130, 100},    // no direction, no snap
      {150, 10, true, 160, 120},   // outside the band nothing snaps
      {230, 40, false, 240, 200},  // the value stops at 240, the zoom at 200
      {70, -40, false, 60, 60},
  };
  for (const Case& c : cases) {
    const int32_t after = GameForm::StepPinch(c.value, c.pinch, c.newGesture);
    EXPECT_EQ(after, c.after) << c.value << " by " << c.pinch;
    EXPECT_EQ(GameForm::PinchZoom(after), c.zoom) << c.value << " by " << c.pinch;
  }
}

TEST(FieldRulesTest, TheMapSelectorSlidesInOverFourFrames) {
  test_support::FreshGame fresh;
  marrowtide::main::AppData::CreateForTools();
  GameForm form;
  form.InitMapSelectParam();
  ASSERT_EQ(form.GetMapChangeList().Length(), 4);
  std::vector<int32_t> slide;
  bool opened = false;
  for (int32_t frame = 0; frame < 4 && !opened; frame++) {
    opened = form.ProcessMapChange(false, false);
    slide.push_back(form.mapSelectPosX_);
  }
  EXPECT_TRUE(opened);
  ASSERT_EQ(slide.size(), 4U);
  EXPECT_LT(slide[0], slide[1]);
  EXPECT_LT(slide[1], slide[2]);
  EXPECT_EQ(slide[3], GameForm::MAP_SELECT_W);
  EXPECT_EQ(form.mapSelectStep_, 1);
  // Open, it answers no move without a key.
  EXPECT_FALSE(form.ProcessMapChange(false, false));
  EXPECT_EQ(form.mapSelectFocus_, 0);
}

// The selector and the log page come and go with their states; what they made goes with them.
TEST(FieldRulesTest, EnteringAndLeavingTheSelectorAndTheLogPageLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  marrowtide::main::AppData::CreateForTools();
  Ref<GameForm> form = New<GameForm>();
  form->fadeType_ = GameForm::FADE_NONE;
  const auto cycle = [&] {
    for (int32_t state : {GameForm::STATE_MAP_SELECT, GameForm::STATE_LOG_PAGE}) {
      form->ChangeState(state);
      EXPECT_EQ(form->state_, state);
      EXPECT_EQ(static_cast<bool>(form->logPage_), state == GameForm::STATE_LOG_PAGE);
      form->ChangeState(GameForm::STATE_MAIN);
    }
  };
  cycle();
  Collect();
  const int64_t before = LiveObjects();
  for (int32_t i = 0; i < 50; i++) cycle();
  Collect();
  EXPECT_EQ(LiveObjects(), before);
  EXPECT_EQ(form->state_, GameForm::STATE_MAIN);
  EXPECT_FALSE(form->logPage_);
}

}  // namespace
