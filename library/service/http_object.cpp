/*
 * Carries one HTTP exchange from address to blocks, or to an exception. Connect repeats Attempt
 * for as long as a transport failure is followed by a yes to the retry question. Attempt passes
 * StartRequest, PollDone and ResultStep to the UI thread in that order, and ResultStep leaves its
 * outcome in error_, askRetry_ and the error fields for the worker to raise. A time-out and
 * Interrupt both end the wait by taking http_ away under requestLock_, and interrupted_ tells the
 * two apart.
 */
#include <cstring>

#include "host/net/web_request.h"
#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/calendar.h"
#include "library/lang/language.h"
#include "library/platform/selka_plugin.h"
#include "library/service/connection_retry.h"
#include "library/service/http.h"
#include "library/service/selka_base/text.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::io {

using common::cfg::Config;
using java::lang::InterruptedException;
using java::lang::JString;
using java::lang::JSystem;
using java::lang::JThread;
using java::util::JCalendar;
using native::SelkaPlugin;
using ui::Dialog;
using ui::IApplication;
using util::Language;
using util::Log;
using util::SelkaException;
using util::StringUtil;

namespace {

// clang-format off
constexpr char16_t DEFAULT_ERROR_JA[] = u"通信を許可し電波状況<br>を確認して下さい";
constexpr char16_t DEFAULT_ERROR_EN[] = u"Make sure to allow connection to network and<br>check your signal quality.";
constexpr char16_t RETRY_MESSAGE_JA[] = u"ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性があります。";
constexpr char16_t RETRY_MESSAGE_EN[] = u"Failure to network connection. \nOr radio waves do not, there is a possibility that the communication is not permitted.";
constexpr char16_t INTERNET_OFF[] = u"インターネット通信は無効です！。Config.INTERNETを確認してください。";
// clang-format on

// Scores are kept on the device: their query is answered here without a request.
constexpr char16_t SCORE_CGI[] = u"get_score.php";
constexpr char SCORE_REPLY[] = "OK\n0,0";
constexpr int32_t HEADER_BYTES = 2;
constexpr int32_t BLOCK_LENGTH_BYTES = 4;

void Trace(int32_t step) {
  SelkaPlugin::LogAndroidOnly(u"[HttpObject._connect] " + String::FromInt(step));
}

bool Contains(const String& text, std::u16string_view part) {
  return !text.IsNull() && text.View().find(part) != std::u16string_view::npos;
}

String Utf8Of(const Array<int8_t>& bytes, int32_t from) {
  const int32_t length = bytes.Length() - from;
  // Covers a start at or past the end, as with a two-byte error reply that has nothing after its
  // header.
  if (length <= 0) return u"";
  return String::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes.Data()) + from, length));
}

Array<int8_t> Slice(const Array<int8_t>& bytes, int32_t from, int32_t length) {
  Array<int8_t> block(length);
  if (length > 0) std::memcpy(block.Data(), bytes.Data() + from, static_cast<size_t>(length));
  return block;
}

String TwoDigits(int32_t value) {
  return value < 10 ? u"0" + String::FromInt(value) : String::FromInt(value);
}

// The error reply "NG", a code line and a message line in which "|" marks line breaks. A first
// line that is no number leaves the general code and shows the whole rest, tags defused.
void ReadErrorReply(const Array<int8_t>& body, int32_t consumed, HttpObject::Reply& reply) {
  // Keeps the reply whole, header included. ResultStep also uses the presence of this text to tell
  // an error reply from one that was too short.
  reply.errorTextOrg = Utf8Of(body, 0);
  const String rest = Utf8Of(body, consumed);
  const Array<String> lines = StringUtil::Split(rest, u"\n");
  try {
    if (lines.Length() == 0) throw NumberFormatException(u"no code");
    // For "NG\n12\nFull|Try later" the rest starts at byte 3, the code is 12 and the text is
    // "Full" and "Try later" on two lines. Lines after the second are ignored.
    reply.errorCode = java::lang::JInteger::ParseInt(lines[0]);
    if (lines.Length() > 1) reply.errorText = StringUtil::Replace(lines[1], u"|", u"\n");
  } catch (const NumberFormatException&) {
    reply.errorCode = Http::HTTP_NG;
    // For "NG\n<b>Busy</b>" the code is -98 and the text "(b)Busy(/b)".
    String text = StringUtil::Replace(rest, u"<", u"(");
    text = StringUtil::Replace(text, u">", u")");
    reply.errorText = StringUtil::Replace(text, u"\n", u" ");
  }
  if (Config::PRINT) {
    Log::Info(u"Http\t\t[error]" + String::FromInt(reply.errorCode) + u":" + reply.errorText);
  }
  reply.refused = true;
  reply.error = std::make_exception_ptr(SelkaException(u"http error", reply.errorText, nullptr));
}

}  // namespace

