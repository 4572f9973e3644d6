// Sprite sheets are read from resource archives that may be damaged: any bytes must read or raise,
// and a sheet that reads must answer every lookup without reading past its arrays.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "library/core/core.h"
#include "library/media/seb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using selka::tessel::ui::Seb;
  // Lookups of every frame, and of every layer in it, are bounded so that one input stays quick:
  // a sheet without layers may still claim thousands of frames.
  constexpr int32_t MAX_PROBES = 4096;
  Array<int8_t> bytes(static_cast<int32_t>(size));
  std::copy(data, data + size, reinterpret_cast<uint8_t*>(bytes.Data()));
  try {
    Ref<Seb> seb = New<Seb>(bytes);
    const int32_t frames = std::max(seb->GetMaxFrame(), 0);
    const int32_t layers = seb->GetLayersNum();
    int32_t probes = 0;
    seb->SetCacheSize(2);
    for (int32_t f = 0; f < frames && probes < MAX_PROBES; ++f, ++probes) {
      seb->GetBRect(f);
      seb->GetBRect(f + Seb::FLIP_FRAME);
      seb->GetPixelRect(f);
      seb->CheckEmpty(f);
      seb->GetDepthInfo(f, 1);
      for (int32_t layer = 0; layer < layers && probes < MAX_PROBES; ++layer, ++probes) {
        seb->GetSprite(f, layer);
        seb->GetSpriteLocal(f + Seb::FLIP_FRAME, layer);
      }
    }
    seb->Reverse(true, true);
    seb->GetBRect();
    seb->GetPixelRect();
    Ref<Seb> copy = New<Seb>(Ptr<Seb>(seb));
    if (frames > 0 && layers > 0) copy->GetSprite(frames - 1, layers - 1);
  } catch (const Exception&) {
  }
  Collect();
  return 0;
}
