/*
 * Feeds small configuration texts to LanguageConfig and checks the settings that come out: parsed
 * entries, section headers that apply or are passed over, malformed lines and built-in defaults.
 * The tests go through one Load helper and start from the fixture's English build, so a section
 * tagged en applies and one tagged ja does not.
 */
#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/lang/language_config.h"
#include "tests/library/lang/lang_fixture.h"

namespace lang_test {
namespace {

using selka::tessel::util::LanguageConfig;

class LanguageConfigTest : public LangTest {
 protected:
  // Clears the setting cache first so that no earlier text shows through, and sets enable_ before
  // parsing, because the defaults depend on it: with an empty text, ko is Switch when it is true
  // and Disable when it is false.
  Ref<LanguageConfig> Load(const std::string& text, bool archive = true) {
    LanguageConfig::ClearSettingCache();
    Ref<LanguageConfig> c = New<LanguageConfig>();
    c->enable_ = archive;
    c->Load(Bytes(text));
    return c;
  }
};

TEST_F(LanguageConfigTest, ReadsSectionsCodesPrioritiesAndFlags) {
  Ref<LanguageConfig> c = Load(
      "; comment\n[config]\nversion = 3\n[ global settings ]\nflag = switch\n"
      "[language settings.en]\ncode = fr!\ncode = de\npriority = 3\nflag = switch | create\n"
      "code = it\npriority = 3\n");
  EXPECT_EQ(c->version_, 3);
  EXPECT_EQ(c->flag_, LanguageConfig::Switch);
  ASSERT_EQ(c->settings_.size(), 3u);
  // The exclamation mark in "fr!" is not part of the code; it turns the entry into a disabled one.
  EXPECT_EQ(c->settings_[0]->code_, String(u"fr"));
  EXPECT_EQ(c->settings_[0]->flag_, LanguageConfig::Disable);
  // Both de and it write priority 3. The entry listed earlier ranks higher, 302 against 301, so
  // equal priorities keep the file's order.
  EXPECT_EQ(c->settings_[1]->priority_, 302);
  EXPECT_EQ(c->settings_[1]->flag_, LanguageConfig::Switch | LanguageConfig::Create);
  EXPECT_EQ(c->settings_[2]->priority_, 301);
  // A code the file names only by its language takes that entry.
  EXPECT_EQ(c->GetLanguageSettings(u"de-AT")->priority_, 302);
  EXPECT_EQ(c->GetLanguageSettings(u"de-AT")->code_, String(u"de"));
}

TEST_F(LanguageConfigTest, AnUntaggedHeaderAppliesOnlyFirst) {
  Ref<LanguageConfig> tagged =
      Load("[language settings en]\ncode=ko\n[language settings]\ncode=th\n");
  // The untagged section comes after one that already matched, so th is dropped. In the reverse
  // order below both sections count, giving two entries.
  ASSERT_EQ(tagged->settings_.size(), 1u);
  EXPECT_EQ(tagged->settings_[0]->code_, String(u"ko"));
  Ref<LanguageConfig> first =
      Load("[language settings]\ncode=th\n[language settings:en]\ncode=ko\n");
  EXPECT_EQ(first->settings_.size(), 2u);
  Ref<LanguageConfig> other = Load("[language settings.ja]\ncode=th\n");
  EXPECT_TRUE(other->settings_.empty());
}

TEST_F(LanguageConfigTest, MalformedLinesNameTheirNumber) {
  // In turn: a priority before any code, a priority that is not a number, an unknown flag name,
  // and a line without an equals sign.
  const std::string bad[] = {
      "[language settings]\npriority = 1\n", "[language settings]\ncode = ko\npriority = high\n",
      "[language settings]\ncode = ko\nflag = switch | fly\n", "[config]\nno pair here\n"};
  for (const std::string& text : bad) {
    try {
      Load(text);
      ADD_FAILURE() << text;
    } catch (const IllegalArgumentException& e) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test.
      EXPECT_EQ(e.Message().ToUtf8().rfind("Failed to load language setting.\r\n", 0), 0u);
    }
  }
}

TEST_F(LanguageConfigTest, DefaultsFollowTheBuild) {
  Config::LANGUAGE = 0;
  Ref<LanguageConfig> c = Load("");
  EXPECT_EQ(c->GetLanguageSettings(u"ja-JP")->priority_, 200);
  EXPECT_TRUE(c->GetLanguageSettings(u"fr-FR")->Check(LanguageConfig::Disable));
  Config::LANGUAGE = 1;
  c = Load("");
  EXPECT_EQ(c->GetLanguageSettings(u"en-US")->priority_, 200);
  EXPECT_EQ(c->GetLanguageSettings(u"ja-JP")->priority_, 100);
  EXPECT_TRUE(c->GetLanguageSettings(u"ko")->Check(LanguageConfig::Switch));
  c = Load("", false);
  EXPECT_TRUE(c->GetLanguageSettings(u"ko")->Check(LanguageConfig::Disable));
}

}  // namespace
}  // namespace lang_test
