/*
 * Turns a list of integer words into the byte key for the save records. Get takes the words from
 * the settings, puts the built-in ones in their place when they are unusable, and hands them to
 * Expand, which does the byte work.
 */
#include "game/state/record_key.h"

#include <algorithm>

#include "library/core/settings.h"

namespace marrowtide::main {

namespace {

// Any fixed words serve, as long as every record is written and read with the same ones.
constexpr int32_t DEFAULT_WORDS[RecordKey::WORDS] = {0x5D1C7A23, 0x2F86B04E, 0x71A3E95C, 0x0B4D62F7,
                                                     0x46E01B88, 0x3C97D5A1, 0x6A2F4C0D, 0x19B8E376,
                                                     0x57C60A92, 0x24F15DB3, 0x7E0A89C4};

constexpr int32_t BYTES_PER_WORD = 4;

}  // namespace

Array<int32_t> RecordKey::DefaultWords() {
  Array<int32_t> words(WORDS);
  std::copy(std::begin(DEFAULT_WORDS), std::end(DEFAULT_WORDS), words.Data());
  return words;
}

Array<uint8_t> RecordKey::Expand(const Array<int32_t>& words) {
  Array<uint8_t> key(words.Length() * BYTES_PER_WORD);
  for (int32_t i = 0; i < key.Length(); ++i) {
    const uint32_t word = static_cast<uint32_t>(words[i / BYTES_PER_WORD]);
    // Shifting fixes the byte order on every machine: 0x01020304 gives 04, 03, 02, 01.
    key[i] = static_cast<uint8_t>(word >> (8 * (i % BYTES_PER_WORD)));
  }
  return key;
}

Array<uint8_t> RecordKey::Get(const Settings& settings) {
  Array<int32_t> words = settings.GetInts(KEY_RECORD_KEY, DefaultWords());
  // A list of another length is dropped whole, since it would expand to a key of another size.
  if (words.IsNull() || words.Length() != WORDS) words = DefaultWords();
  return Expand(words);
}

}  // namespace marrowtide::main
