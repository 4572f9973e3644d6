#pragma once

#include <cstdint>

#include "game/model/actors/crew.h"

namespace marrowtide::data {
class EnemyModel;
}  // namespace marrowtide::data

namespace marrowtide::game {

// A monster of a crew, made from an enemy model: hatched from an egg, won in the monster lottery,
// met in an enemy group, or received with another player's team. A monster has no job and no
// equipment: each parameter grows along its own line from the model's base value to a limit of
// its own at level 99, raised by the racial level; its level cap follows the play-through's
// difficulty. It evolves twice into the model's evolution target, may make a final evolution,
// and may be a nightmare monster.
class Monster : public Crew {
 public:
  static constexpr int32_t RACIAL_MAX_LV = 5;
  // The columns of a parameter row: the value at the current level, and the value at level 99.
  static constexpr int32_t PARAM_MAX = 0;
  static constexpr int32_t PARAM_LIMIT = 1;
  // The evolutions by level: the first from level 25, the second from level 50.
  static constexpr int32_t EVOLUTION_LV_FIRST = 25;
  static constexpr int32_t EVOLUTION_LV_SECOND = 50;

  // An empty monster for the record readers.
  Monster();
  // A new monster of `model` at level `lv`; racial level -1 draws one.
  Monster(Ptr<data::EnemyModel> model, int32_t lv, int32_t racialLv = -1);

  // The model; modelID_ must lie within the enemy models.
  Ptr<data::EnemyModel> GetModel();
  String GetJobName() override;
  bool IsMonster() override { return true; }
  Monster* AsMonster() override { return this; }
  int32_t GetHeightOff() override;

  // --- Parameters ---

  int32_t GetParam(int32_t type) override;
  int32_t GetParamPlane(int32_t type) override;
  Array<int32_t> GetParamPlane() override;
  // Re-derives every current value for level `orgLv`; refills HP and SP unless `lvup`.
  void AdjustParam(int32_t orgLv, bool lvup);
  void AddExtPowerUp() override;
  // Strengthens a nightmare monster; the caller sets nightmareFlag_ to 0 first.
  void SetNightmareState();

  // --- Battle figures ---

  int32_t GetActionSpeed() override;
  int32_t GetStumbleGuard() override;
  int32_t GetStumbleAttack() override;
  int32_t GetAttackWeight() override;
  // The first sprite of the attack animation of attack type `atkType`.
  int32_t GetAttackSebHead(int32_t atkType);

  // --- Skills ---

  Ptr<data::Skill> GetBaseSkill() override;
  Ptr<data::Skill> GetExtSkill();
  // [base skill, extra skill], either may be null. The array is the monster's own and is refilled
  // by every call: a caller that keeps it sees the next call's skills.
  Array<Ref<data::Skill>> GetSkillList();
  Ptr<data::Skill> GetSetSkill(int32_t skillType) override;
  BattleSkills GetBattleSkill(bool isPlayer) override;
  String GetBaseSkillName() override;

  // --- Level and experience ---

  int32_t GetLvMax() override;
  int32_t GetLvExp(int32_t lv) override;
  // The experience curve of a monster of `model`; doubled after the final evolution.
  static int32_t GetLvExp(int32_t lv, Ptr<data::EnemyModel> model, bool finalEvo);
  int32_t GetExpLv() override;
  int32_t GetNextExpRatio() override;
  int32_t GetNextExp() override;
  int32_t AddExp(int32_t exp) override;
  // The curve of older records, read only to move them onto the current one.
  int32_t GetOldLvExp(int32_t lv);

  // --- Evolution ---

  bool CheckEvolutionLv();
  // The model the next evolution leads to, -1 after the second.
  int32_t GetEvolutionID();
  void Evolution();
  // Counts the evolutions of a monster made already grown.
  void Evolutioned();
  bool IsFinalEvoEnable();

  // --- Sortie and sale ---

  // The stamina rank a sortie with this monster needs.
  int32_t GetSortieCost();
  bool CheckSortie();
  int32_t GetSalePrice();

  // --- Leaving, analysis, work ---

  void GoodBye() override;
  int32_t GoodByePow() override;
  int32_t GetAnalyzePow() override;
  int32_t GetAnalyzeNum() override;
  int32_t GetWorkPowMax() override;
  // Counts the beaten monster for the campaigns in force.
  void CampaignCount();

  // --- Drawing ---

  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
            int32_t frame, int32_t itemElementID = -1) override;
  // A monster eats without a meal picture: `meal` is not used.
  void DrawMeal(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                int32_t frame, int32_t itemElementID, int32_t meal) override;
  // The figure carrying `itemCapture` (null for nobody), as a walker draws it.
  void DrawCapture(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                   int32_t frame, int32_t itemElementID, Ptr<Crew> itemCapture);

  // --- Records ---

  void Save(Ptr<java::io::DataOutputStream> os) override;
  // Reads a record of the current play-through.
  void Load(Ptr<java::io::DataInputStream> in, Ptr<Human> human) override;
  // Reads a monster of the carry-over data into a monster just made; it has no walker.
  void LoadTakeData(Ptr<java::io::DataInputStream> in);
  void PackSendData(Ptr<java::io::DataOutputStream> os) override;
  void UnPackReceiveData(Ptr<java::io::DataInputStream> is) override;

  // One row a parameter: PARAM_MAX, PARAM_LIMIT and the model's further columns, kept as read.
  Array<Array<int32_t>> param_;
  int32_t evolutionCount_ = 0;
  // 0 once the final evolution is made, 1 before.
  int8_t finalEvoFlag_ = 1;
  // 0 for a nightmare monster, 1 otherwise.
  int8_t nightmareFlag_ = 1;
  // What GetSkillList fills; not saved.
  Array<Ref<data::Skill>> GetSkillListTmp_;

 private:
  // The rest of a save record after the base, for either container; `marker` 0 says the flag
  // bytes follow.
  void LoadRecord(Ptr<java::io::DataInputStream> in, int32_t marker);
};

}  // namespace marrowtide::game
