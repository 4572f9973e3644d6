#pragma once

#include <cstdint>

#include "game/data/crew_facts.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace marrowtide::data {
class Skill;
}  // namespace marrowtide::data

namespace marrowtide::game {

class Character;
class Human;
class Monster;

// The skills a crew member can use at this moment of a battle: the attack skills the fighter
// may strike with and the magic skills it may cast. Both lists are the member's own copies.
struct BattleSkills {
  Ref<java::util::Vector<data::Skill>> attack;
  Ref<java::util::Vector<data::Skill>> magic;
};

// A member of a crew: a person hired at the bar, freed from prison or carried over from an
// earlier voyage (Character), or a tamed monster (Monster). Enemy crews, other players' teams and
// exploration parties are made of the same two kinds. A crew member is data and rules only: its
// level and experience, six parameters and their bonuses, its battle values, its work power, its
// leader level and its knowledge in seven kinds. The walker that stands for it on a map owns it
// and is linked back from it; the battles read it through the virtual operations below.
class Crew : public Object, public data::CrewFacts {
 public:
  static constexpr int32_t TYPE_HUMAN = 0;
  static constexpr int32_t TYPE_MONSTER = 1;
  // A full aura gauge; the battle fills battleAura_ up to it and empties it when the aura is used.
  static constexpr int32_t AURA_VALUE_MAX = 100;
  static constexpr int32_t KNOW_LV_MAX = 20;
  static constexpr int32_t STAR_MAX = 5;
  // The motions the walkers and the exploration party draw a member with.
  static constexpr int32_t MOTION_WALK = 0;
  static constexpr int32_t MOTION_CASKET_OPEN = 1;
  static constexpr int32_t MOTION_FLAG_ON = 2;
  static constexpr int32_t MOTION_JOY_JUMP = 3;

  // --- What each kind answers for itself ---

  // Strengthens an enemy member for the play-through's difficulty; the battle calls it once for
  // each enemy it makes.
  virtual void AddExtPowerUp() = 0;
  virtual String GetJobName() = 0;
  // The skill of Skill type `skillType` the member has in effect, or null.
  Ptr<data::Skill> GetSetSkill(int32_t skillType) override = 0;
  // The skills whose SP cost the member's SP covers now. `isPlayer` is accepted and not used.
  virtual BattleSkills GetBattleSkill(bool isPlayer) = 0;
  // The innate skill, or null.
  virtual Ptr<data::Skill> GetBaseSkill() = 0;
  virtual String GetBaseSkillName() = 0;
  // The member leaves the crew for good.
  virtual void GoodBye() = 0;
  // The influence the player gains when the member leaves.
  virtual int32_t GoodByePow() = 0;
  virtual int32_t GetLvMax() = 0;
  // The name shown; the base answers name_.
  virtual String GetName();
  // The analysing power and count at the analysis facilities.
  virtual int32_t GetAnalyzePow() = 0;
  virtual int32_t GetAnalyzeNum() = 0;
  virtual int32_t GetWorkPowMax() = 0;
  // The effective parameter `type` (AppData::PARAM_...). Not const: it lowers battleHP_ and
  // battleSP_ to a maximum that has fallen.
  int32_t GetParam(int32_t type) override = 0;
  // The bare parameter, without bonuses, skills and equipment; or the six of them.
  virtual int32_t GetParamPlane(int32_t type) = 0;
  virtual Array<int32_t> GetParamPlane() = 0;
  // Resistance to being stunned, and the power to stun.
  virtual int32_t GetStumbleGuard() = 0;
  virtual int32_t GetStumbleAttack() = 0;
  virtual int32_t GetActionSpeed() = 0;
  // The weight class of the member's attack (EquipData::WEIGHT_...).
  virtual int32_t GetAttackWeight() = 0;
  // The total experience level `lv` needs.
  virtual int32_t GetLvExp(int32_t lv) = 0;
  int32_t GetLv() override;
  // Adds experience; returns the number of levels gained.
  virtual int32_t AddExp(int32_t exp) = 0;
  // The level that exp_ reaches.
  virtual int32_t GetExpLv() = 0;
  // The progress in the current level in percent, 100 at the cap.
  virtual int32_t GetNextExpRatio() = 0;
  // The experience still missing to the next level, 0 at the cap.
  virtual int32_t GetNextExp() = 0;
  // How far the figure is drawn above its feet.
  virtual int32_t GetHeightOff() = 0;
  // Draws the member with body sheet `seb` at `frame`, `h` above (x, y), holding item element
  // `itemElementID` (-1 for none).
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
            int32_t frame, int32_t itemElementID = -1) override = 0;
  // The same, eating meal picture `meal` (a monster ignores the meal).
  virtual void DrawMeal(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float h, int32_t seb,
                        int32_t frame, int32_t itemElementID, int32_t meal) = 0;
  // The save record. Load reads into a member just made; `human` is the walker reading it, or
  // null.
  virtual void Save(Ptr<java::io::DataOutputStream> os) = 0;
  virtual void Load(Ptr<java::io::DataInputStream> in, Ptr<Human> human) = 0;
  // The net-battle pack that carries the member to other players. UnPackReceiveData reads into a
  // member just made and treats the bytes as untrusted: a count, length or id out of range fails
  // the read as a short stream would.
  virtual void PackSendData(Ptr<java::io::DataOutputStream> os) = 0;
  virtual void UnPackReceiveData(Ptr<java::io::DataInputStream> is) = 0;

