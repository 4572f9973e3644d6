// The net-battle and friend-battle step machines: which screens each step pushes over the main
// screen, that a screen kept by a step is pushed only once, and how the battle ends.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/fix_event.h"
#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/model/actors/crew_tables.h"
#include "tests/support/fresh_game.h"
#include "tests/support/screen_manager_kept.h"

using java::util::Vector;
using marrowtide::data::FixEvent;
using marrowtide::data::NetBonus;
using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::NetBattleData;
using marrowtide::game::NetBattleManager;
using marrowtide::game::Player;
using marrowtide::game::PlayerHooks;
using marrowtide::game::Ship;
using marrowtide::game::WorldVehicle;
using marrowtide::main::AppData;

namespace {

// The upload record of a team of nobody: no persons, no monsters, no cannon.
Array<int8_t> EmptyTeam() {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  os->WriteInt(0);
  marrowtide::ext::util::Lib::WriteIntArray(os, Array<int32_t>(6));
  os->WriteInt(0);
  os->WriteByte(1);
  os->WriteInt(-1);
  return bytes->ToByteArray();
}

// The upload record of a team of `persons` and no monsters.
Array<int8_t> TeamOf(const std::vector<Ref<Character>>& persons) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  os->WriteInt(0);
  marrowtide::ext::util::Lib::WriteIntArray(os, Array<int32_t>(6));
  os->WriteInt(static_cast<int32_t>(persons.size()));
  for (const Ref<Character>& c : persons) c->PackSendData(os);
  os->WriteByte(1);
  os->WriteInt(-1);
  return bytes->ToByteArray();
}

class NetBattleStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The crew tables let an opponent's persons be read.
    app_ = crew_tables::Install();
    app_->InitSystemSaveData();
    player_ = New<Player>();
    app_->player_ = player_;
    Ref<NetBonus> bonus = New<NetBonus>();
    bonus->type_ = NetBonus::TYPE_MONEY;
    bonus->script_ = Array<int32_t>::Of({100, 200});
    app_->netBonusList_ = Array<Ref<NetBonus>>::Of({bonus});
    Array<Ref<FixEvent>> events(200);
    for (int32_t i = 0; i < events.Length(); ++i) {
      events[i] = New<FixEvent>();
      events[i]->id_ = i;
    }
    app_->eventList_ = events;
    app_->netBattleData_ = New<NetBattleData>();
    app_->netBattleData_->rank_ = 3;
    app_->netBattleData_->forceData_ = EmptyTeam();
    manager_ = New<NetBattleManager>();
    savedHooks_ = PlayerHooks::Get();
    savedScreens_ = AppData::Screens();
    PlayerHooks& hooks = PlayerHooks::Get();
    // Every screen is a plain sub-screen named for what it is.
    auto screen = [this](const std::string& name) {
      shown_.push_back(name);
      return New<SubForm>(0);
    };
    hooks.subForm = [screen](int32_t type) { return screen("type " + std::to_string(type)); };
    hooks.netBattle = [screen](Ptr<NetBattleData>) { return screen("battle"); };
    hooks.friendBattle = [screen](Ptr<NetBattleData>) { return screen("friend battle"); };
    hooks.netBattleData = [screen](int32_t mode, const Array<int32_t>& info) {
      return screen("data " + std::to_string(mode) + (info.IsNull() ? "" : " result"));
    };
    hooks.netBattleWin = [screen](Ptr<NetBattleData>) { return screen("win"); };
    hooks.netBattleClear = [screen] { return screen("clear"); };
    hooks.friendBattleClear = [screen](const String&) { return screen("friend clear"); };
    hooks.netBattleResult = [screen](bool win, Ptr<NetBonus::Bonus>) {
      return screen(win ? "result won" : "result lost");
    };
    hooks.friendBattleResult = [screen](bool win, Ptr<NetBonus::Bonus>) {
      return screen(win ? "friend result won" : "friend result lost");
    };
    hooks.push = [](Ptr<SubForm>) {};
    AppData::Screens().autoSave = [this](bool) -> Ref<selka::tessel::form::FormBase> {
      ++saves_;
      return New<SubForm>(0);
    };
  }
  void TearDown() override {
    PlayerHooks::Get() = savedHooks_;
    AppData::Screens() = savedScreens_;
  }

  // One call of the net battle's step machine, as the main screen makes each frame.
  bool Step() { return manager_->ProNetBattle(nullptr); }

  test_support::FreshGame fresh_;
  test_support::ScreenManagerKept managerKept_;
  Ref<selka::tessel::form::FormManagerBase> forms_ = New<selka::tessel::form::FormManagerBase>();
  Ref<AppData> app_;
  Ref<Player> player_;
  Ref<NetBattleManager> manager_;
  PlayerHooks savedHooks_;
  AppData::GameScreens savedScreens_;
  std::vector<std::string> shown_;
  int32_t saves_ = 0;
};

