#include <gtest/gtest.h>

#include <filesystem>

#include "library/io/storage.h"
#include "library/render/atlas/image_atlas.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/render/image/image_fixture.h"

namespace {

using namespace image_test;
using selka::tessel::ui::ImageAtlas;
using Result = Image::Result;

class ManagerTest : public ImageTest {
 protected:
  static Ptr<ImageAtlasManager> Manager() { return ImageAtlasManager::GetInstance(); }
  static Ref<Image> Source(int w, int h, uint32_t argb = 0xFF808080) {
    return New<Image>(SolidPng(w, h, argb), Format::Default, Filter::Default);
  }
};

TEST_F(ManagerTest, PlacingIntoAMissingAtlasMakesIt) {
  Manager()->CreateImageAtlas(0, 256, 256);
  auto image = Source(8, 8);
  image->Use();
  EXPECT_EQ(Manager()->ImageToAtlas(3, image), Result::Success);
  EXPECT_EQ(Manager()->GetAtlasCount(), 4);
  EXPECT_FALSE(Manager()->GetAtlas(1));
  EXPECT_FALSE(Manager()->GetAtlas(2));
  EXPECT_EQ(Manager()->GetAtlas(3)->GetImage()->GetWidth(), 512);
  EXPECT_FALSE(Manager()->GetAtlas(9));
}

TEST_F(ManagerTest, MovesOneImageInAndOut) {
  auto image = Source(8, 8, 0xFF00FF00);
  EXPECT_EQ(image->SetImageAtlasId(0), Result::Success);
  EXPECT_TRUE(image->atlasRegion_->IsValid());
  EXPECT_FALSE(image->GetImage());

  EXPECT_EQ(image->SetImageAtlasId(-1), Result::Success);
  EXPECT_FALSE(image->atlasRegion_);
  EXPECT_TRUE(image->GetImage());
  EXPECT_EQ(image->GetARGBPixel(7, 7), int32_t(0xFF00FF00));

  Manager()->SetEnable(false);
  EXPECT_EQ(image->SetImageAtlasId(0), Result::Failure);
  EXPECT_EQ(image->ImageAtlasId(), -1);
  Manager()->SetEnable(true);
  EXPECT_EQ(New<Image>()->SetImageAtlasId(0), Result::Failure);
}

// An image that makes its texture packs itself into its atlas; released, it leaves the atlas.
TEST_F(ManagerTest, ImagesPackThemselvesWhenTheirTextureIsMade) {
  auto image = Source(8, 8);
  image->imageAtlasId_ = 2;
  image->CheckUse();
  ASSERT_TRUE(Manager()->GetAtlas(2));
  EXPECT_TRUE(image->atlasRegion_->IsValid());
  image->Dispose();
  EXPECT_TRUE(Manager()->GetAtlas(2)->Regions().empty());
}

TEST_F(ManagerTest, BatchesOverflowIntoTheNextAtlas) {
  Array<Ref<Image>> images(6);
  for (int32_t i = 0; i < 6; ++i) images[i] = Source(200, 200);
  Manager()->ImageToAtlas(0, 2, 0, images, nullptr);
  EXPECT_FALSE(Manager()->LockApply);
  EXPECT_EQ(Manager()->GetAtlas(0)->GetAtlasInfo().atlasImages, 4);
  ASSERT_TRUE(Manager()->GetAtlas(1));
  EXPECT_EQ(Manager()->GetAtlas(1)->GetImage()->GetWidth(), 512);
  EXPECT_EQ(Manager()->GetAtlas(1)->GetAtlasInfo().atlasImages, 2);
  EXPECT_FALSE(Manager()->GetAtlas(1)->IsReservedApply());
  for (int32_t i = 0; i < 6; ++i) EXPECT_TRUE(images[i]->atlasRegion_->IsValid()) << i;

  // With room for none of the rest, they keep their own textures.
  Array<Ref<Image>> more(2);
  for (int32_t i = 0; i < 2; ++i) more[i] = Source(400, 400);
  Manager()->ImageToAtlas(0, 1, 0, more, nullptr);
  EXPECT_TRUE(more[1]->GetImage());
  EXPECT_FALSE(more[1]->atlasRegion_->IsValid());
}

TEST_F(ManagerTest, CheckAtlasReplacesOnlyAnotherSize) {
  auto image = Source(8, 8, 0xFF0000FF);
  ASSERT_EQ(image->SetImageAtlasId(0), Result::Success);
  Ptr<ImageAtlas> first = Manager()->GetAtlas(0);
  Manager()->CheckAtlas(0, 0);
  EXPECT_EQ(Manager()->GetAtlas(0), first);
  Manager()->CheckAtlas(0, 512);
  EXPECT_EQ(Manager()->GetAtlas(0), first);
  Manager()->CheckAtlas(0, 256);
  EXPECT_EQ(Manager()->GetAtlas(0)->GetImage()->GetWidth(), 256);
  // Its image was taken out first, with its pixels.
  EXPECT_FALSE(image->atlasRegion_);
  EXPECT_EQ(image->GetARGBPixel(0, 0), int32_t(0xFF0000FF));
}

TEST_F(ManagerTest, HintKeepsAnImageOutsideWithSuccess) {
  auto image = Source(40, 40);
  image->SetName(u"far.png");
  Manager()->ImageToAtlas(0, -1, Array<Ref<Image>>::Of({image}), u"0\n1\nfar.png,-1,-1,40,40,0");
  EXPECT_EQ(image->SetImageAtlasId(0), Result::Success);
  EXPECT_TRUE(image->GetImage());
}

// Images taken from a prebuilt atlas share its picture; disposing one leaves the picture whole for
// the next request of the same file.
TEST_F(ManagerTest, LoadedAtlasesHandOutTheirFiles) {
  auto picture = Image::Load(SolidPng(64, 32, 0xFFAA5500));
  Manager()->LoadImageAtlas(0, picture, u"0\n1\nicon.png,16,8,10,10,1", nullptr);
  Ptr<ImageAtlas> atlas = Manager()->GetAtlas(0);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->GetType(), ImageAtlas::Types::Load);
  EXPECT_FALSE(Manager()->IsAtlasLoading());

