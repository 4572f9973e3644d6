/*
 * Runs the picture operations on tiny images written out by hand and compares the resulting pixels
 * one by one. An image holds palette indices row by row, with a separate value for a clear pixel.
 * Swapping and outlining change the image they are given, while scaling and the conversion to RGBA
 * return a new result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/gpu/gpu.h"
#include "tools/pack/content_error.h"
#include "tools/pack/image.h"
#include "tools/pack/image_ops.h"
#include "tools/pack/palette.h"

using marrowtide::pack::AddOutline;
using marrowtide::pack::ContentError;
using marrowtide::pack::Image;
using marrowtide::pack::Palette;
using marrowtide::pack::Scale;
using marrowtide::pack::SwapColours;
using marrowtide::pack::ToRgba;

namespace {

// Parsed once, at the first call, and kept for the whole run, so the returned reference stays
// valid.
const Palette& TestPalette() {
  static const Palette palette = Palette::Parse(
      "GIMP Palette\n42 27 61 ink\n10 0 0 red1\n20 0 0 red2\n30 0 0 red3\n0 0 30 blue3\n", "p.gpl");
  return palette;
}
// These indices follow the order of the colour lines in TestPalette, counted from 0; a line added
// or moved there shifts them.
constexpr int C = Image::CLEAR, INK = 0, RED1 = 1, RED2 = 2, RED3 = 3, BLUE3 = 4;

Image Make(int width, int height, std::vector<int> pixels) { return {width, height, pixels}; }

TEST(ImageOpsTest, SwapsAllPairsAtOnce) {
  // Applying the pairs one after the other would turn the first pixel blue and then red again,
  // leaving both pixels RED3.
  Image image = Make(3, 1, {RED3, BLUE3, C});
  SwapColours(image, {{"red3", "blue3"}, {"blue3", "red3"}}, TestPalette(), "set.txt", 4);
  EXPECT_EQ(image.pixels, (std::vector<int>{BLUE3, RED3, C}));
  EXPECT_THROW(SwapColours(image, {{"red9", "red1"}}, TestPalette(), "set.txt", 4), ContentError);
}

TEST(ImageOpsTest, OutlinesClearPixelsBesideOpaqueOnesOnly) {
  // A single pixel in the middle gets a cross, not a square: corners are not neighbours.
  Image image = Make(3, 3, {C, C, C, C, RED3, C, C, C, C});
  AddOutline(image, "ink", TestPalette(), "set.txt", 2);
  EXPECT_EQ(image.pixels, (std::vector<int>{C, INK, C, INK, RED3, INK, C, INK, C}));

  // "own" takes the neighbour's colour one shade darker, so RED2 gives RED1. The third pixel
  // touches nothing but the new outline and stays clear: an outline is not outlined in turn.
  Image own = Make(3, 1, {RED2, C, C});
  AddOutline(own, "own", TestPalette(), "set.txt", 2);
  EXPECT_EQ(own.pixels, (std::vector<int>{RED2, RED1, C}));
  EXPECT_THROW(AddOutline(own, "gold1", TestPalette(), "set.txt", 2), ContentError);
}

TEST(ImageOpsTest, ScalesWithoutSmoothingAndStoresClearAsBlack) {
  // Each pixel becomes a 2 x 2 block, so 2 x 1 grows to 4 x 2 and the row of four appears twice.
  const Image big = Scale(Make(2, 1, {RED3, C}), 2);
  EXPECT_EQ(big.width, 4);
  EXPECT_EQ(big.pixels, (std::vector<int>{RED3, RED3, C, C, RED3, RED3, C, C}));
  const std::vector<uint8_t> rgba = ToRgba(Make(2, 1, {RED3, C}), TestPalette());
  EXPECT_EQ(rgba, (std::vector<uint8_t>{30, 0, 0, 255, 0, 0, 0, 0}));

  // The packed file decodes to the same pixels, and the same picture gives the same bytes.
  const std::vector<uint8_t> png = host::gpu::EncodePng(rgba, 2, 1);
  EXPECT_EQ(png, host::gpu::EncodePng(rgba, 2, 1));
  std::vector<uint8_t> decoded;
  int width = 0, height = 0;
  // Fatal on failure, because the checks below read what it decodes.
  ASSERT_TRUE(host::gpu::DecodeImage(png, decoded, width, height));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(decoded, rgba);
}

}  // namespace
