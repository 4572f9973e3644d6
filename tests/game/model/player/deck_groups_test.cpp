// The force lines the crew forms and the deck battle groups that the player's lines and fighters
// are released from.

#include <gtest/gtest.h>

#include <string>

#include "game/data/medal_item.h"
#include "game/data/ship_data.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "library/core/java/util/vector.h"
#include "tests/game/model/battle/deck_battle_fixture.h"
#include "tests/support/kept.h"

namespace {

using deck_battle_test::DeckBattleTest;
using deck_battle_test::NONE;
using marrowtide::game::BattleGroup;
using marrowtide::game::Character;
using marrowtide::game::DeckFighter;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;

class DeckGroupsTest : public DeckBattleTest {
 protected:
  // The ship's model forms two lines.
  void SetUp() override {
    DeckBattleTest::SetUp();
    savedShips_ = app_->shipList_;
    Ref<marrowtide::data::ShipData> model = New<marrowtide::data::ShipData>();
    model->maxForceNum_ = Array<int32_t>::Of({2});
    app_->shipList_ = Array<Ref<marrowtide::data::ShipData>>::Of({model});
  }
  void TearDown() override {
    app_->shipList_ = savedShips_;
    DeckBattleTest::TearDown();
  }
  // A walker on queued work, hidden, as a figure is while it fights.
  static Ref<Human> Fighting(Ptr<Human> h) {
    h->AddCommand(Array<int32_t>::Of({Human::SCR_GO_DECK_BATTLE}));
    h->hide_ = 0;
    h->ChangeState(Human::STATE_DECK_BATTLE);
    return h;
  }
  // The deck fighter of `group` that stands for `h`, placed at (x, y) facing `dir`.
  static void Stand(Ptr<BattleGroup> group, Ptr<Human> h, float x, float y, int32_t dir) {
    Ref<DeckFighter> f = New<DeckFighter>(group->type_);
    f->crew_ = h->GetCrew();
    f->group_ = group;
    f->SetPosition(x, y, dir);
    group->line_[0]->AddElement(f);
  }
  static void ExpectReleasedAt(Ptr<Human> h, int32_t state, float x, float y, int32_t dir,
                               const std::string& who) {
    SCOPED_TRACE(who);
    EXPECT_EQ(h->GetFirstScriptID(), -1);
    EXPECT_EQ(h->state_, state);
    EXPECT_EQ(h->hide_, 1);
    EXPECT_EQ(h->x_, x);
    EXPECT_EQ(h->y_, y);
    EXPECT_EQ(h->dir_, dir);
  }

