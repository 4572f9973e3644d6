#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/store/data_folder.h"
#include "library/core/java/util/calendar.h"
#include "library/io/player_prefs.h"
#include "library/util/config.h"

using java::util::JLocale;
using selka::common::cfg::Config;
using selka::tessel::io::PlayerPrefs;

// The default locale is made once for the process, so this is the only test that asks for it.
// In the editor the preference "LANGUAGE_EMULATION" stands in for the device.
TEST(JLocale, TheEditorEmulatesTheDevicesLocale) {
  std::string pattern = (std::filesystem::temp_directory_path() / "mt-locale-XXXXXX").string();
  const std::filesystem::path root = ::mkdtemp(pattern.data());
  host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root / "data"));
  ASSERT_TRUE(Config::TESSEL_EDITOR);
  PlayerPrefs::SetString(u"LANGUAGE_EMULATION", u"en-US");
  EXPECT_TRUE(JLocale::GetDefault() == JLocale::US());
  PlayerPrefs::SetString(u"LANGUAGE_EMULATION", u"ja-JP");
  EXPECT_EQ(JLocale::GetDefault()->ToString(), u"en-US");  // kept from the first call
  host::DataFolder::SetCurrent(nullptr);
  std::filesystem::remove_all(root);
}
