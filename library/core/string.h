#pragma once

// The game's text: immutable, nullable UTF-16, as the saves, the tables and the service store it.
//
// Lengths and indexes count UTF-16 code units, so a character outside the basic plane counts two.
// A literal u"..." converts to a String without allocating: the String points at the literal's
// storage. Copying a String that owns its units adds to an atomic count, and the units are freed
// as soon as the last copy goes (texts are not deferred like objects). A null String differs from
// an empty one; reading the units of null raises NullPointerException. There is no conversion to
// bool, so `if (text)` does not compile: ask IsNull() or IsEmpty().

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

class String {
 public:
  // Null.
  constexpr String() noexcept = default;
  constexpr String(std::nullptr_t) noexcept {}
  // A literal: no allocation, no count. The array must live as long as the program, which is
  // what a u"..." literal does; for other buffers use FromUtf16.
  template <size_t N>
  constexpr String(const char16_t (&literal)[N]) noexcept
      : data_(literal), length_(static_cast<int32_t>(N - 1)) {}
  String(const String& other) noexcept;
  String(String&& other) noexcept;
  String& operator=(const String& other) noexcept;
  String& operator=(String&& other) noexcept;
  ~String();

  // Copies `length` code units.
  static String FromUtf16(const char16_t* units, int32_t length);
  static String FromUtf16(std::u16string_view units);
  // Decodes UTF-8; a malformed sequence becomes U+FFFD.
  static String FromUtf8(std::string_view utf8);
  // Null for a null pointer, else the decoding of the zero-terminated text.
  static String FromUtf8(const char* utf8);
  // The decimal digits of a number, with "-" for negatives.
  static String FromInt(int64_t value);

  bool IsNull() const noexcept { return data_ == nullptr; }
  // True for "", false for null and for any other text.
  bool IsEmpty() const noexcept { return data_ != nullptr && length_ == 0; }
  // Code units; raises NullPointerException for null.
  int32_t Length() const;
  // One code unit; raises IndexOutOfBoundsException outside 0 to Length() - 1.
  char16_t CharAt(int32_t index) const;
  char16_t operator[](int32_t index) const { return CharAt(index); }
  // The units, zero-terminated when the String owns them; null for null. Count with Length().
  const char16_t* Data() const noexcept { return data_; }
  std::u16string_view View() const;

  // UTF-8 for the host and the logs; an unpaired surrogate becomes U+FFFD. Null gives "".
  std::string ToUtf8() const;

  // Java's string hash over the code units (0 for null), stable from run to run.
  int32_t GetHashCode() const noexcept;
  // Ordinal: by code units; null sorts first and equals only null.
  int32_t CompareTo(const String& other) const noexcept;

  friend bool operator==(const String& a, const String& b) noexcept;
  friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept;

  // Concatenation; null reads as "".
  friend String operator+(const String& a, const String& b);
  String& operator+=(const String& other) { return *this = *this + other; }

 private:
  struct Rep;
  String(Rep* rep, const char16_t* data, int32_t length) noexcept
      : data_(data), length_(length), rep_(rep) {}
  static String Allocate(int32_t length, char16_t** units);

  const char16_t* data_ = nullptr;
  int32_t length_ = 0;
  Rep* rep_ = nullptr;
};

// For test output and logs: the UTF-8 text, or "null".
std::ostream& operator<<(std::ostream& out, const String& s);

template <>
struct std::hash<String> {
  size_t operator()(const String& s) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(s.GetHashCode()));
  }
};
