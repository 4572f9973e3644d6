// A pirate ship sails off while the groups it brought still stand on its deck and name it as
// their mother ship: once the last group goes, nothing of the ship outlives it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::game::BattleGroup;
using marrowtide::game::Player;
using marrowtide::game::Ship;
using marrowtide::game::WorldVehicle;
using marrowtide::main::AppData;

constexpr int kRounds = 20;
// The pirate of the first land's ship table.
constexpr int32_t PIRATE_MODEL = 1;

// The pirate ship comes alongside with its groups aboard, and sails off (it leaves the fleet)
// while they still hold its deck and name it; then the battle's end clears the enemy side.
std::string Raid() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<marrowtide::game::map::DeckMap> own = player->currentShip_->deck_;
  const int32_t w = own->GetWidthNum();
  const int32_t h = own->GetHeightNum();
  Ref<Ship> enemy = Ship::Create(Ship::TYPE_ENEMY, PIRATE_MODEL, own->GetIsometricX(w + 8, h),
                                 own->GetIsometricY(w + 8, h));
  player->ships_->AddElement(New<WorldVehicle>(enemy));
  enemy->CreateBattleGroup();
  Ptr<java::util::Vector<BattleGroup>> enemies = player->battleGroup_[1];
  if (enemies->IsEmpty()) return "no groups";
  for (int32_t i = 0; i < enemies->Size(); ++i) {
    enemies->ElementAt(i)->motherShip_ = enemy;
    if (enemies->ElementAt(i)->map_ != enemy->deck_) return "a group off the pirate's deck";
  }
  player->ships_->RemoveElementAt(player->ships_->Size() - 1);
  enemy = nullptr;
  Collect();
  if (enemies->ElementAt(0)->motherShip_->deck_ == nullptr) return "the ship lost its deck";
  enemies->RemoveAllElements();
  return "sailed off";
}

TEST(PirateShipLeave, AShipThatSailsOffUnderItsGroupsLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  voyage_test::Stage stage;
  int64_t before = 0;
  stage.Value("raid", Raid);
  stage.Value("mark", [&] {
    Collect();
    before = LiveObjects();
    return std::string("read");
  });
  stage.Value("measure", [&] {
    Collect();
    const int64_t grown = LiveObjects() - before;
    return grown < kRounds ? std::string("flat") : std::to_string(grown);
  });
  std::ostringstream script;
  script << "screen TitleForm 2000\nexpect player some\n";
  // The first rounds load the pirate's sheets and tables once.
  for (int i = 0; i < kRounds; ++i) script << "expect raid sailed off\nframes 2\n";
  script << "expect mark read\n";
  for (int i = 0; i < kRounds; ++i) script << "expect raid sailed off\nframes 2\n";
  script << "expect measure flat\n";
  const scenario::Result result = stage.Run(script.str());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