HttpObject::HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}

HttpObject::~HttpObject() = default;

HttpObject::Reply HttpObject::ReadReply(const Array<int8_t>& body, bool check, bool split) {
  Reply reply;
  const int32_t total = body.IsNull() ? 0 : body.Length();
  int32_t consumed = 0;
  if (check) {
    if (total < HEADER_BYTES) {
      reply.refused = true;
      reply.error =
          std::make_exception_ptr(IOException(u"response " + String::FromInt(total) + u" bytes"));
      return reply;
    }
    // The third byte is skipped without being tested. A bare "OK" has no such byte, so consumed
    // stays at 2, equals total, and the loop below does not run.
    consumed = total > HEADER_BYTES ? HEADER_BYTES + 1 : HEADER_BYTES;
    if (body[0] != 'O' || body[1] != 'K') {
      ReadErrorReply(body, consumed, reply);
      return reply;
    }
  }
  std::vector<Array<int8_t>> blocks;
  while (consumed < total) {
    if (!split) {
      blocks.push_back(Slice(body, consumed, total - consumed));
      break;
    }
    // Bytes that remain after the length field. With 10 bytes in all and 3 consumed, left is 3, so
    // a block of 3 fits and one of 4 is refused; a negative value means that the length field
    // itself is cut off.
    const int32_t left = total - consumed - BLOCK_LENGTH_BYTES;
    if (left < 0) {
      reply.error = std::make_exception_ptr(IOException(u"block length cut off"));
      return reply;
    }
    uint32_t length = 0;
    for (int32_t i = 0; i < BLOCK_LENGTH_BYTES; ++i) {
      // Most significant byte first: 0, 0, 1, 2 gives 258. The cast to uint8_t stops a negative
      // byte from setting the higher bits by sign extension.
      length = length << 8 | static_cast<uint8_t>(body[consumed + i]);
    }
    const int32_t n = static_cast<int32_t>(length);
    // A length with its top bit set arrives here as a negative number. Zero is allowed and gives
    // an empty block; the loop still advances by the four length bytes.
    if (n < 0 || n > left) {
      reply.error = std::make_exception_ptr(
          IOException(u"block of " + String::FromInt(n) + u" bytes in " + String::FromInt(left)));
      return reply;
    }
    blocks.push_back(Slice(body, consumed + BLOCK_LENGTH_BYTES, n));
    consumed += BLOCK_LENGTH_BYTES + n;
  }
  // Without split there is exactly one block, even for an empty body; with split there may be
  // none.
  if (blocks.empty() && !split) blocks.push_back(Array<int8_t>(0));
  reply.blocks = Blocks(static_cast<int32_t>(blocks.size()));
  for (size_t i = 0; i < blocks.size(); ++i) reply.blocks[static_cast<int32_t>(i)] = blocks[i];
  return reply;
}

String HttpObject::GetTimeStampParam() {
  Ref<JCalendar> calendar = JCalendar::GetInstance();
  calendar->SetTimeInMillis(util::ClockTime::GetTime());
  return u"_ts=" + String::FromInt(calendar->Get(JCalendar::YEAR)) +
         TwoDigits(calendar->Get(JCalendar::MONTH) + 1) +
         TwoDigits(calendar->Get(JCalendar::DATE)) +
         TwoDigits(calendar->Get(JCalendar::HOUR_OF_DAY)) +
         TwoDigits(calendar->Get(JCalendar::MINUTE)) + TwoDigits(calendar->Get(JCalendar::SECOND));
}

Blocks HttpObject::Connect(const String& url, const Array<int8_t>& send, bool check, bool split) {
  for (int32_t shown = 0;; ++shown) {
    try {
      return Attempt(url, send, check, split);
    } catch (const Exception&) {
      // askRetry_ is set only by ResultStep, for a time-out or a request error, so refused,
      // unreadable and interrupted replies go straight to the caller. Each retry is a complete
      // Attempt with a new time stamp and cleared errors, and shown counts the questions already
      // asked.
      if (!askRetry_ || !AskRetry(shown)) throw;
    }
  }
}

