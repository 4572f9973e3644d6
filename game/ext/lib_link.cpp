// The helper library's links outside the game: the terms, FAQ and payment-help pages, the
// service's server scripts, and the page views counted by the analytics service.

#include "game/analytics/analytics_tracker.h"
#include "game/ext/lib.h"
#include "library/app/form/form_base.h"
#include "library/core/settings.h"
#include "library/core/values/secure_string.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/service/http.h"
#include "library/util/config.h"

namespace marrowtide::ext::util {

namespace {

using selka::common::cfg::Config;
using selka::tessel::util::Language;

// Pages of the maker's portal always use the phone segment.
constexpr char16_t PAGE_PLATFORM[] = u"android";
constexpr char16_t SCHEME[] = u"https://";
// The package flag of a counted page view: put the page under the application's package.
constexpr int32_t PAGE_IN_PACKAGE = 1;

String Setting(std::string_view key) { return Settings::Global().GetString(key, u""); }

String Pid() { return String::FromInt(Config::PID); }

// The platform segment of a script address.
String ScriptPlatform() {
  switch (Config::APPLI_TYPE) {
    case Config::APPLITYPE_DOCOMO:
      return u"docomo";
    case Config::APPLITYPE_SOFTBANK:
      return u"softbank";
    case Config::APPLITYPE_ANDROID:
    case Config::APPLITYPE_IPHONE:
      return u"android";
    default:
      return u"";
  }
}

Ref<selka::tessel::util::SecureString>& Host() {
  static auto* host = new Ref<selka::tessel::util::SecureString>();
  return *host;
}

}  // namespace

String Lib::GetNotesUrl() {
  const String page =
      Language::Japanese() ? String(u"/policy/app_gm") : String(u"/en/policy/app_gm");
  return Setting(Config::KEY_PORTAL_BASE) + PAGE_PLATFORM + page + Pid() + u"_kiyaku.html";
}

String Lib::GetFAQUrl() {
  const String page = Language::Japanese() ? String(u"/faq/faq_gm") : String(u"/en/faq/faq_gm");
  return Setting(Config::KEY_PORTAL_BASE) + PAGE_PLATFORM + page + Pid() + u".html#billing";
}

String Lib::GetDeclinedPaymentsUrl() {
  const String query = Language::Japanese() ? String(u"hl=ja&ref_topic=6046241")
                                            : String(u"hl=en&ref_topic=6046241");
  return Setting(KEY_STORE_HELP_BASE) + u"/googleplay/answer/1267137?" + query;
}

void Lib::OpenNotesPage(Ptr<selka::tessel::form::FormBase> form) {
  if (selka::tessel::ui::Canvas::OpenBrowser(GetNotesUrl())) return;
  if (!form) return;
  if (!pageFailedDialog_) MissingHook("Lib::pageFailedDialog_");
  form->Push(pageFailedDialog_());
}

void Lib::SetHost(const String& host) {
  // No host: the game plays offline again.
  if (host.IsNull() || host.IsEmpty()) {
    Host() = nullptr;
    return;
  }
  String address = String(SCHEME) + host;
  if (!address.View().ends_with(u"/")) address = address + u"/";
  Host() = New<selka::tessel::util::SecureString>(address);
}

String Lib::GetHost() { return Host() ? Host()->Get() : String(); }

String Lib::GetPhpUrl(const String& cgi) {
  return GetHost() + ScriptPlatform() + u"/gm" + Pid() + u"/cgi/" + cgi;
}

Array<int8_t> Lib::ConnectPHP(const String& cgi) {
  return selka::tessel::io::Http::Connect(GetPhpUrl(cgi), nullptr, false);
}

String Lib::GetAccessPath(const String& directory, const String& title) {
  String path =
      (Language::English() ? String(u"en") : String(u"ja")) + u"/" + directory + u"/" + title;
  if (Config::DEBUG) path = String(u"debug/") + path;
  return path;
}

void Lib::AccessCounter(const String& directory, const String& title) {
  try {
    analytics::AnalyticsTracker::TrackPageView(
        PAGE_IN_PACKAGE, Array<String>::Of({GetAccessPath(directory, title)}));
  } catch (const Exception&) {
    // A page view that cannot be queued is only not counted.
  }
}

}  // namespace marrowtide::ext::util
