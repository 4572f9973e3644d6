/*
 * Joins a table row, read once by DataLoad, with the smithing level and experience that change
 * during a game. The level is the hinge: AddExp raises it from experience, and the parameter,
 * shield and price queries derive their results from it on each call instead of storing them. The
 * overloads that take a level answer for a level other than the current one. Two limits exist side
 * by side, the table's own in smithLvMax_ and the one raised by the player's mode in
 * GetSmithLvMax.
 */
#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "game/ext/ex_int.h"
#include "game/ext/ex_long.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class Image;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

// Used here through Ptr alone, so a declaration is enough and the header need not include theirs.
class CrewFacts;
class Job;

// A piece of equipment: weapon, shield, head gear, body armour or accessory, with its parameters,
// shield effects, prices and looks. Per game the player owns a count of it and raises its smithing
// level by feeding it other pieces; the level raises its parameters and its price.
class EquipData : public BaseDataExt {
 public:
  // Values of class_, in the order of the names in classList(); CLASS_END is their count.
  static constexpr int32_t CLASS_WEAPON = 0;
  static constexpr int32_t CLASS_SHIELD = 1;
  static constexpr int32_t CLASS_HEAD = 2;
  static constexpr int32_t CLASS_BODY = 3;
  static constexpr int32_t CLASS_OPT = 4;
  static constexpr int32_t CLASS_END = 5;

  static constexpr int32_t SHIELD_TYPE_STAN = 0;
  static constexpr int32_t SHIELD_TYPE_CUT_LONG = 1;
  static constexpr int32_t SHIELD_TYPE_SP = 2;
  static constexpr int32_t SHIELD_TYPE_SPEED_UP = 3;
  static constexpr int32_t SHIELD_TYPE_REFLECT = 4;

  static constexpr int32_t TYPE_SWORD = 0;
  static constexpr int32_t TYPE_WAND = 1;
  static constexpr int32_t TYPE_AX = 2;
  static constexpr int32_t TYPE_SPEAR = 3;
  static constexpr int32_t TYPE_FIST = 4;
  static constexpr int32_t TYPE_GUN = 5;
  static constexpr int32_t TYPE_BOW = 6;
  static constexpr int32_t WEAPON_TYPE_MAX = 7;
  // Equal to WEAPON_TYPE_MAX, so it lies just outside the tables indexed by weapon type; check
  // class_ before using type_ as an index there.
  static constexpr int32_t TYPE_PROTECTOR = 7;

  static constexpr int32_t WEIGHT_LIGHT = 0;
  static constexpr int32_t WEIGHT_NORMAL = 1;
  static constexpr int32_t WEIGHT_HEAVY = 2;

  // Ordered from near to far, so ranges can be compared as numbers.
  static constexpr int32_t ATTACK_RANGE_SHORT = 0;
  static constexpr int32_t ATTACK_RANGE_S_MIDDLE = 1;
  static constexpr int32_t ATTACK_RANGE_MIDDLE = 2;
  static constexpr int32_t ATTACK_RANGE_M_LONG = 3;
  static constexpr int32_t ATTACK_RANGE_LONG = 4;
  static constexpr int32_t PROTECT_TYPE_MAX = 3;

  static constexpr int32_t EX_IMG_BOOK = 0;
  static constexpr int32_t EX_IMG_CARD = 1;
  static constexpr int32_t EX_IMG_FISHING = 2;
  static constexpr int32_t EX_IMG_HAMMER = 3;
  static constexpr int32_t EX_IMG_MOP = 4;
  static constexpr int32_t EX_IMG_SHIELD_0 = 5;
  static constexpr int32_t EX_IMG_SHIELD_1 = 6;
  static constexpr int32_t EX_IMG_SICKLE = 7;
  static constexpr int32_t EX_IMG_BAG = 8;
  static constexpr int32_t EX_IMG_DUSTER = 9;
  static constexpr int32_t EX_IMG_HOE = 10;
  static constexpr int32_t EX_IMG_PEN = 11;
  static constexpr int32_t EX_IMG_TELESCOPE = 12;

  // The capacity while no game runs.
  static constexpr int32_t DEFAULT_MAX_NUM = 20;

  static const Array<String>& classList();
  static const Array<int32_t>& WEAPON_TYPE();
  static const Array<String>& typeNames();
  static const Array<String>& weightNames();
  // Untranslated; translated when used.
  static const Array<String>& SHIELD_TYPE_STR();

