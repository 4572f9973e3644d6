#pragma once

// The system services under the names that the library and the game call them by: array copies,
// the wall clock, exit and the device property, and the runtime's memory figures.
//
// The clock is the host's (`host::NowMillis`), so under a test's virtual clock every time stamp,
// elapsed time and seed of the game follows the virtual time.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "library/core/core.h"

namespace java::lang {

namespace detail {
// Raises the error of a copy range that does not fit its arrays.
[[noreturn]] void ThrowCopyRange(int32_t srcPosition, int32_t dstPosition, int32_t length,
                                 int32_t srcLength, int32_t dstLength);
}  // namespace detail

// The element conversion of the copies between plain values and their holders; the holders'
// own namespaces add the conversions that a constructor does not give.
template <typename D, typename S>
requires std::is_convertible_v<const S&, D> D ArrayElement(const S& value, D*) { return D(value); }

class JSystem {
 public:
  JSystem() = delete;

  // Copies `length` elements of `src` from `srcPosition` into `dst` from `dstPosition`. Null
  // arrays raise NullPointerException and a range outside either array
  // IndexOutOfBoundsException, with nothing copied; overlapping ranges of one array copy as if
  // through a temporary buffer.
  template <typename T>
  static void Arraycopy(const Array<T>& src, int32_t srcPosition, const Array<T>& dst,
                        int32_t dstPosition, int32_t length) {
    const int32_t srcLength = src.Length();
    const int32_t dstLength = dst.Length();
    if (srcPosition < 0 || dstPosition < 0 || length < 0 || srcPosition > srcLength - length ||
        dstPosition > dstLength - length) {
      detail::ThrowCopyRange(srcPosition, dstPosition, length, srcLength, dstLength);
    }
    T* from = src.Data() + srcPosition;
    T* to = dst.Data() + dstPosition;
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (length > 0) std::memmove(to, from, sizeof(T) * static_cast<size_t>(length));
    } else if (to < from) {
      for (int32_t i = 0; i < length; ++i) to[i] = from[i];
    } else {
      for (int32_t i = length - 1; i >= 0; --i) to[i] = from[i];
    }
  }

  // Between plain values and their holders (int32_t and XInt, String and XString, ...): each
  // element is converted and stored in ascending order with nothing checked in advance, so an
  // index outside either array fails at that element after the earlier ones are copied.
  template <typename S, typename D>
  requires(!std::is_same_v<S, D>) static void Arraycopy(const Array<S>& src, int32_t srcPosition,
                                                        const Array<D>& dst, int32_t dstPosition,
                                                        int32_t length) {
    for (int32_t i = 0; i < length; ++i) {
      dst[dstPosition + i] = ArrayElement(src[srcPosition + i], static_cast<D*>(nullptr));
    }
  }

  // Milliseconds since 1970-01-01 00:00:00 UTC by the host's clock.
  static int64_t CurrentTimeMillis();
  static void Exit(int32_t status);
  static void Gc();
  // The device's model for "microedition.platform" and "Platform"; null for any other key.
  static String GetProperty(const String& key);
};

// The process's runtime: a singleton made on first use.
class JRuntime : public Object {
 public:
  static Ptr<JRuntime> GetRuntime();

  [[noreturn]] void Exit(int32_t status);
  // Free and total memory in bytes, as the platform bridge reports them.
  int64_t FreeMemory();
  int64_t TotalMemory();
  // Objects here are freed when their last handle goes, and queued ones at the end of the frame;
  // a collection request has nothing to add, so it does nothing.
  void Gc();

 private:
  static Ref<JRuntime> instance;
};

}  // namespace java::lang
