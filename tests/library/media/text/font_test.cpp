/*
 * Checks how a font turns requested sizes into pixels, how the language pack and translated text
 * shrink them, what text measures, and how a TextFormat string alters size, position and anchor.
 * The scale and the localise settings are static, so the Font tests hold a FontState that puts
 * them back at scope end. They skip themselves while the language layer is not built.
 */
#include "library/media/text/font.h"

#include <gtest/gtest.h>

#include "host/text/font.h"
#include "library/media/text/text_format.h"
#include "tests/library/media/text/text_support.h"

using selka::tessel::ui::Font;
using selka::tessel::ui::TextFormat;

namespace {

// Restores the library-wide font state a test changes.
struct FontState {
  // Runs on every exit from the test, early returns included, so no pushed setting, lock or scale
  // reaches the next test.
  ~FontState() {
    Font::requestFontScale_ = 100;
    Font::ClearLocalizeSettings();
    Font::UnlockLocalizeSetting();
  }
};

}  // namespace

TEST(Font, StartsAtTheSmallPresetAndReadsPresetsOnlyBelowThree) {
  REQUIRE_LANGUAGE();
  FontState state;
  Ref<Font> f = New<Font>();
  EXPECT_EQ(f->GetSize(), Font::SIZE_SMALL);
  EXPECT_EQ(f->GetHeight(), 12);
  EXPECT_EQ(f->GetStyle(), Font::STYLE_PLAIN);
  EXPECT_EQ(f->GetFace(), Font::FACE_PROPORTIONAL);
  EXPECT_FLOAT_EQ(f->GetWidth(), 6.0f);
  struct Case {
    int32_t size;
    bool preset;
    int32_t used;
  };
  // With the preset flag, 1 and 2 stand for 24 and 30 pixels, while 14 and 30 are pixel heights
  // already. Without the flag even 1 means one pixel.
  for (const Case c : {Case{1, true, 24}, Case{1, false, 1}, Case{2, true, 30}, Case{30, true, 30},
                       Case{14, true, 14}}) {
    f->SetSize(c.size, c.preset);
    EXPECT_EQ(f->GetHeight(), c.used) << c.size << " preset " << c.preset;
  }
}

TEST(Font, EqualsByFaceSizeAndStyleEvenThroughAnObjectHandle) {
  REQUIRE_LANGUAGE();
  FontState state;
  Ref<Font> a = New<Font>();
  Ref<Font> b = New<Font>();
  // Points at the same font as b, so the changes made to b below show through this handle.
  const Ptr<Object> asObject = b;
  EXPECT_TRUE(a->Equals(asObject));
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
  EXPECT_FALSE(a->Equals(nullptr));
  EXPECT_FALSE(a->Equals(New<Object>()));
  b->SetSize(Font::SIZE_LARGE, true);
  EXPECT_FALSE(a->Equals(asObject));
  b->SetSize(a->GetSize(), true);
  b->SetStyle(Font::STYLE_BOLD);
  EXPECT_FALSE(a->Equals(asObject));
}

TEST(Font, TakesTheLanguagePackScaleWhenItAdjusts) {
  REQUIRE_LANGUAGE();
  FontState state;
  Ref<Font> before = New<Font>();
  // A font takes the scale when it is built: 12 * 85 / 100 = 10.2 gives 10 in the new font, while
  // the older one stays at 12 until AdjustFontSize makes it take up the current scale.
  Font::requestFontScale_ = 85;
  Ref<Font> after = New<Font>();
  after->SetSize(12, true);
  EXPECT_EQ(after->GetHeight(), 10);
  before->SetSize(12, true);
  EXPECT_EQ(before->GetHeight(), 12);
  before->AdjustFontSize(100);
  EXPECT_EQ(before->GetHeight(), 10);
}

