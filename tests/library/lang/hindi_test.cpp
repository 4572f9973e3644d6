// Hindi texts in the glyph codes of the legacy Hindi font: syllables, the vowel sign i and the
// reph moved, the pair table, texts that break off, the language test and the cache.

#include <gtest/gtest.h>

#include "library/lang/language_state.h"
#include "tests/library/lang/lang_fixture.h"

namespace lang_test {
namespace {

class HindiTest : public LangTest {
 protected:
  void SetUp() override {
    LangTest::SetUp();
    SetCode(u"hi");
    Language::chanakyaCacheTable_.clear();
    Language::chanakyaCacheCheckFrame_ = -1;
  }
  void TearDown() override {
    SetCode(nullptr);
    LangTest::TearDown();
  }
  // The code of the loaded pack, as a Hindi pack sets it.
  static void SetCode(const String& code) {
    selka::tessel::util::lang_detail::S().langPackCode = code;
  }
};

std::u16string Units(const String& s) { return std::u16string(s.View()); }

TEST_F(HindiTest, SyllablesBecomeTheFontsGlyphsInDrawingOrder) {
  ASSERT_EQ(Language::GetLanguageCode(), String(u"hi"));
  const struct {
    const char* what;
    String text;
    std::u16string glyphs;
  } cases[] = {
      {"ka with the vowel sign i, which is drawn first", u"\x0915\x093F", u"\x00E7\x00B7\x00A4"},
      {"the vowel sign i goes before a whole conjunct", u"\x0938\x094D\x0925\x093F",
       u"\x00E7\x0113\x00CD"},
      {"k with virama before ss is left to the pair table", u"\x0915\x094D\x0937", u"\x00FF\x00E6"},
      {"k with virama before t takes its half form", u"\x0915\x094D\x0924", u"\x0136\x00CC"},
      {"the reph goes behind its letter", u"\x0915\x0930\x094D\x092E", u"\x00B7\x00A4\x00D7\x00FC"},
      {"the reph goes behind the sign aa of its letter", u"\x0915\x0930\x094D\x092E\x093E",
       u"\x00B7\x00A4\x00D7\x00E6\x00FC"},
      {"a nukta letter is composed first", u"\x0915\x093C", u"\x00B7\x00B8\x00A4"},
      {"a reph at the start stays, and so does a later one",
       u"\x0930\x094D\x0915\x0020\x0915\x0930\x094D\x092E",
       u"\x00DA\x0115\x00F7\x00B7\x00A4\x0020\x00B7\x00A4\x00DA\x0115\x00F7\x00D7"},
      {"quotation marks have glyphs of their own", u"\x2018\x0915\x2019",
       u"\x00D2\x00B7\x00A4\x00D3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Units(Language::UnicodeToChanakya(c.text)), c.glyphs) << c.what;
  }
}

TEST_F(HindiTest, ATextThatBreaksOffComesBackAsFarAsConvertedAndIsNotKept) {
  // A vowel sign i with no letter before it.
  EXPECT_EQ(Units(Language::UnicodeToChanakya(u"\x093F\x0915")), u"\x093F\x0915");
  // A half form at the very end, with no letter after it to decide.
  EXPECT_EQ(Units(Language::UnicodeToChanakya(u"\x0915\x094D")), u"\x0915\x094D");
  EXPECT_TRUE(Language::chanakyaCacheTable_.empty());
}

TEST_F(HindiTest, OnlyHindiItselfAndOnlyWhileSwitchedOnIsConverted) {
  const String ki = u"\x0915\x093F";
  Language::UnicodeToChanakyaEnable = false;
  EXPECT_EQ(Language::UnicodeToChanakya(ki), ki);
  Language::UnicodeToChanakyaEnable = true;
  EXPECT_TRUE(Language::UnicodeToChanakya(nullptr).IsNull());
  EXPECT_EQ(Language::UnicodeToChanakya(u""), String(u""));

  SetCode(u"hi-IN");
  EXPECT_EQ(Language::UnicodeToChanakya(ki), ki);
}

TEST_F(HindiTest, TheTableDropsGlyphsTheFontLacksAndConvertedTextsAreKeptWhileUsed) {
  Language::UnicodeToChanakya(u"\x0915");
  EXPECT_TRUE(Language::hindi_empty_apply);
  EXPECT_EQ(Language::hindi_empty.Length(), 29);
  for (int32_t i = 0; i < Language::HINDI_TO.Length(); ++i) {
    for (char16_t c : Language::HINDI_TO[i].View()) {
      EXPECT_FALSE(c >= u'\x0040' && c <= u'\x007D') << "target " << i << " was not raised";
    }
  }
  EXPECT_EQ(Units(Language::conv(u"@A}~")), u"\x0100\x0101\x013D~");
  EXPECT_EQ(Language::ReplaceOnce(u"abab", 1, u"ab", u"X"), String(u"abX"));
  EXPECT_EQ(Language::ReplaceOnce(u"abab", 3, u"ab", u"X"), String(u"abab"));

  const String ki = u"\x0915\x093F";
  const String first = Language::UnicodeToChanakya(ki);
  ASSERT_EQ(Language::chanakyaCacheTable_.count(ki), 1u);
  Language::chanakyaCacheTable_[ki].Text = u"served from the cache";
  EXPECT_EQ(Language::UnicodeToChanakya(ki), String(u"served from the cache"));

  // An entry unused for 21 frames goes at the next miss of a later frame.
  Language::chanakyaCacheTable_[ki].Frame = -21;
  Language::chanakyaCacheCheckFrame_ = -1;
  Language::UnicodeToChanakya(u"\x0916");
  EXPECT_EQ(Language::chanakyaCacheTable_.count(ki), 0u);
  EXPECT_EQ(Language::UnicodeToChanakya(ki), first);
}

}  // namespace
}  // namespace lang_test
