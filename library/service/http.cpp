/*
 * Gives each calling thread a connection object of its own, so that its errors are not mixed with
 * another thread's. Connect puts a fresh object in the shared table, runs the exchange with the
 * table unlocked, and marks the entry idle when it leaves. The entry keeps its object after that,
 * which is how the error getters can still answer once Connect has returned or thrown. The table
 * and its flags are touched only under lock_.
 */
#include "library/service/http.h"

#include <algorithm>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/settings.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::io {

using common::cfg::Config;
using java::lang::JThread;
using native::SelkaPlugin;
using ui::IApplication;
using util::StringUtil;

namespace {

// clang-format off
constexpr char16_t UI_THREAD_WARNING[] = u"UIスレッドで通信が行われました。\niOS版ではフリーズします。\n";
// clang-format on
constexpr int32_t TOAST_LONG = 1;

// -1 leaves the mark to the configuration.
thread_local int postMarkOverride = -1;

}  // namespace

// The choice holds for the calling thread alone, and this call cannot bring back -1, so later
// changes of Config::POST_MARK no longer reach that thread.
void Http::SetPostMark(bool on) { postMarkOverride = on ? 1 : 0; }

bool Http::GetPostMark() {
  return postMarkOverride < 0 ? Config::POST_MARK.load() : postMarkOverride == 1;
}

// The calling thread's entry comes to the front with a fresh connection object; a new entry
// may push out the idle one nearest the end.
Ref<HttpObject> Http::MakeHttp() {
  Ref<JThread> self = JThread::CurrentThread();
  std::lock_guard guard(lock_);
  auto& table = httpThreads_;
  auto found = std::find_if(table.begin(), table.end(),
                            [&](const HttpThread& entry) { return entry.thread_ == self; });
  if (found != table.end()) {
    // Moves the entry to the front and keeps the others in order: A, B, C with C found becomes C,
    // A, B.
    std::rotate(table.begin(), found, found + 1);
  } else {
    table.insert(table.begin(), HttpThread{self, nullptr, false});
    if (static_cast<int32_t>(table.size()) > TABLE_LIMIT) {
      // Searches from the back and stops before index 0, so the entry just inserted is never the
      // one erased. When every other entry is busy nothing is erased, and the table stays above
      // the limit.
      for (auto it = table.end(); it != table.begin() + 1;) {
        --it;
        if (!it->connect_) {
          table.erase(it);
          break;
        }
      }
    }
  }
  // A new object for each call starts without the errors of the thread's previous exchange.
  table.front().http_ = New<HttpObject>(IsRetryEnable.load());
  table.front().connect_ = true;
  return table.front().http_;
}

void Http::Release() {
  Ref<JThread> self = JThread::CurrentThread();
  std::lock_guard guard(lock_);
  auto& table = httpThreads_;
  auto found = std::find_if(table.begin(), table.end(),
                            [&](const HttpThread& entry) { return entry.thread_ == self; });
  if (found == table.end()) return;
  found->connect_ = false;
  std::rotate(table.begin(), found, found + 1);
}

Ref<HttpObject> Http::GetHttp() {
  Ref<JThread> self = JThread::CurrentThread();
  std::lock_guard guard(lock_);
  // Only the thread's own entry: another thread's errors belong to that thread's request.
  for (const HttpThread& entry : httpThreads_) {
    if (entry.thread_ == self) return entry.http_;
  }
  return nullptr;
}

Blocks Http::Connect(const String& url, const Array<int8_t>& send, bool check, bool split) {
  Ref<HttpObject> http = MakeHttp();
  // The destructor also runs when the exchange throws, so the entry is idle again before the
  // caller handles the failure.
  struct Releaser {
    ~Releaser() { Release(); }
  } release;
  if (Config::DEBUG) {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (app && app->CheckUiThread()) {
      SelkaPlugin::ShowToast(String(UI_THREAD_WARNING) + url, TOAST_LONG);
    }
  }
  return http->Connect(url, send, check, split);
}

Array<int8_t> Http::Connect(const String& url, const Array<int8_t>& send, bool check) {
  const Blocks blocks = Connect(url, send, check, false);
  return blocks.Length() > 0 ? blocks[0] : Array<int8_t>(0);
}

int32_t Http::GetErrorCode() {
  Ref<HttpObject> http = GetHttp();
  return http ? http->GetErrorCode() : 0;
}

String Http::GetErrorText() {
  Ref<HttpObject> http = GetHttp();
  return http ? http->GetErrorText() : String(u"");
}

String Http::GetErrorText2() {
  Ref<HttpObject> http = GetHttp();
  return http ? http->GetErrorText2() : String(u"");
}

String Http::GetErrorUrl() {
  Ref<HttpObject> http = GetHttp();
  return http ? http->GetErrorUrl() : String(u"");
}

int32_t Http::PopErrorCode() {
  Ref<HttpObject> http = GetHttp();
  return http ? http->PopErrorCode() : 0;
}

String Http::PopErrorText() {
  Ref<HttpObject> http = GetHttp();
  return http ? http->PopErrorText() : String(u"");
}

String Http::PopErrorUrl() {
  Ref<HttpObject> http = GetHttp();
  return http ? http->PopErrorUrl() : String(u"");
}

// Takes lock_ first and each object's requestLock_ inside it, so code holding requestLock_ must
// not call anything that takes lock_. A failure in one entry is swallowed so that the remaining
// ones are still interrupted.
void Http::Interrupt() {
  std::lock_guard guard(lock_);
  for (const HttpThread& entry : httpThreads_) {
    if (!entry.connect_ || !entry.http_) continue;
    try {
      entry.http_->Interrupt();
    } catch (const Exception&) {
    }
  }
}

std::vector<std::pair<String, String>> Http::HTTP_TO_HTTPS() {
  std::vector<std::pair<String, String>> table;
  const String pairs = ::Settings::Global().GetString(KEY_HTTPS_HOSTS, u"");
  for (const String& pair : StringUtil::Split(pairs, u",", true)) {
    // Only a pair with exactly two parts and a non-empty old name counts; an entry "a" without "="
    // is skipped.
    const auto names = StringUtil::Split(pair, u"=");
    if (names.Length() == 2 && !names[0].IsEmpty()) table.emplace_back(names[0], names[1]);
  }
  return table;
}

String Http::GetHttpsUrl(const String& url) {
  if (!Config::HTTPS || url.IsNull()) return url;
  String result = url;
  // Each pair works on the result of the one before, so with "a=b,b=c" the order in the setting
  // matters.
  for (const auto& [old, renamed] : HTTP_TO_HTTPS()) {
    result = StringUtil::Replace(result, old, renamed);
  }
  return StringUtil::Replace(result, u"http://", u"https://");
}

}  // namespace selka::tessel::io
