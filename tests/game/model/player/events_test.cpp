// The play-through's services that need no map: the event stack and its screens, the sailing
// window's slide, the analysis ticker and its logs, the deck effects that end by themselves, the
// reserve caskets without a ship, and the expedition party drawn from the force lines.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/support/kept.h"

using java::util::Vector;
using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Egg;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::game::PlayerHooks;
using marrowtide::main::AppData;

namespace {

class PlayerServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedPlayer_ = app_->player_;
    savedHumans_ = app_->humans_;
    savedHooks_ = PlayerHooks::Get();
    savedSave_ = app_->save_;
    app_->InitSystemSaveData();
    app_->save_ = New<selka::tessel::util::Property>();
    app_->save_->ints = Array<int32_t>(AppData::SAVEI_END);
    app_->humans_ = Array<Ref<Vector<Human>>>::Of({New<Vector<Human>>()});
    PlayerHooks& hooks = PlayerHooks::Get();
    hooks = PlayerHooks{};
    // Every screen the player opens is recorded by its kind.
    hooks.subForm = [this](int32_t type) { return Opened(type); };
    hooks.visitCityPrison = [this] { return Opened(-3); };
    hooks.openLandMap = [this](int32_t) { return Opened(-2); };
    hooks.questClearPrison = [this](Ptr<Vector<Crew>>) { return Opened(-1); };
    hooks.push = [this](Ptr<marrowtide::form::SubForm>) { pushed_++; };
    player_ = New<Player>();
    app_->player_ = player_;
  }
  void TearDown() override {
    app_->sysSave_ = savedSys_;
    app_->player_ = savedPlayer_;
    app_->humans_ = savedHumans_;
    PlayerHooks::Get() = savedHooks_;
    app_->save_ = savedSave_;
  }
  Ref<marrowtide::form::SubForm> Opened(int32_t kind) {
    opened_.push_back(kind);
    return New<marrowtide::form::SubForm>(kind);
  }
  // A walker of a person, in the walkers list.
  Ref<Human> Walker() {
    Ref<Human> h = New<Human>(New<Character>());
    app_->humans_[0]->AddElement(h);
    return h;
  }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_, savedSave_;
  Ref<Player> savedPlayer_, player_;
  Array<Ref<Vector<Human>>> savedHumans_;
  PlayerHooks savedHooks_;
  std::vector<int32_t> opened_;
  int32_t pushed_ = 0;
};

TEST_F(PlayerServicesTest, EventsOpenTheirScreensOneAtATimeInOrder) {
  EXPECT_FALSE(player_->ProEvent(nullptr));
  Ref<Vector<Crew>> captives = New<Vector<Crew>>();
  captives->AddElement(New<Character>());
  player_->AddEvent(-3);
  player_->AddEvent(-2, New<java::lang::JInteger>(99));  // no such land area
  player_->AddEvent(-1, New<Vector<Crew>>());            // nobody captured
  player_->AddEvent(-1, captives);
  player_->AddEvent(77);

  EXPECT_TRUE(player_->ProEvent(nullptr));
  EXPECT_TRUE(player_->ProEvent(nullptr));
  EXPECT_TRUE(player_->ProEvent(nullptr));
  EXPECT_EQ(opened_, (std::vector<int32_t>{-3}));
  // The prison of a cleared quest stays in front for one more call, which finds it shown.
  EXPECT_TRUE(player_->ProEvent(nullptr));
  EXPECT_EQ(player_->eventStack_->Size(), 2);
  EXPECT_TRUE(player_->ProEvent(nullptr));
  EXPECT_EQ(player_->eventStack_->Size(), 1);
  EXPECT_TRUE(player_->ProEvent(nullptr));
  EXPECT_EQ(opened_, (std::vector<int32_t>{-3, -1, 77}));
  EXPECT_EQ(pushed_, 3);
  EXPECT_FALSE(player_->ProEvent(nullptr));
}

