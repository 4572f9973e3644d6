/*
 * Drives the static support calls of SelkaBase against the loopback service that ServiceTest
 * starts: SpOut uploads a report and a save, SpIn downloads stored data. SetUp points the support
 * host at that service and turns debug off, so requests go to save.php, and the tests then check
 * what the service recorded. Config::DEBUG is global, so tests that switch it on rely on TearDown
 * to put it back. The download tests also pin down when the delete request may follow, since it
 * removes the stored copy.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/profiler.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using selka::common::cfg::Config;
using selka::tessel::io::Http;
using selka::tessel::util::Progress;
using Fault = test::LoopbackService::Fault;

constexpr int32_t MIB = 1 << 20;

// The low byte of i * 7 + 3 takes all 256 values before it repeats, zero included, so data cut at
// a zero byte or altered as text would not compare equal.
std::string Pattern(int32_t length) {
  std::string out(static_cast<size_t>(length), '\0');
  for (int32_t i = 0; i < length; ++i) out[static_cast<size_t>(i)] = static_cast<char>(i * 7 + 3);
  return out;
}

class SupportTest : public ServiceTest {
 protected:
  void SetUp() override {
    // The base comes first because it creates service_ and sets Config::PID to 100, the pid the
    // tests expect.
    ServiceTest::SetUp();
    std::string host = service_->Base();
    // The support host is kept bare, since URL_SP adds the scheme and the slash itself; both are
    // cut from the service's base address here.
    host = host.substr(std::string("https://").size());
    host.pop_back();
    ::Settings::Global().Set(SelkaBase::KEY_SUPPORT_HOST, host);
    // Saved before it is overwritten, so that TearDown restores the value found here and not
    // false.
    debug_ = Config::DEBUG;
    Config::DEBUG = false;
    Http::PopErrorUrl();
    Http::PopErrorCode();
  }
  void TearDown() override {
    Config::DEBUG = debug_;
    ServiceTest::TearDown();
  }

  bool debug_ = true;
};

TEST_F(SupportTest, TheAddressNamesTheDebugCgiInDebugBuilds) {
  ::Settings::Global().Set(SelkaBase::KEY_SUPPORT_HOST, std::string("support.example"));
  EXPECT_EQ(SelkaBase::URL_SP().ToUtf8(), "https://support.example/Rq3wVb8n/save.php?pid=100");
  Config::DEBUG = true;
  EXPECT_EQ(SelkaBase::URL_SP().ToUtf8(),
            "https://support.example/Rq3wVb8n/save_debug.php?pid=100");
}

TEST_F(SupportTest, AnUploadSendsTheReportAndTheSaveInPiecesOfAMebibyte) {
  // 2,500,000 bytes make two full pieces of 1,048,576 and a last one of 402,848, so with the
  // report four requests are due.
  const std::string save = Pattern(2'500'000);
  Progress progress;
  SelkaBase::SpOut(&progress, Bytes(save), u" Captain\tSilver\n", u"note",
                   std::make_exception_ptr(IOException(u"boom")));
  EXPECT_EQ(progress.Value.load(), 100);

  const auto sent = service_->RequestsOf("save.php");
  ASSERT_EQ(sent.size(), 4u);
  // The report goes first under its own index 0, and the save's pieces count from 0 again.
  const std::pair<const char*, const char*> order[] = {
      {"info", "0"}, {"save", "0"}, {"save", "1"}, {"save", "2"}};
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].clear.at("file"), order[i].first);
    EXPECT_EQ(sent[i].clear.at("index"), order[i].second);
    EXPECT_EQ(sent[i].clear.at("err"), "1");
    EXPECT_EQ(sent[i].clear.at("pid"), "100");
  }
  EXPECT_EQ(sent[1].body, save.substr(0, MIB));
  EXPECT_EQ(sent[2].body, save.substr(MIB, MIB));
  EXPECT_EQ(sent[3].body.size(), 402'848u);
  EXPECT_EQ(sent[3].body, save.substr(2 * MIB));
  EXPECT_TRUE(
      std::regex_match(sent[0].clear.at("name"),
                       std::regex(R"(\(\d{4}\.\d\d\.\d\d_\d\d\.\d\d\.\d\d\) CaptainSilver)")))
      << sent[0].clear.at("name");

  const std::string report = sent[0].body;
  EXPECT_EQ(report.rfind("dev=", 0), 0u) << report;
  EXPECT_NE(report.find("\nver=100\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\nlocale="), std::string::npos) << report;
  EXPECT_NE(report.find("\npkg="), std::string::npos) << report;
  EXPECT_NE(report.find("\nnote\nerror=IOException: boom\n"), std::string::npos) << report;
}

TEST_F(SupportTest, EmptyDataSendsTheReportAloneAndABlankNameLeavesTheStamp) {
  // The name holds only whitespace, so nothing follows the stamp, not even the separating space.
  // Without an exception the err field is absent, not sent as 0.
  SelkaBase::SpOut(nullptr, u" \r\n\t ", nullptr, nullptr);
  const auto sent = service_->RequestsOf("save.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].clear.at("file"), "info");
  EXPECT_EQ(sent[0].clear.count("err"), 0u);
  EXPECT_TRUE(std::regex_match(sent[0].clear.at("name"),
                               std::regex(R"(\(\d{4}\.\d\d\.\d\d_\d\d\.\d\d\.\d\d\))")))
      << sent[0].clear.at("name");
  EXPECT_EQ(sent[0].body.find("error="), std::string::npos);
}

TEST_F(SupportTest, ARefusedPieceEndsTheUploadWithTheClientsError) {
  // The fault already meets the report, the first request, so the single recorded request shows
  // that the piece of the save was never sent.
  service_->SetFault("save.php", Fault::ErrorCode, 7, "full");
  EXPECT_ANY_THROW(SelkaBase::SpOut(Bytes("abc"), u"x", nullptr, nullptr));
  EXPECT_EQ(service_->RequestsOf("save.php").size(), 1u);
}

TEST_F(SupportTest, ADownloadReadsEveryPieceAndThenDeletesSupportsCopy) {
  const std::string data = Pattern(2 * MIB + 5);
  // The ampersand would end the query value early if the code travelled unencoded, and the service
  // would then look for another name.
  service_->PutSupportData("AB&C.bin", data);
  Progress progress;
  const Array<int8_t> got = SelkaBase::SpIn(&progress, u"AB&C");
  EXPECT_EQ(Text(got), data);
  EXPECT_EQ(progress.Value.load(), 100);
  EXPECT_FALSE(service_->HasSupportData("AB&C.bin"));
  // The size, three pieces and the delete.
  EXPECT_EQ(service_->RequestsOf("save.php").size(), 5u);
}

// Past 21 MB the progress would overflow in 32 bits and never reach a hundred.
TEST_F(SupportTest, ALargeDownloadCountsItsProgressToAHundred) {
  // 22 * 1,048,576 + 3 is 23,068,675 bytes; times 100 that is 2,306,867,500, above the 32-bit
  // limit of 2,147,483,647.
  const std::string data = Pattern(22 * MIB + 3);
  service_->PutSupportData("BIG.bin", data);
  Progress progress;
  const Array<int8_t> got = SelkaBase::SpIn(&progress, u"BIG");
  EXPECT_EQ(got.Length(), static_cast<int32_t>(data.size()));
  EXPECT_EQ(progress.Value.load(), 100);
}

TEST_F(SupportTest, ADebugBuildOrADownloadWithoutCodeKeepsSupportsCopy) {
  // An empty code reads save.bin, and that copy stays even with debug off.
  service_->PutSupportData("save.bin", "xyz");
  EXPECT_EQ(Text(SelkaBase::SpIn(u"")), "xyz");
  EXPECT_TRUE(service_->HasSupportData("save.bin"));

  Config::DEBUG = true;
  service_->PutSupportData("K1.bin", "abc");
  EXPECT_EQ(Text(SelkaBase::SpIn(u"K1")), "abc");
  EXPECT_TRUE(service_->HasSupportData("K1.bin"));
  // Looks through all requests, not just those of save.php, because the debug download uses
  // save_debug.php.
  for (const auto& request : service_->Requests()) EXPECT_EQ(request.clear.count("delete"), 0u);
}

TEST_F(SupportTest, NothingStoredGivesEmptyDataAndAnEmptyStoreIsStillDeleted) {
  // Missing and empty data both come back with length 0, but they differ in the requests: here the
  // size query is the only one, with no delete after it.
  EXPECT_EQ(SelkaBase::SpIn(u"NONE").Length(), 0);
  EXPECT_EQ(service_->Requests().size(), 1u);

  service_->PutSupportData("ZERO.bin", "");
  EXPECT_EQ(SelkaBase::SpIn(u"ZERO").Length(), 0);
  EXPECT_FALSE(service_->HasSupportData("ZERO.bin"));
}

// A download that did not arrive whole fails before support's only copy is deleted.
TEST_F(SupportTest, BadSizesAndShortPiecesFailWithoutTheDelete) {
  // A set size is what the service reports in place of the stored length, and a set raw text
  // replaces its whole reply. With neither, the stored content itself causes the failure.
  struct Case {
    const char* what;
    std::optional<int64_t> size;
    const char* raw;
  };
  // The short piece announces 10 bytes while 4 are stored. The refused piece stores the two bytes
  // NG, so the size query succeeds and the piece then reads as a refusal.
  const Case cases[] = {
      {"short piece", 10, nullptr},
      {"negative size", -5, nullptr},
      {"refused size", std::nullopt, "NG\n-7\nbroken"},
      {"refused piece", std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Faults and requests are cleared for each case, so a raw reply cannot leak into the next one
    // and the delete check sees this case's requests alone.
    service_->ClearFaults();
    service_->ClearRequests();
    service_->PutSupportData("C.bin", std::string(c.what) == "refused piece" ? "NG" : "abcd",
                             c.size);
    if (c.raw != nullptr) service_->SetFault("save.php", Fault::Raw, 0, c.raw);
    EXPECT_THROW(SelkaBase::SpIn(u"C"), IOException);
    EXPECT_TRUE(service_->HasSupportData("C.bin"));
    for (const auto& request : service_->Requests()) EXPECT_EQ(request.clear.count("delete"), 0u);
  }

  service_->ClearFaults();
  // A size that is not a number surfaces as the parser's own exception, unlike the IOException of
  // the cases above.
  service_->SetFault("save.php", Fault::Raw, 0, "twelve");
  EXPECT_THROW(SelkaBase::SpIn(u"C"), NumberFormatException);
}

TEST_F(SupportTest, TheOtherHostsRequestIsSignedLikeEveryServiceRequest) {
  // A null path gives a null array, not an empty one.
  EXPECT_TRUE(SelkaBase::SConnect(String::FromUtf8(service_->Base()), nullptr, nullptr).IsNull());
  const Array<int8_t> reply =
      SelkaBase::SConnect(String::FromUtf8(service_->Base()), u"time.php", nullptr);
  EXPECT_EQ(Text(reply), std::to_string(service_->ServerTime()));
  const auto sent = service_->RequestsOf("time.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].digestsOk);
  EXPECT_EQ(sent[0].query.at("ver"), "100");
}

}  // namespace
}  // namespace service_test
