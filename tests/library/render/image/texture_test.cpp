#include <gtest/gtest.h>

#include "host/clock/clock.h"
#include "library/core/scope_guard.h"
#include "tests/library/render/image/image_fixture.h"

namespace {

using namespace image_test;

class TextureTest : public ImageTest {};

TEST_F(TextureTest, MakesReleasesAndRemakesFromItsSource) {
  auto image = New<Image>(SolidPng(8, 4, 0xFF112233), Format::Default, Filter::Default);
  EXPECT_FALSE(image->GetImage());
  image->Use();
  ASSERT_TRUE(image->GetImage());
  EXPECT_EQ(image->GetTexture2D()->Format(), host::gpu::TextureFormat::kArgb32);
  EXPECT_EQ(Image::SourceImagePixels(), 32);
  image->Use();
  EXPECT_EQ(Image::SourceImageList().size(), 1u);
  image->Unuse();
  EXPECT_FALSE(image->GetImage());
  EXPECT_EQ(Image::SourceImagePixels(), 0);
  EXPECT_TRUE(Image::SourceImageList().empty());
  Draw(image);
  EXPECT_EQ(image->GetARGBPixel(7, 3), int32_t(0xFF112233));

  // A loaded image has no source: its texture is never released.
  auto loaded = Image::Load(SolidPng(2, 2, 0xFFFFFFFF));
  loaded->Unuse();
  EXPECT_TRUE(loaded->GetImage());
  New<Image>()->Use();

  // Bytes that do not decode leave the image without a texture.
  auto broken = New<Image>(Array<uint8_t>::Of({0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}),
                           Format::Default, Filter::Default);
  broken->CheckUse();
  EXPECT_FALSE(broken->GetImage());
}

TEST_F(TextureTest, ExpiresAfterItsPassesWithoutADraw) {
  auto image = New<Image>(SolidPng(2, 2, 0xFF000000), Format::Default, Filter::Default);
  Draw(image);
  for (int i = 0; i < 10; ++i) Pass();
  EXPECT_TRUE(image->GetImage()) << "no expiry is set by default";

  image->SetExpiration(true, 40);
  Draw(image);
  for (int i = 0; i < 40; ++i) Pass();
  EXPECT_TRUE(image->GetImage());
  Pass();
  EXPECT_FALSE(image->GetImage());
  Draw(image);
  EXPECT_TRUE(image->GetImage());

  // An image made in memory is disposed, not only released.
  auto made = Image::CreateImage(2, 2);
  made->SetExpiration(true, 20);
  for (int i = 0; i < 21; ++i) Pass();
  EXPECT_TRUE(made->IsDisposed());
  EXPECT_EQ(Image::All().size(), 1u);
}

TEST_F(TextureTest, OnePassReleasesEveryExpiredImage) {
  Image::SetSourceImageValidateFrames(1);
  std::vector<Ref<Image>> images;
  for (int i = 0; i < 5; ++i) {
    images.push_back(New<Image>(SolidPng(1, 1, 0xFF000000), Format::Default, Filter::Default));
    Draw(images.back());
  }
  images[2]->lockExpiration_ = true;
  Pass();
  Pass();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bool(images[size_t(i)]->GetImage()), i == 2) << i;
}

// A packed image holds no texture and frees nothing when released: eviction passes it by, and
// stops when nothing else is left instead of choosing it for ever.
TEST_F(TextureTest, EvictionSkipsImagesWithoutTheirOwnTexture) {
  auto packed = New<Image>(SolidPng(4, 4, 0xFF0000FF), Format::Default, Filter::Default);
  Draw(packed);
  ASSERT_EQ(packed->SetImageAtlasId(0), Image::Result::Success);
  EXPECT_FALSE(packed->GetImage());
  auto old = New<Image>(SolidPng(4, 4, 0xFF00FF00), Format::Default, Filter::Default);
  Draw(old);
  for (int i = 0; i < 5; ++i) Pass();

  Image::SetSourceImageMaxCount(1);
  auto fresh = New<Image>(SolidPng(4, 4, 0xFFFF0000), Format::Default, Filter::Default);
  Draw(fresh);
  EXPECT_FALSE(old->GetImage());
  EXPECT_TRUE(fresh->GetImage());
  EXPECT_EQ(Image::SourceImageList().size(), 2u);
  EXPECT_EQ(packed->GetARGBPixel(0, 0), int32_t(0xFF0000FF));

  // A disposed force-expiring image leaves the list.
  Image::SetSourceImageMaxCount(0);
  auto wrapped = Image::Load(SolidPng(2, 2, 0xFFFFFFFF));
  wrapped->SetExpiration(true, 5);
  EXPECT_TRUE(wrapped->isForceExpiration_);
  EXPECT_EQ(Image::SourceImageList().size(), 3u);
  wrapped->Dispose();
  EXPECT_EQ(Image::SourceImageList().size(), 2u);
}

TEST_F(TextureTest, DisposalLeavesTheRegistry) {
  auto image = Image::CreateImage(3, 3);
  EXPECT_EQ(Image::All().back(), image);
  image->Dispose();
  EXPECT_TRUE(image->IsDisposed());
  EXPECT_EQ(image->GetWidth(), 0);
  EXPECT_TRUE(Image::All().empty());
  EXPECT_EQ(Image::SourceImagePixels(), 0);
}

TEST_F(TextureTest, AsynchronousImageTakesOverTheMadeOne) {
  // On the virtual clock the creation runs only while this thread sleeps, and each sleep returns
  // once it has ended or waits again: what is read below is its finished work.
  host::UseVirtualClock(0);
  ScopeGuard realClock([] { host::UseRealClock(); });
  Image::asyncImageTime_ = 0;
  auto placeholder = Image::CreateAsyncImage([] {
    auto made = New<Image>(SolidPng(6, 5, 0xFF445566), Format::Default, Filter::Default);
    made->SetName(u"later");
    made->Use();
    return made;
  });
  EXPECT_EQ(placeholder->GetWidth(), 0);
  for (int i = 0; i < 400 && placeholder->GetWidth() == 0; ++i) host::Sleep(10);
  EXPECT_EQ(placeholder->GetWidth(), 6);
  EXPECT_EQ(placeholder->GetName(), u"later");
  EXPECT_EQ(placeholder->GetARGBPixel(0, 0), int32_t(0xFF445566));
  EXPECT_EQ(Image::SourceImageList().size(), 1u);
  EXPECT_EQ(Image::SourceImageList().front(), placeholder);
  EXPECT_EQ(Image::All().size(), 1u);
}

// The table read with the texture keeps the image array that the resource set gave.
TEST_F(TextureTest, ReadsItsTableAndKeepsTheGivenImages) {
  auto other = New<Image>();
  auto image = New<Image>(SolidPng(16, 16, 0xFF0000FF), Format::Default, Filter::Default);
  image->optSrc_ = Array<uint8_t>::Of({8, 8, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 8, 0, 8});
  image->images_ = Array<Ref<Image>>::Of({other});
  image->CheckUse();
  ASSERT_TRUE(image->GetImage());
  EXPECT_EQ(image->GetWidth(), 16);
  EXPECT_TRUE(image->HasOptimize());
  EXPECT_EQ(image->GetOptimizeRef(0), other);
  EXPECT_EQ((*image->GetOptimize(0, 0, 0))[Image::OPT_SRCX], 2);
}

}  // namespace
