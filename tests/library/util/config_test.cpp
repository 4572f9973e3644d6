/*
 * Feeds configurations to Config::Create and checks which values it takes, which it ignores and
 * which it refuses, then tries the platform, extension and file lookups that depend on them.
 * Config keeps its settings in static fields, so a value set by one test would still hold in the
 * next, and a second Create starts from what the first one left. The ConfigTest fixture wraps each
 * test for that reason: a temporary data folder goes in before the body runs, and the default
 * settings are written back after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "host/store/data_folder.h"
#include "library/core/core.h"
#include "library/util/config.h"
#include "tests/library/util/not_built.h"

namespace {

using selka::common::cfg::Config;
using selka::common::cfg::ConfigType;
using selka::common::cfg::Platforms;

// Puts back every setting that these tests change. The editor reads its build emulation from
// the preferences, so each test has a data folder of its own.
class ConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in this buffer with the unique name, so the pattern
    // has to be a writable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-config-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "data"));
  }
  void TearDown() override {
    // The current folder is detached before its directory tree is deleted, so that nothing reached
    // through DataFolder points at removed files.
    host::DataFolder::SetCurrent(nullptr);
    std::filesystem::remove_all(root_);
    Config::TESSEL_EDITOR = true;
    Config::DEBUG = true;
    Config::PRINT = true;
    Config::DEBUG_CMD_DEV = true;
    Config::DEBUG_SLOW = true;
    Config::USE_FORMEDITOR = false;
    Config::LANG_HK_ENABLE = false;
    Config::LANG_EN_ENABLE = true;
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::PID = 25;
    Config::APPLI_NAME = u"app_android_ja";
    Config::editorPlatform_ = -1;
    Config::checkCount_ = 0;
  }

  std::filesystem::path root_;
};

TEST_F(ConfigTest, NoConfigurationChangesNothing) {
  Config::Create(nullptr);
  EXPECT_FALSE(Config::USE_FORMEDITOR);
  EXPECT_TRUE(Config::DEBUG);
  EXPECT_EQ(Config::APPLI_TYPE, 2);
  EXPECT_EQ(Config::PID_NAME, String(u"nMnq"));
  EXPECT_TRUE(Config::APP_ID.IsNull());
  EXPECT_FALSE(Config::LANG_HK_ENABLE);
}

// PID, APPLI_NAME and the switches are taken over, while the unknown key NOT_A_SETTING must pass
// without an exception. No entry names USE_FORMEDITOR, and the one true in this configuration is
// its trailing field. LANG_HK_ENABLE stays off because DEBUG is off here.
TEST_F(ConfigTest, TheApplicationsValuesReplaceTheDefaults) {
  const ConfigType config{{{"TESSEL_EDITOR", false},
                           {"DEBUG", false},
                           {"PRINT", false},
                           {"PID", 77},
                           {"APPLI_NAME", String(u"marrowtide")},
                           {"NOT_A_SETTING", 5}},
                          true};
  Config::Create(&config);
  EXPECT_FALSE(Config::DEBUG);
  EXPECT_FALSE(Config::PRINT);
  EXPECT_EQ(Config::PID, 77);
  EXPECT_EQ(Config::APPLI_NAME, String(u"marrowtide"));
  EXPECT_TRUE(Config::USE_FORMEDITOR);
  EXPECT_FALSE(Config::LANG_HK_ENABLE);
}

TEST_F(ConfigTest, TheGameTurnsTheEditorAndDeveloperKeysOff) {
  // The library's defaults are those of a developer's editor build; the shipped game's
  // configuration turns the editor flag, the developer command and the slow key off.
  EXPECT_TRUE(Config::TESSEL_EDITOR);
  EXPECT_TRUE(Config::DEBUG_CMD_DEV);
  EXPECT_TRUE(Config::DEBUG_SLOW);
  const ConfigType game{
      {{"TESSEL_EDITOR", false}, {"DEBUG_CMD_DEV", false}, {"DEBUG_SLOW", false}}};
  Config::Create(&game);
  EXPECT_FALSE(Config::TESSEL_EDITOR);
  EXPECT_FALSE(Config::DEBUG_CMD_DEV);
  EXPECT_FALSE(Config::DEBUG_SLOW);
}

// With false as the second argument, Create leaves DEBUG, PRINT and TESSEL_EDITOR at true although
// the configuration turns all three off. An ordinary value such as PID is still taken.
TEST_F(ConfigTest, AHostedApplicationKeepsTheDebugSwitches) {
  const ConfigType config{
      {{"TESSEL_EDITOR", false}, {"DEBUG", false}, {"PRINT", false}, {"PID", 31}}};
  SKIP_IF_NOT_BUILT({
    Config::Create(&config, false);
    EXPECT_TRUE(Config::DEBUG);
    EXPECT_TRUE(Config::PRINT);
    EXPECT_TRUE(Config::TESSEL_EDITOR);
    EXPECT_EQ(Config::PID, 31);
  });
}

// DEBUG is not in the list and so keeps its default of true, which outweighs the explicit false
// for LANG_EN_ENABLE.
TEST_F(ConfigTest, DebugSwitchesEveryLanguageOn) {
  const ConfigType config{{{"TESSEL_EDITOR", false}, {"LANG_EN_ENABLE", false}}};
  Config::Create(&config);
  EXPECT_TRUE(Config::LANG_HK_ENABLE);
  EXPECT_TRUE(Config::LANG_EN_ENABLE);
}

TEST_F(ConfigTest, OnlyTheEditorTakesTheApplicationType) {
  const ConfigType device{{{"TESSEL_EDITOR", false}, {"APPLI_TYPE", 3}}};
  Config::Create(&device);
  EXPECT_EQ(Config::APPLI_TYPE, 2);
  // The first Create turned the editor flag off and the static field keeps that, so it is set
  // again by hand before the editor case.
  Config::TESSEL_EDITOR = true;
  SKIP_IF_NOT_BUILT({
    const ConfigType editor{{{"APPLI_TYPE", 3}}};
    Config::Create(&editor);
    EXPECT_EQ(Config::APPLI_TYPE, 3);
    EXPECT_FALSE(Config::BUILD_TIMESTAMP.IsEmpty());
  });
}

// The text holds the same digits as the default PID, yet it is not converted: a setting accepts
// its own type or Create throws.
TEST_F(ConfigTest, AValueOfTheWrongTypeIsRefused) {
  const ConfigType config{{{"PID", String(u"25")}}};
  EXPECT_THROW(Config::Create(&config), IllegalArgumentException);
}

// Replacement works on the whole string and not just its end: in a.gif/b.mld both names change.
TEST_F(ConfigTest, ExtensionsFollowThePlatform) {
  EXPECT_EQ(Config::ConvertExtension(u"a.gif/b.mld"), String(u"a.png/b.ogg"));
  Config::APPLI_TYPE = Config::APPLITYPE_SOFTBANK;
  EXPECT_EQ(Config::ConvertExtension(u"a.gif"), String(u"a.gif"));
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  EXPECT_EQ(Config::ConvertExtension(u"a.gif"), String(u"a.png"));
}

TEST_F(ConfigTest, PlatformIsAndroidOutsideTheEditor) {
  // The platform chosen in the editor is consulted while TESSEL_EDITOR is true; once the flag is
  // off the stored PS4 no longer counts.
  Config::editorPlatform_ = static_cast<int32_t>(Platforms::PS4);
  EXPECT_EQ(Config::Platform(), Platforms::PS4);
  EXPECT_TRUE(Config::IsConsole());
  Config::TESSEL_EDITOR = false;
  EXPECT_EQ(Config::Platform(), Platforms::Android);
  EXPECT_FALSE(Config::IsConsole());
  EXPECT_FALSE(Config::IsMacEditor());
}

// From 2147483645 one step gives 2147483646 and the next gives 0, so the counter never reaches
// 2147483647, where a further increment would overflow.
TEST_F(ConfigTest, CheckCountWrapsBeforeTheLargestInt) {
  Config::checkCount_ = 2147483645;
  Config::AdvanceCheckCount();
  EXPECT_EQ(Config::checkCount_, 2147483646);
  Config::AdvanceCheckCount();
  EXPECT_EQ(Config::checkCount_, 0);
}

TEST_F(ConfigTest, EditorValuesComeFromTheUsersConfigurationFile) {
  const std::filesystem::path home =
      std::filesystem::path(testing::TempDir()) / ("config-home-" + std::to_string(getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home / "Tessel");
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // The old value is copied because the pointer from getenv may no longer be valid after setenv.
  const std::string saved = old != nullptr ? old : "";
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  // The file does not exist yet, and a lookup then gives a null string instead of failing.
  EXPECT_TRUE(Config::GetConfigValue(u"lang").IsNull());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the lookups read the file. The lang line has spaces around key and value to show that they are
  // trimmed; the value a-b of mode reads as null.
  std::ofstream(home / "Tessel" / "config.inf") << "other=1\n  lang =  en2 \nmode=a-b\n";
  EXPECT_EQ(Config::GetConfigValue(u"lang"), String(u"en2"));
  EXPECT_TRUE(Config::GetConfigValue(u"mode").IsNull());
  EXPECT_TRUE(Config::GetConfigValue(u"none").IsNull());
  std::filesystem::remove_all(home);
  if (old != nullptr) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

// The addresses carry the default PID of 25. The last 16 characters of URL_SITE are exactly the
// query ?pid=25&from=app, and the ranking path has the same number in its gm25 folder.
TEST_F(ConfigTest, InitDerivesTheAddresses) {
  SKIP_IF_NOT_BUILT({
    Config::Init(String());
    const std::u16string site(Config::URL_SITE.View());
    EXPECT_NE(site.find(u"/android/"), std::u16string::npos);
    EXPECT_EQ(site.substr(site.size() - 16), u"?pid=25&from=app");
    const std::u16string ranking(Config::URL_RANKING.View());
    EXPECT_EQ(ranking.substr(ranking.find(u"/gm25/")), u"/gm25/ranking.php?&pid=25");
  });
}

}  // namespace
