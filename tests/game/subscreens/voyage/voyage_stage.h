#pragma once

// The stage of the voyage screens' tests: the whole game booted from its packed data on the
// headless host, with a play-through of a new game made as soon as the title shows, over which a
// test opens the screen it plays. A value named "open-NAME" opens what `Open` registered under
// NAME when a scenario reads it (`expect open-NAME opened`), on the game's own thread.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/data/char_model.h"
#include "game/data/land.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/java/util/vector.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace voyage_test {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::main::AppData;

// The play-through of a new game with its home port, over the title that the boot showed.
inline void MakePlayThrough() {
  test_support::MakeHomePort();
  AppData::GetInstance()->player_->netManager_ = New<marrowtide::game::NetBattleManager>();
}

// The player's first ship, in the home port; it becomes the current ship.
inline void GiveShip() {
  Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
  Ref<marrowtide::game::WorldVehicle> ship = marrowtide::game::WorldVehicle::CreatePlayerShip(0);
  player->ships_->AddElement(ship);
  player->currentShip_ = ship->GetShip();
}

// A person of the first character model at `level`, set up field by field as a model makes one,
// joins the crew on the home port and the first team.
inline Ref<marrowtide::game::Human> AddCrew(int32_t level) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::data::CharModel> model = app->charList_[0];
  auto c = New<marrowtide::game::Character>();
  c->modelID_ = model->id_;
  c->gender_ = model->gender_;
  c->name_ = u"Anne";
  c->jobID_ = model->jobID_;
  c->birthJobID_ = model->jobID_;
  c->param_ = model->param_.Clone();
  c->equip_ = model->equip_.Clone();
  c->lv_ = level;
  c->exp_ = c->GetLvExp(level);
  c->battleHP_ = c->GetParam(AppData::PARAM_HP);
  c->battleSP_ = c->GetParam(AppData::PARAM_SP);
  auto walker = New<marrowtide::game::Human>(c);
  app->humans_[AppData::HUMAN_CREW]->AddElement(walker);
  walker->SetMap(app->player_->wharf_->wharfMap_);
  app->player_->AddForce(0, walker);
  return walker;
}

// Where the play begins: over the title with a play-through of the first ship and a crew
// member, or on the main screen of a new game as the new-game set-up starts it. (The main screen
// of the play-through would run the net battles' steps, which are still to be built.)
enum class Start { Title, NewGame };

// Makes the play-through on the first frame that shows the title: over the title, or on the
// field of the new game.
inline std::unique_ptr<host::AppCallbacks> OnTitle(std::unique_ptr<host::AppCallbacks> game,
                                                   Start start) {
  if (start == Start::NewGame) {
    return std::make_unique<test_support::StartOnTitle>(std::move(game),
                                                        [] { test_support::MakeNewGame(); });
  }
  return std::make_unique<test_support::StartOnTitle>(
      std::move(game),
      [] {
        MakePlayThrough();
        GiveShip();
        AddCrew(3);
      },
      std::function<void()>{}, false);
}

class Stage {
 public:
  using Values = std::map<std::string, std::function<std::string()>>;

  // `open` makes the screen that "open-NAME" pushes over the top screen.
  void Open(const std::string& name, std::function<Ref<SubForm>()> open) {
    values_["open-" + name] = [open] {
      test_support::PushOnStack(open());
      return std::string("opened");
    };
  }
  void Value(const std::string& name, std::function<std::string()> read) {
    values_[name] = std::move(read);
  }

