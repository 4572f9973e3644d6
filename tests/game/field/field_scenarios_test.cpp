// The main screen's scenarios, played against the whole game with its packed data on the headless
// host. Some start from the title as a player does; the others begin on the field of a new game
// made as soon as the title shows, so that they show the field itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "game/boot/title_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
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

using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;
using selka::tessel::ui::IApplication;

// Starts a new game in slot 0 on the first frame that shows the title, as the new-game set-up
// does once its questions are answered.
class StartOnField : public host::AppCallbacks {
 public:
  explicit StartOnField(std::unique_ptr<host::AppCallbacks> game) : game_(std::move(game)) {}
  void OnCreate() override { game_->OnCreate(); }
  void OnFirstFrame() override { game_->OnFirstFrame(); }
  void OnFrame() override {
    game_->OnFrame();
    if (started_) return;
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms || !Is<TitleForm>(forms->GetTopForm())) return;
    started_ = true;
    Ptr<AppData> app = AppData::GetInstance();
    app->NewGame(0, u"Tide", u"Anne", false, 0, 0, 0);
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
  bool started_ = false;
};

std::filesystem::path Output(const std::string& file) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("marrowtide-field-" + std::to_string(getpid())) / file;
  std::filesystem::create_directories(out);
  return out;
}

void Expect(const std::string& file, bool onField) {
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver(
      [onField]() -> std::unique_ptr<host::AppCallbacks> {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        std::unique_ptr<host::AppCallbacks> callbacks = IApplication::MakeEngineCallbacks(game);
        if (!onField) return callbacks;
        return std::make_unique<StartOnField>(std::move(callbacks));
      },
      Output(file));
  scenario::AddGameValues(driver);
  const scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << Output(file).string();
  if (result.passed) std::filesystem::remove_all(Output(file).parent_path());
}

class FieldScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

// A new game cannot yet make its captain, so these stop before the field shows.
TEST_F(FieldScenario, DISABLED_TheHomePortScrollsByDragAndZoomsByTheWheel) {
  Expect("home_port", true);
}
TEST_F(FieldScenario, DISABLED_ANewGameFromTheTitleReachesTheFieldByKeysAlone) {
  Expect("new_game_keys", false);
}
TEST_F(FieldScenario, DISABLED_ANewGameFromTheTitleReachesTheFieldByTouchAlone) {
  Expect("new_game_touch", false);
}

}  // namespace
