#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace marrowtide::pack {

// The game's data archive, "xls": the table list "scr.inf", the master-data tables, and the
// translation files "text.txt" and "softkey.txt". Its sources are in content/:
//
//   tables/scr.txt      the tables in the order the game reads them: a name a line, with
//                       "joined" after it for a table read as one line (the help entries)
//   tables/NAME.tsv     each table (see TableSource)
//   text/text.tsv       the code's display texts with their English ("ja TAB en")
//   text/softkey.tsv    the soft labels with their English
//   todo.txt            Japanese texts whose English is still to be written
//
// Bad content raises ContentError naming the file and the line.
std::vector<uint8_t> PackDataArchive(const std::filesystem::path& content);

// How many tables the game reads from the list.
constexpr int TABLE_COUNT = 47;

}  // namespace marrowtide::pack
