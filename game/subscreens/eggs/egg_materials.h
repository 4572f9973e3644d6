#pragma once

// What the egg screens read of a feeding material: an item or a piece of equipment changes an
// egg's six colours and its hatching time, and a star-up item raises its rank. A material without
// a usable colour vector (none, or not six long) changes no colour, yet its time still counts.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace marrowtide::data {
class BaseData;
}

namespace marrowtide::form {

// The six colour changes of `material`; six zeros when it has none.
Array<int32_t> MaterialColors(Ptr<data::BaseData> material);
// The hatching-time change of `material` in seconds; 0 for a record that is no material.
int32_t MaterialTime(Ptr<data::BaseData> material);
bool IsStarUpMaterial(Ptr<data::BaseData> material);

}  // namespace marrowtide::form
