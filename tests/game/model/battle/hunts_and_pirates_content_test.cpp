// The hunting missions and the pirate ships of the game's own content, land by land. Every land
// has a group of its own creatures that comes for a hunting mission from fleet rank 40 and not
// before, and a hunt fought against it counts its targets; every land has a pirate ship on its
// map that boards with pirates of that land's own. The game boots to its title, which loads the
// tables, the maps and the pictures; the checks then run on the play-throughs they make.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/data/campaign.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/ship_data.h"
#include "game/ext/ex_long.h"
#include "game/ext/lib.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/script_object_base.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "tests/game/model/battle/search_fighter_content.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

using marrowtide::data::Campaign;
using marrowtide::data::EnemyGroup;
using marrowtide::ext::util::Lib;
using marrowtide::game::FieldBase;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::SearchBattle;
using marrowtide::game::Ship;
using marrowtide::main::AppData;

namespace {

constexpr int32_t HUNT_RANK = 40;
constexpr int32_t STEPS_MAX = 20000;
// The free-battle crew that fights the hunts: strong enough for any group at level 1.
constexpr int32_t HUNTERS = 4;

bool IsCampaign(Ptr<AppData> app, Ptr<EnemyGroup> group) {
  return group->campaign_ >= 0 && group->campaign_ < app->campaignList_.Length();
}

// The enemy lists that the survey areas of land `land` draw from.
std::set<int32_t> ListsOf(Ptr<AppData> app, int32_t land) {
  std::set<int32_t> lists;
  const Array<int32_t>& areas = app->landList_[land]->area_;
  for (int32_t i = 0; !areas.IsNull() && i < areas.Length(); i++) {
    lists.insert(app->landAreaList_[areas[i]]->enemyListID_);
  }
  return lists;
}

// The members of `group` of kind `kind` (monster or person), by model.
std::set<int32_t> Members(Ptr<EnemyGroup> group, int32_t kind) {
  std::set<int32_t> models;
  for (int32_t r = 0; !group->data_.IsNull() && r < group->data_.Length(); r++) {
    for (int32_t e = 0; !group->data_[r].IsNull() && e < group->data_[r].Length(); e++) {
      if (group->data_[r][e][0] == kind) models.insert(group->data_[r][e][1]);
    }
  }
  return models;
}

// The people in the boarding lists of the pirate ships `ships`.
std::set<int32_t> BoardingPeople(Ptr<AppData> app, const Array<int32_t>& ships) {
  std::set<int32_t> people;
  for (int32_t i = 0; !ships.IsNull() && i < ships.Length(); i++) {
    const Array<Array<int32_t>>& rows = app->shipList_[ships[i]]->groupFree_;
    for (int32_t r = 0; !rows.IsNull() && r < rows.Length(); r++) {
      for (int32_t person : Members(app->enemyGroupList_[rows[r][1]], EnemyGroup::SCR_CHAR)) {
        people.insert(person);
      }
    }
  }
  return people;
}

void SetFleetRank(Ptr<Player> player, int32_t rank) {
  player->stamina_[Player::STAMINA_RANK]->Set(rank);
}

// A hunt of land `land`: its mission groups are left out of every list below fleet rank 40 and
// drawn from it on; one of them is fought at level 1 and every target felled counts for the
// mission, which has been running since an earlier defeat.
std::string HuntOf(int32_t land) {
  Ptr<AppData> app = AppData::GetInstance();
  const std::string where = app->landList_[land]->name_.ToUtf8() + ": ";
  Ref<Player> player = field_content::PlayWith(field_content::Opponent(HUNTERS));
  int32_t hunt = -1;
  for (int32_t list : ListsOf(app, land)) {
    SetFleetRank(player, HUNT_RANK - 1);
    for (Ptr<EnemyGroup> group : *player->GetEnemyGroup(list)) {
      if (IsCampaign(app, group)) return where + "a hunt group before fleet rank 40";
    }
    SetFleetRank(player, HUNT_RANK);
    for (Ptr<EnemyGroup> group : *player->GetEnemyGroup(list)) {
      if (hunt < 0 && IsCampaign(app, group)) hunt = group->id_;
    }
  }
  if (hunt < 0) return where + "no hunt group in its lists";
  Ptr<EnemyGroup> group = app->enemyGroupList_[hunt];
  Ptr<Campaign> campaign = app->campaignList_[group->campaign_];
  bool brings = false;
  for (int32_t model : Members(group, EnemyGroup::SCR_MONSTER)) {
    brings = brings || campaign->IsTargetModel(app->enemyModelList_[model]);
  }
  if (!brings) return where + "its hunt group brings none of the mission's targets";

  campaign->num_->Set(1);
  const int32_t before = campaign->GetNum();
  Lib::random().SetSeed(land + 1);
  AppData::random().SetSeed(land + 1);
  Ref<SearchBattle> battle = New<SearchBattle>(nullptr, hunt, 1, false);
  int32_t targets = 0;
  for (Ptr<marrowtide::game::SearchFighter> f : *battle->force_[FieldBase::FORCE_ENEMY]) {
    if (!Is<Monster>(f->crew_)) continue;
    if (campaign->IsTargetModel(Cast<Monster>(f->crew_)->GetModel())) targets++;
  }
  for (int32_t step = 0; step < STEPS_MAX && battle->Update(nullptr); ++step) {
  }
  const int32_t end = battle->battleEndState_;
  battle->Dispose();
  if (end != FieldBase::BATTLE_END_STATE_WIN) return where + "the hunters did not win";
  const int32_t counted = campaign->GetNum() - before;
  campaign->num_->Set(0);
  if (targets == 0 || counted != targets) {
    return where + std::to_string(targets) + " targets felled, " + std::to_string(counted) +
           " counted";
  }
  return std::string("counted");
}

// The pirate ships of land `land`: each lies in wait on the land's map, and its boarding list
// names pirates that no other land's ships board with. A ship met at sea puts its
// captain's group at the boss post and a boarding group at every other post it has groups for.
std::string PiratesOf(int32_t land) {
  Ptr<AppData> app = AppData::GetInstance();
  const std::string where = app->landList_[land]->name_.ToUtf8() + ": ";
  Ref<Player> player = field_content::PlayWith(field_content::Opponent(HUNTERS));
  player->countryIndex_ = land;
  const Array<int32_t>& pirates = app->landList_[land]->pirate_;
  if (pirates.IsNull() || pirates.Length() == 0) return where + "no pirate ship";

  // The people that the pirate ships of the other lands board with.
  std::set<int32_t> elsewhere;
  for (int32_t other = 0; other < app->landList_.Length(); other++) {
    if (other == land) continue;
    for (int32_t person : BoardingPeople(app, app->landList_[other]->pirate_)) {
      elsewhere.insert(person);
    }
  }

  Ref<marrowtide::game::map::LandMap> map =
      marrowtide::game::map::LandMap::Create(app->landList_[land]->mapIndex_);
  for (int32_t i = 0; i < pirates.Length(); i++) {
    Ptr<marrowtide::data::ShipData> model = app->shipList_[pirates[i]];
    const std::string ship = where + model->name_.ToUtf8() + ": ";
    bool onMap = false;
    for (int32_t p = 0; !map->piratePos_.IsNull() && p < map->piratePos_.Length(); p++) {
      Ptr<marrowtide::game::map::LandChip> chip =
          map->GetAryChip(map->piratePos_[p][0], map->piratePos_[p][1]);
      onMap = onMap || (chip != nullptr && chip->GetEnemyPirate() == model);
    }
    if (!onMap) return ship + "not on the land's map";

    bool ownPirates = false;
    for (int32_t person : BoardingPeople(app, Array<int32_t>::Of({pirates[i]}))) {
      ownPirates = ownPirates || elsewhere.count(person) == 0;
    }
    if (!ownPirates) return ship + "boards with no pirates of its own land";

    player->battleGroup_[1]->RemoveAllElements();
    Ref<Ship> met = Ship::Create(Ship::TYPE_ENEMY, pirates[i], 0, 0);
    const Array<Array<int32_t>> posts = met->deck_->GetEnemyPos();
    int32_t captains = 0, boarders = 0;
    for (Ptr<marrowtide::game::BattleGroup> group : *player->battleGroup_[1]) {
      if (group->leader_ == 0 && group->enemyGroupID_ == model->groupLeader_) captains++;
      if (group->leader_ == 1) boarders++;
    }
    if (captains != 1) return ship + std::to_string(captains) + " captain's groups aboard";
    if (boarders == 0 || boarders > posts.Length() - 1) {
      return ship + std::to_string(boarders) + " boarding groups at " +
             std::to_string(posts.Length()) + " posts";
    }
    player->battleGroup_[1]->RemoveAllElements();
  }
  return std::string("aboard");
}

class HuntsAndPiratesContentTest : public ::testing::Test {
 protected:
  // Boots the game to its title and expects `value` of every land to read `expected`.
  void ExpectEveryLand(const std::string& value, std::function<std::string(int32_t)> check,
                       const std::string& expected) {
    test_support::WholeGameDriver game("hunts-pirates-");
    scenario::Driver& driver = game.driver;
    const std::filesystem::path& out = game.out;
    driver.AddValue(value, field_content::Lent([check, expected] {
                      Ptr<AppData> app = AppData::GetInstance();
                      for (int32_t land = 0; land < app->landList_.Length(); land++) {
                        const std::string said = check(land);
                        if (said != expected) return said;
                      }
                      return expected;
                    }));
    const scenario::Result result =
        driver.Run("screen TitleForm 400\nexpect " + value + " " + expected + "\n");
    host::assets::SetRoot({});
    EXPECT_TRUE(result.passed) << result.Report();
    std::filesystem::remove_all(out);
  }
  test_support::FreshGame fresh_;
};

TEST_F(HuntsAndPiratesContentTest, EveryLandsHuntFightsItsOwnGroupFromFleetRankForty) {
  ExpectEveryLand("hunts", HuntOf, "counted");
}

TEST_F(HuntsAndPiratesContentTest, EveryLandsPirateShipWaitsOnItsMapAndBoardsWithItsPirates) {
  ExpectEveryLand("pirates", PiratesOf, "aboard");
}

}  // namespace
