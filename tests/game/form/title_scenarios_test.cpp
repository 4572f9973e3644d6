// The title's scenarios, played against the whole game with its packed data on the headless host.
//
// Until every master table and resource set is made the boot stops in its data load, so these
// runs open the title the way the boot does after a data migration, which skips the data load,
// with the sets that the title draws from loaded beforehand. Each scenario file is a test of its
// own, and so a process of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/form/boot_form.h"
#include "game/form/title_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "tests/support/scenario.h"

namespace {

using marrowtide::form::TitleForm;
using marrowtide::main::AppData;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::ResourceManager;

// The sets of the records of store 1 that the title and its screens draw from.
constexpr int32_t COM_SET = 1;
constexpr int32_t GAME_SET = 4;
constexpr int32_t WINDOW_SET = 14;

Ref<ResourceManager> Set(int32_t record) {
  Ref<ResourceManager> set = New<ResourceManager>();
  set->Load(selka::tessel::io::RecordStore::ReadRecord(1, record), 3);
  return set;
}

// The game's engine callbacks, with the boot's data load skipped.
class StraightToTitle : public host::AppCallbacks {
 public:
  explicit StraightToTitle(std::unique_ptr<host::AppCallbacks> game) : game_(std::move(game)) {}
  void OnCreate() override {
    game_->OnCreate();
    AppData::GetInstance()->frmBoot_->migrationReboot_ = true;
  }
  void OnFirstFrame() override { game_->OnFirstFrame(); }
  // The boot reads the system save in its first frame; the title's sets follow at once.
  void OnFrame() override {
    game_->OnFrame();
    if (loaded_) return;
    loaded_ = true;
    Ptr<AppData> app = AppData::GetInstance();
    app->resCom_ = Set(COM_SET);
    app->resGame_ = Set(GAME_SET);
    app->resWindow_ = Set(WINDOW_SET);
    Ref<ResourceManager> sound = New<ResourceManager>();
    marrowtide::form::BootForm::LoadSoundSet(sound);
    app->resSound_ = sound;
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
  bool loaded_ = false;
};

std::filesystem::path Output() {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "marrowtide-title";
  std::filesystem::create_directories(out);
  return out;
}

Ptr<TitleForm> Title() {
  Ptr<AppData> app = AppData::GetInstance();
  return app ? Ptr<TitleForm>(app->frmTitle_) : nullptr;
}

scenario::Result Play(const std::string& file) {
  host::assets::SetRoot(MT_ASSETS_DIR);
  scenario::Driver driver(
      [] {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<StraightToTitle>(IApplication::MakeEngineCallbacks(game));
      },
      Output());
  auto top = [] {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    Ptr<selka::tessel::form::FormManagerBase> stack = app ? app->GetFormManager() : nullptr;
    return stack ? stack->GetTopForm() : nullptr;
  };
  driver.AddValue("screen", [top] {
    Ptr<selka::tessel::form::FormBase> form = top();
    return form ? form->GetTypeName().ToUtf8() : std::string();
  });
  driver.AddValue("forms", [] {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    return std::to_string(app && app->GetFormManager() ? app->GetFormManager()->GetFormsNum() : 0);
  });
  driver.AddValue("title", [] { return Title() ? Title()->ToString().ToUtf8() : std::string(); });
  driver.AddValue("menu", [] { return Title() ? std::to_string(Title()->selMenu_) : ""; });
  driver.AddValue("slot", [] { return Title() ? std::to_string(Title()->selectSave_) : ""; });
  driver.AddValue("focus", [] { return Title() ? std::to_string(Title()->saveSlotFocus_) : ""; });
  const scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  host::assets::SetRoot({});
  return result;
}

#define SCENARIO(Name, file)                       \
  TEST(TitleScenario, Name) {                      \
    const scenario::Result result = Play(file);    \
    EXPECT_TRUE(result.passed) << result.Report(); \
  }

SCENARIO(FirstStartReachesTheTitle, "first_start")

}  // namespace
