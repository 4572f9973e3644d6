#include <string>

#include "host/digest/digest.h"
#include "library/core/exception.h"
#include "library/io/base64.h"

#include "library/core/exception.h"
#include "library/io/md5.h"

namespace selka::tessel::util {

namespace {

std::span<const uint8_t> BytesOf(const Array<uint8_t>& bytes) {
  return {bytes.Data(), static_cast<size_t>(bytes.Length())};
}

Array<uint8_t> ToArray(const std::vector<uint8_t>& bytes) {
  Array<uint8_t> array(static_cast<int>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), array.Data());
  return array;
}

}  // namespace

String MD5::GetValue(const Array<uint8_t>& buf) {
  if (buf.IsNull()) {
    throw IllegalArgumentException(u"MD5.GetValue: no data");
  }
  static constexpr char HEX[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : host::digest::Md5(BytesOf(buf))) {
    text.push_back(HEX[b >> 4]);
    text.push_back(HEX[b & 0xF]);
  }
  return String::FromUtf8(text);
}

String Base64::Encode(const Array<uint8_t>& bytes) {
  if (bytes.IsNull()) {
    throw IllegalArgumentException(u"Base64.Encode: no data");
  }
  return String::FromUtf8(host::digest::Base64Encode(BytesOf(bytes)));
}

String Base64::Encode(const String& str) {
  const std::string utf8 = str.ToUtf8();
  return String::FromUtf8(
      host::digest::Base64Encode({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()}));
}

Array<uint8_t> Base64::Decode(const String& str) {
  if (str.IsNull()) {
    return Array<uint8_t>();
  }
  const auto bytes = host::digest::Base64Decode(str.ToUtf8());
  return bytes ? ToArray(*bytes) : Array<uint8_t>();
}

Array<uint8_t> Base64::Decode(const Array<uint8_t>& bytes) {
  if (bytes.IsNull()) {
    return Array<uint8_t>();
  }
  const auto decoded = host::digest::Base64Decode(
      {reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length())});
  return decoded ? ToArray(*decoded) : Array<uint8_t>();
}

}  // namespace selka::tessel::util
