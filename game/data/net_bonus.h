#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::game {
class Egg;
}  // namespace marrowtide::game

namespace marrowtide::data {

// A bonus reward of net battles and friend battles. The net-battle code draws one record at
// random, keeps the pair that CreateBonus makes, and grants it when the battle is over.
class NetBonus : public BaseData {
 public:
  static constexpr int32_t TYPE_ITEM = 0;   // script [item, count]
  static constexpr int32_t TYPE_EGG = 1;    // a monster egg of a random rank
  static constexpr int32_t TYPE_EQUIP = 2;  // script [equipment, count]
  static constexpr int32_t TYPE_MONEY = 3;  // script [minimum, maximum]
  static constexpr int32_t TYPE_MEDAL = 4;  // script [minimum, maximum]
  static constexpr int32_t TYPE_POINT = 5;  // script [minimum, maximum]

  // The egg ranks a bonus egg is drawn from.
  static constexpr int32_t EGG_RANK_MIN = 0;
  static constexpr int32_t EGG_RANK_MAX = 4;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // One drawn bonus: the record's id and what it gives. An egg bonus carries the egg; every
  // other kind an int array, [record, count] for items and equipment or a one-element amount.
  class Bonus : public Object {
   public:
    Array<int32_t> id_;
    Array<int32_t> reward_;
    Ref<game::Egg> egg_;
  };

  // A new bonus; for an unknown type neither reward_ nor egg_ is set.
  Ref<Bonus> CreateBonus();

  String name_;
  int32_t type_ = 0;
  Array<int32_t> script_;
};

}  // namespace marrowtide::data
