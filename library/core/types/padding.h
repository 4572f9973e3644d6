#pragma once

#include <cstddef>
#include <cstdint>

#include "library/core/types/size.h"

namespace selka::tessel::type {

struct Padding;
struct PaddingF;

namespace detail {

// What the whole-pixel and the fractional margins share: one margin a side, and the empty mark
// that tells "no margins" (`Null`) from margins of 0.
template <class Self, class T>
struct PaddingOf {
  T Left = 0;
  T Top = 0;
  T Right = 0;
  T Bottom = 0;

  constexpr PaddingOf() = default;
  constexpr explicit PaddingOf(T all) : Left(all), Top(all), Right(all), Bottom(all) {}
  constexpr PaddingOf(T left, T top, T right, T bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}
  constexpr PaddingOf(T left, T top, T right, T bottom, bool empty)
      : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}

  constexpr void Set(T all) { Set(all, all, all, all); }
  constexpr void Set(T left, T top, T right, T bottom) {
    Left = left;
    Top = top;
    Right = right;
    Bottom = bottom;
  }
  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }
  constexpr bool operator==(const Self& o) const {
    if (empty_ || o.empty_) return empty_ == o.empty_;
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
  constexpr bool operator==(std::nullptr_t) const { return empty_; }

 protected:
  bool empty_ = false;
};

}  // namespace detail

// The margins of a window or a text box, one per side.
struct Padding : detail::PaddingOf<Padding, int32_t> {
  using PaddingOf::PaddingOf;

  static const Padding Null;

  // The room that the margins take: both sides across, both sides down.
  type::Size Size() const { return {Left + Right, Top + Bottom}; }

  operator PaddingF() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

struct PaddingF : detail::PaddingOf<PaddingF, float> {
  using PaddingOf::PaddingOf;

  static const PaddingF Null;

  SizeF Size() const { return {Left + Right, Top + Bottom}; }

  explicit operator Padding() const;

  int32_t GetHashCode() const;
  String ToString() const;
  void Serialize(Ptr<java::io::OutputStream> stream) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
};

inline constexpr Padding Padding::Null{0, 0, 0, 0, true};
inline constexpr PaddingF PaddingF::Null{0, 0, 0, 0, true};

inline Padding::operator PaddingF() const {
  return {static_cast<float>(Left), static_cast<float>(Top), static_cast<float>(Right),
          static_cast<float>(Bottom), empty_};
}

}  // namespace selka::tessel::type
