// The friend screens over the title of the whole game with its packed data, offline as the game
// plays: each is pushed as the game would push it, worked by keys and touch and closed, in
// English and in Japanese; and opening and closing them leaves no object behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/form/form_manager.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/online/text_panels.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/object.h"
#include "library/media/text/text_layout.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_live_objects.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::system::form::FriendForm;
using marrowtide::system::friends::ui::Friend;
using marrowtide::system::friends::ui::FriendData;

using test_support::ShotCheck;

bool Ink(int r, int g, int b) { return r < 100 && g < 100 && b < 100; }
bool Red(int r, int g, int b) { return r > 180 && g < 90 && b < 90; }
// Anything but the blue of the nickname panels' gradient and their light texts.
bool NotPanelBlue(int, int, int b) { return b < 200; }

Ref<Friend> Mary() { return New<Friend>(String(u"500123|Mary|3|40|0")); }
Ref<Friend> Requester() { return New<Friend>(String(u"500456|Jack|1|10|0")); }

// The service's time at which the loaded list below was read.
constexpr int64_t kListTime = 1'800'000'000;

// A record as the service sends it, last started `ago` seconds before the list was read.
Ref<Friend> Record(const char* id, const char* name, int32_t state, int64_t ago) {
  return New<Friend>(String::FromUtf8(std::string(id) + "|" + name + "|" + std::to_string(state) +
                                      "|30|" + std::to_string(kListTime - ago)));
}

// The friend list as its loader leaves it once the service has answered; the game itself reaches
// no service, so its own load ends in the error.
class LoadedList : public FriendForm {
 public:
  LoadedList() : FriendForm(TYPE_FRIEND_LIST) {}
  bool Init() override {
    // Set up as a screen that starts no worker, then shown as the list.
    type_ = TYPE_ABOUT_FRIEND;
    FriendForm::Init();
    type_ = TYPE_FRIEND_LIST;
    serverUnixTime_ = kListTime;
    return true;
  }
};

class FriendScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    Open("entry", [] { return New<FriendForm>(FriendForm::TYPE_INPUT_NAME); });
    Open("list", [] { return New<FriendForm>(FriendForm::TYPE_FRIEND_LIST); });
    Open("search", [] { return New<FriendForm>(FriendForm::TYPE_SEARCH); });
    Open("apply", [] { return With(FriendForm::TYPE_APPLY, Requester()); });
    // The request confirmation after a search that the service answered with nothing.
    Open("nobody", [] { return New<FriendForm>(FriendForm::TYPE_APPLY); });
    Open("sent", [] { return With(FriendForm::TYPE_APPLY_CONFIRM, Requester()); });
    Open("answer", [] {
      // A request waits, so the answer screen stays after a refusal is called off.
      Ref<Friend> jack = Requester();
      FriendData::GetInstance()->applyList_ = {jack};
      return With(FriendForm::TYPE_APPROVE, jack);
    });
    // The same answer screen while no nickname is registered.
    Open("answer-unregistered", [] {
      Ref<Friend> jack = Requester();
      FriendData::GetInstance()->applyList_ = {jack};
      FriendData::GetInstance()->SetFriendName(u"");
      return With(FriendForm::TYPE_APPROVE, jack);
    });
    Open("approved", [] { return With(FriendForm::TYPE_APPROVE2, Requester()); });
    Open("refuse", [] { return With(FriendForm::TYPE_REFUSE, Mary()); });
    Open("about", [] { return New<FriendForm>(FriendForm::TYPE_ABOUT_FRIEND); });
    Open("rows", [] {
      Ptr<FriendData> friends = FriendData::GetInstance();
      Ref<Friend> ann = Record("500101", "Ann", Friend::STATE_FRIEND, 100);
      ann->effectiveData_ = false;
      friends->friendList_ = {ann, Record("500102", "Bob", Friend::STATE_FRIEND, 2 * 86'400),
                              Record("500103", "Cat", Friend::STATE_FRIEND, 20 * 86'400)};
      friends->applyList_ = {Record("500104", "Jack", Friend::STATE_APPLY, 7'300),
                             Record("500105", "Mary", Friend::STATE_APPLY, 600)};
      friends->SetInt(FriendData::FRISAVEI_NEW_FRIEND_COUNT, 3);
      friends->SetFriendName(u"Anne\b");
      return New<LoadedList>();
    });
    Open("error", [] {
      return FriendForm::MakeErrorMsgForm(u"The player is not found.", u"Check the id", 205);
    });
    Open("bonus", [] {
      // Two new friends, and none that an earlier game of the process left in the shared set.
      Ptr<FriendData> friends = FriendData::GetInstance();
      friends->newFriendList_.clear();
      friends->newFriendList_.push_back(Mary());
      friends->newFriendList_.push_back(Requester());
      return New<FriendForm>(FriendForm::TYPE_NEW_FRIEND_BONUS1);
    });
    // The keyboard screen, which asks for a crew member's name of at most 14 characters.
    stage_.Value("open-keyboard", [this] {
      keyboard_ = marrowtide::system::form::KeyboardForm::MakeKeyboardForm(7, u"名前", u"Ann", 14);
      FormManager::GetInstance()->Push(keyboard_);
      return std::string("opened");
    });
    // Whether the player confirmed an entry, and the text the opener reads.
    stage_.Value("keyboard", [this] {
      if (keyboard_ == nullptr) return std::string();
      const String text = keyboard_->resultText_;
      // The end mark of an entered text shows as "[end]".
      std::string shown;
      for (char ch : text.IsNull() ? std::string("<none>") : text.ToUtf8()) {
        shown += ch == '\b' ? std::string("[end]") : std::string(1, ch);
      }
      return std::string(keyboard_->isChange_ ? "changed " : "kept ") + shown;
    });
    // Another part of the game fails a request of its own, with the network off, so that the
    // service client holds that request's text.
    stage_.Value("other-request-fails", [] {
      selka::common::cfg::Config::INTERNET = false;
      New<java::lang::JThread>([] {
        try {
          selka::tessel::io::Http::Connect(u"https://127.0.0.1:1/news", nullptr, false);
        } catch (const Exception&) {
        }
      })->Start();
      return std::string("started");
    });
    stage_.Value("network-on", [] {
      selka::common::cfg::Config::INTERNET = true;
      return std::string("on");
    });
    // The friend list's page and the command chosen on its command row.
    stage_.Value("list-page", [] {
      Ptr<FriendForm> top = Cast<FriendForm>(FormManager::GetInstance()->GetTopForm());
      return top != nullptr ? std::to_string(top->page_) : std::string();
    });
    stage_.Value("list-row", [] {
      Ptr<FriendForm> top = Cast<FriendForm>(FormManager::GetInstance()->GetTopForm());
      return top != nullptr ? std::to_string(top->select_) : std::string();
    });
    stage_.Value("list-command", [] {
      Ptr<FriendForm> top = Cast<FriendForm>(FormManager::GetInstance()->GetTopForm());
      return top != nullptr ? std::to_string(top->select2_) : std::string();
    });
    // Whether the top screen's worker still talks to the service.
    stage_.Value("busy", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      return std::string(Is<FriendForm>(top) && Cast<FriendForm>(top)->IsWorking() ? "yes" : "no");
    });
    stage_.Value("top", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      return top != nullptr ? top->ToString().ToUtf8() : std::string();
    });
    // Lets the player fight net battles, as the rank that opens them does.
    stage_.Value("net-battles", [] {
      marrowtide::main::AppData::GetInstance()->player_->EventFlagOn(
          marrowtide::game::Player::FLAG_NET_BATTLE);
      return std::string("on");
    });
    // The message of the error screen on top, as laid out.
    stage_.Value("error-text", [] {
      Ptr<FriendForm> top = Cast<FriendForm>(FormManager::GetInstance()->GetTopForm());
      if (top == nullptr || top->textLay_ == nullptr) return std::string();
      return top->textLay_->GetText().ToUtf8();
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
  void TearDown() override {
    FriendForm::ReleaseResource();
    selka::common::cfg::Config::INTERNET = true;
  }
  void Open(const std::string& name, std::function<Ref<FriendForm>()> make) {
    stage_.Value("open-" + name, [make] {
      FormManager::GetInstance()->Push(make());
      return std::string("opened");
    });
  }
  // Plays `file` keeping its screenshots, and checks `shots` in them.
  void PlayAndLook(const std::string& file, const std::vector<test_support::ShotCheck>& shots) {
    EXPECT_EQ(stage_.PlayAndLook(file, shots), "");
  }
  static Ref<FriendForm> With(int32_t type, Ref<Friend> about) {
    Ref<FriendForm> form = New<FriendForm>(type);
    form->friend_ = about;
    return form;
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  int64_t before_ = 0;
  Ref<marrowtide::system::form::KeyboardForm> keyboard_;
};

// The assistant stands in the panel's corner: where the rules place it, it hid the end of the
// consent command.
TEST_F(FriendScreens, TheNicknameEntryChecksTheNameAndSaysWhenTheServiceIsAway) {
  PlayAndLook("friend_entry", {{"entry.png", "something over the consent command", 146, 160, 162,
                                169, NotPanelBlue, 0, 0},
                               {"entry.png", "the assistant in the panel's corner", 199, 174, 221,
                                202, NotPanelBlue, 100, 600}});
}

// The explanation's last line stands between its two assistants, not under them.
TEST_F(FriendScreens, TheListExplainsFriendsAndClosesWhenOffline) {
  PlayAndLook(
      "friend_list",
      {{"list_about.png", "the last line under the left assistant", 43, 162, 51, 176, Ink, 0, 0},
       {"list_about.png", "the last line under the right assistant", 190, 162, 196, 176, Ink, 0, 0},
       {"list_about.png", "the last line", 60, 162, 180, 176, Ink, 40, 2000}});
}

// The commands under the rows are dark on every page: on the second they took the white of the
// empty rows' text and could not be read. A friend's time since the last start stands on the line
// of the name, not half a line above it.
TEST_F(FriendScreens, TheLoadedListShowsItsRequestFriendsAndEmptyRows) {
  PlayAndLook(
      "friend_rows",
      {{"rows_page2.png", "the ink of the commands on the second page", 20, 206, 120, 222, Ink, 60,
        2000},
       {"rows.png", "a friend's time above the line of the name", 150, 86, 230, 97, Red, 0, 0},
       {"rows.png", "a friend's time on the line of the name", 150, 97, 230, 106, Red, 10, 200}});
}

TEST_F(FriendScreens, OverTheGameTheListSaysWhatAFriendBattleNeeds) {
  const scenario::Result result = stage_.Play("friend_rows_game", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendScreens, TheRequestScreensAnswerByKeysAndTouch) {
  const scenario::Result result = stage_.Play("friend_requests");
  EXPECT_TRUE(result.passed) << result.Report();
}

// With no player to ask, sending the request raised a null error in its worker, and the name
// line showed its bare "<0>".
TEST_F(FriendScreens, ARequestToNobodySendsNothing) {
  PlayAndLook("friend_nobody",
              {{"nobody.png", "a name on the line of the name", 90, 96, 130, 113, Ink, 0, 0},
               {"nobody.png", "the commands", 40, 155, 200, 172, Ink, 40, 2000}});
}

TEST_F(FriendScreens, TheNewFriendBonusPaysForEachNewFriend) {
  const scenario::Result result = stage_.Play("friend_bonus");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendScreens, TheScreensInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("friend_ja");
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

// The keyboard screen asks once and closes: backing out keeps the default text, a typed name
// comes back with the end mark of entered texts; a name past the limit is refused and asked again.
TEST_F(FriendScreens, TheKeyboardScreenHandsBackWhatWasTyped) {
  const scenario::Result result = stage_.Play("keyboard");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A request that needs the nickname, made without one, is refused before it is sent and told
// with the friend screens' default text; it showed whatever text the service client last held.
TEST_F(FriendScreens, WithoutANicknameTheApprovalSaysItCouldNotBeMade) {
  const scenario::Result result = stage_.Play("friend_unregistered");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A page arrow of the list turns the page also while the cursor is on the commands below the
// rows; it pressed the right key there, which only chose the other command.
TEST_F(FriendScreens, ThePageArrowsTurnTheListsPagesFromTheCommands) {
  const scenario::Result result = stage_.Play("friend_pages");
  EXPECT_TRUE(result.passed) << result.Report();
}

// One tap on a row, a command of the friend's box or a confirmation's command acts at once, as
// the select key does.
TEST_F(FriendScreens, EveryRowAndCommandAnswersOneTap) {
  const scenario::Result result = stage_.Play("friend_taps");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
