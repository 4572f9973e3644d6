// ".opt" optimisation tables: any bytes load or raise, and every lookup of a loaded table stays
// inside it.
#include <cstddef>
#include <cstdint>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/render/image/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using selka::tessel::ui::Image;
  Array<uint8_t> bytes(static_cast<int32_t>(size));
  for (size_t i = 0; i < size; ++i) bytes[static_cast<int32_t>(i)] = data[i];
  // Declared outside the try so that the lookups below also run on whatever a failed load left
  // behind.
  Ref<Image> image = New<Image>();
  try {
    image->LoadOptimize(bytes, nullptr);
  } catch (const Exception&) {
  }
  // The extra step probes one block past the grid: 2 by 3 gives blocks 0 to 6, and an empty grid
  // still gets block 0.
  for (int32_t b = 0; b < image->optimizeWidthNum_ * image->optimizeHeightNum_ + 1; ++b) {
    for (int32_t p = 0; p <= image->optimizePass_; ++p) {
      if (const auto record = image->GetOptimizeBlock(b, p)) {
        (void)image->GetOptimizeRef((*record)[Image::OPT_REF]);
      }
    }
  }
  for (int32_t e = 0; e < image->GetOptimizeSebCount(); ++e) (void)image->GetOptimizeSeb(e);
  image->Dispose();
  Collect();
  return 0;
}
