// The master-data tables as the game reads them: each source of content/tables written as the
// packer writes it, then every line read by the record class that the boot gives that table. A row
// with a field too few or too many, or a field that is not what its column reads, stops the boot,
// so it fails here naming the table and the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/balloon.h"
#include "game/data/bullet_data.h"
#include "game/data/campaign.h"
#include "game/data/cannon.h"
#include "game/data/char_model.h"
#include "game/data/cheer.h"
#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/drop_item.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/information.h"
#include "game/data/install.h"
#include "game/data/item_data.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/job_rank.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/medal_item.h"
#include "game/data/merchant_data.h"
#include "game/data/name_data.h"
#include "game/data/net_bonus.h"
#include "game/data/prize.h"
#include "game/data/resident.h"
#include "game/data/search_event.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/data/sugoroku_data.h"
#include "game/data/sugoroku_item.h"
#include "game/data/talk.h"
#include "game/data/treasure.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/data/wharf_hide.h"
#include "game/state/app_data.h"
#include "library/io/jar_format.h"
#include "library/io/jar_inflater.h"
#include "library/io/resource_manager.h"
#include "library/media/zudovave.h"
#include "tests/library/io/bytes.h"
#include "tests/library/lang/lang_fixture.h"
#include "tools/pack/data_archive.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_packer.h"
#include "tools/pack/table.h"
#include "tools/pack/translation.h"

namespace fs = std::filesystem;
namespace data = marrowtide::data;
using marrowtide::ext::util::StringArrayStream;
namespace jar_format = selka::tessel::util::jar_format;
namespace pack = marrowtide::pack;

namespace {

using LineReader = std::function<void(Ptr<StringArrayStream>)>;

template <typename T>
LineReader Records() {
  return [](Ptr<StringArrayStream> sa) { New<T>()->DataLoad(sa); };
}

// The four text tables: news (an int, headline, text), event messages (two ints, text), help (one
// counted list of entries) and update information (a version, text).
LineReader Texts(int numbers, int texts, bool list = false) {
  return [numbers, texts, list](Ptr<StringArrayStream> sa) {
    for (int i = 0; i < numbers; ++i) sa->GetInt();
    if (list)
      sa->GetStringArray();
    else
      for (int i = 0; i < texts; ++i) sa->GetString();
  };
}

struct Table {
  int place;  // in the game's list, and so the line of scr.txt
  LineReader read;
  bool joined = false;
};

// Each table source by its name, with its place in the game's list and its reader.
std::map<std::string, Table> Tables() {
  return {
      {"deck_chip", {0, Records<data::DeckChipModel>()}},
      {"deck_obj", {1, Records<data::DeckObjModel>()}},
      {"ship_in_chip", {2, Records<data::ShipInChipModel>()}},
      {"ship", {3, Records<data::ShipData>()}},
      {"equip", {4, Records<data::EquipData>()}},
      {"char", {5, Records<data::CharModel>()}},
      {"enemy", {6, Records<data::EnemyModel>()}},
      {"enemy_group", {7, Records<data::EnemyGroup>()}},
      {"skill", {8, Records<data::Skill>()}},
      {"job", {9, Records<data::Job>()}},
      {"bullet", {10, Records<data::BulletData>()}},
      {"item", {11, Records<data::ItemData>()}},
      {"item_element", {12, Records<data::ItemElement>()}},
      {"land_chip", {13, Records<data::LandChipModel>()}},
      {"land", {14, Records<data::Land>()}},
      {"city", {15, Records<data::City>()}},
      {"wharf_chip", {16, Records<data::WharfChipModel>()}},
      {"talk", {17, Records<data::Talk>()}},
      {"event", {18, Records<data::FixEvent>()}},
      {"news", {19, Texts(1, 2)}},
      {"wharf_area", {20, Records<data::WharfArea>()}},
      {"wharf_block", {21, Records<data::WharfBlock>()}},
      {"search_event", {22, Records<data::SearchEvent>()}},
      {"course", {23, Records<data::CourseData>()}},
      {"job_rank", {24, Records<data::JobRank>()}},
      {"name", {25, Records<data::NameData>()}},
      {"wharf_hide", {26, Records<data::WharfHide>()}},
      {"land_area", {27, Records<data::LandArea>()}},
      {"drop_item", {28, Records<data::DropItem>()}},
      {"prize", {29, Records<data::Prize>()}},
      {"treasure", {30, Records<data::Treasure>()}},
      {"event_message", {31, Texts(2, 1)}},
      {"information", {32, Records<data::Information>()}},
      {"help", {33, Texts(0, 0, true), true}},
      {"resident", {34, Records<data::Resident>()}},
      {"merchant", {35, Records<data::MerchantData>()}},
      {"sugoroku", {36, Records<data::SugorokuData>()}},
      {"sugoroku_item", {37, Records<data::SugorokuItem>()}},
      {"balloon", {38, Records<data::Balloon>()}},
      {"install", {39, Records<data::Install>()}},
      {"medal_item", {40, Records<data::MedalItem>()}},
      {"cannon", {41, Records<data::Cannon>()}},
      {"weekly_bonus", {42, Records<data::WeeklyBonus>()}},
      {"net_bonus", {43, Records<data::NetBonus>()}},
      {"campaign", {44, Records<data::Campaign>()}},
      {"cheer", {45, Records<data::Cheer>()}},
      {"update_info", {46, Texts(1, 1)}},
  };
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);  // the game drops blank lines
  return lines;
}

