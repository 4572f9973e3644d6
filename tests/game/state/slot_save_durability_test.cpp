// No game is lost: a slot save killed at any moment, one that meets a full disk and a record
// damaged anywhere all leave a game that loads, the last one saved or the one in progress, and
// never an older one. The saves here run the slot save's own backup and write, with a record
// whose blocks the test fills itself, and load as the title does: the record, or else its backup.
//
// MARROWTIDE_SAVE_KILLS sets the number of kills (40 by default).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "game/state/app_data.h"
#include "game/state/campaign_log.h"
#include "game/state/save_backup.h"
#include "library/core/java/util/vector.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "tests/library/io/data_folder_fixture.h"

using marrowtide::main::AppData;
using marrowtide::main::SaveBackup;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::util::Property;

namespace {

constexpr int32_t SLOT = 0;
// Large enough that a write takes a while and a torn one could not pass for whole.
constexpr int32_t FILLER_BYTES = 96 * 1024;
// Smaller than a slot record, larger than the system save.
constexpr rlim_t FULL_DISK_BYTES = 32 * 1024;

int32_t Kills() {
  const char* text = std::getenv("MARROWTIDE_SAVE_KILLS");
  return text == nullptr ? 40 : std::atoi(text);
}

// What a slot record of generation `gen` holds, and what a loaded one must hold.
Array<int8_t> Filler(int32_t gen) {
  Array<int8_t> bytes(FILLER_BYTES);
  for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<int8_t>(gen * 31 + i);
  return bytes;
}

bool HoldsGeneration(Ptr<Property> save, int32_t gen) {
  const Array<int8_t> block = save->bins[AppData::SAVEB_PLAYER];
  const Array<int8_t> expected = Filler(gen);
  if (block.Length() != expected.Length()) return false;
  for (int32_t i = 0; i < block.Length(); ++i) {
    if (block[i] != expected[i]) return false;
  }
  return save->lngs[AppData::SAVEL_MONEY] == gen;
}

class SlotSaveDurabilityTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    app_ = AppData::CreateForTools();
    app_->platform_ = u"linux";
    app_->campaignLog_ = New<java::util::Vector<marrowtide::game::CampaignLog>>();
    app_->InitSystemSaveData();
    AppData::currentSaveSlot_ = SLOT;
    NewGame();
  }
  void TearDown() override {
    app_->save_ = nullptr;
    DataFolderTest::TearDown();
  }

  void NewGame() {
    app_->save_ = New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                                AppData::defSaveS_(), AppData::defSaveB_());
  }

  // A save of generation `gen`: the backup of the record there, then the record and the summary.
  void Save(int32_t gen, bool autoSave) {
    SaveBackup::BackUp(AppData::SlotRecord(SLOT, autoSave));
    app_->save_->ints[AppData::SAVEI_PLAY_TIME] = gen;
    app_->save_->lngs[AppData::SAVEL_MONEY] = gen;
    app_->save_->strs[AppData::SAVES_NAME] = String::FromInt(gen);
    app_->save_->bins[AppData::SAVEB_PLAYER] = Filler(gen);
    app_->WriteSlotSave(autoSave);
  }

  // The generation the title would load, -1 when nothing loads; `fromBackup` tells where it came
  // from.
  int32_t Load(bool autoSave, bool* fromBackup = nullptr) {
    Ref<Property> loaded;
    if (fromBackup != nullptr) *fromBackup = false;
    try {
      loaded = AppData::ReadSlotSave(SLOT, nullptr, autoSave);
    } catch (const Exception&) {
      const bool restored = SaveBackup::Restore(
          AppData::SlotRecord(SLOT, autoSave),
          [&](const Array<int8_t>& data) { loaded = AppData::ReadSlotSave(SLOT, data, autoSave); });
      if (!restored) return -1;
      if (fromBackup != nullptr) *fromBackup = true;
    }
    const int32_t gen = loaded->ints[AppData::SAVEI_PLAY_TIME];
    EXPECT_TRUE(HoldsGeneration(loaded, gen)) << "a record of generation " << gen << " is torn";
    app_->save_ = loaded;
    return gen;
  }

  // The summary the title shows of the slot, as the boot reads the system save.
  int32_t Summary(bool autoSave) {
    const auto load = [&](const Array<int8_t>& data) { app_->LoadSystem(data); };
    try {
      app_->LoadSystem(nullptr);
    } catch (const Exception&) {
      EXPECT_TRUE(SaveBackup::Restore(AppData::RSSYS_SYSSAVE, load)) << "no system save loads";
    }
    return app_->sysSave_
        ->ints[SLOT + (autoSave ? AppData::SYSSAVEI_AUTO1_DATE : AppData::SYSSAVEI_SAVE1_DATE)];
  }

  std::filesystem::path RecordFile(bool autoSave) {
    return RecordFolder() /
           RecordStore::GetFileName(AppData::RS_SYSTEM, AppData::SlotRecord(SLOT, autoSave))
               .ToUtf8();
  }

  Ref<AppData> app_;
};

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(SlotSaveDurabilityTest, EachRecordOfBothSlotsLoadsAndSavesAgainToTheSameBytes) {
  for (const int32_t slot : {0, 1}) {
    for (const bool autoSave : {false, true}) {
      AppData::currentSaveSlot_ = slot;
      NewGame();
      SaveBackup::BackUp(AppData::SlotRecord(slot, autoSave));
      app_->save_->lngs[AppData::SAVEL_MONEY] = 1234 + slot;
      app_->save_->bins[AppData::SAVEB_PLAYER] = Filler(slot + 7);
      app_->WriteSlotSave(autoSave);
      const Array<uint8_t> first =
          RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::SlotRecord(slot, autoSave));
      app_->save_ = AppData::ReadSlotSave(slot, nullptr, autoSave);
      app_->WriteSlotSave(autoSave);
      const Array<uint8_t> second =
          RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::SlotRecord(slot, autoSave));
      ASSERT_EQ(first.Length(), second.Length()) << slot << " " << autoSave;
      EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin())) << slot << autoSave;
      EXPECT_EQ(app_->sysSave_->strs[slot + (autoSave ? AppData::SYSSAVES_AUTO1_MONEY
                                                      : AppData::SYSSAVES_SAVE1_MONEY)],
                String::FromInt(1234 + slot));
    }
  }
}

