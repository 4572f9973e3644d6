#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/io/platform_saves.h"
#include "library/io/player_prefs.h"
#include "tests/library/io/data_folder_fixture.h"

using selka::tessel::io::PlayerPrefs;

namespace {
class PlayerPrefsTest : public io_test::DataFolderTest {
 protected:
  void TearDown() override {
    Config::MULTIPLE_PACKAGE = false;
    io_test::DataFolderTest::TearDown();
  }
};
}  // namespace

TEST_F(PlayerPrefsTest, KeysTakeTheApplicationsPrefix) {
  struct Case {
    String root;
    bool multiple;
    String key;
  };
  for (const Case& c : {Case{u"app/sub/", false, u"app_sub_KEY"}, Case{u"", true, u"root_KEY"},
                        Case{u"", false, u"KEY"}, Case{u"app/sub/", true, u"app_sub_KEY"}}) {
    Config::ROOT_FOLDER = c.root;
    Config::MULTIPLE_PACKAGE = c.multiple;
    EXPECT_EQ(PlayerPrefs::GetKey(u"KEY"), c.key);
    PlayerPrefs::SetInt(u"KEY", 7);
    EXPECT_TRUE(folder_->EnginePreferences().HasKey(c.key.ToUtf8()));
    PlayerPrefs::DeleteKey(u"KEY");
    EXPECT_FALSE(folder_->EnginePreferences().HasKey(c.key.ToUtf8()));
  }
}

TEST_F(PlayerPrefsTest, TypedValuesAndDefaults) {
  EXPECT_EQ(PlayerPrefs::GetInt(u"n"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(u"n", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString(u"s"), String(u""));
  EXPECT_TRUE(PlayerPrefs::GetString(u"s", nullptr).IsNull());
  PlayerPrefs::SetInt(u"n", -3);
  PlayerPrefs::SetFloat(u"f", 1.5f);
  PlayerPrefs::SetString(u"s", u"日本語");
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt(u"n", 5), -3);
  EXPECT_EQ(PlayerPrefs::GetFloat(u"f"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString(u"s"), String(u"日本語"));
  EXPECT_TRUE(PlayerPrefs::HasKey(u"s"));
  EXPECT_FALSE(PlayerPrefs::IsFileSystem());
}

TEST_F(PlayerPrefsTest, DeleteAllIsRefusedForSharedPackages) {
  PlayerPrefs::SetInt(u"kept", 1);
  Config::MULTIPLE_PACKAGE = true;
  try {
    PlayerPrefs::DeleteAll();
    ADD_FAILURE() << "DeleteAll ran";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), String(u"DeleteAll は使えません。"));
  }
  Config::MULTIPLE_PACKAGE = false;
  EXPECT_TRUE(PlayerPrefs::HasKey(u"kept"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey(u"kept"));
}
