/*
 * Tests friend records and the play-minute counters built on them, from text parsing up to
 * requests against a local service. RefreshFriendList fetches the list, compares each friend's
 * minutes with the history the manager keeps, and adds the gain to counters read through GetInt.
 * FriendCountingTest feeds that step from scripted text, while FriendServiceTest registers players
 * and switches between their clients. Refreshes within a test build on one another, because each
 * is measured against the history the previous one left.
 */
#include "game/online/friends/friend_data.h"

#include <gtest/gtest.h>

#include <string>

#include "game/online/friends/my_friend.h"
#include "game/state/app_data.h"
#include "host/clock/clock.h"
#include "library/core/exception.h"
#include "library/core/values/secure_number.h"
#include "library/core/values/secure_string.h"
#include "library/io/secure_property.h"
#include "library/util/string_util.h"
#include "tests/library/service/service_fixture.h"
#include "tests/support/service_client_kept.h"

namespace marrowtide::system::friends {
namespace {

using service_test::ServiceTest;
using ui::Friend;
using ui::FriendData;

std::string Utf8(const String& s) { return s.ToUtf8(); }

// A manager whose friend list comes from a scripted service reply, so that the counting of the
// refresh can be followed step by step.
class ScriptedFriends : public MyFriend {
 public:
  // Records separated by commas in the service's text form; empty means that the player has no
  // friends and no requests.
  std::string reply;
  // Replaces just the fetch, so the comparison with the history and the counting in
  // RefreshFriendList run unchanged.
  std::vector<Ref<Friend>> CgiGetFriendList() override {
    friendList_.clear();
    applyList_.clear();
    // A record made from empty text has state 1, the state of a request, so empty text must not
    // get as far as the loop.
    if (reply.empty()) return friendList_;
    const Array<String> items =
        selka::tessel::util::StringUtil::Split(String::FromUtf8(reply), u",");
    for (int32_t i = 0; i < items.Length(); ++i) {
      Ref<Friend> record = New<Friend>(items[i]);
      // State 1 is a request and state 3 a friend; records in other states land in neither list.
      if (record->GetState() == Friend::STATE_APPLY) applyList_.push_back(record);
      if (record->GetState() == Friend::STATE_FRIEND) friendList_.push_back(record);
    }
    return friendList_;
  }
};

// The fields are id, name, state, minutes and update time. The name is trimmed, percent-decoded
// and ended with a backspace character unless it already has one, so " %42%6F%62 " becomes
// "Bob\b". Missing fields fall back to state 1 and zeros, and a missing id is null.
TEST(FriendRecord, ReadsTheServiceTextForm) {
  struct Case {
    const char* text;
    const char* id;
    const char* name;
    int32_t state, minute, updated;
  } cases[] = {
      {"12|Ann|3|30|1000", "12", "Ann\b", 3, 30, 1000},
      {" 34 | %42%6F%62 |1|0|2000", "34", "Bob\b", 1, 0, 2000},
      {"56|Cy", "56", "Cy\b", 1, 0, 0},
      {"", nullptr, "\b", 1, 0, 0},
      {"7|Dee\b|2|5|6", "7", "Dee\b", 2, 5, 6},
  };
  for (const Case& c : cases) {
    Ref<Friend> f = New<Friend>(String::FromUtf8(c.text));
    if (c.id == nullptr) {
      EXPECT_TRUE(f->GetFriendId().IsNull()) << c.text;
    } else {
      EXPECT_EQ(Utf8(f->GetFriendId()), c.id) << c.text;
    }
    EXPECT_EQ(Utf8(f->GetName()), c.name) << c.text;
    EXPECT_EQ(f->GetState(), c.state) << c.text;
    EXPECT_EQ(f->GetMinute(), c.minute) << c.text;
    EXPECT_EQ(f->GetUpdated(), c.updated) << c.text;
  }
  // A state that is present but not a number raises an error instead of taking the default.
  EXPECT_THROW(New<Friend>(String(u"1|A|x|0|0")), NumberFormatException);
}

TEST(FriendRecord, NicknameCheck) {
  struct Case {
    const char16_t* name;
    // The longest length allowed, inclusive: "Ann" passes at 3 and fails at 2. With -1 there is no
    // limit, but blank, empty and null names are still refused.
    int32_t max;
    bool ok;
  } cases[] = {{u"Ann", -1, true}, {u"   ", -1, false}, {u"", -1, false},
               {u"Ann", 2, false}, {u"Ann", 3, true},   {u"海賊", -1, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(FriendData::IsEffectiveRegistName(String::FromUtf16(c.name), c.max), c.ok)
        << String::FromUtf16(c.name).ToUtf8();
  }
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(String()));
}

// No service session: a refresh's save of the system record goes to the inert client.
class FriendCountingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client_.WithoutClient();
    main::AppData::CreateForTools();
    friends_ = New<ScriptedFriends>();
    // A manager without a nickname skips the refresh, so the counting tests need a name first.
    friends_->SetFriendName(u"Me\b");
  }
  test_support::ServiceClientKept client_;
  Ref<ScriptedFriends> friends_;
};

