#include "library/io/intent_util.h"

#include <algorithm>

#include "library/core/exception.h"
#include "library/core/settings.h"
#include "library/core/values/secure_string.h"
#include "library/io/base64.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "library/io/encrypter.h"

namespace selka::tessel::util {

namespace {

constexpr int CRC_BYTES = 8;

// Any fixed integers serve, as long as both sides of an exchange use the same ones.
constexpr int32_t DEFAULT_PACKET_KEY[IntentUtil::PACKET_KEY_INTS] = {
    0x3A7C5E19, 0x6B2D4F81, 0x1E9A7C53, 0x7F04B2D6, 0x52C8E1A7, 0x0D6F3B94,
    0x48E2A7C1, 0x2B95D06E, 0x61F7C83A, 0x35AE9D12, 0x7C1B64E5};

}  // namespace

Array<int32_t> IntentUtil::DefaultPacketKey() {
  Array<int32_t> ints(PACKET_KEY_INTS);
  std::copy(std::begin(DEFAULT_PACKET_KEY), std::end(DEFAULT_PACKET_KEY), ints.Data());
  return ints;
}

Array<uint8_t> IntentUtil::PacketKey(const Settings& settings) {
  Array<int32_t> ints = settings.GetInts(KEY_PACKET_KEY, DefaultPacketKey());
  if (ints.IsNull() || ints.Length() != PACKET_KEY_INTS) ints = DefaultPacketKey();
  Array<uint8_t> key(PACKET_KEY_INTS * 4);
  for (int i = 0; i < PACKET_KEY_INTS; ++i) {
    const uint32_t v = static_cast<uint32_t>(ints[i]);
    for (int b = 0; b < 4; ++b) key[4 * i + b] = static_cast<uint8_t>(v >> (8 * b));
  }
  return key;
}

Array<uint8_t> IntentUtil::AddCrcTo(const Array<uint8_t>& sendData) {
  const uint64_t crc = static_cast<uint64_t>(CRC64::GetValue(sendData));
  Array<uint8_t> out(CRC_BYTES + sendData.Length());
  for (int i = 0; i < CRC_BYTES; ++i)
    out[i] = static_cast<uint8_t>(crc >> (8 * (CRC_BYTES - 1 - i)));
  std::copy_n(sendData.Data(), sendData.Length(), out.Data() + CRC_BYTES);
  return out;
}

Ref<SecureString> IntentUtil::EncodeSendData(const Array<uint8_t>& sendData) {
  Encrypter::Encode(sendData, PacketKey(Settings::Global()));
  return New<SecureString>(Base64::Encode(sendData));
}

Array<uint8_t> IntentUtil::DecodeReceivedData(const String& receivedData) {
  const Array<uint8_t> bytes = Base64::Decode(receivedData);
  if (bytes.IsNull()) throw NullPointerException(u"IntentUtil: the packet is not Base64");
  Encrypter::Decode(bytes, PacketKey(Settings::Global()));
  return bytes;
}

Array<uint8_t> IntentUtil::RemoveCrcFrom(const Array<uint8_t>& receivedData) {
  if (receivedData.Length() < CRC_BYTES) {
    throw IllegalArgumentException(u"IntentUtil: the packet is shorter than its checksum");
  }
  uint64_t crc = 0;
  for (int i = 0; i < CRC_BYTES; ++i) crc = crc << 8 | receivedData[i];
  Array<uint8_t> body(receivedData.Length() - CRC_BYTES);
  std::copy_n(receivedData.Data() + CRC_BYTES, body.Length(), body.Data());
  if (static_cast<uint64_t>(CRC64::GetValue(body)) != crc) throw Exception();
  return body;
}

Ref<SecureString> IntentUtil::PackSendData(const Array<uint8_t>& sendData) {
  return EncodeSendData(AddCrcTo(Compressor::Compress(sendData)));
}

Array<uint8_t> IntentUtil::UnpackReceivedData(const String& receivedData) {
  return Compressor::Expand(RemoveCrcFrom(DecodeReceivedData(receivedData)));
}

}  // namespace selka::tessel::util
