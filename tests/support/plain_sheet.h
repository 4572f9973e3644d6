#pragma once

// The plainest sprite sheets a drawing test needs: one layer, each frame one cell of picture 0 of
// its resource set, written as packed bytes and read back by the sheet reader.

#include <cstdint>

#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/library/media/sheet_bytes.h"

namespace test_support {

// A sheet of `frames` frames drawn from `res`, frame f the `w` × `h` cell at (u(f), 0).
template <typename UOf>
Ref<selka::tessel::ui::Seb> PlainSheet(Ptr<selka::tessel::ui::ResourceManager> res, int32_t frames,
                                       int32_t w, int32_t h, UOf u) {
  media_test::SheetBytes b;
  b.Version1(1, frames).S16(frames);
  for (int32_t f = 0; f < frames; ++f) b.Textured(f, 0, 0, 0, u(f), 0, w, h);
  Ref<selka::tessel::ui::Seb> seb = New<selka::tessel::ui::Seb>(b.Signed());
  seb->SetResource(res);
  return seb;
}

// The same with every frame the cell at the picture's corner.
inline Ref<selka::tessel::ui::Seb> PlainSheet(Ptr<selka::tessel::ui::ResourceManager> res,
                                              int32_t frames, int32_t w, int32_t h) {
  return PlainSheet(res, frames, w, h, [](int32_t) { return 0; });
}

}  // namespace test_support
