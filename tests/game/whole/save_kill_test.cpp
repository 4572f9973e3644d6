// A game save killed between any two of its writes still leaves a game that the title loads: the
// save before it or the one under way, never a torn one, and a slot summary that names no save
// that was not stored. A save writes four records in turn, each whole or not at all: the slot's
// backup, the slot, the system save's backup and the system save.
//
// The game runs whole, from a new game started by touch; its saves are its own. A kill is a
// child process of the running game that saves and dies: at each point between two writes, in
// turn (the test stands in front of the C library's rename, which completes each write), and at
// random moments of a run of saves (SIGKILL). After each kill the game in the test reads the
// stored records as a new start does: the system save, then the slot, each with its backup
// when it does not read.
//
// MARROWTIDE_GAME_SAVE_KILLS sets the number of random kills (20 by default, 5 under the
// sanitizers).

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/state/save_backup.h"
#include "host/dialog/dialogs.h"
#include "library/core/exception.h"
#include "library/io/property.h"
#include "tests/game/whole/whole_game.h"

namespace {

using marrowtide::main::AppData;
using marrowtide::main::SaveBackup;

// The record writes a child may complete before it dies; -1 lets every write through.
std::atomic<int> writesLeft{-1};
// Record writes completed since the count was last cleared.
std::atomic<int> writesDone{0};

// The random kills of ./test; the sanitizers make each save many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t DEFAULT_KILLS = 5;
#else
constexpr int64_t DEFAULT_KILLS = 20;
#endif

constexpr int KILLED = 41;
constexpr int COMPLETED = 42;
constexpr int WRITES_OF_A_SAVE = 4;
constexpr int32_t SLOT = 0;

// A record of the save store: a file named by its number alone.
bool IsRecord(const char* path) {
  const char* name = std::strrchr(path, '/');
  name = name == nullptr ? path : name + 1;
  if (*name == '\0') return false;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
  }
  return true;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  if (!IsRecord(to)) return real(from, to);
  if (writesLeft.load() == 0) std::_Exit(KILLED);
  const int result = real(from, to);
  if (writesLeft.load() > 0) writesLeft.fetch_sub(1);
  writesDone.fetch_add(1);
  return result;
}

