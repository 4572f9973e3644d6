// Fonts found through fontconfig: fallback across faces, styles, and measuring that matches the
// drawn line.

#include "host/text/font.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host::text {
namespace {

TEST(FontTest, EveryCharacterOfAMixedLineFindsAFace) {
  CheckFontsAvailable();
  auto font = Font::Builtin();
  const std::u16string text = u"Aあ漢ｱ€Ω";
  const LineLayout layout = font->Layout(text, 20, FontStyle::kNormal);
  ASSERT_EQ(layout.glyphs.size(), text.size());
  for (const PlacedGlyph& g : layout.glyphs) {
    EXPECT_GT(g.width * g.height, 0) << "an empty glyph stands for a missing character";
  }
  EXPECT_GT(layout.lineHeight, 20);
  EXPECT_EQ(Font::Load("Fonts/default-ja-jp")->PrimaryFile(), font->PrimaryFile());
}

TEST(FontTest, MeasuringAgreesWithTheRenderedLine) {
  auto font = Font::Builtin();
  const std::u16string text = u"Gold 1,234Ｇ ｺﾞｰﾙﾄﾞ";
  for (int size : {9, 12, 16, 31}) {
    for (FontStyle style : {FontStyle::kNormal, FontStyle::kBold, FontStyle::kItalic}) {
      int w = 0, h = 0;
      const auto rgba = font->RenderLine(text, size, style, w, h);
      EXPECT_EQ(static_cast<float>(w), std::ceil(font->MeasureWidth(text, size, style)));
      EXPECT_EQ(h, font->LineHeight(size));
      int ink = 0;
      for (size_t i = 3; i < rgba.size(); i += 4) ink += rgba[i] > 0;
      EXPECT_GT(ink, 0);
    }
  }
  EXPECT_GT(font->MeasureWidth(u"bold", 16, FontStyle::kBold),
            font->MeasureWidth(u"bold", 16, FontStyle::kNormal));
  EXPECT_EQ(font->MeasureWidth(u"", 16, FontStyle::kNormal), 0);
  // Half-width kana are narrower than full-width ones: the texts rely on it.
  EXPECT_LT(font->MeasureWidth(u"ｱ", 16, FontStyle::kNormal),
            font->MeasureWidth(u"ア", 16, FontStyle::kNormal));
}

TEST(FontTest, AnUnknownPatternStillFindsAFace) {
  auto font = Font::Load("No Such Family Anywhere");
  EXPECT_GT(font->MeasureWidth(u"abc", 12, FontStyle::kNormal), 0);
}

}  // namespace
}  // namespace host::text
