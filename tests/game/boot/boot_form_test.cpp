/*
 * Runs the boot screen's loader on the test's own thread and checks what it leaves behind in the
 * record store, in the app's system save and in the form's state. The fixture gives each test an
 * app without a system save, and the tests then write, empty or spoil records 0 and 5 before they
 * call the loader. Two further tests check how loaded rows are filed by id and how a row is
 * created from its table's sample.
 */
#include "game/boot/boot_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data/fix_event.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_thread.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/util/not_built.h"
#include "tests/support/fresh_game.h"

using marrowtide::form::BootForm;
using marrowtide::main::AppData;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Property;

namespace {

class BootFormTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    app_ = AppData::CreateForTools();
    // With no save in memory, whatever a test finds here after loading was put there by the
    // loader.
    app_->sysSave_ = nullptr;
    app_->platform_ = u"linux";
  }
  void TearDown() override {
    boot_ = nullptr;
    DataFolderTest::TearDown();
  }

  // A system save with a recognisable music level.
  static Array<uint8_t> SaveWithMusic(int32_t level) {
    // Starts from the defaults, so the music level is the one value set apart from them.
    auto save =
        New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                      AppData::defSysSaveS_(), AppData::defSysSaveB_());
    save->ints[AppData::SYSSAVEI_BGM_LEVEL] = level;
    return ToUnsigned(save->ToByteArray());
  }
  // Opening the stream truncates the file, so the text replaces the whole record while the file
  // itself still exists. The temporary stream closes at the end of the statement, so the damage is
  // on disk before the next call.
  void Damage(int32_t record) {
    std::ofstream(RecordFolder() / RecordStore::GetFileName(0, record).ToUtf8(), std::ios::binary)
        << "not a record at all";
  }
  // Reads record 0 back from the store, not from the app, to show what a later start would find.
  int32_t StoredMusic() {
    auto stored = New<Property>();
    stored->Load(ToSigned(RecordStore::ReadRecord(0, 0)));
    return stored->ints[AppData::SYSSAVEI_BGM_LEVEL];
  }

  test_support::FreshGame fresh_;
  Ref<AppData> app_;
  // Made with the fixture object, so before SetUp creates the app.
  Ref<BootForm> boot_ = New<BootForm>();
};

TEST_F(BootFormTest, AFirstStartMakesTheTenRecordsAndTheDefaultSave) {
  SKIP_IF_NOT_BUILT(boot_->LoadSystem());
  // Records 0 to 9 must exist, but only record 0, the save itself, has to hold bytes.
  for (int32_t record = 0; record < 10; ++record) {
    EXPECT_TRUE(RecordStore::OpenRecordStore(0)->ExistRecord(record)) << record;
  }
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_VER], BootForm::VERSION);
  EXPECT_GT(RecordStore::ReadRecord(0, 0).Length(), 0);
}

TEST_F(BootFormTest, ADamagedSaveComesBackFromItsBackup) {
  // Record 5 is the backup of record 0. The levels differ, 1 against 4, so the level that comes
  // back tells which record was used.
  RecordStore::WriteRecord(0, 5, SaveWithMusic(1));
  RecordStore::WriteRecord(0, 0, SaveWithMusic(4));
  Damage(0);
  SKIP_IF_NOT_BUILT(boot_->LoadSystem());
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL], 1);
  EXPECT_EQ(StoredMusic(), 1) << "the backup is written back over the damaged save";
}

TEST_F(BootFormTest, WithoutAUsableBackupTheGameStartsWithTheDefaults) {
  for (const bool emptyBackup : {false, true}) {
    RecordStore::WriteRecord(0, 0, SaveWithMusic(4));
    // The first pass damages both records; the second leaves a backup that exists but has no
    // bytes.
    RecordStore::WriteRecord(0, 5, emptyBackup ? Array<uint8_t>(0) : SaveWithMusic(1));
    Damage(0);
    if (!emptyBackup) Damage(5);
    // The first pass has left a save in memory, which must not stand in for the second pass's
    // result.
    app_->sysSave_ = nullptr;
    SKIP_IF_NOT_BUILT(boot_->LoadSystem());
    EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL],
              AppData::defSysSaveI_()[AppData::SYSSAVEI_BGM_LEVEL])
        << emptyBackup;
  }
}

