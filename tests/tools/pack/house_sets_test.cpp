// The packaged archives outside the record store, read by the game's own loaders: the house
// banners of the strip below the game.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/surface/game_banner.h"
#include "library/app/i_application.h"
#include "library/render/image/image.h"
#include "tests/game/ext/pixel_frame.h"
#include "tests/tools/pack/built_assets.h"

namespace {

using marrowtide::surface::GameBanner;
using pack_test::BuiltAssetsTest;
using selka::tessel::ui::Graphics;

// The strip at the foot of the test screen, where a device with advert room shows it.
constexpr int STRIP_Y = pixel_test::kHeight - 50;

// The friend banner comes first with its invitation text; every rotation after it shows another
// banner that the archive holds, so each of them loads as a picture of the strip's shape.
TEST_F(BuiltAssetsTest, TheHouseBannersLoadAndRotateThroughEveryPackedBanner) {
  Ptr<GameBanner> banner = GameBanner::GetInstance();
  banner->Unload();
  banner->Load();
  ASSERT_EQ(banner->current_, GameBanner::FRIEND_BANNER);
  ASSERT_NE(GameBanner::image_, nullptr);
  EXPECT_EQ(GameBanner::image_->GetWidth(), 320);
  EXPECT_EQ(GameBanner::image_->GetHeight(), 50);
  EXPECT_FALSE(banner->friendBanner_.IsEmpty());
  EXPECT_EQ(banner->friendBanner_.ToUtf8().find('\n'), std::string::npos)
      << "the link follows on a line of its own";

  std::set<int32_t> shown = {banner->current_};
  for (int i = 0; i < 40; ++i) {
    const int32_t before = banner->current_;
    banner->Load();
    ASSERT_NE(GameBanner::image_, nullptr);
    EXPECT_NE(banner->current_, before);
    EXPECT_EQ(GameBanner::image_->GetWidth(), 320);
    EXPECT_EQ(GameBanner::image_->GetHeight(), 50);
    shown.insert(banner->current_);
  }
  EXPECT_EQ(shown, (std::set<int32_t>{0, 1, 2}));
  banner->Unload();
}

// Drawn on a strip of its own height the banner fills it, centred, over the black.
TEST_F(BuiltAssetsTest, TheFriendBannerFillsTheStrip) {
  Ptr<GameBanner> banner = GameBanner::GetInstance();
  banner->Unload();
  std::optional<std::string> missing;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        banner->SetLocation(0, STRIP_Y);
        banner->SetSize(pixel_test::kWidth, 50);
        banner->ClearTouchComponent();
        banner->SetRegistTouch(true);
        banner->Draw(g);
        banner->SetRegistTouch(false);
      },
      missing);
  ASSERT_FALSE(missing) << *missing;
  ASSERT_EQ(banner->current_, GameBanner::FRIEND_BANNER);
  // Sky at the top of the strip, sea at its foot, across the whole width.
  for (int x : {2, pixel_test::kWidth / 2, pixel_test::kWidth - 3}) {
    const pixel_test::Rgb sky = frame.At(x, STRIP_Y + 4);
    const pixel_test::Rgb sea = frame.At(x, STRIP_Y + 47);
    EXPECT_GT(sky[2], sky[0]) << x;
    EXPECT_GT(sea[2], sea[0]) << x;
    EXPECT_GT(sky[2], 100) << x;
  }
  banner->Unload();
}

}  // namespace
