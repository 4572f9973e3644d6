#include "tools/pack/list_file.h"

#include <stdexcept>

namespace marrowtide::pack {

void ListFile::Set(int number, const std::string& entry) {
  if (number < 0) throw std::invalid_argument("negative number " + std::to_string(number));
  if (Has(number)) throw std::invalid_argument("number " + std::to_string(number) + " taken twice");
  if (entry.find_first_of("\t\r\n") != std::string::npos)
    throw std::invalid_argument("a tab or line break in \"" + entry + "\"");
  // The reader trims each line, so a blank entry would read as a hole all the same.
  if (entry.empty()) throw std::invalid_argument("empty entry " + std::to_string(number));
  entries_[number] = entry;
}

std::string ListFile::Write() const {
  std::string out;
  for (const auto& [number, entry] : entries_) {
    if (!out.empty()) out += '\n';
    out += std::to_string(number) + '\t' + entry;
  }
  return out;
}

}  // namespace marrowtide::pack
