// The balance sheet in the repository is the one that the tables give now, and the sheet follows
// what a row says.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/pack/balance_sheet.h"
#include "tools/pack/palette.h"

namespace fs = std::filesystem;
namespace pack = marrowtide::pack;

namespace {

const fs::path SOURCE = fs::path(MT_SOURCE_DIR);

TEST(BalanceSheetTest, TheCheckedInSheetIsWhatTheTablesGiveNow) {
  const std::string made = pack::BalanceSheet(pack::ReadTables(SOURCE / "content"));
  const std::string kept = pack::ReadFile((SOURCE / "docs" / "balance.md").string());
  EXPECT_TRUE(made == kept)
      << "docs/balance.md is stale: rewrite it with `cmake --build build --target balance`";
}

// A course's rank, cost and chest gold and a shop's prices come from their rows.
TEST(BalanceSheetTest, TheSheetFollowsTheRows) {
  auto tables = pack::ReadTables(SOURCE / "content");
  const auto set = [&](const std::string& table, const std::string& key, const std::string& column,
                       const std::string& value) {
    pack::TableSource& source = tables.at(table);
    pack::TableSource::Row& row = source.rows.at(static_cast<size_t>(source.keys.at(key)));
    for (size_t i = 0; i < source.columns.size(); ++i)
      if (source.columns[i].name == column) row.cells.at(i) = value;
  };
  set("course", "hillpath", "costRank", "77");
  set("course", "hillpath", "costValue", "9");
  set("course", "hillpath", "getCasket", "100 4 123 456");
  set("equip", "cutlass", "shopLv", "99");
  set("equip", "cutlass", "shopPrice", "98765");
  const std::string sheet = pack::BalanceSheet(tables);
  EXPECT_NE(sheet.find("| 77 | Hillside path | The Murmur Isles | 1 | 9 stamina |"),
            std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find("| 123–456 |\n"), std::string::npos);
  EXPECT_NE(sheet.find("| 99 | 1 | 98765 |"), std::string::npos);
}

}  // namespace
