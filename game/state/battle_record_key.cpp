#include "game/state/battle_record_key.h"

#include <algorithm>

#include "library/core/settings.h"

namespace marrowtide::main {

namespace {

// Any fixed bytes serve, as long as every record is written and read with the same ones.
constexpr int8_t DEFAULT_BYTES[BattleRecordKey::BYTES] = {0x3B, -0x5E, 0x17, -0x2C, 0x69, -0x0F};

}  // namespace

Array<int8_t> BattleRecordKey::Default() {
  Array<int8_t> key(BYTES);
  std::copy(std::begin(DEFAULT_BYTES), std::end(DEFAULT_BYTES), key.Data());
  return key;
}

Array<int8_t> BattleRecordKey::Get(const Settings& settings) {
  Array<int32_t> fallback(BYTES);
  for (int32_t i = 0; i < BYTES; ++i) fallback[i] = DEFAULT_BYTES[i];
  const Array<int32_t> values = settings.GetInts(KEY_BATTLE_RECORD_KEY, fallback);
  if (values.IsNull() || values.Length() != BYTES) return Default();
  Array<int8_t> key(BYTES);
  for (int32_t i = 0; i < BYTES; ++i) {
    if (values[i] < -128 || values[i] > 127) return Default();
    key[i] = static_cast<int8_t>(values[i]);
  }
  return key;
}

}  // namespace marrowtide::main
