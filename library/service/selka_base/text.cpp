#include "library/service/selka_base/text.h"

#include <cstring>

#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/string_ex.h"
#include "library/io/byte_cast.h"

namespace selka::tessel::system::text {

std::u16string ReplaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to) {
  std::u16string out;
  if (from.empty()) return std::u16string(s);
  size_t at = 0;
  for (size_t found; (found = s.find(from, at)) != std::u16string_view::npos;) {
    out.append(s.substr(at, found - at)).append(to);
    at = found + from.size();
  }
  out.append(s.substr(at));
  return out;
}

String Trim(const String& s) {
  std::u16string_view v = View(s);
  while (!v.empty() && v.front() <= u' ') v.remove_prefix(1);
  while (!v.empty() && v.back() <= u' ') v.remove_suffix(1);
  return String::FromUtf16(v);
}

Array<int8_t> Utf8(const String& s) {
  if (s.IsNull()) return nullptr;
  return java::lang::StringEx::GetBytes(s);
}

String FromUtf8(const Array<int8_t>& bytes) {
  if (bytes.IsNull()) return nullptr;
  return java::lang::JString::New(bytes);
}

Array<uint8_t> Unsigned(const Array<int8_t>& bytes) { return io::ToUnsigned(bytes); }
Array<int8_t> Signed(const Array<uint8_t>& bytes) { return io::ToSigned(bytes); }

bool SameBytes(const Array<int8_t>& a, const Array<int8_t>& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  return a.Length() == b.Length() &&
         (a.Length() == 0 || std::memcmp(a.Data(), b.Data(), static_cast<size_t>(a.Length())) == 0);
}

int32_t ParseInt(const String& s) { return java::lang::JInteger::ParseInt(s); }
int64_t ParseLong(const String& s) { return java::lang::JLong::ParseLong(s); }

int32_t AnswerCode(const Array<int8_t>& block) {
  uint32_t value = 0;
  for (int32_t i = 0; i < 4; ++i) {
    value = value << 8 | (i < block.Length() ? static_cast<uint8_t>(block[i]) : 0u);
  }
  return static_cast<int32_t>(value);
}

}  // namespace selka::tessel::system::text
