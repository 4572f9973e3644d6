// The backup of each save: a write keeps the last copy that read, and a load that fails falls
// back on it, for the system save and for the slot saves alike, on a real record store.

#include <gtest/gtest.h>

#include <vector>

#include "game/state/app_data.h"
#include "game/state/save_backup.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "tests/library/io/data_folder_fixture.h"

using marrowtide::main::AppData;
using marrowtide::main::SaveBackup;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Property;

namespace {

// The saves of each kind, with a value that tells their copies apart.
struct Kind {
  const char* name;
  int32_t record;
};
constexpr Kind KINDS[] = {{"system save", AppData::RSSYS_SYSSAVE},
                          {"manual save of slot 2", AppData::SlotRecord(1, false)},
                          {"automatic save of slot 1", AppData::SlotRecord(0, true)}};

class SaveBackupTest : public io_test::DataFolderTest {
 protected:
  static Array<uint8_t> Save(int32_t record, int64_t mark) {
    Ref<Property> save =
        record == AppData::RSSYS_SYSSAVE
            ? New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(),
                            AppData::defSysSaveL_(), AppData::defSysSaveS_(),
                            AppData::defSysSaveB_())
            : New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                            AppData::defSaveS_(), AppData::defSaveB_());
    save->lngs[0] = mark;
    return ToUnsigned(save->ToByteArray());
  }
  static void Write(int32_t record, const Array<uint8_t>& bytes) {
    RecordStore::WriteRecord(AppData::RS_SYSTEM, record, bytes);
  }
  static std::vector<uint8_t> Read(int32_t record) {
    const Array<uint8_t> bytes = RecordStore::ReadRecord(AppData::RS_SYSTEM, record);
    return bytes.IsNull() ? std::vector<uint8_t>()
                          : std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  static std::vector<uint8_t> Bytes(const Array<uint8_t>& a) {
    return std::vector<uint8_t>(a.begin(), a.end());
  }
  static int32_t BackupOf(int32_t record) { return record + AppData::RSSYS_BACKUP_OFFSET; }

  const Array<uint8_t> damaged_ = Array<uint8_t>::Of({0xFF, 0x01, 0x02});
};

TEST_F(SaveBackupTest, OnlyARecordThatReadsReplacesTheBackup) {
  for (const Kind& kind : KINDS) {
    SCOPED_TRACE(kind.name);
    // Nothing stored yet: no backup is made.
    SaveBackup::BackUp(kind.record);
    EXPECT_TRUE(Read(BackupOf(kind.record)).empty());

    const Array<uint8_t> sound = Save(kind.record, 777);
    Write(kind.record, sound);
    SaveBackup::BackUp(kind.record);
    EXPECT_EQ(Read(BackupOf(kind.record)), Bytes(sound));

    // A damaged record or an empty one leaves the last sound copy.
    for (const Array<uint8_t>& bad : {damaged_, Array<uint8_t>(0)}) {
      Write(kind.record, bad);
      SaveBackup::BackUp(kind.record);
      EXPECT_EQ(Read(BackupOf(kind.record)), Bytes(sound));
    }
  }
}

TEST_F(SaveBackupTest, AGoodBackupIsLoadedAndWrittenBackOverTheRecord) {
  for (const Kind& kind : KINDS) {
    SCOPED_TRACE(kind.name);
    const Array<uint8_t> sound = Save(kind.record, 555);
    Write(BackupOf(kind.record), sound);
    Write(kind.record, damaged_);
    std::vector<uint8_t> loaded;
    EXPECT_TRUE(SaveBackup::Restore(
        kind.record, [&](const Array<int8_t>& data) { loaded = Bytes(ToUnsigned(data)); }));
    EXPECT_EQ(loaded, Bytes(sound));
    EXPECT_EQ(Read(kind.record), Bytes(sound));
    EXPECT_EQ(Read(BackupOf(kind.record)), Bytes(sound));
  }
}

// Without a usable backup nothing is loaded and the damaged record stays for the caller to deal
// with; a load that fails half-way writes nothing back either.
TEST_F(SaveBackupTest, AMissingDamagedOrRefusedBackupLeavesTheRecord) {
  const int32_t record = AppData::SlotRecord(0, false);
  const auto refuse = [](const Array<int8_t>&) { throw IllegalStateException(u"refused"); };
  struct Case {
    const char* name;
    Array<uint8_t> backup;
    bool refused;
  };
  const Case cases[] = {{"missing", nullptr, false},
                        {"empty", Array<uint8_t>(0), false},
                        {"damaged", damaged_, false},
                        {"refused by the load", Save(record, 9), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.backup.IsNull()) Write(BackupOf(record), c.backup);
    Write(record, damaged_);
    int32_t loads = 0;
    const bool restored = SaveBackup::Restore(record, [&](const Array<int8_t>& data) {
      ++loads;
      if (c.refused) refuse(data);
    });
    EXPECT_FALSE(restored);
    EXPECT_EQ(loads, c.refused ? 1 : 0);
    EXPECT_EQ(Read(record), Bytes(damaged_));
  }
}

}  // namespace
