#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A tile model of the land maps: its name, the sprite sheet that draws it, and whether it is sea
// or a port.
class LandChipModel : public BaseData {
 public:
  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  String name_;
  // The sheet of the land-map sprite set that draws the tile.
  int32_t seb_ = 0;
  // 1 marks a sea tile.
  int8_t sea_ = 0;
  // 0 marks a port tile.
  int8_t port_ = 1;
};

}  // namespace marrowtide::data
