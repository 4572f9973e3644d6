/*
 * Tests the exchange layer from two sides: HttpObject::ReadReply on bodies given as plain bytes,
 * and whole exchanges with the loopback service. A service fault is set first, Connect then
 * returns the reply or throws, and the error code and texts are read afterwards from Http. That
 * error state belongs to the calling thread and stays until it is popped or replaced. Scripted
 * dialog answers stand in for the player, so the number of dialogs shown tells whether a failure
 * led to the retry question.
 */
#include "library/service/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "library/lang/language.h"
#include "library/util/exceptions.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using selka::tessel::io::Http;
using selka::tessel::io::HttpObject;
using selka::tessel::util::SelkaException;
using Fault = test::LoopbackService::Fault;

// Four bytes, high byte first: 3 gives 00 00 00 03, and -5 gives FF FF FF FB. The cast to unsigned
// makes the shifts well defined for negative numbers too.
std::string Len(int32_t n) {
  const uint32_t u = static_cast<uint32_t>(n);
  return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
          static_cast<char>(u)};
}

TEST(HttpReply, BodiesAreReadIntoBlocksOrTheirError) {
  struct Case {
    std::string body;
    bool split;
    int32_t blocks;     // −1: the reply fails
    std::string first;  // the first block
    int32_t code;       // the error code it carries
    std::string text;   // its display text
  };
  // Columns are body, split, blocks, first block, code and text. A bare "OK" line is one empty
  // block unsplit but no block when split. In error texts a bar becomes a line break and angle
  // brackets become round ones. An error without a number, as in "abc<b>", takes HTTP_NG as its
  // code, while an unreadable body carries code 0.
  const Case cases[] = {
      {"OK\n", false, 1, "", 0, ""},
      {"OK\n", true, 0, "", 0, ""},
      {"OK\n" + Len(3) + "abc", true, 1, "abc", 0, ""},
      {"OK\nplain", false, 1, "plain", 0, ""},
      {"NG\n210\nfirst|second", false, -1, "", 210, "first\nsecond"},
      {"NG\nabc<b>", false, -1, "", Http::HTTP_NG, "abc(b)"},
      {"O", false, -1, "", 0, ""},
      // Lengths that the body cannot hold make the reply unreadable rather than read past it.
      {"OK\n" + Len(-5) + "abc", true, -1, "", 0, ""},
      {"OK\n" + Len(40) + "abc", true, -1, "", 0, ""},
      {"OK\n" + Len(3).substr(0, 2), true, -1, "", 0, ""},
  };
  for (const Case& c : cases) {
    // In split mode each block stands behind its four-byte length, so Len(3) + "abc" gives one
    // block. Len(40) before three bytes asks for more than is left and fails.
    const HttpObject::Reply reply = HttpObject::ReadReply(Bytes(c.body), true, c.split);
    if (c.blocks < 0) {
      EXPECT_TRUE(reply.error) << c.body;
      EXPECT_EQ(reply.errorCode, c.code) << c.body;
      EXPECT_EQ(reply.errorText.IsNull() ? "" : reply.errorText.ToUtf8(), c.text) << c.body;
      // A failed reply has no blocks to look at.
      continue;
    }
    ASSERT_FALSE(reply.error) << c.body;
    ASSERT_EQ(reply.blocks.Length(), c.blocks) << c.body;
    if (c.blocks > 0) {
      EXPECT_EQ(Text(reply.blocks[0]), c.first) << c.body;
    }
  }
  // Without the check an error reply is data.
  const HttpObject::Reply data = HttpObject::ReadReply(Bytes("NG\n2\nx"), false, false);
  ASSERT_FALSE(data.error);
  EXPECT_EQ(Text(data.blocks[0]), "NG\n2\nx");
}

TEST(HttpTimeStamp, ShowsTheClockAsDigits) {
  const std::string stamp = HttpObject::GetTimeStampParam().ToUtf8();
  // The clock moves between runs, so the sample supplies just the length: 4 characters of prefix
  // and 14 digits.
  ASSERT_EQ(stamp.size(), std::string("_ts=20240307091505").size());
  EXPECT_EQ(stamp.substr(0, 4), "_ts=");
}

class HttpTest : public ServiceTest {};

TEST_F(HttpTest, AServiceErrorGivesItsCodeAndTextWithoutARetryQuestion) {
  service_->SetFault("time.php", Fault::ErrorCode, 210, "first|second");
  // With retries allowed, the empty dialog list below shows that an error sent by the service
  // never raises the question, and not merely that it was switched off.
  Http::IsRetryEnable = true;
  const String url = String::FromUtf8(service_->Base() + "android/gm100/cgi/time.php");
  EXPECT_THROW(Http::Connect(url, nullptr, true), SelkaException);
  EXPECT_EQ(Http::GetErrorCode(), 210);
  EXPECT_EQ(Http::GetErrorText().ToUtf8(), "first\nsecond");
  // The second text keeps the raw reply with its status line and code; the first is prepared for
  // display.
  EXPECT_EQ(Http::GetErrorText2().ToUtf8(), "NG\n210\nfirst|second");
  EXPECT_TRUE(host::dialog::Script::Shown().empty());
  // Popping returns the code and clears it, so the next read gives 0.
  EXPECT_EQ(Http::PopErrorCode(), 210);
  EXPECT_EQ(Http::GetErrorCode(), 0);
}

