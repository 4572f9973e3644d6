#include "library/platform/notify_manager.h"

#include <algorithm>

#include "host/store/data_folder.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/calendar.h"
#include "library/lang/language.h"
#include "library/platform/selka_plugin.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::native {

using Cfg = common::cfg::Config;
using io::Http;
using java::lang::JThread;
using java::net::URLEncoder;
using java::util::JLocale;
using system::SelkaBase;
using tessel::util::Language;
using tessel::util::Log;

namespace {

constexpr int32_t LOCAL_LEVEL = 0;
constexpr int32_t PUSH_LEVEL = 1;
constexpr int32_t PUSH_ID = 100;

// The engine's preferences, not the library's namespaced wrapper: the queue is the process's.
host::Preferences& EnginePreferences() { return host::DataFolder::Current().EnginePreferences(); }

bool IsWhite(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

std::vector<String> SplitLines(const String& text) {
  std::vector<String> lines;
  if (text.IsNull()) return lines;
  const std::u16string_view view = text.View();
  size_t start = 0;
  while (start <= view.size()) {
    size_t end = view.find(u'\n', start);
    if (end == std::u16string_view::npos) end = view.size();
    if (end > start) lines.push_back(String::FromUtf16(view.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

// One stored line a text: a line break inside a text would come back as two texts.
String OneLine(const String& text) {
  std::u16string line(text.IsNull() ? std::u16string_view() : text.View());
  std::replace_if(
      line.begin(), line.end(), [](char16_t c) { return c == u'\n' || c == u'\r'; }, u' ');
  return String::FromUtf16(line);
}

bool InPlay() {
  Ptr<SelkaBase> service = SelkaBase::GetInstance();
  return service && service->isPlaying_;
}

String OrLanguageCode(const String& code) {
  return code.IsNull() || code.IsEmpty() ? Language::GetLanguageCode() : code;
}

}  // namespace

Ref<NotifyManager> NotifyManager::instance_;

NotifyManager::NotifyManager() {
  instance_ = Ref<NotifyManager>(this);
  const std::string stored = EnginePreferences().GetString(String(NOTIFY_DATA_PREFS).ToUtf8(), "");
  values_ = SplitLines(String::FromUtf8(stored));
  filterLevel_ = static_cast<FilterLevel>(SelkaPlugin::GetNotificationFilter());
}

NotifyManager::~NotifyManager() = default;

Ptr<NotifyManager> NotifyManager::GetInstance() { return instance_; }

// "@level" followed by white space, at the start or after white space.
bool NotifyManager::HoldsLevel(const String& customField) {
  if (customField.IsNull()) return false;
  const std::u16string_view view = customField.View();
  const std::u16string_view mark = u"@level";
  for (size_t at = view.find(mark); at != std::u16string_view::npos; at = view.find(mark, at + 1)) {
    const bool startsWord = at == 0 || IsWhite(view[at - 1]);
    const size_t after = at + mark.size();
    if (startsWord && after < view.size() && IsWhite(view[after])) return true;
  }
  return false;
}

void NotifyManager::SendString(int64_t delay, const String& text, const String& customField) {
  SendString(0, delay, text, customField);
}

void NotifyManager::SendString(int32_t id, int64_t delay, const String& text,
                               const String& customField) {
  String field = customField.IsNull() ? String(u"") : customField;
  if (!HoldsLevel(field)) field = u"@level " + String::FromInt(LOCAL_LEVEL) + u" " + field;
  SelkaPlugin::SendNotification(delay, text, u"@id " + String::FromInt(id) + u" " + field);
}

void NotifyManager::SendText(int64_t delay, const String& text, const String& customField) {
  SendText(0, delay, text, customField);
}

void NotifyManager::SendText(int32_t id, int64_t delay, const String& text,
                             const String& customField) {
  const String field = customField.IsNull() ? String(u"") : customField;
  SendString(0, delay, text, u"@id " + String::FromInt(id) + u" @multiline on " + field);
}

void NotifyManager::SendPushString(const String& friendId, const String& text,
                                   const String& customField) {
  SendPushString(PUSH_ID, friendId, text, customField);
}

void NotifyManager::SendPushString(int32_t id, const String& friendId, const String& text,
                                   const String& customField) {
  String field = customField.IsNull() ? String(u"") : customField;
  if (!HoldsLevel(field)) field = u"@level " + String::FromInt(PUSH_LEVEL) + u" " + field;
  Ptr<SelkaBase> service = SelkaBase::GetInstance();
  if (!service) return;
  const String push = u"@id " + String::FromInt(id) + u"@text " + text + u" " + field;
  service->ConnectNotificationSend(friendId, push, id == -1 ? String() : String::FromInt(id));
}

void NotifyManager::SendPushText(const String& friendId, const String& text,
                                 const String& customField) {
  SendPushText(PUSH_ID, friendId, text, customField);
}

void NotifyManager::SendPushText(int32_t id, const String& friendId, const String& text,
                                 const String& customField) {
  const String field = customField.IsNull() ? String(u"") : customField;
  SendPushString(PUSH_ID, friendId, text,
                 u"@id " + String::FromInt(id) + u" @multiline on " + field);
}

void NotifyManager::DoNotify() {
  if (!InPlay()) return;
  SelkaPlugin::CancelNotifications(false, true);
  OnNotify();
}

void NotifyManager::DoCancel() { SelkaPlugin::CancelNotifications(true, InPlay()); }

String NotifyManager::GetValue(int32_t index) const {
  if (index < 0 || index >= GetValuesNum()) return nullptr;
  return values_[static_cast<size_t>(index)];
}

void NotifyManager::RemoveValues(const std::vector<int32_t>& indicies) {
  std::vector<bool> flagged(values_.size(), false);
  for (const int32_t index : indicies) {
    if (index >= 0 && index < GetValuesNum()) flagged[static_cast<size_t>(index)] = true;
  }
  for (size_t i = values_.size(); i-- > 0;) {
    if (flagged[i]) values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  SaveValues();
}

// The queued texts stay as delivered; only the stored copy has its line breaks made spaces.
void NotifyManager::SaveValues() {
  try {
    String joined = u"";
    for (size_t i = 0; i < values_.size(); ++i) {
      if (i > 0) joined += u"\n";
      joined += OneLine(values_[i]);
    }
    EnginePreferences().SetString(String(NOTIFY_DATA_PREFS).ToUtf8(), joined.ToUtf8());
  } catch (const std::exception& e) {
    Log::Info(u"[NotifyManager.SaveValues] " + String::FromUtf8(e.what()));
  }
}

void NotifyManager::ClearValues() {
  values_.clear();
  SaveValues();
}

void NotifyManager::UpdateValues() {
  try {
    if (!SelkaBase::GetInstance()) return;
    AppendValues(SelkaPlugin::GetNotificationData());
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

void NotifyManager::AppendValues(const Array<String>& delivered) {
  if (delivered.IsNull() || delivered.Length() == 0) return;
  for (const String& text : delivered) values_.push_back(text);
  SaveValues();
  SelkaPlugin::RemoveNotificationData();
  OnReceiveValue();
}

void NotifyManager::SetFilterLevel(FilterLevel level) {
  filterLevel_ = level;
  SelkaPlugin::SetNotificationFilter(static_cast<int32_t>(level));
}

void NotifyManager::RegistFcmToken() {
  New<JThread>([] { RegisterToken(); })->Start();
}

void NotifyManager::RegisterToken() {
  try {
    const String token = SelkaPlugin::GetGCMRegistrationId();
    if (token.IsNull() || token.IsEmpty()) return;
    Ptr<JLocale> locale = JLocale::GetDefault();
    const String country = OrLanguageCode(locale->GetCountry());
    const String lang = OrLanguageCode(locale->GetLanguage());
    Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
    const String body = u"fcm=" + URLEncoder::Encode(token) + u"&adid=" +
                        URLEncoder::Encode(app ? app->GetAdvertisingId() : String(u"")) +
                        u"&country=" + URLEncoder::Encode(country) + u"&pkg=" +
                        URLEncoder::Encode(SelkaPlugin::GetPackageName()) + u"&pid=" +
                        URLEncoder::Encode(String::FromInt(Cfg::PID)) + u"&lang=" +
                        URLEncoder::Encode(lang);
    const std::string utf8 = body.ToUtf8();
    Array<int8_t> send(static_cast<int32_t>(utf8.size()));
    for (size_t i = 0; i < utf8.size(); ++i)
      send[static_cast<int32_t>(i)] = static_cast<int8_t>(utf8[i]);
    // This server takes the body as it is, without the client's post mark.
    const bool mark = Http::GetPostMark();
    Http::SetPostMark(false);
    try {
      Http::Connect(Cfg::SELKA_NOTIFICATION_SERVER + u"notification.php", send, false);
    } catch (...) {
      Http::SetPostMark(mark);
      throw;
    }
    Http::SetPostMark(mark);
    EnginePreferences().SetString(String(GCM_ID_PREFS).ToUtf8(), token.ToUtf8());
    EnginePreferences().Save();
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

}  // namespace selka::tessel::native
