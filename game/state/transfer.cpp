// The transfer password that carries byte data from one device to another, the range conversion
// of the screens, and the build-assist and high-speed keys of the play screen.

#include "game/data/player_facts.h"
#include "game/ext/ex_byte.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/io/base64.h"
#include "library/io/byte_cast.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "library/io/encrypter.h"
#include "library/io/property.h"

namespace marrowtide::main {

using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::ui::Canvas;
using selka::tessel::util::Base64;
using selka::tessel::util::Compressor;
using selka::tessel::util::CRC64;
using selka::tessel::util::Encrypter;

namespace {

// The transfer key: the six byte values of the setting KEY_TRANSFER_KEY, separated by commas;
// missing or malformed, the built-in values hold. A password decodes only under the key that
// made it. The key is used for this coding alone; the record key stays the current one.
constexpr std::string_view KEY_TRANSFER_KEY = "transfer_key";
constexpr int32_t TRANSFER_KEY_LENGTH = 6;
constexpr int32_t DEFAULT_TRANSFER_KEY[TRANSFER_KEY_LENGTH] = {0x4B, 0xE2, 0x17, 0x9C, 0x38, 0xD5};
constexpr int32_t BYTE_MASK = 0xFF;
constexpr int32_t BITS_PER_BYTE = 8;
constexpr int32_t BUILD_ASSIST_ON = 1;
constexpr int32_t BUILD_ASSIST_OFF = 0;

Array<uint8_t> TransferKey() {
  Array<int32_t> fallback(TRANSFER_KEY_LENGTH);
  for (int32_t i = 0; i < TRANSFER_KEY_LENGTH; ++i) fallback[i] = DEFAULT_TRANSFER_KEY[i];
  Array<int32_t> values = Settings::Global().GetInts(KEY_TRANSFER_KEY, fallback);
  if (values.IsNull() || values.Length() != TRANSFER_KEY_LENGTH) values = fallback;
  Array<uint8_t> key(TRANSFER_KEY_LENGTH);
  for (int32_t i = 0; i < TRANSFER_KEY_LENGTH; ++i) {
    key[i] = static_cast<uint8_t>(values[i] & BYTE_MASK);
  }
  return key;
}

}  // namespace

String AppData::PasswordEncode(const Array<int8_t>& src) {
  const Array<uint8_t> packed = Compressor::Compress(ToUnsigned(src));
  Array<uint8_t> buffer(CRC64::SIZE + packed.Length());
  const uint64_t sum = static_cast<uint64_t>(CRC64::GetValue(packed));
  for (int32_t i = 0; i < CRC64::SIZE; ++i) {
    buffer[i] = static_cast<uint8_t>(sum >> (BITS_PER_BYTE * i));
  }
  for (int32_t i = 0; i < packed.Length(); ++i) buffer[CRC64::SIZE + i] = packed[i];
  Encrypter::Encode(buffer, TransferKey());
  return Base64::Encode(buffer);
}

Array<int8_t> AppData::PassworDecode(const String& src) {
  const Array<uint8_t> buffer = Base64::Decode(src);
  if (buffer.IsNull() || buffer.Length() < CRC64::SIZE) return nullptr;
  Encrypter::Decode(buffer, TransferKey());
  uint64_t stored = 0;
  for (int32_t i = 0; i < CRC64::SIZE; ++i) {
    stored |= static_cast<uint64_t>(buffer[i]) << (BITS_PER_BYTE * i);
  }
  Array<uint8_t> packed(buffer.Length() - CRC64::SIZE);
  for (int32_t i = 0; i < packed.Length(); ++i) packed[i] = buffer[CRC64::SIZE + i];
  if (static_cast<uint64_t>(CRC64::GetValue(packed)) != stored) return nullptr;
  // A password is typed in by hand; packed bytes that pass the checksum and still do not expand
  // are as malformed as any other.
  try {
    return ToSigned(Compressor::Expand(packed));
  } catch (const IllegalArgumentException&) {
    return nullptr;
  } catch (const IndexOutOfBoundsException&) {
    return nullptr;
  }
}

float AppData::RateConvert(float x, float c1_min, float c1_max, float c2_min, float c2_max,
                           bool ch_limit) {
  if (ch_limit) {
    const bool rising = c1_min <= c1_max;
    if (rising ? x < c1_min : x > c1_min) return c2_min;
    if (rising ? x > c1_max : x < c1_max) return c2_max;
  }
  const float span = c1_max - c1_min;
  if (span == 0.0f) return c2_min;
  return (x - c1_min) * (c2_max - c2_min) / span + c2_min;
}

bool AppData::UpdateBuildAssistButton() {
  if (!canvas_->CheckKeyPulse(Canvas::KEY_POUND)) return false;
  int32_t& assist = save_->ints[SAVEI_BUILD_ASSIST];
  assist = assist != BUILD_ASSIST_OFF ? BUILD_ASSIST_OFF : BUILD_ASSIST_ON;
  return true;
}

// The switch holds 0 while high speed is on.
bool AppData::UpdateHighSpeedButton() {
  if (!canvas_->CheckKeyPulse(Canvas::KEY_9)) return false;
  const Ptr<data::PlayerFacts> player = GetPlayer();
  if (player->GetHighSpeedTime() > 0) {
    const Ptr<ext::util::ExByte> enable = player->GetHighSpeedSwitch();
    enable->Set(enable->Get() != 0 ? 0 : 1);
  }
  return true;
}

}  // namespace marrowtide::main
