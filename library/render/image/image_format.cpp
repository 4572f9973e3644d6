// Recognising encoded images by their headers, and exchanging GIF palettes in place. Every reader
// here stops at the end of the bytes, whatever the header claims.

#include <algorithm>

#include "library/core/exception.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using util::Log;

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int32_t kGifScreenPacked = 10;
constexpr int32_t kGifGlobalTable = 13;
constexpr uint8_t kGifExtension = 0x21;
constexpr uint8_t kGifImageSeparator = 0x2C;
constexpr uint8_t kColourTableFlag = 0x80;
constexpr int32_t kBytesPerColour = 3;

int32_t At(const Array<uint8_t>& d, int32_t i) { return d[i]; }

int32_t TableColours(int32_t packed) { return 1 << ((packed & 7) + 1); }

Image::AreaSize JpegSize(const Array<uint8_t>& d) {
  const int32_t n = d.Length();
  int32_t pos = 2;
  // Only the baseline frame marker carries the size that is read.
  while (pos + 3 < n && !(At(d, pos) == 0xFF && At(d, pos + 1) == 0xC0)) {
    pos += 256 * At(d, pos + 2) + At(d, pos + 3) + 2;
  }
  if (pos + 8 >= n) return {0, 0};
  return {256 * At(d, pos + 7) + At(d, pos + 8), 256 * At(d, pos + 5) + At(d, pos + 6)};
}

}  // namespace

String Image::GetFileFormat(const Array<uint8_t>& data) {
  if (data.IsNull()) return nullptr;
  const int32_t n = data.Length();
  if (n >= 3 && At(data, 0) == 'G' && At(data, 1) == 'I' && At(data, 2) == 'F') return u"gif";
  if (n >= 8) {
    bool png = true;
    for (int32_t i = 0; i < 8; ++i) png = png && At(data, i) == kPngSignature[i];
    if (png) return u"png";
  }
  if (n >= 2 && At(data, 0) == 0xFF && At(data, 1) == 0xD8) return u"jpg";
  return nullptr;
}

Image::AreaSize Image::GetAreaSize(const Array<uint8_t>& data) {
  const String format = GetFileFormat(data);
  if (format.IsNull()) return {0, 0};
  const int32_t n = data.Length();
  if (format == u"gif") {
    if (n < 10) return {0, 0};
    return {At(data, 6) | At(data, 7) << 8, At(data, 8) | At(data, 9) << 8};
  }
  if (format == u"png") {
    if (n < 24) return {0, 0};
    auto be32 = [&data](int32_t i) {
      return static_cast<int32_t>(
          static_cast<uint32_t>(At(data, i)) << 24 | static_cast<uint32_t>(At(data, i + 1)) << 16 |
          static_cast<uint32_t>(At(data, i + 2)) << 8 | static_cast<uint32_t>(At(data, i + 3)));
    };
    return {be32(16), be32(20)};
  }
  return JpegSize(data);
}

std::optional<Image::PaletteInfo> Image::GetPaletteInfo(const Array<uint8_t>& data) {
  const String format = GetFileFormat(data);
  if (format != u"gif") {
    if (format == u"png" && Config::DEBUG) Log::Info(u"getPaletteInfo:PNGは対応していません");
    return std::nullopt;
  }
  const int32_t n = data.Length();
  if (n <= kGifScreenPacked) return std::nullopt;
  const int32_t screenPacked = At(data, kGifScreenPacked);
  if (screenPacked & kColourTableFlag) {
    // A header cut off before its global table has no table to offer.
    if (n < kGifGlobalTable) return std::nullopt;
    return PaletteInfo{kGifGlobalTable, TableColours(screenPacked)};
  }
  // Without a global table the first image's local table is used, after the extensions that
  // precede it; each is taken to hold a single data sub-block.
  int32_t pos = kGifGlobalTable;
  while (pos < n && At(data, pos) == kGifExtension) {
    if (pos + 2 >= n) return std::nullopt;
    pos += At(data, pos + 2) + 3;
    if (pos < n && At(data, pos) == 0) ++pos;
  }
  if (pos >= n || At(data, pos) != kGifImageSeparator) return std::nullopt;
  if (pos + 9 >= n) return std::nullopt;
  const int32_t imagePacked = At(data, pos + 9);
  if (!(imagePacked & kColourTableFlag)) return std::nullopt;
  return PaletteInfo{pos + 10, TableColours(imagePacked)};
}

Array<uint8_t> Image::OverwritePaletteData(const Array<uint8_t>& image,
                                           const Array<uint8_t>& palette) {
  if (image.IsNull() || palette.IsNull()) return image;
  return OverwritePaletteData(image, palette, 0, 0, palette.Length() / kBytesPerColour);
}

// The copy is limited to the colours that both tables hold and to the bytes that are really
// there, so a truncated GIF whose header promises a large table is not written past its end.
Array<uint8_t> Image::OverwritePaletteData(const Array<uint8_t>& image,
                                           const Array<uint8_t>& palette, int32_t imageOffset,
                                           int32_t paletteOffset, int32_t colors) {
  if (image.IsNull() || palette.IsNull()) return image;
  const std::optional<PaletteInfo> info = GetPaletteInfo(image);
  if (!info || imageOffset < 0 || paletteOffset < 0) return image;
  const auto [tableOffset, tableColours] = *info;
  const int32_t destination = tableOffset + imageOffset * kBytesPerColour;
  const int32_t count =
      std::min({colors, palette.Length() / kBytesPerColour - paletteOffset,
                tableColours - imageOffset, (image.Length() - destination) / kBytesPerColour});
  for (int32_t i = 0; i < count * kBytesPerColour; ++i) {
    image[destination + i] = palette[paletteOffset * kBytesPerColour + i];
  }
  return image;
}

int32_t Image::GetAlphaType(const Array<uint8_t>& data) {
  const String format = GetFileFormat(data);
  if (format == u"gif") return ALPHATYPE_ALPHATEST;
  if (format == u"jpg") return ALPHATYPE_OPAQUE;
  return ALPHATYPE_UNKNOWN;
}

bool Image::IsAlphaFormat(Format format) {
  return format != Format::RGB24 && format != Format::RGB565;
}

host::gpu::TextureFormat Image::GetRenderTextureFormat(Format format) {
  switch (format) {
    case Format::ARGB4444:
      return host::gpu::TextureFormat::kArgb4444;
    case Format::RGB565:
      return host::gpu::TextureFormat::kRgb565;
    default:
      return host::gpu::TextureFormat::kArgb32;
  }
}

int32_t Image::GetPowerOf2Value(int32_t value) {
  if (value <= 1) return value;
  int32_t power = 1;
  while (power < value && power < (1 << 30)) power <<= 1;
  return power;
}

// A name without any "." keeps its whole stem.
String Image::GetOptionFile(const String& file) {
  if (file.IsNull()) return nullptr;
  std::u16string_view name = file.View();
  name = name.substr(0, name.find(u','));
  const size_t dot = name.rfind(u'.');
  if (dot != std::u16string_view::npos) name = name.substr(0, dot);
  return String::FromUtf16(name) + u".opt";
}

}  // namespace selka::tessel::ui
