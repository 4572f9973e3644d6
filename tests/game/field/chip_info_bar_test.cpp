// The bar at the foot of the field that names the facility under the cursor, on real pixels from
// a stand-in bar: across the field between the side soft keys, and in the overlap layout on a
// narrow game shrunk with the side view, still at the field's foot where its texts are.

#include <gtest/gtest.h>

#include "game/field/game_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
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
using marrowtide::surface::GamePad;
using marrowtide::surface::GameView;
using marrowtide::surface::SurfaceManager;
using pixel_test::Frame;
using pixel_test::Rgb;
using selka::tessel::ui::EngineColor;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

constexpr Rgb kRed{255, 0, 0};
// The stand-in bar's pieces: caps and middle, 8 wide and 21 high.
constexpr int kPieceW = 8;
constexpr int kBarH = 21;

class ChipInfoBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedPad_ = SurfaceManager::gpad_;
    pad_ = New<GamePad>();
    pad_->SetScaleRatio(75);
    SurfaceManager::gpad_ = pad_;
    view_ = GameView::GetInstance();
    view_->SetScaleRatio(100);
    form_ = New<GameForm>();
  }
  void TearDown() override {
    SurfaceManager::gpad_ = savedPad_;
    form_ = nullptr;
    app_->resGame_ = nullptr;
    Collect();
  }
  // The stand-in set, made anew for each drawn frame, since each frame runs on a context of its
  // own.
  void MakeBar() {
    app_->resGame_ = New<ResourceManager>();
    app_->resGame_->seb = Array<Ref<Seb>>(ResGame::RESGAME_SEB_BTMBAR + 1);
    app_->resGame_->img = Array<Ref<Image>>::Of(
        {test_support::SolidPicture(kPieceW, kBarH, EngineColor{1, 0, 0, 1})});
    app_->resGame_->seb[ResGame::RESGAME_SEB_BTMBAR] =
        test_support::PlainSheet(app_->resGame_, 3, kPieceW, kBarH);
  }
  Frame Draw(int32_t mode, int32_t width, int32_t height) {
    std::optional<std::string> missing;
    Frame frame = pixel_test::Draw(
        [&](Ptr<Graphics> g) {
          MakeBar();
          pad_->mode_ = mode;
          view_->SetSize(width, height);
          form_->DrawChipInfo(g, nullptr, 0, 0, 0);
        },
        missing);
    if (missing) ADD_FAILURE() << "reached " << *missing;
    return frame;
  }

  test_support::FreshGame fresh_;
  Ref<AppData> app_;
  Ref<GamePad> savedPad_;
  Ref<GamePad> pad_;
  Ref<GameView> view_;
  Ref<GameForm> form_;
};

// A field 240 high: the bar's top is 21 above the foot, the whole width across.
TEST_F(ChipInfoBarTest, TheBarLiesAtTheFieldsFootAcrossIt) {
  const Frame frame = Draw(GamePad::MODE_PLAIN, 240, 240);
  EXPECT_NE(frame.At(120, 218), kRed);
  EXPECT_EQ(frame.At(120, 220), kRed);
  EXPECT_EQ(frame.At(1, 230), kRed);
  EXPECT_EQ(frame.At(238, 230), kRed);
}

// The overlap layout on a game 240 wide keeps 18 pixels for each side soft-key column: the bar is
// shrunk to the 204 between them and its top stands 3 lower for it, 17 above the foot of a field
// 250 high; it no longer falls below the screen.
TEST_F(ChipInfoBarTest, InTheOverlapLayoutTheShrunkBarStaysAtTheFieldsFoot) {
  const Frame frame = Draw(GamePad::MODE_OVERLAP, 240, 250);
  EXPECT_NE(frame.At(120, 231), kRed);
  EXPECT_EQ(frame.At(120, 235), kRed);
  EXPECT_EQ(frame.At(120, 248), kRed);
  EXPECT_EQ(frame.At(19, 240), kRed);
  EXPECT_NE(frame.At(16, 240), kRed);
  EXPECT_EQ(frame.At(220, 240), kRed);
  EXPECT_NE(frame.At(224, 240), kRed);
}

}  // namespace
