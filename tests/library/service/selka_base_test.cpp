/*
 * Checks SelkaBase from the building of a query to the state record, mostly against a loopback
 * service. A typical test logs in, sets a fault or a canned reply for one page, makes the request
 * and compares the result with what the service received. The rule behind most failure cases is
 * that a bad reply changes nothing: the account, the clock and the counts stay, and unsettled
 * payment reports wait in the queue, which the state record carries. Tests that bring their own
 * client make it the current instance before Init. The tests written with plain TEST need no
 * service, as they call static helpers or data records directly.
 */
#include "library/service/selka_base.h"

#include <gtest/gtest.h>

#include "host/phone/phone.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/core/scope_guard.h"
#include "library/io/byte_cast.h"
#include "library/io/encrypter.h"
#include "library/io/player_prefs.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/platform/selka_plugin.h"
#include "library/service/game_data_record.h"
#include "library/service/payment_data_record.h"
#include "library/util/clock_time.h"
#include "library/util/exceptions.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using selka::tessel::io::Http;
using selka::tessel::system::GameDataRecord;
using selka::tessel::system::payment::IllegalPurchaseException;
using selka::tessel::system::payment::PaymentDataRecord;
using Fault = test::LoopbackService::Fault;

class SelkaBaseTest : public ServiceTest {
 protected:
  // The game's clock runs on from the service's time once it has been set, so a check a few
  // seconds later (replies retried on a loaded machine) finds it that much further on; a clock
  // taken from a reply that was no time at all would be years away.
  void ExpectTheServiceTime() const {
    constexpr int64_t RUN_ON_MS = 60 * 1000;
    const int64_t ahead = selka::tessel::util::ClockTime::GetTime() - service_->ServerTime();
    // A clock up to one second behind the service passes as well.
    EXPECT_GE(ahead, -1000);
    EXPECT_LE(ahead, RUN_ON_MS);
  }
};

// Letters are encoded too, unlike in ordinary URL encoding: "a" is 0x61 and becomes %61. An empty
// text and a null one both leave the whole part out.
TEST(SelkaBaseQuery, PartsLeaveOutEmptyValuesAndEncodeEveryCharacter) {
  EXPECT_EQ(SelkaBase::MakeQuery(u"pw", u"").ToUtf8(), "");
  EXPECT_EQ(SelkaBase::MakeQuery(u"pw", String()).ToUtf8(), "");
  EXPECT_EQ(SelkaBase::MakeQuery(u"pw", u"ab").ToUtf8(), "&pw=%61%62");
  // A name that already has its "&" and "=" does not get them twice; a blank becomes "+".
  EXPECT_EQ(SelkaBase::MakeQuery(u"&mode=", u"a b").ToUtf8(), "&mode=%61+%62");
  // The escape in the middle is a backspace, a control character, which is dropped.
  EXPECT_EQ(SelkaBase::MakeQuery(u"n", u"x\by").ToUtf8(), "&n=%78%79");
}

TEST_F(SelkaBaseTest, TheServiceRestoresTheScrambledQueryAndChecksBothDigests) {
  // The first "&" has to become the "?" and the doubled one must not make an empty term.
  const String url = client_->MakeUrl(u"a.php&b=1&&c=2", Bytes("body"));
  EXPECT_NE(url.ToUtf8().find("android/gm100/cgi/a.php?_1="), std::string::npos);
  EXPECT_NE(url.ToUtf8().find("&_3="), std::string::npos);
  // The body has to be the one given to MakeUrl, since the address carries its digest.
  client_->HttpConnect(url, Bytes("body"), false);
  const auto sent = service_->RequestsOf("a.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].digestsOk);
  EXPECT_EQ(sent[0].query.at("b"), "1");
  EXPECT_EQ(sent[0].query.at("c"), "2");
  EXPECT_EQ(sent[0].query.at("pid"), "100");
  EXPECT_EQ(sent[0].query.at("ver"), "264");
  // Before a login there is no user id, and the term is left out instead of being sent empty.
  EXPECT_EQ(sent[0].query.count("userid"), 0u);
  // The log and hl terms travel outside the scrambled part, so they are found among the clear
  // terms.
  EXPECT_EQ(sent[0].clear.at("log"), "222");
  EXPECT_EQ(sent[0].clear.at("hl"), selka::tessel::util::Language::Japanese() ? "ja" : "en");

  // A caller's own pid stays the only one.
  const String own = SelkaBase::DecodeUrl(client_->MakeUrl(u"gift.php?pid=5"));
  EXPECT_NE(own.ToUtf8().find("gift.php?pid=5&ver=264"), std::string::npos) << own.ToUtf8();
  EXPECT_EQ(own.ToUtf8().find("pid=100"), std::string::npos);
  // Only the body digest and the method tell a POST from a GET.
  const std::string get = client_->MakeUrl(u"x.php").ToUtf8();
  // An empty body still makes a POST, with a digest of its own; only a missing body makes a GET.
  const std::string post = client_->MakeUrl(u"x.php", Bytes("")).ToUtf8();
  // Cuts the POST address from "&_3=" up to "&hl=" and expects the rest to equal the GET address.
  EXPECT_EQ(post.substr(0, post.find("&_3=")) + post.substr(post.find("&hl=")), get);
}

TEST_F(SelkaBaseTest, LoginKeepsTheAccountAndTheStateRecordCarriesIt) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  EXPECT_TRUE(client_->IsLogin());
  EXPECT_FALSE(client_->GetUserId().IsEmpty());
  EXPECT_EQ(client_->GetLatestVersion(), 264);
  EXPECT_EQ(client_->GetPackageId(), 7);
  ASSERT_EQ(client_->GetArgumentsNum(), 3);
  EXPECT_EQ(client_->GetArgumentInt(0), 5);
  EXPECT_EQ(client_->GetArgumentInt(1), 31);
  // An argument that is no number, here "abc", reads as 0.
  EXPECT_EQ(client_->GetArgumentInt(2), 0);
  EXPECT_EQ(client_->GetArgument(2).ToUtf8(), "abc");
  // An index past the last argument gives an empty text and does not raise.
  EXPECT_EQ(client_->GetArgument(3).ToUtf8(), "");
  EXPECT_EQ(client_->GetAccountType(), 1);
  ExpectTheServiceTime();
  // The counts of the first boot went up after the login.
  EXPECT_GE(service_->Counters()["first_boot"], 1);
  // Both counts were waiting in the client since its Init and leave in one request, joined by a
  // comma.
  EXPECT_EQ(service_->RequestsOf("counter.php").back().query.at("values"), "first_boot+1,boot+1");

  const String user = client_->GetUserId();
  const Array<int8_t> record = client_->Write();
  Ref<SelkaBase> again = MakeClient(record);
  EXPECT_EQ(again->GetUserId(), user);
  EXPECT_EQ(again->GetFriendId(), client_->GetFriendId());
  // Each client made from the record counts one start more than the record holds.
  EXPECT_EQ(again->GetStartCount(), 2);
  EXPECT_EQ(again->GetAccountType(), 1);
  // A second login of the same installation keeps its account.
  ASSERT_TRUE(again->ConnectLogin(true, false));
  EXPECT_EQ(again->GetUserId(), user);
}

