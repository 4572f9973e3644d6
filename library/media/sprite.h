#pragma once

// One sprite record of a sheet as a value.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::ui {

// A sprite record is what a sheet's lookup gives for one layer at one frame: twelve ints, read by
// the `Seb::SP_*` indexes. `Sprite` wraps such a record without copying it, so that callers can
// read it by name; the record still belongs to the sheet or thread that produced it and is
// overwritten by the next lookup of the same kind.
struct Sprite {
  Array<int32_t> value_;

  Sprite() = default;
  Sprite(const Array<int32_t>& record) : value_(record) {}  // NOLINT(google-explicit-constructor)
  operator Array<int32_t>() const { return value_; }        // NOLINT(google-explicit-constructor)

  int32_t FrameNo() const { return value_[0]; }
  int32_t TexId() const { return value_[1]; }
  int32_t U() const { return value_[2]; }
  int32_t V() const { return value_[3]; }
  int32_t W() const { return value_[4]; }
  int32_t H() const { return value_[5]; }
  int32_t X() const { return value_[6]; }
  int32_t TransX() const { return value_[6]; }
  int32_t Y() const { return value_[7]; }
  int32_t TransY() const { return value_[7]; }
  int32_t ReverseU() const { return value_[8]; }
  int32_t ReverseV() const { return value_[9]; }
  int32_t Blend() const { return value_[10]; }
  int32_t Color() const { return value_[11]; }
  bool IsEmpty() const { return value_.IsNull(); }

  int32_t& operator[](int32_t index) const { return value_[index]; }
  explicit operator bool() const { return !value_.IsNull(); }
  bool operator!() const { return value_.IsNull(); }

  // Two sprites are equal when they wrap the same record.
  bool operator==(const Sprite& other) const { return value_ == other.value_; }
  bool operator==(const Array<int32_t>& record) const { return value_ == record; }
};

}  // namespace selka::tessel::ui
