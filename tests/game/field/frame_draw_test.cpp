// The rules of the main screen's drawing that a player reads off the screen: how full the
// counters and the anchorage gauge are drawn, how the crew's action area fades, and which cells
// of the world map name their port or pirates.

#include <gtest/gtest.h>

#include "game/data/land_area.h"
#include "game/field/game_form.h"
#include "game/state/app_data.h"

using marrowtide::form::GameForm;

namespace {

TEST(FrameDrawTest, ACounterGaugeRisesAPixelForEveryTenthAndIsFullAtTheTop) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {9, 0},  {10, 1},  {19, 1},
                                               {55, 5}, {99, 9}, {100, 10}};
  for (const auto& [ratio, height] : cases) {
    EXPECT_EQ(GameForm::CounterGaugeHeight(ratio), height) << "ratio " << ratio;
  }
}

TEST(FrameDrawTest, TheAnchorageGaugeKeepsASliverWhileTimeRemains) {
  struct Case {
    int32_t ratio, height;
    int64_t remaining;
    int32_t fill;
  };
  const Case cases[] = {
      {50, 20, 450, 10},  // proportional
      {5, 20, 45, 2},     // 1 pixel by the ratio, but time remains
      {0, 20, 1, 2},      // almost out, still a sliver
      {0, 20, 0, 0},      // out: empty, and the column blinks
      {10, 20, 0, 2},     // 200 is enough for the proportional fill
      {100, 20, 900, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameForm::ShipGaugeFill(c.ratio, c.height, c.remaining), c.fill)
        << c.ratio << "% of " << c.height << " with " << c.remaining << " s left";
  }
}

TEST(FrameDrawTest, TheCrewActionAreaFadesWithTheSquaredDistance) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 255}, {1, 229}, {2, 204}, {4, 178}, {5, 153},
                                               {8, 102}, {9, 102}, {10, 76}, {13, 25}};
  for (const auto& [q, alpha] : cases) {
    EXPECT_EQ(GameForm::CrewActAreaAlpha(q), alpha) << "squared distance " << q;
  }
}

// The flags are 0 for yes: only a cleared and shown area, or none, names what lies in it.
TEST(FrameDrawTest, TheWorldMapNamesPortsAndPiratesOnlyInClearedAndShownAreas) {
  // The area's masked numbers take their key from the game object.
  marrowtide::main::AppData::CreateForTools();
  EXPECT_TRUE(GameForm::LandAreaNamed(nullptr));
  const struct {
    int8_t clear, show;
    bool named;
  } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {1, 1, false}, {2, 0, false}};
  for (const auto& c : cases) {
    Ref<marrowtide::data::LandArea> area = New<marrowtide::data::LandArea>();
    area->clear_ = c.clear;
    area->show_ = c.show;
    EXPECT_EQ(GameForm::LandAreaNamed(area), c.named)
        << "clear " << int{c.clear} << ", show " << int{c.show};
  }
}

}  // namespace