TEST(Font, LocalisedScalingShrinksTranslatedTextBySteps) {
  REQUIRE_LANGUAGE();
  if (selka::tessel::util::Language::Japanese()) GTEST_SKIP() << "needs a translated language";
  FontState state;
  Ref<Font> f = New<Font>();
  // About five sixths, but not by one rounding rule: 14 gives 11.67 and becomes 11, while 8 gives
  // 6.67 and becomes 7.
  const std::pair<int32_t, int32_t> table[] = {{6, 5},   {7, 6},   {8, 7},   {9, 8},
                                               {10, 8},  {12, 10}, {14, 11}, {16, 13},
                                               {20, 16}, {24, 20}, {30, 25}};
  for (const auto& [used, scaled] : table) {
    f->SetSize(used, false);
    EXPECT_EQ(f->GetLocalizeScale(), scaled) << used;
  }
  f->SetSize(12, false);
  Font::PushLocalizeSetting(false);
  EXPECT_FALSE(f->IsNeedLocalizeScale());
  Font::PushLocalizeSetting(true);
  EXPECT_TRUE(f->IsNeedLocalizeScale());
  Font::PopLocalizeSetting();
  Font::PopLocalizeSetting();
  Font::PopLocalizeSetting();  // stays at depth 0
  Font::LockLocalizeSetting();
  EXPECT_FALSE(f->IsNeedLocalizeScale());
}

TEST(Font, MeasuresSpacesAsDrawnAndRestoresAFormatsSize) {
  REQUIRE_LANGUAGE();
  FontState state;
  // Keeps translated text at its full 12 pixels, the size the host layout below is measured at.
  Font::PushLocalizeSetting(false);
  Ref<Font> f = New<Font>();
  const float spaced = f->StringWidthF(u"a b");
  EXPECT_GT(spaced, f->StringWidthF(u"ab"));
  EXPECT_GT(f->StringWidthF(u"ab "), f->StringWidthF(u"ab"));  // trailing spaces count
  // What is measured is what the host draws, spaces and all: full stops in their place would
  // measure 217 of these 223 pixels, as they kern with the letters beside them.
  const std::u16string_view line = u"Treasure \"Banner of the bold\" to receive";
  EXPECT_FLOAT_EQ(
      f->StringWidthF(String::FromUtf16(line)),
      host::text::Font::Builtin()->Layout(line, 12, host::text::FontStyle::kNormal).advance);
  EXPECT_EQ(f->StringWidth(nullptr), 0);
  const float small = f->StringWidthF(u"Anchor");
  Ref<TextFormat> format = New<TextFormat>(u"24");
  const float large = f->StringWidthF(format, u"Anchor");
  if (selka::tessel::util::Language::Japanese()) {
    EXPECT_FLOAT_EQ(large, small);
  } else {
    EXPECT_GT(large, small * 1.5f);
  }
  EXPECT_EQ(f->GetHeight(), 12);
  f->Dispose();
  EXPECT_EQ(f->StringWidthF(u"Anchor"), 0);
}

TEST(TextFormat, ReadsSizeMovesAndAnchor) {
  Ptr<TextFormat> f = TextFormat::Create(u"10,+4,+2");
  EXPECT_EQ(f->GetFont(), 10);
  EXPECT_FLOAT_EQ(f->GetX(20), 24);
  EXPECT_FLOAT_EQ(f->GetY(30), 32);
  EXPECT_EQ(f->GetAnchor(17), 17);
  // Create refills and returns one shared object, so f now holds the new format. The blank x field
  // clears the earlier +4, and 20 comes back unmoved.
  EXPECT_EQ(TextFormat::Create(u"8,,+2").Get(), f.Get());
  EXPECT_FLOAT_EQ(f->GetX(20), 20);
  EXPECT_FLOAT_EQ(f->GetY(20), 22);
  struct Case {
    const char16_t* format;
    float x, y;
  };
  // An operator works on the given value, as in 10 / 4 = 2.5, while a bare number such as 7
  // replaces it.
  for (const Case c : {Case{u"10,-2,+1", 8, 11}, Case{u",*1.5", 15, 10}, Case{u",/4,7", 2.5f, 7},
                       Case{u"", 10, 10}}) {
    TextFormat::Create(text_test::S(c.format));
    EXPECT_FLOAT_EQ(f->GetX(10), c.x) << text_test::S(c.format);
    EXPECT_FLOAT_EQ(f->GetY(10), c.y) << text_test::S(c.format);
  }
  // 17 is 16 + 1: a 2 takes the place of the 1 and gives 18, and a 32 takes the place of the 16
  // and gives 33.
  EXPECT_EQ(TextFormat::Create(u",,,2")->GetAnchor(17), 18);
  EXPECT_EQ(TextFormat::Create(u",,,32")->GetAnchor(17), 33);
  EXPECT_THROW(TextFormat::Create(u"big"), Exception);
}
