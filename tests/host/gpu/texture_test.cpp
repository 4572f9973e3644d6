// Texture pixels in memory: formats, bilinear sampling, resizing and image files. No GPU needed.

#include <gtest/gtest.h>

#include "host/gpu/gpu.h"

namespace host::gpu {
namespace {

// A colour is written and read back as bytes, which shows the rounding of each format. With 4
// bits, 0.5 × 15 rounds to 8 and 8 × 17 gives 136. In 565, red becomes 16 of 31, or 132, and green
// 16 of 63, or 65. Formats without alpha read back as opaque, 255.
TEST(TextureTest, NarrowFormatsKeepOnlyWhatTheyHold) {
  struct Case {
    TextureFormat format;
    Color in;
    std::vector<uint8_t> out;
  };
  const Case cases[] = {
      {TextureFormat::kArgb32, {0.5f, 0.25f, 1, 0.5f}, {128, 64, 255, 128}},
      {TextureFormat::kArgb4444, {0.5f, 0.25f, 1, 0.5f}, {136, 68, 255, 136}},
      {TextureFormat::kRgb24, {0.5f, 0.25f, 1, 0.5f}, {128, 64, 255, 255}},
      {TextureFormat::kRgb565, {0.5f, 0.25f, 1, 0.5f}, {132, 65, 255, 255}},
  };
  for (const Case& c : cases) {
    auto t = Texture::Create(1, 1, c.format);
    t->SetPixel(0, 0, c.in);
    EXPECT_EQ(t->GetRgba(0, 0, 1, 1), c.out) << static_cast<int>(c.format);
  }
}

TEST(TextureTest, PixelsAreCheckedAndSampled) {
  auto t = Texture::Create(2, 1);
  t->SetPixel(0, 0, {0, 0, 0, 1});
  t->SetPixel(1, 0, {1, 1, 1, 1});
  // With two pixels the centres lie at 0.25 and 0.75, so 0.5 mixes them equally. At 0.0 and 2.0
  // the edge pixel is held; wrapping round would give a mix of about 0.5 in both places.
  EXPECT_NEAR(t->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 0.01f);
  EXPECT_NEAR(t->GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 0.01f);
  EXPECT_NEAR(t->GetPixelBilinear(2.0f, 0.5f).r, 1.0f, 0.01f);
  EXPECT_THROW(t->GetPixel(2, 0), GpuError);
  // The colour count matches the 3 × 1 block, so it is the block's width that is refused.
  EXPECT_THROW(t->SetPixels(0, 0, 3, 1, std::vector<Color>(3)), GpuError);
  EXPECT_THROW(Texture::Create(0, 4), GpuError);
  EXPECT_THROW(Texture::Create(MaxTextureSize() + 1, 4), GpuError);
  EXPECT_TRUE(t->Resize(4, 4));
  EXPECT_EQ(t->Width(), 4);
  EXPECT_EQ(t->GetPixel(3, 3), (Color{0, 0, 0, 0}));
  // An impossible size makes Resize answer false, whereas Create throws.
  EXPECT_FALSE(t->Resize(0, 4));
  EXPECT_FALSE(SupportsDepth24());
}

// Row 0 is the bottom of a texture but the top of an image file, so rows are turned over on
// encoding and again on loading. The decoded bytes are checked in between, because a round trip
// alone would also pass if neither step turned them.
TEST(TextureTest, PngRoundTripKeepsTheTopRowOnTop) {
  auto t = Texture::Create(3, 2);
  t->SetPixel(0, 1, {1, 0, 0, 1});  // top-left
  t->SetPixel(2, 0, {0, 0, 1, 0.5f});
  const auto png = t->EncodeToPng();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(DecodeImage(png, rgba, w, h));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4),
            (std::vector<uint8_t>{255, 0, 0, 255}));
  auto back = Texture::Create(1, 1);
  ASSERT_TRUE(back->LoadImage(png));
  EXPECT_EQ(back->Width(), 3);
  EXPECT_EQ(back->GetRgba(0, 1, 1, 1), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(back->GetRgba(2, 0, 1, 1), (std::vector<uint8_t>{0, 0, 255, 128}));
  const std::vector<uint8_t> junk = {1, 2, 3};
  EXPECT_FALSE(back->LoadImage(junk));
  EXPECT_EQ(back->Width(), 3);  // a failed load leaves the texture as it was
}

}  // namespace
}  // namespace host::gpu
