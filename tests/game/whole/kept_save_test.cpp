// Saves outlive the build that wrote them. tests/fixtures/saves/first_voyage holds the record
// folder of a game saved by an earlier build, kept byte for byte: every later build must continue
// it from the title, by touch, with what it held. A save that this build writes continues the
// same way.
//
// To keep a new save beside it (never in its place: its bytes are the format), run the round
// trip with MARROWTIDE_KEEP_SAVE_TO=FOLDER, which receives the record folder of the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/io/property.h"
#include "tests/game/whole/whole_game.h"

namespace {

using marrowtide::main::AppData;

const std::filesystem::path KEPT =
    std::filesystem::path(MT_FIXTURES_DIR) / "saves" / "first_voyage";

// "Start", then "Continue" on the manual save of the first slot.
const char* const CONTINUE_BY_TOUCH =
    "screen TitleForm 2000\n"
    "wait 5000\n"
    "tap-on touch DLGSEL SELMENU:0\n"
    "frames 5\n"
    "tap-on touch DLGSEL SAVE_SLOT:1\n"
    "until player some\n"
    "frames 10\n";

// What the player holds, as a line that two starts can compare. A name given on the new-game
// set-up ends in the mark that keeps it from being translated again, which a script cannot
// write: it is left out.
std::string Holdings() {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app || !app->player_ || !app->save_) return "no game";
  std::string name = app->player_->saveName_.ToUtf8();
  std::erase(name, '\b');
  return name + " " + std::to_string(app->player_->GetMoney()) + " gold, rank " +
         std::to_string(app->player_->GetStaminaRank()) + ", " +
         std::to_string(app->player_->GetCrewNum()) + " crew, year " +
         std::to_string(app->save_->ints[AppData::SAVEI_YEAR]) + " month " +
         std::to_string(app->save_->ints[AppData::SAVEI_MONTH]);
}

void AddPlayerValues(scenario::Driver& driver) {
  driver.AddValue("holdings", Holdings);
  driver.AddValue("save-game", [] {
    AppData::GetInstance()->SaveGame(false, true);
    return std::string("saved");
  });
}

TEST(KeptSave, TheSaveKeptFromAnEarlierBuildContinuesWithWhatItHeld) {
  ASSERT_TRUE(std::filesystem::exists(KEPT)) << KEPT;
  const scenario::Result result = whole_test::Play(
      "kept",
      std::string(CONTINUE_BY_TOUCH) +
          "expect holdings Saltwind Isle 500 gold, rank 1, 1 crew, year 1 month 4\n"
          "frames 40\n"
          "screenshot kept.png\n",
      KEPT, AddPlayerValues);
  EXPECT_TRUE(result.passed) << result.Report();
}

// A new game started by touch and saved; a new start continues it on the title with what it
// held. Each start is a process of its own.
TEST(KeptSave, ASaveOfThisBuildContinuesOnTheTitle) {
  const std::filesystem::path folder = test_support::MakeTempFolder("marrowtide-round-trip-");
  const std::filesystem::path data = folder / "data";
  const std::filesystem::path heldFile = folder / "held.txt";
  const auto values = [heldFile](scenario::Driver& driver) {
    AddPlayerValues(driver);
    driver.AddValue("remember", [heldFile] {
      std::ofstream(heldFile) << Holdings();
      return std::string("remembered");
    });
    driver.AddValue("same", [heldFile] {
      std::ifstream in(heldFile);
      std::string held;
      std::getline(in, held);
      return Holdings() == held ? std::string("same") : Holdings() + " against " + held;
    });
  };
  const int saved = whole_test::InChild([&] {
    const scenario::Result result =
        whole_test::Play("round-trip-save",
                         std::string(whole_test::NEW_GAME_BY_TOUCH) +
                             "frames 200\nexpect save-game saved\nexpect remember remembered\n",
                         {}, values, data);
    std::cout << result.Report();
    return result.passed;
  });
  ASSERT_EQ(saved, 0);
  std::string held;
  std::getline(std::ifstream(heldFile), held);
  std::cout << "saved: " << held << "\n";
  if (const char* keep = std::getenv("MARROWTIDE_KEEP_SAVE_TO")) {
    std::filesystem::copy(data, keep, std::filesystem::copy_options::recursive);
  }
  const int continued = whole_test::InChild([&] {
    const scenario::Result result = whole_test::Play(
        "round-trip-continue", std::string(CONTINUE_BY_TOUCH) + "expect same same\n", data, values);
    std::cout << result.Report();
    return result.passed;
  });
  EXPECT_EQ(continued, 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
