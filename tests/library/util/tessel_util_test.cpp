// The engine-version test and the texture facilities reached through the version helpers.

#include <gtest/gtest.h>

#include "host/gpu/gpu.h"
#include "library/core/exception.h"
#include "library/util/tessel_util.h"

namespace selka::tessel::util {
namespace {

class TesselUtilTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // With the version null and the kept answers gone, the next test asks the real engine again. A
    // leftover 1.0 would fail its 2021.3.11 check.
    TesselUtil::tesselVersion_ = nullptr;
    TesselUtil::checkTesselVersionCache_.clear();
  }
};

TEST_F(TesselUtilTest, TheRunningVersionIsComparedByItsLeadingNumbers) {
  TesselUtil::tesselVersion_ = u" 3.4.5f1";
  // True means the running version is at least the one asked for. Parts compare as numbers, so
  // 3.10 is above 3.4, and neither a fourth number nor a letter suffix counts against the running
  // version.
  const std::pair<String, bool> cases[] = {
      {u"3.4.5", true}, {u"3.4.6", false},  {u"3.4", true}, {u"3.4.5.9", true},
      {u"3.10", false}, {u"2.99.99", true}, {u"4", false},  {u" 3.4.4b2 ", true},
  };
  for (const auto& [version, expected] : cases) {
    EXPECT_EQ(TesselUtil::CheckTesselVersion(version), expected) << version.ToUtf8();
  }
  EXPECT_THROW(TesselUtil::CheckTesselVersion(u"3..1"), NumberFormatException);

  // The answer is kept: a later change of the running version is not seen.
  TesselUtil::tesselVersion_ = u"1.0";
  // The loop already asked for 3.4.5, so its answer is held; compared afresh with 1.0 it would be
  // false.
  EXPECT_TRUE(TesselUtil::CheckTesselVersion(u"3.4.5"));
}

TEST_F(TesselUtilTest, TheRealEngineIsAboveTheThresholdsTheLibraryTests) {
  EXPECT_TRUE(TesselUtil::CheckTesselVersion(u"2021.3.11"));
  EXPECT_TRUE(TesselUtil::CheckTesselVersion(u"2018.1.0"));
  EXPECT_EQ(TesselUtil::GetNimboHeapSize(), 0);
  EXPECT_EQ(TesselUtil::GetNimboUsedSize(), 0);
}

TEST_F(TesselUtilTest, ATexturesPngDecodesIntoAnotherAndTexturesResize) {
  auto source = host::gpu::Texture::Create(3, 2);
  // The far corner is set, so swapped axes or a wrong size would show after decoding.
  source->SetPixel(2, 1, {1.0f, 0.0f, 0.0f, 1.0f});
  const Array<uint8_t> png = TesselUtil::EncodeToPNG(source);
  // A PNG opens with an eight-byte signature whose second byte is P; the assert also guards the
  // index below.
  ASSERT_GT(png.Length(), 8);
  EXPECT_EQ(png[1], 'P');

  auto copy = host::gpu::Texture::Create(1, 1);
  // Loading replaces the target's 1 by 1 size with the picture's own.
  ASSERT_TRUE(TesselUtil::LoadImage(copy, png));
  EXPECT_EQ(copy->Width(), 3);
  EXPECT_EQ(copy->Height(), 2);
  EXPECT_EQ(copy->GetPixel(2, 1).r, 1.0f);
  EXPECT_FALSE(TesselUtil::LoadImage(copy, Array<uint8_t>::Of({1, 2, 3})));

  EXPECT_TRUE(TesselUtil::Resize(copy, 8, 4));
  EXPECT_EQ(copy->Width(), 8);
  // A zero width is refused through the result, while a null texture throws.
  EXPECT_FALSE(TesselUtil::Resize(copy, 0, 4));
  EXPECT_THROW(TesselUtil::EncodeToPNG(nullptr), NullPointerException);
}

}  // namespace
}  // namespace selka::tessel::util
