// Real pixels of the sprite-digit numbers: every glyph of the test sheets is a block of its own
// colour, so a read-back pixel tells which glyph was drawn there.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/pixel_frame.h"

using marrowtide::ext::util::Lib;
using marrowtide::main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

using pixel_test::Frame;
using pixel_test::kBlack;
using pixel_test::Rgb;

constexpr int kGlyphW = 6;
constexpr int kGlyphH = 8;

// Frame k of a sheet is a block coloured (40 + 10k, green of the sheet, 0); frame 11, the comma,
// is a small white block.
Ref<Seb> DigitSheet(int32_t green) {
  media_test::SheetBytes b;
  b.Version1(1, 16).S16(16);
  for (int32_t k = 0; k < 16; ++k) {
    const bool comma = k == 11;
    const uint32_t argb =
        comma ? 0xFFFFFFFFu : 0xFF000000u | uint32_t(40 + 10 * k) << 16 | uint32_t(green) << 8;
    b.Shape(k, Seb::TEXID_FRECT, 0, 0, comma ? 2 : kGlyphW, comma ? 2 : kGlyphH, argb);
  }
  return New<Seb>(b.Signed());
}

Rgb Glyph(int32_t k, int32_t green) { return {40 + 10 * k, green, 0}; }
constexpr Rgb kComma{255, 255, 255};

class LibNumberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ptr<AppData> app = AppData::CreateForTools();
    Lib::Setup(app);
    saved_ = app->resCom_;
    Ref<ResourceManager> res = New<ResourceManager>();
    res->img = Array<Ref<selka::tessel::ui::Image>>(0);
    res->seb = Array<Ref<Seb>>(60);
    for (int32_t sheet : {Lib::SEB_NUM_MINUS, Lib::SEB_NUM, Lib::SEB_NUM_PLUS, Lib::SEB_MINI_NUM,
                          Lib::SEB_MINI_NUM_MINUS, marrowtide::main::ResCom::RESCOM_SEB_GRADE}) {
      res->seb[sheet] = DigitSheet(sheet);
    }
    app->resCom_ = res;
  }
  void TearDown() override { AppData::CreateForTools()->resCom_ = saved_; }

  Frame Draw(std::function<void(Ptr<Graphics>)> draw) { return pixel_test::Draw(draw, missing_); }

  Ref<ResourceManager> saved_;
  std::optional<std::string> missing_;
};

#define SKIP_IF_MISSING() \
  if (missing_) GTEST_SKIP() << "needs " << *missing_

TEST_F(LibNumberTest, CommasNeverPrecedeTheFirstDigitAndTakeARoomOfTheirOwn) {
  // A comma takes its 2-pixel glyph and a pixel's gap before it, and sits at the digits' foot,
  // its lower row a pixel below them.
  constexpr int kCommaRoom = 3;
  Array<int32_t> box;
  const Frame f = Draw([&](Ptr<Graphics> g) {
    // Sign and six digits: −123456 reads "-123,456".
    box = Lib::DrawCommaNum(g, -123456, 10, 20, 0, false, true).Clone();
    Lib::DrawCommaNum(g, 1234567, 10, 60, 0, true, true);
    Lib::DrawCommaNum(g, 999, 10, 100, 0, true, true);
  });
  SKIP_IF_MISSING();
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(box[0], 10);
  EXPECT_EQ(box[1], 10 + 7 * kGlyphW + kCommaRoom);
  const int32_t minus = Lib::SEB_NUM_MINUS;
  // The minus sign, one pixel lower, then the digits; the last three stand right of the comma.
  EXPECT_EQ(f.At(12, 21), Glyph(15, minus));
  EXPECT_EQ(f.At(12, 20), kBlack);
  EXPECT_EQ(f.At(17, 20), Glyph(1, minus));
  EXPECT_EQ(f.At(33, 20), Glyph(3, minus));
  EXPECT_EQ(f.At(37, 20), Glyph(4, minus));
  EXPECT_EQ(f.At(54, 20), Glyph(6, minus));
  // One comma, between the third and the fourth digit, over neither; none over the sign.
  EXPECT_EQ(f.At(34, 27), kBlack);
  EXPECT_EQ(f.At(35, 27), kComma);
  EXPECT_EQ(f.At(36, 28), kComma);
  EXPECT_EQ(f.At(35, 26), kBlack);
  EXPECT_EQ(f.At(14, 27), Glyph(15, minus));

  const int32_t plain = Lib::SEB_NUM;
  EXPECT_EQ(f.At(11, 60), Glyph(1, plain));
  EXPECT_EQ(f.At(17, 67), kComma);  // 1,234,567
  EXPECT_EQ(f.At(19, 67), Glyph(2, plain));
  EXPECT_EQ(f.At(38, 67), kComma);
  EXPECT_EQ(f.At(40, 67), Glyph(5, plain));
  EXPECT_EQ(f.At(57, 60), Glyph(7, plain));
  EXPECT_EQ(f.At(8, 67), kBlack);
  // Three digits take no comma.
  for (int x = 8; x < 28; ++x) EXPECT_NE(f.At(x, 107), kComma) << x;
}