  Array<Ref<marrowtide::data::ShipData>> savedShips_;
};

TEST_F(DeckGroupsTest, AForceLineTakesAsManyAsItsLeaderLeadsAndNobodyTwice) {
  Ptr<Player> player = app_->player_;
  Ref<Character> chief = MakePerson(NONE);
  chief->racialLv_ = 2;
  Ref<Human> leader = Walker(chief, -1);
  Ref<Human> second = Walker(MakePerson(NONE), -1);
  Ref<Human> third = Walker(MakePerson(NONE), -1);
  Ref<Human> fourth = Walker(MakePerson(NONE), -1);
  Ref<Monster> beast = New<Monster>();
  Ref<Human> fighter = Walker(beast, -1);
  fighter->isExtForce_ = 0;

  EXPECT_EQ(player->AddForce(0, nullptr), 5);
  EXPECT_EQ(player->AddForce(0, fighter), 3) << "a monster of the battle team is in a force";
  ASSERT_EQ(player->GetForceMax(), 2);
  EXPECT_EQ(player->AddForce(player->GetForceMax(), leader), 1);
  EXPECT_EQ(player->AddForce(-1, leader), 1);
  EXPECT_EQ(player->AddForce(0, leader), 0);
  EXPECT_EQ(player->AddForce(0, leader), 3) << "a member is in a force already";
  EXPECT_EQ(player->AddForce(0, second), 0);
  EXPECT_EQ(player->AddForce(0, third), 0);
  EXPECT_EQ(player->AddForce(0, fourth), 4) << "a leader of racial level 2 leads three";
  EXPECT_EQ(fourth->forceID_, -1);
  EXPECT_EQ(third->forceID_, 0);
  EXPECT_EQ(player->GetForce()->ElementAt(0)->Size(), 3);

  // A reserve monster is free to join a line.
  fighter->isExtForce_ = 1;
  player->RemoveForce(third);
  EXPECT_EQ(player->AddForce(0, fighter), 0);
  EXPECT_EQ(third->forceID_, -1);
  EXPECT_EQ(player->GetForce()->ElementAt(0)->ElementAt(2), Ptr<Human>(fighter));
}

TEST_F(DeckGroupsTest, DissolvingGroupsReleasesALinesMembersOrElseTheGroupsOwnFighters) {
  Ptr<Player> player = app_->player_;
  Ref<Human> leader = Fighting(Walker(MakePerson(NONE), 0));
  Ref<Human> mate = Fighting(Walker(MakePerson(NONE), 0));
  player->GetForce()->ElementAt(0)->AddElement(leader);
  player->GetForce()->ElementAt(0)->AddElement(mate);
  // A group formed from line 0, and one that no line stands behind (a landing party).
  Ref<BattleGroup> fromLine = MakeGroup(0, 2, 2);
  fromLine->playerForceID_ = 0;
  Stand(fromLine, leader, 20, 24, 1);
  Stand(fromLine, mate, 28, 24, 3);
  Ref<Human> stray = Fighting(Walker(MakePerson(NONE), -1));
  Ref<BattleGroup> landing = MakeGroup(0, 4, 4);
  landing->playerForceID_ = -1;
  Stand(landing, stray, 40, 44, 0);
  Ref<BattleGroup> foe = MakeGroup(1, 6, 6);
  fromLine->targetGroup_ = foe;
  foe->targetGroup_ = landing;
  player->deckFighterTmp_ = fromLine->line_[0]->ElementAt(0);
  ASSERT_EQ(player->GetDeckBattleForceNum(0), 3);

  player->RemoveAllBattleForce(Human::STATE_DECK_BATTLE);

  EXPECT_TRUE(player->battleGroup_[0]->IsEmpty());
  EXPECT_EQ(player->battleGroup_[1]->Size(), 1);
  EXPECT_EQ(foe->targetGroup_.Lock(), nullptr);
  EXPECT_EQ(fromLine->targetGroup_.Lock(), nullptr);
  EXPECT_EQ(player->deckFighterTmp_, nullptr);
  ExpectReleasedAt(leader, Human::STATE_DECK_BATTLE, 20, 24, 1, "leader");
  ExpectReleasedAt(mate, Human::STATE_DECK_BATTLE, 28, 24, 3, "mate");
  ExpectReleasedAt(stray, Human::STATE_DECK_BATTLE, 40, 44, 0, "landing party");
  EXPECT_EQ(leader->map_.Lock(), Ptr<marrowtide::game::map::MapBase>(fromLine->map_));
  // The line itself stays as it was.
  EXPECT_EQ(player->GetForce()->ElementAt(0)->Size(), 2);
}

TEST_F(DeckGroupsTest, DissolvingOneLinesGroupLeavesTheOthersAndAStateOfMinusOneKeepsTheState) {
  Ptr<Player> player = app_->player_;
  Ref<Human> leader = Fighting(Walker(MakePerson(NONE), 0));
  player->GetForce()->ElementAt(0)->AddElement(leader);
  Ref<BattleGroup> other = MakeGroup(0, 4, 4);
  other->playerForceID_ = 5;
  Ref<BattleGroup> mine = MakeGroup(0, 2, 2);
  mine->playerForceID_ = 0;
  Stand(mine, leader, 12, 16, 2);
  Ref<BattleGroup> foe = MakeGroup(1, 6, 6);
  foe->targetGroup_ = mine;
  mine->targetGroup_ = foe;

  // An empty line has no group to dissolve.
  player->RemoveBattleGroup(New<java::util::Vector<Human>>());
  EXPECT_EQ(player->battleGroup_[0]->Size(), 2);

  player->RemoveBattleGroup(player->GetForce()->ElementAt(0));
  ASSERT_EQ(player->battleGroup_[0]->Size(), 1);
  EXPECT_EQ(player->battleGroup_[0]->ElementAt(0), Ptr<BattleGroup>(other));
  EXPECT_EQ(foe->targetGroup_.Lock(), nullptr);
  ExpectReleasedAt(leader, Human::STATE_NORMAL, 12, 16, 2, "line 0's leader");

  Ref<Human> keeps = Fighting(Walker(MakePerson(NONE), -1));
  Stand(other, keeps, 8, 8, 1);
  player->RemoveBattleGroupProcess(other, keeps, -1);
  ExpectReleasedAt(keeps, Human::STATE_DECK_BATTLE, 8, 8, 1, "state -1");
}

// With no enemy on deck the player's tick brings every walker of the crew in the deck battle, or
// with the call to it at the head of its queue, back to its normal state, hidden and with an
// empty queue; the tick skips its look at the crew while nobody can be, so each way into the
// battle after a tick that saw nobody must be met the same.
TEST_F(DeckGroupsTest, WithNoEnemyLeftEveryWayIntoTheDeckBattleIsUndoneOnTheNextTick) {
  Ptr<Player> player = app_->player_;
  const test_support::Kept walkers(app_->humans_);
  Ref<java::util::Vector<Human>> crew = New<java::util::Vector<Human>>();
  app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({crew});
  for (int i = 0; i < 3; i++) {
    crew->AddElement(Walker(MakePerson(NONE), -1));
    crew->ElementAt(i)->hide_ = 0;
  }
  auto tick = [&] { player->Updata(nullptr, true); };
  auto expectUndone = [&](Ptr<Human> h, const char* way) {
    SCOPED_TRACE(way);
    EXPECT_EQ(h->state_, Human::STATE_NORMAL);
    EXPECT_EQ(h->GetFirstScriptID(), -1);
    EXPECT_EQ(h->hide_, 1);
    h->hide_ = 0;
  };
  tick();
  tick();

  Ptr<Human> first = crew->ElementAt(0);
  first->ChangeState(Human::STATE_DECK_BATTLE);
  tick();
  expectUndone(first, "the battle's state taken");

  // The state command writes the state itself unless told to change it.
  first->AddCommandState(Human::STATE_DECK_BATTLE, 0);
  first->Script(0);
  ASSERT_EQ(first->state_, Human::STATE_DECK_BATTLE);
  tick();
  expectUndone(first, "the state command");

  // The call waits behind other work; the walker is left alone until it reaches the head.
  Ptr<Human> second = crew->ElementAt(1);
  second->AddCommandWait(5, 0);
  second->AddCommandGoDeckBattle();
  tick();
  EXPECT_EQ(second->GetFirstScriptID(), Human::SCR_WAIT);
  EXPECT_EQ(second->hide_, 0);
  tick();
  second->script_->RemoveElementAt(0);
  tick();
  expectUndone(second, "the call reaching the head");

  // A walker new to the list may come in the battle, as a loaded one does.
  Ref<Human> joined = Walker(MakePerson(NONE), -1);
  joined->SetState(Human::STATE_DECK_BATTLE);
  joined->hide_ = 0;
  crew->AddElement(joined);
  tick();
  expectUndone(joined, "a walker new to the list");

  // So may a whole list put in place of the last.
  Ref<java::util::Vector<Human>> loaded = New<java::util::Vector<Human>>();
  Ref<Human> loadedWalker = Walker(MakePerson(NONE), -1);
  loadedWalker->SetState(Human::STATE_DECK_BATTLE);
  loadedWalker->hide_ = 0;
  loaded->AddElement(loadedWalker);
  app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({loaded});
  tick();
  expectUndone(loadedWalker, "a list put in place of the last");
}

TEST_F(DeckGroupsTest, TheShipsTablesAndBoughtPlacesBoundTheCrewAndTheMonsters) {
  using marrowtide::data::MedalItem;
  Ptr<Player> player = app_->player_;
  const test_support::Kept medals(app_->medalList_);
  const test_support::Kept walkers(app_->humans_);
  Ptr<marrowtide::data::ShipData> model = app_->shipList_[0];
  model->maxCrew_ = Array<int32_t>::Of({3, 8});
  app_->medalList_ = Array<Ref<MedalItem>>(0);
  // Two lines: one fighting monster, two kept; a table of three persons still takes five.
  EXPECT_EQ(player->GetKeepMonsterMax(), 2);
  EXPECT_EQ(player->GetBattleMonsterMax(), 1);
  EXPECT_EQ(player->GetCrewMax(), 5);
  // Every bought monster place of the shop adds a fighter; other wares add none.
  app_->medalList_ =
      Array<Ref<MedalItem>>::Of({New<MedalItem>(), New<MedalItem>(), New<MedalItem>()});
  app_->medalList_[0]->type_ = MedalItem::TYPE_MONSTER_ADD;
  app_->medalList_[0]->buyCount_ = 1;
  app_->medalList_[1]->type_ = MedalItem::TYPE_ANALYSIS_UP;
  app_->medalList_[1]->buyCount_ = 5;
  app_->medalList_[2]->type_ = MedalItem::TYPE_MONSTER_ADD;
  app_->medalList_[2]->buyCount_ = 2;
  EXPECT_EQ(player->GetKeepMonsterMax(), 8);
  Ref<Monster> beast = New<Monster>();
  Ref<Human> fighter = Walker(beast, -1);
  fighter->isExtForce_ = 0;
  app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
  app_->humans_[0]->AddElement(fighter);
  EXPECT_TRUE(player->CheckBattleMonsterAdd(3));
  EXPECT_FALSE(player->CheckBattleMonsterAdd(4));
  // A table of one line leaves a single fighter before the bought places.
  model->maxForceNum_ = Array<int32_t>::Of({1, 3});
  app_->medalList_ = Array<Ref<MedalItem>>(0);
  EXPECT_EQ(player->GetKeepMonsterMax(), 2);
  player->shipExtensionNum_->Set(1);
  EXPECT_EQ(player->GetKeepMonsterMax(), 4);
  EXPECT_EQ(player->GetCrewMax(), 8);
  // An extension beyond the tables falls back to the smallest crew.
  player->shipExtensionNum_->Set(2);
  EXPECT_EQ(player->GetKeepMonsterMax(), 2);
  EXPECT_EQ(player->GetCrewMax(), 5);
}

}  // namespace
