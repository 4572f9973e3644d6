// The boarding of a pirate battle: once the crew stands on deck, each enemy leader crosses the
// gangway and takes a free side of one of the player's groups, the groups taken in turn, those of
// real crews before the monsters', and a group boxed in on every side never taken.

#include <gtest/gtest.h>

#include <string>

#include "game/data/wharf_area.h"
#include "game/ext/cache_array.h"
#include "game/model/battle/battle_group.h"
#include "game/model/world/world_vehicle.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

namespace deck_battle_test {
namespace {

using marrowtide::game::WorldVehicle;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::GridPoint;

class BoardingFormationTest : public DeckBattleTest {
 protected:
  void SetUp() override {
    DeckBattleTest::SetUp();
    savedHumans_ = app_->humans_;
    app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
    vehicle_ = New<WorldVehicle>(app_->player_->currentShip_);
    app_->player_->ships_->AddElement(vehicle_);
    pirate_ = MakeShip(4, 4);
    pirate_->type_ = Ship::TYPE_ENEMY;
    // The change of state refreshes the maps, which count the home port's shops.
    savedAreas_ = app_->wharfAreaList_;
    app_->wharfAreaList_ = Array<Ref<marrowtide::data::WharfArea>>(0);
  }
  void TearDown() override {
    app_->humans_ = savedHumans_;
    app_->wharfAreaList_ = savedAreas_;
    vehicle_ = nullptr;
    pirate_ = nullptr;
    DeckBattleTest::TearDown();
  }
  // A player's group at (ax, ay) of the deck, of force `forceID`.
  Ref<BattleGroup> Own(int32_t ax, int32_t ay, int32_t forceID) {
    Ref<BattleGroup> g = MakeGroup(0, ax, ay);
    g->playerForceID_ = forceID;
    return g;
  }
  // An enemy leader standing at (ax, ay) of the pirate ship's deck.
  Ref<BattleGroup> Boarder(int32_t ax, int32_t ay) {
    Ref<BattleGroup> g = MakeGroup(1, ax, ay);
    g->map_ = pirate_->deck_;
    g->motherShip_ = pirate_;
    g->leader_ = 1;
    return g;
  }
  // Runs the formation's first step: the boarders get their places and their walks.
  void Form() {
    vehicle_->AddCommandShipBattleFormation();
    vehicle_->Update(0);
    ASSERT_EQ(vehicle_->GetFirstScriptID(), WorldVehicle::SCR_SHIP_BATTLE_FORMATION);
    ASSERT_EQ(vehicle_->GetFirstScript()[1], 1);
  }
  // The ids of `g`'s queued commands, "2 0 3 7 2 4" for a boarder that has a place.
  static std::string Commands(Ptr<BattleGroup> g) {
    std::string out;
    for (int32_t i = 0; i < g->script_->Size(); i++) {
      out += (i > 0 ? " " : "") + std::to_string(g->script_->ElementAt(i)[0]);
    }
    return out;
  }
  static std::string Cell(Ptr<BattleGroup> g) {
    return std::to_string(g->ax_) + "," + std::to_string(g->ay_);
  }

  Array<Ref<java::util::Vector<Human>>> savedHumans_;
  Array<Ref<marrowtide::data::WharfArea>> savedAreas_;
  Ref<WorldVehicle> vehicle_;
  Ref<Ship> pirate_;
};

// Three boarders and two groups: the groups are taken in turn, the second time round on the
// first group's next free side in the order right, down, up, left.
TEST_F(BoardingFormationTest, TheBoardersTakeTheGroupsInTurnSideBySide) {
  Ref<BattleGroup> second = Own(2, 2, 4);
  Ref<BattleGroup> first = Own(5, 5, 1);
  Ref<BattleGroup> a = Boarder(0, 3);
  Ref<BattleGroup> b = Boarder(1, 3);
  Ref<BattleGroup> c = Boarder(3, 3);
  Form();
  EXPECT_EQ(Cell(a), "6,5");
  EXPECT_EQ(Cell(b), "3,2");
  EXPECT_EQ(Cell(c), "5,6");
  // Over the gangway onto the player's deck, then to the place, facing the group.
  EXPECT_EQ(Commands(a), "2 0 3 7 2 4");
  EXPECT_EQ(a->script_->ElementAt(5)[1], WorldVehicle::DIR_LEFT);
  EXPECT_EQ(c->script_->ElementAt(5)[1], WorldVehicle::DIR_UP);
  const GridPoint place = app_->player_->currentShip_->deck_->GetCellCenter(5, 6);
  EXPECT_EQ(c->script_->ElementAt(4)[1], place.x);
  EXPECT_EQ(c->script_->ElementAt(4)[2], place.y);
}

// The monsters' group comes after every crew's, and a group that cannot be stood beside on any
// side is never a place: its boarders are the next group's.
TEST_F(BoardingFormationTest, MonstersComeLastAndABoxedInGroupIsNoPlace) {
  Ref<BattleGroup> monsters = Own(2, 2, BattleGroup::PLAYER_MONSTER_ID);
  Ref<BattleGroup> boxed = Own(5, 2, 0);
  Ref<BattleGroup> crew = Own(5, 5, 3);
  Ptr<marrowtide::game::map::DeckChip> under =
      app_->player_->currentShip_->deck_->GetAryChip(boxed->ax_, boxed->ay_);
  for (int16_t& cost : under->neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA]) cost = -1;
  Ref<BattleGroup> a = Boarder(0, 3);
  Ref<BattleGroup> b = Boarder(1, 3);
  Form();
  EXPECT_EQ(Cell(a), "6,5");
  EXPECT_EQ(Cell(b), "3,2");
}

// The groups' own walks hold the formation; once the boarders stand, every group stands still in
// its first state and the boarding battle begins.
TEST_F(BoardingFormationTest, TheBattleBeginsWhenEveryBoarderStands) {
  Ref<BattleGroup> own = Own(5, 5, 1);
  Ref<BattleGroup> a = Boarder(0, 3);
  own->AddCommandWait(5);
  vehicle_->AddCommandShipBattleFormation();
  vehicle_->Update(0);
  EXPECT_EQ(vehicle_->GetFirstScript()[1], 0);
  own->ClearScript();
  own->AddCommand(Array<int32_t>::Of({BattleGroup::SCR_BATTLE_SETUP_WAIT}));
  vehicle_->Update(0);
  ASSERT_EQ(vehicle_->GetFirstScript()[1], 1);
  a->state_ = 3;
  own->state_ = 2;
  vehicle_->Update(0);
  EXPECT_EQ(vehicle_->GetFirstScriptID(), WorldVehicle::SCR_SHIP_BATTLE_FORMATION);
  a->ClearScript();
  vehicle_->Update(0);
  EXPECT_EQ(vehicle_->state_, WorldVehicle::SHIP_STATE_PIRATE_BATTLE);
  EXPECT_EQ(vehicle_->GetFirstScriptID(), -1);
  EXPECT_EQ(own->script_->Size(), 0);
  EXPECT_EQ(own->state_, 0);
  EXPECT_EQ(a->state_, 0);
}

}  // namespace
}  // namespace deck_battle_test
