// The title's scenarios, played against the whole game with its packed data on the headless host.
//
// The runs go through the real boot, its data load included, to the title. Each scenario file is
// a test of its own, and so a process of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include <unistd.h>

#include "game/boot/title_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "game/state/record_key.h"
#include "host/app/app.h"
#include "host/app/relay.h"
#include "host/assets/assets.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/io/encrypter.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/util/config.h"
#include "library/util/string_util.h"
#include "tests/library/io/archive_writer.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_values.h"
#include "tests/support/in_locale.h"
#include "tests/support/process_output.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;
using selka::tessel::ui::IApplication;

// Hooks around the boot. `created` runs once the game object exists, before the boot reads the
// system save; `booted` in the first frame, once the boot has read it.
struct Prepare {
  std::function<void()> created;
  std::function<void(Ptr<AppData>)> booted;
  // The packed data to play with, when not the build's own.
  std::filesystem::path assets;
  // The window's size, when not the game's own 240 x 280.
  int windowWidth = 0;
  int windowHeight = 0;
};

class BootHooks : public host::RelayCallbacks {
 public:
  BootHooks(std::unique_ptr<host::AppCallbacks> game, Prepare setup)
      : RelayCallbacks(std::move(game)), setup_(std::move(setup)) {}
  void OnCreate() override {
    RelayCallbacks::OnCreate();
    if (setup_.created) setup_.created();
  }
  void OnFrame() override {
    RelayCallbacks::OnFrame();
    if (booted_) return;
    booted_ = true;
    if (setup_.booted) setup_.booted(AppData::GetInstance());
  }

 private:
  Prepare setup_;
  bool booted_ = false;
};

const test_support::ProcessOutput kOutput("MT_TITLE_OUTPUT", "marrowtide-title-");

std::filesystem::path Output(const std::string& file) { return kOutput.Folder(file); }

bool RunInNewProcess(const std::string& test) { return kOutput.RunInNewProcess(test); }

// `folder` names the output folder, the file's own name by default; with `restart` the run starts
// on the data that the last run in that folder left.
scenario::Result Play(const std::string& file, Prepare setup = {}, const std::string& folder = "",
                      bool restart = false) {
  host::assets::SetRoot(setup.assets.empty() ? std::filesystem::path(MT_ASSETS_DIR) : setup.assets);
  scenario::Driver driver(
      [setup] {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<BootHooks>(IApplication::MakeEngineCallbacks(game), setup);
      },
      Output(folder.empty() ? file : folder));
  driver.KeepData(restart);
  if (setup.windowWidth > 0) driver.SetWindowSize(setup.windowWidth, setup.windowHeight);
  scenario::AddGameValues(driver);
  const scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  host::assets::SetRoot({});
  return result;
}

// Saves in both slots: slot 0 holds an automatic save only, slot 1 a manual save only.
void TwoSaves(Ptr<AppData> app) {
  Array<int32_t>& ints = app->sysSave_->ints;
  Array<String>& strs = app->sysSave_->strs;
  ints[AppData::SYSSAVEI_AUTO1_DATE] = 3725;
  strs[AppData::SYSSAVES_AUTO1_NAME] = u"Anne";
  strs[AppData::SYSSAVES_AUTO1_MONEY] = u"1234567";
  ints[AppData::SYSSAVEI_SAVE1_DATE + 1] = 59;
  strs[AppData::SYSSAVES_SAVE1_NAME + 1] = u"Mary";
  strs[AppData::SYSSAVES_SAVE1_MONEY + 1] = u"80";
  ints[AppData::SYSSAVEI_CURRENT_SAVE] = 0;
}

void Expect(const std::string& file, Prepare setup = {}) {
  const scenario::Result result = Play(file, std::move(setup));
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << Output(file).string();
  if (result.passed && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(Output(file).parent_path());
  }
}

bool Dark(int r, int g, int b) { return r + g + b < 150; }
bool Light(int r, int g, int b) { return r + g + b > 450; }