// The reply has to be read whole before any of it is kept, so no bad reply may change the user id.
TEST_F(SelkaBaseTest, AFailedLoginLeavesTheAccountAsItWas) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  const String user = client_->GetUserId();
  // In turn: a reply that ends before its last two numbers, one with a word where the time
  // belongs, and one whose OK header is cut.
  for (const char* reply : {"OK\n264\n1709802905000\n77", "OK\n264\nsoon\n77\n88\n1", "O"}) {
    service_->SetFault("login.php", Fault::Raw, 0, reply);
    EXPECT_THROW(client_->ConnectLogin(true, false), Exception) << reply;
    EXPECT_EQ(client_->GetUserId(), user) << reply;
  }
  // Without `enforce` a middle network level only reports the failure.
  service_->SetFault("login.php", Fault::ErrorCode, 99, "no");
  Ref<SelkaBase> low = New<SelkaBase>();
  SelkaBase::SetInstance(low);
  low->Init(264, String::FromUtf8(service_->Base()), String::FromUtf8(service_->Base()), nullptr,
            SelkaBase::NETLEVEL_LOW);
  // The same kind of error that raises for an enforced login comes back as false here, and the
  // client stays logged out.
  EXPECT_FALSE(low->ConnectLogin(false, false));
  EXPECT_FALSE(low->IsLogin());
}

TEST_F(SelkaBaseTest, OfflineLoginSendsNothing) {
  SelkaBase::SetOfflineMode(true);
  EXPECT_TRUE(client_->ConnectLogin(true, false));
  EXPECT_TRUE(client_->IsLogin());
  EXPECT_EQ(client_->GetAccountType(), 1);
  EXPECT_TRUE(service_->Requests().empty());
  EXPECT_EQ(client_->CgiVersion().ToUtf8(), "100");
  // Offline the result is an empty array and not null, so a caller can go through it unchecked.
  EXPECT_EQ(client_->ConnectGameDataNumbers(nullptr).Length(), 0);
}

TEST_F(SelkaBaseTest, AFreshRecordAndTheSplitFlagWord) {
  const Array<int8_t> record = client_->Write();
  // The record has no field names or tags. Every value is found only by reading those before it
  // with the right type, so a field added or moved shifts all that follow.
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(record);
  using selka::tessel::util::StreamUtil;
  EXPECT_EQ(StreamUtil::ReadByte(in), 1);
  EXPECT_EQ(StreamUtil::ReadString(in).ToUtf8(), "");
  EXPECT_EQ(StreamUtil::ReadString(in).ToUtf8(), "");
  EXPECT_EQ(StreamUtil::ReadByte(in), -1);
  EXPECT_EQ(StreamUtil::ReadInt(in), 1);
  EXPECT_EQ(StreamUtil::ReadLong(in), 0);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0);
  // Read only to step over its eight bytes; the value is not checked.
  StreamUtil::ReadLong(in);
  // One byte gives the number of counters, and a name and a long follow for each: here first_boot
  // and boot, at 1 each.
  EXPECT_EQ(StreamUtil::ReadByte(in), 2);
  EXPECT_EQ(StreamUtil::ReadString(in).ToUtf8(), "first_boot");
  EXPECT_EQ(StreamUtil::ReadLong(in), 1);
  EXPECT_EQ(StreamUtil::ReadString(in).ToUtf8(), "boot");
  EXPECT_EQ(StreamUtil::ReadLong(in), 1);
  EXPECT_EQ(StreamUtil::ReadByte(in), 0);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0);

  // One flag above and one within the lower 16 bits, so that the two halves of the word can be
  // told apart.
  client_->On(0x00010002);
  const Array<int8_t> saved = client_->Write();
  const Array<int8_t> game = client_->WriteGame();
  Ref<SelkaBase> other = MakeClient(saved);
  // The state record brings back only the lower half; the upper half belongs to the game record.
  EXPECT_EQ(other->GetFlag(), 0x0002);
  other->LoadGame(game);
  EXPECT_EQ(other->GetFlag(), 0x00010002);
  EXPECT_TRUE(other->IsGamePlaying());
  // A new game clears the upper half and leaves the lower one: 0x00010002 becomes 0x0002.
  other->NewGame(false);
  EXPECT_EQ(other->GetFlag(), 0x0002);
  // A damaged record raises, and the parts read before stay.
  EXPECT_THROW(other->Load(Bytes("\x01\x00\x00")), Exception);
}

// The first run records its requests and stores them in PlayerPrefs when the batch ends. The next
// start of a batch sends them all in one request, and later calls are answered from its reply.
TEST_F(SelkaBaseTest, ABatchAnswersTheRecordedRequestsOfTheLastRun) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  Ref<GameDataRecord> row = New<GameDataRecord>(9, 0, u"v0", true);
  service_->PutRow(9, 0, "v0", "12");
  client_->StartConnectBatching(nullptr);
  EXPECT_EQ(client_->ConnectGameData(row)->GetInteger(u"v0"), 12);
  client_->EndConnectBatching();
  EXPECT_FALSE(selka::tessel::io::PlayerPrefs::GetString(SelkaBase::PREF_BATCH, u"").IsEmpty());

  service_->ClearRequests();
  // The value changes between the runs, so the 13 below proves a fresh answer and not one kept
  // from the first run.
  service_->PutRow(9, 0, "v0", "13");
  EXPECT_NO_THROW(client_->StartConnectBatching(nullptr));
  ASSERT_EQ(service_->RequestsOf("batch.php").size(), 1u);
  for (const auto& r : service_->Requests()) EXPECT_TRUE(r.digestsOk) << r.path;
  // The first identical request is answered from the batch, the second is sent.
  EXPECT_EQ(client_->ConnectGameData(row)->GetInteger(u"v0"), 13);
  // No request of its own went out, so the value came from the batch.
  EXPECT_TRUE(service_->RequestsOf("gamedata.php").empty());
  EXPECT_EQ(client_->ConnectGameData(row)->GetInteger(u"v0"), 13);
  // An answer of the batch serves one request only.
  EXPECT_EQ(service_->RequestsOf("gamedata.php").size(), 1u);
  client_->EndConnectBatching();
}

