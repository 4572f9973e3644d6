// A careless player plays a new game for months and years at the game's top speed: it taps
// what the screens offer and presses keys at random, leaning toward going on, and now and then
// loads its own automatic save as "Continue" would. Every null, index, cast, unbuilt-code or
// unset-hook error fails it, caught or not, and so does a frame that takes more than its bound
// of real time, and objects, textures or memory that keep growing once the new game has filled
// its port.
//
// The run is set by the environment: MARROWTIDE_CARELESS_SEEDS (a list of seeds, "29" by default),
// MARROWTIDE_CARELESS_MONTHS and MARROWTIDE_CARELESS_FRAMES (each seed plays until its game has run
// that many months or that many frames have passed: 24 and 300,000 by default, 12 and 1,000 under
// the sanitizers) and MARROWTIDE_CARELESS_FRAME_MS (the bound of one frame, 60,000 ms by default,
// for the sanitizers on a loaded machine), and MARROWTIDE_CARELESS_RELOAD_FRAMES (how often the
// autosave is loaded: at the first moment the field is on top once that many frames have passed
// since the start or the last load, 100,000 by default, unless it is the one loaded last). Each
// load prints the month it left and the month it came back to; the months that each seed reached
// are printed at the end, with the months it played in all, counting again those that loads turned
// back. Every 50,000 frames a line tells the month, the screen on top, whether the slot has an
// automatic save and the objects, textures, memory and heap held; a player found twice running on
// the same screen other than the field has what it can tap and read printed too, and, while
// MARROWTIDE_CARELESS_SHOTS names a folder, a screenshot of it there. MARROWTIDE_CARELESS_ASSETS
// names a copy of the packed data to read in place of the build's, so that a long run keeps its
// data while the build folder is rebuilt. Once the file that MARROWTIDE_CARELESS_STOP names
// exists, the seed ends its play there as if its months were played, and its figures are printed
// and judged: a long run stopped by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>

#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "host/assets/assets.h"
#include "host/gpu/gpu.h"
#include "library/io/property.h"
#include "tests/game/whole/whole_game.h"

namespace {

using marrowtide::main::AppData;

// The autosave is loaded after this many frames of play, at the first look that finds the field
// on top (a look every RELOAD_LOOK_FRAMES frames): a player on another screen when the time comes
// loads it a little later. A load turns the calendar back to the last voyage, survey or battle
// that saved: one or two months of careless play, which takes some 6,000 frames a month at the
// top speed. Loaded every 17 months or so, the calendar keeps nine tenths of what the player
// plays. A save that was loaded once is not loaded again: a player with no gold left for a voyage
// writes none for years, and each load would take it back to the same month.
constexpr int64_t DEFAULT_RELOAD_FRAMES = 100000;
constexpr int64_t RELOAD_LOOK_FRAMES = 500;
// What ./test plays: two game years, some 160,000 frames at about 6,500 a month. The bound of
// frames leaves room for a player who stays long on the screens, and ends a run whose calendar
// stands still. The sanitizers run each frame many times slower: there a short run.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t DEFAULT_MONTHS = 12;
constexpr int64_t DEFAULT_FRAMES = 1000;
#else
constexpr int64_t DEFAULT_MONTHS = 24;
constexpr int64_t DEFAULT_FRAMES = 300000;
#endif
// Readings of the objects, textures and memory.
constexpr int64_t WATCH_FRAMES = 500;
// A line of progress: the calendar, the screen on top and whether an automatic save is there.
constexpr int64_t PROGRESS_FRAMES = 50000;
// How often, in frames, a long run looks for the file that stops it.
constexpr int64_t STOP_CHECK_READS = 1000;

// What the allocator holds for the heap and how much of it is in use, in kilobytes: memory that
// rises while the heap in use stays level is the allocator's, not the game's.
std::string Heap() {
  const struct mallinfo2 heap = ::mallinfo2();
  return "heap " + std::to_string((heap.uordblks + heap.hblkhd) / 1024) + " of " +
         std::to_string((heap.arena + heap.hblkhd) / 1024) + " KB in use";
}

std::vector<uint32_t> Seeds() {
  const char* text = std::getenv("MARROWTIDE_CARELESS_SEEDS");
  std::vector<uint32_t> seeds;
  std::istringstream list(text == nullptr ? "29" : text);
  for (std::string seed; std::getline(list, seed, ',');) {
    if (!seed.empty()) seeds.push_back(static_cast<uint32_t>(std::stoul(seed)));
  }
  return seeds;
}

// The months a new game starts on, counted as the value "months" counts them.
int64_t StartMonths() {
  const Array<int32_t> start = AppData::defSaveI_();
  return (start[AppData::SAVEI_YEAR] - 1) * 12 + start[AppData::SAVEI_MONTH] - 1;
}

// The calendar of a run as months since the new game began, and the months played in all.
struct Calendar {
  int64_t last = 0;
  int64_t played = 0;
  int64_t loads = 0;
  int64_t turnedBack = 0;
  // The play time that the automatic save loaded last was made at.
  int32_t loadedSave = -1;
  // The automatic saves the game has written: a voyage, a survey or a battle ends with one.
  int32_t lastSave = -1;
  int64_t saves = 0;
  // Frames of play since the start or the last load, counted by the looks for a load.
  int64_t sinceLoad = 0;
  void ReadSave() {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->sysSave_) return;
    const int32_t saved =
        app->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE + AppData::currentSaveSlot_];
    if (saved != -1 && saved != lastSave && saved != loadedSave) saves++;
    lastSave = saved;
  }
  // Reads the calendar now: months gone forward count as played.
  int64_t Read() {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->save_) return last;
    const Array<int32_t>& ints = app->save_->ints;
    const int64_t now =
        (ints[AppData::SAVEI_YEAR] - 1) * 12 + ints[AppData::SAVEI_MONTH] - 1 - StartMonths();
    if (now > last) played += now - last;
    last = now;
    return now;
  }
};

