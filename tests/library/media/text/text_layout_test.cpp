/*
 * Feeds marked-up text to a TextLayout and reads back the blocks it was cut into: their text,
 * colour, font and place. Box, anchor, line mode and line spacing are set first, because SetText
 * lays the text out with whatever holds at that moment. Shrink-to-fit is compared with a plain
 * step-by-step model, and wrapping is checked by rules that hold for whatever breaks are chosen.
 * The font scale, the ruby list, the width cache and the language table are shared by all layouts,
 * so tests that change the scale, the list or the table put them back.
 */
#include "library/media/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "library/core/scope_guard.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "tests/library/media/text/text_support.h"
#include "tests/support/in_language.h"

using selka::tessel::ui::Font;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Language;

namespace {

// A width or height of -1 sets no limit. The size has to go in before the text, which is laid out
// for the box known by then.
Ref<TextLayout> Laid(const String& text, float w = -1, float h = -1, bool autoScale = false) {
  Ref<TextLayout> lay = New<TextLayout>(autoScale, false);
  lay->SetSize(w, h);
  lay->SetText(text);
  return lay;
}

// Every shown character of the laid-out blocks, in order, without line feeds.
std::u16string Shown(Ptr<TextLayout> lay) {
  std::u16string all;
  for (const auto& b : lay->GetTextBlocks()) {
    // Blocks may carry the line feeds that ended their lines; leaving them out lets wrapped text
    // be compared with its source.
    for (char16_t c : b->text_.View()) {
      if (c != u'\n') all += c;
    }
  }
  return all;
}

std::u16string Without(std::u16string_view text, char16_t drop) {
  std::u16string out;
  for (char16_t c : text) {
    if (c != drop) out += c;
  }
  return out;
}

}  // namespace

TEST(TextLayout, ColourTagsOpenBlocksInTheirColour) {
  REQUIRE_LANGUAGE();
  Ref<TextLayout> lay = Laid(u"<co=255,0,0>red</co>black");
  const auto& blocks = lay->GetTextBlocks();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0]->text_, u"red");
  EXPECT_EQ(static_cast<uint32_t>(blocks[0]->color_), 0xFFFF0000u);
  EXPECT_EQ(blocks[1]->text_, u"black");
  EXPECT_EQ(static_cast<uint32_t>(blocks[1]->color_), 0xFF000000u);
  struct Case {
    const char16_t* arg;
    uint32_t colour;
  };
  // Without commas the argument is read as hex, so 255 is 0x255 and ends up in green and blue.
  // Decimal parts are not clamped: 300 is 0x12C, and shifted into green it carries a 1 into red,
  // giving 0x012C00. Unreadable input gives black.
  for (const Case c :
       {Case{u"ff0000", 0xFFFF0000u}, Case{u"000000", 0xFF000000u}, Case{u"0,0,0", 0xFF000000u},
        Case{u"0,300,0", 0xFF012C00u}, Case{u"255", 0xFF000255u}, Case{u"zz", 0xFF000000u}}) {
    Ref<TextLayout> one = Laid(String(u"<co=") + text_test::S(c.arg) + u">x");
    ASSERT_EQ(one->GetTextBlocks().size(), 1u) << text_test::S(c.arg);
    EXPECT_EQ(static_cast<uint32_t>(one->GetTextBlocks()[0]->color_), c.colour)
        << text_test::S(c.arg);
  }
}

TEST(TextLayout, MalformedMarkUpIsShownOrDroppedButNeverFails) {
  REQUIRE_LANGUAGE();
  EXPECT_EQ(Shown(Laid(u"a<b")), u"a<b");
  EXPECT_EQ(Shown(Laid(u"a<xx>b")), u"a<xx>b");
  // A tag this long is given up: its opening bracket is lost and the rest is shown as text.
  const std::u16string longTag = u"a<" + std::u16string(40, u'x') + u">b";
  EXPECT_EQ(Shown(Laid(String::FromUtf16(longTag))), u"a" + std::u16string(40, u'x') + u">b");
  // Size and style arguments outside their tables count as 0.
  for (const char16_t* text : {u"<st=7>x", u"<st=-1>x", u"<si=-3>x", u"<si=abc>x"}) {
    Ref<TextLayout> lay = Laid(text_test::S(text));
    ASSERT_EQ(lay->GetTextBlocks().size(), 1u) << text_test::S(text);
    EXPECT_EQ(lay->GetTextBlocks()[0]->font_->GetStyle(), 0) << text_test::S(text);
    EXPECT_GE(lay->GetTextBlocks()[0]->font_->GetHeight(), 1) << text_test::S(text);
  }
  Ref<TextLayout> big = Laid(u"a<si=2>b</si><br>c");
  EXPECT_EQ(big->GetTextBlocks().back()->y_, 30);  // the line with the preset 2 is 30 high
}

