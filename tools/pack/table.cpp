/*
 * Turns a tab-separated table source into positional records in two stages. ParseTable splits the
 * text into lines and cells, has Header turn the first significant line into typed columns, and
 * then settles a zero-based place for each row, so that keys map to places before anything is
 * written. WriteTable walks the rows in place order and has a Writer expand each cell by its
 * column's kind, looking up references in the other parsed tables. Tables that refer to each other
 * must therefore all be parsed before one is written. Input that breaks a rule ends in a
 * ContentError naming file and line.
 */
#include "tools/pack/table.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <sstream>

#include "tools/pack/content_error.h"

namespace marrowtide::pack {

namespace {

using Kind = TableSource::Kind;

constexpr const char* ENGLISH_SUFFIX = ".en";
constexpr const char* TEXTS_SEPARATOR = "||";
constexpr const char* REPEAT_SEPARATOR = "|";
constexpr const char* NONE = "-";
// Written where a count would stand, so that an absent list (-1) differs from an empty one (0).
constexpr int NO_LIST = -1;

// Keeps empty parts: "a||b" split at "|" gives "a", "" and "b", and an empty text gives one empty
// part, not none. Callers that want zero parts for an empty cell test for that themselves. The
// separator must not be empty, or the search would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Runs of white space count as one gap, so a blank text gives no words; callers use that as their
// test for blankness.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  std::vector<std::string> out;
  for (std::string word; words >> word;) out.push_back(word);
  return out;
}

// Strips spaces only, and returns early for a text of nothing but spaces, where there is no first
// character to count from.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" ");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" ") - first + 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Letters, digits and underscore only. This keeps the marks that references and headings are cut
// at, "@", "." and ":", out of keys and column names.
bool IsName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// The whole word must be the number. from_chars skips no leading space and takes no plus sign, a
// value too large for int comes back as an error, and the test of the end pointer refuses a tail,
// as in "12x".
int Integer(const std::string& word, const std::string& file, int line, const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size())
    throw ContentError(file, line, "bad " + what + " \"" + word + "\"");
  return value;
}

// The columns after a repeat column hold one value a repetition: a row's own key, place and id
// cannot, a text list would mix its separator with theirs, and a text and its English stand on
// the same side of the repeat column.
void CheckRepeat(const std::vector<TableSource::Column>& columns, const std::string& file,
                 int line) {
  // The column count stands for "no repeat column": no index exceeds it, so both the order check
  // and the side check below pass for a table without one.
  size_t repeat = columns.size();
  for (size_t i = 0; i < columns.size(); ++i) {
    const TableSource::Column& column = columns[i];
    if (column.kind == Kind::REPEAT) {
      if (repeat < columns.size()) throw ContentError(file, line, "a second repeat column");
      repeat = i;
    } else if (repeat < i) {
      if (column.kind == Kind::KEY || column.kind == Kind::PLACE || column.kind == Kind::ID ||
          column.kind == Kind::TEXTS)
        throw ContentError(file, line, column.name + " cannot follow the repeat column");
    }
  }
  // Row reads the English from the whole cell and Repeat from the split values, so a text and its
  // English must be handled by the same one of the two.
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].english >= 0 &&
        (i > repeat) != (static_cast<size_t>(columns[i].english) > repeat))
      throw ContentError(
          file, line, columns[i].name + " and its English lie on two sides of the repeat column");
}

