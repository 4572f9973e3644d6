#pragma once

#include <cstdint>

namespace marrowtide::ext::util {

// The digits that the number images show of `value`, without its sign: a sign, a unit or a
// bonus drawn after a number stands that many digits' widths further on.
constexpr int32_t Digits(int64_t value) {
  int32_t digits = 1;
  for (int64_t rest = value < 0 ? -value : value; rest >= 10; rest /= 10) ++digits;
  return digits;
}

}  // namespace marrowtide::ext::util
