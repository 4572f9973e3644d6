// The friend screens against the loopback service: their workers register and rename a
// nickname, search, request, approve, list, refuse and delete friends, and their error dialogs
// and time texts.

#include "game/online/friends/friend_form.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/online/friends/my_friend.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_thread.h"
#include "library/media/text/text_layout.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "tests/library/service/service_fixture.h"

namespace marrowtide::system::form {
namespace {

using friends::MyFriend;
using friends::ui::Friend;
using friends::ui::FriendData;
using service_test::ServiceTest;

std::string Utf8(const String& s) { return s.IsNull() ? "<null>" : s.ToUtf8(); }

TEST(FriendFormText, TheElapsedTimeSinceALastStart) {
  struct Case {
    int64_t elapsed;
    const char* text;
  } cases[] = {{0, "5分前"},      {299, "5分前"},     {300, "30分前"},       {1799, "30分前"},
               {1800, "1時間前"}, {3600, "1時間前"},  {7300, "2時間前"},     {86399, "23時間前"},
               {100000, "1日前"}, {950399, "10日前"}, {950400, "10日以上前"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(FriendForm::GetBootTime(1'000'000 + c.elapsed, 1'000'000)), c.text) << c.elapsed;
  }
  EXPECT_EQ(Utf8(New<FriendForm>(FriendForm::TYPE_FRIEND_LIST)->ToString()), "FriendForm:2");
}

class FriendFormTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    main::AppData::CreateForTools();
    // The game's clock script lives on the same host.
    std::string host = service_->Base().substr(std::string("https://").size());
    ext::util::Lib::SetHost(String::FromUtf8(host));
  }
  void TearDown() override {
    ext::util::Lib::SetHost(String());
    ServiceTest::TearDown();
  }
  struct Player {
    Array<int8_t> record;
    Ref<MyFriend> friends;
    std::string id;
  };
  // A player logged in, whose nickname `name` the entry screen registers.
  Player Register(const String& name) {
    Player player;
    client_ = MakeClient();
    EXPECT_TRUE(client_->ConnectLogin(true, false));
    player.friends = New<MyFriend>();
    Ref<FriendForm> entry = Screen(FriendForm::TYPE_INPUT_NAME, player.friends);
    entry->text_ = name + u"\b";
    entry->StartRegistration();
    Finish(entry);
    player.id = player.friends->GetFriendID().ToUtf8();
    player.record = client_->Write();
    return player;
  }
  void Become(const Player& player) { client_ = MakeClient(player.record); }
  static Ref<FriendForm> Screen(int32_t type, Ptr<FriendData> friends,
                                Ptr<Friend> about = nullptr) {
    Ref<FriendForm> form = New<FriendForm>(type);
    form->friendData_ = friends;
    form->friend_ = about;
    return form;
  }
  // Waits for the screen's worker to end.
  static void Finish(Ptr<FriendForm> form) {
    while (form->IsWorking()) java::lang::JThread::Sleep(5);
  }
  static Ref<Friend> FindById(const std::vector<Ref<Friend>>& list, const std::string& id) {
    for (const Ref<Friend>& f : list) {
      if (f->GetFriendId().ToUtf8() == id) return f;
    }
    return nullptr;
  }
};

