// The sea behind the deck and the home port on real pixels, from a stand-in tile: it covers the
// field it is asked to fill, switches between its two frames every 20 screen frames, and leaves
// the screen outside that field alone.

#include <gtest/gtest.h>

#include "game/field/game_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/support/fresh_game.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"
#include "tests/support/plain_sheet.h"

using marrowtide::form::GameForm;
using marrowtide::main::AppData;
using marrowtide::main::ResGame;
using pixel_test::Frame;
using pixel_test::kBlack;
using pixel_test::Rgb;
using selka::tessel::ui::EngineColor;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// The tile is 60 × 29; frame 0 is cut from the red half of the picture, frame 1 from the blue.
constexpr int kTileW = 60;
constexpr int kTileH = 29;
constexpr int kHalf = 64;

class SeaDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    form_ = New<GameForm>();
    form_->scale_ = 100;
  }
  // The stand-in set, made anew for each drawn frame, since each frame runs on a context of its
  // own.
  void MakeSea() {
    app_->resGame_ = New<ResourceManager>();
    app_->resGame_->seb = Array<Ref<Seb>>(ResGame::RESGAME_SEB_SEA + 1);
    app_->resGame_->img = Array<Ref<Image>>::Of(
        {test_support::PaintedPicture(2 * kHalf, kHalf, [](int32_t x, int32_t) {
          return x < kHalf ? EngineColor{1, 0, 0, 1} : EngineColor{0, 0, 1, 1};
        })});
    app_->resGame_->seb[ResGame::RESGAME_SEB_SEA] = test_support::PlainSheet(
        app_->resGame_, 2, kTileW, kTileH, [](int32_t frame) { return frame * kHalf; });
  }
  void TearDown() override {
    form_ = nullptr;
    app_->resGame_ = nullptr;
    Collect();
  }
  Frame Draw(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ofsX, int32_t ofsY, int32_t drift,
             int32_t seaFrame) {
    std::optional<std::string> missing;
    Frame frame = pixel_test::Draw(
        [&](Ptr<Graphics> g) {
          MakeSea();
          form_->DrawSea(g, x, y, w, h, ofsX, ofsY, drift, seaFrame);
        },
        missing);
    if (missing) ADD_FAILURE() << "reached " << *missing;
    return frame;
  }
  // The colours seen over the rectangle, on a grid of 3 pixels.
  static std::vector<Rgb> Seen(const Frame& f, int x0, int y0, int x1, int y1) {
    std::vector<Rgb> seen;
    for (int y = y0; y < y1; y += 3) {
      for (int x = x0; x < x1; x += 3) {
        const Rgb c = f.At(x, y);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    }
    return seen;
  }
  test_support::FreshGame fresh_;
  Ref<AppData> app_;
  Ref<GameForm> form_;
};

TEST_F(SeaDrawTest, TheSeaFillsTheFieldAndSwitchesItsFrameEveryTwentyFrames) {
  struct Case {
    int32_t ofsX, ofsY, drift, seaFrame;
    Rgb colour;
  };
  const Case cases[] = {
      {0, 0, 0, 0, kRed},   {0, 0, 0, 19, kRed},       {0, 0, 0, 20, kBlue},
      {0, 0, 0, 40, kRed},  {-37, -11, 0, 0, kRed},    {45, 23, 0, 20, kBlue},
      {0, 0, 118, 0, kRed}, {-301, 77, 35, 20, kBlue},
  };
  for (const Case& c : cases) {
    const Frame f = Draw(0, 25, 240, 255, c.ofsX, c.ofsY, c.drift, c.seaFrame);
    ASSERT_FALSE(f.rgba.empty());
    EXPECT_EQ(Seen(f, 0, 25, 240, 280), std::vector<Rgb>{c.colour})
        << "offset (" << c.ofsX << ", " << c.ofsY << "), drift " << c.drift << ", frame "
        << c.seaFrame;
  }
}

// Tiles that overlap the field's edges are drawn whole; none lies wholly outside it. The field
// starts below the status bar, where the game draws it.
TEST_F(SeaDrawTest, TilesOutsideTheFieldAreNotDrawn) {
  const Frame f = Draw(60, 25, 100, 40, 0, 0, 0, 0);
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(Seen(f, 60, 25, 160, 65), std::vector<Rgb>{kRed});
  EXPECT_EQ(Seen(f, 0, 65 + kTileH + 1, 240, 280), std::vector<Rgb>{kBlack});
  EXPECT_EQ(Seen(f, 160 + kTileW + 1, 0, 240, 280), std::vector<Rgb>{kBlack});
}

}  // namespace