// Both faults reach the client as replies that cannot be read. These count as network failures in
// the code, yet do not lead to the retry question even with retries allowed.
TEST_F(HttpTest, ShortAndCutRepliesFailWithTheNetworkCode) {
  Http::IsRetryEnable = true;
  for (Fault fault : {Fault::OneByte, Fault::CutBody}) {
    service_->SetFault("time.php", fault);
    const String url = String::FromUtf8(service_->Base() + "android/gm100/cgi/time.php");
    EXPECT_THROW(Http::Connect(url, nullptr, true, true), IOException);
    EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
    EXPECT_FALSE(Http::GetErrorUrl().IsEmpty());
  }
  EXPECT_TRUE(host::dialog::Script::Shown().empty());
}

TEST_F(HttpTest, TransportFailuresOfferTheRetryQuestionAndRetryOnYes) {
  // A stall past the time-out: the service holds the answer until it ends, so the time-out comes
  // first however slowly the exchange runs.
  HttpObject::timeoutMillis = 300;
  service_->SetFault("time.php", Fault::Held);
  Ref<HttpObject> http = New<HttpObject>(true);
  const String url = String::FromUtf8(service_->Base() + "android/gm100/cgi/time.php");
  // Connect does not return until the question is answered, so the answer has to be queued
  // beforehand.
  host::dialog::Script::Push({host::dialog::BUTTON_NO, std::nullopt});
  EXPECT_THROW(http->Connect(url, nullptr, true), IOException);
  EXPECT_EQ(http->GetErrorCode(), Http::HTTP_NG);
  ASSERT_EQ(host::dialog::Script::Shown().size(), 1u);
  EXPECT_EQ(host::dialog::Script::Shown()[0].title,
            selka::tessel::util::Language::Japanese() ? "接続確認" : "Connection");

  // Clears the dialog shown in the first half; otherwise the count at the end would be 3 instead
  // of 2.
  host::dialog::Script::Reset();
  // Yes answers the first failure and no the second, so Connect makes two attempts before it
  // throws.
  host::dialog::Script::Push({host::dialog::BUTTON_YES, std::nullopt});
  host::dialog::Script::Push({host::dialog::BUTTON_NO, std::nullopt});
  service_->SetFault("version.php", Fault::HttpStatus, 503);
  const String down = String::FromUtf8(service_->Base() + "android/gm100/cgi/version.php");
  // The first attempt meets the failure; the retry meets it too, and the player gives up.
  EXPECT_THROW(http->Connect(down, nullptr, true), IOException);
  EXPECT_EQ(host::dialog::Script::Shown().size(), 2u);
}

TEST_F(HttpTest, AnUntrustedCertificateFailsAsATransportError) {
  // With no authority to check against, the service's certificate is refused during the handshake.
  // That comes before any request is sent, which is why the service has recorded none.
  host::WebRequest::SetCertificateAuthorities("");
  const String url = String::FromUtf8(service_->Base() + "android/gm100/cgi/time.php");
  EXPECT_THROW(Http::Connect(url, nullptr, true), IOException);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
  EXPECT_TRUE(service_->Requests().empty());
}

TEST_F(HttpTest, NoHostFailsAtOnceAndScoresAreAnsweredLocally) {
  EXPECT_THROW(Http::Connect(u"https:///android/gm100/cgi/time.php", nullptr, true), IOException);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
  // This address has no host either, but it is recognised and gets a fixed reply without a
  // connection. The status line is still part of the result.
  EXPECT_EQ(Text(Http::Connect(u"get_score.php?m=1", nullptr, true)), "OK\n0,0");
}

TEST_F(HttpTest, PostedBodiesCarryTheEndMarkUnlessTheThreadTurnsItOff) {
  const String url = String::FromUtf8(service_->Base() + "android/gm100/cgi/notification.php");
  Http::Connect(url, Bytes("abc"), true);
  Http::SetPostMark(false);
  Http::Connect(url, Bytes("abc"), true);
  // The setting stays with the thread, and later tests run on this same one, so it is switched on
  // again.
  Http::SetPostMark(true);
  const auto sent = service_->RequestsOf("notification.php");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].postMarked);
  EXPECT_FALSE(sent[1].postMarked);
  EXPECT_EQ(sent[1].body, "abc");
}

// A thread reads only the errors of its own exchanges: a fresh worker finds none, and taking
// them there leaves the other thread's in place.
TEST_F(HttpTest, AWorkerReadsNoErrorOfAnotherThreadsExchange) {
  service_->SetFault("time.php", Fault::ErrorCode, 210, "x");
  const String url = String::FromUtf8(service_->Base() + "android/gm100/cgi/time.php");
  EXPECT_THROW(Http::Connect(url, nullptr, true), SelkaException);
  ASSERT_EQ(Http::GetErrorText().ToUtf8(), "x");

  // Start values that differ from the expected ones, so a worker that assigned nothing would be
  // noticed.
  int32_t code = -1;
  std::string text = "unread", url2 = "unread";
  std::thread worker([&] {
    code = Http::PopErrorCode();
    text = Http::PopErrorText().ToUtf8();
    url2 = Http::GetErrorUrl().ToUtf8();
  });
  // The worker writes to these locals by reference, so they may be read only after the join.
  worker.join();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(url2, "");
  // The worker popped its own code and text. Had the state been shared, this would read 0 and the
  // text below would be empty.
  EXPECT_EQ(Http::GetErrorCode(), 210);
  EXPECT_EQ(Http::PopErrorText().ToUtf8(), "x");
}

}  // namespace
}  // namespace service_test
