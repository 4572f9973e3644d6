// Encoded image headers: the format, size and GIF palette readers never read past the bytes, and
// a palette exchange never writes past them, whatever the header claims.
#include <cstddef>
#include <cstdint>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/render/image/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using selka::tessel::ui::Image;
  Array<uint8_t> bytes(static_cast<int32_t>(size));
  for (size_t i = 0; i < size; ++i) bytes[static_cast<int32_t>(i)] = data[i];
  (void)Image::GetFileFormat(bytes);
  (void)Image::GetAreaSize(bytes);
  (void)Image::GetAlphaType(bytes);
  if (const auto info = Image::GetPaletteInfo(bytes)) {
    if ((*info)[0] < 0 || (*info)[0] > bytes.Length()) __builtin_trap();
  }
  Array<uint8_t> palette(768);
  Image::OverwritePaletteData(bytes, palette);
  Image::OverwritePaletteData(bytes, palette, size % 7, size % 5, 300);
  return 0;
}
