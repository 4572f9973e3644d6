// The main screen's scenarios, played against the whole game with its packed data on the headless
// host. Some start from the title as a player does; the others begin on the field of a new game
// made as soon as the title shows, so that they show the field itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/boot/title_form.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/land.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/online/coin/coin_set.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "host/gpu/gpu.h"
#include "library/app/i_application.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/media/sound_player.h"
#include "library/render/mesh_manager.h"
#include "library/service/selka_base.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/in_window.h"
#include "tests/support/process_output.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::GameForm;
using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;
using selka::tessel::io::RecordStore;
using selka::tessel::ui::IApplication;

const test_support::ProcessOutput kOutput("MT_FIELD_OUTPUT", "marrowtide-field-");

std::filesystem::path Output(const std::string& file) { return kOutput.Folder(file); }

bool RunInNewProcess(const std::string& test) { return kOutput.RunInNewProcess(test); }

// Where a scenario begins: at the title, on the field of a new game, or on the home port alone.
enum class Start { Title, NewGame, HomePort };

std::string GameFingerprint() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  if (player == nullptr) return "no game";
  std::string out = player->saveName_.ToUtf8() + " / " + player->humanName_.ToUtf8() + " / " +
                    std::to_string(player->GetMoney()) + "G / crew " +
                    std::to_string(player->GetCrewNum()) + " / flags";
  for (int32_t flag = 0; flag < marrowtide::game::Player::FLAG_END; ++flag) {
    out += player->CheckEventFlag(flag) ? "1" : "0";
  }
  if (player->currentShip_ != nullptr) {
    for (int32_t storey = 0; storey < player->currentShip_->inMap_.Length(); ++storey) {
      Ptr<marrowtide::game::map::ShipInMap> map = player->currentShip_->inMap_[storey];
      int32_t built = 0;
      for (int32_t y = 0; y < map->GetHeightNum(); ++y) {
        for (int32_t x = 0; x < map->GetWidthNum(); ++x) {
          Ptr<marrowtide::game::map::ShipInChip> chip = map->GetAryChip(x, y);
          if (chip != nullptr && chip->IsBuildParentChip()) ++built;
        }
      }
      out += " / storey " + std::to_string(storey) + ": " + std::to_string(built) + " cells built";
    }
  }
  return out;
}

// What a finished game hands on to the next one started with its carry-over: the medals, the
// hours of high speed, the farm's size, the net battles won and the first piece of equipment's
// level.
std::string CarriedValues() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  if (player == nullptr) return "no game";
  const auto& coins = marrowtide::system::coin::MyCoin::GetInstance()->GetCoinList();
  std::string out = "medals " + std::to_string(coins.empty() ? -1 : coins[0]->Num) +
                    " / high speed " + std::to_string(player->highSpeedTime_->Get()) + " / farm " +
                    std::to_string(player->farmMaxSize_->Get()) + " / net wins " +
                    std::to_string(player->netManager_->netBattleWin_) + " / equipment 0 at " +
                    std::to_string(app->equipList_[0]->GetLv());
  return out;
}

// The veterans of the crew: in the finished game its persons, in the next one those it took over.
std::string Veterans(bool carried) {
  Ptr<AppData> app = AppData::GetInstance();
  std::string out;
  if (carried) {
    Ptr<java::util::Vector<marrowtide::game::Character>> crews = app->player_->takeCrews_;
    for (int32_t i = 0; crews != nullptr && i < crews->Size(); ++i) {
      out += crews->ElementAt(i)->name_.ToUtf8() + ";";
    }
    return out;
  }
  Ptr<java::util::Vector<marrowtide::game::Human>> walkers = app->humans_[0];
  for (int32_t i = 0; i < walkers->Size(); ++i) {
    Ptr<marrowtide::game::Crew> crew = walkers->ElementAt(i)->GetCrew();
    if (Is<marrowtide::game::Character>(crew)) out += crew->name_.ToUtf8() + ";";
  }
  return out;
}