TEST_F(SelkaBaseTest, ABackupGoesUpCompressedAndStartsANewPeriod) {
  // Four thousand equal letters are sure to shrink, so the upload takes the compressed form.
  std::string save(4000, 'a');
  // The callback holds the text by reference and is called when the upload is made. The period is
  // one hour in milliseconds.
  client_->SetBackupMethod([&save] { return Bytes(save); }, 1000 * 3600);
  EXPECT_EQ(client_->GetLastBackupTime(), 0);
  ASSERT_TRUE(client_->BackupUpload());
  const auto backups = service_->Backups();
  ASSERT_EQ(backups.size(), 1u);
  // The three letters in front mark compressed data, and Expand goes by them.
  EXPECT_EQ(backups[0].substr(0, 3), "ZIP");
  EXPECT_EQ(Text(SelkaBase::Expand(Bytes(backups[0]))), save);
  EXPECT_GT(client_->GetLastBackupTime(), 0);

  // Nothing to back up is no upload.
  client_->SetBackupMethod([] { return Array<int8_t>(); }, 1000);
  // An empty array from the callback means there is nothing to save: no request is made and the
  // result is false.
  EXPECT_FALSE(client_->BackupUpload());
  EXPECT_EQ(service_->Backups().size(), 1u);
}

TEST(SelkaBaseZip, SmallDataStaysAsItIs) {
  EXPECT_EQ(Text(SelkaBase::Compress(Bytes("ab"), true)), "ab");
  EXPECT_EQ(Text(SelkaBase::Expand(Bytes("ab"))), "ab");
  // The bare mark with no data behind it comes back unchanged and raises no error.
  EXPECT_EQ(Text(SelkaBase::Expand(Bytes("ZIP"))), "ZIP");
  // The pause grows with the failures counted: 5 minutes at 0, 30 minutes at 2, and an hour at 9.
  EXPECT_EQ(SelkaBase::BackupFailurePause(0), 300'000);
  EXPECT_EQ(SelkaBase::BackupFailurePause(2), 1'800'000);
  EXPECT_EQ(SelkaBase::BackupFailurePause(9), 3'600'000);
}

TEST_F(SelkaBaseTest, QueuedRequestsKeepTheirLimitsAndWaitOutMaintenance) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  service_->SetFault("coin.php", Fault::ErrorCode, 2, "maintenance");
  const String coin = String::FromUtf8(service_->Base()) + u"com/cgi/coin.php";
  // This task may fail twice before it is dropped.
  SelkaBase::ConnectAsync(coin, Bytes("x"), 2, 1);
  SelkaBase::ConnectAsync(u"notification.php", nullptr, 300, -1);
  EXPECT_EQ(client_->GetAsyncConnectNum(), 2);
  {
    // The code is read from the connection that made the exchange.
    Ref<SelkaBase::ConnectObject> own = client_->ReadyConnection();
    // Three runs under maintenance send the task three times and still keep it. Counted as
    // failures, they would have used up its two attempts by the second run.
    for (int i = 0; i < 3; ++i) client_->ExecuteConnectTask();
    own->Dispose();
  }
  EXPECT_EQ(client_->GetAsyncConnectNum(), 2);
  EXPECT_EQ(service_->RequestsOf("coin.php").size(), 3u);

  // Another failure counts: two attempts and the task is gone; the next one waits its turn.
  service_->SetFault("coin.php", Fault::ErrorCode, 9, "no");
  // First counted failure: the task stays, and the notice behind it is not sent.
  client_->ExecuteConnectTask();
  EXPECT_EQ(client_->GetAsyncConnectNum(), 2);
  // Second counted failure: the task is dropped, but the notice still waits for the next run.
  client_->ExecuteConnectTask();
  service_->ClearFaults();
  client_->ExecuteConnectTask();
  EXPECT_EQ(client_->GetAsyncConnectNum(), 0);
  // The notice was sent once in all, so none of the failing runs went past the task in front of
  // it.
  EXPECT_EQ(service_->RequestsOf("notification.php").size(), 1u);

  // The queue survives in the state record, with its limits capped.
  SelkaBase::ConnectAsync(u"notification.php", nullptr, 300, -1);
  Ref<SelkaBase> other = MakeClient(client_->Write());
  EXPECT_EQ(other->GetAsyncConnectNum(), 1);
}

// One record writes and one reads, and both go in a single request. The answers come back in the
// order of the records and carry their friend ids.
TEST_F(SelkaBaseTest, RowsAreWrittenReadAndMatchedByFriendId) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  Ref<GameDataRecord> mine = New<GameDataRecord>(2, 0, true);
  mine->Add(u"v1", int64_t{5});
  mine->Add(u"d0", Bytes(std::string(300, 'z')));
  // A column of another table; it must not reach the stored game row.
  mine->Add(u"t_user.name", u"skipped");
  // Naming v1 again without a value must not lose the 5 given before.
  mine->Add(u"v1");
  Ref<GameDataRecord> theirs = New<GameDataRecord>(1, 0, u"v1,v8", true);
  service_->PutRow(1, 0, "v1", "40");
  const auto result = client_->ConnectGameData(Array<Ref<GameDataRecord>>::Of({mine, theirs}));
  ASSERT_EQ(result.Length(), 2);
  EXPECT_EQ(result[0]->GetFriendId(), 2);
  EXPECT_EQ(result[0]->GetValue(u"v1"), 5);
  EXPECT_EQ(result[1]->GetInteger(u"v1"), 40);
  EXPECT_TRUE(result[1]->Exist());
  // The service has no v8 for this row, so the column is absent from the answer, not present as
  // zero.
  EXPECT_FALSE(result[1]->Contains(u"v8"));
  const auto sent = service_->RequestsOf("gamedata.php");
  ASSERT_EQ(sent.size(), 1u);
  // One mode for each record, in their order: the one with values is set, the other is read.
  EXPECT_EQ(sent[0].query.at("mode"), "set,get");
  const auto rows = service_->Rows();
  EXPECT_EQ(rows.at("2:0").count("t_user.name"), 0u);
  // The first byte of a byte column tells its form: these 300 equal letters get 1, while three
  // plain bytes get 0. Reading the column back undoes it.
  EXPECT_EQ(rows.at("2:0").at("d0")[0], 1);

  Ref<GameDataRecord> back = New<GameDataRecord>(2, 0, u"d0", true);
  EXPECT_EQ(Text(client_->ConnectGameData(back)->GetData(u"d0")), std::string(300, 'z'));
  const auto ranking =
      client_->ConnectGameDataRanking(u"2", u"v1", nullptr, u"v1", nullptr, false, nullptr);
  ASSERT_FALSE(ranking[0].IsNull());
  // The second list was not asked for and stays null, which differs from an empty list.
  EXPECT_TRUE(ranking[1].IsNull());
  ASSERT_EQ(ranking[0].Length(), 2);
  // Friend 1 leads with 40 against 5, and ranks count from 1.
  EXPECT_EQ(ranking[0][0]->GetFriendId(), 1);
  EXPECT_EQ(ranking[0][0]->GetInteger(u"_rank"), 1);
}

