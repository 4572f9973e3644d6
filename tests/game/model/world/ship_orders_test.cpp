// What a ship does in a battle and at sea: its orders to the enemy groups aboard, its wait for the
// enemy side to clear, and the sea that scrolls past the player's ship.

#include <gtest/gtest.h>

#include <string>

#include "game/data/deck_obj_model.h"
#include "game/data/enemy_group.h"
#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/model/battle/battle_group.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "tests/game/model/battle/deck_battle_fixture.h"
#include "tests/support/kept.h"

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

// A pirate ship's groups are placed from the last enemy position to the first: the ordinary ones
// take the model's groups in turn as leaders, the earliest go without when the groups run out, and
// the boss's position, first in the deck's list and placed last, takes the model's leader group.
TEST_F(ShipOrdersTest, APirateShipPlacesItsGroupsFromItsLastPositionAndItsBossLast) {
  const test_support::Kept ships(app_->shipList_);
  const test_support::Kept groups(app_->enemyGroupList_);
  Ref<marrowtide::data::ShipData> model = New<marrowtide::data::ShipData>();
  model->groupLeader_ = 9;
  model->firstNum_ = Array<int32_t>::Of({1, 1});
  model->groupFirst_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({1000, 7})});
  model->secondNum_ = Array<int32_t>::Of({1, 1});
  model->groupSecond_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({1000, 8})});
  app_->shipList_ = decltype(app_->shipList_)::Of({model});
  app_->enemyGroupList_ = decltype(app_->enemyGroupList_)(10);
  for (int32_t i = 0; i < 10; ++i) {
    app_->enemyGroupList_[i] = New<marrowtide::data::EnemyGroup>();
    app_->enemyGroupList_[i]->data_ = Array<Array<Array<int32_t>>>(0);
  }
  // Boss at (1, 1); enemies at (0, 0), (1, 0) and (2, 0).
  std::string text = "4\t4\n0\t0\t1\t0\n1\t1\n3\t2\t0\t0\t2\t1\t0\t2\t2\t0";
  for (int32_t i = 0; i < 16; ++i) text += "\n0\t0\t0\t0\t1\t-1";
  Ref<Ship> pirate = New<Ship>(Ship::TYPE_ENEMY);
  pirate->deck_ = New<marrowtide::game::map::DeckMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf8(text), u"\n"), 0, 0);
  pirate->deck_->parentShip_ = Weak<Ship>(pirate);
  pirate->inMap_ = Array<Ref<marrowtide::game::map::ShipInMap>>(0);
  pirate->modelID_ = 0;
  pirate->CreateBattleGroup();

  std::string placed;
  for (Ptr<BattleGroup> g : *app_->player_->battleGroup_[1]) {
    EXPECT_EQ(g->motherShip_, pirate);
    placed += std::to_string(g->enemyGroupID_) + "@" + std::to_string(g->ax_) + "," +
              std::to_string(g->ay_) + (g->leader_ != 0 ? "L " : " ");
  }
  EXPECT_EQ(placed, "7@2,0L 8@1,0L 9@1,1 ");
  // A player's ship places nobody.
  app_->player_->battleGroup_[1]->RemoveAllElements();
  pirate->type_ = Ship::TYPE_PLAYER;
  pirate->CreateBattleGroup();
  EXPECT_TRUE(app_->player_->battleGroup_[1]->IsEmpty());
}

// A broadside gives each cannon of the side to the nearest free leader group, the later of two
// equally near; a group that is no leader, a cannon of the other side and a group given a cannon
// already are passed over.
TEST_F(ShipOrdersTest, ABroadsideMansEachCannonOfItsSideWithTheNearestLeaderGroup) {
  using marrowtide::data::DeckObjModel;
  const test_support::Kept deckObjects(app_->deckObjModel_);
  const test_support::Kept deckObjectSheets(app_->resDeckObj_);
  auto gun = [](int32_t type) {
    Ref<DeckObjModel> m = New<DeckObjModel>();
    m->type_ = type;
    m->sizeW_ = m->sizeH_ = 1;
    return m;
  };
  app_->deckObjModel_ = decltype(app_->deckObjModel_)::Of(
      {gun(DeckObjModel::TYPE_CANNON_LEFT), gun(DeckObjModel::TYPE_CANNON_RIGHT)});
  app_->resDeckObj_ = New<selka::tessel::ui::ResourceManager>();
  app_->resDeckObj_->seb = Array<Ref<selka::tessel::ui::Seb>>::Of({Sheet(app_->resDeckObj_, 1)});
  Ref<Ship> pirate = MakeShip(6, 4);
  pirate->deck_->GetAryChip(2, 0)->Build(pirate->deck_, 0);
  pirate->deck_->GetAryChip(4, 0)->Build(pirate->deck_, 1);
  pirate->deck_->GetAryChip(5, 0)->Build(pirate->deck_, 0);
  pirate->deck_->UpdataMapInfo();
  Ref<BattleGroup> a = Aboard(pirate, 1);
  Ref<BattleGroup> c = Aboard(pirate, 2);
  Ref<BattleGroup> b = Aboard(pirate, 3);
  Ref<BattleGroup> d = Aboard(pirate, 5);
  c->ay_ = 1;
  a->leader_ = b->leader_ = d->leader_ = 1;
  c->leader_ = 0;
  pirate->AddCommandFireCannon(WorldVehicle::SIDE_LEFT);
  pirate->Script(0);
  EXPECT_EQ(pirate->GetFirstScriptID(), -1);
  const std::string manned = "5:" + std::to_string(BattleGroup::STATE_CANNON);
  // (2, 0) is as near to a at (1, 2) as to b at (3, 2): b, later in the list, takes it.
  EXPECT_EQ(Commands(b), manned);
  EXPECT_EQ(b->workDir_, WorldVehicle::SIDE_LEFT);
  EXPECT_EQ(b->workX_, 2);
  EXPECT_EQ(b->workY_, 0);
  EXPECT_EQ(Commands(d), manned);
  EXPECT_EQ(d->workX_, 5);
  EXPECT_EQ(Commands(a), "");
  EXPECT_EQ(Commands(c), "");
}

}  // namespace
}  // namespace deck_battle_test
