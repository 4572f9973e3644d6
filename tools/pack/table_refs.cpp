/*
 * Resolves numbers and "@table.key" references for content outside the tables, parsing a table
 * when it is first asked for and keeping it. List splits a cell and hands each word to Number,
 * which calls Table for a reference and returns the row's place.
 */
#include "tools/pack/table_refs.h"

#include <sstream>

#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"

namespace fs = std::filesystem;

namespace marrowtide::pack {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TableReferences::TableReferences(const fs::path& content) : tables_(content / "tables") {}

// The returned reference stays valid while this object lives, because a map does not move its
// entries when others are added. A table that fails to parse is not kept, and its error names the
// table's own file, not the caller's.
const TableSource& TableReferences::Table(const std::string& name, const std::string& file,
                                          int line) {
  auto found = cache_.find(name);
  if (found != cache_.end()) return found->second;
  const fs::path path = tables_ / (name + ".tsv");
  if (!fs::exists(path)) throw ContentError(file, line, "no table " + name);
  return cache_.emplace(name, ParseTable(ReadFile(path.string()), path.string(), name))
      .first->second;
}

int32_t TableReferences::Number(const std::string& word, const std::string& file, int line,
                                const std::string& table) {
  if (!word.empty() && word[0] == '@') {
    const size_t dot = word.find('.');
    // There is no current table here to fall back on, so the short form "@key" is refused.
    if (dot == std::string::npos)
      throw ContentError(file, line, word + ": a reference is @table.key");
    // For "@units.hero" the dot is at 6, so five characters from 1 give "units".
    const std::string name = word.substr(1, dot - 1), key = word.substr(dot + 1);
    if (!table.empty() && name != table)
      throw ContentError(file, line, word + ": this column takes a row of " + table);
    const TableSource& source = Table(name, file, line);
    const auto place = source.keys.find(key);
    if (place == source.keys.end())
      throw ContentError(file, line, word + ": no such row in " + name);
    return place->second;
  }
  size_t used = 0;
  int32_t value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops at the first character it cannot use, so "12x" reads two of three characters and is
  // refused. An empty or too large number throws and leaves 0.
  if (used == 0 || used != word.size())
    throw ContentError(file, line, "\"" + word + "\" is no number");
  return value;
}

std::vector<int32_t> TableReferences::List(const std::string& cell, const std::string& file,
                                           int line, const std::string& table) {
  std::vector<int32_t> values;
  for (const std::string& word : Words(cell)) values.push_back(Number(word, file, line, table));
  return values;
}

}  // namespace marrowtide::pack