void RemoveOutput(const std::string& file) {
  if (!::testing::Test::HasFailure() && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(Output(file).parent_path());
  }
}

// Each test starts as a new process of the game would, whatever the tests before it left.
class TitleScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(TitleScenario, FirstStartReachesTheTitle) { Expect("first_start"); }

// A game that quits on its title leaves no screen on the stack: the title was finished with its
// own run, letting go of its pictures then, and not in the first frame of a game started next in
// the same process, where it would hide the pad's version line and drop the next title's pictures.
TEST_F(TitleScenario, AQuitGameLeavesNoScreenToBeFinishedInTheNext) {
  Expect("first_start");
  EXPECT_EQ(marrowtide::form::FormManager::GetInstance()->GetFormsNum(), 0);
  EXPECT_EQ(AppData::GetInstance()->resTitle_, nullptr);
}

// With the developer's print switch on, a screen that is asked a touch value of a kind it does not
// know raises an error, which stops its drawing for the frame. The intro's tap anywhere carries no
// value: the title draws it whole, every frame, and reports nothing.
TEST_F(TitleScenario, TheIntroDrawsWholeWithThePrintSwitchOn) {
  std::ostringstream log;
  std::streambuf* const console = std::cerr.rdbuf(log.rdbuf());
  const bool print = selka::common::cfg::Config::PRINT;
  Prepare setup;
  setup.booted = [](Ptr<AppData>) { selka::common::cfg::Config::PRINT = true; };
  const scenario::Result result = Play("first_start", setup, "print_switch");
  selka::common::cfg::Config::PRINT = print;
  std::cerr.rdbuf(console);
  EXPECT_TRUE(result.passed) << result.Report();
  const size_t error = log.str().find("not found value type");
  EXPECT_EQ(error, std::string::npos)
      << log.str().substr(error == std::string::npos ? 0 : error, 80);
}

bool LightPixel(int r, int g, int b) { return r + g + b > 450; }

// The bar under the title holds the credit plate and the version line below its keys, where a
// tall window gives it room.
TEST_F(TitleScenario, ATallWindowsBarShowsTheCreditPlateAndTheVersion) {
  Prepare tall;
  tall.windowWidth = 480;
  tall.windowHeight = 640;
  const scenario::Result result = Play("first_start", tall, "tall_bar");
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(test_support::ShotsHold(
      Output("tall_bar"),
      {{"title_menu.png", "the version line", 370, 608, 470, 636, LightPixel, 100, 2000},
       {"title_menu.png", "the credit plate", 20, 608, 110, 636, LightPixel, 100, 3000}},
      480, 640))
      << "screenshots in " << Output("tall_bar").string();
  RemoveOutput("tall_bar");
}

// The smallest window's bar has no room under its keys: the credit plate and the version line
// are left out there, rather than cut in half at the window's foot.
TEST_F(TitleScenario, TheSmallestWindowsBarCutsNothingOffAtItsFoot) {
  const scenario::Result result = Play("first_start", {}, "small_bar");
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(test_support::ShotsHold(
      Output("small_bar"), {{"title_menu.png", "the plate's or the version's pieces at the foot", 0,
                             272, 240, 280, LightPixel, 0, 0}}))
      << "screenshots in " << Output("small_bar").string();
  RemoveOutput("small_bar");
}

TEST_F(TitleScenario, TheMenuAndTheSaveSlotsAnswerTheKeys) { Expect("menu_keys"); }

TEST_F(TitleScenario, TheMenuAndTheSaveSlotsAnswerTouches) { Expect("menu_touch"); }

TEST_F(TitleScenario, TheNewGameSetUpAnswersTheKeys) { Expect("new_game_keys"); }