TEST(GameDataValues, TextAndByteColumnsTakeTheTableForm) {
  // A text column is put in quotes, its trailing blank is cut and the quote inside it is doubled.
  EXPECT_EQ(Text(SelkaBase::ToDBValue(u"t_gamedata", u"s_name", Bytes("it's "))), "'it''s'");
  // This SQL function passes without quotes; quoted, it would be stored as plain text.
  EXPECT_EQ(Text(SelkaBase::ToDBValue(u"t_gamedata", u"login", Bytes("CURRENT_TIMESTAMP()"))),
            "CURRENT_TIMESTAMP()");
  // Byte columns get their form byte in front, 0 for plain data. The explicit length 4 is needed
  // because the literal begins with a zero byte.
  EXPECT_EQ(Text(SelkaBase::ToDBValue(u"t_gamedata", u"d0", Bytes("abc"))),
            std::string("\0abc", 4));
  EXPECT_EQ(Text(SelkaBase::ToDBValue(u"t_gamedata", u"v0", Bytes("7"))), "7");
  // Type 1 is text, 2 is bytes and 0 is neither; -1 means the table is not known.
  EXPECT_EQ(SelkaBase::GetColumnType(u"t_user", u"name"), 1);
  EXPECT_EQ(SelkaBase::GetColumnType(u"t_gamedata", u"d12_x"), 2);
  EXPECT_EQ(SelkaBase::GetColumnType(u"t_gamedata", u"t_user.name"), 0);
  EXPECT_EQ(SelkaBase::GetColumnType(u"other", u"v0"), -1);
  // Only the value of the text column gets quotes. The blanks around its parts go, and the
  // comparison signs of the number columns stay.
  EXPECT_EQ(SelkaBase::CorrectWhereGameData(u"s_name = bob ,v0=1,v1>=2").ToUtf8(),
            "s_name ='bob',v0=1,v1>=2");
  EXPECT_EQ(SelkaBase::CorrectGetGameData(u" a , b").ToUtf8(), "a,b");
}

TEST_F(SelkaBaseTest, PaymentRecordsAreReportedAndRefusalsRaise) {
  // Before a login the check returns -1 and sends nothing, which the single line counted below
  // confirms.
  EXPECT_EQ(client_->GetPaymentMoney(), -1);
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  EXPECT_EQ(client_->GetPaymentMoney(), 1);
  auto lines = service_->PaymentLines();
  ASSERT_EQ(lines.size(), 1u);
  const std::string package = selka::tessel::native::SelkaPlugin::GetPackageName().ToUtf8();
  // The availability check is itself a report, with fixed names for order and product, an amount
  // of 0 and a blank for the missing token.
  EXPECT_EQ(lines[0], "1,get_order,get_product," + package + ",0,0,-1, ");

  EXPECT_TRUE(client_->AddPaymentMoney(u"medal10", u"order1", u"token", 10, 1, false));
  // The 21 characters are "2,order1,medal10," with 17 and ",10," with 4; the package name stands
  // between them.
  EXPECT_EQ(service_->PaymentLines().back().substr(0, 21 + package.size()),
            "2,order1,medal10," + package + ",10,");
  EXPECT_EQ(service_->PaymentLines().back().substr(service_->PaymentLines().back().size() - 8),
            ",token,1");
  service_->SetPaymentAnswer(10);
  // Answer 10 refuses the purchase and raises, instead of returning false.
  EXPECT_THROW(client_->AddPaymentMoney(u"medal10", u"order2", u"t", 10, 1, false),
               IllegalPurchaseException);
  service_->SetPaymentAnswer(1);

  Ref<PaymentDataRecord> a = New<PaymentDataRecord>(u"p", u"o1", 3, 2);
  Ref<PaymentDataRecord> b = New<PaymentDataRecord>(u"p", u"o2", 4, 2);
  Ref<PaymentDataRecord> c = New<PaymentDataRecord>(u"p", u"o3", 5, 2);
  // Only flagged records enter the body. The third one is left without the flag and is missing
  // from the expected text, where a tab separates the other two.
  a->SetSendFlags(true);
  b->SetSendFlags(true);
  const std::string body =
      SelkaBase::PaymentBody(SelkaBase::PAY_MODE_USE, {a, b, c}, u"9").ToUtf8();
  EXPECT_EQ(body, "3,o1,p," + package + ",3,2,-1, \t3,o2,p," + package + ",4,2,-1, ");
}

