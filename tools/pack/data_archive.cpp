/*
 * Turns a content folder into the bytes of the data archives and the language archive, and into
 * the language pack format text. PackDataArchives reads the table list, parses the listed tables
 * into one map, runs the rules on that map and only then writes the tables in list order. The
 * display texts' collection passes through table writing before its own source is read, so it is
 * checked and written out last. Bad lists raise ContentError before any bytes are returned.
 */
#include "tools/pack/data_archive.h"

#include <map>
#include <sstream>
#include <string>

#include "tools/pack/archive_writer.h"
#include "tools/pack/content_error.h"
#include "tools/pack/list_file.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_rules.h"
#include "tools/pack/table.h"
#include "tools/pack/table_rules.h"
#include "tools/pack/translation.h"

namespace fs = std::filesystem;

namespace marrowtide::pack {

namespace {

struct Listed {
  std::string name;
  bool joined = false;
};

// A line "help joined # note" yields the name help with joined set. Blank and comment lines yield
// nothing but still count, so an error carries the line number seen in the file.
std::vector<Listed> ReadTableList(const std::string& file) {
  std::vector<Listed> listed;
  std::istringstream lines(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a # find gives npos, and erase throws on a position past the end, so the position is
    // held to the line's size, where nothing is removed.
    line.erase(std::min(line.find('#'), line.size()));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (w.size() > 2 || (w.size() == 2 && w[1] != "joined"))
      throw ContentError(file, number, "a line is a table's name, then \"joined\" or nothing");
    // A repeated name would put two entries of the same file name into each archive.
    for (const Listed& earlier : listed)
      if (earlier.name == w[0]) throw ContentError(file, number, "table " + w[0] + " twice");
    listed.push_back({w[0], w.size() == 2});
  }
  if (static_cast<int>(listed.size()) != TABLE_COUNT)
    throw ContentError(file, 0,
                       "lists " + std::to_string(listed.size()) + " tables; the game reads " +
                           std::to_string(TABLE_COUNT));
  return listed;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The table list: every line a name, no final line feed, as the game reads lines.
std::string TableList(const std::vector<Listed>& listed) {
  std::string out;
  for (const Listed& table : listed) {
    if (!out.empty()) out += '\n';
    out += table.name + ".txt";
  }
  return out;
}

}  // namespace

DataArchives PackDataArchives(const fs::path& content) {
  const fs::path todoFile = content / "todo.txt";
  const std::map<std::string, int> todo =
      fs::exists(todoFile) ? ParseTodo(ReadFile(todoFile.string())) : std::map<std::string, int>();
  Translations texts, softLabels;
  texts.SetTodo(todo);
  softLabels.SetTodo(todo);

  ArchiveWriter plain, english;
  const fs::path tables = content / "tables";
  if (fs::exists(tables / "scr.txt")) {
    const std::vector<Listed> listed = ReadTableList((tables / "scr.txt").string());
    std::map<std::string, TableSource> sources;
    // All tables are parsed before the first is written, since the checks and WriteTable take the
    // whole map.
    for (const Listed& table : listed) {
      const fs::path file = tables / (table.name + ".tsv");
      sources.emplace(table.name, ParseTable(ReadFile(file.string()), file.string(), table.name));
    }
    CheckTableRules(sources);
    CheckFigureStrips(content, sources);
    CheckFacilitySheets(content, sources);
    CheckSceneLists(content, sources);
    for (ArchiveWriter* archive : {&plain, &english})
      archive->Add("scr.inf", Bytes(TableList(listed)));
    for (const Listed& table : listed) {
      const std::vector<uint8_t> text =
          Bytes(WriteTable(sources.at(table.name), sources, texts, table.joined));
      plain.Add(table.name + ".txt", text);
      english.Add(table.name + ".txt", text);
    }
  }

  // The pointers let the loop fill the two collections above, not copies. Check also runs when a
  // source file is absent.
  for (const auto& [name, translations] :
       {std::pair<const char*, Translations*>{"text.tsv", &texts}, {"softkey.tsv", &softLabels}}) {
    const fs::path source = content / "text" / name;
    if (fs::exists(source))
      ReadTextSource(ReadFile(source.string()), source.string(), *translations);
    translations->Check(todoFile.string());
  }
  english.Add("text.txt", Bytes(texts.Write()));
  english.Add("softkey.txt", Bytes(softLabels.Write()));
  return {plain.Write(), english.Write()};
}

std::vector<uint8_t> PackLanguageArchive(const fs::path& content) {
  const fs::path source = content / "text" / "language.inf";
  ArchiveWriter archive;
  archive.Add("config.inf", Bytes(ReadFile(source.string())));
  return archive.Write();
}

std::string LanguagePackFormat(const fs::path& content) {
  const std::string file = (content / "text" / "language_pack_format.txt").string();
  std::istringstream lines(ReadFile(file));
  std::string out;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    int commas = 0;
    for (char c : line) commas += c == ',';
    // Two commas make three fields, so "a.txt,10,9" passes and "a.txt,10" does not; the codes
    // themselves are not examined. getline splits at line feeds alone and would leave a carriage
    // return in the last field.
    if (commas < 2 || line.find('\r') != std::string::npos)
      throw ContentError(file, number, "a line is a file name, the line and field separators");
    if (!out.empty()) out += '\n';
    out += line;
  }
  if (out.empty()) throw ContentError(file, 0, "names no file");
  return out;
}

}  // namespace marrowtide::pack
