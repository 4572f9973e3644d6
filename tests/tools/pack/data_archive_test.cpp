#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "library/io/jar_format.h"
#include "tools/pack/content_error.h"
#include "tools/pack/data_archive.h"

namespace fs = std::filesystem;
using marrowtide::pack::ContentError;
using marrowtide::pack::PackDataArchive;
using marrowtide::pack::TABLE_COUNT;
namespace jar_format = selka::tessel::util::jar_format;

namespace {

class DataArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mt-xls-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "tables");
    fs::create_directories(root_ / "text");
    // Table 0 has texts and a reference into table 1; the help table is one joined line.
    std::string list = "# the game's order\n";
    for (int i = 0; i < TABLE_COUNT; ++i) {
      const std::string name = i == 0 ? "ships" : i == 1 ? "help" : "t" + std::to_string(i);
      list += name + (i == 1 ? " joined\n" : "\n");
      if (i > 1) Write("tables/" + name + ".tsv", "key\tn\na\t" + std::to_string(i) + "\n");
    }
    Write("tables/scr.txt", list);
    Write("tables/ships.tsv",
          "key\tid:id\tname:text\tname.en\thelp\nsloop\tx\t小舟\tSloop\t@help.sails\n");
    Write("tables/help.tsv",
          "key\tentry:text\tentry.en\nsea\t▼海<br>　広い\t▼The sea<br> wide\nsails\t▼帆\t▼Sails\n");
    Write("text/text.tsv", "ja\ten\n# the code's texts\n戻る\tBack\n未訳\t\n");
    Write("text/softkey.tsv", "ja\ten\nﾒﾆｭｰ\tMenu\n");
    Write("todo.txt", "# still to translate\n未訳\n");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / name) << text;
  }
  std::map<std::string, std::string> Entries() {
    const std::vector<uint8_t> bytes = PackDataArchive(root_);
    const jar_format::Archive archive = jar_format::Read(std::span<const uint8_t>(bytes));
    std::map<std::string, std::string> entries;
    for (const auto& entry : archive.entries) {
      const auto content = jar_format::Content(archive.data, entry.offset);
      entries[entry.name] = std::string(content.begin(), content.end());
    }
    return entries;
  }
  fs::path root_;
};

TEST_F(DataArchiveTest, HoldsTheTableListTheTablesAndBothTranslationFiles) {
  const auto entries = Entries();
  EXPECT_EQ(entries.size(), static_cast<size_t>(TABLE_COUNT) + 3);
  EXPECT_EQ(entries.at("scr.inf").substr(0, 22), "ships.txt\nhelp.txt\nt2.");
  EXPECT_EQ(entries.at("scr.inf").back(), 't');  // no final line feed
  EXPECT_EQ(entries.at("ships.txt"), "0\t小舟\t1\n");
  EXPECT_EQ(entries.at("help.txt"), "2\t▼海<br>　広い\t▼帆");
  EXPECT_EQ(entries.at("t46.txt"), "46\n");
  // The tables' texts follow the code's; a text still to be translated has no row.
  EXPECT_EQ(entries.at("text.txt"),
            "小舟\tSloop\n▼海<br>　広い\t▼The sea<br> wide\n▼帆\t▼Sails\n戻る\tBack");
  EXPECT_EQ(entries.at("softkey.txt"), "ﾒﾆｭｰ\tMenu");
  EXPECT_EQ(PackDataArchive(root_), PackDataArchive(root_));
}

TEST_F(DataArchiveTest, RefusesAShortListAndAMissingEnglish) {
  Write("todo.txt", "");
  try {
    PackDataArchive(root_);
    ADD_FAILURE();
  } catch (const ContentError& error) {
    EXPECT_EQ(error.what(), (root_ / "text" / "text.tsv").string() + ":4: no English for \"未訳\"");
  }
  Write("tables/scr.txt", "ships\nhelp joined\n");
  EXPECT_THROW(PackDataArchive(root_), ContentError);
}

}  // namespace