namespace {

// The generation of a save is the money it holds.
void SaveGeneration(int64_t gen) {
  Ptr<AppData> app = AppData::GetInstance();
  app->player_->money_->Set(gen);
  app->SaveGame(false, true);
}

// What a new start finds: the generation of the slot it loads, and the one its summary names;
// -1 for what does not load.
struct Found {
  int64_t loaded = -1;
  int64_t summary = -1;
  bool systemFromBackup = false;
};

Found LoadAsANewStart() {
  Ptr<AppData> app = AppData::GetInstance();
  Found found;
  const auto system = [&](const Array<int8_t>& data) { app->LoadSystem(data); };
  try {
    app->LoadSystem(nullptr);
  } catch (const Exception&) {
    if (!SaveBackup::Restore(AppData::RSSYS_SYSSAVE, system)) return found;
    found.systemFromBackup = true;
  }
  found.summary = std::stoll(app->sysSave_->strs[AppData::SYSSAVES_SAVE1_MONEY + SLOT].ToUtf8());
  // A load that fails shows its step and waits for the player's answer.
  host::dialog::Script::Push({host::dialog::BUTTON_OK, std::nullopt});
  try {
    app->LoadGame(SLOT, nullptr, false);
  } catch (const Exception&) {
    const auto load = [&](const Array<int8_t>& data) { app->LoadGame(SLOT, data, false); };
    if (!SaveBackup::Restore(AppData::SlotRecord(SLOT, false), load)) return found;
  }
  host::dialog::Script::Reset();
  found.loaded = app->player_->GetMoney();
  return found;
}

// The game goes on from what it loaded last, on a new main screen, as after "Continue".
void PlayOn() {
  Ptr<AppData> app = AppData::GetInstance();
  app->frmGame_ = New<marrowtide::form::GameForm>();
  marrowtide::form::FormManager::GetInstance()->ChangeCurrentForm(app->frmGame_, false);
}

std::string Describe(int64_t before, const Found& found) {
  std::ostringstream text;
  text << "saved " << before << ", loaded " << found.loaded << ", summary " << found.summary
       << (found.systemFromBackup ? " (the system save's backup)" : "");
  return text.str();
}

// A save of generation `before` + 1 dies after each count of writes in turn. Until the slot is
// written the game before it loads; after, the new one; the summary stays the last one written
// until the system save is. "held" when every point leaves what it should.
std::string KillAtEachWrite() {
  int64_t before = 1;
  int64_t summaryBefore = 1;
  SaveGeneration(before);
  std::ostringstream report;
  for (int writes = 0; writes <= WRITES_OF_A_SAVE; ++writes) {
    const pid_t child = ::fork();
    if (child == 0) {
      writesLeft = writes;
      writesDone = 0;
      SaveGeneration(before + 1);
      std::_Exit(writesDone.load() == WRITES_OF_A_SAVE ? COMPLETED : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const int expected = writes < WRITES_OF_A_SAVE ? KILLED : COMPLETED;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expected) {
      report << "after " << writes << " writes the save ended with status " << status << "; ";
      continue;
    }
    const Found found = LoadAsANewStart();
    const int64_t loaded = writes >= 2 ? before + 1 : before;
    const int64_t summary = writes >= 4 ? before + 1 : summaryBefore;
    if (found.loaded != loaded || found.summary != summary) {
      report << "after " << writes << " writes: " << Describe(before, found) << "; ";
    }
    before = found.loaded < 0 ? before : found.loaded;
    summaryBefore = found.summary;
  }
  PlayOn();
  return report.str().empty() ? "held" : report.str();
}

// Kills a child that saves without end at random moments, `kills` times: each time the slot
// loads the last save that the child reported or the one it had under way, and the summary names
// one that is stored. "held" when every kill does.
std::string KillAtRandom(int64_t kills) {
  std::mt19937 random(20261229);
  int64_t before = 1;
  SaveGeneration(before);
  const auto start = std::chrono::steady_clock::now();
  SaveGeneration(++before);
  int64_t summary = before;
  const auto saveMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
  int64_t landedNew = 0;
  int64_t summaryBehind = 0;
  std::ostringstream report;
  for (int64_t round = 0; round < kills; ++round) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      for (int64_t gen = before + 1;; ++gen) {
        SaveGeneration(gen);
        if (::write(fds[1], &gen, sizeof gen) != sizeof gen) std::_Exit(3);
      }
    }
    ::close(fds[1]);
    // Most kills land inside the run of saves, a few before its first write.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (3 * saveMicros + 1)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    int64_t completed = before;
    bool anyCompleted = false;
    for (int64_t gen = 0; ::read(fds[0], &gen, sizeof gen) == sizeof gen;) {
      completed = gen;
      anyCompleted = true;
    }
    ::close(fds[0]);
    const Found found = LoadAsANewStart();
    if (found.loaded != completed && found.loaded != completed + 1) {
      report << "round " << round << ": " << Describe(completed, found) << "; ";
      break;
    }
    // A save ends with its summary; one killed after its slot leaves the summary before it.
    if (found.summary > found.loaded || found.summary < (anyCompleted ? completed : summary)) {
      report << "round " << round << ": the summary " << Describe(completed, found) << "; ";
      break;
    }
    if (found.loaded > completed) ++landedNew;
    if (found.summary < found.loaded) ++summaryBehind;
    before = found.loaded;
    summary = found.summary;
  }
  std::cout << kills << " kills of a run of saves (one save " << saveMicros << " us): " << landedNew
            << " loaded the save under way, " << summaryBehind
            << " with the summary of the save before; last save " << before << "\n";
  PlayOn();
  return report.str().empty() ? "held" : report.str();
}

// Runs `script` after a new game has started by touch, with the kills as values; the game in the
// end goes on from what it loaded.
scenario::Result PlayKills(const std::string& name, const std::string& steps) {
  return whole_test::Play(
      name, std::string(whole_test::NEW_GAME_BY_TOUCH) + steps, {}, [](scenario::Driver& driver) {
        driver.AddValue("kill-at-each-write", KillAtEachWrite);
        driver.AddValue("kill-at-random", [] {
          return KillAtRandom(whole_test::Setting("MARROWTIDE_GAME_SAVE_KILLS", DEFAULT_KILLS));
        });
      });
}

TEST(GameSaveKill, ASaveKilledBetweenAnyTwoOfItsWritesLeavesALoadableGame) {
  const scenario::Result result =
      PlayKills("kill-at-each-write", "expect kill-at-each-write held\nframes 20\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST(GameSaveKill, ASaveKilledAtRandomMomentsLeavesTheLastSaveOrTheNewOne) {
  const scenario::Result result =
      PlayKills("kill-at-random", "expect kill-at-random held\nframes 20\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
