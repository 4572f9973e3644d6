// What a ship does in a battle and at sea: its orders to the enemy groups aboard, its wait for the
// enemy side to clear, and the sea that scrolls past the player's ship.

#include <gtest/gtest.h>

#include <string>

#include "game/ext/cache_array.h"
#include "game/model/battle/battle_group.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

namespace deck_battle_test {
namespace {

using marrowtide::game::Wharf;
using marrowtide::game::WorldVehicle;

class ShipOrdersTest : public DeckBattleTest {
 protected:
  // An enemy group aboard `mother`.
  Ref<BattleGroup> Aboard(Ptr<Ship> mother, int32_t ax) {
    Ref<BattleGroup> g = MakeGroup(1, ax, 2);
    g->motherShip_ = mother;
    g->map_ = mother->deck_;
    return g;
  }
  // The commands of `g`, each as "id:value".
  static std::string Commands(Ptr<BattleGroup> g) {
    std::string out;
    for (int32_t i = 0; i < g->script_->Size(); i++) {
      const Array<int32_t> c = g->script_->ElementAt(i);
      out += (i > 0 ? " " : "") + std::to_string(c[0]) + ":" + std::to_string(c[1]);
    }
    return out;
  }
};

// The ship's own groups start their state one after another, ten ticks apart; a group of another
// ship is not told.
TEST_F(ShipOrdersTest, TheGroupsAboardStartTheirStateTenTicksApart) {
  Ref<Ship> pirate = MakeShip(4, 4);
  Ref<BattleGroup> first = Aboard(pirate, 0);
  Ref<BattleGroup> other = Aboard(app_->player_->currentShip_, 1);
  Ref<BattleGroup> second = Aboard(pirate, 2);
  Ref<BattleGroup> third = Aboard(pirate, 3);
  pirate->AddCommandGroupState(BattleGroup::STATE_CANNON);
  pirate->Script(0);
  EXPECT_EQ(pirate->GetFirstScriptID(), -1);
  const std::string state = " 5:" + std::to_string(BattleGroup::STATE_CANNON);
  EXPECT_EQ(Commands(first), "6:0" + state);
  EXPECT_EQ(Commands(second), "6:10" + state);
  EXPECT_EQ(Commands(third), "6:20" + state);
  EXPECT_EQ(Commands(other), "");
}

// The end-of-battle check holds the ship's queue while any enemy group is left.
TEST_F(ShipOrdersTest, TheBattleEndCheckWaitsForTheEnemySideToClear) {
  Ref<Ship> pirate = MakeShip(4, 4);
  Aboard(pirate, 0);
  pirate->AddCommandBattleEndCheck();
  pirate->AddCommandLadder(WorldVehicle::SIDE_RIGHT);
  pirate->Script(0);
  pirate->Script(0);
  EXPECT_EQ(pirate->GetFirstScriptID(), Ship::SCR_BATTLE_END_CHECK);
  EXPECT_EQ(pirate->ladderR_, 1);
  app_->player_->battleGroup_[1]->RemoveAllElements();
  pirate->Script(0);
  EXPECT_EQ(pirate->GetFirstScriptID(), -1);
  EXPECT_EQ(pirate->ladderR_, 0);
}

// At sea the water runs past the player's ship at its own speed; in port only while the dock
// slides along the hull without turning the frame, at the dock's speed; another ship's sea stands.
TEST_F(ShipOrdersTest, TheSeaScrollsPastTheCurrentShipAtSeaAndWhileTheDockSlides) {
  Ptr<Ship> own = app_->player_->currentShip_;
  Ref<WorldVehicle> vehicle = New<WorldVehicle>(own);
  Ref<Ship> pirate = MakeShip(4, 4);
  own->Update(0);
  pirate->Update(0);
  EXPECT_EQ(own->surfaceFrame_, 125);
  EXPECT_EQ(pirate->surfaceFrame_, 0);
  EXPECT_EQ(own->GetSurfaceFrame(), 1);

  app_->player_->wharf_ = New<Wharf>();
  own->Update(0);
  EXPECT_EQ(own->surfaceFrame_, 125);
  vehicle->AddCommandPlayerWharfMove(0, -500, -250, 0);
  own->Update(0);
  EXPECT_EQ(own->surfaceFrame_, 375);
  vehicle->ClearScript();
  vehicle->AddCommandPlayerWharfMove(0, -500, 75, 1);
  own->Update(0);
  EXPECT_EQ(own->surfaceFrame_, 375);

  // The counter turns over short of the integer limit.
  app_->player_->wharf_ = nullptr;
  own->surfaceFrame_ = 2147483647 - 130;
  own->Update(0);
  EXPECT_EQ(own->surfaceFrame_, 120);
}

}  // namespace
}  // namespace deck_battle_test
