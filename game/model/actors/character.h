#pragma once

#include <cstdint>

#include "game/model/actors/character/gear.h"
#include "game/model/actors/crew.h"

namespace marrowtide::data {
class CharModel;
class EquipData;
class Job;
class ShipInChipModel;
}  // namespace marrowtide::data

namespace marrowtide::game::map {
class ShipInChip;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

// A person of a crew, made from a character model: the player's crew, the candidates at the bar,
// veterans carried over from an earlier voyage, enemies in battle and in prison, and other
// players' people received in net-battle records. A person carries a current job and the job it
// was born with (whose ex-skills it keeps for life), a gender, base parameters, five equipment
// slots, the skills it has set, those it learnt by mastering jobs and the jobs it has mastered.
// Its parameters follow the job's curve plus bonuses, skills and equipment.
class Character : public Crew {
 public:
  Character* AsCharacter() override { return this; }
  // The most skill slots a person can have: the highest leader level.
  static constexpr int32_t SKILL_MAX = 5;
  static constexpr int32_t READER_MAX = 4;
  // The answers of CheckSkill.
  static constexpr int32_t SKILL_ERR_NO = 0;
  static constexpr int32_t SKILL_ERR_EQUALE = 1;
  static constexpr int32_t SKILL_ERR_SLOT_OVER = 2;
  // CheckJobChange: the change is allowed; too few jobs mastered; too few medals. A value of 0
  // or more names the first knowledge kind that is short.
  static constexpr int32_t JOB_CHANGE_OK = -1;
  static constexpr int32_t JOB_CHANGE_FEW_MASTERED = -2;
  static constexpr int32_t JOB_CHANGE_FEW_MEDALS = -3;
  // GetHeavyFukidashi: the balloons of a figure that carries too much.
  static constexpr int32_t FUKIDASHI_HEAVY_ALL = 49;
  static constexpr int32_t FUKIDASHI_HEAVY_WEAPON = 50;
  static constexpr int32_t FUKIDASHI_HEAVY_GUARD = 51;
  // The highest job-mastery count a received record may carry.
  static constexpr int32_t RECEIVED_MASTER_COUNT_MAX = 100000;

  // The medals recruiting costs before the masteries, by racial level 0 to 4.
  static const Array<int32_t>& friendMedalCost();

  // An empty person for the record readers.
  Character();
  // A new person of `model` at level `lv` with a generated name; an `enemy` has no level cap.
  Character(Ptr<data::CharModel> model, int32_t lv, bool enemy = false);

  // Gives the person a generated name when it has none or only blanks.
  void CreateName();
  // The model, or null when modelID_ lies outside the character models.
  Ptr<data::CharModel> GetModel();
  // name_ for a person with a figure or a veteran of the player's (Player.takeCrews_), else
  // GetAnotherName().
  String GetName() override;
  // The model's other name (name_ without a model), or the uploader's name for a received person.
  String GetAnotherName();

  // --- Jobs ---

  Ptr<data::Job> GetJob();
  Ptr<data::Job> GetBirthJob();
  String GetJobName() override;
  String GetJobExplain();
  // JOB_CHANGE_OK when the person may change to `job`, else why not.
  int32_t CheckJobChange(Ptr<data::Job> job);
  // The birth job's ex-skills.
  bool CheckExSkill(int32_t type);
  bool HaveExSkill();
  bool CheckMoveExSkill(Ptr<data::EquipData> e);
  bool CheckMoveExSkill(int32_t type, Ptr<data::EquipData> e);
  // These count the ex-skills of either job.
  bool IsMonsterMaster();
  // The member works as a carpenter.
  bool IsCarpenter();
  bool IsCannon();
  // Whether `chip`'s facility suits either job; false for no chip or no model.
  bool CheckGoodChip(Ptr<map::ShipInChip> chip);
  // The facilities that suit the birth job and then the current one, each once.
  Ref<java::util::Vector<data::ShipInChipModel>> GetGoodChips();
  // The bedroom of the birth job when it is a shop facility, else that of the current job.
  Ptr<data::ShipInChipModel> GetBedRoomModel();

