/*
 * Exercises pixel access, alpha classification, colour keying, scaling and text-task storage on
 * small pictures made in memory. The tests build an image with Load, CreateImage or New, change it
 * through its setters, then read it back as packed integers, as colours or from the texture
 * underneath. Some also read fields such as alphaType_ directly, to tell a stored answer from one
 * worked out on request. The pixel totals come from a static count shared by all source images, so
 * the exact numbers hold only when that count starts at zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/library/render/image/image_fixture.h"

namespace {

using namespace image_test;

// Packed as 0xAARRGGBB with full alpha. The values lie above the int32_t range, so comparisons
// with the signed getters cast them first.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

class PixelTest : public ImageTest {};

TEST_F(PixelTest, CreateImageMakesALockedRgbTexture) {
  auto image = Image::CreateImage(4, 3);
  auto texture = image->GetTexture2D();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Format(), host::gpu::TextureFormat::kRgb24);
  EXPECT_EQ(texture->Filter(), host::gpu::FilterMode::kPoint);
  EXPECT_FALSE(image->IsExpiration());
  EXPECT_TRUE(image->isCreateImage_);
  EXPECT_EQ(Image::SourceImageList().back(), image);
  // The total counts pixels, not bytes: 4 * 3 = 12.
  EXPECT_EQ(Image::SourceImagePixels(), 12);
}

TEST_F(PixelTest, ImageRowsCountFromTheTop) {
  auto image = Image::Load(
      Png(2, 2, [](int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : kBlue; }));
  EXPECT_EQ(image->GetARGBPixel(0, 0), int32_t(kRed));
  EXPECT_EQ(image->GetARGBPixel(1, 0), int32_t(kGreen));
  // The top-left pixel is the texture's last row.
  EXPECT_EQ(image->GetTexture2D()->GetPixel(0, 1), (EngineColor{1, 0, 0, 1}));
  // The last argument leaves one element free before the pixels, so the array made for the null
  // argument has 1 + 2 * 2 = 5 elements. Element 1 is the top-left pixel and element 4 the
  // bottom-right one.
  Array<int32_t> rows = image->GetARGBPixels(0, 0, 2, 2, nullptr, 1);
  EXPECT_EQ(rows.Length(), 5);
  EXPECT_EQ(rows[1], int32_t(kRed));
  EXPECT_EQ(rows[4], int32_t(kBlue));

  image->SetARGBPixels(0, 1, 2, 1, Array<int32_t>::Of({int32_t(kGreen), int32_t(kRed)}));
  EXPECT_EQ(image->GetARGBPixel(0, 1), int32_t(kGreen));
  // The colour carries no alpha bits, yet it must read back opaque, as 0xFF0000FF.
  image->SetRGBPixel(1, 1, 0x0000FF);
  EXPECT_EQ(image->GetARGBPixel(1, 1), int32_t(kBlue));
  // Covers column 1 over both rows. The half-transparent value replaces the green instead of
  // blending with it, and column 0 keeps its red.
  image->Clear(1, 0, 1, 2, 0x80000000);
  EXPECT_EQ(image->GetARGBPixel(1, 0), int32_t(0x80000000));
  EXPECT_EQ(image->GetARGBPixel(0, 0), int32_t(kRed));
  // A 2 by 2 block from (1, 1) would reach row and column 2 of a 2 by 2 image. It is refused, not
  // clipped.
  EXPECT_THROW(image->GetPixels(1, 1, 2, 2), IndexOutOfBoundsException);

  // Native pixels keep the texture's order, bottom row first.
  Array<EngineColor> native = image->GetNativePixels(0, 0, 2, 1);
  // Image pixel (0, 1) was set to green above. It lies in the bottom row, so it comes first here;
  // top-first order would give the red of (0, 0).
  EXPECT_EQ(native[0], (EngineColor{0, 1, 0, 1}));
}

TEST_F(PixelTest, AnImageWithoutTextureReadsWhite) {
  auto image = New<Image>(String(u"missing.png"), Format::Default, Filter::Default);
  EXPECT_EQ(image->GetWidth(), 240);
  EXPECT_EQ(image->GetPixel(3, 3), (EngineColor{1, 1, 1, 1}));
  // The block getter answers null where the single-pixel getter answers white, so callers of the
  // block form have to expect null.
  EXPECT_TRUE(image->GetPixels(0, 0, 1, 1).IsNull());
  image->SetPixel(0, 0, {0, 0, 0, 1});
  // Without pixels to change, both setters must do nothing: the alpha stays at 255.
  image->SetAlpha(10);
  EXPECT_EQ(image->GetAlpha(), 255);
}

TEST_F(PixelTest, MeasuresTheAlphaType) {
  // Colour a fills columns 0 to 128 and b the last one. Opaque and fully clear pixels together
  // give ALPHATEST. A partial alpha gives TRANSPARENT, or OPATRANS when opaque pixels stand beside
  // it.
  const struct {
    uint32_t a, b;
    int32_t type;
  } cases[] = {
      {0xFF102030, 0xFF405060, Image::ALPHATYPE_OPAQUE},
      {0xFF102030, 0x00000000, Image::ALPHATYPE_ALPHATEST},
      {0x80102030, 0x80405060, Image::ALPHATYPE_TRANSPARENT},
      {0x80102030, 0x00000000, Image::ALPHATYPE_TRANSPARENT},
      {0xFF102030, 0x80405060, Image::ALPHATYPE_OPATRANS},
  };
  for (const auto& c : cases) {
    // Wider than one measuring tile, so that every tile is looked at.
    auto image = Image::Load(Png(130, 3, [&](int x, int) { return x == 129 ? c.b : c.a; }));
    EXPECT_EQ(image->GetAlphaType(), c.type) << std::hex << c.a << " " << c.b;
  }
  auto faded = Image::Load(SolidPng(2, 2, 0xFFFFFFFF));
  faded->SetAlphaType(Image::ALPHATYPE_OPAQUE);
  // Writing the field goes round SetAlpha, which would update the stored type. GetAlphaType itself
  // therefore has to combine the stored OPAQUE with the overall alpha: 0 gives ALPHATEST, 100
  // gives TRANSPARENT.
  faded->alpha_ = 0;
  EXPECT_EQ(faded->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
  faded->alpha_ = 100;
  EXPECT_EQ(faded->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
}

// An image asked before its texture exists answers OPAQUE but measures once the texture is made.
TEST_F(PixelTest, AlphaAskedBeforeTheTextureIsNotKept) {
  auto image = New<Image>(SolidPng(2, 2, 0x00000000), Format::Default, Filter::Default);
  EXPECT_EQ(image->GetWidth(), 2);
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
  // -1 means not measured yet. Were the provisional OPAQUE stored, this fully clear picture would
  // still count as opaque after Use().
  EXPECT_EQ(image->alphaType_, -1);
  image->Use();
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
}

TEST_F(PixelTest, OverallAlphaChangesThePixelsAndTheType) {
  auto image = Image::Load(SolidPng(2, 2, 0xFF336699));
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
  image->SetAlpha(51);
  // The overall alpha goes into the top byte alone: 255 * 51 / 255 = 51 = 0x33, while the colour
  // 336699 stays as it was.
  EXPECT_EQ(image->GetARGBPixel(1, 1), int32_t(0x33336699));
  EXPECT_EQ(image->alphaType_, Image::ALPHATYPE_TRANSPARENT);
  image->SetAlpha(255);
  // At full alpha the stored TRANSPARENT no longer fits, so it is dropped and the next request
  // measures again.
  EXPECT_EQ(image->alphaType_, -1);
}

TEST_F(PixelTest, ColourKeyOnARgbImage) {
  auto image = Image::CreateImage(2, 1);
  image->SetRGBPixels(0, 0, 2, 1, Array<int32_t>::Of({0xFF00FF, 0x123456}));
  image->SetTransparentColor(0xFF00FF);
  image->SetAlphaType(Image::ALPHATYPE_OPAQUE);
  // An RGB texture has nowhere to keep transparency, so enabling the key changes the format to
  // ARGB. The matching pixel gets alpha 0 but keeps its colour bits, which lets the later switch
  // back show 0xFFFF00FF again.
  image->SetTransparentEnabled(true);
  EXPECT_EQ(image->GetTexture2D()->Format(), host::gpu::TextureFormat::kArgb32);
  EXPECT_EQ(image->GetARGBPixel(0, 0), 0x00FF00FF);
  EXPECT_EQ(image->GetARGBPixel(1, 0), int32_t(0xFF123456));
  EXPECT_EQ(image->alphaType_, Image::ALPHATYPE_ALPHATEST);
  image->SetTransparentEnabled(false);
  EXPECT_EQ(image->GetTexture2D()->Format(), host::gpu::TextureFormat::kRgb24);
  EXPECT_EQ(image->GetARGBPixel(0, 0), int32_t(0xFFFF00FF));
  EXPECT_EQ(image->alphaType_, Image::ALPHATYPE_OPAQUE);
}

TEST_F(PixelTest, ResizesByPercentAndRefusesAtlasedImages) {
  auto image = Image::CreateImage(100, 60, Format::ARGB32);
  image->Clear(0xFF00FF00);
  image->Resize(50);
  EXPECT_EQ(image->GetWidth(), 50);
  EXPECT_EQ(image->GetHeight(), 30);
  EXPECT_EQ(image->GetTexture2D()->Width(), 50);
  EXPECT_EQ(image->GetARGBPixel(10, 10), int32_t(0xFF00FF00));
  // 50 * 30 = 1500: the new size takes the place of the former 6000 pixels in the total instead of
  // being added to it.
  EXPECT_EQ(Image::SourceImagePixels(), 1500);

  ASSERT_EQ(image->SetImageAtlasId(0), Image::Result::Success);
  EXPECT_THROW(image->Resize(10, 10), IllegalStateException);
}

TEST_F(PixelTest, ScalesTexturesOnePixelWide) {
  auto column = host::gpu::Texture::Create(1, 2);
  column->SetPixel(0, 0, {1, 0, 0, 1});
  column->SetPixel(0, 1, {0, 0, 1, 1});
  // Across, a source one pixel wide has no neighbour to blend with, so every column repeats it.
  // Upwards, the expected values match a step of (2 - 1) / 3 = 1/3 source row per target row, so
  // row 1 is 2/3 red and 1/3 blue, not an even mix.
  Image::Resize(column, 3, 3, Filter::Bilinear);
  EXPECT_EQ(column->Width(), 3);
  EXPECT_EQ(column->GetPixel(2, 0), (EngineColor{1, 0, 0, 1}));
  const EngineColor middle = column->GetPixel(0, 1);
  EXPECT_NEAR(middle.r, 2.0f / 3, 0.01);
  EXPECT_NEAR(middle.b, 1.0f / 3, 0.01);

  auto tall = host::gpu::Texture::Create(4, 64);
  for (int y = 0; y < 64; ++y) tall->SetPixel(0, y, {y / 63.0f, 0, 0, 1});
  Image::Resize(tall, 2, 32, Filter::Point);
  EXPECT_EQ(tall->Height(), 32);
  // Point filtering steps 64 / 32 = 2 rows at a time, so target row 31 takes source row 62 and not
  // the last one, 63.
  EXPECT_NEAR(tall->GetPixel(0, 31).r, 62 / 63.0f, 0.01);
}

TEST_F(PixelTest, RenderTaskArraysGrowByOne) {
  auto image = New<Image>();
  for (int i = 0; i < 4; ++i) {
    image->AddTextRenderTask(Image::TextRenderTask(u"x", float(i), 0, 17, 0, nullptr));
  }
  EXPECT_EQ(image->textRenderTasksNum_, 4);
  // The vector's size must equal the count, with no spare entries a loop over the vector would
  // meet.
  EXPECT_EQ(image->textRenderTasks_.size(), 4u);
  EXPECT_EQ(image->textRenderTasks_[3].X, 3.0f);
}

TEST_F(PixelTest, NamesItselfInItsText) {
  auto image = New<Image>();
  image->SetName(u"deck");
  EXPECT_EQ(image->ToString().View().substr(0, 7), u"[deck] ");
  EXPECT_EQ(image->GetFullName(), u"deck");
  EXPECT_TRUE(image->Equals(image));
  EXPECT_FALSE(image->Equals(New<Image>()));
}

}  // namespace