// The wallet keeps its unsent records in this form: three texts, the time, the send flag, the
// amount and the action, big-endian; only a flag byte of 1 reads as true.
TEST(PaymentRecord, TheStoredFormReadsBackAndTheDateIsTheLocalOne) {
  Ref<PaymentDataRecord> record = New<PaymentDataRecord>(u"medal", u"", -3, 2);
  Ref<java::util::JCalendar> local = java::util::JCalendar::GetInstance();
  // Months count from 0 in this calendar, so 2 is March.
  local->Set(2024, 2, 5, 8, 7, 9);
  record->SetTimeStamp(local->GetTimeInMillis());
  record->SetSendFlags(true);
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  record->Serialize(out);
  const Array<int8_t> bytes = out->ToByteArray();
  std::string head(reinterpret_cast<const char*>(bytes.Data()), 18);
  using namespace std::string_literals;
  // Four bytes of length and "medal", a length of 0 for the empty text, then a length of 1 and a
  // blank: 4 + 5 + 4 + 4 + 1 = 18. The s suffix keeps the zero bytes, at which a plain literal
  // would end.
  EXPECT_EQ(head, "\0\0\0\5medal\0\0\0\0\0\0\0\1 "s);
  ASSERT_EQ(bytes.Length(), 18 + 8 + 1 + 4 + 4);
  // The flag follows the 18 bytes of text and the 8 of the time, so it lies at offset 26.
  EXPECT_EQ(bytes[26], 1);
  EXPECT_EQ(record->GetTimeStamp(true).ToUtf8(), "2024-03-05");
  EXPECT_EQ(record->GetTimeStamp(false).ToUtf8(), "2024-03-05 08:07:09");

  // The byte is patched in a copy of the stored form, because a record itself writes only its own
  // flag. The 2 shows that not every value but zero counts as set.
  for (const int8_t flag : {int8_t{1}, int8_t{2}, int8_t{0}}) {
    Array<int8_t> stored = bytes.Clone();
    stored[26] = flag;
    Ref<PaymentDataRecord> back = New<PaymentDataRecord>();
    back->Deserialize(New<java::io::ByteArrayInputStream>(stored));
    EXPECT_EQ(back->IsSend(), flag == 1);
    EXPECT_EQ(back->ToString().ToUtf8(),
              "medal[" + std::to_string(local->GetTimeInMillis()) + "]\n");
    // A missing token is stored as one blank and reads back as that blank.
    EXPECT_EQ(back->GetPurchaseToken().ToUtf8(), " ");
    EXPECT_EQ(back->GetAmount(), -3);
    EXPECT_EQ(back->GetActionCode(), 2);
  }
  // A record cut short is a read error, not a record of zeros.
  Array<int8_t> shorter(bytes.Length() - 1);
  // Copies all but the last byte, so only the final number, the action, is incomplete.
  for (int32_t i = 0; i < shorter.Length(); ++i) shorter[i] = bytes[i];
  Ref<PaymentDataRecord> cut = New<PaymentDataRecord>();
  EXPECT_THROW(cut->Deserialize(New<java::io::ByteArrayInputStream>(shorter)), Exception);
  // A record whose time was never set has no date text, rather than the first day of 1970.
  EXPECT_EQ(New<PaymentDataRecord>()->GetTimeStamp(true).ToUtf8(), "");
}

// A client whose saves of the state record are counted.
class SavingClient : public SelkaBase {
 public:
  // Replaces the saving, so a test can tell whether the state record would have been written and
  // how often.
  void Save() override { ++saves_; }
  int32_t saves_ = 0;
};

// A report that the payment service does not plainly accept is never taken for done: it waits
// in the queue of later sends, and the state record that keeps the queue is saved at once. Only
// a refused purchase raises, and a pending store purchase stops the attempts.
TEST_F(SelkaBaseTest, PaymentReportsThatAreNotAcceptedWaitForALaterSend) {
  Ref<SavingClient> client = New<SavingClient>();
  SelkaBase::SetInstance(client);
  client->Init(264, String::FromUtf8(service_->Base()), String::FromUtf8(service_->Base()), nullptr,
               SelkaBase::NETLEVEL_HIGH);
  ASSERT_TRUE(client->ConnectLogin(true, false));
  client_ = client;
  // Yes and No are the values AddPaymentMoney returns, Refused is an IllegalPurchaseException and
  // Pending a SelkaException.
  enum class Done { Yes, No, Refused, Pending };
  struct Case {
    const char* what;
    Fault fault;
    int32_t code;
    std::string reply;
    // Requests made by one AddPaymentMoney call before it gives up or settles.
    size_t attempts;
    Done done;
  };
  using namespace std::string_literals;
  // Replies are OK, a line feed and a four-byte code; the escapes are octal, so \12 is 10. A
  // one-byte block, a missing header, an error code and a server failure are tried three times,
  // the other answers once. Not every text is accepted: "thanks" is, "ab" is not.
  const Case cases[] = {
      {"accepted", Fault::Raw, 0, "OK\n\0\0\0\1"s, 1, Done::Yes},
      {"a text answer", Fault::Raw, 0, "OK\nthanks", 1, Done::Yes},
      {"a one-byte block", Fault::Raw, 0, "OK\n\1"s, 3, Done::No},
      {"an empty block", Fault::Raw, 0, "OK\n", 1, Done::No},
      {"an unknown code", Fault::Raw, 0, "OK\n\0\0\0\7"s, 1, Done::No},
      {"a short code", Fault::Raw, 0, "OK\n\0\0\1"s, 1, Done::No},
      {"rubbish", Fault::Raw, 0, "OK\nab", 1, Done::No},
      {"no header", Fault::Raw, 0, "\0\0\0\1"s, 3, Done::No},
      {"an error code", Fault::ErrorCode, 5, "bad", 3, Done::No},
      {"a server failure", Fault::HttpStatus, 500, "", 3, Done::No},
      {"refused 2", Fault::Raw, 0, "OK\n\0\0\0\2"s, 1, Done::Refused},
      {"refused 3", Fault::Raw, 0, "OK\n\0\0\0\3"s, 1, Done::Refused},
      {"refused 10", Fault::Raw, 0, "OK\n\0\0\0\12"s, 1, Done::Refused},
      {"pending", Fault::ErrorCode, 9, "Process pending purchases", 1, Done::Pending},
      {"pending ja", Fault::ErrorCode, 9, "保留中の購入を処理して下さい", 1, Done::Pending},
  };
  // The reports that wait go out at the next run of the queue, once each.
  auto resent = [&](const String& id) {
    // The fault has to go first, or the queued report would fail again and the queue would not
    // empty.
    service_->ClearFaults();
    service_->ClearRequests();
    client->ExecuteConnectTask();
    EXPECT_EQ(client->GetAsyncConnectNum(), 0);
    const auto sent = service_->RequestsOf("virtual_currency.php");
    for (const auto& request : sent) {
      // With an empty id this looks for two commas in a row, which is how a spending, having no
      // order id, appears in its line.
      EXPECT_NE(request.body.find("," + id.ToUtf8() + ","), std::string::npos) << request.body;
    }
    return sent.size();
  };
  int32_t order = 0;
  for (const Case& c : cases) {
    service_->SetFault("virtual_currency.php", c.fault, c.code, c.reply);
    service_->ClearRequests();
    const int32_t saves = client->saves_;
    // A new order id for each case, so a report left over from an earlier one would be noticed in
    // the resend.
    const String id = u"order" + String::FromInt(++order);
    Done done = Done::No;
    try {
      done = client->AddPaymentMoney(u"medal10", id, u"t", 10, 1, false) ? Done::Yes : Done::No;
    } catch (const IllegalPurchaseException&) {
      done = Done::Refused;
    } catch (const selka::tessel::util::SelkaException&) {
      done = Done::Pending;
    }
    EXPECT_EQ(done, c.done) << c.what;
    EXPECT_EQ(service_->RequestsOf("virtual_currency.php").size(), c.attempts) << c.what;
    const bool waits = c.done == Done::No;
    // Exactly one save for a report that waits, and none for one that is settled, refused or
    // pending.
    EXPECT_EQ(client->saves_, saves + (waits ? 1 : 0)) << c.what;
    EXPECT_EQ(resent(id), waits ? 1u : 0u) << c.what;
  }

  // A spending is tried once, and even a refused one waits for the later send.
  for (const Case& c : cases) {
    // Pending purchases are part of the buying cases only.
    if (c.done == Done::Pending) continue;
    service_->SetFault("virtual_currency.php", c.fault, c.code, c.reply);
    service_->ClearRequests();
    const bool done = client->UsePaymentMoney(4, PaymentDataRecord::ACT_NORMAL_USE);
    // A refusal does not raise for a spending: it returns false like any other answer that did not
    // take it.
    EXPECT_EQ(done, c.done == Done::Yes) << c.what;
    EXPECT_EQ(service_->RequestsOf("virtual_currency.php").size(), 1u) << c.what;
    EXPECT_EQ(resent(u""), done ? 0u : 1u) << c.what;
  }

  // The availability check counts only an answer: a failure or a pending purchase is -1, and
  // nothing waits.
  const std::pair<Case, int32_t> checks[] = {
      {cases[2], -1}, {cases[3], 0}, {cases[8], -1}, {cases[13], -1}, {cases[10], 2}};
  for (const auto& [c, expected] : checks) {
    service_->SetFault("virtual_currency.php", c.fault, c.code, c.reply);
    // The code of the answer is returned as it is, so the 2 that refuses a purchase is just a
    // number here, and an empty block gives 0.
    EXPECT_EQ(client->GetPaymentMoney(), expected) << c.what;
    EXPECT_EQ(resent(u"get_order"), 0u) << c.what;
  }
  service_->ClearFaults();
}

