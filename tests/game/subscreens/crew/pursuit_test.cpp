// Following a crew member from the team editor shows the member's storey: inside the ship its
// upper storey, on the deck or in the home port the deck; a member outside the ship is followed
// like any other.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/subscreens/crew/crew_screens.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::main::AppData;

TEST(Pursuit, AMemberIsFollowedOnTheStoreyWhereItStands) {
  test_support::FreshGame fresh;
  voyage_test::Stage stage;
  stage.Value("pursue", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    Ref<marrowtide::game::map::ShipInMap> upper = New<marrowtide::game::map::ShipInMap>();
    upper->level_ = 0;
    const std::pair<const char*, Ref<marrowtide::game::map::MapBase>> places[] = {
        {"in the ship", upper},
        {"on the deck", New<marrowtide::game::map::DeckMap>()},
        {"in the port", New<marrowtide::game::map::WharfMap>()}};
    std::string out;
    for (const auto& [where, map] : places) {
      Ref<Human> member = crew_test::AddPerson("Ned", 3, 1, -1);
      member->map_ = map;
      player->SetShipStorey(Player::STOREY_IN_DOWN_MAP);
      marrowtide::form::SetPursuit(member);
      out +=
          std::string(out.empty() ? "" : ", ") + where + ": " + std::to_string(player->shipStorey_);
    }
    return out;
  });
  const scenario::Result result = stage.Play("pursuit", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
