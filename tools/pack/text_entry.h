#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowtide::pack {

// The bytes of a text entry of an archive: the file as it stands, less the one final line feed
// that editors add. The game splits such texts itself and keeps a carriage return, a byte-order
// mark or a broken sequence in what it reads, so a text holding one, a U+FFFD or a character
// that is not UTF-8 is refused, naming its file and line.
std::vector<uint8_t> PackText(const std::string& path);

}  // namespace marrowtide::pack