// The queue's resend of a report reads the service's answer as the first send does: only a
// taken report leaves the queue, and a purchase refused for good is not sent again. An answer
// that did not take it is a failed attempt, which ends the run and keeps the report.
TEST_F(SelkaBaseTest, AQueuedReportLeavesTheQueueOnlyWhenTheServiceSettlesIt) {
  // The reports are queued directly, without a first send, so the run of the queue is the only
  // reader of the answer.
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  struct Case {
    const char* what;
    std::string reply;
    // The mode decides how a code is read: 2 settles a purchase, which is refused for good, but
    // leaves a spending waiting.
    int32_t mode;
    bool waits;
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"accepted", "OK\n\0\0\0\1"s, SelkaBase::PAY_MODE_ADD, false},
      {"a text answer", "OK\nthanks", SelkaBase::PAY_MODE_USE, false},
      {"a purchase refused 2", "OK\n\0\0\0\2"s, SelkaBase::PAY_MODE_ADD, false},
      {"a purchase refused 10", "OK\n\0\0\0\12"s, SelkaBase::PAY_MODE_ADD, false},
      {"a spending answered 2", "OK\n\0\0\0\2"s, SelkaBase::PAY_MODE_USE, true},
      {"a one-byte block", "OK\n\1"s, SelkaBase::PAY_MODE_ADD, true},
      {"an empty block", "OK\n", SelkaBase::PAY_MODE_USE, true},
      {"an unknown code", "OK\n\0\0\0\7"s, SelkaBase::PAY_MODE_ADD, true},
  };
  for (const Case& c : cases) {
    Ref<PaymentDataRecord> record = New<PaymentDataRecord>(u"p", u"o", 3, c.mode - 1);
    record->SetSendFlags(true);
    // With true the report only enters the queue, and the call returns 0 without an answer from
    // the service.
    ASSERT_EQ(client_->ConnectPaymemtMoney(c.mode, {record}, true), 0) << c.what;
    // A notice queued behind the report waits while the report is not settled.
    SelkaBase::ConnectAsync(u"notification.php", nullptr, 300, -1);
    service_->ClearRequests();
    service_->SetFault("virtual_currency.php", Fault::Raw, 0, c.reply);
    client_->ExecuteConnectTask();
    EXPECT_EQ(service_->RequestsOf("virtual_currency.php").size(), 1u) << c.what;
    EXPECT_EQ(service_->RequestsOf("notification.php").size(), c.waits ? 0u : 1u) << c.what;
    // Either both tasks are left, the report in front and the notice behind it, or none.
    EXPECT_EQ(client_->GetAsyncConnectNum(), c.waits ? 2 : 0) << c.what;

    // Once the service takes it, the report goes and the notice after it.
    service_->ClearFaults();
    service_->ClearRequests();
    client_->ExecuteConnectTask();
    // A report settled in the first run must not be sent a second time.
    EXPECT_EQ(service_->RequestsOf("virtual_currency.php").size(), c.waits ? 1u : 0u) << c.what;
    EXPECT_EQ(client_->GetAsyncConnectNum(), 0) << c.what;
  }
}

