// The main screen's shared balloon on real pixels: it draws no box of its own, only what its
// owner's callback draws, so the world map's "FREE" and the free battle's bonus name show no
// blank pill over their middle, and the callback's text line lies just below the anchor, as a
// balloon without a box gives it. The library's balloon sheet is a white stand-in here, loaded
// before the shared balloon is first made, as the game loads it at start-up.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/field/game_form.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/balloon.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"

using marrowtide::form::GameForm;
using pixel_test::Frame;
using pixel_test::kBlack;
using selka::tessel::graphics::RectangleF;
using selka::tessel::ui::Balloon;
using selka::tessel::ui::EngineColor;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// The library's set with a balloon sheet of ten white pieces: corners 5 × 9 on top and 5 × 8 at
// the bottom, as the game's own, so that a box drawn from it is 17 high.
void LoadWhiteBalloonSheet() {
  constexpr int kSide = 16;
  Ref<ResourceManager> set = New<ResourceManager>();
  set->img =
      Array<Ref<Image>>::Of({test_support::SolidPicture(kSide, kSide, EngineColor{1, 1, 1, 1})});
  set->seb = Array<Ref<Seb>>(R::Library::Zudovave::BALLOON + 1);
  media_test::SheetBytes b;
  b.Version1(1, 10).S16(10);
  const int heights[10] = {9, 9, 9, 1, 1, 1, 8, 8, 8, 6};
  const int widths[10] = {5, 1, 5, 5, 1, 5, 5, 1, 5, 10};
  for (int frame = 0; frame < 10; ++frame) {
    b.Textured(frame, 0, 0, 0, 0, 0, widths[frame], heights[frame]);
  }
  Ref<Seb> sheet = New<Seb>(b.Signed());
  sheet->SetResource(set);
  set->seb[R::Library::Zudovave::BALLOON] = sheet;
  R::Library::Zudovave::SetResource(set);
}

TEST(SharedBalloon, DrawsNoBoxAndHandsItsTextLineJustBelowTheAnchor) {
  LoadWhiteBalloonSheet();
  std::optional<std::string> missing;
  std::optional<float> line;
  const Frame f = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        Ptr<Balloon> b = GameForm::balloon();
        b->SetSpace(0, 0, 0, 0,
                    [&](Ptr<Graphics>, float by, Ptr<RectangleF>, Ptr<RectangleF>) { line = by; });
        b->Draw(g, 120, 140);
      },
      missing);
  ASSERT_FALSE(missing) << *missing;
  ASSERT_FALSE(f.rgba.empty());
  for (int y = 110; y < 160; ++y) {
    for (int x = 100; x < 140; ++x) ASSERT_EQ(f.At(x, y), kBlack) << "at " << x << ", " << y;
  }
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, 2.0f);
}

}  // namespace