// Works in two passes. The first gives each heading a name and a kind; the second ties texts to
// their English by name, which has to wait because either column may come first.
std::vector<TableSource::Column> Header(const std::vector<std::string>& headings,
                                        const std::string& file, int line) {
  // The empty kind is a plain number, so "cost" and "cost:" mean the same column.
  static const std::map<std::string, Kind> KINDS = {
      {"", Kind::NUMBER},     {"byte", Kind::BYTE}, {"short", Kind::SHORT},  {"id", Kind::ID},
      {"plain", Kind::PLAIN}, {"text", Kind::TEXT}, {"list", Kind::LIST},    {"rows", Kind::ROWS},
      {"texts", Kind::TEXTS}, {"pair", Kind::PAIR}, {"repeat", Kind::REPEAT}};
  std::vector<TableSource::Column> columns;
  std::map<std::string, size_t> byName;
  for (const std::string& heading : headings) {
    TableSource::Column column;
    const size_t colon = heading.find(':');
    column.name = heading.substr(0, colon);
    const std::string kind = colon == std::string::npos ? "" : heading.substr(colon + 1);
    if (column.name == "key" || column.name == "place") {
      if (!kind.empty()) throw ContentError(file, line, column.name + " takes no kind");
      column.kind = column.name == "key" ? Kind::KEY : Kind::PLACE;
    } else if (EndsWith(column.name, ENGLISH_SUFFIX)) {
      if (!kind.empty()) throw ContentError(file, line, column.name + " takes no kind");
      column.kind = Kind::ENGLISH;
    } else {
      const auto found = KINDS.find(kind);
      if (found == KINDS.end())
        throw ContentError(file, line, "unknown column kind \"" + kind + "\" of " + column.name);
      if (!IsName(column.name))
        throw ContentError(file, line, "bad column name \"" + heading + "\"");
      column.kind = found->second;
    }
    // The index is taken before the column is appended, so it is the column's own. Refusing
    // duplicates also means there is at most one key and one place column.
    if (!byName.emplace(column.name, columns.size()).second)
      throw ContentError(file, line, "a second column " + column.name);
    columns.push_back(column);
  }
  // ParseTable takes cell 0 of each row as its key without searching for the column.
  if (columns.empty() || columns[0].kind != Kind::KEY)
    throw ContentError(file, line, "the first column is key");
  for (auto& column : columns) {
    const bool text =
        column.kind == Kind::TEXT || column.kind == Kind::TEXTS || column.kind == Kind::PAIR;
    if (text) {
      const auto english = byName.find(column.name + ENGLISH_SUFFIX);
      if (english == byName.end())
        throw ContentError(file, line,
                           column.name + " needs its English in " + column.name + ENGLISH_SUFFIX);
      column.english = static_cast<int>(english->second);
    }
    if (column.kind == Kind::ENGLISH) {
      const std::string base = column.name.substr(
          0, column.name.size() - std::char_traits<char>::length(ENGLISH_SUFFIX));
      const auto japanese = byName.find(base);
      // A missing base column is given a kind that is not a text, so that it fails the same test
      // as a base column of the wrong kind.
      const Kind kind = japanese == byName.end() ? Kind::NUMBER : columns[japanese->second].kind;
      if (kind != Kind::TEXT && kind != Kind::TEXTS && kind != Kind::PAIR)
        throw ContentError(file, line, column.name + " is the English of no text column");
    }
  }
  CheckRepeat(columns, file, line);
  return columns;
}

// Writes the fields of one table, resolving references and gathering the translations.
class Writer {
 public:
  Writer(const TableSource& table, const std::map<std::string, TableSource>& tables,
         Translations& translations)
      : table_(table), tables_(tables), translations_(translations) {}

  // Fields come out in column order, which is the order the reader relies on. `place` is needed
  // only for id columns.
  std::vector<std::string> Row(const TableSource::Row& row, int place) {
    line_ = row.line;
    std::vector<std::string> fields;
    for (size_t i = 0; i < table_.columns.size(); ++i) {
      const TableSource::Column& column = table_.columns[i];
      if (column.kind == Kind::REPEAT) {
        Repeat(row, i, fields);
        // Repeat has already written every later column, so going on would write them twice.
        break;
      }
      // Only text kinds carry an English index; the other kinds get an empty string, which they
      // ignore.
      const std::string english =
          column.english >= 0 ? row.cells[static_cast<size_t>(column.english)] : std::string();
      Field(column, row.cells[i], english, place, fields);
    }
    return fields;
  }

