#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class Image;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

class CrewFacts;
class EquipData;
class ShipInChipModel;
class Skill;

// A job a crew member can hold: its looks by gender, its parameter and experience curves, the
// weights and weapons that suit it, what changing into it needs, and its extra skills. Per game
// the player learns which jobs exist.
class Job : public BaseData {
 public:
  // Weapon affinities.
  static constexpr int8_t BAD = 0;
  static constexpr int8_t NONE = 1;
  static constexpr int8_t GOOD = 2;

  static constexpr int32_t IMG_HEAD = 0;
  static constexpr int32_t IMG_BODY = 1;
  static constexpr int32_t IMG_ARM = 2;

  static constexpr int32_t DOCTOR_HEAL = 250;

  static constexpr int32_t EX_CARPENTER = 0;
  static constexpr int32_t EX_MONSTER_MASTER = 1;
  static constexpr int32_t EX_WITCH = 2;
  static constexpr int32_t EX_HEAVY_SWORD = 3;
  static constexpr int32_t EX_HEAVY_AX = 4;
  static constexpr int32_t EX_BREAVE = 5;
  static constexpr int32_t EX_GREAT_PIRATE = 6;
  static constexpr int32_t EX_FIGHTER = 7;
  static constexpr int32_t EX_SAMURAI = 8;
  static constexpr int32_t EX_NINJA = 9;
  static constexpr int32_t EX_ADMIRAL = 10;
  static constexpr int32_t EX_ROBOT = 11;
  static constexpr int32_t EX_GUARDIAN = 12;
  static constexpr int32_t EX_BRAWLER = 13;
  static constexpr int32_t EX_SAILOR = 14;
  static constexpr int32_t EX_MATE = 15;
  static constexpr int32_t EX_ADVENTURER = 16;
  static constexpr int32_t EX_MARTIAL_ARTS = 17;
  static constexpr int32_t EX_WARRIOR = 18;
  static constexpr int32_t EX_DOCTOR = 19;
  static constexpr int32_t EX_COMPOUND = 20;
  static constexpr int32_t EX_PRIEST = 21;
  static constexpr int32_t EX_PIERROT = 22;
  static constexpr int32_t EX_THIEF = 23;
  static constexpr int32_t EX_DANCER = 24;
  static constexpr int32_t EX_VIKINGS = 25;
  static constexpr int32_t EX_PIRATE = 26;
  static constexpr int32_t EX_COCK = 27;
  static constexpr int32_t EX_KING = 28;
  static constexpr int32_t EX_KINGDOM_SOLDIER = 29;
  static constexpr int32_t EX_SPEAR_MAN = 30;
  static constexpr int32_t EX_FISHERMAN = 31;
  static constexpr int32_t EX_ROWDY = 32;
  static constexpr int32_t EX_RICH = 33;
  static constexpr int32_t EX_NOBLE = 34;
  static constexpr int32_t EX_GUNNER = 35;
  static constexpr int32_t EX_ARCHER = 36;
  static constexpr int32_t EX_SEAMAN = 37;
  static constexpr int32_t EX_GAMBLER = 38;
  static constexpr int32_t EX_SNIPE = 39;
  static constexpr int32_t EX_GALDIATOR = 40;
  static constexpr int32_t EX_SUMOU = 41;
  static constexpr int32_t EX_SCHOLAR = 42;
  static constexpr int32_t EX_HELL_WARRIOR = 43;
  static constexpr int32_t EX_END = 44;

  // The largest experience a level may need.
  static constexpr int32_t LV_EXP_MAX = 2147483646;

  // Reads the row and starts the per-game part as for a new game.
  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  Ptr<selka::tessel::ui::Image> GetImg(int32_t gender, int32_t type) const;
  Ptr<Skill> GetSkill() const;
  String GetSkillName() const;
  // Parameter `type` at level `lv`, on the line from level 0 to the master level.
  int32_t GetParam(int32_t type, int32_t lv) const;
  int32_t GetLvExp(int32_t lv) const;
  bool CheckWeight(Ptr<EquipData> equip, Ptr<CrewFacts> crew) const;
  int32_t GetCheckWeightSub(Ptr<EquipData> e) const;
  int8_t WeaponCompatibility(Ptr<EquipData> equip, Ptr<CrewFacts> crew) const;
  // Whether knowledge levels `knowLv` meet every requirement of changing into the job.
  bool CheckJobChange(const Array<int32_t>& knowLv) const;
  void DrawSample(Ptr<selka::tessel::ui::Graphics> g, int32_t gender, float x, float y, int32_t seb,
                  int32_t frame);
  String GetExplain() const;
  // Whether the job suits the facility of model `model` (false for none).
  bool CheckGoodChip(Ptr<ShipInChipModel> model) const;
  bool CheckExSkill(int32_t type) const;
  bool HaveExSkill() const;
  bool IsCarpenter() const { return CheckExSkill(EX_CARPENTER); }
  bool IsMonsterMaster() const { return CheckExSkill(EX_MONSTER_MASTER); }
  bool IsCannon() const { return CheckExSkill(EX_SNIPE); }
  // Whether equipment `e` starts the special attack motion of extra skill `type`.
  bool CheckMoveExSkill(int32_t type, Ptr<EquipData> e) const;
  // The same for the job's first extra skill.
  bool CheckMoveExSkill(Ptr<EquipData> e) const;
  Ptr<ShipInChipModel> GetBedRoomModel() const;

  String name_;
  int32_t rankGroup_ = 0;
  int8_t firstFind_ = 0;
  Array<Array<int32_t>> imgList_;
  int32_t sampleWeapon_ = 0;
  Array<Array<int32_t>> jobChange_;
  int32_t masterNum_ = 0;
  int32_t medalNum_ = 0;
  int32_t class_ = 0;
  int32_t actSpeed_ = 0;
  int32_t getExp_ = 0;
  Array<Array<int32_t>> dropItem_;
  int32_t workCountMax_ = 0;
  Array<Array<int32_t>> param_;
  Array<int8_t> weight_;
  Array<int8_t> weaponAffinity_;
  int32_t skill_ = 0;
  int32_t masterLv_ = 0;
  Array<int32_t> masterBonus_;
  String explain_;
  int32_t bedRoom_ = 0;
  Array<int8_t> exFlag_;
  Array<int32_t> goodChips_;

  int8_t find_ = 1;
  int8_t new_ = 0;
  // Screen bookkeeping of the new mark; not saved.
  int8_t newDelete_ = 1;
};

}  // namespace marrowtide::data
