#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// An object that stands on deck tiles: cannons, stairways, the steering gear, doors. Each of its
// cells says whether it may be walked or built on.
class DeckObjModel : public BaseData {
 public:
  static constexpr int32_t TYPE_CANNON_LEFT = 0;
  static constexpr int32_t TYPE_CANNON_RIGHT = 1;
  static constexpr int32_t TYPE_STAIRWAY_LEFT = 4;
  static constexpr int32_t TYPE_STAIRWAY_RIGHT = 5;
  static constexpr int32_t TYPE_STAIRWAY_RIGHT_LONG = 6;
  static constexpr int32_t TYPE_STEERING_GEAR = 7;
  static constexpr int32_t TYPE_DOOR = 12;

  static constexpr int8_t WALK_BUILD_OK = 0;
  static constexpr int8_t WALK_BUILD_NO = 1;
  static constexpr int8_t WALK_OK = 2;
  static constexpr int8_t WALK_NO = 3;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  bool IsStairway() const {
    return type_ >= TYPE_STAIRWAY_LEFT && type_ <= TYPE_STAIRWAY_RIGHT_LONG;
  }
  bool IsCannnon() const { return type_ == TYPE_CANNON_LEFT || type_ == TYPE_CANNON_RIGHT; }

  String name_;
  int32_t type_ = 0;
  int32_t seb_ = 0;
  int8_t useFloor_ = 0;
  int32_t sizeW_ = 0;
  int32_t sizeH_ = 0;
  Array<Array<int8_t>> walkMap_;
};

}  // namespace marrowtide::data