Array<int8_t> HttpObject::Connect(const String& url, const Array<int8_t>& send, bool check) {
  const Blocks blocks = Connect(url, send, check, false);
  return blocks.Length() > 0 ? blocks[0] : Array<int8_t>(0);
}

// Only transport failures come here; the player decides whether to try once more.
bool HttpObject::AskRetry(int32_t shown) {
  return system::AskConnectionRetry(shown, RETRY_MESSAGE_JA, RETRY_MESSAGE_EN);
}

void HttpObject::ResetErrors() {
  errorText_.Set(nullptr);
  errorUrl_.Set(nullptr);
  errorTextOrg_.Set(nullptr);
  error_ = nullptr;
  errorCode_ = Http::HTTP_OK;
  interrupted_ = false;
}

Blocks HttpObject::Attempt(const String& given, const Array<int8_t>& send, bool check, bool split) {
  askRetry_ = false;
  Trace(1);
  // Answers at once, before ResetErrors, so the error fields keep their former values. The block
  // is the whole constant with its "OK" line, since it does not pass through ReadReply.
  if (Contains(given, SCORE_CGI)) {
    Array<int8_t> block(static_cast<int32_t>(std::strlen(SCORE_REPLY)));
    std::memcpy(block.Data(), SCORE_REPLY, std::strlen(SCORE_REPLY));
    return Blocks::Of({block});
  }
  ResetErrors();
  String url = given + (Contains(given, u"?") ? u"&" : u"?") + GetTimeStampParam();
  if (Config::TRACE_URL && Config::PRINT) Log::Info(u"[URL] " + url);
  Array<int8_t> body = send;
  // A null body stays null and so remains a GET, while an empty one becomes the four mark bytes.
  // The mark goes into a new array, most significant byte first (49 96 02 D2 in hex), so the
  // caller's array is unchanged and a retry does not add a second mark.
  if (!send.IsNull() && Http::GetPostMark()) {
    body = Array<int8_t>(send.Length() + 4);
    if (send.Length() > 0)
      std::memcpy(body.Data(), send.Data(), static_cast<size_t>(send.Length()));
    for (int32_t i = 0; i < 4; ++i) {
      body[send.Length() + i] = static_cast<int8_t>(POST_MARK_VALUE >> (8 * (3 - i)));
    }
  }
  Trace(2);
  Blocks blocks;
  try {
    // Taken before the hand-over to the UI thread, so time spent waiting for that thread counts
    // towards the time-out.
    const int64_t start = JSystem::CurrentTimeMillis();
    if (!Config::INTERNET) throw IOException(INTERNET_OFF);
    url = Http::GetHttpsUrl(url);
    // The steps capture locals of this function by reference, so each must have finished before
    // RunOnUiThread returns.
    IApplication::RunOnUiThread([&] { StartRequest(url, body); }, true);
    Trace(3);
    while (!IApplication::RunOnUiThread([&] { return PollDone(start); }, true)) {
      Trace(4);
      JThread::Sleep(POLL_MILLIS);
    }
    Trace(5);
    IApplication::RunOnUiThread([&] { ResultStep(check, split, blocks); }, true);
    // The failure was stored on the UI thread and is raised here, on the worker that asked for the
    // exchange.
    if (error_) std::rethrow_exception(error_);
  } catch (const Exception&) {
    errorUrl_.Set(url);
    // Transport failures and unreadable replies leave the code at 0 and get the general one here.
    // A code sent by the service stays, unless it is 0 itself.
    if (errorCode_ == Http::HTTP_OK) errorCode_ = Http::HTTP_NG;
    DisposeRequest();
    throw;
  } catch (const ThreadAbort&) {
    DisposeRequest();
    throw;
  }
  DisposeRequest();
  Trace(6);
  return blocks;
}

