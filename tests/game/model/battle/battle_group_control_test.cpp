// A battle group's decisions and commands: the idle enemy's wander and escape, the choice of a
// target and of the side to attack it from, the start of a battle, the change of lines, the
// escape one fighter at a time, and the save block of two groups that fight each other.

#include <gtest/gtest.h>

#include <vector>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/world/world_vehicle.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

namespace deck_battle_test {
namespace {

using marrowtide::ext::util::Lib;
using marrowtide::game::Crew;

// Adds seeded randomness, crew members and candidate lists to the deck battle fixture. The tests
// place groups on deck cells and then drive them by hand. Control makes a decision and leaves it
// as commands in the group's script, Script carries those commands out, and Update runs a whole
// tick. Calling Control alone therefore lets a test read a decision before anything has acted on
// it.
class BattleGroupControlTest : public DeckBattleTest {
 protected:
  void SetUp() override {
    DeckBattleTest::SetUp();
    // The generator is shared, so a fixed seed makes random choices such as the wander repeat from
    // run to run.
    Lib::random().SetSeed(11);
  }
  Ref<Crew> Member(int32_t hp = 100) { return New<TestCrew>(hp); }
  // Builds the candidate list that SetTarget takes, with only the group filled in. The argument
  // order is kept, and it decides between candidates at equal distance.
  static Ref<java::util::Vector<BattleGroup::TargetInfo>> Bucket(
      std::initializer_list<Ref<BattleGroup>> groups) {
    Ref<java::util::Vector<BattleGroup::TargetInfo>> bucket =
        New<java::util::Vector<BattleGroup::TargetInfo>>();
    for (const Ref<BattleGroup>& g : groups) {
      Ref<BattleGroup::TargetInfo> info = New<BattleGroup::TargetInfo>();
      info->group_ = g;
      bucket->AddElement(info);
    }
    return bucket;
  }
};

TEST_F(BattleGroupControlTest, AnIdleEnemyWandersEveryHundredAndFirstTickAndLeavesAfterItsTime) {
  Ref<BattleGroup> e = MakeGroup(1, 3, 3, {Member()});
  // Script is never run here, so a command queued too early would stay at the front and fail the
  // check at its own tick.
  for (int32_t tick = 1; tick <= 100; tick++) {
    e->Control(0);
    ASSERT_EQ(e->GetFirstScriptID(), -1) << tick;
  }
  e->Control(0);
  EXPECT_EQ(e->GetFirstScriptID(), BattleGroup::SCR_MOVE_ROUTE);
  EXPECT_EQ(e->freeMoveNowCount_, 0);
  // The escape count goes on over the wander; once it is full, an idle tick leaves.
  e->ClearScript();
  // One short of the limit, so the next idle tick both fills the count and queues the escape. The
  // wander count was just reset to 0 and cannot get in first.
  e->escapeCount_ = BattleGroup::ESCAPE_TIME - 1;
  e->Control(0);
  EXPECT_EQ(e->GetFirstScriptID(), BattleGroup::SCR_ESCAPE);
  // With a target, nothing counts.
  e->ClearScript();
  Ref<BattleGroup> p = MakeGroup(0, 6, 6, {Member()});
  e->targetGroup_ = p;
  // Taken as it stands after the escape was queued, so the check is only that a tick with a target
  // leaves it unchanged.
  const int32_t escape = e->escapeCount_;
  e->Control(0);
  EXPECT_EQ(e->escapeCount_, escape);

  // On a deck of one cell there is nowhere to wander: only the count starts again.
  app_->player_->currentShip_ = MakeShip(1, 1);
  Ref<BattleGroup> alone = MakeGroup(1, 0, 0, {Member()});
  // Starts with the count already full, which makes the very next tick try to wander instead of
  // waiting through the idle ticks.
  alone->freeMoveNowCount_ = BattleGroup::FREE_MOVE_COUNT;
  alone->Control(0);
  EXPECT_EQ(alone->freeMoveNowCount_, 0);
  EXPECT_EQ(alone->GetFirstScriptID(), -1);
}

TEST_F(BattleGroupControlTest, ATargetIsTheNearestCandidateTheEarlierOnATieAttackedFromAFreeSide) {
  Ref<BattleGroup> p = MakeGroup(0, 4, 4, {Member()});
  // Both candidates are two cells from the group at 4, 4: this one two rows up, the other two
  // columns to the left. The tie goes to this one because it comes first in the list.
  Ref<BattleGroup> first = MakeGroup(1, 4, 2, {Member()});
  Ref<BattleGroup> second = MakeGroup(1, 2, 4, {Member()});
  ASSERT_TRUE(p->SetTarget(Bucket({first, second})));
  EXPECT_EQ(p->targetGroup_.Get(), first);
  // The left side is tried first; the group takes that cell at once.
  EXPECT_EQ(p->ax_, 3);
  EXPECT_EQ(p->ay_, 2);
  // The target had none of its own, so it takes its attacker in return.
  EXPECT_EQ(first->targetGroup_.Get(), p);
  const int32_t queued[] = {BattleGroup::SCR_SET_TARGET_DIR, BattleGroup::SCR_MOVE_ROUTE,
                            BattleGroup::SCR_SET_DIR, BattleGroup::SCR_START_BATTLE};
  // Stops the test here on a wrong size, since the reads below index into the script.
  ASSERT_EQ(p->script_->Size(), 4);
  for (int32_t i = 0; i < 4; i++) EXPECT_EQ(p->script_->ElementAt(i)[0], queued[i]);
  // The attacker stands to the left of its target, so the two must face opposite ways: 3 is given
  // to the target and 1 to the attacker.
  EXPECT_EQ(p->script_->ElementAt(0)[1], 3);
  EXPECT_EQ(p->script_->ElementAt(2)[1], 1);

  // A target that has one already is approached but keeps its own.
  Ref<BattleGroup> q = MakeGroup(0, 6, 2, {Member()});
  ASSERT_TRUE(q->SetTarget(Bucket({first})));
  EXPECT_EQ(first->targetGroup_.Get(), p);
  // The script opens with the walk, with no command to turn the target, because that group is
  // already engaged with another attacker.
  EXPECT_EQ(q->script_->ElementAt(0)[0], BattleGroup::SCR_MOVE_ROUTE);
}

TEST_F(BattleGroupControlTest, ACandidateSurroundedByOtherGroupsIsDropped) {
  Ref<BattleGroup> p = MakeGroup(0, 0, 0, {Member()});
  Ref<BattleGroup> e = MakeGroup(1, 4, 4, {Member()});
  // These are the four cells that touch 4, 4, so no side is left to attack from. The groups put
  // there get no crew, which shows that a group blocks its cell even without fighters.
  for (const auto& cell : {std::pair{4, 3}, std::pair{5, 4}, std::pair{4, 5}, std::pair{3, 4}}) {
    MakeGroup(1, cell.first, cell.second);
  }
  // Kept in a variable because SetTarget removes the hopeless candidate from the list it is given,
  // and the size is checked afterwards.
  Ref<java::util::Vector<BattleGroup::TargetInfo>> bucket = Bucket({e});
  EXPECT_FALSE(p->SetTarget(bucket));
  EXPECT_EQ(bucket->Size(), 0);
  EXPECT_EQ(p->targetGroup_.Get(), nullptr);
}

TEST_F(BattleGroupControlTest, ABattleStartsOnlyOnceNoFighterOfEitherGroupIsBusy) {
  Ref<BattleGroup> p = MakeGroup(0, 3, 3, {Member()});
  Ref<BattleGroup> e = MakeGroup(1, 3, 2, {Member()});
  p->targetGroup_ = e;
  e->targetGroup_ = p;
  // A waiting command makes the enemy's only fighter busy, which has to hold back the start queued
  // on the other group.
  e->line_[0]->ElementAt(0)->AddCommandWait(2);
  p->AddCommandStartBattle();
  p->Script(0);
  // The first Script call already sets the signal on the fighters of both sides, although the
  // battle itself has not started.
  EXPECT_EQ(p->line_[0]->ElementAt(0)->showSignalTime_, 80);
  EXPECT_EQ(e->line_[0]->ElementAt(0)->showSignalTime_, 80);
  int32_t ticks = 0;
  // The group runs before the fighter in each round, so a wait that ends in one round is noticed
  // in the next. The start comes in the fourth round, after three fighter updates. The cap of ten
  // keeps a start that never comes from hanging the test.
  while (p->state_ != BattleGroup::STATE_BATTLE && ticks < 10) {
    p->Script(0);
    e->line_[0]->ElementAt(0)->Update(0, false, nullptr, true, false);
    ticks++;
  }
  EXPECT_EQ(ticks, 4);
  // Only the attacker's script was run, so its start command switches both groups.
  EXPECT_EQ(e->state_, BattleGroup::STATE_BATTLE);

  // In the fight, an empty front line is filled from the back, last fighter first.
  p->line_[1]->AddElement(p->line_[0]->ElementAt(0));
  Ref<DeckFighter> second = New<DeckFighter>(0);
  second->crew_ = Member();
  p->line_[1]->AddElement(second);
  // The front is emptied only after its fighter was added to the back line, which now holds the
  // first fighter and then the second. Taking the last one first puts the second at the head of
  // the new front.
  p->line_[0]->RemoveAllElements();
  // Control only queues the change; the fighters move between the lines in the Script call that
  // follows.
  p->Control(0);
  ASSERT_EQ(p->GetFirstScriptID(), BattleGroup::SCR_LINE_CHANGE);
  p->Script(0);
  ASSERT_EQ(p->line_[0]->Size(), 2);
  EXPECT_EQ(p->line_[0]->ElementAt(0), second);
  EXPECT_EQ(p->line_[1]->Size(), 0);
}

TEST_F(BattleGroupControlTest, AnEnemyLeftUnansweredDropsTheFightOnBothSides) {
  Ref<BattleGroup> p = MakeGroup(0, 3, 3, {Member()});
  Ref<BattleGroup> e = MakeGroup(1, 3, 2, {Member()});
  p->targetGroup_ = e;
  e->targetGroup_ = p;
  // Only the enemy is put into battle; its attacker keeps the state it was made with, and that
  // mismatch is what the enemy reacts to.
  e->state_ = BattleGroup::STATE_BATTLE;
  // Its attacker is still walking up: the enemy gives up, and so does the attacker.
  e->Control(0);
  EXPECT_EQ(e->targetGroup_.Get(), nullptr);
  EXPECT_EQ(p->targetGroup_.Get(), nullptr);
  // One Control call on the enemy clears both targets and queues a state command on both groups,
  // so neither is left pointing at a foe that has given up.
  EXPECT_EQ(e->GetFirstScriptID(), BattleGroup::SCR_STATE);
  EXPECT_EQ(p->GetFirstScriptID(), BattleGroup::SCR_STATE);
}

TEST_F(BattleGroupControlTest, AnEscapingGroupLosesAFighterEverySixTicksAndGoesWithTheLast) {
  Ref<BattleGroup> e = MakeGroup(1, 3, 3, {Member(), Member(), Member()});
  // MakeGroup was given three fighters, so the back line is filled by hand. With these two the
  // group has five, the number the loop below starts from.
  e->line_[1]->AddElement(New<DeckFighter>(1));
  e->line_[1]->ElementAt(0)->crew_ = Member();
  e->line_[1]->AddElement(New<DeckFighter>(1));
  e->line_[1]->ElementAt(1)->crew_ = Member();
  e->AddCommandEscape();
  std::vector<int32_t> leaves;
  int32_t tick = 0;
  int32_t before = 5;
  // The bound ends the test even if the group never leaves.
  while (tick < 100) {
    tick++;
    // Update returns false once the group is finished. The result is held until the sizes are
    // compared, so the tick that loses the last fighter is still recorded before the loop breaks.
    const bool stays = e->Update(0);
    const int32_t now = e->line_[0]->Size() + e->line_[1]->Size();
    if (now < before) leaves.push_back(tick);
    before = now;
    if (!stays) break;
  }
  // Five fighters at six ticks each make 30, and the group ends in the same tick as its last
  // fighter, with no extra tick for an empty group.
  EXPECT_EQ(leaves, (std::vector<int32_t>{6, 12, 18, 24, 30}));
  EXPECT_EQ(tick, 30);
  EXPECT_EQ(app_->player_->logBattleInfo_->Size(), 5);
  EXPECT_EQ(e->showRare_, 0);
}

TEST_F(BattleGroupControlTest, ABattleBeingSetUpSendsTeamsToTheirPostsAndAMonsterBesideIt) {
  Ref<BattleGroup> team = MakeGroup(0, 0, 0, {Member()});
  team->playerForceID_ = 1;
  team->state_ = BattleGroup::STATE_BATTLE_SETUP;
  team->Control(0);
  ASSERT_EQ(team->script_->Size(), 2);
  EXPECT_EQ(team->script_->ElementAt(0)[0], BattleGroup::SCR_GO_POST);
  // The operand is the team's playerForceID_, set to 1 above.
  EXPECT_EQ(team->script_->ElementAt(0)[1], 1);
  EXPECT_EQ(team->script_->ElementAt(1)[0], BattleGroup::SCR_BATTLE_SETUP_WAIT);

  Ref<BattleGroup> monster = MakeGroup(0, 0, 0, {Member()});
  monster->playerForceID_ = BattleGroup::PLAYER_MONSTER_ID;
  monster->state_ = BattleGroup::STATE_BATTLE_SETUP;
  // Gives the map a single post, at cell 5, 5, so the monster's destination can be checked against
  // a known place.
  monster->map_->enemyPos_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({5, 5})});
  monster->Control(3);
  ASSERT_EQ(monster->script_->Size(), 3);
  // The command comes first in the array and its operands follow. Here they are a position on the
  // map, which has to be turned back into a cell.
  const Array<int32_t> route = monster->script_->ElementAt(0);
  ASSERT_EQ(route[0], BattleGroup::SCR_MOVE_ROUTE);
  const marrowtide::game::map::GridPoint cell = monster->map_->GetCellLocation(route[1], route[2]);
  // One of the five cells beside the post, behind or level with it.
  EXPECT_TRUE(cell.x == 4 || cell.x == 5) << cell.x;
  // Two columns by three rows make six cells, and leaving out the post itself gives the five
  // allowed. The check accepts whichever of them is picked.
  EXPECT_LE(std::abs(cell.y - 5), 1);
  EXPECT_FALSE(cell.x == 5 && cell.y == 5);
  EXPECT_EQ(monster->script_->ElementAt(1)[1], 1);
  // Without a pirate battle being set up, the wait is over at once.
  monster->ClearScript();
  monster->AddCommandSetupWait();
  monster->Script(0);
  EXPECT_EQ(monster->GetFirstScriptID(), -1);
}

