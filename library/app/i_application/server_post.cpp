// The server post: a form of keywords to a web address, waited for frame by frame.

#include <string>
#include <vector>

#include "host/clock/clock.h"
#include "host/net/web_request.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/service/http.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using java::lang::JThread;

namespace {

constexpr int64_t FRAME_MILLIS = 16;
constexpr int64_t NANOS_PER_MILLI = 1'000'000;
constexpr int64_t MILLIS_PER_SECOND = 1000;

// Waits until the request is done or `timeoutSeconds` have passed, testing once a frame, and
// then one frame more; true when the time ran out.
bool CheckTimeOut(const host::WebRequest& request, double timeoutSeconds) {
  const int64_t start = host::MonotonicNanos();
  bool timedOut = false;
  while (!request.IsDone()) {
    const int64_t elapsedMillis = (host::MonotonicNanos() - start) / NANOS_PER_MILLI;
    if (static_cast<double>(elapsedMillis) >= timeoutSeconds * MILLIS_PER_SECOND) {
      util::Log::Info(u"TimeOut");
      timedOut = true;
      break;
    }
    JThread::Sleep(FRAME_MILLIS);
  }
  JThread::Sleep(FRAME_MILLIS);
  return timedOut;
}

}  // namespace

String IApplication::DoProcOnSrv(const String& url, const Array<String>& keys) {
  std::string form;
  for (int32_t i = 0; i < keys.Length(); ++i) {
    if (i > 0) form += '&';
    form +=
        "keyword" + std::to_string(i + 1) + "=" + java::net::URLEncoder::Encode(keys[i]).ToUtf8();
  }
  String reply = u"";
  try {
    host::WebRequest request(io::Http::GetHttpsUrl(url).ToUtf8(),
                             std::vector<uint8_t>(form.begin(), form.end()),
                             static_cast<int>(TIMEOUT_SEC * MILLIS_PER_SECOND));
    // A time-out leaves no reply: the previous post's would pass for this one's answer.
    if (!CheckTimeOut(request, TIMEOUT_SEC) && request.IsDone() && request.Error().empty()) {
      const std::vector<uint8_t> body = request.Body();
      reply = String::FromUtf8(
          std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    }
  } catch (const Exception& e) {
    util::Log::Info(u"server post failed", &e);
  }
  ret_ = reply;
  return reply;
}

String IApplication::GetRetOfSrvProc() {
  Ptr<IApplication> app = GetCurrentApp();
  return app ? app->ret_.Get() : String(u"");
}

}  // namespace selka::tessel::ui
