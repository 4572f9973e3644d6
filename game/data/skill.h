#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class CrewFacts;

// A skill that crew members and monsters carry. The battle and crew code apply it by its type:
// attacks, magic, parameter bonuses, weapon masteries, boosts and the rest.
class Skill : public BaseData {
 public:
  static constexpr int32_t TYPE_DOUBLE_ATTACK = 0;
  static constexpr int32_t TYPE_FRONT_ATTAK = 1;
  static constexpr int32_t TYPE_ALL_ATTACK = 2;
  static constexpr int32_t TYPE_HEAL = 3;
  static constexpr int32_t TYPE_SPEED_UP = 4;
  static constexpr int32_t TYPE_CAPTURE = 5;
  static constexpr int32_t TYPE_PARAM_HP = 6;
  static constexpr int32_t TYPE_PARAM_SP = 7;
  static constexpr int32_t TYPE_PARAM_ATK = 8;
  static constexpr int32_t TYPE_PARAM_DEF = 9;
  static constexpr int32_t TYPE_PARAM_SPD = 10;
  static constexpr int32_t TYPE_PARAM_WZE = 11;
  static constexpr int32_t TYPE_PARAM_ALL = 12;
  static constexpr int32_t TYPE_COM_SWORD = 13;
  static constexpr int32_t TYPE_COM_WAND = 14;
  static constexpr int32_t TYPE_COM_AX = 15;
  static constexpr int32_t TYPE_COM_SPEAR = 16;
  static constexpr int32_t TYPE_COM_FIST = 17;
  static constexpr int32_t TYPE_COM_GUN = 18;
  static constexpr int32_t TYPE_COM_BOW = 19;
  static constexpr int32_t TYPE_COM_ALL = 20;
  static constexpr int32_t TYPE_WEIGHT_CANCEL = 21;
  static constexpr int32_t TYPE_PICK_MONEY = 22;
  static constexpr int32_t TYPE_PICK_RES = 23;
  static constexpr int32_t TYPE_BILKING = 24;
  static constexpr int32_t TYPE_WHARF_EXP_UP = 25;
  static constexpr int32_t TYPE_SHIP_IN_EXPUP = 26;
  static constexpr int32_t TYPE_DASH = 27;
  static constexpr int32_t TYPE_EQUIP_SHIELD = 28;
  static constexpr int32_t TYPE_SUPER_DASH = 29;
  static constexpr int32_t TYPE_GUARD_UP = 30;
  static constexpr int32_t TYPE_HP_BOOST = 31;
  static constexpr int32_t TYPE_SP_BOOST = 32;
  static constexpr int32_t TYPE_SPEED_BOOST = 33;

  // The cheapest a skill that costs SP at all may be.
  static constexpr int32_t USE_SP_MIN = 5;

  // The parameter skill type of each parameter, and the mastery skill type of each weapon type.
  static const Array<int32_t>& paramUpList();
  static const Array<int32_t>& equipList();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // The name of the table's first shield skill, or "" when it has none.
  static String GetEquipShieldName();
  int32_t GetUseSP() const;
  // The SP cost for `crew`; a monster on the map pays less the more SP it has.
  int32_t GetUseSP(Ptr<CrewFacts> crew) const;
  bool IsAttackSkill() const { return type_ >= TYPE_DOUBLE_ATTACK && type_ <= TYPE_ALL_ATTACK; }
  bool IsMagicSkill() const { return type_ == TYPE_HEAL || type_ == TYPE_SPEED_UP; }
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y);
  // Draws the skill's slot cost as a star, with the number when it takes two slots or more.
  void DrawCost(Ptr<selka::tessel::ui::Graphics> g, float x, float y);

  String name_;
  int32_t type_ = 0;
  int32_t useSP_ = 0;
  int32_t cost_ = 0;
  int32_t moveRatio_ = 0;
  int32_t value_ = 0;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  String explain_;
};

}  // namespace marrowtide::data
