/*
 * Turns page views into complete addresses, queues them, mirrors the queue in the preferences and
 * sends it from a worker thread. Setup has to come first: until it sets isSetup_, tracking, saving
 * and dispatching return at once. TrackPageView adds at the back of the queue while Run takes from
 * the front, both under lock_. The worker gives up the lock while it sends, so new hits can be
 * queued during a slow request.
 */
#include "library/platform/analytics_tracker.h"

#include <string>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/j_random.h"
#include "library/core/settings.h"
#include "library/io/player_prefs.h"
#include "library/platform/selka_plugin.h"
#include "library/service/http.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::analytics {

using common::cfg::Config;
using native::SelkaPlugin;

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

constexpr char16_t COLLECT_PATH[] = u"/collect";
constexpr char16_t PROTOCOL_VERSION[] = u"?&v=1";
// Put before the saved queue so that even an empty queue is stored as non-empty text. Setup can
// then tell an emptied queue from a first start and does not record the install view again.
constexpr char16_t QUEUE_MARK = u'1';
constexpr char16_t HEX[] = u"0123456789ABCDEF";
constexpr char16_t HEX_LOWER[] = u"0123456789abcdef";
// Clears the sign bit: -1 becomes 2147483647.
constexpr int32_t NON_NEGATIVE = 0x7FFFFFFF;

String Setting(std::string_view key) { return ::Settings::Global().GetString(key, String(u"")); }

// The collection address, none when no host is set.
String CollectAddress() {
  const String host = Setting(AnalyticsTracker::KEY_ANALYTICS_HOST);
  // Null, not empty text, means that collection is off; Setup and TrackPageView both test for it.
  if (host.IsEmpty()) return nullptr;
  return u"https://" + host + COLLECT_PATH;
}

bool Unreserved(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'_' || c == u'.' || c == u'~';
}

// Gives one part more than there are separators, keeping empty ones: "a,,b" split on a comma gives
// "a", "" and "b", and empty text gives one empty part.
std::vector<String> SplitOn(std::u16string_view text, char16_t sep) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    parts.push_back(String::FromUtf16(text.substr(
        start, at == std::u16string_view::npos ? std::u16string_view::npos : at - start)));
    if (at == std::u16string_view::npos) return parts;
    start = at + 1;
  }
}

// Reads the stored queue; a damaged line ends it.
void LoadQueue(const String& stored) {
  Guard hold(AnalyticsTracker::lock_);
  AnalyticsTracker::analyticsBuffer_.clear();
  // Skips the queue mark. The text must not be empty, which Setup checks before the call.
  const std::u16string_view rest = stored.View().substr(1);
  if (rest.empty()) return;
  for (const String& line : SplitOn(rest, u'\n')) {
    const std::vector<String> f = SplitOn(line.View(), u'\t');
    // A line holds address, retry count and date, parted by tabs. Lines before a damaged one are
    // already in the queue when this throws.
    if (f.size() < 3) throw NumberFormatException(u"damaged analytics line");
    AnalyticsTracker::AnalyticsData hit;
    hit.Url = f[0];
    hit.Retry = java::lang::JInteger::ParseInt(f[1]);
    hit.Date = java::lang::JLong::ParseLong(f[2]);
    AnalyticsTracker::analyticsBuffer_.push_back(hit);
  }
}

String LocaleText() {
  Ptr<java::util::JLocale> locale = java::util::JLocale::GetDefault();
  if (!locale) return u"";
  const String country = locale->GetCountry();
  // Gives "en-US" with a country and "en" without one.
  return country.IsNull() || country.IsEmpty() ? locale->GetLanguage()
                                               : locale->GetLanguage() + u"-" + country;
}

}  // namespace