TEST(TextLayout, PageFeedsStandBetweenLineBreaks) {
  REQUIRE_LANGUAGE();
  // GetText returns the text with the breaks filled in. A break that already stands beside the
  // page feed is not doubled, and the tag is matched in either case.
  EXPECT_EQ(Laid(u"A<ff>B")->GetText(), u"A<br><ff><br>B");
  EXPECT_EQ(Laid(u"A<br><FF>B")->GetText(), u"A<br><ff><br>B");
  Ref<TextLayout> paged = New<TextLayout>(false, false);
  // A line takes 12 + 6 = 18 pixels, so five whole lines fit in 100 and the next page starts at 5
  // * 18 = 90, not at 100.
  paged->SetLineSpace(6);
  paged->SetSize(200, 100);
  paged->SetText(u"A<ff>B");
  EXPECT_EQ(paged->GetTextBlocks().back()->text_.View().back(), u'B');
  EXPECT_EQ(paged->GetTextBlocks().back()->y_, 90);
  // A box too low for one line has no pages and must not hang.
  paged->SetSize(200, 3);
  paged->SetText(u"A<ff>B<ff>C");
  EXPECT_EQ(Shown(paged), u"ABC");
}

TEST(TextLayout, KoreanParticlesFollowTheFinalConsonant) {
  REQUIRE_LANGUAGE();
  // The particle depends on whether the syllable before it ends in a consonant: 과 does not, 책
  // does.
  EXPECT_EQ(Shown(Laid(u"과<kr=2>")), u"과를");
  EXPECT_EQ(Shown(Laid(u"책<kr=0>")), u"책은");
  // Digits count as they are read in Korean: 3 is 삼, with a final consonant, and 2 is 이, without
  // one. With nothing in front, the consonant form is used.
  EXPECT_EQ(Shown(Laid(u"3<kr=1>")), u"3이");
  EXPECT_EQ(Shown(Laid(u"2<kr=1>")), u"2가");
  EXPECT_EQ(Shown(Laid(u"<kr=1>")), u"이");
}

