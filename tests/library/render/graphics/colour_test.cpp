// Colours, anchors and arc angles: the arithmetic every drawing call shares.

#include <gtest/gtest.h>

#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {
namespace {

using G = Graphics;

TEST(GraphicsColour, PartsAreClampedAndPacked) {
  // 300 is cut to 255 and -5 raised to 0; alpha defaults to 255.
  EXPECT_EQ(G::GetColorOfRGB(300, -5, 128), static_cast<int32_t>(0xFFFF0080));
  EXPECT_EQ(G::GetColorOfRGB(1, 2, 3, -1), 0x00010203);
  EXPECT_EQ(G::GetColorOfName(G::TEAL), G::TEAL);
}

TEST(GraphicsColour, AlphaByteIsUnsigned) {
  // The cast makes the value negative, so the alpha must be taken as an unsigned byte, 128 and not
  // -128.
  const G::ARGB e = G::GetColorElements(static_cast<int32_t>(0x80FF0000));
  EXPECT_EQ(e.A, 128);
  EXPECT_EQ(e.R, 255);
  EXPECT_EQ(e.G, 0);
  EXPECT_EQ(e.B, 0);
  EXPECT_FLOAT_EQ(G::ArgbToColor(static_cast<int32_t>(0x80FF0000)).a, 128 / 255.0f);
  EXPECT_FLOAT_EQ(G::RgbToColor(0x00102030).a, 1.0f);
}

TEST(GraphicsColour, EngineColoursConvertBack) {
  // The fraction is cut, not rounded: 0.5 * 255 = 127.5 becomes 0x7F.
  EXPECT_EQ(G::ColorToArgb({1, 0.5f, 0, 1}), static_cast<int32_t>(0xFFFF7F00));
  EXPECT_EQ(G::ColorToArgb({2, -1, 0, 0}), 0x00FF0000);
  EXPECT_EQ(G::ColorToRgb({0, 0, 1, 0}), static_cast<int32_t>(0xFF0000FF));
  // Because of that cut, a byte whose product fell just short of a whole number would come back
  // one lower.
  for (int32_t c : {G::AQUA, G::MAROON, G::SILVER, 0x12345678}) {
    EXPECT_EQ(G::ColorToArgb(G::ArgbToColor(c)), c);
  }
}

TEST(GraphicsAnchor, CentreAndMiddleWin) {
  struct Case {
    int32_t anchor;
    std::array<int32_t, 2> expected;
  };
  // Halves are whole numbers: centring a width of 5 gives 10 - 2 = 8, and a height of 7 gives 10 -
  // 3 = 7.
  for (const Case& c : std::initializer_list<Case>{
           {G::ANCHOR_CENTER | G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM, {8, 3}},
           {G::ANCHOR_TOP_LEFT, {10, 10}},
           {G::ANCHOR_RIGHT | G::ANCHOR_MIDDLE, {5, 7}},
           {G::ANCHOR_MIDDLE | G::ANCHOR_BOTTOM, {10, 7}},
       }) {
    EXPECT_EQ(G::GetAnchorPosition(10, 10, 5, 7, c.anchor), c.expected) << c.anchor;
  }
  EXPECT_EQ(G::GetAnchorPosition(-10, 0, 5, 0, G::ANCHOR_CENTER)[0], -12);
}

TEST(GraphicsAnchor, FloatFormTruncatesTheHalves) {
  const auto p = G::GetAnchorPositionF(10, 10, 5, 7, G::ANCHOR_CENTER | G::ANCHOR_MIDDLE);
  EXPECT_FLOAT_EQ(p[0], 8);
  EXPECT_FLOAT_EQ(p[1], 7);
  const auto q = G::GetAnchorPositionF(10, 10, 5.5f, 7, G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM);
  // Right and bottom subtract the full size, so the fraction survives: 10 - 5.5 = 4.5.
  EXPECT_FLOAT_EQ(q[0], 4.5f);
  EXPECT_FLOAT_EQ(q[1], 3);
}

TEST(GraphicsArc, AnglesAreNormalised) {
  struct Case {
    float start, arc, from, to;
  };
  // A negative start wraps, -90 to 270, and 725 drops to 5. A negative arc swaps its ends, giving
  // -90 to 0, and a sweep of 400 is limited to 360.
  for (const Case& c : std::initializer_list<Case>{
           {-90, 90, 270, 360},
           {0, -90, -90, 0},
           {0, 400, 0, 360},
           {725, 10, 5, 15},
           {0, 0, 0, 0},
       }) {
    const G::ArcSpan span = G::NormalizeArc(c.start, c.arc);
    EXPECT_FLOAT_EQ(span.start, c.from) << c.start << " " << c.arc;
    EXPECT_FLOAT_EQ(span.end, c.to) << c.start << " " << c.arc;
  }
}

TEST(GraphicsArc, LargerEllipsesGetMoreSegments) {
  EXPECT_EQ(G::ArcSegmentCount(50, 50), 48);
  // Even an ellipse without size gets 16 segments.
  EXPECT_EQ(G::ArcSegmentCount(0, 0), 16);
  EXPECT_LT(G::ArcSegmentCount(100, 100), G::ArcSegmentCount(400, 100));
}

}  // namespace
}  // namespace selka::tessel::ui