  // --- Mastery ---

  bool CheckJobMaster(Ptr<data::Job> job);
  bool IsMastedJob();
  bool IsAllMasterJob();
  bool IsJobLvMax();
  // Masters `job` (or the current job) once: its bonuses and its skill are learnt.
  void AddJobMasterBonus(Ptr<data::Job> job);
  void AddJobMasterBonus();
  // Random masteries: the model's mastery group and count, or `groupID` (-1 for none) and a count
  // drawn from nums[0] to nums[1].
  void ExJobMaster();
  static void ExJobMaster(Ptr<Character> c, int32_t groupID, const Array<int32_t>& nums);
  int32_t GetMasterJobPoint(float rate, bool enableMasterNum);
  int32_t GetAllMasterJobPoint(int32_t roundNum, float firstRate, float roundRate,
                               bool enableMasterNum);

  // --- Skills: the leader level is the slot budget, each set skill costs its cost_ ---

  int32_t GetSkillSize();
  // The set skill at `index`, or null.
  Ptr<data::Skill> GetSkill(int32_t index);
  // The slots the set skills use, leaving out the one at `changeIndex`.
  int32_t GetSkillSlot(int32_t changeIndex = -1);
  // The slots left free; negative when the skills overrun the budget.
  int32_t GetSkillEmptySlot(int32_t changeIndex = -1);
  void RemoveSkill(int32_t removeIndex);
  // Puts `newSkill` in place of the one at `changeIndex`, or after the last at the list's size.
  void ChangeSkill(Ptr<data::Skill> newSkill, int32_t changeIndex);
  // SKILL_ERR_NO when `skill` may go into slot `changeIndex` (-1 for a new slot).
  int32_t CheckSkill(Ptr<data::Skill> skill, int32_t changeIndex = -1);
  Ptr<data::Skill> GetBaseSkill() override;
  String GetBaseSkillName() override;
  Ptr<data::Skill> GetSetSkill(int32_t skillType) override;
  BattleSkills GetBattleSkill(bool isPlayer) override;
  // The current job's skill has been learnt.
  bool CheckLearnSKill();

  // --- Equipment ---

  // The piece worn in equipment class `type`, or null.
  Ptr<data::EquipData> GetEquip(int32_t type);
  Ptr<data::EquipData> GetEquipWeapon();
  // Returns the piece in `equipClass` to stock and takes `e` (null for none) out of it.
  void Equip(int32_t equipClass, Ptr<data::EquipData> e);
  bool CheckEquip(Ptr<data::EquipData> e);
  bool IsHeavyWeapon();
  bool IsHeavyGuard();
  bool IsHeavyEquip();
  // What a person's walking pace depends on, found in one pass over the job's skill and the set
  // skills: whether a dash or a super dash is set, whether the birth job is a seaman's, and
  // IsHeavyWeapon and IsHeavyGuard.
  struct Pace {
    bool superDash = false;
    bool dash = false;
    bool seaman = false;
    bool heavyWeapon = false;
    bool heavyGuard = false;
  };
  // Kept from the last time it was found until a job, a set skill or a worn piece of any person
  // changes.
  Pace GetPace();
  // The balloon of a person who carries too much (FUKIDASHI_HEAVY_...), -1 for none.
  int32_t GetHeavyFukidashi();
  // Puts on the best piece of `equipClass` in stock.
  void ChoiceGoodEquip(int32_t equipClass);
  int32_t GetStumbleGuard() override;
  int32_t GetStumbleAttack() override;
  int32_t GetAttackWeight() override;
  int32_t GetActionSpeed() override;

  // --- Parameters ---

  int32_t GetParam(int32_t type) override;
  int32_t GetParamPlane(int32_t type) override;
  Array<int32_t> GetParamPlane() override;
  void AddExtPowerUp() override;
  // Prepares an enemy person for a deck battle.
  void DivParam();

