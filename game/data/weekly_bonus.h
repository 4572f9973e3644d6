#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A day bonus: on the days that its small date script describes (a weekday, a day of the month,
// weekdays or weekends, a month, a year) it halves a cost or raises a gain. The player's refresh
// checks every bonus against the play-through's clock; the game code that grants an effect asks
// the player whether a bonus of that type is on.
class WeeklyBonus : public BaseData {
 public:
  // What a bonus does.
  static constexpr int32_t TYPE_NET_BATTLE_STAMINA_HALF = 0;
  static constexpr int32_t TYPE_FRIEND_BATTLE_STAMINA_HALF = 1;
  static constexpr int32_t TYPE_FRIEND_BATTLE_ADD_MEDAL = 2;
  static constexpr int32_t TYPE_SHIP_MOVE_STAMINA_HALF = 3;
  static constexpr int32_t TYPE_QUEST_STAMINA_HALF = 4;
  static constexpr int32_t TYPE_STAMINA_SPEED = 5;
  static constexpr int32_t TYPE_KNOW_ADD = 6;
  static constexpr int32_t TYPE_WHARF_BUILD_PRICE_HALF = 7;
  static constexpr int32_t TYPE_POWERUP_EXP_UP = 8;
  static constexpr int32_t TYPE_SMITH_EXP_UP = 9;
  static constexpr int32_t TYPE_ITEM_SALE = 10;
  static constexpr int32_t TYPE_ANALYZE_UP = 11;
  static constexpr int32_t TYPE_MERCHANT_UP = 12;
  static constexpr int32_t TYPE_DECK_MONEY_UP = 13;
  static constexpr int32_t TYPE_QUEST_MONEY_UP = 14;
  static constexpr int32_t TYPE_EGG_GROWUP = 15;
  static constexpr int32_t TYPE_SUGOROKU_COST_DOWN = 16;
  static constexpr int32_t TYPE_POINT_SHOP_SALE = 17;
  static constexpr int32_t TYPE_MONSTER_LOTTERY = 18;
  static constexpr int32_t TYPE_BAR_SALE = 19;

  // The date conditions of a script row, [condition, values ...].
  static constexpr int32_t SCR_YEAR = 0;
  static constexpr int32_t SCR_MONTH = 1;
  static constexpr int32_t SCR_DAY = 2;
  static constexpr int32_t SCR_END_DAY = 3;
  static constexpr int32_t SCR_WEEK = 4;
  static constexpr int32_t SCR_EVERYDAY = 5;
  static constexpr int32_t SCR_HOLIDAY = 6;
  static constexpr int32_t SCR_WEEKS = 7;

  // The weekday names, Sunday first: one letter, and in full for other languages.
  static const Array<String>& weekList();
  static const Array<String>& weekListEN();

  WeeklyBonus() = default;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  bool IsEnable() const { return enable_ == 0; }
  // Switches the bonus off.
  void Unuse();
  // Whether the bonus applies on the date; month 1 to 12, week the calendar weekday 1 (Sunday)
  // to 7 (Saturday). Sets enable_ and explain_.
  bool Check(int32_t year, int32_t month, int32_t day, int32_t week);
  // Whether every row of script holds on the date. A row that cannot be read makes the script
  // not hold; an empty script always holds. When bonus is given, its enable_ and explain_ follow.
  static bool Check(int32_t year, int32_t month, int32_t day, int32_t week,
                    const Array<Array<int32_t>>& script, Ptr<WeeklyBonus> bonus);

  String name_;
  int32_t type_ = 0;
  Array<Array<int32_t>> script_;
  String informationText_;

  // 0 while the bonus applies.
  int8_t enable_ = 1;
  // The description of the bonus's days, set by Check.
  String explain_ = u"";
};

}  // namespace marrowtide::data