// Whatever fails on the loader thread, the screen learns of it and shows the error dialog rather
// than wait for a loader that has gone.
TEST_F(BootFormTest, AnyLoaderFailureEndsInTheErrorState) {
  app_->sysSave_ = nullptr;  // the version check cannot read the save
  boot_->Run();
  EXPECT_EQ(boot_->GetState(), BootForm::STATE_ERROR);
  EXPECT_EQ(boot_->ToString().ToUtf8(), "BootForm:3");

  // A replay of the gauge after a migration that is cut short.
  Ref<BootForm> replay = New<BootForm>();
  // This time the save is readable, so the error must come from the interrupt and not from the
  // version check.
  app_->InitSystemSaveData();
  replay->migrationReboot_ = true;
  // Run works on this same thread, so the interrupt set here is pending when the replay starts.
  java::lang::JThread::CurrentThread()->Interrupt();
  SKIP_IF_NOT_BUILT(replay->Run());
  EXPECT_EQ(replay->GetState(), BootForm::STATE_ERROR);
}

Ref<marrowtide::data::FixEvent> Event(int32_t id, int32_t flag) {
  Ref<marrowtide::data::FixEvent> event = New<marrowtide::data::FixEvent>();
  event->id_ = id;
  event->flag_ = flag;
  return event;
}

TEST_F(BootFormTest, EventsAreFiledByTheirIdAndTheLaterOfTwoWins) {
  using marrowtide::data::FixEvent;
  // The ids are out of order and 2 comes twice, with flags 1 and 2. The highest id, 5, makes six
  // slots, 0 to 5, and those without an event stay null.
  const Array<Ref<FixEvent>> list =
      Array<Ref<FixEvent>>::Of({Event(5, 0), Event(0, 0), Event(2, 1), Event(2, 2)});
  const Array<Ref<FixEvent>> byId = BootForm::AdjustDataList(nullptr, list);
  ASSERT_EQ(byId.Length(), 6);
  for (const int32_t hole : {1, 3, 4}) EXPECT_TRUE(byId[hole] == nullptr) << hole;
  EXPECT_EQ(byId[0]->id_, 0);
  EXPECT_EQ(byId[5]->id_, 5);
  EXPECT_EQ(byId[2]->flag_, 2);
  // An empty list still gives one slot, as if the highest id were 0.
  EXPECT_EQ(BootForm::AdjustDataList(nullptr, Array<Ref<FixEvent>>(0)).Length(), 1);
}

TEST_F(BootFormTest, ARecordIsMadeOfItsSamplesClass) {
  // A new record shares its sample's class but is a separate object, so filling it leaves the
  // sample alone. Text tables have a null sample, and a null sample creates nothing.
  SKIP_IF_NOT_BUILT({
    const Array<Ref<marrowtide::data::BaseData>>& samples = BootForm::Samples();
    ASSERT_EQ(samples.Length(), BootForm::TABLE_COUNT);
    for (const int32_t textTable : {19, 31, 33, 46}) EXPECT_TRUE(samples[textTable] == nullptr);
    Ref<marrowtide::data::BaseData> made = BootForm::CreateInstance(samples[18]);
    EXPECT_TRUE(Is<marrowtide::data::FixEvent>(made));
    EXPECT_FALSE(made == samples[18]);
    EXPECT_TRUE(BootForm::CreateInstance(nullptr) == nullptr);
  });
}

// After a migration the data is loaded already: the loader marks an old save with this version,
// fills the gauge once more and opens the title.
TEST_F(BootFormTest, AfterAMigrationTheLoaderOnlyReplaysTheGauge) {
  app_->InitSystemSaveData();
  app_->sysSave_->ints[AppData::SYSSAVEI_VER] = 200;
  boot_->migrationReboot_ = true;
  SKIP_IF_NOT_BUILT(boot_->Run());
  EXPECT_EQ(boot_->GetState(), BootForm::STATE_FINISH);
  // Count and maximum both end at the replay's length, which is a full gauge, and the run clears
  // the migration flag.
  EXPECT_EQ(boot_->loadCnt_.load(), BootForm::REPLAY_MAX);
  EXPECT_EQ(boot_->loadMax_.load(), BootForm::REPLAY_MAX);
  EXPECT_FALSE(boot_->migrationReboot_.load());
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_VER], BootForm::VERSION);
}

TEST_F(BootFormTest, TheTextForTheCrashLogNamesTheState) {
  // The number after the colon is the state: 0 for a form that has not run.
  EXPECT_EQ(boot_->ToString().ToUtf8(), "BootForm:0");
}

}  // namespace
