// The packaged archives outside the record store, read as the game reads them: the house banners
// of the strip below the game and the recommended-games screen's layout.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/online/lineup/lineup_form.h"
#include "game/surface/game_banner.h"
#include "library/app/i_application.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/media/seb.h"
#include "library/render/image/image.h"
#include "tests/support/pixel_frame.h"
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
  for (int i = 0; i < 200; ++i) {
    const int32_t before = banner->current_;
    banner->Load();
    ASSERT_NE(GameBanner::image_, nullptr);
    EXPECT_NE(banner->current_, before);
    EXPECT_EQ(GameBanner::image_->GetWidth(), 320);
    EXPECT_EQ(GameBanner::image_->GetHeight(), 50);
    shown.insert(banner->current_);
  }
  EXPECT_EQ(shown, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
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

// The layout set opens as the screen opens it: a packaged file read whole and loaded with record
// names off. The band is as high as the screen's room for it and as wide as the screen, and the
// download mark sits in the band below a 64 x 64 picture, starting left of its anchor.
TEST_F(BuiltAssetsTest, TheLineupLayoutHasItsBandAndDownloadMark) {
  using marrowtide::system::form::LineupForm;
  using selka::tessel::ui::Seb;
  const Array<uint8_t> data = selka::tessel::io::Storage::Read(
      selka::tessel::io::Storage::MEDIA_RESOURCE, false, LineupForm::LAYOUT_FILE);
  ASSERT_FALSE(data.IsNull());
  auto layout = New<selka::tessel::ui::ResourceManager>();
  layout->SetRecordNameBits(0);
  layout->Load(data, 3);
  ASSERT_FALSE(layout->seb.IsNull());
  ASSERT_GT(layout->seb.Length(), LineupForm::RESLINEUPLAY_SEB_DL);
  Ptr<Seb> band = layout->seb[LineupForm::RESLINEUPLAY_SEB_BG];
  Ptr<Seb> mark = layout->seb[LineupForm::RESLINEUPLAY_SEB_DL];
  ASSERT_NE(band, nullptr);
  ASSERT_NE(mark, nullptr);
  const Array<int32_t> sprite = band->GetSprite(0, 0);
  ASSERT_FALSE(sprite.IsNull());
  EXPECT_EQ(sprite[Seb::SP_H], 100);
  EXPECT_EQ(sprite[Seb::SP_W], 240);
  EXPECT_GE(sprite[Seb::SP_TEX_ID], 0);
  // The mark's foot stays inside the band: it is drawn at the picture's height + 19.
  EXPECT_GT(mark->GetMaxFrame(), 1);
  for (int32_t frame = 0; frame < mark->GetMaxFrame(); ++frame) {
    const Array<int32_t> piece = mark->GetSprite(frame, 0);
    ASSERT_FALSE(piece.IsNull()) << frame;
    EXPECT_LE(64 + 19 + piece[Seb::SP_TRANS_Y] + piece[Seb::SP_H], 96) << frame;
  }
  layout->Dispose();
}

}  // namespace
