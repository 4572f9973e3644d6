// Free battles over one play-through: each opponent of the free-battle archive is fought in turn
// by the crew of the next one, to its winner, and the outcome is booked and rewarded by the
// net-battle screens as after a battle on the sea: the result exchange counts the win or the loss
// and the rank's progress, and the result pays the ship's bonus. The player's own team, sent as an
// upload record and read back, sends the same record again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "tests/game/model/battle/search_fighter_content.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::ext::util::Lib;
using marrowtide::form::SubForm;
using marrowtide::game::FieldBase;
using marrowtide::game::Human;
using marrowtide::game::NetBattle;
using marrowtide::game::NetBattleData;
using marrowtide::game::NetBattleManager;
using marrowtide::game::Player;
using marrowtide::game::PlayerHooks;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

// The most steps a battle may take: its clock runs out after 6,000.
constexpr int32_t STEPS_MAX = 20000;

Ptr<NetBattleManager> Manager() { return AppData::GetInstance()->player_->netManager_; }

int32_t Opponents() { return AppData::GetInstance()->freeBattleDataFileName_.Length(); }

// The play-through's expedition team becomes the crew of `record`, at full health, its monsters
// fighting; the crew that was there leaves.
void SignCrewOf(Ptr<NetBattleData> record) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<java::util::Vector<Human>> walkers = app->humans_[AppData::HUMAN_CREW];
  Ptr<java::util::Vector<Human>> team = player->GetForce()->ElementAt(0);
  walkers->RemoveAllElements();
  team->RemoveAllElements();
  Ref<marrowtide::game::NetForce> force = record->CreateNetForce();
  auto walker = [&](Ptr<marrowtide::game::Crew> crew) {
    Ref<Human> h = New<Human>();
    h->SetCrew(crew);
    crew->human_ = h;
    crew->battleHP_ = crew->GetParam(AppData::PARAM_HP);
    crew->battleSP_ = crew->GetParam(AppData::PARAM_SP);
    walkers->AddElement(h);
    return h;
  };
  for (Ptr<marrowtide::game::Character> c : *force->human_) {
    c->isNetBattler_ = 1;
    Ref<Human> h = walker(c);
    h->forceID_ = 0;
    team->AddElement(h);
  }
  for (Ptr<marrowtide::game::Monster> m : *force->monster_) walker(m)->isExtForce_ = 0;
}

// The ship's bonus: the table's first money row.
Ref<marrowtide::data::NetBonus::Bonus> MoneyBonus() {
  for (Ptr<marrowtide::data::NetBonus> row : AppData::GetInstance()->netBonusList_) {
    if (row->type_ == marrowtide::data::NetBonus::TYPE_MONEY) return row->CreateBonus();
  }
  return nullptr;
}

