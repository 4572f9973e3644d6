// Other applications on the phone: the maker's companion application and its account, installed
// applications, the install-bonus flow, the start intent and the result handed back to the
// caller, the share chooser and the advertising id.

#include "host/device/device.h"
#include "host/phone/phone.h"
#include "library/app/bundle.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/platform/async_thread.h"
#include "library/platform/java_handle.h"
#include "library/platform/native_string_util.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/service/selka_club.h"

namespace selka::tessel::native {

using system::SelkaClub;

namespace {

constexpr char INTENT_CLASS[] = "android.content.Intent";
constexpr char INTENT_COMPAT_CLASS[] = "android.support.v4.content.IntentCompat";
constexpr char FILE_PROVIDER_CLASS[] = "android.support.v4.content.FileProvider";
constexpr char FILE_CLASS[] = "java.io.File";

// The companion's actions and extras are named under the maker's domain.
constexpr char16_t LOBI_CHAT_ACTION[] = u".android.LOBI_CHAT";
constexpr char16_t LOBI_RANKING_ACTION[] = u".android.LOBI_RANKING";
constexpr char16_t LOBI_DATA_VERSION_EXTRA[] = u".android.LobiDataVersion";
constexpr char16_t LOBI_DATA_EXTRA[] = u".android.LobiData";
constexpr int32_t LOBI_DATA_VERSION = 100;
constexpr int32_t LOBI_TYPE_CHAT = 0;
constexpr int32_t LOBI_TYPE_RANKING = 1;

constexpr char16_t CLUB_USER_TABLE[] = u"club_user";
constexpr char16_t ACCOUNT_COLUMN[] = u"account";
constexpr char16_t CLOUD_DATA_CGI[] = u"/android/club/cgi/user.php?mode=";
constexpr char16_t CLOUD_GET[] = u"get_data";
constexpr char16_t CLOUD_SET[] = u"set_data";

constexpr char16_t STORE_PAGE[] = u"market://details?id=";

constexpr char16_t SHARE_ACTION[] = u"android.intent.action.SEND";
constexpr char16_t SHARE_IMAGE_TYPE[] = u"image/png";
constexpr char16_t SHARE_TEXT_TYPE[] = u"text/plain";
constexpr char16_t EXTRA_TEXT[] = u"android.intent.extra.TEXT";
constexpr char16_t EXTRA_STREAM[] = u"android.intent.extra.STREAM";
constexpr char16_t EXTRA_INITIAL_INTENTS[] = u"android.intent.extra.EXTRA_INITIAL_INTENTS";
constexpr char16_t FILE_PROVIDER_SUFFIX[] = u".fileprovider";

// The install-bonus result: response code, message, bonus information.
constexpr int32_t BONUS_FIELDS = 3;
constexpr char16_t BONUS_UNAVAILABLE[] = u"-2";

bool Given(const String& text) { return !text.IsNull() && !text.IsEmpty(); }

String Domain() { return String::FromUtf16(SelkaClub::DOMAIN); }

Ref<JavaObject> CurrentActivity() {
  Ref<JavaClass> player = JavaClass::Bind(host::phone::ENGINE_PLAYER_CLASS);
  return ObjectFromJava(player->Get("currentActivity"));
}

int32_t IntField(Ptr<JavaClass> javaClass, const char* field) {
  return FromJava<int32_t>(javaClass->Get(field));
}

// A value of the plug-in's tables as text: texts as they are, numbers in decimal.
String ValueText(Ptr<Object> value) {
  if (!value) return nullptr;
  if (auto* text = dynamic_cast<java::util::ValueBox<String>*>(value.Get())) return text->Value();
  if (auto* number = dynamic_cast<java::util::ValueBox<int32_t>*>(value.Get())) {
    return String::FromInt(number->Value());
  }
  return value->ToString();
}

String CompanionHost() {
  return ::Settings::Global().GetString(SelkaPlugin::KEY_COMPANION_HOST, String(u""));
}

// The script's whole address on the companion host, so that the request keeps the script's own
// path rather than one of the game's folders. The account travels as one query value: encoded,
// a "&" in it cannot add parameters or replace the mode.
String CloudDataCgi(const String& mode, const String& account) {
  std::u16string host(CompanionHost().View());
  if (!host.starts_with(u"http")) host = u"http://" + host;
  while (host.ends_with(u'/')) host.pop_back();
  return String::FromUtf16(host) + CLOUD_DATA_CGI + mode + u"&userid=" +
         java::net::URLEncoder::Encode(account);
}

// A getter of the start intent: none when there is none to read.
String IntentText(const char* method) {
  return OnUiThread([method]() -> String {
    if (!IsPhonePlatform() || !SelkaPlugin::HasIntent()) return nullptr;
    return TextFromJava(SelkaPlugin::Utility->Call(method));
  });
}

}  // namespace

// ---- the companion application ----

bool SelkaPlugin::IsInstalledSelkaClub() {
  return IsInstalledApplication(String::FromUtf16(SelkaClub::PACKAGE_NAME));
}

bool SelkaPlugin::CloseSelkaClub() {
  return OnUiThread([] {
    if (IsPhonePlatform()) return FromJava<bool>(Utility->Call("closeSelkaClub"));
    return IsEditor();
  });
}

Ref<JavaObject> SelkaPlugin::CreateLobiIntent(const String& data, int32_t type, int32_t) {
  return OnUiThread([&]() -> Ref<JavaObject> {
    if (!IsPhonePlatform()) return nullptr;
    Ref<JavaClass> intentClass = JavaClass::Bind(INTENT_CLASS);
    Ref<JavaObject> intent = intentClass->Construct();
    String action;
    if (type == LOBI_TYPE_CHAT) {
      action = Domain() + LOBI_CHAT_ACTION;
    } else if (type == LOBI_TYPE_RANKING) {
      action = Domain() + LOBI_RANKING_ACTION;
    } else {
      action = TextFromJava(intentClass->Get("ACTION_MAIN"));
    }
    intent->Call("setAction", {ToJava(action)});
    intent->Call("setClassName", {ToJava(String::FromUtf16(SelkaClub::PACKAGE_NAME)),
                                  ToJava(String::FromUtf16(SelkaClub::LOBI_CLASS_NAME))});
    Ref<JavaClass> compat = JavaClass::Bind(INTENT_COMPAT_CLASS);
    intent->Call("setFlags", {IntField(intentClass, "FLAG_ACTIVITY_NEW_TASK") |
                              IntField(compat, "FLAG_ACTIVITY_CLEAR_TASK")});
    intent->Call("putExtra", {ToJava(Domain() + LOBI_DATA_VERSION_EXTRA), LOBI_DATA_VERSION});
    intent->Call("putExtra", {ToJava(Domain() + LOBI_DATA_EXTRA), ToJava(data)});
    return intent;
  });
}

// Where the companion application is missing, too old to answer the intent, or off the phone,
// its guide page stands in.
void SelkaPlugin::LaunchLobi(const String& data, int32_t type, int32_t number) {
  const bool started = OnUiThread([&] {
    if (!IsPhonePlatform()) return false;
    Ref<JavaObject> intent = CreateLobiIntent(data, type, number);
    Ref<JavaObject> activity = CurrentActivity();
    Ref<JavaObject> packages = ObjectFromJava(activity->Call("getPackageManager"));
    Ref<JavaObject> answering = ObjectFromJava(
        packages->Call("queryIntentActivities", {ToJava(Ptr<JavaObject>(intent)), 0}));
    if (FromJava<bool>(answering->Call("isEmpty"))) return false;
    activity->Call("startActivity", {ToJava(Ptr<JavaObject>(intent))});
    return true;
  });
  if (!started) ui::Canvas::OpenBrowser(SelkaClub::SITE_URL());
}

String SelkaPlugin::GetAccount() {
  if (!IsInstalledSelkaClub()) return nullptr;
  if (!ExistsSQL(CLUB_USER_TABLE, nullptr)) return nullptr;
  const std::optional<std::vector<SqlRecord>> rows = SelectSQL(CLUB_USER_TABLE, nullptr, nullptr);
  if (!rows || rows->empty()) return nullptr;
  for (const auto& [column, value] : rows->front()) {
    if (column == ACCOUNT_COLUMN) return ValueText(value);
  }
  return nullptr;
}

Array<int8_t> SelkaPlugin::GetCloudData() {
  const String account = GetAccount();
  if (account.IsNull()) return nullptr;
  const Array<int8_t> reply =
      system::SelkaBase::SConnect(CompanionHost(), CloudDataCgi(CLOUD_GET, account), nullptr);
  if (reply.IsNull() || reply.Length() == 0) return nullptr;
  return reply;
}

void SelkaPlugin::SetCloudData(const Array<int8_t>& data) {
  const String account = GetAccount();
  if (account.IsNull()) return;
  system::SelkaBase::SConnect(CompanionHost(), CloudDataCgi(CLOUD_SET, account), data);
}

// ---- other applications ----

bool SelkaPlugin::IsInstalledApplication(const String& packageName) {
  return OnUiThread([&] {
    if (!IsPhonePlatform()) return false;
    return FromJava<bool>(Utility->Call("isInstalledApplication", {ToJava(packageName)}));
  });
}

String SelkaPlugin::InstalledApplicationList() {
  return OnUiThread([]() -> String {
    if (!IsPhonePlatform()) return nullptr;
    return TextFromJava(Utility->Call("installedApplicationList"));
  });
}

bool SelkaPlugin::LaunchApplication(const String& pkg, const String& args,
                                    bool notInstalledMarket) {
  const bool launched = OnUiThread([&] {
    if (!IsPhonePlatform()) return false;
    return FromJava<bool>(Utility->Call("launchApplication", {ToJava(pkg), ToJava(args)}));
  });
  if (!launched && notInstalledMarket && IsPhonePlatform()) {
    ui::Canvas::OpenBrowser(String::FromUtf16(STORE_PAGE) + pkg);
  }
  return launched;
}

// ---- install bonus, launch data, start intent and result ----

Array<String> SelkaPlugin::LaunchBonusFlow(const String& data, int32_t requestCode) {
  if (!OnUiThread([] { return IsPhonePlatform(); })) {
    return Array<String>::Of({String(BONUS_UNAVAILABLE), String(u""), String()});
  }
  const String text =
      util::AsyncThread::CallStatic(Utility, "launchBonusFlowAsync", {ToJava(data), requestCode});
  if (text.IsNull()) throw IllegalStateException(u"the install bonus flow gave no result");
  const Array<String> fields = util::StringUtil::GetStrArray(text);
  if (fields.IsNull() || fields.Length() < BONUS_FIELDS) {
    throw IllegalStateException(u"the install bonus flow gave too few fields: " + text);
  }
  Array<String> result(BONUS_FIELDS);
  for (int32_t i = 0; i < BONUS_FIELDS; ++i) result[i] = fields[i];
  if (!Given(result[2])) result[2] = nullptr;
  return result;
}

String SelkaPlugin::GetLaunchArguments() {
  return OnUiThread([]() -> String {
    if (!IsPhonePlatform()) return u"";
    return TextFromJava(Utility->Call("getLaunchArguments"));
  });
}

bool SelkaPlugin::HasIntent() {
  return OnUiThread([] {
    if (!IsPhonePlatform()) return false;
    return FromJava<bool>(Utility->Call("hasIntent"));
  });
}

String SelkaPlugin::GetIntentAction() { return IntentText("getIntentAction"); }
String SelkaPlugin::GetIntentPackage() { return IntentText("getIntentPackage"); }
String SelkaPlugin::GetIntentScheme() { return IntentText("getIntentScheme"); }

Ref<ui::Bundle> SelkaPlugin::GetIntentExtras() {
  const String text = IntentText("getIntentExtras");
  if (text.IsNull()) return nullptr;
  return New<ui::Bundle>(text);
}

void SelkaPlugin::setEmptyIntent() {
  OnUiThread([] {
    if (IsPhonePlatform()) Utility->Call("setEmptyIntent");
  });
}

String SelkaPlugin::ResultText(const Array<Array<String>>& extras) {
  std::u16string text;
  if (extras.IsNull()) return u"";
  for (const Array<String>& pair : extras) {
    if (!text.empty()) text += u" , ";
    text += pair[0].View();
    text += u" = \"";
    for (char16_t c : pair[1].View()) {
      if (c == u'"') text += u'\\';
      text += c;
    }
    text += u"\" ";
  }
  return String::FromUtf16(text);
}

void SelkaPlugin::SetResult(int32_t resultCode, const Array<Array<String>>& extras) {
  OnUiThread([&] {
    if (!IsPhonePlatform()) return;
    Utility->Call("setResult", {resultCode, ToJava(ResultText(extras))});
  });
}

// ---- sharing ----

void SelkaPlugin::ShowShareChooser(const String& text, const String& url, const String& imagePath) {
  OnUiThread([&] {
    if (!IsPhonePlatform()) return;
    Ref<JavaClass> intentClass = JavaClass::Bind(INTENT_CLASS);
    Ref<JavaObject> intent = intentClass->Construct();
    ScopeGuard release([&intent] { intent->Release(); });
    Ref<JavaObject> activity = CurrentActivity();
    Ref<JavaObject> context = ObjectFromJava(activity->Call("getApplicationContext"));
    const bool image = Given(imagePath);
    intent->Call("setAction", {ToJava(String(SHARE_ACTION))});
    intent->Call("setType", {ToJava(image ? String(SHARE_IMAGE_TYPE) : String(SHARE_TEXT_TYPE))});
    String message = text.IsNull() ? String(u"") : text;
    if (Given(url)) message = message + u"\t" + url;
    if (!message.IsEmpty()) intent->Call("putExtra", {ToJava(String(EXTRA_TEXT)), ToJava(message)});
    if (image) {
      const String authority = TextFromJava(context->Call("getPackageName")) + FILE_PROVIDER_SUFFIX;
      Ref<JavaObject> file = JavaClass::Bind(FILE_CLASS)->Construct({ToJava(imagePath)});
      Ref<JavaObject> address = ObjectFromJava(
          JavaClass::Bind(FILE_PROVIDER_CLASS)
              ->Call("getUriForFile", {ToJava(Ptr<JavaObject>(context)), ToJava(authority),
                                       ToJava(Ptr<JavaObject>(file))}));
      intent->Call("addFlags", {IntField(intentClass, "FLAG_GRANT_READ_URI_PERMISSION")});
      intent->Call("putExtra", {ToJava(String(EXTRA_STREAM)), ToJava(Ptr<JavaObject>(address))});
    }
    Ref<JavaObject> chooser = ObjectFromJava(
        intentClass->Call("createChooser", {ToJava(Ptr<JavaObject>(intent)), ToJava(String(u""))}));
    chooser->Call("putExtra",
                  {ToJava(String(EXTRA_INITIAL_INTENTS)), ToJava(Ptr<JavaObject>(intent))});
    activity->Call("startActivity", {ToJava(Ptr<JavaObject>(chooser))});
  });
}

// Sharing through this entry serves other platforms.
void SelkaPlugin::Share(const String&, const String&, const String&) {
  OnUiThread([] {});
}

// ---- advertising id ----

void SelkaPlugin::StartAdvertisingId() {
  OnUiThread([] {
    if (IsPhonePlatform()) Utility->Call("startAdvertisingId");
  });
}

int32_t SelkaPlugin::CheckAdvertisingId() {
  return OnUiThread([] {
    if (!IsPhonePlatform()) return 0;
    return FromJava<int32_t>(Utility->Call("checkAdvertisingId"));
  });
}

String SelkaPlugin::GetAdvertisingId() {
  return OnUiThread([]() -> String {
    if (IsPhonePlatform()) return TextFromJava(Utility->Call("getAdvertisingId"));
    if (IsEditor()) return String::FromUtf8(host::device::MachineName());
    return u"";
  });
}

}  // namespace selka::tessel::native
