#include <gtest/gtest.h>

#include <vector>

#include "tests/library/render/image/image_fixture.h"

namespace {

using namespace image_test;

Array<uint8_t> Bytes(std::vector<int> values) {
  Array<uint8_t> out(static_cast<int32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) out[static_cast<int32_t>(i)] = uint8_t(values[i]);
  return out;
}

// A GIF header of a 3 × 2 picture without a global colour table, then `rest`.
std::vector<int> GifHeader(std::vector<int> rest) {
  std::vector<int> bytes = {'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0, 0x00, 0, 0};
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

// An image descriptor with a local table of 2^(n+1) colours, without the table itself.
std::vector<int> Descriptor(int n) { return {0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0x80 | n}; }

TEST(ImageFormat, RecognisesSignaturesOnly) {
  EXPECT_EQ(Image::GetFileFormat(Bytes({0xFF, 0xD8})), u"jpg");
  EXPECT_TRUE(Image::GetFileFormat(Bytes({0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0})).IsNull());
  EXPECT_EQ(Image::GetFileFormat(Bytes({0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A})), u"png");
  EXPECT_EQ(Image::GetFileFormat(Bytes({'G', 'I', 'F'})), u"gif");
  EXPECT_TRUE(Image::GetFileFormat(Bytes({0xFF})).IsNull());
  EXPECT_TRUE(Image::GetFileFormat(nullptr).IsNull());
  EXPECT_EQ(Image::GetAlphaType(Bytes({'G', 'I', 'F'})), Image::ALPHATYPE_ALPHATEST);
  EXPECT_EQ(Image::GetAlphaType(Bytes({0xFF, 0xD8})), Image::ALPHATYPE_OPAQUE);
  EXPECT_EQ(Image::GetAlphaType(SolidPng(1, 1, 0xFF000000)), -1);
}

TEST(ImageFormat, ReadsTheSizeFromEachHeader) {
  EXPECT_EQ(Image::GetAreaSize(SolidPng(37, 5, 0xFFFFFFFF)), (Image::AreaSize{37, 5}));
  EXPECT_EQ(Image::GetAreaSize(Bytes(GifHeader({}))), (Image::AreaSize{3, 2}));
  // An APP0 segment of length 16, then the baseline frame of 640 × 480.
  std::vector<int> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
  jpeg.resize(jpeg.size() + 14, 0);
  for (int b : {0xFF, 0xC0, 0, 17, 8, 480 >> 8, 480 & 0xFF, 640 >> 8, 640 & 0xFF}) {
    jpeg.push_back(b);
  }
  EXPECT_EQ(Image::GetAreaSize(Bytes(jpeg)), (Image::AreaSize{640, 480}));
  // Damaged or foreign data reads as 0 × 0 without reading past its end.
  jpeg.resize(jpeg.size() - 3);
  EXPECT_EQ(Image::GetAreaSize(Bytes(jpeg)), (Image::AreaSize{0, 0}));
  EXPECT_EQ(Image::GetAreaSize(Bytes({0xFF, 0xD8, 0xFF, 0xE1, 0xFF})), (Image::AreaSize{0, 0}));
  EXPECT_EQ(Image::GetAreaSize(Bytes({'G', 'I', 'F', 1})), (Image::AreaSize{0, 0}));
  EXPECT_EQ(Image::GetAreaSize(Bytes({1, 2, 3})), (Image::AreaSize{0, 0}));
}

TEST(ImageFormat, FindsTheGifColourTable) {
  std::vector<int> global = GifHeader({});
  global[10] = 0x80 | 3;
  EXPECT_EQ(*Image::GetPaletteInfo(Bytes(global)), (Image::PaletteInfo{13, 16}));
  // Cut off inside the screen descriptor, the flagged global table lies past the bytes.
  global.resize(11);
  EXPECT_FALSE(Image::GetPaletteInfo(Bytes(global)));

  // After one graphic control extension the local table starts at 13 + 8 + 10.
  std::vector<int> local = GifHeader({0x21, 0xF9, 0x04, 1, 2, 3, 4, 0x00});
  for (int b : Descriptor(1)) local.push_back(b);
  EXPECT_EQ(*Image::GetPaletteInfo(Bytes(local)), (Image::PaletteInfo{31, 4}));

  // An application extension has more than one sub-block: no palette is found.
  std::vector<int> application = GifHeader(
      {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0x00});
  for (int b : Descriptor(1)) application.push_back(b);
  EXPECT_FALSE(Image::GetPaletteInfo(Bytes(application)));

  EXPECT_FALSE(Image::GetPaletteInfo(Bytes(GifHeader({0x21, 0xF9}))));
  EXPECT_FALSE(Image::GetPaletteInfo(Bytes({'G', 'I', 'F', '8'})));
  EXPECT_FALSE(Image::GetPaletteInfo(SolidPng(1, 1, 0)));
}

TEST(ImageFormat, OverwritesOnlyTheColoursBothTablesHold) {
  std::vector<int> gif = GifHeader({});
  gif[10] = 0x80 | 3;  // 16 colours
  gif.resize(13 + 48 + 1, 0);
  gif.back() = 0x3B;
  Array<uint8_t> palette(768);
  for (int32_t i = 0; i < 768; ++i) palette[i] = uint8_t(i % 251 + 1);
  Array<uint8_t> image = Bytes(gif);
  EXPECT_EQ(Image::OverwritePaletteData(image, palette), image);
  for (int32_t i = 0; i < 48; ++i) EXPECT_EQ(image[13 + i], palette[i]);
  EXPECT_EQ(image[13 + 48], 0x3B);

  // A truncated GIF whose header promises 256 colours gets only what its bytes can hold.
  std::vector<int> truncated = GifHeader({});
  truncated[10] = 0x80 | 7;
  truncated.resize(13 + 10, 0);
  Array<uint8_t> shortImage = Bytes(truncated);
  Image::OverwritePaletteData(shortImage, palette);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(shortImage[13 + i], palette[i]);
  EXPECT_EQ(shortImage[22], 0);

  // Offsets move both ends; nothing happens without palette information.
  Array<uint8_t> offset = Bytes(gif);
  Image::OverwritePaletteData(offset, palette, 15, 2, 5);
  EXPECT_EQ(offset[13 + 45], palette[6]);
  EXPECT_EQ(offset[13 + 44], 0);
  Array<uint8_t> png = SolidPng(1, 1, 0);
  const Array<uint8_t> before = png.Clone();
  Image::OverwritePaletteData(png, palette);
  for (int32_t i = 0; i < png.Length(); ++i) EXPECT_EQ(png[i], before[i]);
  EXPECT_TRUE(Image::OverwritePaletteData(nullptr, palette).IsNull());
}

TEST(ImageFormat, PowersOfTwoAndOptionFiles) {
  const std::pair<int, int> powers[] = {{0, 0}, {1, 1}, {3, 4}, {512, 512}, {513, 1024}, {-5, -5}};
  for (auto [value, expected] : powers) EXPECT_EQ(Image::GetPowerOf2Value(value), expected);

  EXPECT_EQ(Image::GetOptionFile(u"bg/sea.png,1"), u"bg/sea.opt");
  EXPECT_EQ(Image::GetOptionFile(u"a.b/c"), u"a.opt");
  EXPECT_EQ(Image::GetOptionFile(u"plain"), u"plain.opt");
  EXPECT_TRUE(Image::GetOptionFile(nullptr).IsNull());

  EXPECT_FALSE(Image::IsAlphaFormat(Format::RGB24));
  EXPECT_FALSE(Image::IsAlphaFormat(Format::RGB565));
  EXPECT_TRUE(Image::IsAlphaFormat(Format::ARGB4444));
  EXPECT_EQ(Image::GetRenderTextureFormat(Format::RGB24), host::gpu::TextureFormat::kArgb32);
  EXPECT_EQ(Image::GetRenderTextureFormat(Format::RGB565), host::gpu::TextureFormat::kRgb565);
}

}  // namespace