void HttpObject::StartRequest(const String& url, const Array<int8_t>& body) {
  // Stays empty for a null body, which keeps a GET distinct from a POST with no bytes.
  std::optional<std::vector<uint8_t>> bytes;
  if (!body.IsNull()) {
    bytes.emplace(reinterpret_cast<const uint8_t*>(body.Data()),
                  reinterpret_cast<const uint8_t*>(body.Data()) + body.Length());
  }
  auto request =
      std::make_unique<host::WebRequest>(url.ToUtf8(), std::move(bytes), timeoutMillis.load());
  std::lock_guard guard(requestLock_);
  http_ = std::move(request);
}

bool HttpObject::PollDone(int64_t start) {
  // Declared before the guard, so it is destroyed after the lock is released, and the request's
  // destructor does not run under requestLock_.
  std::unique_ptr<host::WebRequest> expired;
  std::lock_guard guard(requestLock_);
  // An absent request also counts as done, because Interrupt has taken it. Completion is tested
  // before the clock, so a reply that is already there wins over an elapsed time-out.
  if (!http_ || http_->IsDone()) return true;
  if (JSystem::CurrentTimeMillis() - start < timeoutMillis.load()) return false;
  expired = std::move(http_);
  return true;
}

void HttpObject::ResultStep(bool check, bool split, Blocks& blocks) {
  // Must come before the test of http_: Interrupt empties that too, and the exchange would
  // otherwise be reported as a time-out and might offer a retry.
  if (interrupted_) {
    error_ = std::make_exception_ptr(InterruptedException(u"interrupted"));
    askRetry_ = false;
    return;
  }
  std::vector<uint8_t> body;
  {
    std::lock_guard guard(requestLock_);
    if (!http_) {
      error_ = std::make_exception_ptr(IOException(u"timeout"));
      askRetry_ = IsRetryEnable;
      return;
    }
    const std::string failure = http_->Error();
    if (!failure.empty()) {
      error_ = std::make_exception_ptr(IOException(String::FromUtf8(failure)));
      askRetry_ = IsRetryEnable;
      return;
    }
    body = http_->Body();
  }
  Array<int8_t> bytes(static_cast<int32_t>(body.size()));
  if (!body.empty()) std::memcpy(bytes.Data(), body.data(), body.size());
  Reply reply = ReadReply(bytes, check, split);
  if (reply.error) {
    // A reply shorter than its header is refused as well but carries no text, so the error text
    // stays null and GetErrorText gives the default advice.
    if (reply.refused && !reply.errorTextOrg.IsNull()) {
      errorTextOrg_.Set(reply.errorTextOrg);
      errorText_.Set(reply.errorText);
      errorCode_ = reply.errorCode;
    }
    error_ = reply.error;
    return;
  }
  blocks = reply.blocks;
}

void HttpObject::DisposeRequest() {
  // The request is released on the UI thread. Exceptions are swallowed because Attempt calls this
  // while handling a failure, which must reach the caller unchanged.
  try {
    IApplication::RunOnUiThread(
        [this] {
          std::unique_ptr<host::WebRequest> old;
          std::lock_guard guard(requestLock_);
          old = std::move(http_);
        },
        true);
  } catch (const Exception&) {
  }
}

void HttpObject::Interrupt() {
  // Set before the request is taken away, so that a poll which finds no request leads to a
  // ResultStep that already sees the flag.
  interrupted_ = true;
  {
    std::unique_ptr<host::WebRequest> old;
    std::lock_guard guard(requestLock_);
    old = std::move(http_);
  }
  errorUrl_.Set(nullptr);
  errorCode_ = Http::HTTP_NG;
}

bool HttpObject::IsConnect() const {
  std::lock_guard guard(requestLock_);
  return http_ != nullptr;
}

String HttpObject::GetErrorText() const {
  const String text = errorText_.Get();
  // Only null selects the default advice; an empty message from the service is returned as it is.
  // An object without any error therefore gives the advice too.
  if (!text.IsNull()) return text;
  if (Language::Japanese()) return Language::TranslateText(DEFAULT_ERROR_JA, false);
  return DEFAULT_ERROR_EN;
}

int32_t HttpObject::PopErrorCode() { return errorCode_.exchange(0); }

// Clears the text but not the code or the address. A second call returns the default advice, not
// an empty text.
String HttpObject::PopErrorText() {
  const String text = GetErrorText();
  errorText_.Set(nullptr);
  return text;
}

String HttpObject::PopErrorUrl() { return errorUrl_.Exchange(nullptr); }

}  // namespace selka::tessel::io
