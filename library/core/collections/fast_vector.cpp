/*
 * Raises the exceptions for FastVector's failing paths, with the offending number in the message.
 */
#include "library/core/collections/fast_vector.h"

namespace selka::tessel::util::fast_vector_detail {

// `index` can also be a negative length requested from Reallocate.
void ThrowIndex(int32_t index, int32_t length) {
  throw IndexOutOfBoundsException(String::FromUtf8("FastVector: slot " + std::to_string(index) +
                                                   " of a storage of " + std::to_string(length)));
}

// Reached when storage is full and the step is below 1.
void ThrowIncrement(int32_t increment) {
  throw IndexOutOfBoundsException(
      String::FromUtf8("FastVector: cannot grow by " + std::to_string(increment)));
}

}  // namespace selka::tessel::util::fast_vector_detail
