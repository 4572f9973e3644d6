// The diagnostic overlay's layouts: labels first, a column of four entries in the compact layout
// and a row of seven along the band in the strip layout.

#include "game/boot/print_form.h"

#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "tests/support/fresh_game.h"
#include "tests/support/pixel_frame.h"

using marrowtide::form::PrintForm;
using marrowtide::main::AppData;
using selka::tessel::ui::Graphics;

namespace {

// Each test starts as a new process of the game would, whatever the tests before it left.
class PrintFormTest : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(PrintFormTest, EntriesFollowTheLayout) {
  AppData::CreateForTools();
  auto form = New<PrintForm>();
  form->Init();
  std::array<int32_t, 2> compact{}, strip{};
  std::optional<std::string> missing;
  pixel_test::Frame frame = pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        form->Draw(g);
        compact = {form->pos_[0], form->pos_[1]};
        form->screenHeight_ = 280;
        form->Draw(g);
        strip = {form->pos_[0], form->pos_[1]};
      },
      missing);
  ASSERT_FALSE(missing) << *missing;
  ASSERT_FALSE(frame.rgba.empty());
  EXPECT_EQ(form->loop_, 2);
  // Four entries from y 24, 12 apart.
  EXPECT_EQ(compact, (std::array<int32_t, 2>{2, 24 + 4 * 12}));
  // Seven entries of widths 21, 42, 28, 49, 21, 21, 21, each 5 apart.
  EXPECT_EQ(strip, (std::array<int32_t, 2>{2 + 21 + 42 + 28 + 49 + 3 * 21 + 7 * 5, 240}));
  // The strip's band is white while figures are shown.
  EXPECT_EQ(frame.At(200, 259), (pixel_test::Rgb{255, 255, 255}));
}

// Hidden, the compact layout draws nothing and the strip only its black band.
TEST_F(PrintFormTest, AHiddenOverlayDrawsOnlyTheStripsBand) {
  AppData::CreateForTools();
  auto form = New<PrintForm>();
  form->Init();
  form->mode_ = PrintForm::MODE_HIDDEN;
  std::array<int32_t, 2> pos{};
  std::optional<std::string> missing;
  pixel_test::Draw(
      [&](Ptr<Graphics> g) {
        form->Draw(g);
        pos = {form->pos_[0], form->pos_[1]};
      },
      missing);
  EXPECT_EQ(pos, (std::array<int32_t, 2>{2, 24}));
}

// The labels show for the first 39 drawn frames and the figures from the 40th; the labels-only
// mode keeps them.
TEST_F(PrintFormTest, TheFiguresReplaceTheLabelsAtTheFortiethFrame) {
  AppData::CreateForTools();
  auto form = New<PrintForm>();
  form->Init();
  // The first entry, the frame rate, in the compact column.
  auto firstEntry = [&](int32_t loopBefore, int32_t mode) {
    std::optional<std::string> missing;
    pixel_test::Frame frame = pixel_test::Draw(
        [&](Ptr<Graphics> g) {
          // Its texts are black, drawn over the game: here over white.
          g->FillRect(0, 0, 240, 280, marrowtide::main::Rgb(255, 255, 255));
          form->mode_ = mode;
          form->loop_ = loopBefore;
          form->Draw(g);
        },
        missing);
    EXPECT_FALSE(missing) << *missing;
    std::vector<pixel_test::Rgb> pixels;
    for (int y = 26; y < 36; ++y) {
      for (int x = 2; x < 23; ++x) pixels.push_back(frame.At(x, y));
    }
    return pixels;
  };
  const auto label = firstEntry(38, PrintForm::MODE_FIGURES);
  EXPECT_NE(firstEntry(39, PrintForm::MODE_FIGURES), label) << "the 40th frame shows figures";
  EXPECT_EQ(firstEntry(39, PrintForm::MODE_LABELS), label) << "labels only";
}

}  // namespace
