#include "tools/pack/data_archive.h"

#include <map>
#include <sstream>
#include <string>

#include "tools/pack/archive_writer.h"
#include "tools/pack/content_error.h"
#include "tools/pack/list_file.h"
#include "tools/pack/palette.h"
#include "tools/pack/table.h"
#include "tools/pack/translation.h"

namespace fs = std::filesystem;

namespace marrowtide::pack {

namespace {

struct Listed {
  std::string name;
  bool joined = false;
};

std::vector<Listed> ReadTableList(const std::string& file) {
  std::vector<Listed> listed;
  std::istringstream lines(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    line.erase(std::min(line.find('#'), line.size()));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (w.size() > 2 || (w.size() == 2 && w[1] != "joined"))
      throw ContentError(file, number, "a line is a table's name, then \"joined\" or nothing");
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

std::vector<uint8_t> PackDataArchive(const fs::path& content) {
  const fs::path tables = content / "tables";
  const std::vector<Listed> listed = ReadTableList((tables / "scr.txt").string());

  const fs::path todoFile = content / "todo.txt";
  const std::set<std::string> todo =
      fs::exists(todoFile) ? ParseTodo(ReadFile(todoFile.string())) : std::set<std::string>();
  Translations texts, softLabels;
  texts.SetTodo(todo);
  softLabels.SetTodo(todo);

  std::map<std::string, TableSource> sources;
  for (const Listed& table : listed) {
    const fs::path file = tables / (table.name + ".tsv");
    sources.emplace(table.name, ParseTable(ReadFile(file.string()), file.string(), table.name));
  }

  ArchiveWriter archive;
  archive.Add("scr.inf", Bytes(TableList(listed)));
  for (const Listed& table : listed)
    archive.Add(table.name + ".txt",
                Bytes(WriteTable(sources.at(table.name), sources, texts, table.joined)));

  const fs::path text = content / "text" / "text.tsv", soft = content / "text" / "softkey.tsv";
  ReadTextSource(ReadFile(text.string()), text.string(), texts);
  ReadTextSource(ReadFile(soft.string()), soft.string(), softLabels);
  texts.Check(todoFile.string());
  softLabels.Check(todoFile.string());
  archive.Add("text.txt", Bytes(texts.Write()));
  archive.Add("softkey.txt", Bytes(softLabels.Write()));
  return archive.Write();
}

}  // namespace marrowtide::pack
