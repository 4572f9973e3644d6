#pragma once

// A crew member of fixed parameters for the battle tests: neither a person nor a monster, with no
// birth job, skill, equipment, model, pose sheet or record, so that no master-data table or
// sprite sheet is needed. What a test sets is what the battle reads.

#include <array>
#include <cstdint>

#include "game/model/actors/crew.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace battle_test {

class FixedCrew : public marrowtide::game::Crew {
 public:
  // The six parameters in their order: HP, SP, attack, defence, speed and wisdom; the member
  // starts the battle at full HP.
  explicit FixedCrew(std::array<int32_t, 6> params) : Crew(2), params_(params) {
    battleHP_ = params[0];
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
  int32_t GetParam(int32_t type) override { return params_.at(type); }
  int32_t GetParamPlane(int32_t type) override { return params_.at(type); }
  Array<int32_t> GetParamPlane() override { return nullptr; }
  int32_t GetStumbleGuard() override { return stumbleGuard_; }
  int32_t GetStumbleAttack() override { return stumbleAttack_; }
  int32_t GetActionSpeed() override { return actionSpeed_; }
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

  std::array<int32_t, 6> params_;
  int32_t actionSpeed_ = 100;
  int32_t stumbleAttack_ = 0;
  int32_t stumbleGuard_ = 0;
};

}  // namespace battle_test
