// The game surface's own scroll bars: where the thumb goes and when there is none.

#include <gtest/gtest.h>

#include "game/surface/game_view.h"
#include "tests/support/pixel_frame.h"

using marrowtide::surface::GameView;
using selka::tessel::ui::Graphics;

namespace {

TEST(ScrollBar, TheThumbShowsTheVisiblePartAndIsCutAtTheEnd) {
  struct Case {
    int32_t value, maximum, visible;
    bool drawn;
    int32_t top, height;
  };
  // A bar at y 10, 100 high.
  const Case cases[] = {
      {0, 9, 10, true, 10, 100},   // ten of ten items: the thumb fills the bar
      {5, 19, 10, true, 35, 50},   // items 5 to 14 of 20
      {15, 19, 10, true, 85, 25},  // beyond the end: cut at the bar's end
      {0, 999, 1, false, 0, 0},    // under one pixel high: no thumb
  };
  Ptr<GameView> view = GameView::GetInstance();
  std::vector<std::array<int32_t, 3>> got;
  std::optional<std::string> missing;
  pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        for (const Case& c : cases) {
          Array<int32_t> r =
              view->DrawVerticalScroll(g, 20, 10, 6, 100, c.value, c.maximum, c.visible, false, 1);
          got.push_back({r.IsNull() ? 0 : 1, r.IsNull() ? 0 : r[0], r.IsNull() ? 0 : r[1]});
        }
      },
      missing);
  ASSERT_FALSE(missing) << *missing;
  ASSERT_EQ(got.size(), std::size(cases));
  for (size_t i = 0; i < got.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(got[i], (std::array<int32_t, 3>{c.drawn ? 1 : 0, c.top, c.height})) << i;
  }
}

}  // namespace
