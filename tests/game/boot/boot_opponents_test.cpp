// The boot with an opponent archive that is missing or cannot be read: the opponent lists stay
// empty, and the rest of the load, the campaign table's conversion included, still happens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "game/data/campaign.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;
using marrowtide::main::AppData;
using selka::tessel::ui::IApplication;

constexpr const char* kArchive = "Data/qv_free_battle.dat";

// Boots a copy of the packed data whose opponent archive `spoil` has changed, to the title.
void BootWithSpoiledArchive(const std::function<void(const fs::path&)>& spoil) {
  const fs::path root = fs::temp_directory_path() / ("marrowtide-boot-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(MT_ASSETS_DIR, root / "assets", fs::copy_options::recursive);
  ASSERT_TRUE(fs::exists(root / "assets" / kArchive));
  spoil(root / "assets" / kArchive);
  host::assets::SetRoot(root / "assets");

  scenario::Driver driver(
      [] {
        return IApplication::MakeEngineCallbacks(Ref<IApplication>(marrowtide::main::MakeGame()));
      },
      root / "out");
  scenario::AddGameValues(driver);
  driver.AddValue("opponents", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return std::to_string(app->freeBattleDataFileName_.Length()) + " " +
           std::to_string(app->freeBattleDataRank_.Length()) + " " +
           std::to_string(app->freeBattleDataUserName_.Length());
  });
  // The first campaign counts 750 defeats in the table; the game's own conversion makes it 30.
  driver.AddValue("first-campaign", [] {
    return std::to_string(AppData::GetInstance()->campaignList_[0]->targetNum_);
  });
  const scenario::Result result =
      driver.Run("screen TitleForm 200\nexpect opponents 0 0 0\nexpect first-campaign 30\n");
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report();
  fs::remove_all(root);
}

// Each test starts as a new process of the game would, whatever the tests before it left.
class BootOpponents : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(BootOpponents, AMissingArchiveLeavesTheListsEmptyAndTheLoadGoesOn) {
  BootWithSpoiledArchive([](const fs::path& archive) { fs::remove(archive); });
}

TEST_F(BootOpponents, AnUnreadableArchiveLeavesTheListsEmptyAndTheLoadGoesOn) {
  BootWithSpoiledArchive([](const fs::path& archive) {
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << "not an archive at all";
  });
}

}  // namespace
