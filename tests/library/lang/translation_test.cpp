/*
 * Feeds Japanese texts to the lookups of Language and compares the answers with tables built by
 * Rows or with the built-in ones. Tables, switches and the translation cache are static state, so
 * an answer kept from one lookup can hide a table set later. Tests that repeat a lookup after such
 * a change either rely on this or empty the cache first. The later tests cover device-keyed
 * caching, a worker thread, tag closing and language codes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "library/input/canvas.h"
#include "tests/library/lang/lang_fixture.h"

namespace lang_test {
namespace {

using Row = Language::Row;
using Table = Language::Table;

// Each pair becomes a two-field row, source text first, translation second. The table takes its
// size from the list, so i never passes its end.
Table Rows(std::initializer_list<std::pair<String, String>> pairs) {
  Table t(static_cast<int32_t>(pairs.size()));
  int32_t i = 0;
  for (const auto& [a, b] : pairs) t[i++] = Row::Of({a, b});
  return t;
}

class TranslationTest : public LangTest {};

TEST_F(TranslationTest, LooksUpTheGameTableWithItsNormalisedForms) {
  Language::SetTextTable(Rows({
      {u"赤<co=60,100,200>字</co>", u"red"},
      {u"波～", u"wave"},
      {u"開く<co=ff0000>色", u"open"},
      {u"<po=c>中央", u"<po=l>centre"},
      {u"円\\", u"yen"},
      {u"一行目<br>二行目", u"two lines"},
      {u"名前", u"name"},
      {u"時間", u"time"},
      {u"甲\\t乙", u"whole"},
  }));
  // Both spellings of the colour name one value: 60, 100, 200 is 3C, 64, C8 in hex. The last two
  // cases match no row: the backslash still becomes a yen sign, and text between \b marks loses
  // the marks but stays untranslated, although 名前 has a row.
  const std::pair<String, String> cases[] = {
      {u"赤<co=60,100,200>字</co>", u"red"},
      {u"赤<co=3C64C8>字</co>", u"red"},  // the same colour in hex, upper case
      {u"赤<co=3c64c8>字</co>", u"red"},
      {u"波～", u"wave"},
      {u"波〜", u"wave"},
      {u"開く<co=ff0000>色", u"open"},
      {u"開く<co=ff0000>色</co>", u"open</co>"},  // the closing tag is cut and put back
      {u"<po=c>中央", u"<po=c>centre"},           // the translation's prefix is dropped
      {u"円\\", u"yen"},
      {u"円¥", u"yen"},
      {u"一行目\n二行目", u"two lines"},
      {u"名前\t時間", u"name\ttime"},  // unknown as a whole: piece by piece
      {u"甲\t乙", u"whole"},
      {u"電源キーを押さないでください。", u""},
      {u"知らない\\テキスト", u"知らない¥テキスト"},
      {u"訳さない\b名前\b", u"訳さない名前"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Language::TranslateText(text, true), expected) << text.ToUtf8();
  }
  // The loop has already translated this text with true. Emptying the cache keeps that answer from
  // serving the call with false, which leaves the pieces around the tab alone.
  Language::ClearCache();
  EXPECT_EQ(Language::TranslateText(u"名前\t時間", false), String(u"名前\t時間"));
  EXPECT_TRUE(Language::TranslateText(nullptr, true).IsNull());
  EXPECT_EQ(Language::TranslateText(u"", true), String(u""));
}

TEST_F(TranslationTest, OneFieldRowsAreKeptAndMatchNothing) {
  Table rows(3);
  rows[0] = Row::Of({u"はい", u"Yes"});
  // A row of one field has no translation to read, so a lookup must pass over it, even when its
  // text would match.
  rows[1] = Row::Of({u""});
  rows[2] = Row::Of({u"戻る\\"});
  Language::SetSoftLabelTable(rows.Clone());
  Language::SetTextTable(rows);
  EXPECT_EQ(Language::TranslateText(u"はい", true), String(u"Yes"));
  EXPECT_EQ(Language::TranslateSoftLabel(u"戻る¥"), String(u"戻る¥"));
  EXPECT_EQ(Language::TranslateText(u"いいえ", true), String(u"No"));  // the built-in table
}

TEST_F(TranslationTest, BuiltInTablesAnswerInEnglishAndNotInJapanese) {
  EXPECT_EQ(Language::TranslateText(u"メッセージ", true), String(u"Message"));
  // The trailing space is part of the key: with it the answer is lower case, without it
  // capitalised, so a lookup must not trim.
  EXPECT_EQ(Language::TranslateText(u"ﾆｯｸﾈｰﾑ ", true), String(u"nickname"));
  EXPECT_EQ(Language::TranslateText(u"ﾆｯｸﾈｰﾑ", true), String(u"Nickname"));
  EXPECT_EQ(Language::TranslateText(u"<0>年<1>月<2>週", true), String(u"Yr <0> Mn <1> Wk <2>"));
  EXPECT_EQ(Language::TranslateSoftLabel(u"決定"), String(u"Confirm"));
  EXPECT_EQ(Language::TranslateSoftLabel(u"行商"), String(u"Peddler"));
  // LT translates first and fills the placeholder afterwards: <0>年 becomes Yr <0>, then Yr 5.
  EXPECT_EQ(Language::LT(u"<0>年", 5), String(u"Yr 5"));
  Config::LANGUAGE = 0;
  // The static fields are set up again after LANGUAGE changes, so that the lookups below answer
  // for the new language.
  Language::InitStaticFields();
  EXPECT_EQ(Language::TranslateText(u"メッセージ", true), String(u"メッセージ"));
  EXPECT_EQ(Language::LT(u"<0>分", 5), String(u"5分"));
}

TEST_F(TranslationTest, ACachedTranslationLivesWhileItIsUsedAndIsKeyedByDevice) {
  Language::SetTextTable(Rows({{u"名前", u"name"}}));
  ASSERT_EQ(Language::TranslateText(u"名前", true), String(u"name"));
  // The count is taken as a base instead of assuming 1. Device 4 then misses the entry made
  // before, reads the new table and adds one entry.
  const int32_t cached = Language::TranslateCacheCount();
  Language::SetTextTable(Rows({{u"名前", u"other"}}));
  EXPECT_EQ(Language::TranslateText(u"名前", true), String(u"name"));  // from the cache
  selka::tessel::ui::Canvas::lastInputDevice_ = selka::tessel::ui::Canvas::InputDevices{4};
  EXPECT_EQ(Language::TranslateText(u"名前", true), String(u"other"));
  EXPECT_EQ(Language::TranslateCacheCount(), cached + 1);
  selka::tessel::ui::Canvas::lastInputDevice_ = selka::tessel::ui::Canvas::InputDevices{0};
  Language::ClearCache();
  EXPECT_EQ(Language::TranslateCacheCount(), 0);
}

// The boot's loader translates the tables' texts on its worker while the UI thread publishes the
// device of the last input at each key step; the worker reads the device whole as it stands.
TEST_F(TranslationTest, AWorkerTranslatesWhileTheUiThreadPublishesTheInputDevice) {
  using selka::tessel::ui::Canvas;
  Language::SetTextTable(Rows({{u"名前", u"name"}}));
  std::atomic<bool> done{false};
  // A plain integer is enough: only the worker writes it, and it is read after join.
  int32_t wrong = 0;
  std::thread loader([&] {
    for (int32_t i = 0; i < 200; ++i) {
      if (Language::TranslateText(u"名前", true) != String(u"name")) ++wrong;
    }
    done = true;
  });
  // Lookups may meet device 4 or 0, and both must give the same text, since the table was set
  // before the worker started.
  while (!done) {
    Canvas::lastInputDevice_ = Canvas::InputDevices{4};
    Canvas::lastInputDevice_ = Canvas::InputDevices{0};
  }
  loader.join();
  EXPECT_EQ(wrong, 0);
  Language::ClearCache();
}

TEST_F(TranslationTest, WithTranslationOffTextsStayAsWritten) {
  Language::translateEnable_ = false;
  EXPECT_EQ(Language::TranslateText(u"メッセージ", true), String(u"メッセージ"));
  EXPECT_EQ(Language::TranslateSoftLabel(u"決定"), String(u"決定"));
  // The switch is static and would stay off for later tests. A failed EXPECT does not leave the
  // test, so this line is still reached.
  Language::translateEnable_ = true;
}

TEST(AdjustMacroScope, ClosesWhatItOpensInOpeningOrder) {
  // Missing closing tags are added at the end, first opened first: co then si gives </co></si>,
  // not the nested order. A tag already closed is not closed again, so the third case gains only
  // </st>.
  const std::pair<String, String> cases[] = {
      {u"<co=ff0000>a<si=2>b", u"<co=ff0000>a<si=2>b</co></si>"},
      {u"<co=ff0000>a</co>", u"<co=ff0000>a</co>"},
      {u"<st=1>a<co=1>b</co>", u"<st=1>a<co=1>b</co></st>"},
      {u"plain", u"plain"},
  };
  for (const auto& [src, expected] : cases) {
    EXPECT_EQ(Language::AdjustMacroScope(src), expected) << src.ToUtf8();
  }
}

TEST_F(TranslationTest, LanguageCodesAndTitles) {
  EXPECT_EQ(Language::GetLanguageCode(), String(u"en-US"));
  EXPECT_EQ(Language::GetLanguage(), Language::Languages::English);
  EXPECT_EQ(Language::GetFolder(), String(u"English.lproj"));
  EXPECT_EQ(Language::GetTitle(u"zh-SG"), String(u"中文(简体)"));
  EXPECT_EQ(Language::GetTitle(u"zh-MO"), String(u"中文(繁體)"));
  // A code without a title gives a null string; it does not fall back to another English one.
  EXPECT_EQ(Language::GetTitle(u"en-GB"), String(nullptr));
  EXPECT_TRUE(Language::IsWakachiStyle());
  EXPECT_FALSE(Language::IsJapaneseStyleTextLayout());
}

}  // namespace
}  // namespace lang_test
