#include "game/online/selka_text.h"

#include <gtest/gtest.h>

#include "library/lang/language.h"
#include "library/util/config.h"

namespace {

using marrowtide::system::SelkaText;
using selka::tessel::util::Language;

void UseLanguage(int32_t language) {
  selka::common::cfg::Config::LANGUAGE = language;
  Language::InitStaticFields();
}

TEST(SelkaText, BuiltInEnglishStandsInWhereTheTablesHaveNothing) {
  UseLanguage(1);
  EXPECT_EQ(SelkaText::LT(u"マロウタイド").ToUtf8(), "Marrowtide");
  // The language's own tables come first.
  EXPECT_EQ(SelkaText::LT(u"しばらくお待ちください"),
            Language::TranslateText(u"しばらくお待ちください", true));
  // A text the rows do not hold comes back with its line breaks as given.
  EXPECT_EQ(SelkaText::LT(u"知らない\n文").ToUtf8(), "知らない\n文");
  // In Japanese the rows are never consulted.
  UseLanguage(0);
  EXPECT_EQ(SelkaText::LT(u"マロウタイド").ToUtf8(), "マロウタイド");
  UseLanguage(-1);
}

TEST(SelkaText, PlaceholdersAreFilled) {
  EXPECT_EQ(SelkaText::LT(u"<0> medals", 5).ToUtf8(), "5 medals");
  EXPECT_EQ(SelkaText::LT(u"<0> and <1>", u"a\tb").ToUtf8(), "a and b");
}

}  // namespace