 private:
  void Field(const TableSource::Column& column, const std::string& cell, const std::string& english,
             int place, std::vector<std::string>& fields) {
    switch (column.kind) {
      case Kind::KEY:
      case Kind::PLACE:
      // The English adds no field of its own here: it is handed over together with the text column
      // that points to it.
      case Kind::ENGLISH:
      case Kind::REPEAT:
        break;
      case Kind::ID:
        // The place comes from the row's position, not from its cell, so whatever the cell holds
        // is not read.
        fields.push_back(std::to_string(place));
        break;
      case Kind::NUMBER:
        fields.push_back(std::to_string(Number(cell)));
        break;
      case Kind::BYTE:
        fields.push_back(std::to_string(Ranged(cell, INT8_MIN, INT8_MAX, "byte")));
        break;
      case Kind::SHORT:
        fields.push_back(std::to_string(Ranged(cell, INT16_MIN, INT16_MAX, "short")));
        break;
      case Kind::PLAIN:
        fields.push_back(cell);
        break;
      case Kind::TEXT:
        // The record itself carries the Japanese text; the English goes only to the translations.
        translations_.Add(cell, english, table_.file, line_);
        fields.push_back(cell);
        break;
      case Kind::LIST:
        List(cell, fields);
        break;
      case Kind::ROWS:
        Rows(cell, fields);
        break;
      case Kind::TEXTS:
        Texts(cell, english, fields);
        break;
      case Kind::PAIR:
        Pair(cell, english, fields);
        break;
    }
  }

  // The count in the repeat column at `at`, then for each repetition the fields of every later
  // column's value of that repetition.
  void Repeat(const TableSource::Row& row, size_t at, std::vector<std::string>& fields) {
    const int count = Integer(row.cells[at], table_.file, line_, "repeat count");
    if (count < 0) throw ContentError(table_.file, line_, "a negative repeat count");
    std::vector<std::vector<std::string>> values(row.cells.size());
    for (size_t i = at + 1; i < row.cells.size(); ++i) {
      values[i] = Split(row.cells[i], REPEAT_SEPARATOR);
      // Allows spaces around the separator, as in "1 | 2"; Integer would refuse them.
      for (std::string& value : values[i]) value = Trimmed(value);
      // Splitting an empty cell gives one empty value, which would not match a count of 0. With a
      // count of 1 that empty value stands and is passed on.
      if (count == 0 && values[i] == std::vector<std::string>{""}) values[i].clear();
      if (static_cast<int>(values[i].size()) != count)
        throw ContentError(table_.file, line_,
                           table_.columns[i].name + " holds " + std::to_string(values[i].size()) +
                               " values for " + std::to_string(count) + " repetitions");
    }
    fields.push_back(std::to_string(count));
    for (size_t r = 0; r < static_cast<size_t>(count); ++r)
      for (size_t i = at + 1; i < row.cells.size(); ++i) {
        const TableSource::Column& column = table_.columns[i];
        const std::string english =
            column.english >= 0 ? values[static_cast<size_t>(column.english)][r] : std::string();
        // No place is passed, since CheckRepeat keeps id columns, the one kind that reads it, out
        // of this part.
        Field(column, values[i][r], english, -1, fields);
      }
  }

  // Reads "7" as 7, "@hero" as the place of row hero in this table, and "@units.hero" as its place
  // in table units. The result is the place, so it follows the row when pins or line order change.
  int Number(const std::string& cell) const {
    if (cell.empty() || cell[0] != '@') return Integer(cell, table_.file, line_, "number");
    const std::string reference = cell.substr(1);
    const size_t dot = reference.find('.');
    const std::string tableName = dot == std::string::npos ? table_.name : reference.substr(0, dot);
    const std::string key = dot == std::string::npos ? reference : reference.substr(dot + 1);
    // The table's own rows are taken directly, so a reference within it does not need the table to
    // be in the map.
    const TableSource* target = &table_;
    if (tableName != table_.name) {
      const auto found = tables_.find(tableName);
      if (found == tables_.end())
        throw ContentError(table_.file, line_, "no table " + tableName + " for " + cell);
      target = &found->second;
    }
    const auto place = target->keys.find(key);
    if (place == target->keys.end())
      throw ContentError(table_.file, line_, "no row " + key + " in " + tableName);
    return place->second;
  }

  // The game keeps only the low bits of a byte, so 200 would read as -56.
  int Ranged(const std::string& cell, int low, int high, const char* what) const {
    // References are measured too: a row at place 128 cannot be named from a byte column.
    const int value = Number(cell);
    if (value < low || value > high)
      throw ContentError(table_.file, line_,
                         std::to_string(value) + " does not fit a " + what + " (" +
                             std::to_string(low) + " to " + std::to_string(high) + ")");
    return value;
  }

