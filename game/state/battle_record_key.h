#pragma once

#include <cstdint>
#include <string_view>

#include "library/core/array.h"

class Settings;

namespace marrowtide::main {

// The key with which every net-battle upload record is scrambled: the records that players upload
// and the free-battle opponents that ship with the game. It is six signed bytes, from the setting
// KEY_BATTLE_RECORD_KEY as six integers from -128 to 127 separated by commas; missing or
// malformed, the built-in bytes hold. Records written under one key read only under the same
// key, so every player and the opponents' archive must share it.
struct BattleRecordKey {
  static constexpr std::string_view KEY_BATTLE_RECORD_KEY = "battle_record_key";
  static constexpr int32_t BYTES = 6;

  static Array<int8_t> Default();
  static Array<int8_t> Get(const Settings& settings);
};

}  // namespace marrowtide::main