TEST_F(BattleGroupControlTest, AGroupThatChangesDecksStandsAtTheBoardingCellOfTheNewOne) {
  Ref<Ship> other = MakeShip(4, 4);
  // The order matters: the current ship goes in first and the other second, so the 1 passed to
  // AddCommandChangeMap picks the other ship.
  app_->player_->ships_->AddElement(
      New<marrowtide::game::WorldVehicle>(app_->player_->currentShip_));
  app_->player_->ships_->AddElement(New<marrowtide::game::WorldVehicle>(other));
  Ref<BattleGroup> g = MakeGroup(1, 3, 3, {Member()});
  g->motherShip_->ladderL_ = 0;
  g->AddCommandChangeMap(Player::MAP_TYPE_SHIP, 1, 0);
  g->Script(0);
  EXPECT_EQ(g->map_, other->deck_);
  // The right boarding cell, since the mother ship's left ladder is up.
  EXPECT_EQ(g->ax_, 1);
  EXPECT_EQ(g->ay_, 0);
  const marrowtide::game::map::GridPoint centre = other->deck_->GetCellCenter(1, 0);
  Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
  // The fighter is set on the centre of the boarding cell in the same Script call that moves the
  // group, and it is also given a move command.
  EXPECT_FLOAT_EQ(f->x_, static_cast<float>(centre.x));
  EXPECT_EQ(f->GetFirstScriptID(), DeckFighter::SCR_MOVE);
}

