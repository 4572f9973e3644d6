#pragma once

// Texts to bytes and back in an encoding named as the game names it: "UTF-8" and "Shift_JIS"
// above all, and whatever other name the character-set library knows. Shift_JIS is decoded by the
// game's own rules over the code page 932 table (see `JString`).

#include <cstdint>
#include <string_view>

#include "library/core/core.h"

namespace java::lang::encoding {

// Whether `name` is "Shift_JIS", ignoring case.
bool IsShiftJis(const String& name);
// Whether `name` is "UTF-8", ignoring case.
bool IsUtf8(const String& name);

// `bytes` decoded in the encoding `name`; an unknown name raises IllegalArgumentException and a
// null one NullPointerException.
String Decode(std::string_view bytes, const String& name);
// `text` encoded in the encoding `name`.
Array<int8_t> Encode(const String& text, const String& name);

// The Shift_JIS decoding of `bytes`: a lead byte without a second byte raises
// IndexOutOfBoundsException; a code outside the table decodes to U+0000.
String DecodeShiftJis(std::string_view bytes);

// The table's unit for a one-byte or two-byte code (lead × 256 + trail), or 0.
char16_t ShiftJisUnit(int32_t code);

Array<int8_t> ToBytes(std::string_view bytes);

}  // namespace java::lang::encoding