// A won battle: the start screen, the battle, the result sent, the win, the next opponent, the
// clear screen and, once the crew offer has been seen, the result. The fetch of the next opponent
// and the clear screen, which grants the ship's bonus, each come once.
TEST_F(NetBattleStepsTest, AWonBattleShowsEachScreenOnce) {
  manager_->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_START;
  EXPECT_TRUE(Step());
  EXPECT_TRUE(Step());
  EXPECT_EQ(manager_->netBattleState_, NetBattleManager::NET_BATTLE_STATE_START);
  // The battle view writes the outcome.
  manager_->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_WIN;
  for (int32_t frame = 0; frame < 4; ++frame) EXPECT_TRUE(Step()) << frame;
  // The crew offer waits on the event stack; the world runs to show it.
  EXPECT_FALSE(Step());
  EXPECT_EQ(manager_->netBattleStep_, NetBattleManager::NET_BATTLE_STEP_CLEAR_2);
  EXPECT_FALSE(Step());
  player_->eventStack_->RemoveAllElements();
  EXPECT_TRUE(Step());
  EXPECT_EQ(shown_, (std::vector<std::string>{"type 89", "battle", "data 5 result", "win", "data 2",
                                              "clear", "result won"}));
  EXPECT_EQ(manager_->netBattleStep_, NetBattleManager::NET_BATTLE_STEP_NONE);
  EXPECT_EQ(manager_->netBattleState_, NetBattleManager::NET_BATTLE_STATE_NONE);
  EXPECT_FALSE(Step());
}

// A battle left without an outcome counts as lost: the next opponent is fetched and the result
// shown.
TEST_F(NetBattleStepsTest, ABattleLeftWithoutAnOutcomeEndsAsLost) {
  manager_->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_UPLOAD;
  for (int32_t frame = 0; frame < 5 && manager_->netBattleStep_ != 0; ++frame) Step();
  EXPECT_EQ(shown_, (std::vector<std::string>{"battle", "data 5 result", "data 2", "result lost"}));
  EXPECT_GT(app_->eventList_[22]->ExeNum(), 0) << "the event of a battle left ran";
}

// After a load the waiting step has lost its screen and pushes it again.
TEST_F(NetBattleStepsTest, AStepThatLostItsScreenPushesItAgain) {
  manager_->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_CLEAR;
  manager_->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_WIN;
  EXPECT_TRUE(Step());
  manager_->dialog_ = nullptr;
  EXPECT_TRUE(Step());
  EXPECT_EQ(shown_, (std::vector<std::string>{"clear", "clear"}));
}

// The voyage's command that held the ship through the battle goes when the battle ends: left
// queued, it ran once the result had closed and cleared the order the result gave, so "Sail home"
// left the ship lying at the net-battle point.
TEST_F(NetBattleStepsTest, TheShipTakesTheResultsOrderOnceTheBattleHasEnded) {
  Ref<Ship> ship = New<Ship>(Ship::TYPE_PLAYER);
  Ref<WorldVehicle> vehicle = New<WorldVehicle>(ship);
  // The vehicle alone runs its queue here: its ship has no deck to update.
  vehicle->ship_ = nullptr;
  player_->currentShip_ = ship;
  player_->netManager_ = manager_;
  vehicle->arriveNetBattle_ = 0;
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_GO);
  vehicle->AddCommandNetBattle();
  vehicle->Script(0);
  EXPECT_EQ(manager_->netBattleStep_, NetBattleManager::NET_BATTLE_STEP_START);
  manager_->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_END;
  manager_->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_LOSE;
  EXPECT_TRUE(Step());
  EXPECT_EQ(shown_.back(), "result lost");
  // "Sail home" on the result: the home port becomes the destination.
  vehicle->arriveCityIndex_ = 0;
  for (int32_t tick = 0; tick < 3; ++tick) vehicle->Script(0);
  EXPECT_EQ(vehicle->arriveCityIndex_, 0);
  vehicle->Control(0);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_GO);
}

