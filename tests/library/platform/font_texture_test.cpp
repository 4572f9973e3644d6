/*
 * Defines font methods on the phone's Utility class that return prepared bytes, then checks the
 * image or size SelkaPlugin makes of them. Image data is a width, a height and one ARGB value per
 * pixel, each a big-endian 32-bit number; size data is two big-endian floats. After UseOther the
 * same calls give no image or a zero size, even with a method still defined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/java.h"
#include "library/core/core.h"
#include "library/core/types/size.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/library/platform/platform_fixture.h"

namespace selka::tessel::native {
namespace {

using ui::Graphics;
using ui::Image;

// Writes the highest byte first, so 2 becomes 00 00 00 02. The shift has to be signed: it ends the
// loop by reaching -8.
void PutInt(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

constexpr uint32_t kDark = 0xFF101010;
constexpr uint32_t kLight = 0xFFF0F0F0;

// Two pixels across: a dark row above a light one.
std::vector<uint8_t> DarkOverLight() {
  // The result is 24 bytes: two four-byte sizes and four four-byte pixels.
  std::vector<uint8_t> out;
  PutInt(out, 2);
  PutInt(out, 2);
  for (uint32_t argb : {kDark, kDark, kLight, kLight}) PutInt(out, argb);
  return out;
}

class FontTextureTest : public platform_test::PlatformTest {
 protected:
  // Images are disposed before the base teardown, so none made here stays in Image::All() for the
  // next test.
  void TearDown() override {
    for (const Ref<Image>& image : Image::All()) image->Dispose();
    PlatformTest::TearDown();
  }
  host::java::ClassRef Utility() { return host::java::FindClass("selka.android.plugin.Utility"); }
};

TEST_F(FontTextureTest, TheFirstRowOfTheDataIsTheTopOfTheImage) {
  ASSERT_TRUE(Utility());
  // Keeps the arguments of the call, so that their number, order and types can be checked
  // afterwards.
  host::java::Args asked;
  Utility()->Define("makeFontTextureBold", [&](host::java::Object&, const host::java::Args& args) {
    asked = args;
    return host::java::Value{DarkOverLight()};
  });
  Ref<Image> image = SelkaPlugin::MakeFontTextureBold(u"Ahoy", 0x7F00FF00, 24, 3, 2);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetWidth(), 2);
  EXPECT_EQ(image->GetHeight(), 2);
  // Native rows run from the bottom.
  const Array<ui::EngineColor> native = image->GetNativePixels(0, 0, 2, 2);
  ASSERT_EQ(native.Length(), 4);
  // Index 0 is the first pixel of the bottom row, so it is light; index 3 is the last pixel of the
  // top row, so it is dark.
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorToArgb(native[0])), kLight);
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorToArgb(native[3])), kDark);
  ASSERT_EQ(asked.size(), 5u);
  EXPECT_EQ(std::get<std::string>(asked[0]), "Ahoy");
  EXPECT_EQ(std::get<int32_t>(asked[1]), 0x7F00FF00);
  EXPECT_EQ(std::get<int32_t>(asked[2]), 24);
  EXPECT_EQ(std::get<int32_t>(asked[3]), 3);
  EXPECT_EQ(std::get<int32_t>(asked[4]), 2);
}

TEST_F(FontTextureTest, NoDataGivesNoImageAndShortDataRaises) {
  ASSERT_TRUE(Utility());
  // The lambda captures this variable by reference, so each assignment below changes what the next
  // call receives.
  host::java::Value answer = std::vector<uint8_t>{};
  Utility()->Define("makeFontTexture",
                    [&](host::java::Object&, const host::java::Args&) { return answer; });
  EXPECT_FALSE(SelkaPlugin::MakeFontTexture(u"x", 0, 12));
  answer = host::java::Value{};
  EXPECT_FALSE(SelkaPlugin::MakeFontTexture(u"x", 0, 12));
  std::vector<uint8_t> cut = DarkOverLight();
  // Leaves 23 of the 24 bytes. The sizes still promise four pixels, so reading the last one runs
  // out of data.
  cut.resize(cut.size() - 1);
  answer = cut;
  EXPECT_THROW(SelkaPlugin::MakeFontTexture(u"x", 0, 12), EOFException);
  UseOther();
  // The data is whole again, so a missing image can only come from the changed platform.
  answer = DarkOverLight();
  EXPECT_FALSE(SelkaPlugin::MakeFontTexture(u"x", 0, 12));
}

TEST_F(FontTextureTest, TheSizeComesAsTwoFloats) {
  ASSERT_TRUE(Utility());
  Utility()->Define("getFontTextureSize", [](host::java::Object&, const host::java::Args& args) {
    EXPECT_EQ(std::get<int32_t>(args[1]), 18);
    // 40.5 and 12.0 as big-endian floats.
    return host::java::Value{std::vector<uint8_t>{0x42, 0x22, 0x00, 0x00, 0x41, 0x40, 0x00, 0x00}};
  });
  // The first four bytes, 0x42220000, are 1.265625 times 2 to the 5th, which is 40.5, and become
  // the width.
  const type::SizeF size = SelkaPlugin::GetFontTextureSize(u"Ahoy", 18);
  EXPECT_FLOAT_EQ(size.Width, 40.5f);
  EXPECT_FLOAT_EQ(size.Height, 12.0f);
  UseOther();
  EXPECT_FLOAT_EQ(SelkaPlugin::GetFontTextureSize(u"Ahoy", 18).Width, 0);
}

}  // namespace
}  // namespace selka::tessel::native
