/*
 * Stores text as a pointer, a length and an optional counted block. Literals carry no block, so
 * copying them touches no count; the factories and concatenation get fresh blocks from Allocate,
 * fill them and hand out a String that is not written to again. Copies share the block and the
 * last destructor frees it. Decoding from UTF-8 works in a scratch buffer first and then copies
 * the exact length. Null is a null data pointer, kept apart from the empty text throughout.
 */
#include "library/core/string.h"

#include <cstring>
#include <limits>
#include <new>
#include <ostream>

#include "library/core/exception.h"

// The count and the length, followed by the units and a terminating zero in one allocation.
struct String::Rep {
  // Starts at 1 for the String that Allocate returns, whose private constructor takes over this
  // count without adding to it.
  std::atomic<int32_t> refs{1};

  // The units begin right behind the header, so this pointer is meaningful only for a Rep placed
  // in a block that Allocate sized.
  char16_t* Units() noexcept { return reinterpret_cast<char16_t*>(this + 1); }
};

namespace {

constexpr char16_t REPLACEMENT = 0xFFFD;

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

String::String(const String& other) noexcept
    : data_(other.data_), length_(other.length_), rep_(other.rep_) {
  // Relaxed order is enough here: the source already holds a count, so the block cannot go away
  // during the copy.
  if (rep_ != nullptr) rep_->refs.fetch_add(1, std::memory_order_relaxed);
}

String::String(String&& other) noexcept
    : data_(other.data_), length_(other.length_), rep_(other.rep_) {
  // The count moves along with the pointer. Clearing the source makes it null and keeps its
  // destructor from dropping a count it no longer owns.
  other.data_ = nullptr;
  other.length_ = 0;
  other.rep_ = nullptr;
}

String& String::operator=(const String& other) noexcept {
  // The new value is counted before the old one is dropped, so assigning a String to itself works;
  // the swapped-out value is released when `copy` goes out of scope.
  String copy(other);
  std::swap(data_, copy.data_);
  std::swap(length_, copy.length_);
  std::swap(rep_, copy.rep_);
  return *this;
}

String& String::operator=(String&& other) noexcept {
  String taken(std::move(other));
  std::swap(data_, taken.data_);
  std::swap(length_, taken.length_);
  std::swap(rep_, taken.rep_);
  return *this;
}

String::~String() {
  // fetch_sub returns the count before the subtraction, so 1 means this was the last holder. The
  // acquire-release order makes every other thread's earlier use of the units happen before the
  // block is freed.
  if (rep_ != nullptr && rep_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    rep_->~Rep();
    ::operator delete(rep_);
  }
}

// Returns a String that owns a new block and passes its writable units out through `units`. The
// caller must fill them before sharing the String, since text is immutable from then on.
String String::Allocate(int32_t length, char16_t** units) {
  if (length < 0) throw IllegalArgumentException(u"negative string length");
  // One extra unit holds the terminating zero: a length of 3 takes the header plus 8 bytes.
  // Widening to size_t first keeps the addition from overflowing at the largest length.
  void* block = ::operator new(sizeof(Rep) + sizeof(char16_t) * (static_cast<size_t>(length) + 1));
  Rep* rep = new (block) Rep;
  *units = rep->Units();
  (*units)[length] = 0;
  return String(rep, *units, length);
}

String String::FromUtf16(const char16_t* units, int32_t length) {
  if (units == nullptr) return nullptr;
  char16_t* out;
  // A negative length throws here, before memcpy could turn it into a huge size.
  String s = Allocate(length, &out);
  std::memcpy(out, units, sizeof(char16_t) * static_cast<size_t>(length));
  return s;
}

String String::FromUtf16(std::u16string_view units) {
  if (units.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw IllegalArgumentException(u"text too long");
  }
  // An empty view may carry a null pointer, which the other overload would turn into a null
  // String; the literal keeps the result empty instead.
  return FromUtf16(units.data() ? units.data() : u"", static_cast<int32_t>(units.size()));
}

String String::FromUtf8(const char* utf8) {
  if (utf8 == nullptr) return nullptr;
  return FromUtf8(std::string_view(utf8));
}

String String::FromUtf8(std::string_view utf8) {
  // Each byte gives at most one unit, so the byte count bounds the length: the units are written
  // into a buffer of that size, which is cut to what was written.
  std::u16string units(utf8.size(), u'\0');
  char16_t* out = units.data();
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
      *out++ = lead;
      ++p;
      continue;
    }
    int extra;
    char32_t code;
    char32_t lowest;
    // Leads 0xC0 and 0xC1 could only start overlong forms, 0xF5 and up lie past U+10FFFF, and 0x80
    // to 0xBF are continuation bytes, so all of these fall to the last branch. For E2 82 AC the
    // lead gives 2, and the two steps below make 0x82 and then 0x20AC.
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, code = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, code = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, code = lead & 0x07, lowest = 0x10000;
    } else {
      *out++ = REPLACEMENT;
      ++p;
      continue;
    }
    // A malformed sequence is replaced by one U+FFFD for its longest valid start, as the usual
    // decoders do; the next byte is read afresh.
    int taken = 1;
    bool valid = true;
    for (; taken <= extra; ++taken) {
      // The end test must come first, as it keeps a cut-off sequence from reading beyond the
      // input.
      if (p + taken >= end || (p[taken] & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      code = (code << 6) | (p[taken] & 0x3F);
      // Reject overlong forms, surrogates and values past U+10FFFF at the earliest byte.
      if (taken == 1) {
        const unsigned char second = p[1];
        // E0 80 would encode a value under 0x800, ED A0 begins the surrogates at 0xD800, F0 80
        // stays under 0x10000 and F4 90 reaches 0x110000. Stopping with `taken` at 1 consumes the
        // lead alone, so ED A0 80 yields three replacements.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
          valid = false;
          break;
        }
      }
    }
    if (!valid || code < lowest) {
      *out++ = REPLACEMENT;
      // `taken` counts the lead and the continuation bytes accepted so far. For E2 82 41 it is 2,
      // giving one replacement, and 41 is then decoded as "A".
      p += taken;
      continue;
    }
    if (code >= 0x10000) {
      // Splits the 20 bits left after the subtraction into two halves of ten: U+1F600 leaves
      // 0xF600, which gives 0xD83D and 0xDE00.
      code -= 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (code >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      *out++ = static_cast<char16_t>(code);
    }
    p += extra + 1;
  }
  return FromUtf16(std::u16string_view(units.data(), static_cast<size_t>(out - units.data())));
}

