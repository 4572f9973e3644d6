#pragma once

// Texts made from bytes, characters and numbers: UTF-8 with the byte-order mark skipped, the
// game's own Shift_JIS decoding, and the Java-style `ValueOf` family.
//
// Shift_JIS follows code page 932 (the Windows form). A byte 0x81–0x9F or 0xE0–0xEA leads a
// two-byte code with whatever byte follows; a lead byte at the very end raises
// IndexOutOfBoundsException; a code that the table lacks decodes to U+0000 rather than being
// dropped, so old saves keep their lengths.

#include <cstdint>

#include "library/core/core.h"

namespace java::lang {

class JString {
 public:
  JString() = delete;

  static String New();
  static String New(const String& value);
  // UTF-8; a leading EF BB BF is skipped when the array is longer than 2 bytes.
  static String New(const Array<int8_t>& bytes);
  // UTF-8, without skipping a mark.
  static String New(const Array<int8_t>& bytes, int32_t off, int32_t len);
  static String New(const Array<int8_t>& bytes, const String& enc);
  static String New(const Array<int8_t>& bytes, int32_t off, int32_t len, const String& enc);

  // "True" or "False".
  static String ValueOf(bool b);
  static String ValueOf(char16_t c);
  static String ValueOf(const Array<char16_t>& data);
  static String ValueOf(const Array<char16_t>& data, int32_t offset, int32_t count);
  static String ValueOf(int32_t i);
  static String ValueOf(int64_t l);
  static String ValueOf(double d);
  static String ValueOf(float f);
  // "null" for null, else the object's own text.
  static String ValueOf(Ptr<Object> obj);
};

}  // namespace java::lang
