// The net battles' exchanges with the service, against the loopback service: the upload of the
// player's row and team, the fetch of another player's row, the collection of the challenges to
// the uploaded team, and the ranking of battle points with its shared places.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/online/friends/friend_data.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "library/core/java/util/vector.h"
#include "library/service/selka_base.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/library/service/service_fixture.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::NetBattleData;
using marrowtide::game::NetBattleManager;
using marrowtide::main::AppData;
using selka::tessel::system::SelkaBase;
namespace form = marrowtide::form;

Ptr<NetBattleManager> Manager() { return AppData::GetInstance()->player_->netManager_; }

class NetBattleService : public service_test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    ASSERT_TRUE(client_->ConnectLogin(true, false));
    own_ = client_->GetFriendIdInt();
    // The game's boot makes a client of its own; the exchanges go through this one.
    stage_.Value("online", [this] {
      SelkaBase::SetInstance(client_);
      SelkaBase::SetOfflineMode(false);
      return std::string("yes");
    });
    stage_.Open("send", [] {
      Ptr<NetBattleManager> m = Manager();
      m->netBattleRank_ = 4;
      m->localBattleWin_ = 9;
      m->localBattleLose_ = 2;
      return exchange_ = form::CreateNetBattleData(form::NET_BATTLE_DATA_MODE_SEND);
    });
    stage_.Open("send-receive", [] {
      AppData::GetInstance()->save_->ints[marrowtide::main::SaveIds::SAVEI_FREE_BATTLE_PREV_ID] =
          -1;
      return exchange_ = form::CreateNetBattleData(form::NET_BATTLE_DATA_MODE_SEND_RECEIVE);
    });
    // Whether the receive gave out an opponent of the archive since the exchange opened.
    stage_.Value("received", [] {
      Ptr<AppData> app = AppData::GetInstance();
      const bool given =
          app->save_->ints[marrowtide::main::SaveIds::SAVEI_FREE_BATTLE_PREV_ID] != -1;
      return std::string(given && app->netBattleData_->IsEffectiveData() ? "yes" : "no");
    });
    stage_.Open("bonus", [] {
      return exchange_ = form::CreateNetBattleData(form::NET_BATTLE_DATA_MODE_BONUS);
    });
    stage_.Open("friend", [] {
      return exchange_ =
                 form::CreateNetBattleData(form::NET_BATTLE_DATA_MODE_FRIEND, nullptr, u"700007");
    });
    // What the last exchange left: its state, and the record it fetched.
    stage_.Value("exchange", [] {
      std::string out = std::to_string(exchange_->threadState_);
      Ptr<NetBattleData> got = exchange_->netBattleData_;
      if (got == nullptr) return out;
      return out + "," + std::to_string(got->rank_) + "," + std::to_string(got->localWin_) + "," +
             std::to_string(got->localLose_) + "," + std::to_string(got->netWin_) + "," +
             std::to_string(got->netLose_) + "," + (got->IsEffectiveData() ? "team" : "no team");
    });
    stage_.Value("own-row", [this] {
      const auto rows = service_->Rows();
      const auto row = rows.find(std::to_string(own_) + ":0");
      if (row == rows.end()) return std::string("none");

      std::string out;
      for (const char* column : {"v0", "v1", "v2", "is_alive", "v5", "v6", "v7"}) {
        const auto value = row->second.find(column);
        out += std::string(out.empty() ? "" : ",") +
               (value == row->second.end() ? "-" : value->second);
      }
      return out + (row->second.count("d0") ? ",team" : ",no team");
    });
    stage_.Value("collected", [] {
      Ptr<NetBattleManager> m = Manager();
      return std::to_string(m->netBattleWin_) + "," + std::to_string(m->netBattleLose_) + "," +
             std::to_string(m->netBattleTmpWin_) + "," + std::to_string(m->netBattleTmpLose_);
    });
    stage_.Open("ranking", [] { return New<SubForm>(SubForm::TYPE_NET_BATTLE_RANK); });
    // The ranking's rows as "name place wins-losses points", and the own place and points.
    stage_.Value("ranks", [] {
      Ptr<selka::tessel::form::FormBase> top =
          marrowtide::form::FormManager::GetInstance()->GetTopForm();
      if (!Is<SubForm>(top) || Cast<SubForm>(top)->ary1_ == nullptr) return std::string("none");
      Ptr<SubForm> ranking = Cast<SubForm>(top);
      std::string out;
      for (int32_t i = 0; i < ranking->ary1_->Size(); ++i) {
        Ptr<SubForm::List> row = Cast<SubForm::List>(ranking->ary1_->ElementAt(i));
        const Array<int32_t> v =
            Cast<java::util::ValueBox<Array<int32_t>>>(row->ElementAt(1))->Value();
        out += Cast<java::util::ValueBox<String>>(row->ElementAt(0))->Value().ToUtf8() + " " +
               std::to_string(v[6]) + " " + std::to_string(v[3]) + "-" + std::to_string(v[4]) +
               " " + std::to_string(v[5]) + "; ";
      }
      return out + (ranking->list1_.IsNull() ? std::string("own --") : std::string("own known"));
    });
    stage_.Value("on-quest", [] {
      AppData::GetInstance()->player_->searchState_ = marrowtide::game::Player::SEARCH_STATE_GO;
      return std::string("yes");
    });
    stage_.Value("off-quest", [] {
      AppData::GetInstance()->player_->searchState_ = marrowtide::game::Player::SEARCH_STATE_NONE;
      return std::string("yes");
    });
    // Ann's row holds the team that the player uploaded last, as the service keeps it.
    stage_.Value("ann-has-a-team", [this] {
      const auto rows = service_->Rows();
      const auto own = rows.find(std::to_string(own_) + ":0");
      if (own == rows.end() || !own->second.count("d0")) return std::string("no upload");
      service_->PutRow(700001, 0, "d0", own->second.at("d0"));
      return std::string("yes");
    });
    stage_.Open("friend-battle", [] { return form::CreateMyFriendBattle(u"700001"); });
    stage_.Value("armed", [] {
      Ptr<NetBattleManager> m = Manager();
      return m->friendData_ == nullptr
                 ? std::string("no")
                 : m->friendData_->GetName().ToUtf8() + " " + std::to_string(m->friendBattleStep_) +
                       "," + std::to_string(m->friendBattleState_);
    });
    stage_.Value("break-the-service", [this] {
      service_->SetFault("gamedata.php", test::LoopbackService::Fault::ErrorCode, 206,
                         "The sea is rough");
      return std::string("yes");
    });
    // A friend request to a player the service does not know, after a won battle.
    stage_.Open("ask-stranger", [] {
      marrowtide::system::friends::ui::FriendData::GetInstance()->SetFriendName(u"Me");
      return form::CreateNetBattleFriend(
          New<marrowtide::system::friends::ui::Friend>(u"700099", u"Stranger", 0, 0, 0));
    });
    stage_.Value("stamina", [] {
      Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
      return std::to_string(player->GetStamina()) + "/" + std::to_string(player->GetStaminaMax());
    });
    // The medals that the report on top counts up to.
    stage_.Value("report", [] {
      Ptr<selka::tessel::form::FormBase> top =
          marrowtide::form::FormManager::GetInstance()->GetTopForm();
      return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->value2_) : std::string();
    });
  }
  void TearDown() override {
    exchange_ = nullptr;
    ServiceTest::TearDown();
  }

  // Plays `steps` once the game stands on its title with a player, online.
  scenario::Result RunOnline(const std::string& steps) {
    return stage_.Run("screen TitleForm 2000\nexpect player some\nexpect online yes\n" + steps);
  }

  void PutRow(int32_t friendId, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) service_->PutRow(friendId, 0, name, value);
  }

  static inline Ref<SubForm> exchange_;
  int32_t own_ = 0;
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// The upload writes the rank, the free battles' record and the team, and marks the row live; the
// collection reads the challenges to the uploaded team, reports a medal for each (at most ten),
// and clears the counts it read; the fetch of another player reads its row into a record,
// with no team where the row holds none.
TEST_F(NetBattleService, TheExchangesWriteAndReadThePlayersRows) {
  PutRow(own_, {{"v3", "30"}, {"v4", "12"}, {"v5", "4"}, {"v6", "7"}, {"v7", "5"}});
  PutRow(700007, {{"v0", "6"}, {"v1", "11"}, {"v2", "3"}, {"v3", "8"}, {"v4", "1"}});
  const scenario::Result result = RunOnline(
      "expect open-send opened\nuntil screen TitleForm\nexpect exchange 2\n"
      "expect own-row 4,9,2,1,4,7,5,team\n"
      "expect open-bonus opened\nuntil subscreen 104,0\n"
      "expect collected 30,12,7,5\nexpect own-row 4,9,2,1,0,0,0,team\nexpect report 10\n"
      "frames 40\npress return\nframes 3\nexpect screen TitleForm\n"
      "expect open-friend opened\nuntil screen TitleForm\nexpect exchange 2,6,11,3,8,1,no team\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Equal battle points share a place and the next points take the next one; a row's wins and
// losses add the free battles' to the uploaded team's. The player's own row cannot be
// challenged, and during an expedition no row can, the own row's refusal giving way.
TEST_F(NetBattleService, TheRankingSharesPlacesAndRefusesTheOwnRow) {
  PutRow(700001, {{"v8", "900"},
                  {"v1", "4"},
                  {"v3", "2"},
                  {"v2", "1"},
                  {"v4", "1"},
                  {"t_user.name", "Ann"},
                  {"is_alive", "1"}});
  PutRow(own_, {{"v8", "800"}, {"t_user.name", "Me"}, {"is_alive", "1"}});
  PutRow(700003, {{"v8", "800"}, {"t_user.name", "Cid"}, {"is_alive", "1"}});
  PutRow(700004, {{"v8", "700"}, {"t_user.name", "Dee"}, {"is_alive", "1"}});
  const scenario::Result result = RunOnline(
      "expect open-ranking opened\nuntil subscreen 108,2\n"
      "expect ranks Ann 0 6-2 900; Me 1 0-0 800; Cid 1 0-0 800; Dee 2 0-0 700; own --\n"
      "frames 10\nscreenshot ranking.png\npress down\nframes 3\npress return\nframes 3\n"
      "expect dialog You cannot challenge yourself\npress return\nframes 3\n"
      "expect on-quest yes\npress return\nframes 3\nexpect dialog No battles<br>during a quest\n"
      "press return\nframes 3\nexpect off-quest yes\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A challenge from the ranking uploads the player's team, fetches the ranked player's, offers
// the challenge for its 5 stamina and, paid, opens the battle in the ranking's place.
TEST_F(NetBattleService, AChallengeFromTheRankingIsPaidAndFought) {
  PutRow(700001, {{"v8", "900"}, {"v0", "3"}, {"t_user.name", "Ann"}, {"is_alive", "1"}});
  const scenario::Result result = RunOnline(
      "expect open-send opened\n"
      "until screen TitleForm\nexpect ann-has-a-team yes\n"
      "expect open-ranking opened\nuntil subscreen 108,2\nframes 10\npress return\n"
      "until subscreen 88,2\nframes 10\nscreenshot challenge.png\nexpect stamina 10/10\n"
      "press return\nframes 5\nexpect subscreen 91,0\nexpect stamina 5/10\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A friend battle fetches the friend's row like a challenge, costs half the stamina and, paid,
// is armed for the main screen to fight.
TEST_F(NetBattleService, AFriendBattleIsPaidAndArmed) {
  PutRow(700001, {{"v0", "3"}, {"t_user.name", "Ann"}, {"is_alive", "1"}});
  const scenario::Result result = RunOnline(
      "expect open-send opened\n"
      "until screen TitleForm\nexpect ann-has-a-team yes\nexpect open-friend-battle opened\n"
      "until subscreen 88,2\nframes 10\nexpect armed no\npress return\nframes 5\n"
      "expect screen TitleForm\nexpect armed Ann Pirates 1,1\nexpect stamina 5/10\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// An exchange of a send and a receive runs both in order; when the send fails, the screen closes
// with the service's error text and the receive is not run.
TEST_F(NetBattleService, AFailedSendEndsTheExchangeWithTheServicesText) {
  const scenario::Result result = RunOnline(
      "expect open-send-receive opened\nuntil screen TitleForm\nexpect exchange 2\n"
      "expect received yes\nexpect own-row 1,0,0,1,-,-,-,team\nexpect break-the-service yes\n"
      "expect open-send-receive opened\nuntil subscreen 1,0\nexpect exchange 3\n"
      "expect dialog The sea is rough\nexpect received no\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The select key on "ask for friendship" sends the request once; one that the service refuses
// shows the service's own reason, and the entrance stays open.
TEST_F(NetBattleService, ARefusedFriendRequestSaysWhy) {
  const scenario::Result result = RunOnline(
      "expect open-ask-stranger opened\nframes 30\nexpect subscreen 88,0\npress return\n"
      "until 2000 forms 3\nframes 10\nexpect dialog not found\nscreenshot refused.png\n"
      "press return\nframes 5\nexpect subscreen 88,0\n");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(service_->RequestsOf("friend_apply.php").size(), 1u);
}

}  // namespace
