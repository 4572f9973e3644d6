/*
 * Pins down how a TextContents keeps a text with its size, colour and style, and remembers which
 * of those were left at their defaults. Constructors and setters both update these marks, and a
 * style change also rewrites the outline colour Color2, so the order of calls matters.
 */
#include "library/media/text/text_contents.h"

#include <gtest/gtest.h>

#include "library/core/core.h"
#include "library/render/graphics/graphics.h"

namespace {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextContents;
using Styles = TextContents::Styles;

TEST(TextContents, ConstructorsMarkWhatTheyLeftAtItsDefault) {
  const int32_t black = Graphics::GetColorOfRGB(0, 0, 0);
  const int32_t red = Graphics::GetColorOfRGB(255, 0, 0);
  TextContents plain = String(u"Deck");
  EXPECT_EQ(plain.GetColor(), black);
  EXPECT_EQ(plain.GetFontSize(), TextContents::DEFAULT_SIZE);
  EXPECT_EQ(plain.GetStyle(), Styles::Plain);
  EXPECT_EQ(plain.Color2, 0);
  EXPECT_TRUE(plain.IsSizeDefault() && plain.IsColorDefault() && plain.IsStyleDefault());
  // Setting one value clears its own mark and leaves the other two standing.
  plain.SetFontSize(20);
  EXPECT_FALSE(plain.IsSizeDefault());
  EXPECT_TRUE(plain.IsColorDefault() && plain.IsStyleDefault());

  struct Case {
    TextContents made;
    bool size, color, style;
  };
  // An int as third argument is a size and a Styles value a style; 0 as outline colour means none
  // was given.
  for (const Case& c : {Case{TextContents(u"a", red), true, false, true},
                        Case{TextContents(u"a", red, 9), false, false, true},
                        Case{TextContents(u"a", red, Styles::Bold, 0), true, false, false},
                        Case{TextContents(u"a", red, Styles::Bold, 0, 9), false, false, false}}) {
    EXPECT_EQ(c.made.IsSizeDefault(), c.size);
    EXPECT_EQ(c.made.IsColorDefault(), c.color);
    EXPECT_EQ(c.made.IsStyleDefault(), c.style);
    EXPECT_EQ(c.made.GetColor(), red);
  }
  // A given outline colour replaces the style's own.
  EXPECT_EQ(TextContents(u"a", red, Styles::Bold, red).Color2, red);
  EXPECT_EQ(TextContents(u"a", red, Styles::Bold, 0).Color2, black);
}

TEST(TextContents, StylesSetTheirBitsAndOutline) {
  const int32_t red = Graphics::GetColorOfRGB(255, 0, 0);
  TextContents t(u"Sail");
  t.SetStyle(Styles::Bold);
  EXPECT_TRUE(t.IsBold());
  EXPECT_FALSE(t.IsStyleDefault());
  t.Color2 = red;
  EXPECT_EQ(t.Color2, red);
  // Setting a style again writes its own outline over the red, so a custom Color2 has to come
  // after SetStyle.
  t.SetStyle(Styles::Bold);
  EXPECT_EQ(t.Color2, Graphics::GetColorOfRGB(0, 0, 0));
  t.SetStyle(Styles::Shadow);
  EXPECT_EQ(t.GetStyle(), Styles::Shadow);
  EXPECT_FALSE(t.IsBold());
  EXPECT_EQ(t.Color2, Graphics::GetColorOfRGB(0, 0, 0, TextContents::SHADOW_ALPHA));
  // Bold joins the shadow bit here instead of replacing it as SetStyle does; with both set,
  // GetStyle answers Bold.
  t.SetIsBold(true);
  EXPECT_EQ(t.GetStyle(), Styles::Bold);
  EXPECT_TRUE(t.IsShadow());
  // Plain clears both bits and the outline.
  t.SetStyle(Styles::Plain);
  EXPECT_FALSE(t.IsBold() || t.IsShadow());
  EXPECT_EQ(t.Color2, 0);
}

TEST(TextContents, ComparesAndPrintsItsText) {
  TextContents t(u"Anchor");
  EXPECT_TRUE(t == String(u"Anchor"));
  EXPECT_TRUE(t != String(u"anchor"));
  TextContents none = String();
  EXPECT_TRUE(none == String());
  EXPECT_EQ(none.ToString(), String(u""));
  EXPECT_EQ(t.ToString(), String(u"Anchor"));
}

}  // namespace
