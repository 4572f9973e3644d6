#pragma once

#include <cstdint>

#include "game/ext/ex_secure_number.h"

namespace marrowtide::ext::util {

// An 8-bit game number: event flags and speed modes. Add wraps at 8 bits, signed.
class ExByte final : public ExSecureNumber {
 public:
  explicit ExByte(int8_t value = 0) : ExSecureNumber(value) {}

  int8_t Get() const { return static_cast<int8_t>(GetLong()); }
  void Set(int8_t value) { SetLong(value); }
  void Add(int32_t value) { Set(static_cast<int8_t>(Get() + value)); }
};

}  // namespace marrowtide::ext::util
