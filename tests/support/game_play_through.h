#pragma once

// Scenarios of the sub-screens that play from the field of a new play-through: the game with its
// packed data, whose play-through is made on the first frame that shows the title. `Play` runs a
// scenario file of the folder MT_SCENARIO_DIR with the game's values and the test's own.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/boot/title_form.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/wharf.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/app/relay.h"
#include "host/assets/assets.h"
#include "host/clock/clock.h"
#include "library/app/i_application.h"
#include "library/io/property.h"
#include "library/service/selka_base.h"
#include "tests/support/game_live_objects.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace marrowtide::form {
class SubForm;
}

namespace test_support {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;

// The play-through of a new game with its home port and no crew yet: what the new-game set-up
// makes before its captain joins.
inline void MakeHomePort() {
  Ptr<AppData> app = AppData::GetInstance();
  app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                  AppData::defSaveL_(), AppData::defSaveS_(),
                                                  AppData::defSaveB_());
  app->InitGameData();
  app->player_ = New<marrowtide::game::Player>();
  app->player_->countryIndex_ = 0;
  app->player_->landMap_ = marrowtide::game::map::LandMap::Create(app->landList_[0]->mapIndex_);
  app->player_->wharf_ = marrowtide::game::Wharf::Create(0);
}

// A new game in slot 0 as the new-game set-up starts it once its questions are answered: the
// service registers the new game first, which gives it its empty medal wallet, then the
// play-through is made with its captain and first ship.
inline void MakeNewGame() {
  selka::tessel::system::SelkaBase::GetInstance()->NewGame(false);
  AppData::GetInstance()->NewGame(0, u"Tide", u"Anne", false, 0, 0, 0);
}

// Counts every event that runs once a game as run, so that nothing opens over the field by
// itself: the story has been seen.
inline void MarkStorySeen() {
  for (const Ref<marrowtide::data::FixEvent>& event : AppData::GetInstance()->eventList_) {
    if (event != nullptr && event->OneLimit() == 0) event->SetExeNum(1);
  }
}

// Plain sailors named Ned join the crew until it can take no more.
inline void FillTheCrew() {
  Ptr<AppData> app = AppData::GetInstance();
  while (app->player_->IsCrewAddCheck()) {
    Ref<marrowtide::game::Character> c = New<marrowtide::game::Character>();
    c->name_ = u"Ned";
    c->equip_ = Array<int32_t>::Of({-1, -1, -1, -1, -1});
    c->param_ = Array<int32_t>(AppData::PARAM_END);
    Ref<marrowtide::game::Human> h = New<marrowtide::game::Human>(c);
    c->human_ = h;
    app->humans_[AppData::HUMAN_CREW]->AddElement(h);
  }
}

// Hands the game every frame. On the first frame that shows the title, `start` makes the
// play-through and the field opens on it (unless `openField` is false: the title stays, and a
// test opens its screens over it); every later frame goes to `watch` as well.
class StartOnTitle : public host::RelayCallbacks {
 public:
  StartOnTitle(std::unique_ptr<host::AppCallbacks> game, std::function<void()> start,
               std::function<void()> watch = {}, bool openField = true)
      : RelayCallbacks(std::move(game)),
        start_(std::move(start)),
        watch_(std::move(watch)),
        openField_(openField) {}
  void OnFrame() override {
    RelayCallbacks::OnFrame();
    if (started_) {
      if (watch_) watch_();
      return;
    }
    Ptr<FormManager> forms = FormManager::GetInstance();
    if (!forms || !Is<TitleForm>(forms->GetTopForm())) return;
    started_ = true;
    start_();
    if (openField_) forms->ChangeCurrentForm(AppData::GetInstance()->frmGame_, false);
  }

 private:
  std::function<void()> start_;
  std::function<void()> watch_;
  bool openField_;
  bool started_ = false;
};

// What StartNewGame makes on the first frame of the title: the home port, the empty wallet and
// net-battle state of a new play-through, save screens that only stand a moment (such a
// play-through cannot be written to a slot), and, without `story`, the story seen.
void MakeNewGameOnField(bool story);

// The play-through of a new game with its home port, on the field as soon as the title shows.
// (No crew and no ship: the sub-screens' scenarios add what they need.) Without `story` the
// play-through has seen its story already.
class StartNewGame : public StartOnTitle {
 public:
  StartNewGame(std::unique_ptr<host::AppCallbacks> game, bool story)
      : StartOnTitle(std::move(game), [story] { MakeNewGameOnField(story); }) {}
};

