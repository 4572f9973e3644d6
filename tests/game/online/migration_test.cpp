/*
 * Moves a player's saves between two devices through the loopback service, both devices played by
 * one process with two data folders. Each request goes through RunRequest, which runs the
 * migration screen's worker to its end on the test's own thread and hands back the form holding
 * the outcome. An upload needs a login first and yields a code; the download, poll and cancel
 * requests name the migration by that code. Downloaded records stay in the form's result until
 * WriteDownload puts them in the record store. Reads and writes of records follow whichever data
 * folder is current, so switching it switches devices.
 */
#include "game/online/migration/migration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "game/online/migration/migration_form.h"
#include "game/state/app_data.h"
#include "host/store/data_folder.h"
#include "library/core/exception.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/secure_property.h"
#include "library/io/stream_util.h"
#include "tests/library/service/service_fixture.h"

namespace marrowtide::system::migration {
namespace {

using form::MigrationForm;
using main::AppData;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Property;
using service_test::Bytes;
using service_test::ServiceTest;
using service_test::Text;
using ui::Migration;

// Writing a migration block must raise this bit in the service client's flags.
constexpr int32_t FLAG_MIGRATION_SYSTEM_SAVE_DATA = 0x2;

// Reads a big-endian int; the caller must keep at + 3 inside the array. Each byte is made unsigned
// first, since a signed 0xFF would widen to -1 and overwrite the higher bytes. The top byte is
// shifted as uint32_t because 0xFF << 24 does not fit an int. The bytes 00 00 01 08 give 256 + 8 =
// 264.
int32_t IntAt(const Array<int8_t>& b, int32_t at) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24) |
                              (static_cast<uint8_t>(b[at + 1]) << 16) |
                              (static_cast<uint8_t>(b[at + 2]) << 8) |
                              static_cast<uint8_t>(b[at + 3]));
}

// A system save that says which device wrote it.
Array<uint8_t> SystemSave(int32_t device) {
  Ref<Property> save =
      New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                    AppData::defSysSaveS_(), AppData::defSysSaveB_());
  // The music level serves as the device's mark: an ordinary int of the save that survives the
  // trip, so 1 or 2 tells later whose save is in the store.
  save->ints[AppData::SYSSAVEI_BGM_LEVEL] = device;
  return ToUnsigned(save->ToByteArray());
}

// Reads the system save, record (0, 0), from the current data folder, so the answer depends on the
// last SetCurrent.
int32_t StoredDevice() {
  Ref<Property> stored = New<Property>();
  stored->Load(ToSigned(RecordStore::ReadRecord(0, 0)));
  return stored->ints[AppData::SYSSAVEI_BGM_LEVEL];
}

class MigrationTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    AppData::CreateForTools();
  }
  // Runs one request of the migration screen's worker on this thread.
  static Ref<MigrationForm> RunRequest(int32_t mode, const String& code) {
    // Mode, argument and the RUN state are what the worker reads, so they are set before Run is
    // called directly. Without a second thread, the state, result and error are final when this
    // returns.
    Ref<MigrationForm> form = New<MigrationForm>();
    form->thMode_ = mode;
    form->thArguments_ = code;
    form->thState_ = MigrationForm::THSTATE_RUN;
    form->Run();
    return form;
  }
};

