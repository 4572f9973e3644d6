/*
 * Compiles a map drawn as a grid of characters into tab-separated lines of numbers. The source is
 * read once from top to bottom: header lines and cell definitions are gathered until the word
 * "grid", and from there on each line that is not empty is a row. A cell must therefore be defined
 * above the grid that uses it. The output is built only after the last row, because a header may
 * ask for the grid's width or height.
 */
#include "tools/pack/map_source.h"

#include <map>
#include <sstream>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/table_refs.h"
#include "tools/pack/translation.h"

namespace marrowtide::pack {

namespace {

std::string Joined(const std::vector<int32_t>& numbers) {
  std::string line;
  for (size_t i = 0; i < numbers.size(); ++i) line += (i ? "\t" : "") + std::to_string(numbers[i]);
  return line;
}

}  // namespace

std::string CompileMap(const std::string& text, const std::string& file, TableReferences& refs) {
  // A header's words stay unresolved until the grid is measured; the line number is kept so that a
  // bad word found that late is still reported at its own line.
  struct Header {
    std::vector<std::string> words;
    int line = 0;
  };
  std::vector<Header> headers;
  std::map<char, std::string> cells;
  std::vector<std::string> rows;
  // Zero also means that the grid has not begun, which works because lines are counted from 1.
  int gridLine = 0;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    CheckUtf8(line, file, number);
    if (!line.empty() && line.back() == '\r')
      throw ContentError(file, number, "a carriage return: lines end with a line feed alone");
    if (gridLine > 0) {
      // Inside the grid "#" is a map character like any other, since the comment test further down
      // is not reached.
      if (line.empty()) continue;
      if (!rows.empty() && line.size() != rows.front().size())
        throw ContentError(file, number,
                           "a row of " + std::to_string(line.size()) + " columns among rows of " +
                               std::to_string(rows.front().size()));
      for (char c : line)
        if (!cells.count(c))
          throw ContentError(file, number, std::string("no cell for \"") + c + "\"");
      rows.push_back(line);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "line") {
      if (words.size() < 2) throw ContentError(file, number, "line takes its numbers");
      headers.push_back({std::vector<std::string>(words.begin() + 1, words.end()), number});
    } else if (words[0] == "cell") {
      if (words.size() < 3 || words[1].size() != 1)
        throw ContentError(file, number, "cell takes a character and its fields");
      if (cells.count(words[1][0]))
        throw ContentError(file, number, "cell \"" + words[1] + "\" twice");
      std::vector<int32_t> fields;
      for (size_t i = 2; i < words.size(); ++i)
        fields.push_back(refs.Number(words[i], file, number));
      cells[words[1][0]] = Joined(fields);
    } else if (words[0] == "grid" && words.size() == 1) {
      gridLine = number;
    } else {
      throw ContentError(file, number, "unknown word \"" + words[0] + "\"");
    }
  }
  if (gridLine == 0) throw ContentError(file, 0, "no grid");
  if (rows.empty()) throw ContentError(file, gridLine, "an empty grid");
  const int32_t width = static_cast<int32_t>(rows.front().size());
  const int32_t height = static_cast<int32_t>(rows.size());

  std::string out;
  for (const Header& header : headers) {
    std::vector<int32_t> numbers;
    for (const std::string& word : header.words) {
      if (word == "width")
        numbers.push_back(width);
      else if (word == "height")
        numbers.push_back(height);
      else
        numbers.push_back(refs.Number(word, file, header.line));
    }
    out += Joined(numbers) + "\n";
  }
  for (const std::string& row : rows)
    for (char c : row) out += cells[c] + "\n";
  // There is at least one row and no row is empty, so the last character is the line feed of the
  // last cell.
  out.pop_back();
  return out;
}

}  // namespace marrowtide::pack
