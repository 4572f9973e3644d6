// The plain bubble, drawn from the pieces of the common set's bubble sheet.

#include <gtest/gtest.h>

#include "game/data/balloon.h"
#include "game/ids/sheet_ids.h"
#include "host/gpu/gpu.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/game/data/table_support.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/target_graphics.h"

using marrowtide::data::Balloon;
using marrowtide::main::ResCom;
using media_test::SheetBytes;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

class BalloonDrawTest : public graphics_test::TargetGraphicsTest {
 protected:
  void SetUp() override {
    TargetGraphicsTest::SetUp();
    if (IsSkipped()) return;
    app_ = table_support::App();
    app_->resCom_ = New<ResourceManager>();
    app_->resCom_->seb = Array<Ref<Seb>>(ResCom::RESCOM_SEB_FUKIDASHI_BASE + 1);
    app_->resCom_->img = Array<Ref<Image>>::Of({Image::CreateImage(32, 32)});
  }
  void TearDown() override {
    if (app_ != nullptr) app_->resCom_ = nullptr;
    TargetGraphicsTest::TearDown();
  }
  // A bubble sheet whose left end, middle and right end are the given widths, and a tail.
  void SetPieces(int32_t left, int32_t middle, int32_t right) {
    SheetBytes b;
    b.Version1(1, 4).S16(4);
    b.Textured(0, 0, 0, 0, 0, 0, left, 20);
    b.Textured(1, 0, 0, 0, 0, 0, middle, 20);
    b.Textured(2, 0, 0, 0, 0, 0, right, 20);
    b.Textured(3, 0, 0, 0, 0, 0, 6, 6);
    auto seb = New<Seb>(b.Signed());
    seb->SetResource(app_->resCom_);
    app_->resCom_->seb[ResCom::RESCOM_SEB_FUKIDASHI_BASE] = seb;
  }
  Ref<marrowtide::main::AppData> app_;
};

// A right end wider than the left leaves room to stretch with nothing inside, and a middle piece
// of no width never fills any: both must end with the right end drawn.
TEST_F(BalloonDrawTest, APlainBubbleEndsWhenItsMiddleCannotGrow) {
  SetPieces(4, 8, 10);
  Balloon::DrawFukidashi(g_, 0, 120, 100);
  SetPieces(4, 0, 4);
  Balloon::DrawFukidashi(g_, -60, 120, 100);
  SetPieces(4, 8, 4);
  Balloon::DrawFukidashi(g_, -60, 120, 100, 3, 5);
  EXPECT_EQ(g_->GetRenderModeOperator(), Graphics::OP_REPL);
}

}  // namespace