// The child saves without end, telling the parent of every save it completed; it is killed at a
// random moment. The slot then loads the last completed save or the one that was under way, and
// the title's summary names no save that was not stored.
TEST_F(SlotSaveDurabilityTest, ASaveKilledAtAnyMomentLeavesTheLastSaveOrTheNewOne) {
  std::mt19937 random(20261229);
  int32_t base[2] = {0, 0};
  Save(0, false);
  Save(0, true);
  int32_t landedNew = 0;
  int32_t fromBackups = 0;
  const int32_t kills = Kills();
  for (int32_t round = 0; round < kills; ++round) {
    const bool autoSave = round % 2 == 1;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      for (int32_t gen = base[autoSave] + 1;; ++gen) {
        Save(gen, autoSave);
        if (::write(fds[1], &gen, sizeof gen) != sizeof gen) ::_exit(3);
      }
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int32_t completed = base[autoSave];
    bool anyCompleted = false;
    for (int32_t gen = 0; ::read(fds[0], &gen, sizeof gen) == sizeof gen;) {
      completed = gen;
      anyCompleted = true;
    }
    ::close(fds[0]);

    bool fromBackup = false;
    const int32_t loaded = Load(autoSave, &fromBackup);
    if (fromBackup) ++fromBackups;
    ASSERT_TRUE(loaded == completed || loaded == completed + 1)
        << "round " << round << ": saved " << completed << ", loaded " << loaded;
    // A save ends with its summary; one killed after its record may leave an older summary.
    const int32_t summary = Summary(autoSave);
    if (anyCompleted) {
      ASSERT_GE(summary, completed) << "round " << round;
    }
    ASSERT_LE(summary, loaded) << "round " << round << ": the summary names an unstored save";
    if (loaded > completed) ++landedNew;
    base[autoSave] = loaded;
  }
  std::cout << kills << " kills, " << landedNew << " after the record was stored, " << fromBackups
            << " loaded from the backup; saves " << base[0] << " manual, " << base[1]
            << " automatic\n";
}

// A full disk (here the process's file-size limit) fails the save, which raises at its record
// step; the summary and the stored game stay those of the last save.
TEST_F(SlotSaveDurabilityTest, AFullDiskFailsTheSaveAndKeepsTheLastOne) {
  Save(1, false);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{FULL_DISK_BYTES, FULL_DISK_BYTES};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      Save(2, false);
    } catch (const IOException&) {
      const bool kept = app_->saveErrLine_ == 6 &&
                        app_->sysSave_->ints[SLOT + AppData::SYSSAVEI_SAVE1_DATE] == 1 &&
                        app_->sysSave_->strs[SLOT + AppData::SYSSAVES_SAVE1_MONEY] == u"1";
      ::_exit(kept ? 0 : 4);
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: the save passed for a success, 2: a foreign error, 4: the summary moved";
  EXPECT_EQ(Load(false), 1);
  EXPECT_EQ(Summary(false), 1);
}

// Damage anywhere in the stored record, or a record cut short or emptied, and the backup loads
// and takes the record's place.
TEST_F(SlotSaveDurabilityTest, ARecordDamagedAnywhereFallsBackToTheBackup) {
  Save(1, true);
  Save(2, true);
  const std::filesystem::path file = RecordFile(true);
  const std::vector<char> good = FileBytes(file);
  ASSERT_GT(good.size(), static_cast<size_t>(FILLER_BYTES));
  std::vector<std::vector<char>> damaged;
  for (size_t at = 0; at < good.size(); at += good.size() / 61 + 1) {
    std::vector<char> bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    damaged.push_back(bytes);
  }
  damaged.push_back(std::vector<char>(good.begin(), good.begin() + good.size() / 2));
  damaged.push_back(std::vector<char>(good.begin(), good.begin() + 5));
  damaged.push_back({});
  for (size_t i = 0; i < damaged.size(); ++i) {
    WriteFile(file, damaged[i]);
    bool fromBackup = false;
    EXPECT_EQ(Load(true, &fromBackup), 1) << "damage " << i;
    EXPECT_TRUE(fromBackup) << "damage " << i;
    EXPECT_EQ(Load(true, &fromBackup), 1) << "the backup replaced the record";
    EXPECT_FALSE(fromBackup);
  }
  WriteFile(file, good);
  EXPECT_EQ(Load(true), 2);
}

}  // namespace