TEST_F(FriendCountingTest, ARefreshCountsOnlyTheMinutesGainedAndRemembersWhoLeft) {
  friends_->reply = "12|Ann|3|30|1000,34|Bob|1|0|2000";
  friends_->RefreshFriendList();
  ASSERT_EQ(friends_->GetFriendList().size(), 1u);
  ASSERT_EQ(friends_->GetApplyList().size(), 1u);
  EXPECT_TRUE(friends_->IsFriendDataUpdated());
  // The request is seen but never enters the history or the new friends.
  ASSERT_EQ(friends_->GetFriendHistory().size(), 1u);
  ASSERT_EQ(friends_->GetNewFriendList().size(), 1u);
  // Ann was not in the history, so her 30 minutes count in full; Bob's request adds nothing.
  EXPECT_EQ(friends_->GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 30);
  EXPECT_EQ(friends_->GetInt(FriendData::FRISAVEI_MINUTE_TOTAL), 30);

  // Fewer minutes than last time gain nothing, and the history follows the service.
  friends_->reply = "12|Ann|3|25|1000";
  friends_->RefreshFriendList();
  EXPECT_FALSE(friends_->IsFriendDataUpdated());
  EXPECT_EQ(friends_->GetInt(FriendData::FRISAVEI_MINUTE_TOTAL), 30);
  // The stored minutes follow the service downwards too, and this 25 becomes the base for the next
  // gain.
  EXPECT_EQ(friends_->GetFriendHistory()[0]->minute_->Get(), 25);

  // A friend who left keeps the entry, marked gone; back again, only new minutes count.
  friends_->reply = "";
  friends_->RefreshFriendList();
  EXPECT_EQ(friends_->GetFriendHistory()[0]->state_->Get(), -1);
  EXPECT_EQ(friends_->GetInt(FriendData::FRISAVEI_MINUTE_TOTAL), 30);
  friends_->reply = "12|Ann|3|40|1000";
  friends_->RefreshFriendList();
  // The entry kept 25 minutes while Ann was away, so her return with 40 adds 15 to the 30. She is
  // not counted as a new friend a second time.
  EXPECT_EQ(friends_->GetInt(FriendData::FRISAVEI_MINUTE_TOTAL), 45);
  EXPECT_EQ(friends_->GetNewFriendList().size(), 1u);
  EXPECT_EQ(friends_->GetFriendHistory()[0]->state_->Get(), Friend::STATE_FRIEND);
}

TEST_F(FriendCountingTest, TheBlockKeepsItsLayoutAndANewProcessCountsEveryFriendAgain) {
  friends_->SetFriendName(u"Ann");
  friends_->reply = "12|Bo|3|30|1000";
  friends_->RefreshFriendList();
  friends_->SetInt(FriendData::FRISAVEI_NEW_FRIEND_COUNT, 4);
  const Array<int8_t> block = friends_->Write();
  // Reads four bytes as one number, highest byte first.
  auto at = [&](int32_t offset) {
    return (static_cast<uint8_t>(block[offset]) << 24) |
           (static_cast<uint8_t>(block[offset + 1]) << 16) |
           (static_cast<uint8_t>(block[offset + 2]) << 8) | static_cast<uint8_t>(block[offset + 3]);
  };
  EXPECT_EQ(at(0), 5u);
  EXPECT_EQ(at(12), 1u);
  EXPECT_EQ(at(16), 7u);
  // The counters start at offset 20, four bytes each, at the position given by their FRISAVEI
  // index. Moving an index would therefore change the meaning of saved blocks.
  EXPECT_EQ(at(20 + 4 * FriendData::FRISAVEI_MINUTE_TOTAL), 30u);
  EXPECT_EQ(at(20 + 4 * FriendData::FRISAVEI_NEW_FRIEND_COUNT), 4u);
  EXPECT_EQ(at(64), 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.Data()) + 68, 3), "Ann");
  // The name has no padding: its length stands at 64 and its 3 bytes at 68, so the next number
  // starts at 71.
  EXPECT_EQ(at(68 + 3), 4u);
  EXPECT_EQ(at(72 + 3), 2u);

  Ref<ScriptedFriends> again = New<ScriptedFriends>();
  again->Load(block);
  EXPECT_EQ(Utf8(again->GetFriendName()), "Ann");
  EXPECT_EQ(again->GetInt(FriendData::FRISAVEI_MINUTE_PREVIOUS), 30);
  ASSERT_EQ(again->GetFriendHistory().size(), 1u);
  ASSERT_EQ(again->GetNewFriendList().size(), 1u);
  EXPECT_EQ(Utf8(again->GetNewFriendList()[0]->GetName()), "Bo\b");

  // The session never reads the block back: a fresh manager counts the friend as new.
  Ref<ScriptedFriends> fresh = New<ScriptedFriends>();
  fresh->SetFriendName(u"Ann");
  fresh->reply = "12|Bo|3|30|1000";
  // With no history to compare against, the friend's 30 minutes are a gain again, as at the very
  // first refresh.
  fresh->RefreshFriendList();
  EXPECT_EQ(fresh->GetNewFriendList().size(), 1u);
  EXPECT_EQ(fresh->GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 30);
}

