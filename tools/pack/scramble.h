#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowtide::pack {

// Whether the game descrambles the packaged file `name` (its path below "Data/") on reading:
// top-level files that end in ".dat" or ".bytes". Files in folders are stored plain.
bool IsScrambled(const std::string& name);

// XORs the bytes with the record key, repeated from the first byte; the game's reader undoes it
// with the same step. An empty key raises std::invalid_argument unless there are no bytes.
void Scramble(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& key);

}  // namespace marrowtide::pack