TEST_F(FriendFormTest, ANicknameIsRegisteredAndChanged) {
  Player ann = Register(u"Ann");
  EXPECT_EQ(Utf8(ann.friends->GetFriendName()), "Ann\b");
  EXPECT_EQ(service_->Nickname(std::stoi(ann.id)), "Ann");

  // An unchanged name sends nothing; a new one is sent without the play minutes.
  service_->ClearRequests();
  Ref<FriendForm> rename = Screen(FriendForm::TYPE_RENAME, ann.friends);
  rename->text_ = u"Annie\b";
  ASSERT_TRUE(rename->CheckNickname());
  rename->StartWorker(
      [](Ptr<FriendForm> self) {
        self->friendData_->CgiRegistFriend(self->text_, -1);
        self->friendData_->SetFriendName(self->text_);
      },
      FriendForm::ErrorText::DEFAULT);
  Finish(rename);
  EXPECT_EQ(service_->Nickname(std::stoi(ann.id)), "Annie");
  const auto sent = service_->RequestsOf("regist_friend.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].query.count("m"), 0u);

  // A failed registration keeps the nickname stored locally as it was.
  service_->SetFault("regist_friend.php", test::LoopbackService::Fault::ErrorCode, 206, "down");
  Ref<FriendForm> again = Screen(FriendForm::TYPE_INPUT_NAME, ann.friends);
  again->text_ = u"Bo\b";
  again->StartRegistration();
  Finish(again);
  EXPECT_EQ(Utf8(ann.friends->GetFriendName()), "Annie\b");
}

TEST_F(FriendFormTest, TheNicknameChecksComeBeforeTheService) {
  Ref<MyFriend> friends = New<MyFriend>();
  for (const char16_t* bad : {u"", u"\b", u"   \b"}) {
    Ref<FriendForm> entry = Screen(FriendForm::TYPE_INPUT_NAME, friends);
    entry->text_ = String::FromUtf16(bad);
    EXPECT_FALSE(entry->CheckNickname()) << String::FromUtf16(bad).ToUtf8();
  }
  EXPECT_TRUE(service_->Requests().empty());
}

TEST_F(FriendFormTest, AFriendIsSearchedRequestedApprovedListedAndDeleted) {
  Player ann = Register(u"Ann");
  Player bob = Register(u"Bob");

  // Bob searches Ann by her grouped id and sends the request from the confirmation.
  Ref<FriendForm> search = Screen(FriendForm::TYPE_SEARCH, bob.friends);
  search->text2_ = String::FromUtf8(ann.id);
  search->StartWorker(
      [](Ptr<FriendForm> self) {
        self->friend_ = self->friendData_->CgiSearchFriend(self->text2_);
      },
      FriendForm::ErrorText::SERVICE);
  Finish(search);
  ASSERT_TRUE(search->friend_ != nullptr);
  EXPECT_EQ(Utf8(search->friend_->GetName()), "Ann\b");
  Ref<FriendForm> apply = Screen(FriendForm::TYPE_APPLY, bob.friends, search->friend_);
  apply->ConfirmLeft();
  Finish(apply);
  ASSERT_EQ(service_->RequestsOf("friend_apply.php").size(), 1u);

  // Ann's list shows the request row; she approves it and the lists are read again.
  Become(ann);
  Ref<FriendForm> list = Screen(FriendForm::TYPE_FRIEND_LIST, ann.friends);
  list->InitFriendList();
  Finish(list);
  ASSERT_EQ(ann.friends->GetApplyList().size(), 1u);
  Ref<Friend> request = ann.friends->GetApplyList()[0];
  Ref<FriendForm> answer = Screen(FriendForm::TYPE_APPROVE, ann.friends, request);
  answer->ConfirmLeft();
  Finish(answer);
  ASSERT_TRUE(answer->next_ != nullptr);
  EXPECT_EQ(answer->next_->type_, FriendForm::TYPE_APPROVE2);
  EXPECT_TRUE(service_->AreFriends(std::stoi(ann.id), std::stoi(bob.id)));

  list = Screen(FriendForm::TYPE_FRIEND_LIST, ann.friends);
  list->InitFriendList();
  Finish(list);
  ASSERT_EQ(ann.friends->GetFriendList().size(), 1u);
  Ref<Friend> friendBob = FindById(ann.friends->GetFriendList(), bob.id);
  ASSERT_TRUE(friendBob != nullptr);
  EXPECT_GT(list->serverUnixTime_, 0);
  // No game-data row: the friend is not ready for a friend battle.
  EXPECT_TRUE(friendBob->effectiveData_);
  EXPECT_EQ(ann.friends->GetNewFriendList().size(), 1u);

  // A friend whose net-battle data are alive is ready.
  service_->PutRow(std::stoi(bob.id), 0, "is_alive", "1");
  list = Screen(FriendForm::TYPE_FRIEND_LIST, ann.friends);
  list->InitFriendList();
  Finish(list);
  EXPECT_FALSE(ann.friends->GetFriendList()[0]->effectiveData_);

  // Deleting asks twice, then the friend is gone on both sides.
  Ref<FriendForm> refuse = Screen(FriendForm::TYPE_REFUSE, ann.friends, friendBob);
  refuse->ConfirmLeft();
  EXPECT_FALSE(refuse->IsWorking()) << "a friend goes on to the second question";
  Ref<FriendForm> remove = Screen(FriendForm::TYPE_REFUSE2, ann.friends, friendBob);
  remove->ConfirmLeft();
  Finish(remove);
  EXPECT_FALSE(service_->AreFriends(std::stoi(ann.id), std::stoi(bob.id)));
  EXPECT_TRUE(ann.friends->GetFriendList().empty());
}

// Offline, the game-data request is not answered: no friend may count as ready.
TEST_F(FriendFormTest, UnansweredReadinessLeavesEveryFriendNotReady) {
  Player ann = Register(u"Ann");
  Player bob = Register(u"Bob");
  bob.friends->CgiApplyFriend(String::FromUtf8(ann.id));
  Become(ann);
  ann.friends->CgiApproveFriend(String::FromUtf8(bob.id));
  service_->PutRow(std::stoi(bob.id), 0, "is_alive", "1");
  selka::tessel::system::SelkaBase::SetOfflineMode(true);
  Ref<FriendForm> list = Screen(FriendForm::TYPE_FRIEND_LIST, ann.friends);
  list->InitFriendList();
  Finish(list);
  ASSERT_EQ(ann.friends->GetFriendList().size(), 1u);
  EXPECT_TRUE(ann.friends->GetFriendList()[0]->effectiveData_);
}

// A scripted fault of the service fails the worker, or at least leaves the lists empty.
TEST_F(FriendFormTest, AFaultOfTheServiceFailsTheListLoader) {
  Player ann = Register(u"Ann");
  using Fault = test::LoopbackService::Fault;
  struct Case {
    const char* name;
    Fault fault;
    int32_t code;
    std::string message;
    bool fails;
    bool untrusted = false;
  } cases[] = {{"error code", Fault::ErrorCode, 206, "busy", true},
               {"one byte", Fault::OneByte, 0, "", true},
               {"cut body", Fault::CutBody, 0, "", false},
               {"stall", Fault::Stall, 0, "", true},
               {"untrusted certificate", Fault::None, 0, "", true, true}};
  // A stall runs past a short time-out rather than the player's minute.
  selka::tessel::io::HttpObject::timeoutMillis = 300;
  for (const Case& c : cases) {
    service_->SetFault("friend_get.php", c.fault, c.code, c.message, 1500);
    if (c.untrusted) host::WebRequest::SetCertificateAuthorities("");
    Ref<FriendForm> list = Screen(FriendForm::TYPE_FRIEND_LIST, ann.friends);
    list->InitFriendList();
    Finish(list);
    host::WebRequest::SetCertificateAuthorities(service_->AuthorityFile());
    EXPECT_TRUE(ann.friends->GetFriendList().empty()) << c.name;
    if (c.fails) {
      EXPECT_EQ(list->serverUnixTime_, 0) << c.name;
    }
  }
}

TEST_F(FriendFormTest, TheErrorDialogSplitsTheServiceTextAtTheAmpersand) {
  Ref<MyFriend> friends = New<MyFriend>();
  Ref<selka::tessel::form::FormBase> plain =
      FriendForm::MakeErrorDialog(u"no|such player", u"", friends);
  EXPECT_TRUE(Cast<marrowtide::form::SubForm>(plain) != nullptr);

  Ref<FriendForm> split =
      Cast<FriendForm>(FriendForm::MakeErrorDialog(u"<0>さん|は&満員です", u"Ann", friends));
  ASSERT_TRUE(split != nullptr);
  EXPECT_EQ(split->type_, FriendForm::TYPE_ERROR_MSG);
  EXPECT_EQ(Utf8(split->textLay_->GetText()), "Annさんは");
  EXPECT_EQ(Utf8(split->text_), "満員です");

  // The default text names the friend limit in its second part.
  Ref<FriendForm> fallback =
      Cast<FriendForm>(FriendForm::MakeErrorDialog(String(), String(), friends));
  ASSERT_TRUE(fallback != nullptr);
  EXPECT_NE(Utf8(fallback->text_).find("10"), std::string::npos) << Utf8(fallback->text_);
  EXPECT_EQ(Utf8(fallback->textLay_->GetText()).find('|'), std::string::npos);
}

}  // namespace
}  // namespace marrowtide::system::form
