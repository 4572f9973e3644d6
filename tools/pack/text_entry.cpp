/*
 * Turns a text file into the bytes of an archive entry, passing it piece by piece through
 * CheckUtf8 so that an error can name its line.
 */
#include "tools/pack/text_entry.h"

#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"
#include "tools/pack/translation.h"

namespace marrowtide::pack {

std::vector<uint8_t> PackText(const std::string& path) {
  std::string text = ReadFile(path);
  if (text.starts_with("\xEF\xBB\xBF")) throw ContentError(path, 1, "a byte-order mark");
  if (text.ends_with('\n')) text.pop_back();
  int line = 1;
  // The bound includes text.size() so that an empty last line is visited: "a\n" gives pieces at 0
  // and 2, then start is 3.
  for (size_t start = 0; start <= text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string piece = text.substr(start, end - start);
    if (piece.find('\r') != std::string::npos)
      throw ContentError(path, line, "a carriage return: lines end with a line feed alone");
    CheckUtf8(piece, path, line);
    start = end + 1;
  }
  return {text.begin(), text.end()};
}

}  // namespace marrowtide::pack
