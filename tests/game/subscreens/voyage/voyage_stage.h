#pragma once

// The stage of the voyage screens' tests: the whole game booted from its packed data on the
// headless host, with a play-through of a new game made as soon as the title shows, over which a
// test opens the screen it plays. A value named "open-NAME" opens what `Open` registered under
// NAME when a scenario reads it (`expect open-NAME opened`), on the game's own thread.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "game/boot/title_form.h"
#include "game/data/land.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/player/player.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/io/property.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace voyage_test {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::main::AppData;

// The play-through of a new game with its home port, over the title that the boot showed.
inline void MakePlayThrough() {
  Ptr<AppData> app = AppData::GetInstance();
  app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                  AppData::defSaveL_(), AppData::defSaveS_(),
                                                  AppData::defSaveB_());
  app->InitGameData();
  app->player_ = New<marrowtide::game::Player>();
  app->player_->countryIndex_ = 0;
  app->player_->landMap_ = app->landList_[0]->GetLandMap();
  app->player_->wharf_ = marrowtide::game::Wharf::Create(0);
}

// Makes the play-through on the first frame that shows the title.
class OnTitle : public host::AppCallbacks {
 public:
  explicit OnTitle(std::unique_ptr<host::AppCallbacks> game) : game_(std::move(game)) {}
  void OnCreate() override { game_->OnCreate(); }
  void OnFirstFrame() override { game_->OnFirstFrame(); }
  void OnFrame() override {
    game_->OnFrame();
    if (made_) return;
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms || !Is<marrowtide::form::TitleForm>(forms->GetTopForm())) return;
    made_ = true;
    MakePlayThrough();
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
  bool made_ = false;
};

class Stage {
 public:
  using Values = std::map<std::string, std::function<std::string()>>;

  // `open` makes the screen that "open-NAME" pushes over the top screen.
  void Open(const std::string& name, std::function<Ref<SubForm>()> open) {
    values_["open-" + name] = [open] {
      Ref<SubForm> form = open();
      FormManager::GetInstance()->Push(form);
      return std::string("opened");
    };
  }
  void Value(const std::string& name, std::function<std::string()> read) {
    values_[name] = std::move(read);
  }

  // Plays the scenario file `file` of the voyage scenarios; a run that fails keeps its
  // screenshots, whose folder the report names.
  scenario::Result Play(const std::string& file) {
    host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
    output_ = test_support::MakeTempFolder("marrowtide-voyage-" + file + "-");
    scenario::Driver driver(
        [] {
          Ref<selka::tessel::ui::IApplication> game(marrowtide::main::MakeGame());
          return std::make_unique<OnTitle>(
              selka::tessel::ui::IApplication::MakeEngineCallbacks(game));
        },
        output_);
    scenario::AddGameValues(driver);
    for (const auto& [name, read] : values_) driver.AddValue(name, read);
    scenario::Result result =
        driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
    host::assets::SetRoot({});
    if (result.passed) {
      std::filesystem::remove_all(output_);
    } else {
      result.failures.push_back("screenshots in " + output_.string());
    }
    return result;
  }

 private:
  Values values_;
  std::filesystem::path output_;
};

}  // namespace voyage_test
