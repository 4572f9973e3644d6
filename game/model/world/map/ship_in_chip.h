#pragma once

#include "library/core/object.h"

namespace marrowtide::data {
class ShipInChipModel;
}  // namespace marrowtide::data

namespace marrowtide::game::map {

// A cell of a ship's interior map.
class ShipInChip : public Object {
 public:
  // The interior-facility model of the cell (the building's when one stands on it), or null.
  Ptr<data::ShipInChipModel> GetModel();
};

}  // namespace marrowtide::game::map