// Units are the minutes gained divided by the interval, rounded down and capped: 900 / 40 is 22,
// cut to 20, and 100 / 40 gives 2. An interval of 0 yields 0 instead of a division by zero.
TEST_F(FriendCountingTest, PlayBonusUnits) {
  struct Case {
    int32_t interval, max, minutes, units;
  } cases[] = {{40, 20, 900, 20}, {40, 20, 100, 2}, {0, 20, 900, 0}, {40, 0, 900, 0}};
  for (const Case& c : cases) {
    friends_->PLAY_BONUS_INTERVAL_MINUTE = c.interval;
    friends_->PLAY_BONUS_MAX = c.max;
    friends_->SetInt(FriendData::FRISAVEI_MINUTE_DIFF, c.minutes);
    EXPECT_EQ(friends_->GetPlayBonus(), c.units) << c.interval << " " << c.max << " " << c.minutes;
  }
  EXPECT_EQ(New<MyFriend>()->GetPlayBonus(), 0);
}

// Frames 0.4 s apart count a second every third frame, so a minute takes 72 s of wall time; no
// offer is made once ten were.
TEST_F(FriendCountingTest, OwnPlayTimeCountsASecondPerFrameAtMost) {
  // Must be in place before the first UpdatePlayTime, so that the time between frames is exactly
  // the 400 ms slept.
  host::UseVirtualClock(1'700'000'000'000);
  friends_->newFriendList_.push_back(New<Friend>(String(u"1|A|3|0|0")));
  // A new friend is waiting, but the count already stands at its maximum, so it must still be 10
  // after a minute of play.
  friends_->SetInt(FriendData::FRISAVEI_NEW_FRIEND_COUNT, FriendData::NEW_FRIEND_OFFER_MAX);
  int32_t frames = 0;
  while (friends_->GetInt(FriendData::FRISAVEI_MINUTE_MY) == 0) {
    friends_->UpdatePlayTime();
    host::Sleep(400);
    ++frames;
  }
  host::UseRealClock();
  // 60 seconds at three frames each make 180 steps of 0.4 s, and the 181st call is the one that
  // falls 72 s after the first.
  EXPECT_EQ(frames, 181);
  EXPECT_EQ(friends_->GetInt(FriendData::FRISAVEI_NEW_FRIEND_COUNT), 10);
}

class FriendServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    main::AppData::CreateForTools();
  }
  // A player of the service with a nickname registered.
  struct Player {
    // The client's saved state, from which Become builds a client that acts as the same player
    // again.
    Array<int8_t> record;
    Ref<MyFriend> friends;
    std::string id;
  };
  // Logs in a new client, registers the nickname with 12 minutes, and keeps the state needed to
  // return. That player's client stays current afterwards, so after several calls the last one
  // registered is acting.
  Player Register(const String& name) {
    Player player;
    client_ = MakeClient();
    EXPECT_TRUE(client_->ConnectLogin(true, false));
    player.friends = New<MyFriend>();
    player.friends->CgiRegistFriend(name + u"\b", 12);
    player.friends->SetFriendName(name + u"\b");
    player.id = player.friends->GetFriendID().ToUtf8();
    player.record = client_->Write();
    return player;
  }
  // A MyFriend holds no client of its own here: its requests go out as whichever player is
  // current. Switch before using another player's manager.
  void Become(const Player& player) { client_ = MakeClient(player.record); }
};

