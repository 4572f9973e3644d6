/*
 * Checks Lib's text helpers: erasing tags, placing by anchor, splitting and wording durations,
 * starring words and logging. Several of them depend on global Config values, so tests set the
 * language or the debug flag around the calls and put it back. Two helpers return the same array
 * on every call checked here, which the tests pin by comparing the arrays themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ext/lib.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "tests/support/in_language.h"

using marrowtide::ext::util::Lib;
using selka::common::cfg::Config;
using selka::tessel::util::Language;
using test_support::InLanguage;

TEST(LibText, TagsAreErased) {
  struct Case {
    String in;
    String args;
    String out;
  };
  // An unclosed "<" drops the rest of the text, while a stray ">" is dropped alone. Numbered tags
  // take their text from the tab-separated arguments, counted from 0, and one without an argument
  // leaves nothing.
  for (const Case& c : std::vector<Case>{{u"a<co=255,0,0>b</co>c", u"", u"abc"},
                                         {u"x>y", u"", u"xy"},
                                         {u"a<b", u"", u"a"},
                                         {u"<0>と<1>", u"甲\t乙", u"甲と乙"},
                                         {u"値<0>", u"", u"値"}}) {
    EXPECT_EQ(Lib::GetEraseTagStr(c.in, c.args), c.out) << c.in.ToUtf8();
  }
  // The flag is inverted: false reads YES.
  EXPECT_EQ(Lib::GetYesNoStr(false), String(u"YES"));
  EXPECT_EQ(Lib::GetYesNoStr(true), String(u"NO"));
}

TEST(LibText, AnchorPositionsReadTheBits) {
  // The bits are 2 for centre, 4 for right, 32 for middle and 64 for bottom. Centring moves back
  // by half the size: 100 - 20 / 2 = 90 and 50 - 10 / 2 = 45.
  Array<int32_t> centre = Lib::GetAnchorPos(100, 50, 20, 10, 2 | 32);
  EXPECT_EQ(centre[0], 90);
  EXPECT_EQ(centre[1], 45);
  // Centre wins over right, middle over bottom.
  Array<int32_t> both = Lib::GetAnchorPos(100, 50, 20, 10, 2 | 4 | 32 | 64);
  EXPECT_EQ(both[0], 90);
  EXPECT_EQ(both[1], 45);
  Array<int32_t> corner = Lib::GetAnchorPos(100, 50, 20, 10, 4 | 64);
  // The call reuses one array, so centre now holds the corner's numbers. A caller must read or
  // copy a result before asking for the next.
  EXPECT_TRUE(corner == centre);
  EXPECT_EQ(corner[0], 80);
  EXPECT_EQ(corner[1], 40);
}

TEST(LibTime, DurationsSplitAndRead) {
  Array<int32_t> split = Lib::GetTimeSplit(-5);
  EXPECT_EQ(split[0] + split[1] + split[2], 0);
  Array<int32_t> hour = Lib::GetTimeSplit(3600);
  EXPECT_TRUE(hour == split);
  EXPECT_EQ(hour[0], 1);
  EXPECT_EQ(hour[1], 0);
  // The result is read through hour, which is the same array: 3725 is 1 × 3600 + 2 × 60 + 5.
  Lib::GetTimeSplit(3725);
  EXPECT_EQ(hour[1], 2);
  EXPECT_EQ(hour[2], 5);

  struct Case {
    int64_t seconds;
    String japanese;
    String other;
  };
  // Leading units that are zero are left out. The hour is not padded, but minutes and seconds take
  // two digits, even when they come first.
  const std::vector<Case> cases{{0, u"00秒", u"00"},
                                {5, u"05秒", u"05"},
                                {59, u"59秒", u"59"},
                                {60, u"01分00秒", u"01:00"},
                                {65, u"01分05秒", u"01:05"},
                                {3725, u"1時間02分05秒", u"1:02:05"},
                                {36000, u"10時間00分00秒", u"10:00:00"}};
  {
    // The inner block ends this object's life before the English one is made, so the two never
    // overlap.
    InLanguage japanese(0);
    ASSERT_TRUE(Language::Japanese());
    for (const Case& c : cases) EXPECT_EQ(Lib::GetTimeStr(c.seconds), c.japanese);
  }
  InLanguage english(1);
  ASSERT_FALSE(Language::Japanese());
  for (const Case& c : cases) EXPECT_EQ(Lib::GetTimeStr(c.seconds), c.other);
}

TEST(LibBlockWords, OnlyAJapaneseOnlyBuildStarsWords) {
  const int32_t language = Config::LANGUAGE;
  EXPECT_EQ(Lib::ConvBlockWord(nullptr), String(u""));
  // Both values leave the text untouched; starring is expected only with the language at 0, set
  // below.
  for (int32_t build : {-1, 1}) {
    Config::LANGUAGE = build;
    EXPECT_EQ(Lib::ConvBlockWord(u"船長セックス"), String(u"船長セックス"));
  }
  Config::LANGUAGE = 0;
  EXPECT_EQ(Lib::ConvBlockWord(u""), String(u""));
  // A star replaces each character, so three become "***" and four "****", and a repeated word is
  // starred each time.
  EXPECT_EQ(Lib::ConvBlockWord(u"ﾁﾝｺ号とﾁﾝｺ丸"), String(u"***号と***丸"));
  EXPECT_EQ(Lib::ConvBlockWord(u"海賊おまんこ団"), String(u"海賊****団"));
  EXPECT_EQ(Lib::ConvBlockWord(u"まろうたいど"), String(u"まろうたいど"));
  Config::LANGUAGE = language;
}

TEST(LibLog, NothingIsWrittenWithDebugOff) {
  const bool debug = Config::DEBUG;
  Config::DEBUG = false;
  // Both outputs are captured before the first call, so the test holds whichever one Log writes
  // to.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Lib::Log(u"hidden line");
  Lib::Log(Ptr<Object>());
  Lib::Log(int64_t{42});
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find("hidden line"), std::string::npos);
  EXPECT_EQ(err.find("hidden line"), std::string::npos);
  Config::DEBUG = debug;
}
