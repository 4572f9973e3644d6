/*
 * Packs each content set in memory and checks the result from two sides. Packing a set twice must
 * give equal bytes that read back as a jar with entries, and the game's ResourceManager, loading
 * such a jar, must fill the slot of each picture and sheet that set.txt lists. Both tests take
 * their sets from the same sorted list of folders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "host/assets/assets.h"
#include "library/core/array.h"
#include "library/io/jar_format.h"
#include "library/io/jar_inflater.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "tests/library/io/bytes.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_file.h"
#include "tools/pack/set_packer.h"

namespace fs = std::filesystem;
using marrowtide::pack::PackSet;
using selka::tessel::ui::ResourceManager;
using selka::tessel::util::JarInflater;

namespace {

const fs::path CONTENT = fs::path(MT_SOURCE_DIR) / "content";

std::vector<std::string> PackableSets() {
  std::vector<std::string> sets;
  for (const auto& entry : fs::directory_iterator(CONTENT / "sets"))
    if (fs::exists(entry.path() / "set.txt")) sets.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so sorting keeps the order of the sets the same on
  // every machine.
  std::sort(sets.begin(), sets.end());
  return sets;
}

TEST(SetPackerTest, EverySetPacksTheSameBytesTwice) {
  const std::vector<std::string> sets = PackableSets();
  ASSERT_FALSE(sets.empty());
  for (const std::string& set : sets) {
    // Caught inside the loop, so one set that fails to pack is reported and the rest are still
    // tried.
    try {
      const std::vector<uint8_t> bytes = PackSet(CONTENT, set);
      EXPECT_EQ(bytes, PackSet(CONTENT, set)) << set;
      // Two equally empty jars would pass the comparison above, so the entries are checked too.
      EXPECT_FALSE(selka::tessel::util::jar_format::Read(std::span(bytes)).entries.empty()) << set;
    } catch (const marrowtide::pack::ContentError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

class PackedSetLoadTest : public io_test::DataFolderTest {};

// The game's loaders hide what fails to load: a listed picture or sheet that stays empty here
// would be a hole in the game.
TEST_F(PackedSetLoadTest, EveryListedEntryLoadsThroughTheGamesResourceSet) {
  try {
    // Called first for its exception alone: where it throws NotBuiltException, the test is skipped
    // instead of failed.
    selka::tessel::util::Language::GetFolder();
  } catch (const NotBuiltException& notBuilt) {
    GTEST_SKIP() << notBuilt.Message();
  }
  for (const std::string& name : PackableSets()) {
    auto jar = New<JarInflater>(io_test::Bytes(PackSet(CONTENT, name)));
    jar->UseLanguagePack = false;
    const fs::path list = CONTENT / "sets" / name / "set.txt";
    // The expected numbers come from the source list, not from the packed bytes, so an entry lost
    // in packing shows up as a missing slot.
    const marrowtide::pack::SetFile source =
        marrowtide::pack::ParseSetFile(marrowtide::pack::ReadFile(list.string()), list.string());
    auto set = New<ResourceManager>();
    set->Load(Ptr<JarInflater>(jar));
    for (const auto& image : source.images) {
      // Guards the index on the next line. A list too short ends the test here, whereas an empty
      // slot is only recorded and the loop goes on.
      ASSERT_TRUE(!set->img.IsNull() && image.number < set->img.Length()) << name;
      EXPECT_TRUE(set->img[image.number] != nullptr) << name << " image " << image.number;
    }
    for (const auto& sheet : source.sheets) {
      ASSERT_TRUE(!set->seb.IsNull() && sheet.number < set->seb.Length()) << name;
      EXPECT_TRUE(set->seb[sheet.number] != nullptr) << name << " sheet " << sheet.number;
    }
    jar->Close();
  }
}

}  // namespace