TEST(CoinLog, DaysAndLargeChangesMakeEntries) {
  // CoinLogBody sets this to the time of the newest change it took in.
  int64_t latest = 0;
  // 2024-03-07 10:00 and 11:00 in Tokyo (01:00 and 02:00 UTC).
  const int64_t t = 1'709'773'200'000;
  // Both changes fall on one Tokyo day, so they share an entry: 5 as its gain and 3 as its
  // spending.
  Array<int8_t> body = SelkaBase::CoinLogBody({{t, 5}, {t + 3'600'000, -3}}, 0, latest);
  EXPECT_EQ(body.Length(), 12);
  EXPECT_EQ(latest, t + 3'600'000);
  // 23:59 and 00:01 in Tokyo fall on two days.
  const int64_t late = 1'709'823'540'000;
  // Two minutes apart, yet two entries. In UTC both times lie on the same day, at 14:59 and 15:01,
  // so the day must be the one in Tokyo.
  body = SelkaBase::CoinLogBody({{late, 5}, {late + 120'000, -3}}, 0, latest);
  EXPECT_EQ(body.Length(), 24);
  body = SelkaBase::CoinLogBody({{t, 2'500'000'000}}, 0, latest);
  // An entry holds at most a billion: 2.5 billion becomes 1, 1 and 0.5 billion, three entries of
  // 12 bytes.
  EXPECT_EQ(body.Length(), 36);
  // The starting time itself is excluded. A change exactly at it was sent before, and with nothing
  // left the body is null, not empty.
  EXPECT_TRUE(SelkaBase::CoinLogBody({{t, 5}}, t, latest).IsNull());
}

TEST_F(SelkaBaseTest, AFailedCounterUploadKeepsEveryCount) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  // The login has already sent a boot count, so the test compares with the value it left.
  const int64_t before = service_->Counters()["boot"];
  client_->AccessCounter(SelkaBase::ACCESSCOUNT_COMMON, u"boot", 3, false);
  service_->SetFault("counter.php", Fault::ErrorCode, 9, "no");
  EXPECT_THROW(client_->ConnectAccessCounter(), Exception);
  service_->ClearFaults();
  // The three counts from before the failure go up now; the exact sum below shows they were
  // neither lost nor added twice.
  client_->ConnectAccessCounter();
  client_->AccessCounter(SelkaBase::ACCESSCOUNT_USER, u"play", 1, false);
  client_->ConnectAccessCounter();
  EXPECT_EQ(service_->Counters()["boot"], before + 3);
  EXPECT_EQ(service_->Counters()["play"], 1);
}

TEST(AppList, ColumnsFollowTheHeader) {
  // The first line tells what each column holds: 1 the language, 0 the product and 12 the Android
  // date. Columns may come in any order or be missing.
  const std::string table = "1,0,12\nen,5,-5\nja,6,-1\n";
  std::string data = std::string("\0\0\0\x09", 4);
  // The table's length goes before it as four big-endian bytes, behind the four of the date.
  const uint32_t n = static_cast<uint32_t>(table.size());
  data += std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                      static_cast<char>(n >> 8), static_cast<char>(n)} +
          table;
  int32_t date = 0;
  const auto list = SelkaBase::LoadAppList(Bytes(data), date);
  EXPECT_EQ(date, 9);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Language.ToUtf8(), "en");
  EXPECT_EQ(list[0].Pid, 5);
  // A date of -5 reads as 0, which counts as released, while -1 stands for not released.
  EXPECT_EQ(list[0].AndDate, 0);
  EXPECT_TRUE(list[0].IsReleaseAndroid());
  EXPECT_FALSE(list[1].IsReleaseAndroid());
  // The table has no iOS column, so the date stays at -1.
  EXPECT_EQ(list[0].IOSDate, -1);
  // The length kept from the full table says 23 bytes, but only four follow, so the list is
  // refused and not read in part.
  EXPECT_THROW(SelkaBase::LoadAppList(Bytes(data.substr(0, 8) + "50\n1"), date), Exception);
}

// The language pack's page is opened with the names as given, less their blanks of both widths.
TEST_F(SelkaBaseTest, TheLanguagePackPageDropsTheBlanksOfItsFileNames) {
  std::vector<std::string> opened;
  host::phone::SetLinkOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // Removes the opener even when a fatal check ends the test early; it refers to a local list that
  // would then be gone.
  ScopeGuard restore([] { host::phone::SetLinkOpener(nullptr); });
  client_->ConnectLangPackWeb(u"my pack\u3000en.txt", u" co py.txt");
  // Without a second name the file2 term is left out altogether.
  client_->ConnectLangPackWeb(u"a b", nullptr);
  ASSERT_EQ(opened.size(), 2u);
  const std::string page = client_->GetCommonServer().ToUtf8() + "com/cgi/langpack.php?file=";
  // The browser's opener adds the language term behind the names.
  EXPECT_EQ(opened[0].rfind(page + "mypacken.txt&file2=copy.txt&_lh=", 0), 0u) << opened[0];
  EXPECT_EQ(opened[1].rfind(page + "ab&_lh=", 0), 0u) << opened[1];
}

// The app list comes from the cache of the last fetch, scrambled, and each build shows the
// applications released on its own platform in the player's language, or with none.
TEST_F(SelkaBaseTest, TheAppListShowsWhatIsReleasedHereInTheLanguageOfThePlayer) {
  // Product, language, Android date, iOS date; -5 reads as released on day 0.
  const std::string table = "0,1,12,22\n1,en,5,-1\n2,ja,-1,3\n3,,-5,7\n4,en,-1,-1\n";
  std::string data = std::string("\0\0\0\x09", 4);
  const uint32_t n = static_cast<uint32_t>(table.size());
  data += std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                      static_cast<char>(n >> 8), static_cast<char>(n)} +
          table;
  const Array<uint8_t> stored = selka::tessel::io::ToUnsigned(Bytes(data));
  // The cache holds the list scrambled in place, and GetAppList reads it in that form, so a plain
  // file would not do.
  selka::tessel::util::Encrypter::Encode(stored);
  selka::tessel::io::Storage::Write(selka::tessel::io::Storage::MEDIA_DATAFOLDER, false,
                                    u"app/list.bin", stored);
  const int32_t language = Config::LANGUAGE;
  const int32_t type = Config::APPLI_TYPE;
  ScopeGuard restore([&] {
    Config::LANGUAGE = language;
    Config::APPLI_TYPE = type;
    // The language settings are worked out from Config::LANGUAGE, so they must be renewed after it
    // is put back.
    selka::tessel::util::Language::InitStaticFields();
  });
  auto products = [&](int32_t lang, int32_t platform, bool languageOnly, bool releaseOnly) {
    Config::LANGUAGE = lang;
    Config::APPLI_TYPE = platform;
    // Needed after each change of Config::LANGUAGE, or the list would still be chosen for the
    // language before.
    selka::tessel::util::Language::InitStaticFields();
    std::string out;
    for (const auto& app : client_->GetAppList(languageOnly, releaseOnly)) {
      out += std::to_string(app.Pid);
    }
    return out;
  };
  constexpr int32_t JA = 0, EN = 1;
  // Product 1 is English and released, and 3 has no language and counts for every player. Product
  // 4 is English too but has no release.
  EXPECT_EQ(products(EN, Config::APPLITYPE_ANDROID, true, true), "13");
  EXPECT_EQ(products(EN, Config::APPLITYPE_IPHONE, true, true), "3");
  // Without the release condition product 2 is listed on Android too, although its Android date is
  // -1.
  EXPECT_EQ(products(JA, Config::APPLITYPE_ANDROID, true, false), "23");
  EXPECT_EQ(products(JA, Config::APPLITYPE_IPHONE, false, true), "23");
  // The table has no date for this platform, so nothing counts as released on it; without the
  // condition all four products come.
  EXPECT_EQ(products(EN, Config::APPLITYPE_STEAM, false, true), "");
  EXPECT_EQ(products(EN, Config::APPLITYPE_STEAM, false, false), "1234");
  EXPECT_EQ(client_->GetAppListDate(), 9);
}

}  // namespace
}  // namespace service_test

