// A player's battle group: who goes to which line, where the fighters of a formation stand for
// each facing, and what the line queries answer.

#include <gtest/gtest.h>

#include <string>

#include "game/ext/cache_array.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

namespace deck_battle_test {
namespace {

using marrowtide::game::map::GridPoint;

class BattleGroupFormationTest : public DeckBattleTest {};

TEST_F(BattleGroupFormationTest, PersonsWithReachGoToTheBackUnlessAllHaveIt) {
  struct Case {
    std::initializer_list<int32_t> weapons;
    const char* lines;
  };
  const Case cases[] = {
      // Everybody has reach: the team is split by position.
      {{SPEAR, SPEAR, SPEAR, SPEAR, SPEAR, SPEAR}, "0 1 2 | 3 4 5"},
      // The one spear goes back; the others fill the front, then the back.
      {{SWORD, SWORD, SPEAR, SWORD, SWORD, SWORD}, "0 1 3 | 2 4 5"},
      // From the last person to the first, three at most go back.
      {{SPEAR, SPEAR, SWORD, SPEAR, SPEAR, SWORD}, "0 2 5 | 4 3 1"},
      // Nobody with reach: six fighters stand, the rest are left out.
      {{NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE}, "0 1 2 | 3 4 5"},
      // A wand counts when everybody is asked, not when the back line is filled.
      {{WAND, SWORD}, "0 1 | "},
      {{WAND, WAND}, "0 1 | "},
  };
  for (const Case& c : cases) {
    Ref<java::util::Vector<Human>> team = Team(c.weapons);
    Ref<BattleGroup> g = BattleGroup::CreatePlayerGroup(team, 2, 0, 0);
    EXPECT_EQ(Lines(g, team), c.lines);
  }
}

TEST_F(BattleGroupFormationTest, AGroupStandsOnItsCellFacingDownWithItsFightersMovedThere) {
  Ptr<DeckMap> deck = app_->player_->currentShip_->deck_;
  const GridPoint centre = deck->GetCellCenter(3, 2);
  Ref<java::util::Vector<Human>> team = Team({SWORD, SWORD});
  Ref<BattleGroup> g = BattleGroup::CreatePlayerGroup(team, 4, centre.x, centre.y);
  EXPECT_EQ(g->type_, BattleGroup::TYPE_PLAYER);
  EXPECT_EQ(g->playerForceID_, 4);
  EXPECT_EQ(g->map_, deck);
  EXPECT_EQ(g->motherShip_, app_->player_->currentShip_);
  EXPECT_EQ(g->ax_, 3);
  EXPECT_EQ(g->ay_, 2);
  EXPECT_EQ(g->dir_, 2);
  for (int32_t i = 0; i < 2; i++) {
    Ptr<DeckFighter> f = g->line_[0]->ElementAt(i);
    EXPECT_FLOAT_EQ(f->x_, static_cast<float>(centre.x));
    EXPECT_FLOAT_EQ(f->y_, static_cast<float>(centre.y));
    EXPECT_EQ(f->dir_, 2);
    EXPECT_EQ(f->groupType_, DeckFighter::GROUP_TYPE_PLAYER);
    EXPECT_EQ(f->group_.Get(), g);
    EXPECT_EQ(f->GetFirstScriptID(), -1);
  }
  // Whether a walker belongs to it goes by the team; a monster always does.
  EXPECT_TRUE(g->IsForce(Walker(MakePerson(NONE), 4)));
  EXPECT_FALSE(g->IsForce(Walker(MakePerson(NONE), 3)));
  EXPECT_FALSE(g->IsForce(nullptr));
  EXPECT_EQ(g->GetDeckFighter(team->ElementAt(1)), g->line_[0]->ElementAt(1));
}

TEST_F(BattleGroupFormationTest, AFullGroupWalksToTheSpotsOfItsFacing) {
  struct Case {
    int32_t dir;
    int32_t spots[6][2];
  };
  const Case cases[] = {
      {0, {{-4, -8}, {7, -3}, {18, 3}, {-23, 1}, {-12, 6}, {-1, 12}}},
      {1, {{16, -1}, {5, 4}, {-6, 10}, {-3, -10}, {-14, -5}, {-25, 1}}},
      {2, {{4, 10}, {-7, 5}, {-18, -1}, {23, 1}, {12, -4}, {1, -10}}},
      {3, {{-16, 3}, {-5, -2}, {6, -8}, {3, 11}, {14, 6}, {25, 0}}},
  };
  Ptr<DeckMap> deck = app_->player_->currentShip_->deck_;
  const GridPoint centre = deck->GetCellCenter(4, 4);
  for (const Case& c : cases) {
    Ref<BattleGroup> g = BattleGroup::CreatePlayerGroup(Team({NONE, NONE, NONE, NONE, NONE, NONE}),
                                                        0, centre.x, centre.y);
    g->SetFormation(c.dir, true);
    for (int32_t k = 0; k < 6; k++) {
      Ptr<DeckFighter> f = g->line_[k / 3]->ElementAt(k % 3);
      ASSERT_EQ(f->script_->Size(), 2);
      const Array<int32_t> move = f->script_->ElementAt(0);
      EXPECT_EQ(move[0], DeckFighter::SCR_MOVE);
      EXPECT_EQ(move[1] - centre.x, c.spots[k][0]) << "dir " << c.dir << " fighter " << k;
      EXPECT_EQ(move[2] - centre.y, c.spots[k][1]) << "dir " << c.dir << " fighter " << k;
      EXPECT_EQ(f->script_->ElementAt(1)[1], c.dir);
      EXPECT_EQ(f->line_, k / 3);
    }
  }
}

TEST_F(BattleGroupFormationTest, ALoneFighterAndALoneBackLineStandWhereAFirstLineWould) {
  const int32_t lone[4][2] = {{7, -3}, {5, 4}, {-7, 5}, {-5, -2}};
  for (int32_t dir = 0; dir < 4; dir++) {
    Ref<BattleGroup> g = BattleGroup::CreatePlayerGroup(Team({NONE}), 0, 0, 0);
    // Placed at once, a spot lies half a cell off the group's cell centre.
    g->SetFormation(dir, false);
    Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
    EXPECT_FLOAT_EQ(f->x_, static_cast<float>(lone[dir][0] + 30)) << dir;
    EXPECT_FLOAT_EQ(f->y_, static_cast<float>(lone[dir][1] + 15)) << dir;
    EXPECT_EQ(f->dir_, dir);

    // With the front line gone, the back line takes the first line's spot but stays the back.
    g->line_[1]->AddElement(f);
    g->line_[0]->RemoveAllElements();
    g->SetFormation(dir, false);
    EXPECT_FLOAT_EQ(f->x_, static_cast<float>(lone[dir][0] + 30)) << dir;
    EXPECT_EQ(f->line_, DeckFighter::LINE_BACK);
    EXPECT_TRUE(f->IsBackLine());
    EXPECT_FALSE(f->IsFrontLine());
  }
  // A facing that is none of the four puts everybody on the formation's anchor.
  Ref<BattleGroup> g = BattleGroup::CreatePlayerGroup(Team({NONE, NONE}), 0, 0, 0);
  g->SetFormation(7, false);
  EXPECT_FLOAT_EQ(g->line_[0]->ElementAt(1)->x_, 0);
  EXPECT_FLOAT_EQ(g->line_[0]->ElementAt(1)->y_, 0);
}

TEST_F(BattleGroupFormationTest, TheLineQueriesLookAtTheLivingOfTheFirstTwoLines) {
  Ref<java::util::Vector<Human>> team = Team({NONE, NONE, NONE, NONE});
  Ref<BattleGroup> g = BattleGroup::CreatePlayerGroup(team, 0, 0, 0);
  EXPECT_FALSE(g->IsFrontAllDead());
  for (int32_t i = 0; i < 3; i++) team->ElementAt(i)->GetCrew()->battleHP_ = 0;
  EXPECT_TRUE(g->IsFrontAllDead());
  EXPECT_FALSE(g->IsAllDead());
  EXPECT_EQ(g->GetLiveFrontLine()->Size(), 0);
  EXPECT_EQ(g->GetLiveLine(1)->Size(), 1);
  team->ElementAt(1)->GetCrew()->battleHP_ = 5;
  ASSERT_EQ(g->GetLiveFrontLine()->Size(), 1);
  EXPECT_EQ(g->GetLiveFrontLine()->ElementAt(0)->crew_, team->ElementAt(1)->GetCrew());

  // A third line does not count.
  g->line_ = Array<Ref<BattleGroup::FighterList>>::Of(
      {New<BattleGroup::FighterList>(), New<BattleGroup::FighterList>(), g->line_[0]});
  EXPECT_TRUE(g->IsAllDead());
  EXPECT_TRUE(g->IsFrontAllDead());
}

TEST_F(BattleGroupFormationTest, TheBoardingCellIsOnTheSideOfTheMotherShipsLadder) {
  Ref<BattleGroup> g = BattleGroup::CreatePlayerGroup(Team({NONE}), 0, 0, 0);
  Ref<Ship> other = MakeShip(4, 4);
  const GridPoint left = other->deck_->GetCellCenter(0, 0);
  const GridPoint right = other->deck_->GetCellCenter(1, 0);
  g->motherShip_->ladderL_ = 1;
  EXPECT_EQ(g->GetConnectPos(other)[0], left.x);
  EXPECT_EQ(g->GetConnectPos(other)[1], left.y);
  g->motherShip_->ladderL_ = 0;
  EXPECT_EQ(g->GetConnectPos(other)[0], right.x);
  EXPECT_EQ(g->GetConnectPos(other)[1], right.y);
}

}  // namespace
}  // namespace deck_battle_test
