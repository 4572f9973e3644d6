#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace marrowtide::pack {

// The game's data archive, "xls": the table list "scr.inf", the master-data tables, and the
// translation files "text.txt" and "softkey.txt". It comes in two forms, since the player may
// choose Japanese: the plain "xls.dat" holds the tables alone, so that Japanese shows the texts as
// written, and "English.lproj/xls.dat", which the game finds first while the language is
// English, holds the tables and the translations. Its sources are in content/:
//
//   tables/scr.txt      the tables in the order the game reads them: a name a line, with
//                       "joined" after it for a table read as one line (the help entries)
//   tables/NAME.tsv     each table (see TableSource)
//   text/text.tsv       the code's display texts with their English ("ja TAB en")
//   text/softkey.tsv    the soft labels with their English
//   todo.txt            Japanese texts whose English is still to be written
//
// Without a table list the archives hold the translation files alone. Bad content raises
// ContentError naming the file and the line.
struct DataArchives {
  std::vector<uint8_t> plain;
  std::vector<uint8_t> english;
};
DataArchives PackDataArchives(const std::filesystem::path& content);

// The language archive "language.dat", whose presence lets the player choose between Japanese
// and English: its configuration "config.inf" from content/text/language.inf.
std::vector<uint8_t> PackLanguageArchive(const std::filesystem::path& content);

// "language_pack_format.txt" from content/text/language_pack_format.txt: a line a file, "name,
// line separator, field separator" as character codes; without it the game forgets the player's
// choice of language at the next start. "#" lines are dropped, and so is the final line feed,
// either of which would stop the game's start-up. A line of fewer than three fields raises
// ContentError.
std::string LanguagePackFormat(const std::filesystem::path& content);

// How many tables the game reads from the list.
constexpr int TABLE_COUNT = 47;

}  // namespace marrowtide::pack
