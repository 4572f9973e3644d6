#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/translation.h"

namespace marrowtide::pack {

// A master-data table as its authors write it (content/tables/NAME.tsv): a header of named
// columns, then one row a line, tab-separated; "#" lines are comments and blank lines are
// skipped. The game's form has no header and no names: fields by position, lists as a count
// and their values, and rows that refer to each other by place. The header says how each column
// becomes fields:
//
//   key          the row's name, by which other rows refer to it; not written
//   place        pins the row at that place, for rows that the code addresses by place; rows
//                without one take the lowest free places in order
//   NAME:id      the row's place (the game compares ids with places)
//   NAME         a number: decimal, or "@table.key" (or "@key" in the same table) for a place
//   NAME:byte    a number from -128 to 127, for columns the game reads as bytes (flags)
//   NAME:short   a number from -32768 to 32767
//   NAME:plain   a text taken as it stands, such as a file name
//   NAME:text    a Japanese display text; its English stands in the column NAME.en
//   NAME:list    numbers separated by spaces: written as the count and the numbers; "-" for none
//   NAME:rows    lists separated by ";": the row count, then each row as a list; "-" for none
//   NAME:texts   texts separated by "||", with their English in NAME.en
//   NAME:pair    a text in Japanese and, in NAME.en, in English, written as the list of the two
//                as they stand, for records that keep a text for each language and pick one
//   NAME:repeat  a count n; every column after it then holds n values separated by "|", written
//                as the fields of the first value of each column, then of the second, and so on,
//                for records that end in n groups of fields (the levels of a building)
struct TableSource {
  enum class Kind {
    KEY,
    PLACE,
    ID,
    NUMBER,
    BYTE,
    SHORT,
    PLAIN,
    TEXT,
    ENGLISH,
    LIST,
    ROWS,
    TEXTS,
    PAIR,
    REPEAT
  };
  struct Column {
    std::string name;
    Kind kind = Kind::NUMBER;
    int english = -1;  // for TEXT, TEXTS and PAIR: the index of the NAME.en column
  };
  struct Row {
    std::vector<std::string> cells;
    std::string key;
    int line = 0;
  };

  std::string name;
  std::string file;
  std::vector<Column> columns;
  std::vector<Row> rows;            // by place
  std::map<std::string, int> keys;  // key to place
};

// Parses a table source; `name` is the table's name in references. A bad header, a row whose
// field count differs from the header's, a key used twice, a place taken twice or out of range,
// or a hole between places raise ContentError with the line.
TableSource ParseTable(const std::string& text, const std::string& file, const std::string& name);

// The game's text of a table: one record a line in place order, references resolved through
// `tables` (by table name), every Japanese text added to `translations` with its English. With
// `joined`, the whole table is one line: the row count, then the fields of every row, as the help
// entries are read. A number that does not parse or a reference to no row raises ContentError.
std::string WriteTable(const TableSource& table, const std::map<std::string, TableSource>& tables,
                       Translations& translations, bool joined = false);

}  // namespace marrowtide::pack