TEST_F(BattleGroupControlTest, AWaitHoldsTheGroupItsTicksAndAZeroWaitNone) {
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {Member()});
  g->AddCommandWait(0);
  g->AddCommandState(5);
  g->Script(0);
  // A single Script call passes the zero wait and runs the state command behind it. The values 5
  // and 1 only mark which command has been reached.
  EXPECT_EQ(g->state_, 5);
  g->AddCommandWait(3);
  g->AddCommandState(1);
  for (int32_t tick = 0; tick < 3; tick++) {
    g->Script(0);
    EXPECT_EQ(g->state_, 5);
  }
  // A wait of 3 holds for three calls, and the fourth runs the next command.
  g->Script(0);
  EXPECT_EQ(g->state_, 1);
}

TEST_F(BattleGroupControlTest, TwoFightingGroupsReadBackPointingAtEachOther) {
  Ref<Human> a = Walker(New<TestCrew>(40));
  Ref<Human> b = Walker(New<TestCrew>(50));
  // The walkers are put in the application's list so that a loaded group can find its crew members
  // again.
  app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
  app_->humans_[0]->AddElement(a);
  app_->humans_[0]->AddElement(b);
  Ref<BattleGroup> p = MakeGroup(0, 3, 3, {a->GetCrew()});
  Ref<BattleGroup> e = MakeGroup(1, 3, 2, {b->GetCrew()});
  // Enemy groups are told apart by a walker's crew member here, to keep the test free of records.
  e->line_[0]->ElementAt(0)->groupType_ = 0;
  p->targetGroup_ = e;
  e->targetGroup_ = p;
  e->state_ = BattleGroup::STATE_BATTLE;
  e->escapeCount_ = 77;
  // Leaves a command with an operand in the script, so the queue is part of the save block; the 9
  // is looked for after loading.
  p->AddCommandWait(9);

  // The data stream is flushed before the bytes are taken, so nothing is left behind in it.
  auto record = [](Ptr<BattleGroup> g) {
    Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
    Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
    g->Save(os);
    os->Flush();
    return bytes->ToByteArray();
  };
  auto read = [](const Array<int8_t>& bytes) {
    Ref<BattleGroup> g = New<BattleGroup>();
    g->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes)));
    return g;
  };
  const Array<int8_t> pBytes = record(p);
  const Array<int8_t> eBytes = record(e);
  Ref<BattleGroup> p2 = read(pBytes);
  Ref<BattleGroup> e2 = read(eBytes);
  // The old groups give up their places to the loaded ones before either LoadFinal runs. Each
  // target is the other group, so both must be in the lists before the pointers can be resolved.
  app_->player_->battleGroup_[0]->RemoveAllElements();
  app_->player_->battleGroup_[1]->RemoveAllElements();
  app_->player_->battleGroup_[0]->AddElement(p2);
  app_->player_->battleGroup_[1]->AddElement(e2);
  p2->LoadFinal();
  e2->LoadFinal();
  EXPECT_EQ(p2->targetGroup_.Get(), e2);
  EXPECT_EQ(e2->targetGroup_.Get(), p2);
  EXPECT_EQ(e2->state_, BattleGroup::STATE_BATTLE);
  EXPECT_EQ(e2->escapeCount_, 77);
  EXPECT_EQ(p2->ax_, 3);
  ASSERT_EQ(p2->line_[0]->Size(), 1);
  // The fighter must hold the walker's own crew member, not a second one built from the save
  // block.
  EXPECT_EQ(p2->line_[0]->ElementAt(0)->crew_, a->GetCrew());
  EXPECT_EQ(p2->line_[0]->ElementAt(0)->group_.Get(), p2);
  EXPECT_EQ(p2->GetFirstScript()[1], 9);
  // What was read writes the same bytes again.
  const Array<int8_t> again = record(p2);
  // Comparing the lengths first keeps the loop within both arrays.
  ASSERT_EQ(again.Length(), pBytes.Length());
  for (int32_t i = 0; i < again.Length(); i++) ASSERT_EQ(again[i], pBytes[i]) << i;
}

