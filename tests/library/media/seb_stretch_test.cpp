// Stretched drawing of records without area, which tiling could never cross.

#include <gtest/gtest.h>

#include "host/gpu/gpu.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/target_graphics.h"

using media_test::SheetBytes;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

namespace {

class SebStretch : public graphics_test::TargetGraphicsTest {};

TEST_F(SebStretch, RecordsOfNoWidthOrHeightDrawNothingWhenTiled) {
  SheetBytes b;
  b.Version1(3, 1);
  b.S16(1).Shape(0, -2, 0, 0, 0, 8, 0xFF00FF00);   // an empty edge piece
  b.S16(1).Shape(0, -2, 0, 0, 16, 0, 0xFF00FF00);  // and one of no height
  b.S16(1).Shape(0, -2, 0, 0, 16, 8, 0xFF00FF00);
  Ref<Seb> seb = New<Seb>(b.Signed());
  using W = Seb::WrapModes;
  for (int32_t layer = 0; layer < 3; ++layer) {
    seb->DrawRepeatLayer(g_, 0, 0, 50, 20, 0, layer);
    seb->DrawRepeatLayer(g_, 0, 0, -1, -1, 0, layer);
    seb->DrawRatioLayer(g_, 0, 0, 300, 300, 0, layer);
    seb->DrawRectLayer(g_, 0, 0, 40, 20, 0, layer, W::Repeat, W::Repeat);
    seb->DrawRectLayer(g_, 0, 0, 40, 20, 0, layer, W::Clamp, W::Magnify);
  }
  // The drawing leaves the context as it found it.
  EXPECT_EQ(g_->GetRenderModeOperator(), Graphics::OP_REPL);
  EXPECT_FALSE(g_->CheckLocalMatrix());
}

}  // namespace