  // --- Level and experience, on the job's curve ---

  int32_t GetLvMax() override;
  int32_t GetLvExp(int32_t lv) override;
  int32_t GetExpLv() override;
  int32_t AddExp(int32_t exp) override;
  int32_t GetNextExpRatio() override;
  int32_t GetNextExp() override;

  // --- Prices and costs of the prison, veteran and net-battle screens ---

  int64_t GetPrizeMoney();
  int64_t GetPrizePrice();
  int64_t GetPrizeFriendPrice();
  int32_t GetFriendMedalCost();
  int32_t GetOldCrewCost();

  // --- Leaving, analysis, work ---

  // Returns the worn pieces to stock; the slots keep them.
  void GoodBye() override;
  int32_t GoodByePow() override;
  int32_t GetAnalyzePow() override;
  int32_t GetAnalyzeNum() override;
  int32_t GetWorkPowMax() override;

  // --- Drawing ---

  int32_t GetHeightOff() override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
            int32_t frame, int32_t itemElementID = -1) override;
  void DrawMeal(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                int32_t frame, int32_t itemElementID, int32_t meal) override;
  // The figure carrying `itemCapture` (null for nobody), as a walker draws it.
  void DrawCapture(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                   int32_t frame, int32_t itemElementID, Ptr<Character> itemCapture,
                   int32_t meal = 0);
  // The first sprite of the attack motion with the weapon worn, -1 when none fits.
  int32_t GetMotionSebHead(bool doubleAttack, bool side, int32_t weightSub = 0);

  // --- Records ---

  void Save(Ptr<java::io::DataOutputStream> os) override;
  // The member's record as the next game inherits it: the worn equipment stays behind.
  void SaveTake(Ptr<java::io::DataOutputStream> os);
  // Reads the save record or its carry-over form.
  void Load(Ptr<java::io::DataInputStream> in, Ptr<Human> human) override;
  void PackSendData(Ptr<java::io::DataOutputStream> os) override;
  void UnPackReceiveData(Ptr<java::io::DataInputStream> is) override;

  // The current job and the job the person was made with: indexes of the job table.
  JobField jobID_;
  JobField birthJobID_;
  // CharModel::GENDER_MAN or GENDER_WOMAN.
  int32_t gender_ = 0;
  // The ids of the set skills, in slot order.
  SkillList skill_;
  // The equipment worn, by equipment class: an index of the equipment table, -1 for none.
  EquipSlots equip_;
  // The base parameters, copied from the model.
  Array<int32_t> param_;
  // The skills learnt by mastering jobs, ascending by id, each once.
  Ref<java::util::Vector<int32_t>> learnSkill_;
  // The jobs the member has mastered, in the order of mastering, each once.
  Ref<java::util::Vector<int32_t>> masterJob_;
  // The assist skill the job-change screen keeps over a change; -1 for none.
  int32_t assistSkillID_ = -1;
  // For a received person: per slot the pair [equipment id, equipment level]; null otherwise.
  Array<Array<int32_t>> netEquip_;
  // For a received person: the uploader's name; empty otherwise.
  String netBattleTeamName_;
  // 0 for a person received in a net-battle record, 1 for every other.
  int8_t isNetBattler_ = 1;
  int32_t jobMasterAllCount_ = 0;

 private:
  // The pace found while gear::Count() stood at paceCount_; 0 when it was never found.
  uint64_t paceCount_ = 0;
  Pace pace_;

  // Whether the person is one of the player's veterans, who have no figure until they join again.
  bool IsVeteran();
  // The figure with everything it may hold: the item element, the captive and the meal.
  void DrawFull(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                int32_t frame, int32_t itemElementID, Ptr<Character> itemCapture, int32_t meal);
  // The save record with the equipment slots written as they are, or all as -1.
  void SaveRecord(Ptr<java::io::DataOutputStream> os, bool keepEquip);
};

}  // namespace marrowtide::game