TEST_F(PlayerServicesTest, TheSailingWindowSlidesForTwentyFrames) {
  for (const int32_t state :
       {Player::SAILING_BOTTOM_STATE_OPEN, Player::SAILING_BOTTOM_STATE_CLOSE}) {
    player_->sailingMoveLengthNow_ = 5;
    player_->SailingChangeState(state);
    const bool open = state == Player::SAILING_BOTTOM_STATE_OPEN;
    EXPECT_EQ(player_->sailingMoveLengthNow_, open ? 0 : 5);
    int32_t calls = 0;
    while (!player_->ProSailing()) {
      calls++;
      ASSERT_LT(calls, 30);
      EXPECT_GT(player_->sailingWindowWidth_, open ? -1 : 0);
      EXPECT_LT(player_->sailingWindowWidth_, open ? 105 : 106);
    }
    EXPECT_EQ(calls + 1, 20);
    EXPECT_EQ(player_->sailingWindowWidth_, open ? 105 : 0);
  }
}

TEST_F(PlayerServicesTest, ALongerTickerQueueRunsFaster) {
  // A result of kind 4 (a dice-board item) grants nothing, so every entry only walks its phases.
  // Twelve steps slide the box in; the rest count towards its showing.
  struct Case {
    int32_t queued;
    int32_t phase;
    int32_t frame;
  };
  for (const Case c :
       {Case{6, 0, 1}, Case{7, 0, 2}, Case{11, 0, 6}, Case{25, 1, 0}, Case{50, 1, 6}}) {
    player_->analyzeTelop_->RemoveAllElements();
    for (int32_t i = 0; i < c.queued; i++) {
      Ref<Vector<Array<int32_t>>> results = New<Vector<Array<int32_t>>>();
      results->AddElement(Array<int32_t>::Of({4, 1, 1}));
      player_->AddAnalyzeTelop(0, 0, 1, 0, results);
    }
    player_->UpdateAnalyzeTelop();
    EXPECT_EQ(player_->analyzeTelop_->ElementAt(0)->state[0], c.phase) << c.queued;
    EXPECT_EQ(player_->analyzeTelop_->ElementAt(0)->state[2], c.frame) << c.queued;
  }
}

TEST_F(PlayerServicesTest, TheTickerRevealsEachResultAndLeavesAfterItsSlideOut) {
  Ref<Vector<Array<int32_t>>> results = New<Vector<Array<int32_t>>>();
  results->AddElement(Array<int32_t>::Of({3, 250}));
  results->AddElement(Array<int32_t>::Of({4, 9, 1}));
  player_->AddAnalyzeTelop(2, 1, 7, 3, results);
  player_->AddAnalyzeTelop(2, 1, 8, 0, New<Vector<Array<int32_t>>>());
  const int64_t money = player_->GetMoney();
  int32_t calls = 0;
  while (player_->analyzeTelop_->Size() == 2) {
    player_->UpdateAnalyzeTelop();
    ASSERT_LT(++calls, 500);
  }
  // In: 12, shown: 20, two results: 1 + 11 + 11 each, then out: 12.
  EXPECT_EQ(calls, 12 + 20 + 2 * 23 + 1 + 12);
  EXPECT_EQ(player_->GetMoney(), money + 250);
  ASSERT_EQ(player_->logAnalyzeResult_->Size(), 2);
  // Newest first, each with the element, its level and the entry's serial number.
  EXPECT_EQ(player_->logAnalyzeResult_->ElementAt(0)->content[0], 4);
  EXPECT_EQ(player_->logAnalyzeResult_->ElementAt(1)->info[0], 7);
  EXPECT_EQ(player_->logAnalyzeResult_->ElementAt(1)->info[2], 0);
  EXPECT_EQ(player_->analyzeTelop_->ElementAt(0)->info[4], 1);

  // An entry with nothing to reveal shows the analyst and slides out.
  while (!player_->analyzeTelop_->IsEmpty()) {
    player_->UpdateAnalyzeTelop();
    ASSERT_LT(++calls, 1000);
  }
  EXPECT_EQ(player_->logAnalyzeResult_->Size(), 2);
}

