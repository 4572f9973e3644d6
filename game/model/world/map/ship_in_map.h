#pragma once

#include "library/core/core.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game::map {

// One interior map of a ship, with the facilities built on it.
class ShipInMap : public Object {
 public:
  // The positions of the built facilities.
  Ref<java::util::Vector<Array<int32_t>>> buildAllPos_ = New<java::util::Vector<Array<int32_t>>>();
};

}  // namespace marrowtide::game::map