class FreeBattles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opponent `index` against the crew of the next one, from a seed of its own, with a clock
    // that moves 11 ms a step; the battle screen's outcome goes to the manager.
    stage_.Value("fight", [this] {
      const int32_t n = Opponents();
      const int32_t index = static_cast<int32_t>(ends_.size());
      Ptr<AppData> app = AppData::GetInstance();
      Lib::random().SetSeed(300 + index);
      AppData::random().SetSeed(300 + index);
      SignCrewOf(field_content::Opponent((index + 1) % n));
      app->netBattleData_ = field_content::Opponent(index);
      Ref<NetBattle> battle = New<NetBattle>(app->netBattleData_);
      int64_t now = 1;
      battle->clock_ = [&now] { return now; };
      battle->Init();
      int32_t step = 0;
      while (step++ < STEPS_MAX) {
        now += 11;
        if (!battle->_update(nullptr)) break;
      }
      battle->Dispose();
      ends_.push_back(battle->battleEndState_);
      const bool won = battle->battleEndState_ == FieldBase::BATTLE_END_STATE_WIN;
      Manager()->netBattleState_ =
          won ? NetBattleManager::NET_BATTLE_STATE_WIN : NetBattleManager::NET_BATTLE_STATE_LOSE;
      Manager()->netBattleBonus_ = MoneyBonus();
      wins_ = Manager()->localBattleWin_;
      losses_ = Manager()->localBattleLose_;
      exp_ = Manager()->netBattleExp_;
      money_ = app->player_->GetMoney();
      if (battle->battleEndState_ == FieldBase::BATTLE_END_STATE_NONE) {
        return "no end in " + std::to_string(step) + " steps";
      }
      return std::string("fought");
    });
    // The result exchange, as the net-battle steps open it after the battle.
    stage_.Open("book", [] {
      Ptr<NetBattleManager> m = Manager();
      Ptr<NetBattleData> data = AppData::GetInstance()->netBattleData_;
      const int32_t lost = m->netBattleState_ != NetBattleManager::NET_BATTLE_STATE_WIN ? 1 : 0;
      const int32_t relation =
          m->netBattleRank_ == data->rank_ ? 2 : (m->netBattleRank_ < data->rank_ ? 3 : 1);
      return form::CreateNetBattleData(
          form::NET_BATTLE_DATA_MODE_SEND_RESULT,
          Array<int32_t>::Of({0, lost, data->friendId_, data->recordNumber_, relation}));
    });
    // A win counts toward the rank; a loss counts as one.
    stage_.Value("booked", [this] {
      Ptr<NetBattleManager> m = Manager();
      const bool won = ends_.back() == FieldBase::BATTLE_END_STATE_WIN;
      const bool counted = won ? m->localBattleWin_ == wins_ + 1 && m->localBattleLose_ == losses_
                               : m->localBattleLose_ == losses_ + 1 && m->localBattleWin_ == wins_;
      const bool ranked = won ? m->netBattleExp_ == exp_ + 1 : true;
      return std::string(counted && ranked ? "yes" : "no");
    });
    stage_.Open("reward", [] {
      Ptr<NetBattleManager> m = Manager();
      return form::CreateNetBattleResult(
          m->netBattleState_ == NetBattleManager::NET_BATTLE_STATE_WIN, m->netBattleBonus_);
    });
    stage_.Value("paid", [this] {
      return std::string(AppData::GetInstance()->player_->GetMoney() > money_ ? "yes" : "no");
    });
    // The first opponent beaten: the win's step, its screen seen, leaves the crew offer on the
    // event stack, each person of it without gear or skills.
    stage_.Value("offer", [] {
      Ptr<AppData> app = AppData::GetInstance();
      Ptr<NetBattleManager> m = Manager();
      app->netBattleData_ = field_content::Opponent(0);
      PlayerHooks& hooks = PlayerHooks::Get();
      const PlayerHooks saved = hooks;
      hooks.push = [](Ptr<SubForm>) {};
      hooks.netBattleData = [](int32_t, const Array<int32_t>&) { return New<SubForm>(0); };
      m->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_WIN;
      m->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_WIN_FRIEND;
      m->dialog_ = New<SubForm>(0);
      m->ProNetBattle(nullptr);
      hooks = saved;
      m->dialog_ = nullptr;
      m->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_NONE;
      m->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_NONE;
      Ptr<java::util::Vector<Player::GameEvent>> events = app->player_->eventStack_;
      if (events->IsEmpty()) return std::string("no offer");
      Ptr<Player::GameEvent> event = events->ElementAt(events->Size() - 1);
      Ptr<java::util::Vector<marrowtide::game::Character>> offer =
          Cast<java::util::Vector<marrowtide::game::Character>>(event->object);
      for (Ptr<marrowtide::game::Character> c : *offer) {
        if (c->skill_->Size() != 0) return std::string("skills kept");
        for (int32_t s = 0; s < c->equip_.Length(); ++s) {
          if (c->equip_[s] != -1) return std::string("gear kept");
        }
      }
      events->RemoveAllElements();
      return offer->IsEmpty() ? std::string("nobody") : std::string("stripped");
    });
    // The own team's upload record, read back as an opponent's and sent again by a play-through
    // with that team, is the same record.
    stage_.Value("round-trip", [] {
      SignCrewOf(field_content::Opponent(3));
      const Array<int8_t> sent = NetBattleData::Decompress(NetBattleData::CreateSendData());
      if (sent.IsNull()) return std::string("refused");
      Ref<NetBattleData> back = New<NetBattleData>();
      back->forceData_ = sent;
      const int32_t members = back->CreateNetForce()->human_->Size();
      SignCrewOf(back);
      const Array<int8_t> again = NetBattleData::Decompress(NetBattleData::CreateSendData());
      bool same = !again.IsNull() && again.Length() == sent.Length();
      for (int32_t i = 0; same && i < sent.Length(); ++i) same = sent[i] == again[i];
      if (members == 0) return std::string("no crew");
      return std::string(same ? "same" : "different");
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  std::vector<int32_t> ends_;
  int32_t wins_ = 0, losses_ = 0, exp_ = 0;
  int64_t money_ = 0;
};

TEST_F(FreeBattles, EachOpponentOfTheArchiveIsFoughtToAWinnerAndRewarded) {
  // The archive's opponents, as the boot reads them from the packed data.
  const int32_t kOpponents = 16;
  std::string script = "screen TitleForm 2000\nexpect player some\n";
  for (int32_t i = 0; i < kOpponents; ++i) {
    script +=
        "expect fight fought\n"
        "expect open-book opened\nframes 10\nexpect screen TitleForm\nexpect booked yes\n"
        "expect open-reward opened\nframes 30\nscreenshot reward_" +
        std::to_string(i) +
        ".png\npress return\nframes 10\n"
        "expect screen TitleForm\nexpect paid yes\n";
  }
  script += "expect round-trip same\n";
  const scenario::Result result = stage_.Run(script);
  EXPECT_TRUE(result.passed) << result.Report();
  ASSERT_EQ(static_cast<int32_t>(ends_.size()), kOpponents);
  for (int32_t i = 0; i < kOpponents; ++i) {
    EXPECT_TRUE(ends_[static_cast<size_t>(i)] == FieldBase::BATTLE_END_STATE_WIN ||
                ends_[static_cast<size_t>(i)] == FieldBase::BATTLE_END_STATE_LOSE)
        << "opponent " << i;
  }
}

// A won free battle offers the persons of the beaten team, one of a kind, stripped: the skills
// go one by one until none is left, however many slots the leader level gives.
TEST_F(FreeBattles, AWinOffersTheBeatenPersonsWithoutGearOrSkills) {
  const scenario::Result result = stage_.Run("screen TitleForm 2000\nexpect offer stripped\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
