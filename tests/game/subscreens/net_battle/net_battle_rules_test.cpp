// The rules of the net battles over the play-through: what the battles cost, how a run of losses
// lowers the pirate rank and a win ends it, that every twentieth win in all pays 10 medals, how
// the free-battle queue is drawn from the archive, and that another player's record without a
// readable team is refused before anything is spent.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/service/selka_base.h"
#include "tests/game/model/battle/search_fighter_content.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::NetBattleData;
using marrowtide::game::NetBattleManager;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using marrowtide::main::SaveIds;
namespace form = marrowtide::form;

Ptr<NetBattleManager> Manager() { return AppData::GetInstance()->player_->netManager_; }

void SetStaminaMax(int32_t max) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  player->stamina_[Player::STAMINA_EX_ADD]->Add(max - player->GetStaminaMax());
  player->stamina_[Player::STAMINA_NOW]->Set(max);
}

int32_t& Streak() {
  return AppData::GetInstance()->save_->ints[SaveIds::SAVEI_FREE_BATTLE_LOSE_STREAK];
}

Ref<SubForm> BookResult(bool lost) {
  return form::CreateNetBattleData(form::NET_BATTLE_DATA_MODE_SEND_RESULT,
                                   Array<int32_t>::Of({0, lost ? 1 : 0, 0, 0, 2}));
}

std::string RankAndExp() {
  return std::to_string(Manager()->netBattleRank_) + "/" + std::to_string(Manager()->netBattleExp_);
}

class NetBattleRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // A challenge takes half the stamina, a change of opponent a third, a ranking challenge 5,
    // and none costs less than 1.
    stage_.Value("costs", [] {
      Ref<SubForm> ranking = form::CreateRankingBattle(u"7");
      std::string out;
      for (int32_t max : {30, 10, 1}) {
        SetStaminaMax(max);
        out += std::to_string(form::GetNetBattleStamina(true)) + "," +
               std::to_string(form::GetNetBattleStamina(false)) + "," +
               std::to_string(form::GetFriendBattleStamina(ranking)) + ";";
      }
      SetStaminaMax(30);
      return out;
    });
    stage_.Value("streak-of-four", [] {
      Manager()->netBattleRank_ = 6;
      Manager()->netBattleExp_ = 0;
      Streak() = 4;
      return std::string("set");
    });
    stage_.Open("loss", [] { return BookResult(true); });
    stage_.Open("win", [] { return BookResult(false); });
    stage_.Value("rank-exp", [] { return RankAndExp(); });
    stage_.Value("streak", [] { return std::to_string(Streak()); });
    // At net rank 3 (tier 1) an empty queue is rebuilt from every tier-1 opponent and one each
    // of tiers 0 and 2, less the last one given out; the first is given out and leaves it.
    stage_.Value("queue", [] {
      Ptr<AppData> app = AppData::GetInstance();
      Manager()->netBattleRank_ = 3;
      app->freeBattleList_->RemoveAllElements();
      app->save_->ints[SaveIds::SAVEI_FREE_BATTLE_PREV_ID] = -1;
      const form::FreeBattlePick pick = form::TakeNextFreeBattleOpponent();
      std::vector<int32_t> queue;
      for (int32_t i = 0; i < app->freeBattleList_->Size(); ++i) {
        queue.push_back(app->freeBattleList_->ElementAt(i));
      }
      queue.push_back(pick.index);
      int32_t tiers[3] = {0, 0, 0};
      for (int32_t id : queue) {
        const int32_t t = app->freeBattleDataRank_[id];
        if (t < 0 || t > 2) return std::string("tier ") + std::to_string(t);
        tiers[t] += 1;
      }
      int32_t tierOnes = 0;
      for (int32_t i = 0; i < app->freeBattleDataRank_.Length(); ++i) {
        tierOnes += app->freeBattleDataRank_[i] == 1 ? 1 : 0;
      }
      const bool distinct = std::count(queue.begin(), queue.end(), pick.index) == 1 &&
                            app->save_->ints[SaveIds::SAVEI_FREE_BATTLE_PREV_ID] == pick.index;
      return std::to_string(tiers[0]) + "," + std::to_string(tiers[1] == tierOnes ? 1 : 0) + "," +
             std::to_string(tiers[2]) + (distinct ? ",given" : ",again");
    });
    // Bytes that are not an upload record, and the player's own upload.
    stage_.Value("records", [] {
      Array<int8_t> junk(64);
      for (int32_t i = 0; i < junk.Length(); ++i) junk[i] = static_cast<int8_t>(i * 37 + 5);
      const bool junkRefused = form::ReadOpponentTeam(junk).IsNull();
      const bool ownRead = !form::ReadOpponentTeam(NetBattleData::CreateSendData()).IsNull();
      return std::string(junkRefused ? "refused" : "taken") + "," + (ownRead ? "read" : "lost");
    });
    // The friend battle whose fetch answered a row without a team.
    stage_.Open("teamless-friend", [] {
      Ref<SubForm> entrance = form::CreateMyFriendBattle(u"12");
      entrance->processStep_ = 1;
      Ref<SubForm> fetch =
          form::CreateNetBattleData(form::NET_BATTLE_DATA_MODE_FRIEND, nullptr, u"12");
      fetch->threadState_ = SubForm::THSTATE_SUCCESS;
      fetch->netBattleData_ = New<NetBattleData>();
      entrance->dialog_ = fetch;
      return entrance;
    });
    stage_.Value("armed",
                 [] { return std::string(Manager()->friendData_ == nullptr ? "no" : "yes"); });
    // The victory over a total of 20 wins (12 free, 8 against the uploaded team), then of 21.
    stage_.Open("victory-20", [] {
      Manager()->localBattleWin_ = 12;
      Manager()->netBattleWin_ = 8;
      return form::CreateNetBattleWin(field_content::Opponent(0));
    });
    stage_.Open("victory-21", [] {
      Manager()->localBattleWin_ = 13;
      return form::CreateNetBattleWin(field_content::Opponent(0));
    });
    // The new game's empty medal wallet, which the service gives a new play-through.
    stage_.Value("wallet", [] {
      selka::tessel::system::SelkaBase::GetInstance()->NewGame(false);
      return std::string("empty");
    });
    stage_.Value("medals", [] {
      return std::to_string(AppData::GetInstance()->player_->GetResearchPoint(Player::POINT_MEDAL));
    });
    stage_.Value("stamina",
                 [] { return std::to_string(AppData::GetInstance()->player_->GetStamina()); });
  }
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

TEST_F(NetBattleRules, HoldOverThePlayThrough) {
  const scenario::Result result = stage_.Play("net_battle_rules");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