TEST_F(PlayerServicesTest, TheLogsKeepTheNewestFifty) {
  Ref<marrowtide::game::Monster> crew = New<marrowtide::game::Monster>();
  for (int32_t i = 0; i < 60; i++) player_->AddBattleLog(crew, Player::BATTLE_LOG_DOWN, i, 0);
  ASSERT_EQ(player_->logBattleInfo_->Size(), Player::LOG_MAX);
  EXPECT_EQ(player_->logBattleInfo_->ElementAt(0)->info[1], 59);
  EXPECT_EQ(player_->logBattleInfo_->ElementAt(49)->info[1], 10);
  player_->AddBattleLog(crew, Player::BATTLE_LOG_ESCAPE);
  EXPECT_EQ(player_->logBattleInfo_->ElementAt(0)->info[1], -1);
  EXPECT_EQ(player_->logBattleInfo_->ElementAt(0)->info[2], -1);
}

TEST_F(PlayerServicesTest, EffectsEndByThemselvesAndTheWalkBackwardsSkipsNone) {
  // Without the effect sheets every animation has played once at its first update.
  player_->AddEffect(3, 10, 20);
  player_->AddEffectFlyingSlope(1, 0, 50, 60, 3);
  player_->AddEffect(3, 11, 21);
  player_->AddEffectThrowAwayItem(5, 0, 0);
  player_->UpdataEffect();
  ASSERT_EQ(player_->effect_->Size(), 2);
  // The slope piece of direction 3 flies back and up from where it came loose.
  const Array<int32_t> slope = player_->effect_->ElementAt(0);
  EXPECT_GE(slope[10], 50 - 40);
  EXPECT_LE(slope[10], 50 - 20);
  EXPECT_GE(slope[11], 60 - 50);
  EXPECT_LE(slope[11], 60 - 10);
  for (int32_t i = 0; i < 11; i++) player_->UpdataEffect();
  EXPECT_EQ(player_->effect_->Size(), 2) << "a slope piece is seen for twelve updates";
  player_->UpdataEffect();
  ASSERT_EQ(player_->effect_->Size(), 1);
  // The item flies twenty updates, then splashes.
  const Array<int32_t> item = player_->effect_->ElementAt(0);
  EXPECT_EQ(item[0], Player::EFFECT_THROW_AWAY_ITEM);
  int32_t flight = 13;
  while (item[4] == 0) {
    player_->UpdataEffect();
    flight++;
  }
  EXPECT_EQ(flight, 21);
  player_->UpdataEffect();
  EXPECT_TRUE(player_->effect_->IsEmpty());
}

TEST_F(PlayerServicesTest, PendingFlyInsAreCancelledAlone) {
  player_->effect_->AddElement(Array<int32_t>(18));
  player_->effect_->ElementAt(0)[0] = Player::EFFECT_UPPER_ENEMY;
  player_->AddEffect(3, 0, 0);
  player_->RemoveUpperEnemyEffect();
  ASSERT_EQ(player_->effect_->Size(), 1);
  EXPECT_EQ(player_->effect_->ElementAt(0)[0], Player::EFFECT_NORMAL_EFFECT);
}

TEST_F(PlayerServicesTest, WithoutAShipACasketWithAnEggIsRefusedAndAnIndexPastTheListIsDone) {
  app_->resEffect_ = nullptr;
  Array<int32_t> scr(3);
  EXPECT_TRUE(player_->ProReserveCasket(scr, 0, nullptr));
  player_->AddReserveCasketEgg(New<Egg>());
  EXPECT_FALSE(player_->IsWarehouseMax());
  EXPECT_EQ(player_->GetWarehouseItemNum(), 0);
  EXPECT_EQ(player_->GetItemMaxNum(), 20);
  player_->itemMaxAddNum_->Set(5);
  EXPECT_EQ(player_->GetEquipMaxNum(), 25);
  player_->RemoveReserveCasket();
  EXPECT_TRUE(player_->reserveCasket_->IsEmpty());
}

