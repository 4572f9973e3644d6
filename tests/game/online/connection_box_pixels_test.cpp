// The connection box on real pixels, its window from small stand-in sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "game/online/connect_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "host/gpu/gpu.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/game/data/table_support.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_sheet.h"

namespace marrowtide::system::form {
namespace {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

// Fills the window slots of the shared AppData with plain sheets before a test and empties them
// afterwards.
class ConnectBoxPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = table_support::App();
    app_->resWindow_ = New<ResourceManager>();
    // SetSheet writes into this array, so it must exist first. Slots 4 to 6 are filled; 0 to 3
    // stay null.
    app_->resWindow_->seb = Array<Ref<Seb>>(7);
    app_->resWindow_->img = Array<Ref<Image>>::Of({Image::CreateImage(32, 32)});
    for (int32_t seb : {4, 5}) SetSheet(seb, 4, 6);
    SetSheet(6, 1, 16);
  }
  void TearDown() override {
    app_->resWindow_ = nullptr;
    // Runs after the reference is dropped, since resources still reachable could not be collected.
    Collect();
  }
  void SetSheet(int32_t index, int32_t frames, int32_t size) {
    app_->resWindow_->seb[index] = test_support::PlainSheet(app_->resWindow_, frames, size, size);
  }
  Ref<main::AppData> app_;
};

TEST_F(ConnectBoxPixels, TheBoxShowsItsTextInsideTheWindow) {
  std::optional<std::string> missing;
  std::string failure;
  Ref<ConnectForm> box = New<ConnectForm>();
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        // The view must have the frame's size before the box draws, or the scanned area below
        // would not match.
        surface::GameView::GetInstance()->SetSize(pixel_test::kWidth, pixel_test::kHeight);
        // A failure while drawing is kept as text and reported by the check after Draw, instead of
        // escaping through it.
        try {
          box->Draw(g);
        } catch (const Exception& e) {
          failure = e.ToString().ToUtf8();
        }
      },
      missing);
  // Draw names what it lacks here, and the test is then skipped rather than failed.
  if (missing) GTEST_SKIP() << "needs " << *missing;
  EXPECT_EQ(failure, "");
  ASSERT_FALSE(frame.rgba.empty());
  if (const char* folder = std::getenv("MT_FRAME_FOLDER")) {
    const std::vector<uint8_t> png = host::gpu::EncodePng(frame.rgba, frame.width, frame.height);
    std::ofstream(std::string(folder) + "/connect_box.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // The text's strokes are dark on the light box, and begin left of its centre.
  int32_t dark = 0;
  // Starts at the frame's width, so a picture without dark pixels also fails the upper bound
  // below.
  int32_t leftmost = pixel_test::kWidth;
  for (int32_t y = 125; y < 175; ++y) {
    for (int32_t x = 30; x < 210; ++x) {
      const pixel_test::Rgb c = frame.At(x, y);
      if (c[0] < 90 && c[1] < 90 && c[2] < 90) {
        ++dark;
        leftmost = std::min(leftmost, x);
      }
    }
  }
  EXPECT_GT(dark, 20);
  // The first stroke must fall in columns 91 to 119, left of 120, the middle of the scanned
  // columns 30 to 210.
  EXPECT_GT(leftmost, 90);
  EXPECT_LT(leftmost, 120);
}

}  // namespace
}  // namespace marrowtide::system::form
