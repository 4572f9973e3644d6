// The support screen and the error report against the loopback service: reports with the saves
// uploaded in pieces, downloads written into the saves only when they are whole and read, and
// the service's faults.

#include "game/online/sp_form.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ids/save_ids.h"
#include "game/online/send_err_form.h"
#include "game/state/app_data.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/stream_util.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "tests/library/service/service_fixture.h"

namespace marrowtide::form {
namespace {

using main::AppData;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Property;
using selka::tessel::util::StreamUtil;
using service_test::Bytes;
using service_test::ServiceTest;
using service_test::Text;
using Fault = test::LoopbackService::Fault;

// Every field but these three keeps its default, so equal arguments give equal bytes and a test
// can rebuild a save to compare it with a stored record.
Array<int8_t> SlotSave(const String& name, int32_t playTime, int64_t money) {
  Ref<Property> save =
      New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                    AppData::defSaveS_(), AppData::defSaveB_());
  save->strs[SaveIds::SAVES_NAME] = name;
  save->ints[SaveIds::SAVEI_PLAY_TIME] = playTime;
  save->lngs[SaveIds::SAVEL_MONEY] = money;
  return save->ToByteArray();
}

// The marker sits in the music level so that a test can tell which system save is stored: SetUp
// writes 1 and the full sets carry 7.
Array<int8_t> SystemSave(int32_t marker) {
  Ref<Property> save =
      New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                    AppData::defSysSaveS_(), AppData::defSysSaveB_());
  save->ints[SaveIds::SYSSAVEI_BGM_LEVEL] = marker;
  return save->ToByteArray();
}

// A support payload: the header, the kind and the blocks.
std::string Payload(int8_t kind, std::initializer_list<Array<int8_t>> blocks) {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  // The header is seven bytes: "save0" at 0 to 4, the application type at 5 and the kind at 6.
  // Kind -1 is the full set, whose first block is the system save; the other kinds used here carry
  // one slot.
  os->Write(
      Array<int8_t>::Of({'s', 'a', 'v', 'e', '0', static_cast<int8_t>(Config::APPLI_TYPE), kind}));
  for (const Array<int8_t>& block : blocks) StreamUtil::Write(os, block, true);
  return Text(os->ToByteArray());
}

// Gives the raw bytes of a record as text, so a failed comparison prints them and a record that is
// no save can be compared too.
std::string Record(int32_t record) { return Text(ToSigned(RecordStore::ReadRecord(0, record))); }

// Each test starts with a system save in record 0 and one slot in record 1. Together they fit in
// one piece, so a transfer that sends has two pieces, the report and the save data, unless a test
// adds a larger record.
class SpFormTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The setting holds the bare host, so the scheme and the last character of the base address
    // are cut off.
    std::string host = service_->Base().substr(std::string("https://").size());
    host.pop_back();
    ::Settings::Global().Set(selka::tessel::system::SelkaBase::KEY_SUPPORT_HOST, host);
    // DEBUG is static and outlives the test, so its value is kept here and put back in TearDown.
    debug_ = Config::DEBUG;
    Config::DEBUG = false;
    AppData::CreateForTools();
    // WriteDownload copies details of a restored slot into this system save, so it has to exist
    // before a download is written.
    AppData::GetInstance()->sysSave_ =
        New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                      AppData::defSysSaveS_(), AppData::defSysSaveB_());
    RecordStore::WriteRecord(0, 0, ToUnsigned(SystemSave(1)));
    RecordStore::WriteRecord(0, 1, ToUnsigned(SlotSave(u"Anne", 3725, 120)));
  }
  void TearDown() override {
    Config::DEBUG = debug_;
    ServiceTest::TearDown();
  }
  // A support screen whose worker runs `state` for the row `row` on this thread.
  static Ref<SpForm> Transfer(int32_t state, int32_t id, const String& code = u"") {
    // The row, the code and the state have to be in place before Run, which does the whole
    // transfer in one call. When it returns, succeed_, errorCode_, recv_ and the pieces left can
    // be read without waiting.
    Ref<SpForm> form = New<SpForm>();
    form->AddCommand(id, u"row");
    form->recvDataId_ = code;
    form->state_ = state;
    form->Run();
    return form;
  }
  bool debug_ = true;
};