// A script that names touch areas, not pixels, plays the same in a small, a tall and a wide window.
TEST_F(TitleScenario, TouchAreasFoundByKindAndValueAnswerInEveryWindowSize) {
  for (const auto& [width, height] : {std::pair{240, 280}, {480, 640}, {800, 480}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Prepare setup;
    setup.windowWidth = width;
    setup.windowHeight = height;
    Expect("menu_touch_areas", setup);
  }
}

// The full pad (480 x 800, in device pixels) shows its arrows and select button on its planks,
// lights the one a finger holds, and acts as the keys: an arrow moves the menu, and a tap on the
// select button chooses the row.
TEST_F(TitleScenario, TheFullPadShowsItsArrowsLightsAHeldOneAndChooses) {
  Prepare setup;
  setup.windowWidth = 480;
  setup.windowHeight = 800;
  const scenario::Result result = Play("pad_full", setup);
  ASSERT_TRUE(result.passed) << result.Report();
  const std::filesystem::path out = Output("pad_full");
  // Pixels of one colour in a box of a shot.
  const auto count = [&](const char* shot, int x0, int y0, int x1, int y1, int r, int g, int b) {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!test_support::ReadShot(out / shot, rgba, width, height) || width != 480) return -1;
    int n = 0;
    for (int y = y0; y < y1 && y < height; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        n += p[0] == r && p[1] == g && p[2] == b ? 1 : 0;
      }
    }
    return n;
  };
  // The arms' slate, the lit up arm's lighter slate, and the lit select button's red.
  EXPECT_GT(count("full.png", 120, 560, 360, 800, 95, 98, 133), 8000);
  EXPECT_LT(count("full.png", 200, 560, 280, 630, 140, 147, 176), 1000);
  EXPECT_GT(count("up_held.png", 200, 560, 280, 630, 140, 147, 176), 2500);
  EXPECT_LT(count("full.png", 180, 620, 300, 740, 220, 60, 60), 2000);
  EXPECT_GT(count("select_held.png", 180, 620, 300, 740, 220, 60, 60), 4000);
  // A soft key's word stands on the middle of its button, as the web button's logo does: "Quit"
  // fills the rows around the button's middle (597) and leaves its lower part blue.
  EXPECT_TRUE(
      test_support::ShotsHold(out,
                              {{"full.png", "the right soft key's word about the button's middle",
                                380, 586, 460, 608, LightPixel, 150, 1000},
                               {"full.png", "the right soft key's word in the button's lower part",
                                380, 608, 460, 616, LightPixel, 0, 10}},
                              480, 800));
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(out.parent_path());
}

// The pad's switch is kept in the system save: the next start of the game shows the pad the
// player chose, the full one and then the plain strip again.
TEST_F(TitleScenario, ThePadChosenByItsSwitchIsShownAtTheNextStart) {
  Prepare tall;
  tall.windowWidth = 480;
  tall.windowHeight = 800;
  for (const char* run : {"pad_switch_on", "pad_switch_off", "pad_switch_kept"}) {
    const bool again = std::string(run) != "pad_switch_on";
    const scenario::Result result = Play(run, tall, "pad_switch", again);
    ASSERT_TRUE(result.passed) << run << ": " << result.Report() << "screenshots in "
                               << Output("pad_switch").string();
  }
  RemoveOutput("pad_switch");
}

// In a window no larger than the game area the soft keys stand shrunk in its corners; a key with
// an empty label is shown disabled at the same size, not as a full-size plate over the game.
TEST_F(TitleScenario, ADisabledSoftKeyShrinksIntoItsCornerWithTheOthers) {
  Prepare square;
  square.windowWidth = 240;
  square.windowHeight = 240;
  const scenario::Result result = Play("small_side_keys", square);
  ASSERT_TRUE(result.passed) << result.Report();
  const auto plate = [](int r, int g, int b) { return r == 159 && g == 161 && b == 182; };
  const auto key = [](int r, int g, int b) { return r == 95 && g == 98 && b == 133; };
  EXPECT_TRUE(test_support::ShotsHold(
      Output("small_side_keys"),
      {{"slots.png", "a full-size disabled key over the game", 20, 212, 50, 228, plate, 0, 0},
       {"slots.png", "the shrunk disabled key in the corner", 0, 229, 20, 240, key, 40, 400}},
      240, 240))
      << "screenshots in " << Output("small_side_keys").string();
  RemoveOutput("small_side_keys");
}