  const Array<uint8_t> file = SolidPng(10, 10, 0);
  auto icon = Manager()->LoadImageFromAtlas(u"icon.png", file);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->ImageAtlasId(), 0);
  EXPECT_EQ(icon->alphaType_, 1);
  EXPECT_EQ(icon->GetARGBPixel(0, 0), int32_t(0xFFAA5500));
  EXPECT_FALSE(Manager()->LoadImageFromAtlas(u"other.png", file));
  EXPECT_FALSE(Manager()->LoadImageFromAtlas(u"icon.png", SolidPng(11, 10, 0)));

  icon->Dispose();
  EXPECT_EQ(picture->GetARGBPixel(20, 10), int32_t(0xFFAA5500));
  auto again = Manager()->LoadImageFromAtlas(u"icon.png", file);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetARGBPixel(5, 5), int32_t(0xFFAA5500));
  EXPECT_TRUE(atlas->Spaces().empty());
}

class DumpTest : public io_test::DataFolderTest {
 protected:
  void TearDown() override {
    ImageAtlasManager::GetInstance()->Dispose();
    for (const Ref<Image>& image : Image::All()) image->Dispose();
    io_test::DataFolderTest::TearDown();
  }
};

TEST_F(DumpTest, WritesPicturesHintsOverflowsAndDuplicates) {
  using selka::tessel::io::Storage;
  auto manager = ImageAtlasManager::GetInstance();
  manager->SavePng();
  const std::filesystem::path dumps =
      Storage::GetFolder(Storage::MEDIA_DATAFOLDER).ToUtf8() + "/atlas";
  EXPECT_TRUE(std::filesystem::is_directory(dumps));
  EXPECT_TRUE(std::filesystem::is_empty(dumps));

  manager->CreateImageAtlas(0, 64, 64);
  Ptr<ImageAtlas> atlas = manager->GetAtlas(0);
  for (const char16_t* name : {u"a.png", u"a.png", u"big.png"}) {
    auto image = Image::Load(SolidPng(name[0] == 'b' ? 100 : 8, 8, 0xFF000000));
    image->SetName(String::FromUtf16(name));
    atlas->ImageToAtlas(image);
  }
  manager->SavePng();
  const String base = u"atlas/ImageAtlas0";
  for (const char16_t* suffix : {u".png", u"_check.png", u".txt", u"_over.txt", u"_重複.txt"}) {
    EXPECT_TRUE(Storage::Exists(Storage::MEDIA_DATAFOLDER, base + String::FromUtf16(suffix)))
        << String::FromUtf16(suffix).ToUtf8();
  }
  auto text = [&](const char16_t* suffix) {
    const Array<uint8_t> bytes =
        Storage::Read(Storage::MEDIA_DATAFOLDER, false, base + String::FromUtf16(suffix));
    return std::string(reinterpret_cast<const char*>(&bytes[0]), size_t(bytes.Length()));
  };
  EXPECT_EQ(text(u"_over.txt"), "big.png");
  EXPECT_EQ(text(u"_重複.txt"), "a.png (8x8)\n");
}

}  // namespace