// After a win the beaten team's persons are offered as crew: in order of job, one of each job and
// gender, each where it stood among the others, without equipment or skills; a person at the
// leader cap comes one racial level lower from a team of rank 6 or below. Of the three sailor men
// one stays, drawn at random: whichever it is, the offer keeps the team's order.
TEST_F(NetBattleStepsTest, TheCrewOfferedAfterAWinIsOneOfEachJobAndGender) {
  using namespace crew_tables;
  using marrowtide::data::CharModel;
  // The persons' levels tell them apart.
  auto person = [](int32_t lv, int32_t job, int32_t gender) {
    Ref<Character> c = MakePerson(lv);
    c->jobID_ = job;
    c->gender_ = gender;
    return c;
  };
  Ref<Character> captain = person(9, JOB_GUNNER, CharModel::GENDER_MAN);
  captain->racialLv_ = 4;
  captain->equip_[EquipData::CLASS_HEAD] = EQUIP_HELMET;
  captain->ChangeSkill(app_->skillList_[SKILL_HEAL], 0);
  app_->netBattleData_->forceData_ = TeamOf({captain, person(2, JOB_SAILOR, CharModel::GENDER_MAN),
                                             person(3, JOB_SAILOR, CharModel::GENDER_WOMAN),
                                             person(4, JOB_SAILOR, CharModel::GENDER_MAN),
                                             person(5, JOB_SAILOR, CharModel::GENDER_MAN)});
  std::set<int32_t> sailorsKept;
  for (int64_t seed = 1; seed <= 12; ++seed) {
    marrowtide::ext::util::Lib::random().SetSeed(seed);
    player_->eventStack_->RemoveAllElements();
    manager_->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_WIN_FRIEND;
    manager_->netBattleState_ = NetBattleManager::NET_BATTLE_STATE_WIN;
    manager_->dialog_ = nullptr;
    Step();
    Step();
    ASSERT_EQ(player_->eventStack_->Size(), 1);
    Ptr<Player::GameEvent> event = player_->eventStack_->ElementAt(0);
    EXPECT_EQ(event->info[0], -5);
    Ptr<Vector<Character>> offer = Cast<Vector<Character>>(event->object);
    std::vector<int32_t> levels;
    for (Ptr<Character> c : *offer) levels.push_back(c->lv_);
    ASSERT_EQ(levels.size(), 3u) << seed;
    const int32_t sailor = levels[0] == 3 ? levels[1] : levels[0];
    sailorsKept.insert(sailor);
    const std::vector<int32_t> inOrder =
        sailor == 2 ? std::vector<int32_t>{2, 3, 9} : std::vector<int32_t>{3, sailor, 9};
    EXPECT_EQ(levels, inOrder) << seed;
    Ptr<Character> gunner = offer->ElementAt(2);
    for (const int32_t id : gunner->equip_) EXPECT_EQ(id, -1);
    for (const Array<int32_t>& pair : gunner->netEquip_) EXPECT_EQ(pair[0], -1);
    EXPECT_EQ(gunner->skill_.Size(), 0);
    EXPECT_EQ(gunner->racialLv_, 3);
    EXPECT_EQ(offer->ElementAt(0)->racialLv_, 0) << "below the cap the level stays";
  }
  EXPECT_GT(sailorsKept.size(), 1u) << "the sailor who stays is drawn at random";
}

