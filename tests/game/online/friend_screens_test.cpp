// The friend screens over the title of the whole game with its packed data, offline as the game
// plays: each is pushed as the game would push it, worked by keys and touch and closed, in
// English and in Japanese; and opening and closing them leaves no object behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "game/form/form_manager.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_live_objects.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::system::form::FriendForm;
using marrowtide::system::friends::ui::Friend;
using marrowtide::system::friends::ui::FriendData;

Ref<Friend> Mary() { return New<Friend>(String(u"500123|Mary|3|40|0")); }
Ref<Friend> Requester() { return New<Friend>(String(u"500456|Jack|1|10|0")); }

class FriendScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    Open("entry", [] { return New<FriendForm>(FriendForm::TYPE_INPUT_NAME); });
    Open("list", [] { return New<FriendForm>(FriendForm::TYPE_FRIEND_LIST); });
    Open("search", [] { return New<FriendForm>(FriendForm::TYPE_SEARCH); });
    Open("apply", [] { return With(FriendForm::TYPE_APPLY, Requester()); });
    Open("sent", [] { return With(FriendForm::TYPE_APPLY_CONFIRM, Requester()); });
    Open("answer", [] {
      // A request waits, so the answer screen stays after a refusal is called off.
      Ref<Friend> jack = Requester();
      FriendData::GetInstance()->applyList_ = {jack};
      return With(FriendForm::TYPE_APPROVE, jack);
    });
    Open("approved", [] { return With(FriendForm::TYPE_APPROVE2, Requester()); });
    Open("refuse", [] { return With(FriendForm::TYPE_REFUSE, Mary()); });
    Open("about", [] { return New<FriendForm>(FriendForm::TYPE_ABOUT_FRIEND); });
    Open("error", [] {
      return FriendForm::MakeErrorMsgForm(u"The player is not found.", u"Check the id", 205);
    });
    Open("bonus", [] {
      Ptr<FriendData> friends = FriendData::GetInstance();
      friends->newFriendList_.push_back(Mary());
      friends->newFriendList_.push_back(Requester());
      return New<FriendForm>(FriendForm::TYPE_NEW_FRIEND_BONUS1);
    });
    // Whether the top screen's worker still talks to the service.
    stage_.Value("busy", [] {
      Ptr<FriendForm> top = Cast<FriendForm>(FormManager::GetInstance()->GetTopForm());
      return std::string(top != nullptr && top->IsWorking() ? "yes" : "no");
    });
    stage_.Value("top", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      return top != nullptr ? top->ToString().ToUtf8() : std::string();
    });
    stage_.Value("new-friends", [] {
      return std::to_string(FriendData::GetInstance()->GetNewFriendList().size());
    });
    stage_.Value("mark", [this] {
      before_ = test_support::LiveObjectsBesideTouchPool();
      return std::string("marked");
    });
    stage_.Value("grown", [this] {
      return std::to_string(test_support::LiveObjectsBesideTouchPool() - before_);
    });
  }
  // The friend set belongs to the game that loaded it.
  void TearDown() override { FriendForm::ReleaseResource(); }
  void Open(const std::string& name, std::function<Ref<FriendForm>()> make) {
    stage_.Value("open-" + name, [make] {
      FormManager::GetInstance()->Push(make());
      return std::string("opened");
    });
  }
  static Ref<FriendForm> With(int32_t type, Ref<Friend> about) {
    Ref<FriendForm> form = New<FriendForm>(type);
    form->friend_ = about;
    return form;
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  int64_t before_ = 0;
};

TEST_F(FriendScreens, TheNicknameEntryChecksTheNameAndSaysWhenTheServiceIsAway) {
  const scenario::Result result = stage_.Play("friend_entry");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendScreens, TheListExplainsFriendsAndClosesWhenOffline) {
  const scenario::Result result = stage_.Play("friend_list");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendScreens, TheRequestScreensAnswerByKeysAndTouch) {
  const scenario::Result result = stage_.Play("friend_requests");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendScreens, TheNewFriendBonusPaysForEachNewFriend) {
  const scenario::Result result = stage_.Play("friend_bonus");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendScreens, TheScreensInJapanese) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  const scenario::Result result = stage_.Play("friend_ja");
  unsetenv("LC_ALL");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Each screen opened and closed ten times, then twenty times more, which leave nothing behind.
// The first round loads what is kept once: the friend set that every friend screen shares and the
// glyphs and layouts of their texts; the title below them makes a few more of its own in the
// rounds after, which the ten rounds outlast.
TEST_F(FriendScreens, OpeningAndClosingTwentyTimesLeavesNoObjectBehind) {
  const char* round =
      "expect open-search opened\nframes 3\ntap-on touch SOFT2\nframes 3\n"
      "expect open-apply opened\nframes 3\ntap-on touch SOFT2\nframes 3\n"
      "expect open-about opened\nframes 3\npress return\nframes 3\n"
      "expect open-error opened\nframes 3\npress return\nframes 3\n"
      "expect screen TitleForm\n";
  std::ostringstream script;
  script << "screen TitleForm 2000\nwait 3000\n";
  for (int32_t i = 0; i < 10; ++i) script << round;
  script << "expect mark marked\n";
  for (int32_t i = 0; i < 20; ++i) script << round;
  script << "expect grown 0\n";
  const scenario::Result result = stage_.Run(script.str());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