  // "5 6" becomes 2, 5, 6; an empty cell becomes 0; "-" becomes -1 with nothing after it. The
  // count tells the reader how many fields belong to the list.
  void List(const std::string& cell, std::vector<std::string>& fields) const {
    if (cell == NONE) {
      fields.push_back(std::to_string(NO_LIST));
      return;
    }
    const std::vector<std::string> words = Words(cell);
    fields.push_back(std::to_string(words.size()));
    for (const std::string& word : words) fields.push_back(std::to_string(Number(word)));
  }

  // "1 2;;3" becomes 3, then 2, 1, 2 for the first row, 0 for the empty one and 1, 3 for the last.
  // A semicolon at the end adds an empty row.
  void Rows(const std::string& cell, std::vector<std::string>& fields) const {
    if (cell == NONE) {
      fields.push_back(std::to_string(NO_LIST));
      return;
    }
    // Split would turn a blank cell into one empty row, giving 1, 0 instead of a count of 0.
    if (Words(cell).empty()) {
      fields.push_back("0");
      return;
    }
    const std::vector<std::string> rows = Split(cell, ";");
    fields.push_back(std::to_string(rows.size()));
    // A row of a table of rows may be empty but never absent: the reader refuses a negative count.
    for (const std::string& row : rows) {
      if (Words(row) == std::vector<std::string>{NONE})
        throw ContentError(table_.file, line_, "a row of a table of rows cannot be none");
      List(row, fields);
    }
  }

  void Texts(const std::string& cell, const std::string& english,
             std::vector<std::string>& fields) {
    if (cell == NONE) {
      fields.push_back(std::to_string(NO_LIST));
      return;
    }
    // As with rows, splitting an empty cell would yield one empty text instead of none.
    if (cell.empty()) {
      fields.push_back("0");
      return;
    }
    const std::vector<std::string> texts = Split(cell, TEXTS_SEPARATOR);
    // A wholly empty English cell stands for an empty English of each text, so the count check
    // passes and each text still reaches the translations. A partly filled one must match in
    // number, since the two are paired by position.
    const std::vector<std::string> englishes =
        english.empty() ? std::vector<std::string>(texts.size()) : Split(english, TEXTS_SEPARATOR);
    if (englishes.size() != texts.size())
      throw ContentError(table_.file, line_,
                         std::to_string(texts.size()) + " texts but " +
                             std::to_string(englishes.size()) + " English ones");
    fields.push_back(std::to_string(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i) {
      translations_.Add(texts[i], englishes[i], table_.file, line_);
      fields.push_back(texts[i]);
    }
  }

  // The game picks the entry of its language itself, so neither passes through the translations.
  void Pair(const std::string& cell, const std::string& english,
            std::vector<std::string>& fields) const {
    // Two empty cells pass and are written as 2 and two empty fields, so the number of fields
    // stays the same.
    if (!cell.empty() && english.empty())
      throw ContentError(table_.file, line_, "no English for \"" + cell + "\"");
    fields.insert(fields.end(), {"2", cell, english});
  }

  const TableSource& table_;
  const std::map<std::string, TableSource>& tables_;
  Translations& translations_;
  int line_ = 0;
};

// Two empty fields still give one tab, so a line can be blank without being empty; WriteTable
// tests for both.
std::string Join(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += '\t';
    out += fields[i];
  }
  return out;
}

}  // namespace

