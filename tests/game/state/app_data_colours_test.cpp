// The game's shared colours reach the screen opaque: the drawing calls read the top byte as alpha,
// so a colour kept as plain 0xRRGGBB would draw nothing at all.

#include <gtest/gtest.h>

#include <array>

#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "library/render/graphics/graphics.h"
#include "tests/game/data/table_support.h"
#include "tests/support/pixel_frame.h"

using marrowtide::main::AppData;
using pixel_test::Rgb;
using selka::tessel::ui::Graphics;

namespace {

TEST(GameColours, AFocusedCommandAndABlackTextShowOnTheScreen) {
  Ptr<AppData> app = table_support::App();
  std::optional<std::string> missing;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
        g->FillRect(0, 0, pixel_test::kWidth, pixel_test::kHeight);
        app->DrawCommand(g, String(u""), 20, 20, 80, Graphics::ANCHOR_LEFT, true, false, nullptr,
                         0);
        g->SetColor(marrowtide::main::Rgb(6, 6, 6));
        g->FillRect(20, 60, 10, 10);
        g->SetColor(AppData::COLOR_FONT_BLACK);
        g->DrawString(String(u"■■■■"), 20, 100);
      },
      missing);
  if (missing) GTEST_SKIP() << "needs " << *missing;
  ASSERT_FALSE(frame.rgba.empty());
  EXPECT_EQ(frame.At(60, 24), (Rgb{245, 181, 105}));
  EXPECT_EQ(frame.At(25, 65), (Rgb{6, 6, 6}));
  int dark = 0;
  for (int y = 95; y < 130; ++y) {
    for (int x = 15; x < 120; ++x) dark += frame.At(x, y)[0] < 100 ? 1 : 0;
  }
  EXPECT_GT(dark, 20);
}

}  // namespace

// The game's colour helper packs as the drawing layer does, out-of-range parts included.
TEST(GameColours, TheColourHelperPacksAsTheDrawingLayerDoes) {
  for (const auto& [r, g, b] : {std::array{0, 0, 0}, std::array{39, 44, 44},
                                std::array{255, 255, 255}, std::array{300, -5, 7}}) {
    EXPECT_EQ(marrowtide::main::Rgb(r, g, b), Graphics::GetColorOfRGB(r, g, b));
  }
  static_assert(marrowtide::main::OpaqueRgb(0x3C64C8) == marrowtide::main::Rgb(60, 100, 200));
}
