/*
 * Checks the addresses built for the score scripts and data files, the score reply that is made up
 * locally, and the touch handling of the account delete button. The addresses start from static
 * Config fields, which the fixture swaps for fixed ones, so the expected texts do not depend on
 * the real configuration. The base addresses already hold the question mark, so each added
 * parameter can begin with an ampersand.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/state/app_data.h"
#include "library/input/touch/touch_component.h"
#include "library/util/config.h"

using marrowtide::main::AppData;
using selka::common::cfg::Config;

namespace {

// Points the score scripts and the data directory at fixed addresses and puts them back after.
class OnlineRequestsTest : public ::testing::Test {
 protected:
  // The Config fields are shared by the whole process, so they are saved before being overwritten,
  // in the order in which TearDown puts them back.
  void SetUp() override {
    saved_ = {Config::URL_REGIST_SCORE, Config::URL_GET_SCORE, Config::URL_RANKING,
              Config::URL_DATA};
    Config::URL_REGIST_SCORE = u"https://score.test/regist_score.php?&pid=25";
    Config::URL_GET_SCORE = u"https://score.test/get_score.php?&pid=25";
    Config::URL_RANKING = u"https://score.test/ranking.php?&pid=25";
    Config::URL_DATA = u"https://data.test/app/903/";
    app_ = AppData::CreateForTools();
  }
  void TearDown() override {
    Config::URL_REGIST_SCORE = saved_[0];
    Config::URL_GET_SCORE = saved_[1];
    Config::URL_RANKING = saved_[2];
    Config::URL_DATA = saved_[3];
  }
  std::array<String, 4> saved_;
  Ref<AppData> app_;
};

TEST_F(OnlineRequestsTest, MissingParametersAddNothing) {
  // Null drops the parameter together with its name, while an empty text keeps the name with
  // nothing after it.
  EXPECT_EQ(AppData::MakeQuery(u"&m=", nullptr), String(u""));
  EXPECT_EQ(AppData::MakeQuery(u"&m=", u""), String(u"&m="));
  EXPECT_EQ(app_->CgiRankingURL(nullptr, nullptr, nullptr),
            String(u"https://score.test/ranking.php?&pid=25&ver=264"));
  // The null in the middle drops only its own parameter; the r that follows is still added.
  EXPECT_EQ(app_->CgiRegistScoreURL(u"0", nullptr, u"3"),
            String(u"https://score.test/regist_score.php?&pid=25&ver=264&m=0&r=3"));
}

TEST_F(OnlineRequestsTest, ParametersFollowInTheirOrder) {
  EXPECT_EQ(app_->CgiRankingURL(u"0", u"1", u"-1"),
            String(u"https://score.test/ranking.php?&pid=25&ver=264&m=0&r=1&p=-1"));
  EXPECT_EQ(app_->CgiRegistScoreURL(u"1", u"12345", u"0"),
            String(u"https://score.test/regist_score.php?&pid=25&ver=264&m=1&s=12345&r=0"));
  EXPECT_EQ(app_->CgiGetScoreURL(u"0,1"),
            String(u"https://score.test/get_score.php?&pid=25&ver=264&m=0,1"));
}

TEST_F(OnlineRequestsTest, ScoreQueryIsAnsweredWithoutTheNetwork) {
  const Array<int8_t> reply = app_->CgiGetScore(u"0,1");
  ASSERT_FALSE(reply.IsNull());
  const std::string text(reinterpret_cast<const char*>(reply.Data()), reply.Length());
  // Two entries are asked for, and the line after OK carries a zero for each.
  EXPECT_EQ(text, "OK\n0,0");
}

TEST_F(OnlineRequestsTest, DataFilesAndFriendRemoval) {
  EXPECT_EQ(AppData::PhpDlFileURL(u"event", u"e01"),
            String(u"https://data.test/app/903/event/e01.dat"));
  EXPECT_EQ(AppData::PhpDlFileURL(nullptr, u"list"), String(u"https://data.test/app/903/list.dat"));
  // Letters and digits are written as percent escapes of their character codes, so 4711 becomes
  // %34%37%31%31, while the dots of the package stay as they are.
  EXPECT_EQ(AppData::FriendDeleteCgi(u"com.example.game", 4711),
            String(u"friend_delete_test.php&pkg=%63%6F%6D.%65%78%61%6D%70%6C%65.%67%61%6D%65"
                   u"&userId=%34%37%31%31"));
}

}  // namespace

namespace {

using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;

// The area is never registered for touches; the event carries it directly, with just the id and
// value filled in.
Ref<TouchEvent> EventOn(int32_t type, int32_t id, int32_t value) {
  Ref<TouchComponent> area = New<TouchComponent>();
  area->id = id;
  area->value = value;
  return New<TouchEvent>(type, area);
}

// The button is off in this game; switched on, it answers only for its own area.
TEST(AccountDeleteButtonTest, AnswersOnlyWhenSwitchedOnAndOnlyForItsArea) {
  const auto own = [](int32_t type) {
    return EventOn(type, AppData::TOUCH_ID_ACCOUNT_DELETE, AppData::TOUCH_VALUE_ACCOUNT_DELETE);
  };
  ASSERT_FALSE(AppData::IsAccountDeleteEnable);
  AppData::AccountDeleteButton(nullptr, 239, 15, 4);  // draws and registers nothing
  EXPECT_EQ(AppData::AccountDeleteEvent(own(TouchEvent::TYPE_UP)), 0);
  EXPECT_EQ(AppData::AccountDeleteEvent(own(TouchEvent::TYPE_DOWN)), 0);

  AppData::IsAccountDeleteEnable = true;
  EXPECT_EQ(AppData::AccountDeleteEvent(own(TouchEvent::TYPE_DOWN)), 1);
  EXPECT_EQ(AppData::AccountDeleteEvent(own(TouchEvent::TYPE_MOVE)), 1);
  EXPECT_EQ(AppData::AccountDeleteEvent(
                EventOn(TouchEvent::TYPE_UP, 3, AppData::TOUCH_VALUE_ACCOUNT_DELETE + 1)),
            0);
  EXPECT_EQ(AppData::AccountDeleteEvent(
                EventOn(TouchEvent::TYPE_UP, 4, AppData::TOUCH_VALUE_ACCOUNT_DELETE)),
            0);
  // The switch is static and would stay on for later tests. The checks above are EXPECTs, which
  // carry on after a failure, so this line is still reached.
  AppData::IsAccountDeleteEnable = false;
}

}  // namespace
