// Upload records of other players and of the free-battle archive: the record is checked and
// expanded, and the payload it holds is read as a team. Another player may send any bytes, so
// every input must give a team or the refusal (no payload, or the reader's error): never a crash,
// a hang or an allocation beyond what the bytes can hold. The first byte of the input chooses
// what the rest is: 0 a record as it arrives, 1 a payload that passed the checks, 2 a payload that
// is sealed as the own game seals it and must come back unchanged from the check.

#include <cstddef>
#include <cstdint>

#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/net_battle_data.h"
#include "game/state/app_data.h"
#include "game/state/battle_record_key.h"
#include "library/core/core.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/io/byte_cast.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "library/util/config.h"

namespace {

using marrowtide::game::NetBattleData;
using marrowtide::game::NetForce;

enum Mode : uint8_t { RECORD = 0, PAYLOAD = 1, SEALED = 2 };

bool Same(const Array<int8_t>& a, const Array<int8_t>& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); i++) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

Array<int8_t> Seal(const Array<int8_t>& payload) {
  const Array<uint8_t> packed =
      selka::tessel::util::Compressor::Compress(selka::tessel::io::ToUnsigned(payload));
  const uint64_t crc = static_cast<uint64_t>(selka::tessel::util::CRC64::GetValue(packed));
  Array<int8_t> record(NetBattleData::CHECKSUM_BYTES + packed.Length());
  for (int32_t i = 0; i < NetBattleData::CHECKSUM_BYTES; ++i)
    record[i] = static_cast<int8_t>(crc >> (8 * (NetBattleData::CHECKSUM_BYTES - 1 - i)));
  for (int32_t i = 0; i < packed.Length(); ++i)
    record[NetBattleData::CHECKSUM_BYTES + i] = static_cast<int8_t>(packed[i]);
  const Array<int8_t> key = marrowtide::main::BattleRecordKey::Get(Settings::Global());
  for (int32_t i = 0; i < record.Length(); ++i)
    record[i] = static_cast<int8_t>(record[i] ^ key[i % key.Length()]);
  return record;
}

// The team of a payload; a refusal is the reader's error.
void ReadTeam(const Array<int8_t>& payload) {
  Ref<NetBattleData> nb = New<NetBattleData>();
  nb->forceData_ = payload;
  try {
    Ref<NetForce> force = nb->CreateNetForce();
    // Every member was read from bytes of its own.
    if (force->human_->Size() + force->monster_->Size() > payload.Length()) __builtin_trap();
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::DEBUG = false;
  selka::common::cfg::Config::PRINT = false;
  marrowtide::main::AppData::CreateForTools();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  Array<int8_t> data(static_cast<int32_t>(size - 1));
  for (size_t i = 1; i < size; ++i)
    data[static_cast<int32_t>(i - 1)] = static_cast<int8_t>(bytes[i]);
  switch (bytes[0] % 3) {
    case RECORD: {
      const Array<int8_t> payload = NetBattleData::Decompress(data);
      if (!payload.IsNull()) ReadTeam(payload);
      break;
    }
    case PAYLOAD:
      ReadTeam(data);
      break;
    case SEALED:
      if (data.Length() == 0) break;
      if (!Same(NetBattleData::Decompress(Seal(data)), data)) __builtin_trap();
      break;
  }
  Collect();
  return 0;
}
