#pragma once

#include <cstdint>

#include "game/ext/ex_secure_number.h"

namespace marrowtide::ext::util {

// A 64-bit game number: money, stamina and timers. Set returns the holder, so calls chain.
class ExLong final : public ExSecureNumber {
 public:
  explicit ExLong(int64_t value = 0) : ExSecureNumber(value) {}

  int64_t Get() const { return GetLong(); }
  Ptr<ExLong> Set(int64_t value) {
    SetLong(value);
    return this;
  }
  // Raises NullPointerException for a null holder, leaving this one as it was.
  Ptr<ExLong> Set(Ptr<ExLong> value) { return Set(value->Get()); }
  void Add(int64_t value) { Set(Get() + value); }
};

}  // namespace marrowtide::ext::util