  // Plays the scenario file `file` of the voyage scenarios; a run that fails, or any run while
  // MT_KEEP_SCREENSHOTS is set, keeps its screenshots, whose folder the report names.
  scenario::Result Play(const std::string& file, Start start = Start::Title) {
    return Play(file, start, [&](scenario::Driver& driver) {
      return driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
    });
  }
  // Plays the scenario file `file` and looks at its screenshots with `shots`: they are kept for
  // the look whatever MT_KEEP_SCREENSHOTS says, and after it only while that is set or something
  // went wrong. The empty text when the run passed and every shot holds, else what went wrong.
  std::string PlayAndLook(const std::string& file,
                          const std::vector<test_support::ShotCheck>& shots) {
    const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
    if (!keep) setenv("MT_KEEP_SCREENSHOTS", "1", 1);
    const scenario::Result result = Play(file);
    if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
    std::string problems = result.passed ? std::string() : result.Report();
    if (!test_support::ShotsHold(output_, shots)) {
      problems += "the screenshots in " + output_.string() + " do not hold";
    }
    if (!keep && problems.empty()) std::filesystem::remove_all(output_);
    return problems;
  }
  // The folder of the last run's screenshots, while it is kept.
  const std::filesystem::path& Output() const { return output_; }
  // Plays the text `script` over the title, as a scenario file would.
  scenario::Result Run(const std::string& script) {
    return Play("script", Start::Title,
                [&](scenario::Driver& driver) { return driver.Run(script); });
  }

 private:
  scenario::Result Play(const std::string& file, Start start,
                        const std::function<scenario::Result(scenario::Driver&)>& run) {
    host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
    output_ = test_support::MakeTempFolder("marrowtide-voyage-" + file + "-");
    scenario::Driver driver(
        [start] {
          Ref<selka::tessel::ui::IApplication> game(marrowtide::main::MakeGame());
          return OnTitle(selka::tessel::ui::IApplication::MakeEngineCallbacks(game), start);
        },
        output_);
    scenario::AddGameValues(driver);
    for (const auto& [name, read] : values_) driver.AddValue(name, read);
    scenario::Result result = run(driver);
    host::assets::SetRoot({});
    if (!result.passed) {
      result.failures.push_back("screenshots in " + output_.string());
    } else if (std::getenv("MT_KEEP_SCREENSHOTS") != nullptr) {
      std::printf("screenshots in %s\n", output_.string().c_str());
    } else {
      std::filesystem::remove_all(output_);
    }
    return result;
  }

  Values values_;
  std::filesystem::path output_;
};

// A screen that a repeat test opens over the title: how it is made, and the commands that close
// it again.
struct RepeatRound {
  std::string name;
  std::function<Ref<SubForm>()> open;
  std::string close;
};

// The rounds of each screen: the first block warms what the game makes once (the screen's sheets
// and texts, the game's short logs), and the count starts after it.
inline constexpr int kRepeatRounds = 20;

// Opens and closes each screen of `rounds` over the title of a play-through, twice
// kRepeatRounds times, and expects the live objects after the second block to have grown by less
// than one a round over those before it: a screen that left anything behind would leave it every
// round. `kept` counts what the game keeps on purpose from a round (a record it logs), which the
// growth leaves out.
inline scenario::Result PlayRepeatRounds(const std::vector<RepeatRound>& rounds,
                                         const std::function<int64_t()>& kept = {}) {
  Stage stage;
  int64_t before = 0;
  int64_t keptBefore = 0;
  auto keptNow = [&] { return kept ? kept() : 0; };
  stage.Value("mark", [&] {
    Collect();
    before = LiveObjects();
    keptBefore = keptNow();
    return std::string("read");
  });
  for (const RepeatRound& round : rounds) {
    stage.Open(round.name, round.open);
    stage.Value("measure-" + round.name, [&] {
      Collect();
      Collect();
      const int64_t grown = LiveObjects() - before - (keptNow() - keptBefore);
      return grown < kRepeatRounds ? std::string("flat") : std::to_string(grown);
    });
  }
  std::ostringstream script;
  script << "screen TitleForm 2000\nexpect player some\n";
  for (const RepeatRound& round : rounds) {
    const std::string once = "expect open-" + round.name + " opened\n" + round.close +
                             "until screen TitleForm\nframes 3\n";
    for (int i = 0; i < kRepeatRounds; ++i) script << once;
    script << "expect mark read\n";
    for (int i = 0; i < kRepeatRounds; ++i) script << once;
    script << "expect measure-" << round.name << " flat\n";
  }
  return stage.Run(script.str());
}

}  // namespace voyage_test
