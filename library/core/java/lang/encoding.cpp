/*
 * Converts between bytes and UTF-16 text by encoding name. UTF-8 goes to `String` and other names
 * go to an ICU converter, except that Shift_JIS is decoded through a table of its own. That table
 * is filled from ICU's code page 932 on first use and shared by later calls. Encoding to Shift_JIS
 * still uses the converter, since the table runs from bytes to text. The ICU conversions of whole
 * texts run twice, first to measure and then to fill.
 */
#include "library/core/java/lang/encoding.h"

#include <unicode/ucnv.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace java::lang::encoding {

namespace {

// The lead bytes of two-byte codes; rows 0xED, 0xEE and 0xFA to 0xFC are not among them.
bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA); }

constexpr uint8_t FIRST_ASCII = 0x01;
constexpr uint8_t LAST_ASCII = 0x7F;
constexpr uint8_t FIRST_KANA = 0xA1;
constexpr uint8_t LAST_KANA = 0xDF;
constexpr char16_t HALF_WIDTH_KANA = u'\uFF61';
constexpr int32_t LEAD_ROWS = 0x1F + 0x0B;  // 0x81–0x9F and 0xE0–0xEA

// The character-set library's name of code page 932.
constexpr const char* CP932 = "windows-31j";

// Packs the two lead ranges into consecutive rows: 0x81 to 0x9F give 0 to 30, and 0xE0 to 0xEA
// give 31 to 41. Callers test `IsLeadByte` first, as another byte can give a row outside the
// table.
int32_t RowOf(uint8_t lead) { return lead <= 0x9F ? lead - 0x81 : 0x1F + (lead - 0xE0); }

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter Open(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  Converter c(ucnv_open(name, &status));
  if (U_FAILURE(status)) return nullptr;
  return c;
}

// The code page 932 table, SJIS_UNICODE: one unit for every one-byte code and every code of the
// lead-byte rows, 0 where the code page defines nothing. Built once from the character-set
// library's code page, read without a lock afterwards.
struct ShiftJisTable {
  std::array<char16_t, 256> single{};
  std::array<std::array<char16_t, 256>, LEAD_ROWS> rows{};

  ShiftJisTable() {
    for (int b = FIRST_ASCII; b <= LAST_ASCII; ++b) single[b] = static_cast<char16_t>(b);
    for (int b = FIRST_KANA; b <= LAST_KANA; ++b) {
      // 0xA1 becomes U+FF61 and 0xDF becomes U+FF9F.
      single[b] = static_cast<char16_t>(HALF_WIDTH_KANA + (b - FIRST_KANA));
    }
    Converter c = Open(CP932);
    // Without the converter the rows stay 0, so two-byte codes decode to U+0000 while one-byte
    // codes still work.
    if (!c) return;
    UErrorCode status = U_ZERO_ERROR;
    // With the stop callback an undefined pair reports an error and its entry stays 0; the default
    // callback would put a substitute character there.
    ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int lead = 0x81; lead <= 0xEA; ++lead) {
      if (!IsLeadByte(static_cast<uint8_t>(lead))) continue;
      for (int trail = 0; trail < 256; ++trail) {
        const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        UChar out[4];
        status = U_ZERO_ERROR;
        ucnv_reset(c.get());
        const int32_t n = ucnv_toUChars(c.get(), out, 4, bytes, 2, &status);
        if (U_SUCCESS(status) && n == 1) rows[RowOf(static_cast<uint8_t>(lead))][trail] = out[0];
      }
    }
  }
};

const ShiftJisTable& SJIS_UNICODE() {
  // The first call builds the table, and C++ makes other threads wait for it. It is not freed, so
  // it can still be read while static objects are destroyed at exit.
  static const ShiftJisTable* table = new ShiftJisTable;
  return *table;
}

bool EqualsIgnoringAsciiCase(const String& name, std::u16string_view expected) {
  if (name.IsNull()) throw NullPointerException(u"encoding name is null");
  const std::u16string_view u = name.View();
  if (u.size() != expected.size()) return false;
  for (size_t i = 0; i < u.size(); ++i) {
    char16_t a = u[i];
    char16_t b = expected[i];
    if (a >= u'a' && a <= u'z') a = static_cast<char16_t>(a - u'a' + u'A');
    if (b >= u'a' && b <= u'z') b = static_cast<char16_t>(b - u'a' + u'A');
    if (a != b) return false;
  }
  return true;
}