// The whole game as the program makes it, for a scenario driver that plays it from its first frame:
// `scenario::Driver driver(test_support::WholeGame, out)`.
inline std::unique_ptr<host::AppCallbacks> WholeGame() {
  return selka::tessel::ui::IApplication::MakeEngineCallbacks(
      Ref<selka::tessel::ui::IApplication>(marrowtide::main::MakeGame()));
}

// The whole game under a scenario driver that answers the game's values, playing with the build's
// packed data, its screenshots in a fresh folder named from `prefix`, which is the caller's to
// remove.
class WholeGameDriver {
 public:
  explicit WholeGameDriver(const std::string& prefix)
      : out(ReadyFolder(prefix)), driver(WholeGame, out) {
    scenario::AddGameValues(driver);
  }

  const std::filesystem::path out;
  scenario::Driver driver;

 private:
  static std::filesystem::path ReadyFolder(const std::string& prefix) {
    host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
    return MakeTempFolder(prefix);
  }
};

// The scenario `file` (less ".txt") of `folder`, its screenshots in a fresh folder named from
// `prefix`. `values` adds the test's own values; `story` plays the story from its start; the
// screenshots of a run that passed must also pass `shots`. A run that fails keeps its
// screenshots, and so does every run while MT_KEEP_SCREENSHOTS is set.
inline scenario::Result PlayFromField(const std::filesystem::path& folder, const std::string& file,
                                      const std::string& prefix,
                                      const std::function<void(scenario::Driver&)>& values = {},
                                      bool story = false,
                                      const std::vector<ShotCheck>& shots = {}) {
  const std::filesystem::path out = MakeTempFolder(prefix + "-" + file + "-");
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver(
      [story]() -> std::unique_ptr<host::AppCallbacks> {
        Ref<selka::tessel::ui::IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<StartNewGame>(
            selka::tessel::ui::IApplication::MakeEngineCallbacks(game), story);
      },
      out);
  scenario::AddGameValues(driver);
  // The UI thread's own sleep is what moves the virtual clock on.
  driver.AddValue("next-day", [] {
    host::Sleep(24LL * 60 * 60 * 1000);
    return std::string("slept");
  });
  driver.AddValue("live", [] {
    Collect();
    return std::to_string(LiveObjects());
  });
  if (values) values(driver);
  scenario::Result result = driver.RunFile(folder / (file + ".txt"));
  host::assets::SetRoot({});
  if (result.passed && !ShotsHold(out, shots)) {
    result.passed = false;
    result.failures.push_back("a screenshot does not show what it must");
  }
  if (result.passed && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(out);
  } else {
    result.failures.push_back("screenshots in " + out.string());
  }
  return result;
}

// Opens and closes a screen over and over from the field: `opening` leads to the field, then
// `warm` rounds of `round` let the screen load what it keeps, the live objects are counted, and
// after `rounds` more none may have been added. A round reads the value `open`, which pushes the
// screen by `open`; `values` adds the test's own. The run is named `prefix`-`name`.
inline scenario::Result PlayRoundsFromField(
    const std::string& prefix, const std::string& name, const std::string& opening,
    const std::string& round, int warm, int rounds, const std::function<std::string()>& open,
    const std::function<void(scenario::Driver&)>& values = {}) {
  int64_t before = 0;
  auto all = [&](scenario::Driver& driver) {
    if (values) values(driver);
    driver.AddValue("mark", [&] {
      before = LiveObjectsBesideTouchPool();
      return std::string("read");
    });
    driver.AddValue("open", open);
    driver.AddValue("measure", [&] {
      const int64_t grown = LiveObjectsBesideTouchPool() - before;
      return grown == 0 ? std::string("flat") : std::to_string(grown);
    });
  };
  std::ostringstream script;
  script << opening;
  for (int i = 0; i < warm; ++i) script << round;
  script << "expect mark read\n";
  for (int i = 0; i < rounds; ++i) script << round;
  script << "expect measure flat\n";
  const std::filesystem::path folder = MakeTempFolder("marrowtide-" + prefix + "-repeat-");
  std::ofstream(folder / "repeat.txt") << script.str();
  scenario::Result result =
      PlayFromField(folder, "repeat", "marrowtide-" + prefix + "-" + name, all);
  std::filesystem::remove_all(folder);
  return result;
}

// Pushes `form` over the screen on top, as where the game opens it.
std::string PushOnTop(Ref<SubForm> form);
// Pushes `form` at the top of the form manager's stack.
void PushOnStack(Ref<SubForm> form);

}  // namespace test_support