namespace service_test {
namespace {

TEST_F(SelkaBaseTest, TheStateRecordReadsBackByteForByte) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  client_->On(0x7);
  client_->AccessCounter(SelkaBase::ACCESSCOUNT_USER, u"play", 4, false);
  // One task with a body and limits of its own, one with neither, so the record has to keep both
  // forms apart.
  SelkaBase::ConnectAsync(u"notification.php", Bytes("body"), 3, 2);
  SelkaBase::ConnectAsync(u"gift.php", nullptr, -1, -1);
  const Array<int8_t> record = client_->Write();
  Ref<SelkaBase> other = MakeClient();
  // Loaded into a client that is already running: one made from the record would count a further
  // start, and the bytes would differ.
  other->Load(record);
  EXPECT_EQ(Text(other->Write()), Text(record));
  EXPECT_EQ(other->GetUserId(), client_->GetUserId());
  EXPECT_EQ(other->GetAsyncConnectNum(), 2);
}

// The clock and the latest version change only for a reply that is a number.
TEST_F(SelkaBaseTest, TheServiceTimeAndVersionTakeOnlyNumbers) {
  client_->ConnectTime();
  ExpectTheServiceTime();
  client_->ConnectVersion();
  EXPECT_EQ(client_->GetLatestVersion(), 264);
  // A header without data, an empty line, a word instead of a number, and a reply without the OK
  // header.
  for (const char* reply : {"OK", "OK\n", "OK\nsoon", "NG"}) {
    service_->SetFault("time.php", Fault::Raw, 0, reply);
    service_->SetFault("version.php", Fault::Raw, 0, reply);
    EXPECT_THROW(client_->ConnectTime(), Exception) << reply;
    {
      // Adds the reply to the messages of the checks inside the helper, which does not know it.
      SCOPED_TRACE(reply);
      ExpectTheServiceTime();
    }
    EXPECT_THROW(client_->ConnectVersion(), Exception) << reply;
    EXPECT_EQ(client_->GetLatestVersion(), 264) << reply;
  }
}

// An empty answer is no row at all; a row cut short fails the request.
TEST_F(SelkaBaseTest, EmptyAndCutRowRepliesNeverLookAnswered) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  // The explicit length is needed because the reply contains zero bytes, at which the literal
  // would otherwise end.
  const std::string cut("OK\n\0\0\0\x09zz", 10);
  for (const std::string& reply : {std::string("OK"), std::string("OK\n"), cut}) {
    service_->SetFault("gamedata.php", Fault::Raw, 0, reply);
    Ref<GameDataRecord> theirs = New<GameDataRecord>(1, 0, u"v1", true);
    // A value of the caller's own, which has to survive an answer that holds no row.
    theirs->Add(u"v2", int64_t{3});
    if (reply == cut) {
      EXPECT_THROW(client_->ConnectGameData(theirs), Exception);
      EXPECT_THROW(client_->ConnectGameDataSearch(nullptr, nullptr, nullptr, nullptr, 0),
                   Exception);
      EXPECT_THROW(
          client_->ConnectGameDataRanking(u"2", u"v1", nullptr, u"v1", nullptr, false, nullptr),
          Exception);
      continue;
    }
    Ref<GameDataRecord> answered = client_->ConnectGameData(theirs);
    // The request succeeds, so Exist is what tells a caller that there was no row.
    EXPECT_FALSE(answered->Exist()) << reply;
    EXPECT_FALSE(answered->Contains(u"v1")) << reply;
    EXPECT_EQ(answered->GetValue(u"v2"), 3) << reply;
    EXPECT_EQ(client_->ConnectGameDataNumbers(nullptr).Length(), 0) << reply;
    EXPECT_EQ(client_->ConnectGameDataSearch(nullptr, nullptr, nullptr, nullptr, 0).Length(), 0);
    const auto ranking =
        client_->ConnectGameDataRanking(u"2", u"v1", nullptr, u"v1", nullptr, false, nullptr);
    EXPECT_TRUE(ranking[0].IsNull() && ranking[1].IsNull()) << reply;
  }
}

// Counts a handful of new names while the common counts are on their way.
class CountingClient : public SelkaBase {
 public:
  // Uses the hook through which the request's address passes: by then the upload has begun, and
  // names counted now arrive before it fails. The address is returned unchanged.
  String Proc_changeUrl(const String& url, const String& cgi) override {
    if (armed && cgi.View().starts_with(u"counter.php")) {
      for (int i = 0; i < 5; ++i)
        AccessCounter(ACCESSCOUNT_COMMON, u"late" + String::FromInt(i), 1, false);
    }
    return url;
  }
  // Set only around the failing upload, so the uploads at login do not count the extra names.
  bool armed = false;
};

TEST_F(SelkaBaseTest, AFailedCounterUploadKeepsTheRecordReadable) {
  Ref<CountingClient> counting = New<CountingClient>();
  SelkaBase::SetInstance(counting);
  counting->Init(264, String::FromUtf8(service_->Base()), String::FromUtf8(service_->Base()),
                 nullptr, SelkaBase::NETLEVEL_HIGH);
  client_ = counting;
  ASSERT_TRUE(counting->ConnectLogin(true, false));
  // Fills the counters with as many different names as the limit allows, so the late ones find no
  // room once the failed upload's names are back.
  for (int i = 0; i < SelkaBase::COUNTER_LIMIT; ++i) {
    counting->AccessCounter(SelkaBase::ACCESSCOUNT_COMMON, u"n" + String::FromInt(i), 1, false);
  }
  service_->SetFault("counter.php", Fault::ErrorCode, 9, "no");
  counting->armed = true;
  // After the failure the names taken for the upload and the five late ones compete for the same
  // places.
  EXPECT_THROW(counting->ConnectAccessCounter(), Exception);
  counting->armed = false;
  // The names of the record keep their counts, and the record reads back whole.
  const Array<int8_t> record = counting->Write();
  Ref<SelkaBase> other = MakeClient();
  // The number of counters is one signed byte in the record, which holds at most 127. More names
  // than that would make the rest of the record unreadable.
  ASSERT_NO_THROW(other->Load(record));
  EXPECT_EQ(Text(other->Write()), Text(record));
  EXPECT_NE(Text(record).find("n126"), std::string::npos);
  // The late names give way to those counted before the upload began.
  EXPECT_EQ(Text(record).find("late"), std::string::npos);
}

}  // namespace
}  // namespace service_test
