/*
 * Exercises the life of the system save: its defaults, loading from the record store or from given
 * bytes, writing with a backup, and the error log and carry-over state kept inside it. The tests
 * put records in the store directly or through SaveSystem, damage some of them on disk, then read
 * the result back through LoadSystem. The main record and its backup are separate records, and a
 * caller that wants the backup reads it and passes its bytes to LoadSystem. Each test starts with
 * no save in memory, so it must load or initialise one before using a field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/state/app_data.h"
#include "game/state/campaign_log.h"
#include "library/core/java/util/vector.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/util/not_built.h"

using marrowtide::main::AppData;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Property;

namespace {

class SystemSaveTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    app_ = AppData::CreateForTools();
    // The object may outlive a test, so whatever the tests depend on is set again here. The
    // platform matters because the default effect level depends on it, and the campaign log
    // because SaveSystem writes it into the save.
    app_->sysSave_ = nullptr;
    app_->platform_ = u"linux";
    app_->campaignLog_ = New<java::util::Vector<marrowtide::game::CampaignLog>>();
  }

  // A system save of the current layout with one recognisable value.
  static Array<uint8_t> RecordWithMoney(int64_t money) {
    // Building from the defaults gives every block its current length, so the bytes load as a full
    // record and differ from a new save only in the money.
    auto save =
        New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                      AppData::defSysSaveS_(), AppData::defSysSaveB_());
    save->lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE] = money;
    return ToUnsigned(save->ToByteArray());
  }

  void Damage(const std::string& record) {
    // Opening the stream truncates the file, so nothing of the old record remains, and the
    // temporary stream closes at the end of the statement, before the store reads again. The names
    // used below are "0000" for the main record and "0005" for the backup.
    std::ofstream(RecordFolder() / record, std::ios::binary) << "not a record at all";
  }

  Ref<AppData> app_;
};

TEST_F(SystemSaveTest, AFirstRunHasNothingToLoad) {
  // A null argument means the stored record. With none there the answer is false, not an
  // exception, and the save stays null, so a caller has to run InitSystemSaveData before touching
  // a field.
  EXPECT_FALSE(app_->LoadSystem(nullptr));
  EXPECT_TRUE(app_->sysSave_ == nullptr);
}

TEST_F(SystemSaveTest, TheDefaultsAreThoseOfANewPlayer) {
  app_->InitSystemSaveData();
  const Ptr<Property> save = app_->sysSave_;
  // Each block must be exactly as long as its END constant: an index added without a default
  // beside it fails here.
  EXPECT_EQ(save->ints.Length(), AppData::SYSSAVEI_END);
  EXPECT_EQ(save->lngs.Length(), AppData::SYSSAVEL_END);
  EXPECT_EQ(save->strs.Length(), AppData::SYSSAVES_END);
  EXPECT_EQ(save->bins.Length(), AppData::SYSSAVEB_END);
  const std::pair<int32_t, int32_t> ints[] = {{AppData::SYSSAVEI_VER, 264},
                                              {AppData::SYSSAVEI_BGM_LEVEL, 3},
                                              {AppData::SYSSAVEI_SE_LEVEL, 3},
                                              {AppData::SYSSAVEI_SAVE1_DATE, -1},
                                              {AppData::SYSSAVEI_PADMODE, 1},
                                              {AppData::SYSSAVEI_FIRST_VERSION, -1},
                                              {AppData::SYSSAVEI_ADD_TAKE_SAVE_DATA, 1},
                                              {21, 1},
                                              {AppData::SYSSAVEI_MIGRATION_STATE, -1},
                                              {AppData::SYSSAVEI_AUTO2_DATE, -1},
                                              {AppData::SYSSAVEI_NEWS_BANNER_SAVE_FLAG, 1},
                                              {AppData::SYSSAVEI_MEDAL_PAST_EXPIRATION, 0}};
  for (const auto& [index, value] : ints) EXPECT_EQ(save->ints[index], value) << index;
  EXPECT_EQ(save->strs[AppData::SYSSAVES_SAVE2_MONEY], String(u"50"));
  EXPECT_EQ(save->strs[AppData::SYSSAVES_AUTO1_MONEY], String(u"50"));
  EXPECT_FALSE(save->strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME].IsEmpty());
  EXPECT_EQ(save->bins[AppData::SYSSAVEB_IMG_ATLAS].Length(), 0);
  // The slot save's defaults.
  const Array<int32_t> slot = AppData::defSaveI_();
  ASSERT_EQ(slot.Length(), AppData::SAVEI_END);
  EXPECT_EQ(slot[AppData::SAVEI_SEC], 25200);
  EXPECT_EQ(slot[AppData::SAVEI_LOGIN_FOLLOW], 15);
  EXPECT_EQ(slot[AppData::SAVEI_CHEER_ADD_LOAD], 1);
  EXPECT_EQ(slot[AppData::SAVEI_FREE_BATTLE_PREV_ID], -1);
  EXPECT_EQ(slot[AppData::SAVEI_MEDAL_SHOP_E_STOCK_TIME], 0);
  EXPECT_EQ(AppData::defSaveP_().Length(), AppData::SAVEP_END);
  EXPECT_EQ(AppData::defSaveB_().Length(), AppData::SAVEB_END);
  // A new save never shares the defaults.
  save->ints[AppData::SYSSAVEI_VER] = 1;
  EXPECT_EQ(AppData::defSysSaveI_()[AppData::SYSSAVEI_VER], 264);
}

TEST_F(SystemSaveTest, EffectsStartMutedOnlyWhereTheBuildAsksForIt) {
  // MUTE_SE is shared by the whole process, so its value is put back at the end. The checks in
  // between are EXPECTs, which do not leave the test early; a failing ASSERT would skip the last
  // line.
  const bool mute = selka::common::cfg::Config::MUTE_SE;
  selka::common::cfg::Config::MUTE_SE = true;
  app_->platform_ = u"apple";
  app_->InitSystemSaveData();
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_SE_LEVEL], 0);
  // The flag is still set, yet the level is back at 3: muting needs both the flag and a platform
  // it applies to.
  app_->platform_ = u"android";
  app_->InitSystemSaveData();
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_SE_LEVEL], 3);
  selka::common::cfg::Config::MUTE_SE = mute;
}

TEST_F(SystemSaveTest, AnOlderRecordKeepsTheDefaultsOfTheNewerFields) {
  // A shorter record: 30 ints, 7 longs, no strings and no binary blocks. What it holds wins even
  // when it is zero, so the migration state becomes 0 in place of its default -1. What lies past
  // its end keeps the default, as the auto-save date of -1 and the money text "50" show.
  auto old = New<Property>(nullptr, Array<int32_t>(30), Array<int64_t>(7), Array<String>(0),
                           Array<Array<int8_t>>(0));
  old->ints[AppData::SYSSAVEI_VER] = 200;
  ASSERT_TRUE(app_->LoadSystem(old->ToByteArray()));
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_VER], 200);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_MIGRATION_STATE], 0);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_AGREE_TO_HIGH_SCORE], 1);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE], -1);
  EXPECT_EQ(app_->sysSave_->strs[AppData::SYSSAVES_SAVE1_MONEY], String(u"50"));
}

TEST_F(SystemSaveTest, ADamagedRecordRaisesAndItsBackupStillLoads) {
  // The two records carry different money, 777 and 1, so the value loaded later tells which one
  // was read.
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP, RecordWithMoney(777));
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, RecordWithMoney(1));
  Damage("0000");
  // LoadSystem does not turn to the backup by itself; it raises, and the caller decides what to
  // load next.
  EXPECT_THROW(app_->LoadSystem(nullptr), Exception);

  const Array<uint8_t> backup =
      RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP);
  ASSERT_TRUE(app_->LoadSystem(ToSigned(backup)));
  EXPECT_EQ(app_->GetMoneyHighScore(), 777);

  // With the backup damaged too, nothing loads and the defaults are what is left.
  Damage("0005");
  EXPECT_THROW(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP),
               Exception);
  // The save loaded from the backup is still in memory with 777, and initialising replaces it,
  // which brings the money back to 0.
  app_->InitSystemSaveData();
  EXPECT_EQ(app_->GetMoneyHighScore(), 0);
}

TEST_F(SystemSaveTest, AWriteKeepsTheRecordBeforeItAsTheBackup) {
  app_->InitSystemSaveData();
  // Two writes with money 10 and then 20 leave 20 in the main record and 10 in the backup. The
  // first write finds the first version at its default of -1 and stamps 264, which the backup
  // later shows. The second finds 100 and keeps it, so only an unset value is stamped.
  SKIP_IF_NOT_BUILT({
    app_->SetMoneyHighScore(10);
    app_->sysSave_->bins[AppData::SYSSAVEB_SELKA_SERVICE] = Array<int8_t>::Of({5});
    app_->SaveSystem();
    // The first write of a first run has nothing to back up, and stamps the first version.
    EXPECT_TRUE(
        RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP).Length() == 0);
    app_->SetMoneyHighScore(20);
    app_->sysSave_->ints[AppData::SYSSAVEI_FIRST_VERSION] = 100;
    app_->SaveSystem();
    ASSERT_TRUE(app_->LoadSystem(nullptr));
    EXPECT_EQ(app_->GetMoneyHighScore(), 20);
    EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_FIRST_VERSION], 100);
    // A service client with no state of its own leaves the stored one.
    ASSERT_EQ(app_->sysSave_->bins[AppData::SYSSAVEB_SELKA_SERVICE].Length(), 1);
    EXPECT_EQ(app_->sysSave_->bins[AppData::SYSSAVEB_SELKA_SERVICE][0], 5);
    ASSERT_TRUE(app_->LoadSystem(
        ToSigned(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP))));
    EXPECT_EQ(app_->GetMoneyHighScore(), 10);
    EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_FIRST_VERSION], 264);
    // An empty campaign log is the four bytes of the count 0.
    const Array<int8_t> log = app_->sysSave_->bins[AppData::SYSSAVEB_CAMPAIGN_LOG];
    ASSERT_EQ(log.Length(), 4);
    EXPECT_EQ(log[3], 0);
  });
}

// SaveSystem normally moves the previous record into the backup. Here that record is unreadable,
// and copying it would destroy the last good one, so the backup must still hold 555 while the main
// record is replaced with 30.
TEST_F(SystemSaveTest, AWriteOverADamagedRecordLeavesTheBackupAlone) {
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP, RecordWithMoney(555));
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, RecordWithMoney(1));
  Damage("0000");
  // The save is built from the defaults because loading the damaged record would raise.
  app_->InitSystemSaveData();
  app_->SetMoneyHighScore(30);
  SKIP_IF_NOT_BUILT({
    app_->SaveSystem();
    ASSERT_TRUE(app_->LoadSystem(
        ToSigned(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP))));
    EXPECT_EQ(app_->GetMoneyHighScore(), 555);
    ASSERT_TRUE(app_->LoadSystem(nullptr));
    EXPECT_EQ(app_->GetMoneyHighScore(), 30);
  });
}

TEST_F(SystemSaveTest, TheErrorLogKeepsItsNewestCharacters) {
  app_->InitSystemSaveData();
  // 1000 old characters and 30 new ones exceed the limit, so the oldest are dropped from the
  // front. The first 'b' at index 994 shows that 994 of the old ones remain: six were cut, and the
  // new text is whole.
  app_->sysSave_->strs[AppData::SYSSAVES_ERROR] = String::FromUtf8(std::string(1000, 'a'));
  // The write of the log may fail; the log is kept all the same.
  app_->AddErrorLog(String::FromUtf8(std::string(30, 'b')));
  const String log = app_->sysSave_->strs[AppData::SYSSAVES_ERROR];
  ASSERT_EQ(log.Length(), AppData::ERROR_LOG_MAX);
  EXPECT_EQ(log.CharAt(0), u'a');
  EXPECT_EQ(log.CharAt(993), u'a');
  EXPECT_EQ(log.CharAt(994), u'b');

  // A draw with no range is a caller's fault, and the log tells of it.
  AppData::Random(0);
  const String after = app_->sysSave_->strs[AppData::SYSSAVES_ERROR];
  // Only the last nine characters are compared, the length of "random(0)", because older log text
  // still stands before them.
  EXPECT_EQ(String::FromUtf16(after.View().substr(after.View().size() - 9)), String(u"random(0)"));
}

TEST_F(SystemSaveTest, CarryOverIsKnownByItsJobBlock) {
  app_->InitSystemSaveData();
  EXPECT_FALSE(app_->IsTakeData());
  EXPECT_EQ(app_->GetTakeDataTime(), String(u""));
  // One byte in the job block is enough to count as carried over. The time text stays empty
  // because no carry-over time has been stored.
  app_->sysSave_->bins[AppData::SYSSAVEB_JOB] = Array<int8_t>::Of({1});
  EXPECT_TRUE(app_->IsTakeData());
  EXPECT_EQ(app_->GetTakeDataTime(), String(u""));
}

}  // namespace
