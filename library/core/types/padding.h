#pragma once

#include <cstddef>
#include <cstdint>

#include "library/core/types/size.h"

namespace selka::tessel::type {

struct PaddingF;

// The margins of a window or a text box, one per side.
struct Padding {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  static const Padding Null;

  constexpr Padding() = default;
  constexpr explicit Padding(int32_t all) : Left(all), Top(all), Right(all), Bottom(all) {}
  constexpr Padding(int32_t left, int32_t top, int32_t right, int32_t bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}
  constexpr Padding(int32_t left, int32_t top, int32_t right, int32_t bottom, bool empty)
      : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}

  constexpr void Set(int32_t all) { Set(all, all, all, all); }
  constexpr void Set(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Left = left;
    Top = top;
    Right = right;
    Bottom = bottom;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Padding& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  // The room that the margins take: both sides across, both sides down.
  type::Size Size() const { return {Left + Right, Top + Bottom}; }

  operator PaddingF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

struct PaddingF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  static const PaddingF Null;

  constexpr PaddingF() = default;
  constexpr explicit PaddingF(float all) : Left(all), Top(all), Right(all), Bottom(all) {}
  constexpr PaddingF(float left, float top, float right, float bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}
  constexpr PaddingF(float left, float top, float right, float bottom, bool empty)
      : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}

  constexpr void Set(float all) { Set(all, all, all, all); }
  constexpr void Set(float left, float top, float right, float bottom) {
    Left = left;
    Top = top;
    Right = right;
    Bottom = bottom;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const PaddingF& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

  SizeF Size() const { return {Left + Right, Top + Bottom}; }

  explicit operator Padding() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  bool empty_ = false;
};

inline constexpr Padding Padding::Null{0, 0, 0, 0, true};
inline constexpr PaddingF PaddingF::Null{0, 0, 0, 0, true};

inline Padding::operator PaddingF() const {
  return {static_cast<float>(Left), static_cast<float>(Top), static_cast<float>(Right),
          static_cast<float>(Bottom), empty_};
}

}  // namespace selka::tessel::type
