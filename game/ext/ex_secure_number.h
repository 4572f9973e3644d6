#pragma once

#include <atomic>
#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::ext::util {

// The base of the holders in which the game keeps every changing number: money, stamina, timers,
// counts, levels, prices, flags. Code shares a holder by reference, reads it with Get and writes it
// with Set or Add.
//
// The number sits in one atomic 64-bit word inside the holder, so a read on another thread sees
// the number from before or after a write, never a mixture, and costs a plain load; nothing is
// allocated by a write. Add is a read and a write: two threads adding at once may lose one.
class ExSecureNumber : public Object {
 public:
  explicit ExSecureNumber(int64_t value = 0) { SetLong(value); }

  void SetLong(int64_t value) { value_.store(value, std::memory_order_release); }
  int64_t GetLong() const { return value_.load(std::memory_order_acquire); }

  String ToString() const override { return String::FromInt(GetLong()); }

 private:
  std::atomic<int64_t> value_{0};
};

}  // namespace marrowtide::ext::util