// The result sent after a net battle tells a loss and how the player's rank stood to the
// opponent's: 2 equal, 3 below, 1 above; a friend battle's tells the loss and no rank.
TEST_F(NetBattleStepsTest, TheSentResultTellsTheLossAndTheRanksRelation) {
  std::vector<Array<int32_t>> sent;
  PlayerHooks::Get().netBattleData = [&sent](int32_t, const Array<int32_t>& info) {
    sent.push_back(info);
    return New<SubForm>(0);
  };
  app_->netBattleData_->friendId_ = 41;
  app_->netBattleData_->recordNumber_ = 7;
  struct Case {
    int32_t rank, state;
    std::vector<int32_t> info;
  };
  for (const Case& c : {Case{3, NetBattleManager::NET_BATTLE_STATE_WIN, {0, 0, 41, 7, 2}},
                        Case{1, NetBattleManager::NET_BATTLE_STATE_LOSE, {0, 1, 41, 7, 3}},
                        Case{5, NetBattleManager::NET_BATTLE_STATE_START, {0, 1, 41, 7, 1}}}) {
    sent.clear();
    manager_->netBattleRank_ = c.rank;
    manager_->netBattleState_ = c.state;
    manager_->netBattleStep_ = NetBattleManager::NET_BATTLE_STEP_SEND_VICTORY;
    manager_->dialog_ = nullptr;
    EXPECT_TRUE(Step());
    ASSERT_EQ(sent.size(), 1u) << c.rank;
    EXPECT_EQ(std::vector<int32_t>(sent[0].begin(), sent[0].end()), c.info) << c.rank;
  }
  Ref<NetBattleData> friendData = New<NetBattleData>();
  friendData->friendId_ = 12;
  friendData->recordNumber_ = 3;
  sent.clear();
  manager_->dialog_ = nullptr;
  manager_->SetFriendBattleState(friendData);
  manager_->friendBattleStep_ = NetBattleManager::FRIEND_BATTLE_STEP_SEND_RESULT;
  manager_->friendBattleState_ = NetBattleManager::FRIEND_BATTLE_STATE_LOSE;
  EXPECT_TRUE(manager_->ProFriendBattle(nullptr));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::vector<int32_t>(sent[0].begin(), sent[0].end()),
            (std::vector<int32_t>{1, 1, 12, 3, 0}));
}

// A friend battle left without an outcome runs the event of a battle left; lost or left, the
// result comes without the friend's clear screen.
TEST_F(NetBattleStepsTest, AFriendBattleLostOrLeftShowsNoClearScreen) {
  for (const int32_t state :
       {NetBattleManager::FRIEND_BATTLE_STATE_START, NetBattleManager::FRIEND_BATTLE_STATE_LOSE}) {
    shown_.clear();
    app_->eventList_[22]->SetExeNum(0);
    manager_->SetFriendBattleState(New<NetBattleData>());
    manager_->friendBattleState_ = state;
    for (int32_t frame = 0; frame < 6 && manager_->friendBattleStep_ != 0; ++frame) {
      EXPECT_TRUE(manager_->ProFriendBattle(nullptr));
    }
    EXPECT_EQ(shown_,
              (std::vector<std::string>{"friend battle", "data 5 result", "friend result lost"}))
        << state;
    EXPECT_EQ(app_->eventList_[22]->ExeNum() > 0,
              state == NetBattleManager::FRIEND_BATTLE_STATE_START)
        << state;
  }
}

TEST_F(NetBattleStepsTest, AFriendBattleEndsWithItsResult) {
  EXPECT_FALSE(manager_->ProFriendBattle(nullptr));
  manager_->SetFriendBattleState(New<NetBattleData>());
  EXPECT_TRUE(manager_->ProFriendBattle(nullptr));
  manager_->friendBattleState_ = NetBattleManager::FRIEND_BATTLE_STATE_WIN;
  for (int32_t frame = 0; frame < 6 && manager_->friendBattleStep_ != 0; ++frame) {
    EXPECT_TRUE(manager_->ProFriendBattle(nullptr));
  }
  EXPECT_EQ(shown_, (std::vector<std::string>{"friend battle", "data 5 result", "friend clear",
                                              "friend result won"}));
  EXPECT_EQ(manager_->friendData_, nullptr);
  EXPECT_FALSE(manager_->ProFriendBattle(nullptr));
}

}  // namespace
