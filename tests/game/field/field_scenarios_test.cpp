// The main screen's scenarios, played against the whole game with its packed data on the headless
// host. Some start from the title as a player does; the others begin on the field of a new game
// made as soon as the title shows, so that they show the field itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/boot/title_form.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/service/selka_base.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;
using selka::tessel::io::RecordStore;
using selka::tessel::ui::IApplication;

// Starts a new game in slot 0 on the first frame that shows the title, as the new-game set-up
// does once its questions are answered.
class StartOnField : public host::AppCallbacks {
 public:
  // With `captain`, as a new game does; without, only the home port, before any crew.
  StartOnField(std::unique_ptr<host::AppCallbacks> game, bool captain)
      : game_(std::move(game)), captain_(captain) {}
  void OnCreate() override { game_->OnCreate(); }
  void OnFirstFrame() override { game_->OnFirstFrame(); }
  void OnFrame() override {
    game_->OnFrame();
    if (started_) return;
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms || !Is<TitleForm>(forms->GetTopForm())) return;
    started_ = true;
    Ptr<AppData> app = AppData::GetInstance();
    if (captain_) {
      // The service registers the new game first, which gives it its empty medal wallet.
      selka::tessel::system::SelkaBase::GetInstance()->NewGame(false);
      app->NewGame(0, u"Tide", u"Anne", false, 0, 0, 0);
    } else {
      // The play-through of a new game with its home port and no crew yet.
      app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                      AppData::defSaveL_(), AppData::defSaveS_(),
                                                      AppData::defSaveB_());
      app->InitGameData();
      app->player_ = New<marrowtide::game::Player>();
      app->player_->countryIndex_ = 0;
      app->player_->landMap_ = app->landList_[0]->GetLandMap();
      app->player_->wharf_ = marrowtide::game::Wharf::Create(0);
      // The story has been seen: nothing but the day's notices opens over the field.
      for (const Ref<marrowtide::data::FixEvent>& event : app->eventList_) {
        if (event != nullptr && event->oneLimit_ == 0) event->exeNum_ = 1;
      }
    }
    forms->ChangeCurrentForm(app->frmGame_, false);
  }
  void OnPreRender() override { game_->OnPreRender(); }
  void OnGui(const host::GuiEvent& event) override { game_->OnGui(event); }
  void OnAfterFrame() override { game_->OnAfterFrame(); }
  void OnFocus(bool focused) override { game_->OnFocus(focused); }
  void OnPause(bool paused) override { game_->OnPause(paused); }
  void OnQuit() override { game_->OnQuit(); }
  bool OnCloseRequest() override { return game_->OnCloseRequest(); }
  void OnResize(int width, int height) override { game_->OnResize(width, height); }

 private:
  std::unique_ptr<host::AppCallbacks> game_;
  bool captain_;
  bool started_ = false;
};

std::filesystem::path Output(const std::string& file) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("marrowtide-field-" + std::to_string(getpid())) / file;
  std::filesystem::create_directories(out);
  return out;
}

// Where a scenario begins: at the title, on the field of a new game, or on the home port alone.
enum class Start { Title, NewGame, HomePort };

void Expect(const std::string& file, Start start,
            const std::function<void(scenario::Driver&)>& values = {}) {
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver(
      [start]() -> std::unique_ptr<host::AppCallbacks> {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        std::unique_ptr<host::AppCallbacks> callbacks = IApplication::MakeEngineCallbacks(game);
        if (start == Start::Title) return callbacks;
        return std::make_unique<StartOnField>(std::move(callbacks), start == Start::NewGame);
      },
      Output(file));
  scenario::AddGameValues(driver);
  if (values) values(driver);
  const scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << Output(file).string();
  if (result.passed) std::filesystem::remove_all(Output(file).parent_path());
}

// The bytes of the manual or automatic record of save slot `slot`.
std::vector<uint8_t> SlotBytes(int32_t slot, bool autoSave) {
  const Array<uint8_t> bytes = RecordStore::OpenRecordStore(AppData::RS_SYSTEM)
                                   ->ReadRecord(AppData::SlotRecord(slot, autoSave));
  return bytes.IsNull() ? std::vector<uint8_t>{} : std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Saves the game in progress into both records of both slots, loads each record back and saves it
// again at once, with no tick between, each save as the save screens make it: "slot S manual|auto
// same" for each, or where they differ.
std::string SaveLoadSave() {
  Ptr<AppData> app = AppData::GetInstance();
  std::string report;
  for (const int32_t slot : {0, 1}) {
    for (const bool autoSave : {false, true}) {
      AppData::currentSaveSlot_ = slot;
      app->SaveGame(autoSave, true);
      const std::vector<uint8_t> first = SlotBytes(slot, autoSave);
      app->LoadGame(slot, Array<int8_t>(), autoSave);
      app->SaveGame(autoSave, true);
      const std::vector<uint8_t> second = SlotBytes(slot, autoSave);
      if (!report.empty()) report += " / ";
      report += "slot " + std::to_string(slot) + (autoSave ? " auto " : " manual ");
      if (first.empty()) {
        report += "empty";
      } else if (first == second) {
        report += "same";
      } else {
        const auto at = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
        report += "differs at byte " + std::to_string(at.first - first.begin()) + " of " +
                  std::to_string(first.size()) + "/" + std::to_string(second.size());
      }
    }
  }
  return report;
}

class FieldScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(FieldScenario, TheHomePortScrollsByDragAndZoomsByTheWheel) {
  Expect("home_port", Start::HomePort);
}
TEST_F(FieldScenario, ANewGameFromTheTitlePlaysItsOpeningByKeysAlone) {
  Expect("new_game_keys", Start::Title);
}
TEST_F(FieldScenario, ANewGameFromTheTitlePlaysItsOpeningByTouchAlone) {
  Expect("new_game_touch", Start::Title);
}
TEST_F(FieldScenario, ANewGameSavedAndLoadedInEachRecordSavesTheSameBytesAgain) {
  Expect("save_round_trip", Start::NewGame,
         [](scenario::Driver& driver) { driver.AddValue("save-load-save", SaveLoadSave); });
}
TEST_F(FieldScenario, AFacilityIsBuiltMovedAndDemolishedByTouch) {
  Expect("build_by_touch", Start::Title);
}

}  // namespace