String String::FromInt(int64_t value) {
  // The longest result, -9223372036854775808, takes 20 characters and a zero.
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
  char16_t* out;
  String s = Allocate(n, &out);
  for (int i = 0; i < n; ++i) out[i] = static_cast<char16_t>(digits[i]);
  return s;
}

int32_t String::Length() const {
  if (data_ == nullptr) [[unlikely]]
    throw NullPointerException();
  return length_;
}

char16_t String::CharAt(int32_t index) const {
  if (data_ == nullptr) [[unlikely]]
    throw NullPointerException();
  // As unsigned, a negative index becomes a huge value, so one comparison rejects both ends: -1
  // turns into 4294967295.
  if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(length_)) [[unlikely]] {
    throw IndexOutOfBoundsException(u"Index " + FromInt(index) + u" out of bounds for length " +
                                    FromInt(length_));
  }
  return data_[index];
}

// The view borrows the units and must not outlive the last String that holds them.
std::u16string_view String::View() const {
  if (data_ == nullptr) [[unlikely]]
    throw NullPointerException();
  return std::u16string_view(data_, static_cast<size_t>(length_));
}

std::string String::ToUtf8() const {
  std::string out;
  if (data_ == nullptr) return out;
  // A lower bound, not the final size: a unit gives one to three bytes, and a surrogate pair gives
  // four.
  out.reserve(static_cast<size_t>(length_));
  for (int32_t i = 0; i < length_; ++i) {
    char32_t code = data_[i];
    if (IsHighSurrogate(data_[i]) && i + 1 < length_ && IsLowSurrogate(data_[i + 1])) {
      // Undoes the split made by FromUtf8. The extra increment skips the low half, which would
      // otherwise be seen as unpaired.
      code = 0x10000 + ((code - 0xD800) << 10) + (data_[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(data_[i]) || IsLowSurrogate(data_[i])) {
      code = REPLACEMENT;
    }
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

int32_t String::GetHashCode() const noexcept {
  // Unsigned arithmetic lets the sum wrap without undefined behaviour. "AB" gives 65 * 31 + 66 =
  // 2081; the empty text gives 0, as null does.
  uint32_t hash = 0;
  for (int32_t i = 0; i < length_; ++i) hash = hash * 31 + data_[i];
  return static_cast<int32_t>(hash);
}

int32_t String::CompareTo(const String& other) const noexcept {
  if (data_ == nullptr || other.data_ == nullptr) {
    return (data_ != nullptr) - (other.data_ != nullptr);
  }
  const int32_t common = length_ < other.length_ ? length_ : other.length_;
  for (int32_t i = 0; i < common; ++i) {
    if (data_[i] != other.data_[i]) return data_[i] < other.data_[i] ? -1 : 1;
  }
  // With an equal common part the shorter text sorts first, so "ab" comes before "abc".
  return (length_ > other.length_) - (length_ < other.length_);
}

bool operator==(const String& a, const String& b) noexcept {
  // If either is null the pointers match only when both are, so null never equals "".
  if (a.data_ == nullptr || b.data_ == nullptr) return a.data_ == b.data_;
  return a.length_ == b.length_ &&
         (a.data_ == b.data_ ||
          std::memcmp(a.data_, b.data_, sizeof(char16_t) * static_cast<size_t>(a.length_)) == 0);
}

std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
  return a.CompareTo(b) <=> 0;
}

String operator+(const String& a, const String& b) {
  // Null counts as length 0, so adding two nulls gives an empty String, not null.
  const int32_t lengthA = a.data_ ? a.length_ : 0;
  const int32_t lengthB = b.data_ ? b.length_ : 0;
  // The sum is formed in 64 bits, because two large lengths could overflow 32 bits before the
  // test.
  if (static_cast<int64_t>(lengthA) + lengthB > std::numeric_limits<int32_t>::max()) {
    throw IllegalArgumentException(u"text too long");
  }
  char16_t* out;
  String s = String::Allocate(lengthA + lengthB, &out);
  if (lengthA) std::memcpy(out, a.data_, sizeof(char16_t) * static_cast<size_t>(lengthA));
  if (lengthB) std::memcpy(out + lengthA, b.data_, sizeof(char16_t) * static_cast<size_t>(lengthB));
  return s;
}

std::ostream& operator<<(std::ostream& out, const String& s) {
  return out << (s.IsNull() ? std::string("null") : s.ToUtf8());
}