// The values of the carry-over's two runs: the first finishes its game and saves it for the next
// one, the second starts the next one from the title and finds what was handed on.
void AddCarryOverValues(scenario::Driver& driver) {
  // A game played long: medals earned, hours of high speed bought, the farm grown, net battles
  // won, the first piece of equipment forged up and a job learnt.
  driver.AddValue("finish-game", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::Player> player = app->player_;
    marrowtide::system::coin::MyCoin::GetInstance()->GetCoinList()[0]->Num = 42;
    player->highSpeedTime_->Set(1234);
    player->farmMaxSize_->Set(player->farmMaxSize_->Get() + 3);
    player->netManager_->netBattleWin_ = 9;
    app->equipList_[0]->SetLv(7);
    for (int32_t i = app->jobList_.Length() - 1; i >= 0; --i) {
      if (app->jobList_[i]->find_ == 1) {
        app->jobList_[i]->find_ = 0;
        break;
      }
    }
    return std::string("done");
  });
  // The save screen as a finished game opens it: it also stores the carry-over.
  driver.AddValue("open-carry-over-save", [] {
    Ref<SubForm> save = New<SubForm>(SubForm::TYPE_SAVE);
    save->mode_ = SubForm::SAVE_MODE_CARRY_OVER;
    FormManager::GetInstance()->GetTopForm()->Push(save);
    return std::string("open");
  });
  driver.AddValue("remember-carried", [] {
    std::ofstream(Output("carry") / "carried.txt")
        << CarriedValues() << " / veterans " << Veterans(false);
    const auto& jobs = AppData::GetInstance()->jobList_;
    int32_t known = 0;
    for (int32_t i = 0; i < jobs.Length(); ++i) known += jobs[i]->find_ != 1 ? 1 : 0;
    std::ofstream(Output("carry") / "jobs.txt") << known;
    return std::string("kept");
  });
  driver.AddValue("same-carried", [] {
    std::ifstream in(Output("carry") / "carried.txt");
    std::stringstream kept;
    kept << in.rdbuf();
    const std::string now = CarriedValues() + " / veterans " + Veterans(true);
    return now == kept.str() ? std::string("same")
                             : "'" + now + "' in place of '" + kept.str() + "'";
  });
  // The jobs that the new game's set-up offers: those that the finished game knew, its start's
  // and the one it learnt.
  driver.AddValue("offered-jobs", [] {
    Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
    if (!Is<SubForm>(top) || Cast<SubForm>(top)->ary1_ == nullptr) return std::string("none");
    const std::string offered = std::to_string(Cast<SubForm>(top)->ary1_->Size());
    std::ifstream in(Output("carry") / "jobs.txt");
    std::string known;
    in >> known;
    return offered == known ? std::string("as known") : offered + " of " + known;
  });
}

// The values with which a scenario on the field of a new game reaches its ship at once: the story
// counted as seen, the first ship handed over, and the top screen by its type alone.
void AddFieldValues(scenario::Driver& driver) {
  driver.AddValue("quiet-events", [] {
    const Array<Ref<marrowtide::data::FixEvent>>& events = AppData::GetInstance()->eventList_;
    for (int32_t i = 0; i < events.Length(); ++i) {
      if (events[i] != nullptr && events[i]->OneLimit() == 0) events[i]->SetExeNum(1);
    }
    return std::string("quiet");
  });
  driver.AddValue("open-first-ship", [] {
    FormManager::GetInstance()->GetTopForm()->Push(New<SubForm>(SubForm::TYPE_SHIP_GET_EVENT));
    return std::string("open");
  });
  // The type of the sub-screen on top, or the class of the screen on top.
  driver.AddValue("top", [] {
    Ptr<selka::tessel::form::FormBase> form = FormManager::GetInstance()->GetTopForm();
    if (form == nullptr) return std::string();
    if (Is<SubForm>(form)) return std::to_string(Cast<SubForm>(form)->type_);
    return form->GetTypeName().ToUtf8();
  });
  // The state of the field: 0 main, 3 the map selector, 7 the analysis log, and so on.
  driver.AddValue("field-state", [] {
    Ptr<GameForm> field = AppData::GetInstance()->frmGame_;
    return field == nullptr ? std::string() : std::to_string(field->state_);
  });
  // The options as the game holds them, the volumes as the sound player plays them.
  driver.AddValue("options", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (app->save_ == nullptr) return std::string("no game");
    Ptr<selka::tessel::ui::SoundPlayer> sound = selka::tessel::ui::SoundPlayer::GetInstance();
    const Array<int32_t>& system = app->sysSave_->ints;
    return "quality " + std::to_string(app->save_->ints[AppData::SAVEI_QUALITY]) + " view " +
           std::to_string(system[AppData::SYSSAVEI_VIEW_MODE]) + " music " +
           std::to_string(system[AppData::SYSSAVEI_BGM_LEVEL]) + "/" +
           std::to_string(sound->GetVolume(selka::tessel::ui::SoundPlayer::TYPE_BGM)) +
           " effects " + std::to_string(system[AppData::SYSSAVEI_SE_LEVEL]) + "/" +
           std::to_string(sound->GetVolume(selka::tessel::ui::SoundPlayer::TYPE_SE));
  });
  // What tells one game from another: the names, the gold, the crew, the ship and its storeys,
  // the story's progress. "remember" keeps it in the output folder, for a later start of the
  // game to compare with "same-game".
  driver.AddValue("remember", [] {
    std::ofstream(Output("restart") / "game.txt") << GameFingerprint();
    return std::string("kept");
  });
  driver.AddValue("same-game", [] {
    std::ifstream in(Output("restart") / "game.txt");
    std::stringstream kept;
    kept << in.rdbuf();
    const std::string now = GameFingerprint();
    return now == kept.str() ? std::string("same")
                             : "'" + now + "' in place of '" + kept.str() + "'";
  });
  // The map the field shows: the storey, or the home port before the first ship.
  driver.AddValue("storey", [] {
    Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
    return player == nullptr ? std::string() : player->GetStoreyName().ToUtf8();
  });
}