TEST_F(LibNumberTest, SignsUnitsAndAnchors) {
  Array<int32_t> right;
  const Frame f = Draw([&](Ptr<Graphics> g) {
    // Zero with a leading sign is drawn with a plus from the plus sheet.
    Lib::DrawCommaNum(g, 0, 10, 20, 0, false, true);
    // A price that cannot be paid: the minus sheet without its sign.
    Lib::DrawCommaNum(g, -50, 10, 40, 0, true, true, true);
    // No sign at all, whatever the other flags say.
    Lib::DrawCommaNum(g, -5, 10, 60, 0, false, true, false, true);
    // Right-aligned with the unit: the reserved width ends at x.
    right = Lib::DrawMoney(g, 7, 100, 80, Graphics::ANCHOR_RIGHT, true).Clone();
    Lib::DrawMiniNum(g, -7, 100, 100, Graphics::ANCHOR_CENTER);
    Lib::DrawFreeBattleRank(g, 8, 10, 120);
  });
  SKIP_IF_MISSING();
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(11, 21), Glyph(14, Lib::SEB_NUM_PLUS));
  EXPECT_EQ(f.At(17, 20), Glyph(0, Lib::SEB_NUM_PLUS));
  EXPECT_EQ(f.At(11, 40), Glyph(5, Lib::SEB_NUM_MINUS));
  EXPECT_EQ(f.At(11, 60), Glyph(5, Lib::SEB_NUM_MINUS));
  EXPECT_EQ(right[0], 100 - 2 * kGlyphW);
  EXPECT_EQ(right[1], 100);
  EXPECT_EQ(f.At(89, 80), Glyph(7, Lib::SEB_NUM));
  EXPECT_EQ(f.At(95, 80), Glyph(10, Lib::SEB_NUM));
  // The unit mark starts one pixel right of the last digit and ends one pixel beyond x.
  EXPECT_EQ(f.At(100, 80), Glyph(10, Lib::SEB_NUM));
  EXPECT_EQ(f.At(101, 80), kBlack);
  // Two small glyphs centred on x.
  EXPECT_EQ(f.At(94, 100), Glyph(10, Lib::SEB_MINI_NUM_MINUS));
  EXPECT_EQ(f.At(100, 100), Glyph(7, Lib::SEB_MINI_NUM_MINUS));
  EXPECT_EQ(f.At(106, 100), kBlack);
  // Rank 8: the last badge and two plus marks.
  EXPECT_EQ(f.At(10, 120), Glyph(6, marrowtide::main::ResCom::RESCOM_SEB_GRADE));
  EXPECT_EQ(f.At(19 + kGlyphW - 1, 122), Glyph(14, Lib::SEB_NUM_PLUS));
  EXPECT_EQ(f.At(28 + kGlyphW - 1, 122), Glyph(14, Lib::SEB_NUM_PLUS));
}

}  // namespace