TEST_F(MigrationTest, AFreshBlockCarriesTheVersionAndMarksTheServiceRecord) {
  Ref<MyMigration> migration = New<MyMigration>();
  // The flag is lowered first, so finding it raised afterwards proves that Write did it.
  client_->Off(FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  const Array<int8_t> block = migration->Write();
  EXPECT_TRUE(client_->Check(FLAG_MIGRATION_SYSTEM_SAVE_DATA));
  // The block is checked at fixed byte offsets, not by loading it again. A changed field order or
  // width would still pass a round trip, yet break blocks already saved on devices.
  EXPECT_EQ(IntAt(block, 0), 5);
  EXPECT_EQ(IntAt(block, 12), 1);
  EXPECT_EQ(IntAt(block, 16), 3);
  EXPECT_EQ(IntAt(block, 20), 264);
  EXPECT_EQ(IntAt(block, 24), -1);
  EXPECT_EQ(IntAt(block, 28), 0);
  EXPECT_EQ(IntAt(block, 40), 3);
  EXPECT_EQ(IntAt(block, 44), 1);
  EXPECT_EQ(IntAt(block, 48), 0);
  EXPECT_EQ(IntAt(block, 52), 4);
  EXPECT_EQ(block.Length(), 60);
  EXPECT_FALSE(migration->IsMigrationStarted());

  // An older block with fewer ints keeps the defaults of the missing ones.
  Ref<selka::tessel::util::SecureProperty> old = New<selka::tessel::util::SecureProperty>(
      Array<Ref<selka::tessel::util::SecureProperty>>(0), Array<int32_t>::Of({100, 0}),
      Array<int64_t>(0), Array<String>::Of({String(u"AB12")}), Array<Array<int8_t>>(0));
  // Loading replaces the state of the same object that was not started a moment ago. The second
  // int, 0, reads as MIGRATION_START and the string as the code; the force setting has no int in
  // this block and stays at its default, off.
  migration->Load(old->ToByteArray());
  EXPECT_EQ(migration->GetState(), Migration::MIGRATION_START);
  EXPECT_TRUE(migration->IsMigrationStarted());
  EXPECT_EQ(migration->GetCode().ToUtf8(), "AB12");
  EXPECT_FALSE(migration->IsForceMigration());
}

TEST_F(MigrationTest, TheDataMoveFromOneDataFolderToAnother) {
  // The old device: its system save and first slot go up, and a code comes back.
  RecordStore::WriteRecord(0, 0, SystemSave(1));
  // Record (0, 1) is the first save slot. Its text is compared after the move, so both records are
  // seen to arrive, not just the system save.
  RecordStore::WriteRecord(0, 1, ToUnsigned(Bytes("slot of the old device")));
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  Ref<MigrationForm> upload = RunRequest(MigrationForm::THMODE_MIG_START, String());
  ASSERT_EQ(upload->thState_, MigrationForm::THSTATE_SUCCEED) << upload->thError_.ToUtf8();
  const String code = upload->thResult_.code;
  ASSERT_FALSE(code.IsEmpty());
  EXPECT_EQ(service_->MigrationState(code.ToUtf8()), Migration::MIGRATION_START);
  // The poll answers 0 while nobody has taken the data; the same poll at the end of the test must
  // answer MIGRATION_COMPLETE.
  EXPECT_EQ(RunRequest(MigrationForm::THMODE_MIG_STATE, code)->thResult_.number, 0);

  // The new device has saves of its own, which the received ones replace.
  auto other = std::make_shared<host::DataFolder>(root_ / "other");
  // The new folder must be current before Setup and before the first write, or the new device's
  // save would land in the old device's folder. The new device also gets a client of its own.
  host::DataFolder::SetCurrent(other);
  RecordStore::Setup();
  RecordStore::WriteRecord(0, 0, SystemSave(2));
  client_ = MakeClient();
  Ref<MigrationForm> download = RunRequest(MigrationForm::THMODE_MIG_READ, code);
  ASSERT_EQ(download->thState_, MigrationForm::THSTATE_SUCCEED) << download->thError_.ToUtf8();
  ASSERT_EQ(download->thResult_.records.size(), 2u);
  // The request only fetched and checked the records. This call replaces the device's own saves,
  // which is why the mark changes from 2 to 1.
  MigrationForm::WriteDownload(download->thResult_.records);
  EXPECT_EQ(StoredDevice(), 1);
  EXPECT_EQ(Text(ToSigned(RecordStore::ReadRecord(0, 1))), "slot of the old device");

  // The old device learns that the data arrived.
  host::DataFolder::SetCurrent(folder_);
  EXPECT_EQ(RunRequest(MigrationForm::THMODE_MIG_STATE, code)->thResult_.number,
            Migration::MIGRATION_COMPLETE);
}

TEST_F(MigrationTest, ADownloadThatDoesNotHoldBothRecordsChangesNothing) {
  RecordStore::WriteRecord(0, 0, SystemSave(1));
  RecordStore::WriteRecord(0, 1, ToUnsigned(Bytes("slot")));
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  const String code = RunRequest(MigrationForm::THMODE_MIG_START, String())->thResult_.code;
  ASSERT_FALSE(code.IsEmpty());

  // Builds a download body by writing the records one after another. A null record is still
  // written, as a missing one, while two = false leaves the second out entirely; these are
  // separate cases below. The string is made with an explicit length because the bytes may contain
  // zeros.
  auto packet = [](const Array<int8_t>& first, const Array<int8_t>& second, bool two) {
    Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
    selka::tessel::util::StreamUtil::Write(os, first, true);
    if (two) selka::tessel::util::StreamUtil::Write(os, second, true);
    const Array<int8_t> bytes = os->ToByteArray();
    return std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Length());
  };
  const Array<int8_t> save = ToSigned(SystemSave(1));
  // In the cut length, 00 00 01 00 announces 256 bytes and only two follow. Its explicit size of 6
  // is needed because the string would otherwise end at the first zero byte.
  const struct {
    const char* what;
    std::string data;
  } cases[] = {
      {"one record", packet(save, nullptr, false)},
      {"a missing system save", packet(nullptr, Bytes("slot"), true)},
      {"a missing slot", packet(save, nullptr, true)},
      {"a damaged system save", packet(Bytes("damaged"), Bytes("slot"), true)},
      {"a cut length", std::string("\x00\x00\x01\x00xy", 6)},
      {"nothing", ""},
  };
  // The upload carried mark 1 and the store now holds 2, so a damaged download that reached the
  // store would show.
  RecordStore::WriteRecord(0, 0, SystemSave(2));
  for (const auto& c : cases) {
    service_->PutMigrationData(code.ToUtf8(), c.data);
    Ref<MigrationForm> download = RunRequest(MigrationForm::THMODE_MIG_READ, code);
    EXPECT_EQ(download->thState_, MigrationForm::THSTATE_FAILURE) << c.what;
    // A refused download must leave the migration started on the service. Marked complete, the old
    // device would believe that its data had arrived.
    EXPECT_EQ(service_->MigrationState(code.ToUtf8()), Migration::MIGRATION_START) << c.what;
  }
  EXPECT_EQ(StoredDevice(), 2);
  // The last request being the read itself shows that no completion was reported after the
  // refusal.
  EXPECT_TRUE(service_->RequestsOf("migration.php").back().query.at("mode") == "read");

  // An unknown code is the service's error; the cancel ends the migration there.
  Ref<MigrationForm> unknown = RunRequest(MigrationForm::THMODE_MIG_READ, u"nope");
  EXPECT_EQ(unknown->thState_, MigrationForm::THSTATE_FAILURE);
  // The worker keeps the service's error for the screen, which reads it on another thread.
  EXPECT_EQ(unknown->thHttpCode_, 210);
  EXPECT_NE(unknown->thHttpError_.ToUtf8().find("データコードが違います"), std::string::npos);
  // After the cancel both the worker's answer and the service's own state are -1.
  EXPECT_EQ(RunRequest(MigrationForm::THMODE_MIG_CANCEL, code)->thResult_.number, -1);
  EXPECT_EQ(service_->MigrationState(code.ToUtf8()), -1);
}

