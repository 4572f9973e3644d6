#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Settings;

namespace marrowtide::pack {

// Whether the game descrambles the packaged file `name` (its path below "Data/") on reading:
// top-level files that end in ".dat" or ".bytes". Files in folders are stored plain.
bool IsScrambled(const std::string& name);

// XORs the bytes with the record key, repeated from the first byte; the game's reader undoes it
// with the same step. An empty key raises std::invalid_argument unless there are no bytes.
void Scramble(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& key);

// The game's record key, from the same setting with the same default as the game reads it, so
// that what the build scrambles the game descrambles.
std::vector<uint8_t> RecordKeyBytes(const Settings& settings);

// The name by which the game asks for the packaged file at `path`: the path without its density
// and language folders ("English.lproj/xls.dat" is found for "xls.dat"). The game descrambles by
// the name it asked for, so a language variant of a top-level data file is scrambled too.
std::string AskedName(const std::string& path);

// The bytes of the packaged file at `path` as they are stored: scrambled with the record key of
// `settings` where the game descrambles them, else unchanged.
std::vector<uint8_t> AsPackaged(const std::string& name, std::vector<uint8_t> bytes,
                                const Settings& settings);

}  // namespace marrowtide::pack