TEST_F(SpFormTest, AReportUploadsTheReportAndEveryRecordInPieces) {
  // With this record the save data passes 51,200 bytes and needs two pieces, which makes three
  // requests with the report.
  RecordStore::WriteRecord(0, 2, ToUnsigned(Bytes(std::string(60'000, 'x'))));
  Ref<SpForm> form = Transfer(SpForm::STATE_SEND, SpForm::COMMAND_ALL);
  ASSERT_TRUE(form->succeed_);
  const auto sent = service_->RequestsOf("save.php");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].clear.at("file"), "info");
  EXPECT_EQ(sent[0].clear.at("index"), "0");
  // A search from the end that is limited to position 0 matches only at the start, so this checks
  // the prefix.
  EXPECT_EQ(sent[0].body.rfind("dev=", 0), 0u);
  EXPECT_NE(sent[0].body.find("\nver264,"), std::string::npos);
  EXPECT_NE(sent[0].body.find("system"), std::string::npos);
  EXPECT_EQ(sent[1].clear.at("file"), "save");
  // The index counts pieces within one file and not requests: the third request is the second
  // piece of the save data and carries 1.
  EXPECT_EQ(sent[2].clear.at("index"), "1");
  EXPECT_EQ(sent[1].body.size(), 51'200u);
  // The header can only be checked after joining the pieces in the order sent, because the cut
  // goes by size and not by block.
  const std::string payload = sent[1].body + sent[2].body;
  EXPECT_EQ(payload.substr(0, 5), "save0");
  // The kind is cast before the comparison because plain char is unsigned on some platforms, where
  // the byte would read as 255 and not -1.
  EXPECT_EQ(static_cast<int8_t>(payload[6]), -1);
  EXPECT_EQ(sent[1].clear.at("date").front(), '(');
  EXPECT_EQ(form->PiecesLeft(), 0);
}

TEST_F(SpFormTest, PiecesAreCutAtTheirSize) {
  // The counts include the report, which is a piece of its own: 51,200 bytes give one save piece,
  // 51,201 give a second one holding a single byte, and no save data leaves the report alone.
  for (const auto& [size, pieces] : {std::pair{51'200, 2u}, {51'201, 3u}, {0, 1u}}) {
    const std::vector<SpForm::UploadPiece> list =
        SpForm::MakePieces(Bytes("report"), Array<int8_t>(size));
    ASSERT_EQ(list.size(), pieces) << size;
    if (size == 51'201) {
      EXPECT_EQ(list[2].bytes.Length(), 1);
    }
  }
}

TEST_F(SpFormTest, ASlotDownloadLandsInItsSlotAndSupportsCopyIsRemoved) {
  // Kind 11 goes to record 4, the slot whose name, play time and money the system save repeats in
  // its AUTO2 fields.
  service_->PutSupportData("AB12.bin", Payload(11, {SlotSave(u"Bonny", 60, 999)}));
  Ref<SpForm> form = Transfer(SpForm::STATE_RECV, SpForm::COMMAND_CODE, u"AB12");
  ASSERT_TRUE(form->succeed_);
  // ReadDownload only checks and sorts the bytes into a Restore; the records change in
  // WriteDownload. A single slot leaves the stored system save in use, so no restart is asked for.
  const SpForm::Restore restore = SpForm::ReadDownload(form->recv_);
  ASSERT_TRUE(restore.ok);
  EXPECT_FALSE(restore.restart);
  SpForm::WriteDownload(restore);
  EXPECT_EQ(ToSigned(RecordStore::ReadRecord(0, 4)).Length(), SlotSave(u"Bonny", 60, 999).Length());
  Ptr<Property> sys = AppData::GetInstance()->sysSave_;
  // The three values are those given to SlotSave, so they were read out of the downloaded save.
  // The money is held as text here, though the slot keeps it as a number.
  EXPECT_EQ(sys->strs[SaveIds::SYSSAVES_AUTO2_NAME].ToUtf8(), "Bonny");
  EXPECT_EQ(sys->ints[SaveIds::SYSSAVEI_AUTO2_DATE], 60);
  EXPECT_EQ(sys->strs[SaveIds::SYSSAVES_AUTO2_MONEY].ToUtf8(), "999");
  EXPECT_FALSE(service_->HasSupportData("AB12.bin"));

  // Without a code "save.bin" is read and kept.
  service_->PutSupportData("save.bin", Text(SlotSave(u"Raw", 1, 1)));
  // These bytes have no support header, so ReadDownload has to take them as a save by themselves.
  Ref<SpForm> raw = Transfer(SpForm::STATE_RECV, SpForm::COMMAND_CODE);
  ASSERT_TRUE(raw->succeed_);
  const SpForm::Restore bare = SpForm::ReadDownload(raw->recv_);
  ASSERT_TRUE(bare.ok);
  ASSERT_EQ(bare.records.size(), 1u);
  EXPECT_EQ(bare.records[0].first, 1) << "a bare record is manual slot 1";
  EXPECT_TRUE(service_->HasSupportData("save.bin"));
}

TEST_F(SpFormTest, TheFullSetWritesTheSystemSaveLastAndRestarts) {
  // Record 2 starts with other content, so finding the third block there later proves that it was
  // overwritten. That block is no readable save, yet a full set takes it and writes it byte for
  // byte.
  RecordStore::WriteRecord(0, 2, ToUnsigned(Bytes("old")));
  const std::string data =
      Payload(-1, {SystemSave(7), SlotSave(u"One", 1, 1), Bytes("not a save")});
  const SpForm::Restore restore = SpForm::ReadDownload(Bytes(data));
  ASSERT_TRUE(restore.ok);
  EXPECT_TRUE(restore.restart);
  ASSERT_EQ(restore.records.size(), 3u);
  // The system save is the first block of the payload but the last entry of the list, since the
  // records are written in list order.
  EXPECT_EQ(restore.records.back().first, 0);
  SpForm::WriteDownload(restore);
  EXPECT_EQ(Record(2), "not a save");
  // The record is loaded into a fresh Property so that the 7 comes from the store and not from the
  // system save in memory.
  Ref<Property> stored = New<Property>();
  stored->Load(ToSigned(RecordStore::ReadRecord(0, 0)));
  EXPECT_EQ(stored->ints[SaveIds::SYSSAVEI_BGM_LEVEL], 7);
}

// A device set up anew, with its system save and one slot, takes back every slot of the set.
TEST_F(SpFormTest, TheFullSetRestoresSlotsThisDeviceNeverHad) {
  // Records 3 and 4 must be absent at the start, or the restore would not have to make the store
  // grow from two records to five.
  ASSERT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 2);
  const std::string data =
      Payload(-1, {SystemSave(7), SlotSave(u"One", 1, 1), SlotSave(u"Two", 2, 2),
                   SlotSave(u"Auto", 3, 3), SlotSave(u"Auto 2", 4, 4)});
  const SpForm::Restore restore = SpForm::ReadDownload(Bytes(data));
  ASSERT_TRUE(restore.ok);
  SpForm::WriteDownload(restore);
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 5);
  const char16_t* names[] = {u"One", u"Two", u"Auto", u"Auto 2"};
  // Block n of the set belongs in record n. Play time and money equal the record number, so each
  // expected save can be rebuilt in the loop and a swapped slot would show.
  for (int32_t record = 1; record <= 4; ++record) {
    EXPECT_EQ(Record(record), Text(SlotSave(String::FromUtf16(names[record - 1]), record, record)))
        << record;
  }
  EXPECT_EQ(AppData::GetInstance()->sysSave_->strs[SaveIds::SYSSAVES_AUTO2_NAME].ToUtf8(),
            "Auto 2");
}

// Nothing reaches the saves unless the download is whole and reads.
TEST_F(SpFormTest, ADamagedDownloadWritesNothing) {
  const std::string slotBefore = Record(1);
  const std::string full = Payload(-1, {SystemSave(7), SlotSave(u"One", 1, 1)});
  // Each case must give no records at all, not just the readable ones. The flag empty is set only
  // for zero bytes, which tells "nothing there" from "damaged". In a full set the first block has
  // to read as a system save, and a single slot has to read too.
  struct Case {
    const char* name;
    std::string data;
    bool empty;
  } cases[] = {
      {"an error page", "<html>gone</html>", false},
      {"a cut record", Text(SlotSave(u"Cut", 1, 1)).substr(0, 20), false},
      {"a cut full set", full.substr(0, full.size() - 5), false},
      {"a full set without its system save", Payload(-1, {Bytes("junk"), SlotSave(u"A", 1, 1)}),
       false},
      {"a slot kind that does not read", Payload(0, {Bytes("junk")}), false},
      {"nothing", "", true},
  };
  // WriteDownload is left out on purpose: the comparison after the loop shows that reading alone
  // leaves record 1 as it was.
  for (const Case& c : cases) {
    const SpForm::Restore restore = SpForm::ReadDownload(Bytes(c.data));
    EXPECT_FALSE(restore.ok) << c.name;
    EXPECT_EQ(restore.empty, c.empty) << c.name;
    EXPECT_TRUE(restore.records.empty()) << c.name;
  }
  EXPECT_EQ(Record(1), slotBefore);
}

TEST_F(SpFormTest, TheServicesFaultsFailTheTransferAndKeepSupportsCopy) {
  // No file for the code: the service's own code.
  Ref<SpForm> missing = Transfer(SpForm::STATE_RECV, SpForm::COMMAND_CODE, u"NONE");
  EXPECT_FALSE(missing->succeed_);
  EXPECT_EQ(missing->errorCode_, SpForm::ERROR_NO_DATA);

  // A size that promises more than arrives: the short piece fails before anything is deleted.
  service_->PutSupportData("SHORT.bin", std::string(100, 'x'), 150);
  // The service states 150 bytes and holds 100, so the missing 50 make the piece too short.
  Ref<SpForm> shortPiece = Transfer(SpForm::STATE_RECV, SpForm::COMMAND_CODE, u"SHORT");
  EXPECT_FALSE(shortPiece->succeed_);
  EXPECT_TRUE(service_->HasSupportData("SHORT.bin"));

  // An upload refused by the service.
  service_->SetFault("save.php", Fault::ErrorCode, 500, "busy");
  Ref<SpForm> refused = Transfer(SpForm::STATE_SEND, SpForm::COMMAND_ALL);
  EXPECT_FALSE(refused->succeed_);
  EXPECT_EQ(refused->errorCode_, 500);
  // Both the report and the save data are left, because the refusal came on the first piece and a
  // piece is dropped only once it has gone through.
  EXPECT_EQ(refused->PiecesLeft(), 2) << "a retry goes on with the pieces left";
  service_->ClearFaults();

  // A reply of one byte, a service that stalls past the time-out, and one whose certificate is
  // not trusted: the first piece fails and waits for the retry.
  struct Case {
    const char* name;
    Fault fault;
    bool untrusted = false;
  } cases[] = {
      {"one byte", Fault::OneByte}, {"stall", Fault::Stall}, {"untrusted", Fault::None, true}};
  // The time-out has to stay below the 1,500 given to the stalling service below, or the reply
  // would arrive in time and the stall would go unnoticed.
  selka::tessel::io::HttpObject::timeoutMillis = 300;
  for (const Case& c : cases) {
    service_->SetFault("save.php", c.fault, 0, "", 1500);
    // Without authorities the certificate check fails although the service itself has no fault.
    // They are restored right after the transfer, since the setting is shared by later requests.
    if (c.untrusted) host::WebRequest::SetCertificateAuthorities("");
    Ref<SpForm> failed = Transfer(SpForm::STATE_SEND, SpForm::COMMAND_ALL);
    host::WebRequest::SetCertificateAuthorities(service_->AuthorityFile());
    EXPECT_FALSE(failed->succeed_) << c.name;
    EXPECT_EQ(failed->PiecesLeft(), 2) << c.name;
  }
  service_->ClearFaults();
}

// The same form runs twice. The first run fails on its first reply, and the second has to start
// again from the report and not from a remaining piece.
TEST_F(SpFormTest, TheErrorReportGoesToItsOwnScriptAndARetrySendsEverythingAgain) {
  Ref<SendErrForm> report = New<SendErrForm>(u"the save did not read");
  service_->SetFault("save_auto.php", Fault::OneByte);
  report->Run();
  EXPECT_FALSE(report->succeed_);
  service_->ClearFaults();
  // The requests of the failed run are forgotten, so the two counted below, the report and the
  // save data, belong to the retry alone.
  service_->ClearRequests();
  report->Run();
  ASSERT_TRUE(report->succeed_);
  EXPECT_TRUE(service_->RequestsOf("/save.php").empty());
  const auto sent = service_->RequestsOf("save_auto.php");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].clear.at("file"), "info");
  EXPECT_NE(sent[0].body.find("\nmessage : the save did not read"), std::string::npos);
  EXPECT_NE(sent[0].body.find("system"), std::string::npos);
}

}  // namespace
}  // namespace marrowtide::form
