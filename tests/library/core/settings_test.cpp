#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "library/core/core.h"
#include "library/core/settings.h"

namespace {

TEST(Settings, ReadsKeysAndFallsBackToDefaults) {
  const Settings s = Settings::FromText(
      "# service\n"
      "service.host = api.example.test \r\n"
      "; old key\n"
      "speed=3\n"
      "big = 9000000000\n"
      "debug = Yes\n"
      "broken\n"
      "= nameless\n"
      "name = \xe6\xb5\xb7\n"
      "packet.key = 1, -2,3\n"
      "bad.count = 12x\n"
      "empty =\n");
  EXPECT_EQ(s.GetString("service.host", u""), String(u"api.example.test"));
  EXPECT_EQ(s.GetString("analytics.id", u""), String(u""));
  EXPECT_EQ(s.GetString("name", u""), String(u"海"));
  EXPECT_EQ(s.GetInt("speed", 1), 3);
  EXPECT_EQ(s.GetInt("big", 1), 1) << "out of range for an int";
  EXPECT_EQ(s.GetLong("big", 1), 9000000000);
  EXPECT_EQ(s.GetInt("bad.count", 4), 4);
  EXPECT_TRUE(s.GetBool("debug", false));
  EXPECT_FALSE(s.GetBool("missing", false));
  EXPECT_TRUE(s.GetBool("speed", true)) << "3 is not a truth value";
  EXPECT_TRUE(s.Has("empty"));
  EXPECT_TRUE(s.GetString("empty", u"x").IsEmpty());
  EXPECT_FALSE(s.Has("broken"));

  const Array<int32_t> key = s.GetInts("packet.key", nullptr);
  ASSERT_EQ(key.Length(), 3);
  EXPECT_EQ(key[1], -2);
  const Array<int32_t> fallback = Array<int32_t>::Of({5});
  EXPECT_TRUE(s.GetInts("bad.count", fallback) == fallback);
  EXPECT_EQ(s.GetInts("empty", fallback).Length(), 0);
}

TEST(Settings, ReadsTheFileInTheConfigurationFolder) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "marrowtide");
  std::ofstream(folder / "marrowtide" / "settings.ini") << "ca.file = /etc/ssl/test.pem\n";
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string restore = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  EXPECT_EQ(Settings::DefaultPath(), (folder / "marrowtide" / "settings.ini").string());
  const Settings s = Settings::FromFile(Settings::DefaultPath());
  EXPECT_EQ(s.GetString("ca.file", u""), String(u"/etc/ssl/test.pem"));
  EXPECT_FALSE(Settings::FromFile((folder / "none.ini").string()).Has("ca.file"));
  EXPECT_THROW(Settings::FromFile(folder.string()), IOException) << "a folder is not a file";
  if (saved) {
    ::setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