Converter OpenNamed(const String& name) {
  Converter c = Open(name.ToUtf8().c_str());
  if (!c) throw IllegalArgumentException(u"'" + name + u"' is not a supported encoding name.");
  return c;
}

}  // namespace

bool IsShiftJis(const String& name) { return EqualsIgnoringAsciiCase(name, u"SHIFT_JIS"); }

bool IsUtf8(const String& name) { return EqualsIgnoringAsciiCase(name, u"UTF-8"); }

Array<int8_t> ToBytes(std::string_view bytes) {
  Array<int8_t> out(static_cast<int32_t>(bytes.size()));
  if (!bytes.empty()) std::memcpy(out.Data(), bytes.data(), bytes.size());
  return out;
}

char16_t ShiftJisUnit(int32_t code) {
  const ShiftJisTable& table = SJIS_UNICODE();
  if (code >= 0 && code < 256) return table.single[code];
  const int32_t lead = code >> 8;
  // The upper bound comes before the narrowing cast: 0x182A0 has lead 0x182, which would be cut to
  // 0x82 and pass as a lead byte.
  if (lead > 0xFF || !IsLeadByte(static_cast<uint8_t>(lead))) return 0;
  // 0x82A0 is read from row 1, column 0xA0, and gives U+3042.
  return table.rows[RowOf(static_cast<uint8_t>(lead))][code & 0xFF];
}

String DecodeShiftJis(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (!IsLeadByte(b)) {
      units += ShiftJisUnit(b);
      continue;
    }
    if (i + 1 >= bytes.size()) {
      throw IndexOutOfBoundsException(u"Shift_JIS: a lead byte ends the data");
    }
    // `++i` consumes the second byte, so 0x41 0x82 0xA0 gives two units.
    units += ShiftJisUnit(b << 8 | static_cast<uint8_t>(bytes[++i]));
  }
  return String::FromUtf16(units);
}

String Decode(std::string_view bytes, const String& name) {
  if (IsUtf8(name)) return String::FromUtf8(bytes);
  if (IsShiftJis(name)) return DecodeShiftJis(bytes);
  Converter c = OpenNamed(name);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = static_cast<int32_t>(bytes.size());
  const int32_t n = ucnv_toUChars(c.get(), nullptr, 0, bytes.data(), length, &status);
  // Measuring with no buffer normally ends in the overflow error, with `n` holding the needed
  // length; other failures are real.
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
    throw IllegalArgumentException(u"cannot decode in " + name);
  }
  // One unit more than needed lets ICU write its terminating zero, which the resize below cuts
  // off.
  std::u16string units(static_cast<size_t>(n) + 1, u'\0');
  // ICU calls return at once when `status` already holds an error, so the overflow from measuring
  // must be cleared.
  status = U_ZERO_ERROR;
  ucnv_toUChars(c.get(), units.data(), n + 1, bytes.data(), length, &status);
  if (U_FAILURE(status)) throw IllegalArgumentException(u"cannot decode in " + name);
  units.resize(static_cast<size_t>(n));
  return String::FromUtf16(units);
}

Array<int8_t> Encode(const String& text, const String& name) {
  if (text.IsNull()) throw NullPointerException(u"cannot encode a null text");
  if (IsUtf8(name)) return ToBytes(text.ToUtf8());
  Converter c = IsShiftJis(name) ? Open(CP932) : OpenNamed(name);
  // Matters for Shift_JIS alone, since `OpenNamed` throws by itself.
  if (!c) throw IllegalArgumentException(u"'" + name + u"' is not a supported encoding name.");
  UErrorCode status = U_ZERO_ERROR;
  // Characters that the encoding lacks become "?".
  ucnv_setSubstChars(c.get(), "?", 1, &status);
  const std::u16string_view units = text.View();
  const int32_t length = static_cast<int32_t>(units.size());
  status = U_ZERO_ERROR;
  const int32_t n = ucnv_fromUChars(c.get(), nullptr, 0, units.data(), length, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
    throw IllegalArgumentException(u"cannot encode in " + name);
  }
  std::string out(static_cast<size_t>(n) + 1, '\0');
  status = U_ZERO_ERROR;
  ucnv_fromUChars(c.get(), out.data(), n + 1, units.data(), length, &status);
  if (U_FAILURE(status)) throw IllegalArgumentException(u"cannot encode in " + name);
  out.resize(static_cast<size_t>(n));
  return ToBytes(out);
}

}  // namespace java::lang::encoding