TEST_F(BattleGroupControlTest, FoesThatPointAtEachOtherGoWhenTheirListsLetThemGoButACaptiveStays) {
  // Collecting before the count keeps leftovers from setting up out of the figure that the end of
  // the test is compared with.
  Collect();
  const int64_t before = LiveObjects();
  // Declared outside the block below so that the captive's item outlives both groups.
  Ref<DeckFighter::ItemList> items = New<DeckFighter::ItemList>();
  {
    Ref<BattleGroup> p = MakeGroup(0, 3, 3, {Member(), Member()});
    Ref<BattleGroup> e = MakeGroup(1, 3, 2, {Member()});
    p->targetGroup_ = e;
    e->targetGroup_ = p;
    p->state_ = BattleGroup::STATE_BATTLE;
    e->state_ = BattleGroup::STATE_BATTLE;
    // Twenty ticks of fighting bring whatever the fight itself creates into the final count.
    for (int32_t tick = 0; tick < 20; tick++) {
      p->Update(0);
      e->Update(0);
    }
    // The enemy is captured: its crew member leaves with the item, its fighter stays behind.
    DeckFighter::CreateCaptureCrew(items, e->line_[0]->ElementAt(0)->crew_, 10, 10);
    // The player's lists hold the groups as well as the local references, so both have to let go
    // before the pair can be freed.
    app_->player_->battleGroup_[0]->RemoveAllElements();
    app_->player_->battleGroup_[1]->RemoveAllElements();
  }
  Collect();
  ASSERT_EQ(items->Size(), 1);
  // Read after both groups are gone, so the item alone keeps the crew member alive. The 100 is the
  // default strength given by Member.
  EXPECT_EQ(items->ElementAt(0)->itemCapture_->battleHP_, 100);
  // The list was made after the first count, so it must go too, taking the item and the captive
  // with it, before the two counts can match.
  items = nullptr;
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

}  // namespace
}  // namespace deck_battle_test