  // --- Knowledge ---

  // The experience the next level of knowledge kind `type` needs.
  int32_t GetKnowLvExp(int32_t type);
  // Whether kind `type` (or every kind, for ItemData::ALL_KNOW_TYPE) is at KNOW_LV_MAX.
  bool IsKnowLvMax(int32_t type);
  // Adds `value` points of knowledge kind `type` (0 to 6), level by level.
  void AddKnowExp(int32_t type, int32_t value);
  // The number of jobs whose job-change requirements the member's knowledge meets; 0 for a
  // monster.
  int32_t GetJobChangeNum();
  // The knowledge meter of kind `type`, and the maximum mark beside a full one.
  void DrawKnowMater(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x, int32_t y,
                     bool isShort = false);

  // --- Racial and leader level ---

  // Draws a racial level (0 to 4) for a new monster of level `areaLv`.
  static int32_t GetRacialLv(int32_t areaLv);
  // The leader level, 1 to 5: the stars shown and a person's skill slots.
  int32_t GetReaderLv();
  bool IsReaderLvMax();
  // Raises the racial level by one, and a monster's parameter limits with it.
  void AddReaderLv();
  void DrawReaderStar(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);

  // --- Battle values and work ---

  void AddBattleHP(int32_t value);
  void AddDamage(int32_t damage);
  void AddBattleSP(int32_t value);
  // Spends SP; a negative value may raise SP above its maximum.
  void UseBattleSP(int32_t value);
  // Spends work power; a negative `pow` refills it, up to GetWorkPowMax().
  void UseWorkPow(int32_t pow);
  bool IsDead();
  int32_t GetHPRatio();
  int32_t GetMPRatio();
  bool IsDying();
  bool IsFewMP();
  bool IsHPMax();
  // HP or SP short of full, or no work power left: the walker goes to rest before working.
  bool IsRequestRecovery();
  int32_t GetHPMax();
  int32_t GetMPMax();

  // --- Parameters and level ---

  // Changes the permanent bonus of parameter `type`; it never falls below 0.
  void AddParam(int32_t type, int32_t value);
  int32_t GetAddParam(int32_t type);
  bool IsLvMax();
  // True when the level reaches the enemy level-limit break, or hard mode is on.
  bool IsEnemyLvLimitBreak() override;
  void SetName(const String& name);
  // A person by default; a monster answers for itself.
  bool IsMonster() override { return false; }
  // This member as a person or as a monster, or null: what Is and Cast find, without searching
  // the classes (the battle asks at every step).
  virtual Character* AsCharacter() { return nullptr; }
  virtual Monster* AsMonster() { return nullptr; }
  int32_t GetModelID() override { return modelID_; }
  bool HasWalker() override;

  // --- Motions ---

  // The body sheet of MOTION_...; -1 for another motion or crew type.
  int32_t GetMotionToSeb(int32_t motion);
  // The frame count of that sheet; `motion` must be one of MOTION_....
  int32_t GetMotionMaxFrame(int32_t motion);
  void DrawSearch(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t motion,
                  int32_t frame);

  // TYPE_HUMAN or TYPE_MONSTER, as the member was made or loaded.
  int32_t Type() const { return type_; }
  // Writes the kind and tells the walker that carries the member, which keeps a copy of it.
  void SetType(int32_t type);

 private:
  int32_t type_ = TYPE_HUMAN;

 public:
  // The model: an index of the character models for a person, of the enemy models for a monster.
  int32_t modelID_ = 0;
  String name_;
  int32_t lv_ = 1;
  int32_t exp_ = 0;
  // The permanent bonus of each parameter, never below 0.
  Array<int32_t> addParam_;
  int32_t battleHP_ = 0;
  int32_t battleSP_ = 0;
  int32_t battleAura_ = 0;
  int32_t workPow_ = 0;
  // The walker that carries the member, which owns it; null for enemies, other players' crews
  // and members without a figure. A member with a figure counts the player's global bonus.
  Weak<Human> human_;
  // 0 to 4; the leader level is one more.
  int32_t racialLv_ = 0;
  // Knowledge points toward the next level and the level, by kind.
  Array<int32_t> knowExp_;
  Array<int32_t> knowLv_;
  // For a member received in a net-battle record: the uploader's global parameter bonus; null
  // otherwise, and cleared when such a member joins the player.
  Array<int32_t> netBattleAddParam_;

 protected:
  explicit Crew(int32_t type);

  // The records' base fields; LoadBase links the member to `human` first.
  void SaveBase(Ptr<java::io::DataOutputStream> os);
  void LoadBase(Ptr<java::io::DataInputStream> in, Ptr<Human> human);
  void PackSendDataBase(Ptr<java::io::DataOutputStream> os);
  void UnPackReceiveDataBase(Ptr<java::io::DataInputStream> is);
};

}  // namespace marrowtide::game

// Whether a crew member is a person or a monster: asked of the member itself, with the same
// answer as the checked cast's search of the classes, which the battle would make at every step.
template <>
inline bool Is<marrowtide::game::Character, marrowtide::game::Crew>(
    const Ptr<marrowtide::game::Crew>& p) {
  return p.Get() != nullptr && p->AsCharacter() != nullptr;
}
template <>
inline bool Is<marrowtide::game::Monster, marrowtide::game::Crew>(
    const Ptr<marrowtide::game::Crew>& p) {
  return p.Get() != nullptr && p->AsMonster() != nullptr;
}