TEST_F(TitleScenario, ACarelessPlayerRaisesNothing) { Expect("careless_title"); }

TEST_F(TitleScenario, TheSiteKeyHeldFiveSecondsOpensTheSupportScreen) { Expect("web_hold"); }

TEST_F(TitleScenario, TheQuitDialogKeepsTheGameOnNoAndEndsItOnYes) { Expect("quit"); }

TEST_F(TitleScenario, TheHighScoreScreenOpensAndClosesWithoutTheService) { Expect("high_score"); }

// A system save that cannot be read starts the game with the default settings.
TEST_F(TitleScenario, ADamagedSystemSaveStillReachesTheTitle) {
  Prepare damage;
  damage.created = [] {
    selka::tessel::io::RecordStore::WriteRecord(0, 0,
                                                Array<uint8_t>::Of({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  };
  Expect("damaged_save", damage);
}

// A new game over a slot that holds a save asks first, from the empty manual row too; a save
// that cannot be loaded leaves no game behind.
// The English "From the start" is set smaller so that it stays inside its button, clear of the
// frame and of the finger at its right end (the button at (77, 191), its frame 2 px wide).
TEST_F(TitleScenario, SavedSlotsAskBeforeANewGameAndAFailedLoadLeavesNoGame) {
  Prepare saves;
  saves.booted = TwoSaves;
  const scenario::Result result = Play("saved_slots", saves);
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(test_support::ShotsHold(
      Output("saved_slots"),
      {{"slots_button.png", "label ink at the button's left end", 79, 194, 83, 210, Dark, 0, 0},
       {"slots_button.png", "the label", 83, 194, 155, 210, Dark, 21, 2000}}));
  RemoveOutput("saved_slots");
}

TEST_F(TitleScenario, TheButtonsOfBothSlotsFormOneRingWithCarryOverData) {
  Prepare carried;
  carried.booted = [](Ptr<AppData> app) {
    TwoSaves(app);
    app->sysSave_->bins[AppData::SYSSAVEB_JOB] = Array<int8_t>::Of({0, 0, 0, 1, 0});
    app->sysSave_->lngs[AppData::SYSSAVEL_TAKE_DATA_SAVE_TIME] = 1767225600000;
  };
  const scenario::Result result = Play("carry_over", carried);
  ASSERT_TRUE(result.passed) << result.Report();
  // The second button, "From the start" at (123, 191), keeps its white label off its left edge.
  EXPECT_TRUE(test_support::ShotsHold(
      Output("carry_over"),
      {{"carry_over.png", "label ink at the button's left end", 124, 194, 129, 210, Light, 0, 0},
       {"carry_over.png", "the label", 129, 194, 200, 210, Light, 61, 2000}}));
  RemoveOutput("carry_over");
}

// While a migration holds the game the menu is hidden, and its keys do nothing.
TEST_F(TitleScenario, DuringAMigrationOnlyTheDataCodeShows) {
  Prepare migrated;
  migrated.booted = [](Ptr<AppData> app) {
    TwoSaves(app);
    app->sysSave_->ints[AppData::SYSSAVEI_MIGRATION_STATE] = 1;
    app->sysSave_->strs[AppData::SYSSAVES_MIGRATION_CODE] = u"AB12CD34";
  };
  Expect("migration", migrated);
}

std::vector<uint8_t> Bytes(const Array<uint8_t>& data) {
  return std::vector<uint8_t>(data.begin(), data.end());
}

// The data archive `archive` with a line put before the first line of its first table, whose
// first column is no number; everything else stays as packed.
void BreakFirstTable(const std::filesystem::path& archive) {
  std::ifstream in(archive, std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  Array<uint8_t> data(static_cast<int32_t>(raw.size()));
  for (int32_t i = 0; i < data.Length(); ++i) data[i] = static_cast<uint8_t>(raw[i]);
  const Array<uint8_t> key =
      marrowtide::main::RecordKey::Expand(marrowtide::main::RecordKey::DefaultWords());
  selka::tessel::util::Encrypter::Decode(data, key);
  Ref<selka::tessel::util::JarInflater> jar = New<selka::tessel::util::JarInflater>(data);
  const Array<String> tables =
      selka::tessel::util::StringUtil::LoadStringArray(jar, u"scr.inf", true);
  std::vector<io_test::ArchiveEntry> entries = {{"scr.inf", Bytes(jar->GetData(u"scr.inf"))}};
  for (int32_t i = 0; i < tables.Length(); ++i) {
    std::vector<uint8_t> content = Bytes(jar->GetData(tables[i]));
    if (i == 0) {
      const std::string bad = "first\tcolumn\n";
      content.insert(content.begin(), bad.begin(), bad.end());
    }
    entries.push_back({tables[i].ToUtf8(), std::move(content)});
  }
  jar->Close();
  const std::vector<uint8_t> written = io_test::WriteArchive(entries);
  Array<uint8_t> out(static_cast<int32_t>(written.size()));
  for (int32_t i = 0; i < out.Length(); ++i) out[i] = written[static_cast<size_t>(i)];
  selka::tessel::util::Encrypter::Encode(out, key);
  std::ofstream(archive, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(out.Data()), out.Length());
}

// A table line that its record cannot read stops the boot, which shows its error and never
// reaches the title.
TEST_F(TitleScenario, AMalformedTableLineStopsTheBootWithItsError) {
  Prepare broken;
  broken.assets = Output("bad_table") / "assets";
  std::filesystem::remove_all(broken.assets);
  std::filesystem::copy(MT_ASSETS_DIR, broken.assets, std::filesystem::copy_options::recursive);
  // The archive is read with the game's own reader, which needs the game's data folder.
  broken.created = [root = broken.assets] {
    for (const char* archive : {"Data/xls.dat", "Data/English.lproj/xls.dat"}) {
      if (std::filesystem::exists(root / archive)) BreakFirstTable(root / archive);
    }
  };
  Expect("bad_table", broken);
}

// A window archive that cannot be read fails the boot after the common set has loaded: the error
// is still shown, in the library's dialog, and the game ends.
TEST_F(TitleScenario, ADamagedWindowArchiveStillShowsTheBootsError) {
  Prepare broken;
  broken.assets = Output("bad_window_archive") / "assets";
  std::filesystem::remove_all(broken.assets);
  std::filesystem::copy(MT_ASSETS_DIR, broken.assets, std::filesystem::copy_options::recursive);
  broken.created = [root = broken.assets] {
    std::ofstream(root / "Data" / "window.dat", std::ios::binary | std::ios::trunc) << "broken";
  };
  Expect("bad_window_archive", broken);
}

TEST_F(TitleScenario, AFirstStartInJapaneseShowsTheJapaneseTitle) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("first_start_ja");
}

// The choice is kept in the player's settings, so the next start of the game shows it. The game
// ends itself after the choice and is started again in a new process.
TEST_F(TitleScenario, AChangeOfLanguageSurvivesARestart) {
  const scenario::Result chosen = Play("language_change", {}, "language");
  ASSERT_TRUE(chosen.passed) << chosen.Report() << "screenshots in " << Output("language");
  const bool kept = RunInNewProcess("TitleScenario.DISABLED_StartedAgainAfterAChangeOfLanguage");
  EXPECT_TRUE(kept) << "screenshots in " << Output("language");
  if (kept) std::filesystem::remove_all(Output("language").parent_path());
}

// The second start of the test above, on the data that the first one left.
TEST_F(TitleScenario, DISABLED_StartedAgainAfterAChangeOfLanguage) {
  const scenario::Result kept = Play("language_kept", {}, "language", true);
  EXPECT_TRUE(kept.passed) << kept.Report() << "screenshots in " << Output("language");
}

}  // namespace
