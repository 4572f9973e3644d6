/*
 * Turns the text cells of one table into integers and lists of them, looked up by row place and
 * column name. Single cells and split lists alike end in one word parser, which also resolves "@"
 * references through the whole map of tables. Malformed text and unknown columns raise a
 * ContentError that carries the table's file. Nothing is cached, so each call parses its cell
 * again.
 */
#pragma once

#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/table.h"

namespace marrowtide::pack {

using Values = std::vector<int>;

// One table read as numbers: a cell is a number, "@table.key" or "@key" for a row's place; a list
// is numbers separated by spaces, "-" or nothing for none; rows are lists separated by ";".
class Rows {
 public:
  // Both members are references, so the map must outlive this object. A name that is not in the
  // map throws std::out_of_range, not ContentError.
  Rows(const std::map<std::string, TableSource>& tables, const std::string& name)
      : tables_(tables), table_(tables.at(name)) {}

  int Count() const { return static_cast<int>(table_.rows.size()); }
  // A negative place wraps to a huge index, which at() rejects with std::out_of_range.
  const std::string& Key(int place) const { return table_.rows.at(Index(place)).key; }
  const std::string& Cell(int place, const std::string& column) const {
    return table_.rows.at(Index(place)).cells.at(Column(column));
  }
  bool Has(const std::string& column) const {
    for (const TableSource::Column& c : table_.columns)
      if (c.name == column) return true;
    return false;
  }

  // The cell goes to the parser untrimmed, so " 5" or an empty cell fails here, while List reads
  // them as {5} and {}.
  int Int(int place, const std::string& column) const { return Number(place, Cell(place, column)); }

  Values List(int place, const std::string& column) const {
    return ListOf(place, Cell(place, column));
  }

  std::vector<Values> Lists(int place, const std::string& column) const {
    const std::string& cell = Cell(place, column);
    std::vector<Values> rows;
    // Without this test a cell of "-" or of spaces would give one empty list instead of no rows.
    if (Trimmed(cell).empty() || Trimmed(cell) == "-") return rows;
    std::istringstream parts(cell);
    // "1 2;;3" gives {1,2}, {}, {3}; a ";" at the very end adds no row.
    for (std::string part; std::getline(parts, part, ';');) rows.push_back(ListOf(place, part));
    return rows;
  }

  // The values of a column after the repeat column: one a repetition, separated by "|".
  std::vector<Values> Repeated(int place, const std::string& column) const {
    std::vector<Values> values;
    std::istringstream parts(Cell(place, column));
    // A "-" keeps its position as an empty list: "5|-|7" gives {5}, {}, {7}.
    for (std::string part; std::getline(parts, part, '|');) values.push_back(ListOf(place, part));
    return values;
  }

  // Raises the breach at the row's line, or at the table's file when `place` is -1.
  [[noreturn]] void Fail(int place, const std::string& reason) const {
    const int line = place < 0 || place >= Count() ? 0 : table_.rows[Index(place)].line;
    throw ContentError(table_.file, line, reason);
  }

 private:
  static size_t Index(int place) { return static_cast<size_t>(place); }

  static std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  size_t Column(const std::string& name) const {
    for (size_t i = 0; i < table_.columns.size(); ++i)
      if (table_.columns[i].name == name) return i;
    throw ContentError(table_.file, 0, "no column " + name);
  }

  Values ListOf(int place, const std::string& cell) const {
    Values values;
    if (Trimmed(cell) == "-") return values;
    std::istringstream words(cell);
    for (std::string word; words >> word;) values.push_back(Number(place, word));
    return values;
  }

  int Number(int place, const std::string& word) const {
    if (!word.empty() && word[0] == '@') {
      const std::string reference = word.substr(1);
      // The first dot splits, so "@a.b.c" looks for key "b.c" in table "a".
      const size_t dot = reference.find('.');
      const std::string name = dot == std::string::npos ? table_.name : reference.substr(0, dot);
      const std::string key = dot == std::string::npos ? reference : reference.substr(dot + 1);
      const auto target = tables_.find(name);
      if (target != tables_.end()) {
        const auto found = target->second.keys.find(key);
        if (found != target->second.keys.end()) return found->second;
      }
      Fail(place, word + " names no row");
    }
    int value = 0;
    // from_chars takes a leading minus but no plus or space, and reports overflow; the check on
    // end refuses "12x".
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
      Fail(place, "\"" + word + "\" is no number");
    return value;
  }

  const std::map<std::string, TableSource>& tables_;
  const TableSource& table_;
};

}  // namespace marrowtide::pack
