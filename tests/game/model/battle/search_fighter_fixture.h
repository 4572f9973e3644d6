#pragma once

// A small field for the tests of the field battles: a play-through without a ship or crew, and
// crew members of fixed parameters that are neither persons nor monsters, so that no sprite sheet
// or master-data table is needed. Their attacks strike nobody (they have no pose sheets); the
// tests that need real strikes play the game's content.

#include <cstdint>

#include "game/data/campaign.h"
#include "game/data/enemy_group.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/model/battle/fixed_crew.h"
#include "tests/support/fresh_game.h"

namespace field_fixture {

// A crew member of fixed parameters that starts with 50 SP.
class PlainCrew : public battle_test::FixedCrew {
 public:
  explicit PlainCrew(int32_t hp, int32_t atk = 10, int32_t def = 10, int32_t spd = 10)
      : FixedCrew({hp, 50, atk, def, spd, 0}) {
    battleSP_ = 50;
  }
};

// The game object with a fresh play-through, no walkers, no campaigns and one silent enemy group.
class Field {
 public:
  Field() {
    app_ = marrowtide::main::AppData::CreateForTools();
    app_->InitSystemSaveData();
    app_->player_ = New<marrowtide::game::Player>();
    app_->humans_ = Array<Ref<java::util::Vector<marrowtide::game::Human>>>::Of(
        {New<java::util::Vector<marrowtide::game::Human>>()});
    Ref<marrowtide::data::EnemyGroup> group = New<marrowtide::data::EnemyGroup>();
    group->battleStartTalk_ = -1;
    group->battleEndTalk_ = -1;
    group->groupLeader_ = Array<int32_t>::Of({marrowtide::data::EnemyGroup::SCR_MONSTER, 0});
    app_->enemyGroupList_ = Array<Ref<marrowtide::data::EnemyGroup>>::Of({group});
    app_->campaignList_ = Array<Ref<marrowtide::data::Campaign>>(0);
    marrowtide::ext::util::Lib::random().SetSeed(20261229);
  }

  test_support::FreshGame fresh_;
  Ref<marrowtide::main::AppData> app_;
};

}  // namespace field_fixture