  // Reads the row and starts the per-game part as for a new game.
  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  String GetName() override { return name_; }
  int32_t GetMaxNum() override;
  // A new game starts without owning the piece.
  int32_t GetFirstGetNum() override { return 0; }
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y) override;
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y, bool showLv);
  void DrawLv(Ptr<selka::tessel::ui::Graphics> g, float x, float y);

  String GetTypeName() const;
  String GetWeightString() const;
  static String GetWeaponTypeExplain(int32_t type);
  bool IsShield() const { return class_ == CLASS_SHIELD; }
  int32_t GetShieldDamageCutRatio(bool isPlayer) const;
  int32_t GetShieldDamageCutRatio(bool isPlayer, int32_t lv) const;
  int32_t GetShieldEffectValue(bool isPlayer) const;
  int32_t GetShieldEffectValue(bool isPlayer, int32_t lv) const;
  String GetShieldDamageCutRatioText() const;
  String GetShieldExplain() const;
  // The piece's contribution to parameter `paramType` when `crew` of job `job` wears it at
  // smithing level `lv` (its own level when not given).
  int32_t GetParam(int32_t paramType, Ptr<Job> job, Ptr<CrewFacts> crew) const;
  // `job` may be null, which leaves out the weapon affinity; `crew` may be null too, which leaves
  // out the enemy rule and the skill check.
  int32_t GetParam(int32_t paramType, Ptr<Job> job, Ptr<CrewFacts> crew, int32_t lv) const;
  int32_t GetAllAddParam(Ptr<Job> job, Ptr<CrewFacts> crew) const;
  // `wand` decides whether a wand counts as a weapon for the back row; spear, gun and bow do in
  // either case.
  bool IsBackAttackWeapon(bool wand = false) const;
  int32_t GetAttackRange(bool sort = false) const;
  int32_t GetGunType();
  Ptr<selka::tessel::ui::Image> GetImg() const;

  int32_t GetLv() const { return lv_->Get(); }
  // Leaves the experience untouched, so the two can disagree until AddExp catches up;
  // GetNextExpRatio and GetNextExp work from both.
  void SetLv(int32_t lv) { lv_->Set(lv); }
  // Depends on the player's mode at the time of the call: a table limit of 10 becomes 20 in hard
  // mode.
  int32_t GetSmithLvMax() const { return smithLvMax_->Get() * GetLvMaxMul(); }
  int32_t GetLvMaxMul() const;
  bool IsLvMax() const { return GetLv() >= GetSmithLvMax(); }
  int64_t GetLvExp(int32_t Lv) const;
  int32_t GetExpLv() const;
  int32_t AddExp(int64_t exp);
  int32_t GetNextExpRatio() const;
  // Measured against the next level even when the piece is at its limit, unlike GetNextExpRatio,
  // which gives 100 there.
  int64_t GetNextExp() const;
  int32_t GetBuyPrice() const;
  int32_t GetSalePrice() const;
  int32_t GetSmithCost() const;
  // 0 is the best match and 2 the worst, despite the name.
  int32_t GetSmithCompatiRatio(Ptr<EquipData> e) const;
  int32_t GetSmithExp(Ptr<EquipData> e) const;

  String name_;
  int32_t sortID_ = 0;
  int32_t class_ = 0;
  int32_t shieldCutMin_ = 0;
  int32_t shieldCutMax_ = 0;
  // Negative for no effect; otherwise an index into SHIELD_TYPE_STR().
  int32_t shieldEffectType_ = -1;
  int32_t shieldEffectMin_ = 0;
  int32_t shieldEffectMax_ = 0;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  // For weapons one of TYPE_SWORD to TYPE_BOW, and an index into typeNames() and the job's
  // affinities.
  int32_t type_ = 0;
  int32_t weight_ = 0;
  int32_t shopType_ = 0;
  int32_t shopLv_ = -1;
  Ref<ext::util::ExInt> shopPrice_ = New<ext::util::ExInt>();
  int32_t weaponImg_ = 0;
  Ref<ext::util::ExInt> smithLvMax_ = New<ext::util::ExInt>();
  // In percent. It scales both the experience a level needs and the experience gained from
  // material, so a change moves both sides.
  int32_t smithExpRate_ = 0;
  // One row per parameter, indexed by parameter type, holding the value at level 1 and at the
  // table's limit.
  Array<Array<int32_t>> param_;
  int32_t critical_ = 0;
  String explain_;
  Array<int32_t> eggColor_;
  int32_t eggHatchingTime_ = 0;

  // Counts from 1, since the level lines start there.
  Ref<ext::util::ExInt> lv_ = New<ext::util::ExInt>(1);
  // The running total since level 1, not the amount within the current level.
  Ref<ext::util::ExLong> exp_ = New<ext::util::ExLong>();
  // Not saved.
  int32_t workEquipNum_ = 0;
  // -1 until GetGunType has worked it out.
  int32_t getGunTypeTmp_ = -1;

 private:
  // The price at the current level before sale, floors or divisors; buying, selling and smithing
  // costs all start from it.
  int32_t PriceBase() const;
};

}  // namespace marrowtide::data