// A first slot that does not read fails the upload at once: sent without it, the data could
// never be taken on the other device while this one waited for that.
TEST_F(MigrationTest, ASlotThatDoesNotReadIsNeverUploaded) {
  RecordStore::WriteRecord(0, 0, SystemSave(1));
  RecordStore::WriteRecord(0, 1, ToUnsigned(Bytes("slot of the old device")));
  // The file of record (0, 1) in the record folder, changed directly on disk to bypass the store's
  // own writing.
  const std::filesystem::path slot = RecordFolder() / "0001";
  std::ifstream in(slot, std::ios::binary);
  std::vector<char> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  ASSERT_GT(stored.size(), 9u);
  // One flipped bit in the tenth byte is enough; the size check above keeps the index inside the
  // file.
  stored[9] ^= 0x01;
  // The temporary stream closes at the end of this statement, so the changed bytes are on disk
  // before the upload reads them.
  std::ofstream(slot, std::ios::binary).write(stored.data(), std::streamsize(stored.size()));
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  Ref<MigrationForm> upload = RunRequest(MigrationForm::THMODE_MIG_START, String());
  EXPECT_EQ(upload->thState_, MigrationForm::THSTATE_FAILURE);
  // No request at all means the slot is read before the service is contacted, so no code is handed
  // out for data that cannot be completed.
  EXPECT_TRUE(service_->RequestsOf("migration.php").empty());

  // A device that never saved in its first slot sends that slot empty.
  RecordStore::WriteRecord(0, 1, Array<uint8_t>(0));
  // An empty slot is a valid state and uploads, unlike one that fails to read. The write above
  // also replaced the damaged file.
  EXPECT_EQ(RunRequest(MigrationForm::THMODE_MIG_START, String())->thState_,
            MigrationForm::THSTATE_SUCCEED);
}

TEST_F(MigrationTest, OfflineTheUploadFailsAndThePollsAnswerNone) {
  RecordStore::WriteRecord(0, 0, SystemSave(1));
  selka::tessel::system::SelkaBase::SetOfflineMode(true);
  EXPECT_EQ(RunRequest(MigrationForm::THMODE_MIG_START, String())->thState_,
            MigrationForm::THSTATE_FAILURE);
  EXPECT_EQ(RunRequest(MigrationForm::THMODE_MIG_READ, u"AB")->thState_,
            MigrationForm::THSTATE_FAILURE);
  // Uploads and downloads fail offline, but a poll answers -1 as its number, so a caller has to
  // tell that apart from a real state such as 0.
  EXPECT_EQ(RunRequest(MigrationForm::THMODE_MIG_STATE, u"AB")->thResult_.number, -1);
  EXPECT_TRUE(service_->Requests().empty());
}

}  // namespace
}  // namespace marrowtide::system::migration