// A data folder, the game object and the library's own set, which the game has loaded before its
// tables: a speech bubble takes its sheet from there.
class TablesTest : public lang_test::LangTest {
 protected:
  void SetUp() override {
    lang_test::LangTest::SetUp();
    marrowtide::main::AppData::CreateForTools();
    jar_ = New<selka::tessel::util::JarInflater>(
        io_test::Bytes(pack::PackSet(tables_.parent_path(), "zudovave")));
    jar_->UseLanguagePack = false;
    auto set = New<selka::tessel::ui::ResourceManager>();
    set->Load(Ptr<selka::tessel::util::JarInflater>(jar_));
    R::Library::Zudovave::SetResource(set);
  }
  void TearDown() override {
    R::Library::Zudovave::SetResource(nullptr);
    jar_->Close();
    lang_test::LangTest::TearDown();
  }
  Ref<selka::tessel::util::JarInflater> jar_;
  const fs::path tables_ = fs::path(MT_SOURCE_DIR) / "content" / "tables";
};

TEST_F(TablesTest, EveryTableSourceLoadsThroughItsRecordClass) {
  std::map<std::string, pack::TableSource> sources;
  for (const auto& entry : fs::directory_iterator(tables_)) {
    if (entry.path().extension() != ".tsv") continue;
    const std::string name = entry.path().stem().string();
    sources.emplace(
        name, pack::ParseTable(pack::ReadFile(entry.path().string()), entry.path().string(), name));
  }
  const auto tables = Tables();
  pack::Translations translations;
  for (const auto& [name, source] : sources) {
    const auto table = tables.find(name);
    if (table == tables.end()) {
      ADD_FAILURE() << name << ".tsv is no table of the game's list";
      continue;
    }
    const std::vector<std::string> lines =
        Lines(pack::WriteTable(source, sources, translations, table->second.joined));
    EXPECT_FALSE(lines.empty()) << name;
    for (size_t i = 0; i < lines.size(); ++i) {
      auto sa = New<StringArrayStream>(String::FromUtf8(lines[i]));
      try {
        table->second.read(sa);
        EXPECT_FALSE(sa->IsRead()) << name << " line " << i << " holds more fields";
      } catch (const std::exception& e) {
        ADD_FAILURE() << name << " line " << i << ": " << e.what();
      }
    }
  }
}

// Once every table has its source, the list names them in the game's order.
TEST_F(TablesTest, TheListNamesEachTableAtItsPlace) {
  if (!fs::exists(tables_ / "scr.txt")) GTEST_SKIP() << "the tables are not all written yet";
  const auto archives = pack::PackDataArchives(tables_.parent_path());
  const jar_format::Archive archive = jar_format::Read(std::span<const uint8_t>(archives.english));
  std::string list;
  for (const auto& entry : archive.entries) {
    if (entry.name != "scr.inf") continue;
    const auto bytes = jar_format::Content(archive.data, entry.offset);
    list.assign(bytes.begin(), bytes.end());
  }
  const auto tables = Tables();
  const std::vector<std::string> names = Lines(list);
  for (size_t place = 0; place < names.size(); ++place) {
    const std::string name = names[place].substr(0, names[place].rfind(".txt"));
    const auto table = tables.find(name);
    EXPECT_TRUE(table != tables.end() && table->second.place == static_cast<int>(place))
        << name << " at line " << place;
  }
}

// The gift record keeps its name in each language and the game picks the one it speaks, so the
// English name must be in the record itself.
TEST_F(TablesTest, TheGiftOfTheMonthIsNamedInEitherLanguage) {
  const fs::path file = tables_ / "install.tsv";
  const pack::TableSource source =
      pack::ParseTable(pack::ReadFile(file.string()), file.string(), "install");
  pack::Translations translations;
  const std::vector<std::string> lines =
      Lines(pack::WriteTable(source, {{"install", source}}, translations));
  ASSERT_FALSE(lines.empty());
  auto gift = New<data::Install>();
  gift->DataLoad(New<StringArrayStream>(String::FromUtf8(lines[0])));
  EXPECT_EQ(gift->GetAppName().ToUtf8(), "First-of-the-month gift");
  selka::common::cfg::Config::LANGUAGE = 0;
  selka::tessel::util::Language::InitStaticFields();
  EXPECT_EQ(gift->GetAppName().ToUtf8(), "月初めの贈り物");
}

}  // namespace