// Plays `script`, or the scenario file `file` when it is empty, in the output folder `folder`
// (the file's own name when empty). With `restart` the run starts on the data that the last run
// in that folder left, as a new start of the game does.
scenario::Result Play(const std::string& file, Start start, const std::string& script = "",
                      const std::function<void(scenario::Driver&)>& values = {},
                      bool restart = false, const std::string& folder = "") {
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver(
      [start]() -> std::unique_ptr<host::AppCallbacks> {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        std::unique_ptr<host::AppCallbacks> callbacks = IApplication::MakeEngineCallbacks(game);
        if (start == Start::Title) return callbacks;
        // A new game with its captain, as the set-up starts it once its questions are answered;
        // or only its home port, before any crew, its story seen.
        return std::make_unique<test_support::StartOnTitle>(std::move(callbacks), [start] {
          if (start == Start::NewGame) {
            test_support::MakeNewGame();
            return;
          }
          test_support::MakeHomePort();
          test_support::MarkStorySeen();
        });
      },
      Output(folder.empty() ? file : folder));
  driver.KeepData(restart);
  scenario::AddGameValues(driver);
  AddFieldValues(driver);
  if (values) values(driver);
  const scenario::Result result =
      script.empty() ? driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"))
                     : driver.Run(script);
  host::assets::SetRoot({});
  return result;
}

// The screenshots of a passing scenario are cleared, unless MT_KEEP_SCREENSHOTS asks to keep them.
void ClearShots(const std::string& file) {
  if (std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(Output(file).parent_path());
  }
}

void Expect(const std::string& file, Start start,
            const std::function<void(scenario::Driver&)>& values = {}) {
  const scenario::Result result = Play(file, start, "", values);
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << Output(file).string();
  if (result.passed) ClearShots(file);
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

// The transfer password of the game saved in slot 0, made on one install and entered on another:
// "password-made" codes the slot's manual record and keeps the text that the player copies;
// "password-entered", on a fresh install, decodes it, loads the game from it and saves it into
// this install's slot 0, as the save screens do.
void AddTransferValues(scenario::Driver& driver) {
  driver.AddValue("password-made", [] {
    const std::vector<uint8_t> record = SlotBytes(0, false);
    if (record.empty()) return std::string("no saved game");
    Array<int8_t> bytes(static_cast<int32_t>(record.size()));
    for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<int8_t>(record[i]);
    const std::string password = AppData::PasswordEncode(bytes).ToUtf8();
    const bool plain = std::all_of(password.begin(), password.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    });
    if (password.empty() || !plain) return "not plain text: " + password.substr(0, 40);
    std::ofstream(Output("transfer") / "password.txt") << password;
    return std::string("made");
  });
  driver.AddValue("password-entered", [] {
    std::ifstream in(Output("transfer") / "password.txt");
    std::string password;
    in >> password;
    const Array<int8_t> bytes = AppData::PassworDecode(String::FromUtf8(password));
    if (bytes.IsNull()) return std::string("not decoded");
    if (!SlotBytes(0, false).empty()) return std::string("not a fresh install");
    Ptr<AppData> app = AppData::GetInstance();
    app->LoadGame(0, bytes, false);
    app->SaveGame(false, true);
    return std::string("entered");
  });
}

class FieldScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(FieldScenario, TheHomePortScrollsByDragAndZoomsByTheWheel) {
  Expect("home_port", Start::HomePort);
}
TEST_F(FieldScenario, TheWheelZoomsTheNarrowFieldOutByItsWholeTurn) {
  Expect("wheel_out", Start::HomePort);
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
// Two new games played one after the other in one process, each on a game object of its own:
// the walkers, ships and battles of the second game read the second game object, and nothing of
// the first one is read once it is gone.
TEST(FieldScenarioTwice, TwoNewGamesPlayOneAfterTheOtherInOneProcess) {
  for (int32_t round = 0; round < 2; ++round) {
    test_support::FreshGame fresh;
    Expect("save_round_trip", Start::NewGame,
           [](scenario::Driver& driver) { driver.AddValue("save-load-save", SaveLoadSave); });
  }
}

TEST_F(FieldScenario, AFacilityIsBuiltMovedAndDemolishedByTouch) {
  Expect("build_by_touch", Start::Title);
}

TEST_F(FieldScenario, AFacilityIsChosenAndBuiltByKeys) { Expect("build_keys", Start::Title); }

// The parrot's bubble on the steering gear keeps its box on the field, whose left edge the gear
// nears: the box's left rim is the field's first column; it ran off the edge, "hall we set sail?".
TEST_F(FieldScenario, TheSailBubbleStaysWholeAtTheFieldsLeftEdge) {
  const scenario::Result result = Play("sail_bubble", Start::Title);
  ASSERT_TRUE(result.passed) << result.Report() << "screenshots in " << Output("sail_bubble");
  const std::vector<test_support::ShotCheck> shots = {
      {"sail.png", "the bubble's left rim in the field's first column", 0, 47, 1, 60,
       [](int r, int g, int b) { return r < 90 && g < 50 && b < 45; }, 10, 13},
  };
  const bool hold = test_support::ShotsHold(Output("sail_bubble"), shots);
  EXPECT_TRUE(hold) << "screenshots in " << Output("sail_bubble");
  if (hold) std::filesystem::remove_all(Output("sail_bubble").parent_path());
}

// The set-up's "Set sail!" button spans a screen 240 wide: its finger is drawn against the right
// edge, whole, instead of past it, where only its tip showed.
TEST_F(FieldScenario, TheSetSailFingerStaysWholeAtTheRightEdge) {
  const scenario::Result result = Play("set_sail_finger", Start::Title);
  ASSERT_TRUE(result.passed) << result.Report() << "screenshots in " << Output("set_sail_finger");
  const std::vector<test_support::ShotCheck> shots = {
      {"set_sail.png", "the finger's skin beside the button's right end", 200, 200, 240, 240,
       [](int r, int g, int b) { return r > 240 && g > 185 && g < 230 && b > 140 && b < 200; }, 55,
       90},
  };
  const bool hold = test_support::ShotsHold(Output("set_sail_finger"), shots);
  EXPECT_TRUE(hold) << "screenshots in " << Output("set_sail_finger");
  if (hold) std::filesystem::remove_all(Output("set_sail_finger").parent_path());
}

// A blown whistle shows its indicator at the field's lower left corner, on the bottom bar's top
// edge: its disc, with the brass whistle on it, stands whole above the bar, left of the time and
// the lamp. The disc was twice the indicator's height and hung half under the bar, the whistle's
// mouthpiece in the game area's last rows.
TEST_F(FieldScenario, TheWhistlesIndicatorStandsWholeAboveTheBottomBar) {
  const std::string script =
      "screen GameForm 3000\nwait 2000\nexpect quiet-events quiet\nexpect open-first-ship open\n"
      "frames 300\ntap-on touch SOFT2\nframes 20\ntap-on touch SOFT2\nframes 20\n"
      "expect blow-whistle blown\nframes 10\nscreenshot whistle.png\n";
  const scenario::Result result =
      Play("whistle", Start::NewGame, script, [](scenario::Driver& driver) {
        driver.AddValue("blow-whistle", [] {
          // As the bosun's whistle leaves it: its time running, the whistle on (0).
          AppData::GetInstance()->player_->whistleTime_->Set(150);
          // No bottom bar placed yet, as in a process that has shown only the deck: once one has
          // been (a storey's chip bar, the building screen's), the indicator stands on its top.
          marrowtide::form::MyFormBase::BAR_OFF_Y = 0;
          AppData::GetInstance()->player_->whistleEnable_->Set(0);
          return std::string("blown");
        });
      });
  ASSERT_TRUE(result.passed) << result.Report() << "screenshots in " << Output("whistle");
  const auto brass = [](int r, int g, int b) { return r > 200 && g > 140 && b < 80; };
  // The disc's blue and its dark rim, on the deck's brown planks.
  const auto disc = [](int r, int, int b) { return b > r; };
  const std::vector<test_support::ShotCheck> shots = {
      {"whistle.png", "the brass whistle on the disc", 0, 222, 17, 234, brass, 20, 120},
      {"whistle.png", "the disc's rim closing in the game area's last row", 3, 238, 15, 239, disc,
       4, 8},
  };
  const bool hold = test_support::ShotsHold(Output("whistle"), shots);
  EXPECT_TRUE(hold) << "screenshots in " << Output("whistle");
  if (hold) std::filesystem::remove_all(Output("whistle").parent_path());
}

// A new game's "Map" and "Menu" keys carry new-marks; using "Map" takes its mark away for good,
// while "Menu", not used, keeps its own.
TEST_F(FieldScenario, TheMapSelectorShowsTheDeckTheStoreysThePortAndTheWorld) {
  const scenario::Result result = Play("map_switch", Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report() << "screenshots in " << Output("map_switch");
  const auto mark = [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; };
  const std::vector<test_support::ShotCheck> shots = {
      {"deck.png", "the new-mark over Map", 15, 226, 45, 240, mark, 40, 120},
      {"deck.png", "the new-mark over Menu", 195, 226, 225, 240, mark, 40, 120},
      {"upper.png", "the new-mark over Map once it was used", 15, 226, 45, 240, mark, 0, 0},
      {"deck_again.png", "the new-mark over Map once it was used", 15, 226, 45, 240, mark, 0, 0},
      {"deck_again.png", "the new-mark over Menu", 195, 226, 225, 240, mark, 40, 120},
  };
  const bool hold = test_support::ShotsHold(Output("map_switch"), shots);
  EXPECT_TRUE(hold) << "screenshots in " << Output("map_switch");
  if (hold) ClearShots("map_switch");
}

// The world map's cells are found where the window shows them, tall or wide: a tall window gives
// the field a taller game area, and a wide one puts bars beside it.
TEST_F(FieldScenario, AWorldMapCellIsTappedInATallAndAWideWindow) {
  for (const char* size : {"480x640", "640x360"}) {
    SCOPED_TRACE(size);
    const test_support::InWindow window(size);
    Expect("world_map_cells", Start::NewGame);
  }
}

// The main screens walked in a tall and in a wide window show every text inside the game area and
// in English; each window is a test of its own, since a scenario plays in a process of its own.
// The upper storey, opened from the world map, shows the field's bare ground beside the ship
// where the map draws nothing, and nothing of the world map nor of its information panel. The game
// area is `area` pixels, as the game's own window lays it out: a wide window shows it at the
// game's shape, with the pad's strip whole, between bars.
void ExpectScreensFit(const char* size, int areaWidth, int areaHeight) {
  const test_support::InWindow window(size);
  const scenario::Result result = Play("screens_at_size", Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in "
                             << Output("screens_at_size").string();
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(test_support::ReadShot(Output("screens_at_size") / "upper.png", rgba, width, height));
  EXPECT_EQ(std::vector<int>({areaWidth, areaHeight}), std::vector<int>({width, height}));
  const uint8_t* ground = &rgba[(static_cast<size_t>(height * 3 / 4) * width + 4) * 4];
  EXPECT_EQ(std::vector<int>({30, 30, 30}), std::vector<int>(ground, ground + 3))
      << "screenshots in " << Output("screens_at_size").string();
  // The main menu's first button's NEW badge stands whole inside the game area's left edge: in
  // the wide window its rounded end was cut off there.
  std::vector<uint8_t> menu;
  ASSERT_TRUE(test_support::ReadShot(Output("screens_at_size") / "menu.png", menu, width, height));
  int badgeAtEdge = 0;
  for (int y = 0; y < height; ++y) {
    const uint8_t* p = &menu[static_cast<size_t>(y) * width * 4];
    if (p[0] == 220 && p[1] == 60 && p[2] == 60) ++badgeAtEdge;
  }
  EXPECT_EQ(0, badgeAtEdge) << "the NEW badge on the menu's left edge; screenshots in "
                            << Output("screens_at_size").string();
  if (result.passed && !::testing::Test::HasFailure()) ClearShots("screens_at_size");
}
TEST_F(FieldScenario, TheMainScreensFitTheSmallestWindow) { ExpectScreensFit("240x280", 240, 280); }
TEST_F(FieldScenario, TheMainScreensFitATallWindow) { ExpectScreensFit("480x640", 480, 640); }
TEST_F(FieldScenario, TheMainScreensFitAWideWindow) { ExpectScreensFit("640x360", 270, 360); }

// In a window no larger than the game area the soft keys stand 18 pixels wide over its sides, and
// the map key's NEW balloon, 22 wide, is wider than its key: it keeps inside the game area, its
// right outline a column in from the edge. Centred on the key, that outline lay off the screen.
TEST_F(FieldScenario, TheMapKeysNewBalloonStaysInsideASmallWindow) {
  const test_support::InWindow window("240x240");
  const scenario::Result result = Play("new_mark_small_window", Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(
      test_support::ReadShot(Output("new_mark_small_window") / "deck.png", rgba, width, height));
  ASSERT_EQ(240, width);
  int outline = 0;
  for (int y = 180; y < 220 && y < height; ++y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + 238) * 4];
    if (p[0] == 42 && p[1] == 27 && p[2] == 61) ++outline;
  }
  EXPECT_GE(outline, 5) << "the balloon's right outline at x 238; screenshots in "
                        << Output("new_mark_small_window").string();
  if (!::testing::Test::HasFailure()) ClearShots("new_mark_small_window");
}

TEST_F(FieldScenario, EveryRowOfTheMainMenuOpensItsScreen) {
  Expect("main_menu_rows", Start::NewGame);
}

// The rounds of the test below; the sanitizers play each frame many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t kRepeatRounds = 5;
#else
constexpr int32_t kRepeatRounds = 50;
#endif

// The main menu opened and closed, the options opened from it and left, and the field moved to
// the upper storey and back, fifty times each, leave no object or texture behind; the first two
// rounds warm their sheets and texts.
//
// Each count waits on the field for longer than the drawing keeps the mesh builder of a picture
// that stopped being drawn (MeshManager::EMPTY_FRAMES_MAX frames of the main window): read
// sooner, the menu's and the options' builders of the last round are still held, a few dozen
// objects that come and go with the waits and are no leak.
TEST_F(FieldScenario, TheMenuTheOptionsAndAMapChangeFiftyTimesLeaveNothingBehind) {
  struct Counts {
    int64_t objects = 0;
    int64_t textures = 0;
  };
  auto now = [] {
    Collect();
    return Counts{LiveObjects(), host::gpu::TextureBase::LiveCount()};
  };
  Counts before, after;
  const std::string settle =
      "frames " + std::to_string(selka::tessel::ui::MeshManager::EMPTY_FRAMES_MAX + 30) + "\n";
  std::string script =
      "screen GameForm 3000\nwait 2000\nexpect quiet-events quiet\nexpect open-first-ship "
      "open\nframes 300\ntap-on touch SOFT2\nframes 20\ntap-on touch SOFT2\nframes 20\n";
  // The waits are the menu's opening and closing and the selector's slide, a few frames each.
  std::string round =
      "tap-on touch SOFT2\nframes 8\nexpect top 2\ntap-on touch SOFT2\nframes 8\n"
      "screen GameForm 10\n"
      "tap-on touch SOFT2\nframes 8\ntap-on touch DLGSEL FOCUS:4\nframes 8\n";
  for (int32_t i = 0; i < 8; ++i) round += "press down\nframes 2\n";
  round +=
      "press return\nframes 8\nexpect top 4\ntap-on touch SOFT2\nframes 8\n"
      "screen GameForm 10\n"
      "tap-on touch SOFT1\nframes 8\ntap-on touch DLGSEL SHIP_STOREY:2\nframes 8\n"
      "expect storey Upper deck\ntap-on touch SOFT1\nframes 8\n"
      "tap-on touch DLGSEL SHIP_STOREY:1\nframes 8\nexpect storey Deck\n";
  script += round + round + settle + "expect mark read\n";
  for (int32_t i = 0; i < kRepeatRounds; ++i) script += round;
  script += settle + "expect measure read\n";
  const scenario::Result result =
      Play("repeat", Start::NewGame, script, [&](scenario::Driver& driver) {
        driver.AddValue("mark", [&] {
          before = now();
          return std::string("read");
        });
        driver.AddValue("measure", [&] {
          after = now();
          return std::string("read");
        });
      });
  ASSERT_TRUE(result.passed) << result.Report() << "screenshots in " << Output("repeat");
  EXPECT_GT(before.objects, 0);
  // The ship's own life goes on meanwhile and may draw a few pictures for the first time, which
  // keep their materials; one round's leftovers would show once a round, fifty times over.
  EXPECT_LE(after.objects - before.objects, 10);
  EXPECT_LE(after.textures, before.textures);
  std::filesystem::remove_all(Output("").parent_path());
}

// The options' help for the chosen row stands in two lines under the options' box; the second
// line keeps the tails of its letters ("p", "y", the comma) above the window's bottom border.
std::string OptionsHelpScript() {
  std::string script =
      "screen GameForm 3000\nwait 2000\nexpect quiet-events quiet\nexpect open-first-ship open\n"
      "frames 300\ntap-on touch SOFT2\nframes 20\ntap-on touch SOFT2\nframes 20\n"
      "tap-on touch SOFT2\nframes 20\ntap-on touch DLGSEL FOCUS:4\nframes 20\n";
  for (int32_t i = 0; i < 8; ++i) script += "press down\nframes 3\n";
  script +=
      "press return\nframes 30\nuntil top 4\nscreenshot quality.png\npress down\nframes 3\n"
      "screenshot watch.png\n";
  return script;
}

TEST_F(FieldScenario, TheOptionsHelpKeepsItsSecondLineAboveTheWindowsBorder) {
  const scenario::Result result = Play("options_help", Start::NewGame, OptionsHelpScript());
  ASSERT_TRUE(result.passed) << result.Report() << "screenshots in " << Output("options_help");
  // The help's grey letters, down to their faintest edge, on the window's cream paper and its
  // yellow rules; the bottom border is the first blue row, 211, under "and displays" (Quality)
  // and "work, to watch them at ease" (Watch).
  const auto ink = [](int r, int, int b) { return r < 240 && b + 30 > r; };
  const std::vector<test_support::ShotCheck> shots = {
      {"quality.png", "the tails of \"p\" and \"y\" under the line", 30, 207, 140, 210, ink, 4, 60},
      {"quality.png", "nothing of the line in the row above the border", 30, 210, 140, 211, ink, 0,
       0},
      {"watch.png", "the comma's tail under the line", 30, 207, 200, 210, ink, 2, 40},
      {"watch.png", "nothing of the line in the row above the border", 30, 210, 200, 211, ink, 0,
       0},
  };
  const bool hold = test_support::ShotsHold(Output("options_help"), shots);
  EXPECT_TRUE(hold) << "screenshots in " << Output("options_help");
  if (hold && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(Output("options_help").parent_path());
  }
}

// The save message closed by a click, and Menu clicked in the very next frame, while the message
// still shows: the message closes, and Menu, clicked again on the field, opens the main menu. The
// second press took the first click's release, and the message stayed.
TEST_F(FieldScenario, TheSaveMessageClosesWhenMenuIsClickedInTheNextFrame) {
  const std::string script =
      "screen GameForm 3000\nwait 2000\nexpect quiet-events quiet\nexpect open-first-ship open\n"
      "frames 300\ntap-on touch SOFT2\nframes 20\ntap-on touch SOFT2\nframes 20\n"
      "screen GameForm 300\ntap-on touch SOFT2\nframes 20\ntap-on touch DLGSEL FOCUS:4\n"
      "frames 20\ntap-on touch DRUG_CLICK SELECT:0\nframes 30\nuntil top 6\n"
      "expect dialog The game is saved.\ntap-on touch KEYCLICK\ntap 205 262\nframes 30\n"
      "expect top GameForm\ntap-on touch SOFT2\nframes 20\nexpect top 2\n";
  const scenario::Result result = Play("menu_after_save", Start::NewGame, script);
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << Output("menu_after_save");
  if (result.passed) ClearShots("menu_after_save");
}

// The options chosen on the ship and the game saved from the main menu; a new start of the game
// continues that game from the title and finds both as they were left.
TEST_F(FieldScenario, TheOptionsAndASavedGameComeBackAfterARestart) {
  const scenario::Result left = Play("options_and_save", Start::NewGame, "", {}, false, "restart");
  ASSERT_TRUE(left.passed) << left.Report() << "screenshots in " << Output("restart");
  const bool kept = RunInNewProcess("FieldScenario.DISABLED_ContinuedAfterARestart");
  EXPECT_TRUE(kept) << "screenshots in " << Output("restart");
  if (kept) std::filesystem::remove_all(Output("").parent_path());
}

// The second start of the test above, on the data that the first one left.
TEST_F(FieldScenario, DISABLED_ContinuedAfterARestart) {
  const scenario::Result kept = Play("continue_saved", Start::Title, "", {}, true, "restart");
  EXPECT_TRUE(kept.passed) << kept.Report() << "screenshots in " << Output("restart");
}

// A finished game saved for the next one; a new start of the game begins the next one from the
// title with the carry-over, and its player holds what the finished game handed on.
TEST_F(FieldScenario, ANewGameStartedWithTheCarryOverHoldsWhatTheFinishedGameHandedOn) {
  const scenario::Result finished =
      Play("carry_over_saved", Start::NewGame, "", AddCarryOverValues, false, "carry");
  ASSERT_TRUE(finished.passed) << finished.Report() << "screenshots in " << Output("carry");
  const bool carried = RunInNewProcess("FieldScenario.DISABLED_TheNextGameTakesTheCarryOver");
  EXPECT_TRUE(carried) << "screenshots in " << Output("carry");
  if (carried) std::filesystem::remove_all(Output("").parent_path());
}

// The second start of the test above, on the data that the first one left.
TEST_F(FieldScenario, DISABLED_TheNextGameTakesTheCarryOver) {
  const scenario::Result next =
      Play("carry_over_new", Start::Title, "", AddCarryOverValues, true, "carry");
  EXPECT_TRUE(next.passed) << next.Report() << "screenshots in " << Output("carry");
}

// The game saved on one install comes back on another through its transfer password: the text
// made of the slot's record is decoded there, and "Continue" on the title gives back the same
// game.
TEST_F(FieldScenario, ATransferPasswordGivesTheSavedGameBackOnAnotherInstall) {
  const scenario::Result made =
      Play("transfer_made", Start::NewGame, "", AddTransferValues, false, "transfer");
  ASSERT_TRUE(made.passed) << made.Report() << "screenshots in " << Output("transfer");
  const bool entered = RunInNewProcess("FieldScenario.DISABLED_TheTransferPasswordIsEntered");
  EXPECT_TRUE(entered) << "screenshots in " << Output("transfer_entered");
  if (entered) std::filesystem::remove_all(Output("").parent_path());
}

// The second start of the test above, on an install of its own.
TEST_F(FieldScenario, DISABLED_TheTransferPasswordIsEntered) {
  const scenario::Result entered =
      Play("transfer_entered", Start::Title, "", AddTransferValues, false, "transfer_entered");
  EXPECT_TRUE(entered.passed) << entered.Report() << "screenshots in "
                              << Output("transfer_entered");
}

}  // namespace