TEST_F(PlayerServicesTest, TheExpeditionPartyIsACopyOfItsLinesAndRepairsItsEntries) {
  Ptr<Vector<Vector<Human>>> force = player_->GetForce();
  ASSERT_EQ(force->Size(), 1);
  // Nobody in any line: a party only when asked for anyway.
  EXPECT_EQ(player_->GetSearceForce(false), nullptr);
  EXPECT_EQ(player_->GetSearceForce(true)->Size(), 0);

  Ref<Human> leader = Walker();
  Ref<Human> mate = Walker();
  force->ElementAt(0)->AddElement(leader);
  force->ElementAt(0)->AddElement(mate);
  player_->searchForceIndex_->ElementAt(0)[0] = 3;
  Ref<Vector<Human>> party = player_->GetSearceForce(false);
  ASSERT_EQ(party->Size(), 2);
  EXPECT_EQ(player_->searchForceIndex_->ElementAt(0)[0], 0);
  party->RemoveAllElements();
  EXPECT_EQ(force->ElementAt(0)->Size(), 2);

  // A new expedition line names no line while every line with members is taken.
  player_->AddSearceForceNum();
  EXPECT_EQ(player_->GetBattleForceLineNum(), 2);
  ASSERT_EQ(player_->searchForceIndex_->Size(), 2);
  EXPECT_EQ(player_->searchForceIndex_->ElementAt(1)[0], -1);
}

TEST_F(PlayerServicesTest, CampaignsShowReadyPrizesFirstThenRunningThenReceived) {
  using marrowtide::data::Campaign;
  using marrowtide::data::EnemyModel;
  const test_support::Kept monsterTable(app_->enemyModelList_);
  const test_support::Kept campaignTable(app_->campaignList_);
  // Model 0 has been beaten five times, model 1 never.
  app_->enemyModelList_ = Array<Ref<EnemyModel>>::Of({New<EnemyModel>(), New<EnemyModel>()});
  app_->enemyModelList_[0]->downNum_ = 5;
  struct Row {
    int32_t target1, target2, targetNum;
    int8_t get, omit;
  };
  const std::vector<Row> rows = {
      {0, -1, 3, 0, 1},   // 0: received
      {0, -1, 10, 1, 1},  // 1: running, five of ten
      {0, -1, 3, 1, 1},   // 2: ready
      {1, -1, 0, 1, 1},   // 3: nobody beaten: never listed
      {0, -1, 3, 1, 0},   // 4: not shown
      {-1, 0, 5, 1, 1},   // 5: ready through its second target
      {0, 1, 99, 0, 1},   // 6: received
  };
  Array<Ref<Campaign>> campaigns(static_cast<int32_t>(rows.size()));
  for (int32_t i = 0; i < campaigns.Length(); i++) {
    campaigns[i] = New<Campaign>();
    campaigns[i]->id_ = i;
    campaigns[i]->target1_ = rows[i].target1;
    campaigns[i]->target2_ = rows[i].target2;
    campaigns[i]->targetNum_ = rows[i].targetNum;
    campaigns[i]->get_ = rows[i].get;
    campaigns[i]->omit_ = rows[i].omit;
  }
  app_->campaignList_ = campaigns;
  Ref<Vector<Campaign>> shown = player_->GetActiveCampaign();
  std::vector<int32_t> order;
  for (int32_t i = 0; i < shown->Size(); i++) order.push_back(shown->ElementAt(i)->id_);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 5, 1, 0, 6}));
}

TEST_F(PlayerServicesTest, RemovingALeaderBreaksUpItsLine) {
  Ptr<Vector<Vector<Human>>> force = player_->GetForce();
  Ref<Human> leader = Walker();
  Ref<Human> mate = Walker();
  for (Ptr<Human> h : {Ptr<Human>(leader), Ptr<Human>(mate)}) {
    h->forceID_ = 0;
    h->hide_ = 0;
    force->ElementAt(0)->AddElement(h);
  }
  EXPECT_EQ(player_->GetEffectiveForceNum(), 1);
  player_->RemoveForce(leader);
  EXPECT_TRUE(force->ElementAt(0)->IsEmpty());
  EXPECT_EQ(mate->forceID_, -1);
  EXPECT_EQ(mate->hide_, 1);
  EXPECT_EQ(player_->GetEffectiveForceNum(), 0);
}

}  // namespace