void AnalyticsTracker::Setup() {
  if (isSetup_ || CollectAddress().IsNull()) return;
  // Set before the work because the methods called below do nothing while it is false. It stays
  // set after a failure, so Setup runs once a process.
  isSetup_ = true;
  try {
    const String stored = io::PlayerPrefs::GetString(ANALYTICS_KEY, u"");
    if (!stored.IsEmpty()) {
      LoadQueue(stored);
      DispatchPageView();
      return;
    }
    const String referrer = SelkaPlugin::GetInstallReferrer(nullptr);
    {
      // TrackPageView and MakeClientId take this lock again on the same thread, which is why the
      // mutex is recursive.
      Guard hold(lock_);
      analyticsBuffer_.clear();
      const String library = Setting(KEY_LIBRARY_TRACKING_ID);
      if (!referrer.IsNull() && !referrer.IsEmpty()) {
        // Records the path "/" + package + "/referrer/" + the referrer.
        TrackPageView(true, library, Array<String>::Of({u"referrer", referrer}));
      } else if (!Config::TESSEL_EDITOR && !Config::DEBUG &&
                 Config::APPLI_TYPE == Config::APPLITYPE_ANDROID) {
        TrackPageView(true, library, Array<String>::Of({u"noreferrer", LocaleText()}));
      }
    }
    // Needed even when no view was recorded: it writes the mark that makes the next start skip the
    // install step.
    Save();
    DispatchPageView();
  } catch (const Exception&) {
    // Analytics never stops the start; what was loaded stays queued.
  }
}

void AnalyticsTracker::TrackPageView(bool packageName, const String& id, const Array<String>& p) {
  if (!isSetup_) return;
  const String endpoint = CollectAddress();
  if (endpoint.IsNull()) return;
  std::u16string path;
  if (!p.IsNull()) {
    for (int32_t i = 0; i < p.Length(); i++) {
      if (i > 0) path += u'/';
      // A null part adds nothing but its slash stays: "a", null, "b" gives "a//b".
      if (!p[i].IsNull()) path += p[i].View();
    }
  }
  // The path has to begin with a slash before the package name goes in front; with no parts it
  // becomes "/".
  if (path.empty() || path[0] != u'/') path.insert(path.begin(), u'/');
  if (packageName) path = u"/" + std::u16string(SelkaPlugin::GetPackageName().View()) + path;

  const int32_t seed = static_cast<int32_t>(java::lang::JSystem::CurrentTimeMillis());
  const int32_t z = java::util::JRandom(seed).NextInt() & NON_NEGATIVE;
  const String site = Setting(common::cfg::Config::KEY_PORTAL_BASE);
  // Only the site and the path are encoded, so `id` must already be fit for an address. Encoding
  // also keeps tabs and line breaks in those two from splitting the saved line.
  const String url = endpoint + PROTOCOL_VERSION + u"&tid=" + id + u"&cid=" + MakeClientId() +
                     u"&t=" +
                     String::FromUtf16(HIT_TYPES[static_cast<int32_t>(HitType::PageView)]) +
                     u"&dl=" + Encode(site) + u"&an=" + GetApplicationName() + u"&dp=" +
                     Encode(String::FromUtf16(path)) + u"&z=" + String::FromInt(z);
  {
    Guard hold(lock_);
    AnalyticsData hit;
    hit.Url = url;
    hit.Date = util::ClockTime::GetTime();
    analyticsBuffer_.push_back(hit);
  }
  Save();
}

void AnalyticsTracker::DispatchPageView() {
  if (!isSetup_ || Config::TESSEL_EDITOR) return;
  Ref<java::lang::JThread> sender;
  {
    Guard hold(lock_);
    // A running worker reads the queue afresh on every pass, so no second one is started beside
    // it.
    if (analyticsBuffer_.empty() || thread_) return;
    sender = New<java::lang::JThread>(std::function<void()>(&AnalyticsTracker::Run));
    // Set under the same lock as the test, so two callers cannot both start a worker.
    thread_ = sender;
  }
  // Started outside the lock: its first step takes the lock, and under the virtual clock the
  // start waits until the new thread has run to its first pause.
  sender->Start();
}

