#pragma once

#include <cstdint>
#include <string_view>

#include "library/core/array.h"

class Settings;

namespace marrowtide::main {

// The key with which every record of the save store is scrambled. It is 44 bytes: the eleven
// words of the setting KEY_RECORD_KEY, each giving its four bytes lowest first. The setting holds
// the words as eleven integers separated by commas; missing or malformed, the built-in words hold.
// Saves written under one key read only under the same key.
struct RecordKey {
  static constexpr std::string_view KEY_RECORD_KEY = "record_key";
  static constexpr int32_t WORDS = 11;

  static Array<int32_t> DefaultWords();
  // The key bytes from the words.
  static Array<uint8_t> Expand(const Array<int32_t>& words);
  static Array<uint8_t> Get(const Settings& settings);
};

}  // namespace marrowtide::main
