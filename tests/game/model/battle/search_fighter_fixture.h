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
#include "tests/support/fresh_game.h"

namespace field_fixture {

class PlainCrew : public marrowtide::game::Crew {
 public:
  explicit PlainCrew(int32_t hp, int32_t atk = 10, int32_t def = 10, int32_t spd = 10)
      : Crew(2), params_{hp, 50, atk, def, spd, 0} {
    battleHP_ = hp;
    battleSP_ = 50;
  }
  void AddExtPowerUp() override {}
  String GetJobName() override { return u""; }
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override { return nullptr; }
  marrowtide::game::BattleSkills GetBattleSkill(bool) override { return {}; }
  Ptr<marrowtide::data::Skill> GetBaseSkill() override { return nullptr; }
  String GetBaseSkillName() override { return u""; }
  void GoodBye() override {}
  int32_t GoodByePow() override { return 0; }
  int32_t GetLvMax() override { return 99; }
  int32_t GetAnalyzePow() override { return 0; }
  int32_t GetAnalyzeNum() override { return 0; }
  int32_t GetWorkPowMax() override { return 0; }
  int32_t GetParam(int32_t type) override { return params_[type]; }
  int32_t GetParamPlane(int32_t type) override { return params_[type]; }
  Array<int32_t> GetParamPlane() override { return nullptr; }
  int32_t GetStumbleGuard() override { return 0; }
  int32_t GetStumbleAttack() override { return 0; }
  int32_t GetActionSpeed() override { return 100; }
  int32_t GetAttackWeight() override { return 0; }
  int32_t GetLvExp(int32_t) override { return 0; }
  int32_t AddExp(int32_t) override { return 0; }
  int32_t GetExpLv() override { return 1; }
  int32_t GetNextExpRatio() override { return 0; }
  int32_t GetNextExp() override { return 0; }
  int32_t GetHeightOff() override { return 0; }
  void Draw(Ptr<selka::tessel::ui::Graphics>, float, float, float, int32_t, int32_t,
            int32_t) override {}
  void DrawMeal(Ptr<selka::tessel::ui::Graphics>, float, float, float, int32_t, int32_t, int32_t,
                int32_t) override {}
  void Save(Ptr<java::io::DataOutputStream>) override {}
  void Load(Ptr<java::io::DataInputStream>, Ptr<marrowtide::game::Human>) override {}
  void PackSendData(Ptr<java::io::DataOutputStream>) override {}
  void UnPackReceiveData(Ptr<java::io::DataInputStream>) override {}

  int32_t params_[6];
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
  Ptr<marrowtide::main::AppData> app_;
};

}  // namespace field_fixture
