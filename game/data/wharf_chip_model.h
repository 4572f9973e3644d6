#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A cell of the home-port map: sand, stairs, building ground, waves or a ship berth, with its
// sheets for ordinary and snowy islands.
class WharfChipModel : public BaseData {
 public:
  static constexpr int32_t TYPE_SAND = 0;
  static constexpr int32_t TYPE_STAIRWAY = 1;
  static constexpr int32_t TYPE_BUILD = 2;
  static constexpr int32_t TYPE_WAVE = 3;
  static constexpr int32_t TYPE_SHIP = 4;

  static constexpr int32_t HEIGHT_TYPE_NONE = -1;
  static constexpr int32_t HEIGHT_TYPE_BRIDGE = 0;
  static constexpr int32_t HEIGHT_TYPE_GRASS = 1;
  static constexpr int32_t HEIGHT_TYPE_STONE = 2;
  static constexpr int32_t HEIGHT_TYPE_WOOD = 3;
  static constexpr int32_t HEIGHT_TYPE_SNOW = 4;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  String name_;
  int32_t type_ = 0;
  int32_t heightSeb_ = -1;
  int32_t seb_ = 0;
  int32_t snowSeb_ = -1;
  int8_t walk_ = 0;
  int32_t sizeW_ = 0;
  int32_t sizeH_ = 0;
};

}  // namespace marrowtide::data