TEST_F(FriendServiceTest, RegistrationSendsOnlyTheGivenParts) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  Ref<MyFriend> friends = New<MyFriend>();
  // A null name and a minute count of -1 each mean "leave this part out", so the parameter is
  // missing from the request rather than sent empty.
  friends->CgiRegistFriend(String(), 12);
  friends->CgiRegistFriend(u"Ann\b", -1);
  const auto sent = service_->RequestsOf("regist_friend.php");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].query.count("name"), 0u);
  EXPECT_EQ(sent[0].query.at("m"), "12");
  // The trailing backspace character is dropped before sending; the service sees the plain
  // nickname.
  EXPECT_EQ(sent[1].query.at("name"), "Ann");
  EXPECT_EQ(sent[1].query.count("m"), 0u);

  // Without a nickname nothing that needs one is sent.
  service_->ClearRequests();
  // Search and apply raise an error, a random friend comes back as null, and a refresh returns
  // quietly; in none of these cases does a request go out.
  EXPECT_THROW(friends->CgiSearchFriend(u"1"), Exception);
  EXPECT_THROW(friends->CgiApplyFriend(u"1"), Exception);
  EXPECT_TRUE(friends->CgiRandomFriend() == nullptr);
  friends->RefreshFriendList();
  EXPECT_TRUE(service_->Requests().empty());
}

TEST_F(FriendServiceTest, TwoPlayersBecomeFriends) {
  Player ann = Register(u"Ann");
  Player bob = Register(u"Bob");
  ASSERT_NE(ann.id, bob.id);

  // Bob finds Ann by her id and asks; a second request is refused by the service.
  Ref<Friend> found = bob.friends->CgiSearchFriend(String::FromUtf8(" " + ann.id + " "));
  ASSERT_TRUE(found != nullptr);
  EXPECT_EQ(Utf8(found->GetName()), "Ann\b");
  EXPECT_THROW(bob.friends->CgiSearchFriend(u"42"), Exception);
  // The exception says only that the call failed; the reason is read from the HTTP layer's error
  // code, straight after the call.
  EXPECT_EQ(selka::tessel::io::Http::GetErrorCode(), FriendData::ERROR_FRIEND_SEARCH_NOT_FOUND);
  bob.friends->CgiApplyFriend(String::FromUtf8(ann.id));
  EXPECT_THROW(bob.friends->CgiApplyFriend(String::FromUtf8(ann.id)), Exception);
  EXPECT_EQ(selka::tessel::io::Http::GetErrorCode(), FriendData::ERROR_FRIEND_ALREADY_APPLY);
  bob.friends->RefreshFriendList();
  // Bob's own pending request does not make Ann a friend yet.
  EXPECT_TRUE(bob.friends->GetFriendList().empty());

  // Ann sees the request and approves it.
  Become(ann);
  ann.friends->RefreshFriendList();
  ASSERT_EQ(ann.friends->GetApplyList().size(), 1u);
  EXPECT_EQ(Utf8(ann.friends->GetApplyList()[0]->GetName()), "Bob\b");
  ann.friends->CgiApproveFriend(String::FromUtf8(bob.id));
  ann.friends->RefreshFriendList();
  ASSERT_EQ(ann.friends->GetFriendList().size(), 1u);
  EXPECT_EQ(Utf8(ann.friends->GetFriendList()[0]->GetFriendId()), bob.id);
  EXPECT_EQ(ann.friends->GetNewFriendList().size(), 1u);
  // Bob registered with 12 minutes, and as a friend new to Ann's history he contributes them in
  // full.
  EXPECT_EQ(ann.friends->GetInt(FriendData::FRISAVEI_MINUTE_TOTAL), 12);
  EXPECT_TRUE(ann.friends->GetApplyList().empty());

  // And Bob has Ann as his friend.
  Become(bob);
  bob.friends->RefreshFriendList();
  ASSERT_EQ(bob.friends->GetFriendList().size(), 1u);
  EXPECT_EQ(Utf8(bob.friends->GetFriendList()[0]->GetName()), "Ann\b");
  EXPECT_TRUE(service_->AreFriends(std::stoi(ann.id), std::stoi(bob.id)));

  // A failed read leaves the lists empty and the counters as they were.
  service_->SetFault("friend_get.php", test::LoopbackService::Fault::ErrorCode, 206, "down");
  // The list filled by the refresh above is emptied even though the call fails, while the total of
  // 12 stays, because a failed read counts nothing.
  EXPECT_THROW(bob.friends->RefreshFriendList(), Exception);
  EXPECT_TRUE(bob.friends->GetFriendList().empty());
  EXPECT_EQ(bob.friends->GetInt(FriendData::FRISAVEI_MINUTE_TOTAL), 12);
}

}  // namespace
}  // namespace marrowtide::system::friends