// Where the player's ship is and what holds it: the storey on show, the ship's state and
// whether a quest or a survey keeps it busy.
std::string Ship(Ptr<marrowtide::game::Player> player) {
  std::ostringstream text;
  text << "storey " << player->shipStorey_;
  Ptr<marrowtide::game::WorldVehicle> vehicle =
      player->currentShip_ ? player->currentShip_->parent_.Get() : nullptr;
  if (vehicle) {
    text << ", ship state " << vehicle->state_;
  } else {
    text << ", no ship";
  }
  if (player->searchState_ != marrowtide::game::Player::SEARCH_STATE_NONE) {
    text << ", quest " << player->searchState_;
  }
  if (player->surveyCourse_) text << ", surveying";
  return text.str();
}

int64_t ReloadFrames() {
  return std::max<int64_t>(
      1, whole_test::Setting("MARROWTIDE_CARELESS_RELOAD_FRAMES", DEFAULT_RELOAD_FRAMES));
}

std::string Script(uint32_t seed, int64_t months, int64_t frames) {
  const int64_t reload = ReloadFrames();
  std::ostringstream script;
  script << "frame-limit " << whole_test::Setting("MARROWTIDE_CARELESS_FRAME_MS", 60000) << "\n"
         << whole_test::NEW_GAME_BY_TOUCH << "expect top-speed fast\n"
         << "watch live " << WATCH_FRAMES << "\n"
         << "watch textures " << WATCH_FRAMES << "\n"
         << "watch memory " << WATCH_FRAMES << "\n"
         << "every " << reload << " played\n"
         << "every " << std::min(reload, RELOAD_LOOK_FRAMES) << " reload\n"
         << "every " << PROGRESS_FRAMES << " progress\n"
         << "every " << WATCH_FRAMES << " saves\n"
         << "random " << seed << " " << frames << " until goal " << StartMonths() + months << "\n"
         << "expect played told\n"
         << "screenshot careless.png\n";
  return script.str();
}

