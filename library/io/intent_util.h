#pragma once

#include <cstdint>
#include <string_view>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

class Settings;
namespace selka::tessel::util {
class SecureString;
}

namespace selka::tessel::util {

// The text packets that the maker's sibling applications exchange with this one through the
// platform's intents: the payload as a Huffman blob with its CRC64 in front, the whole XORed
// with the packet key and written as Base64 text.
//
// The packet key is 44 bytes: the eleven integers of the setting KEY_PACKET_KEY, each giving
// four bytes, least significant first. Both sides of an exchange must use the same integers.
class IntentUtil {
 public:
  IntentUtil() = delete;

  static constexpr std::string_view KEY_PACKET_KEY = "intent_packet_key";
  static constexpr int PACKET_KEY_INTS = 11;

  // The packet text of `sendData` (an empty payload stays empty inside).
  static Ref<SecureString> PackSendData(const Array<uint8_t>& sendData);
  // The payload of a received packet. Text that is not Base64 raises NullPointerException, a
  // packet shorter than its checksum IllegalArgumentException, a failed checksum Exception, a
  // body that is not a blob the compressor's errors.
  static Array<uint8_t> UnpackReceivedData(const String& receivedData);

  // The 44 key bytes built from the settings' integers; exposed for the tests.
  static Array<uint8_t> PacketKey(const Settings& settings);
  // The integers used when the settings name none (or not eleven).
  static Array<int32_t> DefaultPacketKey();

 private:
  static Array<uint8_t> AddCrcTo(const Array<uint8_t>& sendData);
  static Ref<SecureString> EncodeSendData(const Array<uint8_t>& sendData);
  static Array<uint8_t> DecodeReceivedData(const String& receivedData);
  static Array<uint8_t> RemoveCrcFrom(const Array<uint8_t>& receivedData);
};

}  // namespace selka::tessel::util
