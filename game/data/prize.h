#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// An achievement that the king awards in his hall: a condition on the state of the game (money,
// defeats, explored ports, cleared courses, crew, logins, net-battle results and more) and the
// prize it brings. Some are visible from the start, others appear when a fixed event opens their
// group.
class Prize : public BaseData {
 public:
  // Condition kinds of script_ [kind, value 1, value 2]: the measured value must reach value 1
  // (value 2 for a monster's defeats).
  static constexpr int32_t SCR_MONEY = 0;
  static constexpr int32_t SCR_ENEMY_DOWN_NUM = 1;
  static constexpr int32_t SCR_MONSTER_DOWN = 2;
  static constexpr int32_t SCR_MEDAL = 3;
  static constexpr int32_t SCR_RANK = 4;
  static constexpr int32_t SCR_ARRIVE_ISLAND = 5;
  static constexpr int32_t SCR_WORLD_POW = 6;
  static constexpr int32_t SCR_COURSE_CLEAR = 7;
  static constexpr int32_t SCR_FIND_JOB = 8;
  static constexpr int32_t SCR_SHIP_IN_BUILD = 9;
  static constexpr int32_t SCR_FRIEND = 10;
  static constexpr int32_t SCR_JOB_MASTER = 11;
  static constexpr int32_t SCR_LOGIN = 12;
  static constexpr int32_t SCR_NET_BATTLE_WIN = 13;
  static constexpr int32_t SCR_NET_BATTLE_LOSE = 14;
  static constexpr int32_t SCR_SELKA_POINT = 15;
  static constexpr int32_t SCR_MONSTER_BOOK = 16;
  static constexpr int32_t SCR_PIRATE_SHIP = 17;

  // Prize kinds of prize_ [kind, value, count].
  static constexpr int32_t PRIZE_MONEY = 0;
  static constexpr int32_t PRIZE_FOOD = 1;
  static constexpr int32_t PRIZE_EQUIP = 2;
  static constexpr int32_t PRIZE_MEDAL = 3;
  static constexpr int32_t PRIZE_RESOURCES = 4;
  static constexpr int32_t PRIZE_TREASURE = 5;

  // The prize texts in Japanese, translated once.
  static const Array<String>& PRIZE_LIST_J();
  // The prize text of a kind in other languages; empty outside the kinds.
  static String PRIZE_LIST_E(int32_t index);

  Prize();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: bytes new_, find_, isGet_, groupOpen_; 4 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // Whether the achievement is reached now; false once taken or while hidden.
  bool Check();
  // The name with its placeholders filled from the condition.
  String GetName();
  // The prize as text: "をもらった" when get is set, "が貰える" otherwise.
  String GetPrizeName(bool get);

  int32_t sortID_ = 0;
  // 0: whether the achievement was taken carries over into the next game.
  int8_t take_ = 1;
  String name_;
  Array<int32_t> script_;
  // 0: visible from the start of a game.
  int8_t firstFind_ = 1;
  Array<int32_t> prize_;
  // The group a fixed event can open at once; -1 for none.
  int32_t groupID_ = -1;

  int8_t new_ = 0;
  // 0 once the achievement is visible.
  int8_t find_ = 1;
  // 0 once achieved and taken.
  int8_t isGet_ = 1;
  // 0 once its group is open.
  int8_t groupOpen_ = 1;
  int8_t newDelete_ = 1;

 private:
  // Whether the condition of script_ holds in the game as it stands.
  bool Reached();
  String PrizeValueText();
};

}  // namespace marrowtide::data
