/*
 * Creates the game's configuration and checks its build switches, product id, version and name,
 * then the score paths that carry that id.
 */
#include "game/config/my_config.h"

#include <gtest/gtest.h>

using marrowtide::config::MyConfig;
using selka::common::cfg::Config;

namespace {

TEST(MyConfigTest, TheShippedGameIsNoEditorOrDeveloperBuild) {
  Config::Create(&MyConfig::Type());
  EXPECT_FALSE(Config::TESSEL_EDITOR);
  EXPECT_FALSE(Config::DEBUG_CMD_DEV);
  EXPECT_FALSE(Config::DEBUG_SLOW);
  EXPECT_FALSE(Config::DEBUG);
  EXPECT_FALSE(Config::PRINT);
  EXPECT_TRUE(Config::HTTPS);
  EXPECT_EQ(Config::PID, 100);
  EXPECT_EQ(Config::APPLI_VERSION, 264);
  EXPECT_EQ(Config::APPLI_NAME, String(u"Harbex"));
  EXPECT_EQ(Config::TOUCH_EFFECT_FPS, 20);
  // The library's defaults are a developer's; later tests expect them.
  Config::TESSEL_EDITOR = true;
  Config::DEBUG_CMD_DEV = true;
  Config::DEBUG_SLOW = true;
  Config::DEBUG = true;
  Config::PRINT = true;
}

// This test does not call Config::Create itself: the 100 in the expected paths equals the
// Config::PID that the test above checks after creating the configuration.
TEST(MyConfigTest, ScorePathsAreRelativeWithTheProductId) {
  MyConfig::SetURL();
  EXPECT_EQ(Config::URL_RANKING, String(u"ranking.php?&pid=100"));
  EXPECT_EQ(Config::URL_REGIST_SCORE, String(u"regist_score.php?&pid=100"));
  EXPECT_EQ(Config::URL_GET_SCORE, String(u"get_score.php?&pid=100"));
}

}  // namespace
