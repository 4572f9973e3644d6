#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A cheer, a support command of the cheer battles. Its cost (shown as "CP"), speed and effect
// ratio improve as the player levels them up with items; the items a level-up asks for are drawn
// anew after each level-up. Levels are kept per game and carried into the next one.
class Cheer : public BaseData {
 public:
  static constexpr int32_t TYPE_ATTACK_NUM_UP = 0;
  static constexpr int32_t TYPE_ATTACK_UP = 1;
  static constexpr int32_t TYPE_DEFENCE_UP = 2;
  static constexpr int32_t TYPE_HIT_UP = 3;
  static constexpr int32_t TYPE_USE_ITEM = 4;
  static constexpr int32_t TYPE_CHEER_UP = 5;
  static constexpr int32_t TYPE_HIT_DOWN = 6;
  static constexpr int32_t TYPE_ATTACK_DOWN = 7;
  static constexpr int32_t TYPE_DEFENCE_DOWN = 8;
  static constexpr int32_t TYPE_RANGE_UP = 9;
  static constexpr int32_t TYPE_GUARD = 10;
  static constexpr int32_t TYPE_MONEY = 11;

  static constexpr int32_t STATE_COST = 0;
  static constexpr int32_t STATE_SPEED = 1;
  static constexpr int32_t STATE_EFFECT = 2;
  static constexpr int32_t STATE_END = 3;

  // The speed shown is this less the speed.
  static constexpr int32_t SHOW_SPEED_BASE = 20;

  // Parameter captions, untranslated.
  static const Array<String>& NAME_LIST();
  // RGB of the effect caption, chosen by `nameColor_`.
  static const Array<Array<int32_t>>& COLOR();

  Cheer();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  int32_t GetCost() const;
  int32_t GetSpeed() const;
  int32_t GetShowSpeed() const { return SHOW_SPEED_BASE - GetSpeed(); }
  int32_t GetEffectRatio() const { return effectDef_ + effectLv_; }
  int32_t GetShowParam(int32_t state) const;
  int32_t GetLv(int32_t state) const;
  void Lvup(int32_t state);
  bool IsLvMax(int32_t state) const;
  bool IsCostLvMax() const { return costMax_ >= costDef_ - costLv_; }
  bool IsSpeedLvMax() const { return speedMax_ == GetSpeed(); }
  bool IsEffectRatioMax() const { return GetEffectRatio() >= effectMax_; }
  bool IsShowCost() const { return !(costMax_ == 1 && costDef_ == 1); }
  bool IsShowSpeed() const { return !(speedDef_ == 1 && speedMax_ == 1); }
  bool IsShowEffectRatio() const { return effectDef_ >= 1 && effectMax_ > 0; }
  // How many items of slot `itemLv` a level-up of parameter `state` consumes.
  int32_t GetLvUpCostNum(int32_t state, int32_t itemLv) const;
  // The items a level-up of parameter `type` asks for, one per slot; drawn anew when `init` or
  // when the list no longer has a slot for each of `lvUpTypes_`.
  Array<int32_t> GetLvUpCost(int32_t type, bool init = false);
  // The name with the effect caption in its colour, as mark-up.
  String GetFullTagName() const;

  int8_t firstEquip_ = 0;
  String name_;
  String effectName_;
  int32_t nameColor_ = 0;
  int32_t type_ = 0;
  String explain_;
  int32_t lvUpTypes_ = 0;
  int32_t costDef_ = 0;
  int32_t costMax_ = 0;
  int32_t costMul_ = 0;
  int32_t speedDef_ = 0;
  int32_t speedMax_ = 0;
  int32_t speedMul_ = 0;
  int32_t effectDef_ = 0;
  int32_t effectMax_ = 0;
  int32_t effectMul_ = 0;

  int8_t new_ = 0;
  int32_t costLv_ = 0;
  int32_t speedLv_ = 0;
  int32_t effectLv_ = 0;
  Array<Array<int32_t>> lvUpItems_;

 private:
  Array<int32_t> DrawLvUpItems() const;
};

}  // namespace marrowtide::data