void AnalyticsTracker::Save() {
  if (!isSetup_) return;
  ui::IApplication::RunOnUiThread(
      [] {
        try {
          // The text is built when the UI thread gets here, not when Save is called, so it holds
          // the queue as it is by then. One unsent hit gives the mark, the address, a tab, 0, a
          // tab and the date.
          std::u16string text(1, QUEUE_MARK);
          {
            Guard hold(lock_);
            for (size_t i = 0; i < analyticsBuffer_.size(); i++) {
              const AnalyticsData& hit = analyticsBuffer_[i];
              if (i > 0) text += u'\n';
              text += std::u16string(hit.Url.View()) + u'\t' +
                      std::u16string(String::FromInt(hit.Retry).View()) + u'\t' +
                      std::u16string(String::FromInt(hit.Date).View());
            }
          }
          io::PlayerPrefs::SetString(ANALYTICS_KEY, String::FromUtf16(text));
          io::PlayerPrefs::Save();
        } catch (const Exception&) {
        }
      },
      true);
}

void AnalyticsTracker::Run() {
  // Clears thread_ on every way out, exceptions included; otherwise DispatchPageView would take
  // the worker for still running.
  struct Leave {
    ~Leave() {
      Guard hold(lock_);
      thread_ = nullptr;
    }
  } leave;
  for (;;) {
    String url;
    {
      Guard hold(lock_);
      if (analyticsBuffer_.empty()) return;
      // Copied so that the request can run without the lock.
      url = analyticsBuffer_.front().Url;
    }
    try {
      New<io::HttpObject>(false)->Connect(url, nullptr, false);
    } catch (const Exception& e) {
      {
        Guard hold(lock_);
        // The queue may have changed during the request, so the count goes up only if the same
        // address is still in front. Retry is saved with the hit but does not limit the attempts
        // here.
        if (!analyticsBuffer_.empty() && analyticsBuffer_.front().Url == url) {
          analyticsBuffer_.front().Retry++;
        }
      }
      Save();
      util::Log::Info(u"[AnalyticsTracker] ", &e);
      return;
    }
    {
      Guard hold(lock_);
      if (!analyticsBuffer_.empty() && analyticsBuffer_.front().Url == url) {
        analyticsBuffer_.erase(analyticsBuffer_.begin());
      }
    }
    // Saved after each hit, so that a restart does not send it again.
    Save();
  }
}

// One generator for the process, so that ids made in the same millisecond still differ.
String AnalyticsTracker::MakeClientId() {
  static java::util::JRandom* shared = new java::util::JRandom();
  Guard hold(lock_);
  java::util::JRandom& random = *shared;
  std::u16string id;
  for (int32_t i = 0; i < 32; i++) {
    // Dashes before these digits give groups of 8, 4, 4, 4 and 12.
    if (i == 8 || i == 12 || i == 16 || i == 20) id += u'-';
    // The low four bits give 0 to 15 even when the random number is negative.
    int32_t digit = random.NextInt() & 0xF;
    if (i == 12) digit = 4;                  // version 4: random
    if (i == 16) digit = 8 | (digit & 0x3);  // the variant of RFC 4122
    id += HEX_LOWER[digit];
  }
  return String::FromUtf16(id);
}

String AnalyticsTracker::Encode(const String& url) {
  if (url.IsNull()) return u"";
  std::u16string out;
  // Works on UTF-8 bytes, so a space becomes "%20" and "é" becomes "%C3%A9". The byte is unsigned,
  // which keeps the index into HEX within 0 to 15.
  for (unsigned char byte : url.ToUtf8()) {
    if (byte < 0x80 && Unreserved(static_cast<char16_t>(byte))) {
      out += static_cast<char16_t>(byte);
    } else {
      out += u'%';
      out += HEX[byte >> 4];
      out += HEX[byte & 0xF];
    }
  }
  return String::FromUtf16(out);
}

String AnalyticsTracker::GetApplicationName() {
  const String package = SelkaPlugin::GetPackageName();
  if (package.IsNull()) return u"";
  // "com.example.game" gives "game"; a name without a dot is returned whole.
  const size_t dot = package.View().rfind(u'.');
  return dot == std::u16string_view::npos ? package
                                          : String::FromUtf16(package.View().substr(dot + 1));
}

}  // namespace selka::tessel::analytics
