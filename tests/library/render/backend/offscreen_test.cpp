// Offscreen density against the largest working texture size.

#include "library/render/offscreen.h"
#include "tests/support/kept.h"

#include <gtest/gtest.h>

namespace selka::tessel::ui {
namespace {

TEST(OffscreenTest, DensityFallsToFitTheLargestTexture) {
  const test_support::Kept resolutionMax(Offscreen::RESOLUTION_MAX);
  Offscreen::RESOLUTION_MAX = -1;
  EXPECT_EQ(Offscreen::AdjustDensity(240, 280, 2), 2);  // no probe needed: unchanged
  EXPECT_EQ(Offscreen::RESOLUTION_MAX, -1);
  Offscreen::RESOLUTION_MAX = 2048;
  EXPECT_EQ(Offscreen::AdjustDensity(600, 400, 4), 3);
  EXPECT_EQ(Offscreen::AdjustDensity(4000, 400, 2), 1);  // density 1 is never lowered further
}

}  // namespace
}  // namespace selka::tessel::ui
