#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/table.h"

namespace marrowtide::pack {

// Numbers of content written beside the master tables, such as opponents and maps: a number as it
// stands, or "@table.key" for the place of that row of content/tables/table.tsv. Each table is
// read once.
class TableReferences {
 public:
  explicit TableReferences(const std::filesystem::path& content);

  // The table of that name; a missing one raises ContentError at `file`:`line`.
  const TableSource& Table(const std::string& name, const std::string& file, int line);

  // `word` as a number; `table`, when set, is the table that a reference must name. A reference
  // to no row, to another table or a word that is no number raises ContentError.
  int32_t Number(const std::string& word, const std::string& file, int line,
                 const std::string& table = "");

  // The numbers of a space-separated list.
  std::vector<int32_t> List(const std::string& cell, const std::string& file, int line,
                            const std::string& table = "");

 private:
  std::filesystem::path tables_;
  std::map<std::string, TableSource> cache_;
};

// The words of a text, split at white space.
std::vector<std::string> Words(const std::string& text);

}  // namespace marrowtide::pack
