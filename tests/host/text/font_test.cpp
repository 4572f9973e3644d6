// Fonts found through fontconfig: fallback across faces, styles, and measuring that matches the
// drawn line.

#include "host/text/font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// The text layout measures a line again each time a character joins it, and measuring takes
// over what it shaped for the shorter line: every prefix must still measure as the line that is
// drawn, across kerning, ligatures, marks, faces that change within the line and right-to-left
// runs, and with other texts measured in between. The font keeps the glyphs of the short pieces
// it shaped and the widths of short whole texts, so the second round, in the other order, takes
// them from what the first kept: the lines behind a long lead are too long to be kept whole, and
// their pieces come from the first round's. A piece must not be taken for one that stands among
// other characters.
// Lines across kerning, ligatures, marks, faces that change within the line, right-to-left runs,
// characters beyond 16 bits and invisible ones.
const std::u16string kGrowingTexts[] = {
    u"AVAWAY To. Wave, Ty Yo LT",
    u"office efficient flaffle",
    u"こんにちは、世界！ｺﾞｰﾙﾄﾞ 1,234Ｇ",
    u"Gold あ漢ｱ€Ω Captain Mara",
    u"e\u0301a\u0308o\u0302 n\u0303 cafe\u0301",
    u"مرحبا بالعالم abc",
    u"abc שלום עולם",
    u"नमस्ते दुनिया",
    u"⚓ \U0001F3F4\u200D\u2620\uFE0F ok",
    u"x  y\u200Bz\u00AD\t.",
};

TEST(FontTest, GrowingLinesMeasureAsTheirDrawnLines) {
  auto font = Font::Builtin();
  const auto& texts = kGrowingTexts;
  for (int round = 0; round < 2; ++round) {
    for (int size : {12, 24}) {
      for (FontStyle style : {FontStyle::kNormal, FontStyle::kBold}) {
        for (size_t t = 0; t < std::size(texts); ++t) {
          const std::u16string& text = texts[round == 0 ? t : std::size(texts) - 1 - t];
          const std::u16string led = u"A lead that is longer than any text kept whole: " + text;
          const size_t lead = led.size() - text.size();
          for (size_t n = 1; n <= text.size(); ++n) {
            const std::u16string_view prefix = std::u16string_view(text).substr(0, n);
            EXPECT_EQ(font->MeasureWidth(prefix, size, style),
                      font->Layout(prefix, size, style).advance)
                << "prefix of " << n << " units at " << size;
            const std::u16string_view line = std::u16string_view(led).substr(0, lead + n);
            EXPECT_EQ(font->MeasureWidth(line, size, style),
                      font->Layout(line, size, style).advance)
                << "led prefix of " << n << " units at " << size;
            if (n % 7 == 0) font->MeasureWidth(u"W", size, style);
          }
          // Shorter again, after the whole line.
          const std::u16string_view half = std::u16string_view(text).substr(0, text.size() / 2);
          EXPECT_EQ(font->MeasureWidth(half, size, style), font->Layout(half, size, style).advance);
        }
      }
    }
  }
}

// A line measured unit by unit, a surrogate pair split across two steps, gives every prefix the
// width that measuring the whole prefix gives, also where another unit was tried first or
// several units join at once.
TEST(FontTest, ALineMeasuredAsItGrowsMeasuresAsItsWholePrefixes) {
  auto font = Font::Builtin();
  LineMeasure line;
  for (int size : {12, 24}) {
    for (FontStyle style : {FontStyle::kNormal, FontStyle::kBold}) {
      for (const std::u16string& text : kGrowingTexts) {
        line.Start(font, size, style);
        ASSERT_TRUE(line.Holds(font.get(), size, style));
        EXPECT_FALSE(line.Holds(font.get(), size + 1, style));
        for (size_t n = 0; n < text.size(); ++n) {
          const std::u16string prefix = text.substr(0, n + 1);
          if (n % 3 == 1) line.WidthWith(u'W');
          EXPECT_EQ(line.WidthWith(text[n]), font->Layout(prefix, size, style).advance)
              << "prefix of " << n + 1 << " units at " << size;
          EXPECT_EQ(line.WidthWith(text[n]), font->MeasureWidth(prefix, size, style));
          if (n % 5 == 4) {
            line.Start(font, size, style);
            line.Append(prefix);
          } else {
            line.Append(text.substr(n, 1));
          }
          ASSERT_EQ(line.Length(), n + 1);
        }
      }
    }
  }
  // A high surrogate that no low one follows is measured as it stands.
  line.Start(font, 16, FontStyle::kNormal);
  line.Append(u"ab\xD83D");
  EXPECT_EQ(line.WidthWith(u'c'), font->MeasureWidth(u"ab\xD83D"
                                                     u"c",
                                                     16, FontStyle::kNormal));
}

// The horizontal middle of a glyph's ink, in pixels from the line's left.
double InkMiddle(const PlacedGlyph& g) {
  double sum = 0, weighted = 0;
  for (int row = 0; row < g.height; ++row) {
    for (int col = 0; col < g.width; ++col) {
      const double c = g.coverage[static_cast<size_t>(row) * g.width + col];
      sum += c;
      weighted += c * (col + 0.5);
    }
  }
  return sum > 0 ? g.x + weighted / sum : g.x;
}

// At small sizes whole-pixel advances are a large part of a letter: glyphs put on them leave
// gaps inside words and crowd others ("Golden gaunt lets", "Drift wood staff" at 9 px). The
// space between each two letters must follow the line as a large size draws it, within what
// hinting moves a stem by (whole-pixel pens are off by up to a pixel), while the line keeps its
// measured width.
TEST(FontTest, LettersOfSmallTextStandWhereTheirAdvancesPutThem) {
  auto font = Font::Builtin();
  const std::u16string texts[] = {u"Golden gauntlets", u"Driftwood staff", u"Rusty cutlass",
                                  u"Feather of second chances", u"Whalebone bow"};
  constexpr int kLarge = 8;
  for (int size : {8, 9, 10, 11, 13}) {
    for (const std::u16string& text : texts) {
      const LineLayout small = font->Layout(text, size, FontStyle::kNormal);
      const LineLayout large = font->Layout(text, size * kLarge, FontStyle::kNormal);
      EXPECT_EQ(small.advance, font->MeasureWidth(text, size, FontStyle::kNormal));
      ASSERT_EQ(small.glyphs.size(), large.glyphs.size());
      std::vector<double> got, want;
      for (size_t i = 0; i < small.glyphs.size(); ++i) {
        if (small.glyphs[i].width == 0) continue;  // spaces
        got.push_back(InkMiddle(small.glyphs[i]));
        want.push_back(InkMiddle(large.glyphs[i]) / kLarge);
      }
      // The line may end a little before or after the large line scaled down: it ends where
      // it is measured to.
      const double stretch = (got.back() - got.front()) / (want.back() - want.front());
      EXPECT_NEAR(stretch, 1.0, 0.05);
      for (size_t i = 1; i < got.size(); ++i) {
        EXPECT_NEAR(got[i] - got[i - 1], (want[i] - want[i - 1]) * stretch, 0.4)
            << "letters " << i - 1 << " and " << i << " of the visible ones in '"
            << std::string(text.begin(), text.end()) << "' at " << size << " px";
      }
    }
  }
}

TEST(FontTest, AnUnknownPatternStillFindsAFace) {
  auto font = Font::Load("No Such Family Anywhere");
  EXPECT_GT(font->MeasureWidth(u"abc", 12, FontStyle::kNormal), 0);
}

}  // namespace
}  // namespace host::text