// Each seed plays in a process of its own, since the game's objects are made once a process.
TEST(CarelessYears, ACarelessPlayerPlaysANewGameAtTopSpeedWithoutAFault) {
  const int64_t months = whole_test::Setting("MARROWTIDE_CARELESS_MONTHS", DEFAULT_MONTHS);
  const int64_t frames = whole_test::Setting("MARROWTIDE_CARELESS_FRAMES", DEFAULT_FRAMES);
  for (const uint32_t seed : Seeds()) {
    const int status = whole_test::InChild([&] {
      const std::string name = "careless-" + std::to_string(seed);
      Calendar calendar;
      const scenario::Result result =
          whole_test::Play(name, Script(seed, months, frames), {}, [&](scenario::Driver& driver) {
            if (const char* assets = std::getenv("MARROWTIDE_CARELESS_ASSETS")) {
              host::assets::SetRoot(std::filesystem::path(assets));
            }
            // The calendar that ends the play: the game's months, or all of them at once when the
            // stop file has come.
            driver.AddValue("goal", [&driver] {
              static int64_t reads = 0;
              static bool stopped = false;
              const char* stop = std::getenv("MARROWTIDE_CARELESS_STOP");
              if (stop != nullptr && !stopped && reads++ % STOP_CHECK_READS == 0) {
                stopped = std::filesystem::exists(std::filesystem::path(stop));
              }
              return stopped ? std::string("1e12") : driver.Read("months");
            });
            driver.AddValue("saves", [&calendar] {
              calendar.ReadSave();
              return std::to_string(calendar.saves);
            });
            driver.AddValue("played", [name, &calendar] {
              Ptr<AppData> app = AppData::GetInstance();
              if (!app->save_ || !app->player_) return std::string("told");
              const Array<int32_t>& ints = app->save_->ints;
              Ptr<marrowtide::game::Player> player = app->player_;
              std::cout << name << ": " << calendar.Read() << " game months, to year "
                        << ints[AppData::SAVEI_YEAR] << " month " << ints[AppData::SAVEI_MONTH]
                        << ", rank " << player->GetStaminaRank() << ", " << player->GetMoney()
                        << " gold, stamina " << player->GetStamina() << " of "
                        << player->GetStaminaMax() << "; " << Ship(player) << "; "
                        << calendar.played << " months played in all, " << calendar.saves
                        << " autosaves written, " << calendar.loads << " loads turned back "
                        << calendar.turnedBack << " months\n";
              return std::string("told");
            });
            driver.AddValue("reload", [name, &driver, &calendar] {
              const int64_t reload = ReloadFrames();
              calendar.sinceLoad += std::min(reload, RELOAD_LOOK_FRAMES);
              if (calendar.sinceLoad < reload) return std::string("not yet");
              Ptr<AppData> app = AppData::GetInstance();
              if (!app || !app->sysSave_) return std::string("no game");
              const int32_t saved =
                  app->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE + AppData::currentSaveSlot_];
              if (saved != -1 && saved == calendar.loadedSave) {
                calendar.sinceLoad = 0;
                return std::string("same save");
              }
              const int64_t before = calendar.Read();
              const std::string loaded = driver.Read("load-autosave");
              if (loaded != "loaded") return loaded;
              calendar.sinceLoad = 0;
              const int64_t after = calendar.Read();
              calendar.loadedSave = saved;
              calendar.loads++;
              calendar.turnedBack += std::max<int64_t>(0, before - after);
              std::cout << name << ": autosave loaded at month " << before << ", back to month "
                        << after << std::endl;
              return loaded;
            });
            driver.AddValue("progress", [name, &driver, &calendar] {
              Ptr<AppData> app = AppData::GetInstance();
              if (!app || !app->save_ || !app->sysSave_) return std::string();
              const int64_t now = calendar.Read();
              const bool saved =
                  app->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE + AppData::currentSaveSlot_] !=
                  -1;
              const std::string where = driver.Read("screen") + " " + driver.Read("subscreen");
              std::cout << name << ": month " << now << " (" << calendar.played << " played), "
                        << where << (saved ? ", autosaved" : ", no autosave") << "; live "
                        << driver.Read("live") << ", textures " << driver.Read("textures")
                        << ", memory " << driver.Read("memory") << " KB, " << Heap() << std::endl;
              static std::string last;
              if (where == last && where != "GameForm ") {
                std::cout << name << ": still there; touches " << driver.Read("touches")
                          << "; texts " << driver.Read("texts") << std::endl;
                if (const char* dir = std::getenv("MARROWTIDE_CARELESS_SHOTS")) {
                  static int shots = 0;
                  host::gpu::CaptureScreenshot(std::string(dir) + "/stuck-" + name + "-" +
                                               std::to_string(++shots) + ".png");
                }
              }
              last = where;
              return std::string("told");
            });
          });
      std::cout << name << ": " << result.frames << " frames\n" << result.Report();
      return result.passed;
    });
    EXPECT_EQ(status, 0) << "seed " << seed;
  }
}

// Asked by the menu whether to end the game, the careless player answers no, whatever it would
// tap or press: "Quit game" of the menu's information panel, then careless play on its dialog.
TEST(CarelessYears, ACarelessPlayerAskedWhetherToEndTheGameAnswersNo) {
  std::string script = std::string(whole_test::NEW_GAME_BY_TOUCH) + whole_test::OPENING_BY_TOUCH +
                       "tap-on text Menu\n"
                       "frames 30\n"
                       "tap-on touch DLGSEL FOCUS:4\n"
                       "frames 30\n";
  // "Quit game" is the tenth row of the panel, out of sight until the focus comes to it.
  for (int row = 1; row < 10; row++) script += "press down\nframes 8\n";
  script += "tap-on text Quit game\nframes 10\nexpect subscreen 1,0\n";
  for (const uint32_t seed : {7u, 8u, 9u, 10u}) {
    const int status = whole_test::InChild([&] {
      const scenario::Result result = whole_test::Play(
          "careless-quit-" + std::to_string(seed),
          script + "random " + std::to_string(seed) + " 400\nexpect player some\n");
      EXPECT_TRUE(result.passed) << result.Report();
      return result.passed;
    });
    EXPECT_EQ(status, 0) << "seed " << seed;
  }
}

}  // namespace