TableSource ParseTable(const std::string& text, const std::string& file, const std::string& name) {
  TableSource table;
  table.name = name;
  table.file = file;
  // A row whose place may not be known yet: -1 means that it is still to be assigned. Places can
  // be settled only once the number of rows is known.
  struct Pending {
    TableSource::Row row;
    int place = -1;
  };
  std::vector<Pending> pending;
  std::istringstream lines(text);
  int number = 0, placeColumn = -1;
  for (std::string line; std::getline(lines, line);) {
    // Counts skipped lines too, so that errors point at the line in the source.
    ++number;
    if (line.find('\r') != std::string::npos)
      throw ContentError(file, number, "a carriage return: lines end with a line feed alone");
    // Comes before the skip below, so comment lines are checked as well.
    CheckUtf8(line, file, number);
    if (Words(line).empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Split(line, "\t");
    // The first line that is neither blank nor a comment is the header; Header never returns an
    // empty list, so this branch runs once.
    if (table.columns.empty()) {
      table.columns = Header(cells, file, number);
      for (size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].kind == Kind::PLACE) placeColumn = static_cast<int>(i);
      continue;
    }
    if (cells.size() != table.columns.size())
      throw ContentError(file, number,
                         "a row of " + std::to_string(cells.size()) + " fields, but " +
                             std::to_string(table.columns.size()) + " columns");
    Pending entry{{cells, cells[0], number}, -1};
    if (!IsName(entry.row.key)) throw ContentError(file, number, "bad key \"" + cells[0] + "\"");
    if (placeColumn >= 0 && !cells[static_cast<size_t>(placeColumn)].empty())
      entry.place = Integer(cells[static_cast<size_t>(placeColumn)], file, number, "place");
    pending.push_back(std::move(entry));
  }
  // Reached when the text holds nothing but blank and comment lines; no one line is to blame,
  // hence 0.
  if (table.columns.empty()) throw ContentError(file, 0, "no header");

  // Pinned rows first, then the others into the free places in line order.
  const int count = static_cast<int>(pending.size());
  // The source line of the row that holds each place, or -1 while it is free. It serves both as
  // the occupancy map and for the message about a place taken twice.
  std::vector<int> lineAt(static_cast<size_t>(count), -1);
  table.rows.resize(static_cast<size_t>(count));
  for (Pending& entry : pending) {
    if (entry.place < 0) continue;
    if (entry.place >= count)
      throw ContentError(file, entry.row.line,
                         "place " + std::to_string(entry.place) + " lies beyond the " +
                             std::to_string(count) + " rows");
    if (lineAt[static_cast<size_t>(entry.place)] >= 0)
      throw ContentError(file, entry.row.line,
                         "place " + std::to_string(entry.place) + " is taken at line " +
                             std::to_string(lineAt[static_cast<size_t>(entry.place)]));
    lineAt[static_cast<size_t>(entry.place)] = entry.row.line;
  }
  // With rows a, b pinned at 0, and c, a gets 1 and c gets 2. The index only moves up, as all
  // lower places are taken, and it cannot run off the end: pins are distinct and below the count,
  // so as many places are free as rows are left.
  int free = 0;
  for (Pending& entry : pending) {
    if (entry.place < 0) {
      while (lineAt[static_cast<size_t>(free)] >= 0) ++free;
      entry.place = free;
      lineAt[static_cast<size_t>(free)] = entry.row.line;
    }
    // The key and line are read before the row is moved into the table on the next statement.
    if (!table.keys.emplace(entry.row.key, entry.place).second)
      throw ContentError(file, entry.row.line, "a second row " + entry.row.key);
    table.rows[static_cast<size_t>(entry.place)] = std::move(entry.row);
  }
  return table;
}

std::string WriteTable(const TableSource& table, const std::map<std::string, TableSource>& tables,
                       Translations& translations, bool joined) {
  Writer writer(table, tables, translations);
  std::vector<std::string> lines;
  // The leading row count is used only in the joined form, where no line ends mark the rows.
  std::vector<std::string> all{std::to_string(table.rows.size())};
  for (size_t place = 0; place < table.rows.size(); ++place) {
    const std::vector<std::string> fields = writer.Row(table.rows[place], static_cast<int>(place));
    if (joined) {
      all.insert(all.end(), fields.begin(), fields.end());
    } else {
      // The game drops blank lines, which would move every later row up a place.
      if (fields.empty() || Join(fields).find_first_not_of(" \t") == std::string::npos)
        throw ContentError(table.file, table.rows[place].line, "a row of no fields would vanish");
      lines.push_back(Join(fields));
    }
  }
  // The joined form has no line feed at its end, while in the other form each record ends with
  // one. A table without rows gives "0" here and an empty text below.
  if (joined) return Join(all);
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
  return out;
}

}  // namespace marrowtide::pack
