#pragma once

#include <cstdint>

#include "game/ext/ex_secure_number.h"

namespace marrowtide::ext::util {

// A 32-bit game number: counts, levels, experience and prices. Add wraps at 32 bits.
class ExInt final : public ExSecureNumber {
 public:
  explicit ExInt(int32_t value = 0) : ExSecureNumber(value) {}

  int32_t Get() const { return static_cast<int32_t>(GetLong()); }
  void Set(int32_t value) { SetLong(value); }
  void Add(int32_t value) { Set(Get() + value); }
};

}  // namespace marrowtide::ext::util
