#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::util {

// The shared holder of one changing number: counters, identifiers and prices of the service
// client, the cloud backup, purchases and the medal wallet, and the number behind the game's own
// holders. A holder has identity: owners share it and see each other's writes.
//
// The value is one 64-bit atomic word. That gives what a write monitor and a separate read monitor
// would: writes are ordered with each other, a read never waits for a write, and a read sees the
// value from before or after a write, never a mixture, at the cost of a plain load.
class SecureNumber : public Object {
 public:
  SecureNumber() = default;
  explicit SecureNumber(int64_t value) { SetLong(value); }
  // Raises NullPointerException for a null source.
  explicit SecureNumber(Ptr<SecureNumber> src) { SetLong(src->GetLong()); }

  // Stores the full 64 bits, whatever the holder's own type.
  Ptr<SecureNumber> SetLong(int64_t value) {
    value_.store(value, std::memory_order_release);
    return this;
  }
  int64_t GetLong() const { return value_.load(std::memory_order_acquire); }
  // The low 8 bits unsigned, the low 16 bits signed, the low 32 bits.
  uint8_t GetByte() const { return static_cast<uint8_t>(GetLong()); }
  int16_t GetShort() const { return static_cast<int16_t>(GetLong()); }
  int32_t GetInt() const { return static_cast<int32_t>(GetLong()); }

  // The decimal text of the 64-bit value.
  String ToString() const override { return String::FromInt(GetLong()); }

 protected:
  int32_t ValueHash() const {
    const int64_t v = GetLong();
    return static_cast<int32_t>(v) ^ static_cast<int32_t>(v >> 32);
  }

 private:
  std::atomic<int64_t> value_{0};
};

// A holder of one plain type P, kept widened in the 64-bit word and narrowed on every typed read;
// so a holder given a wider value through SetLong reads as its low bits.
template <class Self, class P>
class SecureTyped : public SecureNumber {
 public:
  using Plain = P;

  SecureTyped() = default;
  explicit SecureTyped(P value) : SecureNumber(static_cast<int64_t>(value)) {}
  explicit SecureTyped(Ptr<Self> src) : SecureNumber(src->GetLong()) {}

  P Get() const { return static_cast<P>(GetLong()); }
  operator P() const { return Get(); }
  Ptr<Self> Set(P value) {
    SetLong(static_cast<int64_t>(value));
    return Ptr<Self>(static_cast<Self*>(this));
  }
  // Takes the other holder's full 64 bits; raises NullPointerException for null.
  Ptr<Self> Set(Ptr<Self> src) {
    SetLong(src->GetLong());
    return Ptr<Self>(static_cast<Self*>(this));
  }

  // The conversion from a plain value: always a new holder.
  static Ref<Self> From(P value) { return New<Self>(value); }
  // The conversion from a holder of a narrower signed type, sign-extended.
  template <class H>
  requires(std::is_base_of_v<SecureNumber, H>&& std::is_signed_v<typename H::Plain>&&
               std::is_signed_v<P> &&
           sizeof(typename H::Plain) < sizeof(P)) static Ref<Self> From(Ptr<H> src) {
    return New<Self>(static_cast<P>(src->Get()));
  }

  // A new holder one above or below, wrapped at the width of P; this holder is unchanged.
  Ref<Self> Increment() const requires(std::is_signed_v<P>) {
    return New<Self>(static_cast<P>(Get() + 1));
  }
  Ref<Self> Decrement() const requires(std::is_signed_v<P>) {
    return New<Self>(static_cast<P>(Get() - 1));
  }

  // n new holders of 0; a negative n raises IllegalArgumentException.
  static ::Array<Ref<Self>> Array(int32_t n) {
    ::Array<Ref<Self>> result(n);
    for (auto& slot : result) slot = New<Self>();
    return result;
  }
  static ::Array<::Array<Ref<Self>>> Array(int32_t n1, int32_t n2) {
    ::Array<::Array<Ref<Self>>> rows(n1);
    if (n2 < 0) core_detail::ThrowNegativeLength(n2);
    for (auto& row : rows) row = Array(n2);
    return rows;
  }
  // Copies values into the destination's own holders, which keep their identity. Every null slot
  // of the destination is first given a holder of 0. The copy runs upward, element by element,
  // so an overlapping copy within one array repeats what it has already written, and an index
  // error leaves the elements before it copied.
  static void Arraycopy(::Array<Ref<Self>> src, int32_t srcIndex, ::Array<Ref<Self>> dst,
                        int32_t dstIndex, int32_t length) {
    for (auto& slot : dst) {
      if (slot == nullptr) slot = New<Self>();
    }
    for (int32_t i = 0; i < length; ++i) dst[dstIndex + i]->SetLong(src[srcIndex + i]->GetLong());
  }

  // Equal to a holder of the same class with the same typed value.
  bool Equals(Ptr<Object> obj) const override {
    if (!Is<Self>(obj)) return false;
    return Cast<Self>(obj)->Get() == Get();
  }
  int32_t GetHashCode() const override { return ValueHash(); }
};

class SecureByte final : public SecureTyped<SecureByte, int8_t> {
 public:
  using SecureTyped::SecureTyped;
};
class SecureShort final : public SecureTyped<SecureShort, int16_t> {
 public:
  using SecureTyped::SecureTyped;
};
// A UTF-16 code unit; its text is the unit's number, not the character.
class SecureChar final : public SecureTyped<SecureChar, char16_t> {
 public:
  using SecureTyped::SecureTyped;
};
class SecureInt final : public SecureTyped<SecureInt, int32_t> {
 public:
  using SecureTyped::SecureTyped;
};
class SecureLong final : public SecureTyped<SecureLong, int64_t> {
 public:
  using SecureTyped::SecureTyped;
};

}  // namespace selka::tessel::util
