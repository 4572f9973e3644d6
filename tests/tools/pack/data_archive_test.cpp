/*
 * Packs a small content folder into data archives and reads them back entry by entry through the
 * jar reader. The fixture writes a sound set of tables and translation files into a fresh
 * temporary folder, and a test then overwrites or removes one of them to see the effect. Packing
 * happens inside the call under test, not in the set-up, so a changed source is picked up by the
 * next call. Expected entries are written out as whole texts, separators included.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "library/io/jar_format.h"
#include "library/lang/language_config.h"
#include "tools/pack/content_error.h"
#include "tools/pack/data_archive.h"

namespace fs = std::filesystem;
using marrowtide::pack::ContentError;
using marrowtide::pack::PackDataArchives;
using marrowtide::pack::PackLanguageArchive;
using marrowtide::pack::TABLE_COUNT;
namespace jar_format = selka::tessel::util::jar_format;

namespace {

class DataArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer with exactly that
    // ending; the string must not be const.
    std::string pattern = (fs::temp_directory_path() / "mt-xls-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "tables");
    fs::create_directories(root_ / "text");
    // Table 0 has texts and a reference into table 1; the help table is one joined line.
    std::string list = "# the game's order\n";
    // From table 2 on, a table holds one row whose value is its own number, so t46.txt must come
    // out as "46" and a table packed under the wrong name would show.
    for (int i = 0; i < TABLE_COUNT; ++i) {
      const std::string name = i == 0 ? "ships" : i == 1 ? "help" : "t" + std::to_string(i);
      list += name + (i == 1 ? " joined\n" : "\n");
      if (i > 1) Write("tables/" + name + ".tsv", "key\tn\na\t" + std::to_string(i) + "\n");
    }
    Write("tables/scr.txt", list);
    // The packed row is "0, 小舟, 1": the key and name.en columns are dropped, and @help.sails
    // becomes 1 because sails is the second row of the help table, counted from 0.
    Write("tables/ships.tsv",
          "key\tid:id\tname:text\tname.en\thelp\nsloop\tx\t小舟\tSloop\t@help.sails\n");
    // Being "joined", this table packs to a single line: the row count 2, then the two Japanese
    // entries, with tabs between them and no line feed at the end.
    Write("tables/help.tsv",
          "key\tentry:text\tentry.en\nsea\t▼海<br>　広い\t▼The sea<br> wide\nsails\t▼帆\t▼Sails\n");
    Write("text/text.tsv", "ja\ten\n# the code's texts\n戻る\tBack\n未訳\t\n");
    Write("text/softkey.tsv", "ja\ten\nﾒﾆｭｰ\tMenu\n");
    // Listing the text here is what lets it lack English; with this file emptied, the same
    // text.tsv is refused.
    Write("todo.txt", "# still to translate\n未訳\n");
  }
  void TearDown() override { fs::remove_all(root_); }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before anything is packed.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / name) << text;
  }
  // Packs anew at each call, so it reflects the folder as it stands at that moment.
  std::map<std::string, std::string> Entries(bool english = true) {
    const auto archives = PackDataArchives(root_);
    return Entries(english ? archives.english : archives.plain);
  }
  // Entries are keyed by name, so the sizes compared in the tests count distinct names and the
  // order within the archive is not checked.
  static std::map<std::string, std::string> Entries(const std::vector<uint8_t>& bytes) {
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
  // One entry for each table, plus scr.inf, text.txt and softkey.txt.
  EXPECT_EQ(entries.size(), static_cast<size_t>(TABLE_COUNT) + 3);
  // The first 22 characters are "ships.txt" and "help.txt" with their line feeds (10 + 9) and
  // "t2." (3). They show that the word "joined" and the comment line do not reach the packed list.
  EXPECT_EQ(entries.at("scr.inf").substr(0, 22), "ships.txt\nhelp.txt\nt2.");
  EXPECT_EQ(entries.at("scr.inf").back(), 't');  // no final line feed
  EXPECT_EQ(entries.at("ships.txt"), "0\t小舟\t1\n");
  EXPECT_EQ(entries.at("help.txt"), "2\t▼海<br>　広い\t▼帆");
  EXPECT_EQ(entries.at("t46.txt"), "46\n");
  // The tables' texts follow the code's; a text still to be translated has no row.
  EXPECT_EQ(entries.at("text.txt"),
            "小舟\tSloop\n▼海<br>　広い\t▼The sea<br> wide\n▼帆\t▼Sails\n戻る\tBack");
  EXPECT_EQ(entries.at("softkey.txt"), "ﾒﾆｭｰ\tMenu");
  // Two separate packings must agree byte for byte, so nothing that varies from run to run may
  // enter the archive.
  EXPECT_EQ(PackDataArchives(root_).english, PackDataArchives(root_).english);

  // The plain form, which a player who chose Japanese reads, has the same tables and no English.
  const auto plain = Entries(false);
  // One entry for each table and scr.inf; neither translation file is there.
  EXPECT_EQ(plain.size(), static_cast<size_t>(TABLE_COUNT) + 1);
  EXPECT_EQ(plain.at("ships.txt"), entries.at("ships.txt"));
  EXPECT_FALSE(plain.count("text.txt"));

  // Without the tables' list, the translation files alone.
  fs::remove(root_ / "tables" / "scr.txt");
  EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(DataArchiveTest, TheLanguageArchiveLetsThePlayerChooseJapaneseOrEnglish) {
  Write("text/language.inf",
        "; choose\n[config]\nversion = 1\n[language settings]\ncode = en\npriority = 2\n"
        "flag = switch\ncode = ja\npriority = 1\nflag = switch\n");
  const auto entries = Entries(PackLanguageArchive(root_));
  ASSERT_TRUE(entries.count("config.inf"));
  const std::string& text = entries.at("config.inf");
  auto config = New<selka::tessel::util::LanguageConfig>();
  Array<uint8_t> bytes(static_cast<int32_t>(text.size()));
  std::copy(text.begin(), text.end(), bytes.Data());
  config->Load(bytes);
  // The cache is cleared through the class, not through this object, so it is emptied before the
  // lookups to make them use the settings just loaded, and again at the end to leave none of them
  // to later tests.
  selka::tessel::util::LanguageConfig::ClearSettingCache();
  // The file names the languages "en" and "ja", while the lookups pass a full locale, so the
  // region part must not prevent a match.
  const auto english = config->GetLanguageSettings(u"en-US");
  const auto japanese = config->GetLanguageSettings(u"ja-JP");
  EXPECT_TRUE(english->Check(selka::tessel::util::LanguageConfig::Switch));
  EXPECT_TRUE(japanese->Check(selka::tessel::util::LanguageConfig::Switch));
  EXPECT_GT(english->priority_, japanese->priority_);
  selka::tessel::util::LanguageConfig::ClearSettingCache();

  Write("text/language_pack_format.txt", "# separators\ntext,10,9\nsoftkey,10,9\n");
  // The comment line and the last line feed are gone from the result. A row with two fields
  // instead of three is refused just below.
  EXPECT_EQ(marrowtide::pack::LanguagePackFormat(root_), "text,10,9\nsoftkey,10,9");
  Write("text/language_pack_format.txt", "text,10\n");
  EXPECT_THROW(marrowtide::pack::LanguagePackFormat(root_), ContentError);
}

TEST_F(DataArchiveTest, RefusesAShortListAndAMissingEnglish) {
  Write("todo.txt", "");
  try {
    PackDataArchives(root_);
    // Reached when packing did not throw; it records the failure without ending the test.
    ADD_FAILURE();
  } catch (const ContentError& error) {
    EXPECT_EQ(error.what(), (root_ / "text" / "text.tsv").string() + ":4: no English for \"未訳\"");
  }
  Write("tables/scr.txt", "ships\nhelp joined\n");
  EXPECT_THROW(PackDataArchives(root_), ContentError);
}

}  // namespace