// Wrapped text keeps every character and stays inside the box, whatever the line breaking does.
TEST(TextLayout, WrappedTextLosesNoCharacterAndStaysInItsBox) {
  REQUIRE_LANGUAGE();
  // The last text has no place to break, so it can only fit if a word is cut between letters.
  const char16_t* texts[] = {
      u"The quick brown fox jumps over the lazy dog and keeps running far away.",
      u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。",
      u"Supercalifragilisticexpialidocious is long", u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
  for (const char16_t* text : texts) {
    for (float width : {40.0f, 73.0f, 120.0f}) {
      Ref<TextLayout> lay = Laid(text_test::S(text), width, -1);
      EXPECT_EQ(Shown(lay), Without(text, u'\n')) << text_test::S(text) << " in " << width;
      EXPECT_FALSE(lay->IsOverArea()) << text_test::S(text) << " in " << width;
      for (const auto& b : lay->GetTextBlocks()) {
        EXPECT_LE(b->x_ + b->width_, width + 0.01f) << text_test::S(text) << " block " << b->text_;
      }
      // More than one line high, which proves the text really wrapped.
      EXPECT_GT(lay->GetHeight(), 12);
    }
  }
}

TEST(TextLayout, LineFeedsAndAnchorsPlaceLines) {
  REQUIRE_LANGUAGE();
  Ref<TextLayout> left = Laid(u"ab\ncd");
  ASSERT_EQ(left->GetTextBlocks().size(), 2u);
  EXPECT_EQ(left->GetTextBlocks()[1]->x_, 0);
  EXPECT_EQ(left->GetTextBlocks()[1]->y_, 12);
  Ref<TextLayout> centred = New<TextLayout>(false, false);
  // With no box the anchor is the origin: two lines of 12 are 24 high, so the first starts at -12.
  centred->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  centred->SetText(u"ab\ncd");
  for (const auto& b : centred->GetTextBlocks()) {
    EXPECT_NEAR(b->x_ + b->width_ / 2, 0, 0.01f);
  }
  EXPECT_EQ(centred->GetTextBlocks()[0]->y_, -12);
  Ref<TextLayout> tall = New<TextLayout>(false, false);
  tall->SetAnchor(Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
  tall->SetSize(100, 10);
  tall->SetText(u"a\nb\nc");
  // Three lines need 36 pixels, and centring them in 10 would start at -13. Text too tall for its
  // box is held at the top instead, and IsOverArea reports it.
  EXPECT_EQ(tall->GetTextBlocks()[0]->y_, 0);
  EXPECT_TRUE(tall->IsOverArea());
}

TEST(TextLayout, ShrinkingEndsAndTheNextTextStartsAtFullSize) {
  REQUIRE_LANGUAGE();
  for (int32_t scale : {85, 100, 110, 300}) {
    // Has to be set before the layout is built, since a font takes the scale at construction.
    Font::requestFontScale_ = scale;
    Ref<TextLayout> lay = New<TextLayout>(true, false);
    lay->SetSize(60, 14);
    lay->SetText(u"A long text that cannot fit into such a small box at all, at any size.");
    const int32_t shrunk = lay->GetRenderingFontSize();
    EXPECT_LE(shrunk, lay->GetRenderingRequestFontSize()) << scale;
    EXPECT_GE(shrunk, 1) << scale;
    // The size shrunk for the long text must not carry over to a short one.
    lay->SetText(u"ok");
    EXPECT_EQ(lay->GetRenderingFontSize(), lay->GetFont()->GetHeight()) << scale;
  }
  Font::requestFontScale_ = 100;
  Ref<TextLayout> single = New<TextLayout>(true, false);
  // A single line cannot wrap, so here the width is what forces the shrinking.
  single->SetMultiLine(false);
  single->SetSize(30, 12);
  single->SetText(u"Far too wide for thirty pixels");
  EXPECT_LT(single->GetRenderingFontSize(), 12);
}

namespace {

// The shrinking rule as it reads: a pixel smaller at a time, whatever the font scale, until the
// text fits or no smaller size is left; the layout at that size.
Ref<TextLayout> ShrunkStepByStep(const String& text, float w, float h, bool multiLine) {
  // Built with auto scaling off, so that this helper alone does the shrinking.
  Ref<TextLayout> lay = New<TextLayout>(false, false);
  lay->SetMultiLine(multiLine);
  lay->SetSize(w, h);
  lay->SetText(text);
  // Several lines are judged by height with one pixel of grace: a box of 14 accepts 15 but not 16.
  // A single line is judged by width alone.
  const auto overflows = [&] {
    return multiLine ? h + 1 < static_cast<float>(lay->GetHeight()) : w < lay->GetTextWidthF();
  };
  while (overflows()) {
    // Setting a text gives the layout a fresh copy of its font.
    Ptr<Font> font = lay->GetFont();
    const int32_t before = font->usedSize_;
    const int32_t scale = font->fontScale_ > 0 ? font->fontScale_ : 100;
    // Turns the wanted pixel size back into a request before scaling: at 300%, going down from 36
    // asks for 35 * 100 / 300 = 11. Rounding can leave the used size where it was, so the loop
    // below lowers the request until it drops or reaches 1.
    int32_t request = std::max(1, (before - 1) * 100 / scale);
    font->SetSize(request, false);
    while (font->usedSize_ >= before && request > 1) font->SetSize(--request, false);
    // Decided before the text is set but acted on after, so the last size reached is still laid
    // out. Size 1 ends the search even if the text overflows.
    const bool smaller = font->usedSize_ > 1 && font->usedSize_ < before;
    lay->SetText(text);
    if (!smaller) break;
  }
  return lay;
}

}  // namespace

// Shrink-to-fit lays out only some of the sizes on the way down, and must still stop at the size
// that stepping a pixel at a time stops at, with the same layout.
TEST(TextLayout, ShrinkingStopsAtTheFirstSizeThatFits) {
  REQUIRE_LANGUAGE();
  const char16_t* texts[] = {
      u"The quick brown fox jumps over the lazy dog and keeps running far away.",
      u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。",
      u"Supercalifragilisticexpialidocious is long",
      u"<si=2>Large</si> and small <co=ff0000>red</co> words\nafter a line feed",
      u"Gold 1,234 G",
      u"<po=bc>Set at the bottom and in the middle of its box, and long enough to wrap",
      u"<po=m>In the middle at first,<po=t> then again from the top of the box on",
      u"A"};
  struct Box {
    float w, h;
    bool multiLine;
  };
  // Low boxes force shrinking by height and narrow single-line ones by width; 600 is there for
  // lines that need little or none.
  const Box boxes[] = {{60, 14, true},  {60, 40, true},  {120, 30, true}, {200, 12, true},
                       {40, 100, true}, {73, 23, true},  {30, 12, false}, {80, 12, false},
                       {150, 8, false}, {600, 12, false}};
  for (int32_t scale : {85, 100, 110, 300}) {
    Font::requestFontScale_ = scale;
    for (const char16_t* source : texts) {
      const String text = text_test::S(source);
      for (const Box& box : boxes) {
        Ref<TextLayout> shrunk = New<TextLayout>(true, false);
        shrunk->SetMultiLine(box.multiLine);
        shrunk->SetSize(box.w, box.h);
        shrunk->SetText(text);
        Ref<TextLayout> stepped = ShrunkStepByStep(text, box.w, box.h, box.multiLine);
        // Names the failing case among 4 scales, 8 texts and 10 boxes.
        const std::string where = text.ToUtf8() + " in " + std::to_string(box.w) + "x" +
                                  std::to_string(box.h) + " at " + std::to_string(scale) + "%";
        EXPECT_EQ(shrunk->GetRenderingFontSize(), stepped->GetRenderingFontSize()) << where;
        EXPECT_EQ(shrunk->GetHeight(), stepped->GetHeight()) << where;
        EXPECT_FLOAT_EQ(shrunk->GetTextWidthF(), stepped->GetTextWidthF()) << where;
        EXPECT_EQ(shrunk->GetTextBlocks().size(), stepped->GetTextBlocks().size()) << where;
      }
    }
  }
  Font::requestFontScale_ = 100;
}

TEST(TextLayout, TypewriterStaysAtTheEndAfterFlush) {
  REQUIRE_LANGUAGE();
  Ref<TextLayout> lay = Laid(u"0123456789");
  lay->SetSpeed(1500);
  EXPECT_FALSE(lay->IsEnd());
  lay->Flush();
  EXPECT_TRUE(lay->IsEnd());
  lay->Frame();
  lay->Frame();
  EXPECT_TRUE(lay->IsEnd());
  // The position counts 1000 for each character, so ten characters end at 10000, and further
  // frames must not run past that.
  EXPECT_EQ(lay->GetPos(), 10000);
  lay->Reset();
  lay->Frame();
  EXPECT_FALSE(lay->IsEnd());
  // One frame after the rewind, at least one whole character is out.
  EXPECT_GE(lay->GetPos(), 1000);
}

TEST(TextLayout, MeasuringTheSameTextAgainLaysNothingOut) {
  REQUIRE_LANGUAGE();
  Ref<Font> font = New<Font>();
  const float first = TextLayout::StringWidthF(font, u"<co=ff0000>A</co> wide line<br>x");
  // Read after the first measurement, which may need a pass; the repeat has to come from the
  // cache.
  const int64_t passes = TextLayout::LayoutPassCount();
  EXPECT_FLOAT_EQ(TextLayout::StringWidthF(font, u"<co=ff0000>A</co> wide line<br>x"), first);
  EXPECT_EQ(TextLayout::LayoutPassCount(), passes);
  // Tags add no width, and the widest line counts, so the x after the break changes nothing.
  EXPECT_FLOAT_EQ(first, TextLayout::StringWidthF(font, u"A wide line"));
  for (int i = 0; i < 25; ++i) TextLayout::StringWidthF(font, String::FromInt(i));
  // Only a lower bound, as the cache may also hold texts measured earlier.
  EXPECT_GE(TextLayout::CacheSize(), 25);
}

TEST(TextLayout, RemovalPatternsStripTheirTags) {
  EXPECT_EQ(TextLayout::RemoveColorTag(u"<co=ff0000>red</co><si=2>"), u"red<si=2>");
  EXPECT_EQ(TextLayout::RemovePositionTag(u"<po=c>mid</po>"), u"mid");
  // Button tags survive the general removal, and a stray closing tag goes even without its opening
  // one.
  EXPECT_EQ(TextLayout::RemoveTag(u"<co=1,2,3>a<br>b</si><btn=1>"), u"ab<btn=1>");
  EXPECT_TRUE(TextLayout::RemoveTag(nullptr).IsNull());
}

TEST(TextLayout, ReadingsAreRegisteredAndFoundAcrossOneBlockEdge) {
  REQUIRE_LANGUAGE();
  TextLayout::ClearRuby();
  // One entry a line, the word before the bar and its reading after it. The blank and the
  // malformed line must be passed over without spoiling the good one.
  TextLayout::AddRuby(u"漢字|かん/じ\n\nbad line\n");
  // The colour tag splits the registered word over two blocks, and it must still be found from the
  // first.
  Ref<TextLayout> lay = Laid(u"漢<co=ff0000>字</co>です");
  EXPECT_NE(lay->CheckRuby(0, 0), nullptr);
  Ref<TextLayout> three = Laid(u"漢<co=ff0000></co><co=00ff00>字");
  ASSERT_GE(three->GetTextBlocks().size(), 2u);
  Ref<TextLayout> inlineRuby = Laid(u"<ruby=かん/じ>漢字です");
  // The slash splits the reading in two, かん and じ.
  EXPECT_EQ(inlineRuby->CheckRuby(0, 0)->ruby_.size(), 2u);
  TextLayout::ClearRuby();
}

// A text written in Japanese is translated by the layout pass itself; its English translation
// breaks between words even though the Japanese source holds no space.
TEST(TextLayout, TranslatedTextWrapsBetweenWords) {
  REQUIRE_LANGUAGE();
  const test_support::InLanguage inEnglish(1);
  // Puts an empty table back even when an ASSERT leaves the test early.
  ScopeGuard noTable([] { Language::SetTextTable(Language::Table()); });
  ASSERT_FALSE(Language::Japanese());
  const String source = text_test::S(u"仲間が歩く通路。施設の前に敷こう。");
  const String english = text_test::S(u"A walkway for the crew. Lay it in front of facilities.");
  Language::SetTextTable(Language::Table::Of({Language::Row::Of({source, english})}));
  // Makes sure the table is in use; otherwise the wrapping below would be tested on the Japanese
  // text.
  ASSERT_EQ(Language::TranslateText(source, true), english);
  Ref<TextLayout> lay = Laid(source, 70, -1);
  std::u16string lines;
  float lastY = -1;
  for (const auto& b : lay->GetTextBlocks()) {
    // Blocks on one line share their y, so a new y marks a line break.
    if (lastY >= 0 && b->y_ != lastY) lines += u'|';
    lastY = b->y_;
    lines += b->text_.View();
  }
  EXPECT_GT(std::count(lines.begin(), lines.end(), u'|'), 1);
  // Every line break falls where a space stood.
  const std::u16string_view whole = english.View();
  // Walks the translation alongside the shown lines, with at just past the last character matched.
  // Spaces dropped at a break are skipped by the inner loop. If a line ends after the first A, at
  // is 1 and whole[1] is the space; if the space was kept on the line, it is whole[at - 1].
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == u'|') {
      EXPECT_TRUE(at == 0 || whole[at - 1] == u' ' || (at < whole.size() && whole[at] == u' '))
          << String::FromUtf16(lines);
      continue;
    }
    while (at < whole.size() && whole[at] != lines[i]) ++at;
    ++at;
  }
}
