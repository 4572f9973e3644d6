#include "host/phone/phone.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "host/clock/clock.h"
#include "host/device/device.h"
#include "host/device/java.h"
#include "host/dialog/dialogs.h"
#include "host/dialog/overlay.h"
#include "host/store/data_folder.h"
#include "host/store/file.h"

namespace host::phone {

using java::Arg;
using java::Args;
using java::Class;
using java::ClassRef;
using java::Object;
using java::ObjectRef;
using java::TextArray;
using java::Value;

namespace {

// The plug-in's toast durations: 0 short, 1 long.
constexpr int32_t TOAST_LONG = 1;

// Everything the plug-in remembers between calls. Each access takes `lock` first; code that
// already holds it must not call CurrentDisplay or another function that locks again.
struct State {
  std::mutex lock;
  Display display;
  std::function<void(bool)> fullscreenHandler;
  std::function<bool(const std::string&)> linkOpener;
  std::map<std::string, std::string> params;
  std::string errorMessage;
  // The server clock: the offset from the system clock, once set.
  std::optional<int64_t> clockOffset;
  // The value getNotificationFilter answers until the game sets one of its own.
  int32_t notificationFilter = 3;
  bool notificationBackground = false;
  std::optional<std::string> pushToken;
  std::vector<Notification> notifications;
  // The forms opened without waiting and the answers they gave.
  dialog::Kind openKind = dialog::Kind::Input;
  // One slot per kind of form, so that opening a language panel leaves the last text answer
  // readable. A slot is emptied when a form of its kind is opened.
  std::optional<dialog::Answer> inputAnswer;
  std::optional<dialog::Answer> languageAnswer;
};

// A function-local static is built on first use, and by one thread only, so the state is ready
// whichever caller comes first.
State& Get() {
  static State state;
  return state;
}

// The host's wall clock, so that the phone's set clock runs on the virtual clock under test.
int64_t NowMillis() { return host::NowMillis(); }

// The plug-in's list encoding: every item in double quotes with a backslash
// before each of
// ",&@\", items joined by ","; a null item is written as nothing.
std::string EncodeList(const TextArray& items) {
  // An empty text and a null differ in the result: the items "a,b", null and "" give "a\,b",,""
  // with the quotes included. A list of two nulls is a single comma, and an empty list is an empty
  // text.
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    if (!items[i]) continue;
    out += '"';
    for (const char c : *items[i]) {
      if (c == ',' || c == '&' || c == '@' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }
  return out;
}

// Null or empty input gives no labels at all, but empty parts between commas are kept: "Yes,No"
// gives two labels, and "Yes," gives "Yes" and an empty one.
std::vector<std::string> SplitLabels(const std::optional<std::string>& joined) {
  std::vector<std::string> labels;
  if (!joined || joined->empty()) return labels;
  size_t start = 0;
  for (;;) {
    const size_t comma = joined->find(',', start);
    // On the last label comma is npos, so the count is larger than what is left and substr takes
    // the rest of the text.
    labels.push_back(joined->substr(start, comma - start));
    if (comma == std::string::npos) return labels;
    start = comma + 1;
  }
}

ClassRef MakeClass(const std::string& name) { return std::make_shared<Class>(name); }

// An object whose methods answer fixed values or run the given bodies.
ObjectRef MakeObject(const std::string& className,
                     std::vector<std::pair<std::string, Object::Method>> methods) {
  auto object = std::make_shared<Object>(className);
  // The bodies are moved out of the by-value vector, so the object owns them together with
  // whatever they captured.
  for (auto& [name, body] : methods) object->Define(name, std::move(body));
  return object;
}

// ---- selka.android.plugin.Config ----

void InstallConfig() {
  ClassRef config = MakeClass("selka.android.plugin.Config");
  // init and finish have nothing to do on the desktop; they are defined so that the game's calls
  // find a method and get an empty value back.
  config->Define("init", [](Object&, const Args&) { return Value(); });
  config->Define("finish", [](Object&, const Args&) { return Value(); });
  config->Set("CLOCK_RECEIVER_ENABLE", true);
  java::RegisterClass(config);
}

// ---- the game's own plug-in: plugin.Config and plugin.Utility ----

// Every byte outside the unreserved set percent-encoded, so that a text cannot add fields to the
// address.
std::string PercentEncode(const std::string& text) {
  // Works on bytes, not characters: "a b&c" becomes "a%20b%26c", and a character of two UTF-8
  // bytes becomes two escapes. The loop variable is unsigned because isalnum must not be given a
  // negative value and because c >> 4 and c & 15 have to be indexes from 0 to 15.
  static const char* HEX = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 15];
    }
  }
  return out;
}

void InstallAppPlugin() {
  ClassRef config = MakeClass("plugin.Config");
  config->Define("init", [](Object&, const Args&) { return Value(); });
  config->Define("finish", [](Object&, const Args&) { return Value(); });
  java::RegisterClass(config);
  ClassRef utility = MakeClass("plugin.Utility");
  // The desktop keeps no purchase history of its own to show.
  utility->Define("showPurchaseLog", [](Object&, const Args&) { return Value(int32_t{0}); });
  // The desktop's mail program, with the subject and text filled in.
  utility->Define("launchMailer", [](Object&, const Args& a) {
    // Null arguments become empty fields. The literal "&body=" is the only unescaped "&", since
    // one inside the subject or text has become "%26".
    const std::string url =
        "mailto:?subject=" + PercentEncode(Arg<std::optional<std::string>>(a, 0).value_or("")) +
        "&body=" + PercentEncode(Arg<std::optional<std::string>>(a, 1).value_or(""));
    // Goes straight to SDL: the opener set through SetLinkOpener is not asked, and OpenLink would
    // refuse a mailto address.
    SDL_OpenURL(url.c_str());
    return Value();
  });
  java::RegisterClass(utility);
}

// ---- selka.android.plugin.Utility: parameters, screen, device ----

void DefineParametersAndScreen(Class& utility) {
  // Null names and values are stored as empty texts, and a repeated name overwrites its earlier
  // value.
  utility.Define("setParam", [](Object&, const Args& a) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    s.params[Arg<std::optional<std::string>>(a, 0).value_or("")] =
        Arg<std::optional<std::string>>(a, 1).value_or("");
    return Value();
  });
  // An unknown name answers an empty text rather than null, so the game cannot tell it from a
  // parameter that was set to an empty text.
  utility.Define("getParam", [](Object&, const Args& a) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    const auto found = s.params.find(Arg<std::optional<std::string>>(a, 0).value_or(""));
    return found == s.params.end() ? Value(std::string()) : Value(found->second);
  });
  // The desktop copy was not installed from a store: it has no install referrer.
  utility.Define("getInstallReferrer", [](Object&, const Args&) { return Value(); });
  utility.Define("getErrMsg", [](Object&, const Args&) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    return Value(s.errorMessage);
  });
  utility.Define("isTablet", [](Object&, const Args&) { return Value(false); });
  // A desktop window has no system or status bar inside it.
  for (const char* bar : {"getSystemBarHeight", "getStatusBarHeight", "getStatusBarPosition"}) {
    utility.Define(bar, [](Object&, const Args&) { return Value(int32_t{0}); });
  }
  // The size is read at each call, so a resize that has reached SetDisplay shows up in the next
  // answer.
  utility.Define("getAppWidth", [](Object&, const Args&) { return Value(CurrentDisplay().width); });
  utility.Define("getAppHeight",
                 [](Object&, const Args&) { return Value(CurrentDisplay().height); });
  // Records the wish in the display first, then tells the window. Before a handler is set, only
  // the record changes.
  utility.Define("fullscreen", [](Object&, const Args& a) {
    const bool enable = Arg<bool>(a, 0);
    std::function<void(bool)> handler;
    {
      State& s = Get();
      std::lock_guard guard(s.lock);
      s.display.fullscreen = enable;
      // The handler is copied out and called after the lock is released, because it may well call
      // SetDisplay or CurrentDisplay, which take the same lock and would deadlock.
      handler = s.fullscreenHandler;
    }
    if (handler) handler(enable);
    return Value();
  });
  // The largest ratio at which the design size fits the window.
  utility.Define("getScaleRatio", [](Object&, const Args& a) {
    const Display d = CurrentDisplay();
    const float width = static_cast<float>(Arg<int32_t>(a, 0));
    const float height = static_cast<float>(Arg<int32_t>(a, 1));
    const float byWidth = static_cast<float>(d.width) * 100.0f / width;
    const float byHeight = static_cast<float>(d.height) * 100.0f / height;
    return Value(byWidth < byHeight ? byWidth : byHeight);
  });
  utility.Define("getPackageName",
                 [](Object&, const Args&) { return Value(std::string(PACKAGE_NAME)); });
  // Stores a difference and not the time itself, so the set clock keeps running. With the host at
  // 1000, setting 5000 stores 4000, and when the host reaches 1500 getClockTime answers 5500.
  utility.Define("setClockTime", [](Object&, const Args& a) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    s.clockOffset = Arg<int64_t>(a, 0) - NowMillis();
    return Value();
  });
  utility.Define("getClockTime", [](Object&, const Args&) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    // Until a time has been set the offset counts as 0 and the host's own clock is returned.
    return Value(NowMillis() + s.clockOffset.value_or(0));
  });
  // The game receives two numbers, told apart by position alone: the state first, then the level.
  utility.Define("getBatteryInfo", [](Object&, const Args&) {
    const device::Battery battery = device::CurrentBattery();
    return Value(std::vector<int32_t>{battery.state, battery.level});
  });
  // A desktop has no vibrator.
  utility.Define("vibrator", [](Object&, const Args&) { return Value(); });
}

// ---- dialogs, text entry, language panel, toasts ----

dialog::Form MessageForm(const Args& a) {
  dialog::Form form;
  form.kind = dialog::Kind::Message;
  form.type = Arg<int32_t>(a, 0);
  form.title = Arg<std::optional<std::string>>(a, 1).value_or("");
  form.message = Arg<std::optional<std::string>>(a, 2).value_or("");
  form.buttons = SplitLabels(Arg<std::optional<std::string>>(a, 3));
  return form;
}

// showInputPanel and startInputPanel: title, text, mode, positive, negative,
// maxLength.
dialog::Form InputForm(const Args& a) {
  dialog::Form form;
  form.kind = dialog::Kind::Input;
  form.title = Arg<std::optional<std::string>>(a, 0).value_or("");
  form.text = Arg<std::optional<std::string>>(a, 1).value_or("");
  form.mode = Arg<int32_t>(a, 2);
  form.positive = Arg<std::optional<std::string>>(a, 3).value_or("");
  form.negative = Arg<std::optional<std::string>>(a, 4).value_or("");
  form.maxLength = Arg<int32_t>(a, 5);
  return form;
}

// The panel's answer as the plug-in encodes it: a mark for the positive button
// (none for the negative one), then the text.
std::string EncodeInputAnswer(const dialog::Answer& answer) {
  // An answer without a code counts as not positive, because an empty optional equals no button. A
  // confirmed "a,b" becomes "1","a\,b" with its quotes; the same text with the negative button
  // becomes ,"a\,b".
  const bool positive = answer.code == dialog::BUTTON_OK;
  return EncodeList({positive ? std::optional<std::string>("1") : std::nullopt, answer.text});
}

// Code first, then text, with whatever is missing left as an empty place: code 2 without a text
// gives "2", followed by a bare comma.
std::string EncodeLanguageAnswer(const dialog::Answer& answer) {
  TextArray items;
  items.push_back(answer.code ? std::optional(std::to_string(*answer.code)) : std::nullopt);
  items.push_back(answer.text);
  return EncodeList(items);
}

// Takes the answer of the open form of `kind`, once given.
void PollOpenForm() {
  // The dialog is polled before the lock is taken. The answer itself is stored by openKind,
  // whichever panel's finish method happened to ask, so an answer picked up by the other panel's
  // poll still lands in the right slot.
  if (auto answer = dialog::Poll()) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    (s.openKind == dialog::Kind::Language ? s.languageAnswer : s.inputAnswer) = *answer;
  }
}

// Notes the kind and empties its slot before the form opens. In the other order an answer left
// from an earlier form could pass for the new one, or an early answer could be filed under the
// wrong kind.
void OpenForm(const dialog::Form& form) {
  {
    State& s = Get();
    std::lock_guard guard(s.lock);
    s.openKind = form.kind;
    (form.kind == dialog::Kind::Language ? s.languageAnswer : s.inputAnswer).reset();
  }
  dialog::Open(form);
}

void DefineDialogs(Class& utility) {
  // Waits until the dialog has ended. An answer without a code is replaced by the one
  // dialog::Dismissed gives for this form, and by 0 if that has none either.
  utility.Define("showDialog", [](Object&, const Args& a) {
    const dialog::Form form = MessageForm(a);
    const dialog::Answer answer = dialog::Run(form);
    return Value(answer.code.value_or(dialog::Dismissed(form).code.value_or(0)));
  });
  // Waits for the text entry to end. Argument 0 is the starting text and argument 2 the mode;
  // argument 1 is not read.
  utility.Define("imeOnBlock", [](Object&, const Args& a) {
    dialog::Form form;
    form.kind = dialog::Kind::Text;
    form.text = Arg<std::optional<std::string>>(a, 0).value_or("");
    form.mode = Arg<int32_t>(a, 2);
    const dialog::Answer answer = dialog::Run(form);
    // Cancelling keeps the text as it was.
    if (answer.code != dialog::BUTTON_OK || !answer.text) return Value(form.text);
    return Value(*answer.text);
  });
  // The waiting form of the input panel. Its answer goes straight back to the caller and never
  // touches inputAnswer, so a later getInputPanelResult does not see it.
  utility.Define("showInputPanel", [](Object&, const Args& a) {
    const dialog::Form form = InputForm(a);
    return Value(EncodeInputAnswer(dialog::Run(form)));
  });
  // Returns at once. The game then polls isInputPanelFinish, which is what collects the answer,
  // and reads getInputPanelResult afterwards.
  utility.Define("startInputPanel", [](Object&, const Args& a) {
    OpenForm(InputForm(a));
    return Value();
  });
  utility.Define("isInputPanelFinish", [](Object&, const Args&) {
    PollOpenForm();
    State& s = Get();
    std::lock_guard guard(s.lock);
    // Also finished when no form is open, so that a game polling for a form that went away without
    // an answer does not wait forever.
    return Value(s.inputAnswer.has_value() || !dialog::IsOpen());
  });
  utility.Define("getInputPanelResult", [](Object&, const Args&) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    // This method does not poll, so it sees only an answer that a finish call has already
    // collected. Without one it returns a single comma, two null places. Reading does not clear
    // the slot, so it can be repeated until the next start.
    if (!s.inputAnswer) return Value(EncodeList({std::nullopt, std::nullopt}));
    return Value(EncodeInputAnswer(*s.inputAnswer));
  });
  // Takes the language names, an index, the custom pack and the mode. A null name becomes an empty
  // entry instead of being dropped, so the positions in the list still match the game's.
  utility.Define("startLanguagePanel", [](Object&, const Args& a) {
    dialog::Form form;
    form.kind = dialog::Kind::Language;
    for (const auto& name : Arg<TextArray>(a, 0)) form.languages.push_back(name.value_or(""));
    form.index = Arg<int32_t>(a, 1);
    form.customPack = Arg<std::optional<std::string>>(a, 2).value_or("");
    form.mode = Arg<int32_t>(a, 3);
    OpenForm(form);
    return Value();
  });
  utility.Define("isLanguagePanelFinish", [](Object&, const Args&) {
    PollOpenForm();
    State& s = Get();
    std::lock_guard guard(s.lock);
    return Value(s.languageAnswer.has_value() || !dialog::IsOpen());
  });
  utility.Define("getLanguagePanelResult", [](Object&, const Args&) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    if (!s.languageAnswer) return Value(EncodeList({std::nullopt, std::nullopt}));
    return Value(EncodeLanguageAnswer(*s.languageAnswer));
  });
  // Only the duration 1 asks for a long toast; any other number gives the short one.
  utility.Define("showToast", [](Object&, const Args& a) {
    dialog::Toast(Arg<std::optional<std::string>>(a, 0).value_or(""),
                  Arg<int32_t>(a, 1) == TOAST_LONG);
    return Value();
  });
}

// ---- preferences and files ----

std::string KeyArg(const Args& a) { return Arg<std::optional<std::string>>(a, 0).value_or(""); }

void DefinePreferencesAndFiles(Class& utility) {
  // Values are raw bytes, stored under a text key; a null key is treated as the empty key by all
  // the preference methods.
  utility.Define("putPreference", [](Object&, const Args& a) {
    DataFolder::Current().PluginPreferences().Put(KeyArg(a), Arg<std::vector<uint8_t>>(a, 1));
    return Value();
  });
  utility.Define("existPreference", [](Object&, const Args& a) {
    return Value(DataFolder::Current().PluginPreferences().Exists(KeyArg(a)));
  });
  utility.Define("getPreference", [](Object&, const Args& a) {
    auto value = DataFolder::Current().PluginPreferences().Get(KeyArg(a));
    // A missing key answers null, which keeps it apart from a key that holds no bytes.
    return value ? Value(std::move(*value)) : Value();
  });
  utility.Define("removePreference", [](Object&, const Args& a) {
    DataFolder::Current().PluginPreferences().Remove(KeyArg(a));
    return Value();
  });
  // The keys come back as one encoded text in the plug-in's list form, so with no keys the answer
  // is an empty text.
  utility.Define("getPreferenceKeys", [](Object&, const Args&) {
    TextArray keys;
    for (auto& key : DataFolder::Current().PluginPreferences().Keys()) keys.push_back(key);
    return Value(EncodeList(keys));
  });
  // The phone's shared pictures folder: a folder of the desktop's data folder.
  utility.Define("saveToSd", [](Object&, const Args& a) {
    // Only the last part of the given name is used, so the file lands directly in the folder:
    // "a/b.png" is saved as "b.png". A name that ends in a slash has an empty last part and is
    // refused, as are "." and "..".
    const std::string name = std::filesystem::path(KeyArg(a)).filename().string();
    if (name.empty() || name == "." || name == "..") return Value(false);
    const std::filesystem::path folder = DataFolder::Current().Root() / "tovrin";
    // The folder has to exist before the write, and the first saved picture may be what creates
    // it.
    CreatePrivateFolder(folder);
    WriteFileAtomic(folder / name, Arg<std::vector<uint8_t>>(a, 1));
    return Value(true);
  });
  utility.Define("fileExists", [](Object&, const Args& a) {
    std::error_code error;
    // True for regular files only, so a folder answers false. Passing an error code makes a path
    // that cannot be examined answer false too, instead of throwing.
    return Value(std::filesystem::is_regular_file(KeyArg(a), error));
  });
  utility.Define("readFile", [](Object&, const Args& a) {
    auto data = ReadWholeFile(KeyArg(a));
    // Null when the file gives no data object, which differs from an existing empty file's empty
    // byte array.
    return data ? Value(std::move(*data)) : Value();
  });
}

// ---- notifications and permissions ----

void DefineNotificationsAndPermissions(Class& utility) {
  // Nothing is shown: the entry, a number and two texts with null read as empty, joins the end of
  // a list that PendingNotifications hands out. Equal entries are not merged.
  utility.Define("sendNotification", [](Object&, const Args& a) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    s.notifications.push_back({Arg<int64_t>(a, 0),
                               Arg<std::optional<std::string>>(a, 1).value_or(""),
                               Arg<std::optional<std::string>>(a, 2).value_or("")});
    return Value();
  });
  // Shown notifications do not exist here; pending ones are the scheduled list.
  utility.Define("cancelNotifications", [](Object&, const Args& a) {
    // Only the second argument matters. When it is true the whole list is emptied; when it is
    // false the call changes nothing.
    if (Arg<bool>(a, 1)) {
      State& s = Get();
      std::lock_guard guard(s.lock);
      s.notifications.clear();
    }
    return Value();
  });
  utility.Define("setNotificationBackground", [](Object&, const Args& a) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    s.notificationBackground = Arg<bool>(a, 0);
    return Value();
  });
  utility.Define("setNotificationFilter", [](Object&, const Args& a) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    s.notificationFilter = Arg<int32_t>(a, 0);
    return Value();
  });
  utility.Define("getNotificationFilter", [](Object&, const Args&) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    return Value(s.notificationFilter);
  });
  // No push service reaches the desktop: nothing is ever delivered, no token is
  // issued.
  utility.Define("getNotificationData", [](Object&, const Args&) { return Value(TextArray{}); });
  utility.Define("removeNotificationData", [](Object&, const Args&) { return Value(); });
  // Answers whatever the game itself stored with setGCMRegistrationId, or null before that.
  // Storing null brings back the state without a token.
  utility.Define("getGCMRegistrationId", [](Object&, const Args&) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    return s.pushToken ? Value(*s.pushToken) : Value();
  });
  utility.Define("setGCMRegistrationId", [](Object&, const Args& a) {
    State& s = Get();
    std::lock_guard guard(s.lock);
    s.pushToken = Arg<std::optional<std::string>>(a, 0);
    return Value();
  });
  utility.Define("checkPlayServices", [](Object&, const Args&) { return Value(false); });
  // A desktop program has every permission it could ask for.
  utility.Define("hasPermission", [](Object&, const Args&) { return Value(true); });
  utility.Define("checkPermissionConfirmAfter", [](Object&, const Args&) { return Value(false); });
  utility.Define("requestPermission", [](Object&, const Args&) { return Value(); });
  utility.Define("launchSetting", [](Object&, const Args&) { return Value(); });
  utility.Define("showDetailsSettings", [](Object&, const Args&) { return Value(); });
}

// ---- other applications, the start intent and the advertising id ----

// The desktop runs no other phone applications: none is installed or can be
// started, the maker's companion is absent, no intent started the game and no
// application waits for its result, the bonus activity of the sibling
// applications is not there, and no advertising id is ever read.
void DefineAppsAndIntents(Object& utility) {
  for (const char* absent :
       {"isInstalledApplication", "launchApplication", "closeSelkaClub", "hasIntent"}) {
    utility.Define(absent, [](Object&, const Args&) { return Value(false); });
  }
  utility.Define("installedApplicationList",
                 [](Object&, const Args&) { return Value(std::string()); });
  // The program takes no arguments that it passes on to the game.
  utility.Define("getLaunchArguments", [](Object&, const Args&) { return Value(std::string()); });
  for (const char* none :
       {"getIntentAction", "getIntentPackage", "getIntentScheme", "getIntentExtras",
        "setEmptyIntent", "setResult", "startAdvertisingId"}) {
    utility.Define(none, [](Object&, const Args&) { return Value(); });
  }
  utility.Define("checkAdvertisingId", [](Object&, const Args&) { return Value(int32_t{0}); });
  utility.Define("getAdvertisingId", [](Object&, const Args&) { return Value(std::string()); });
  // The flow ends at once with the answer of a missing bonus activity.
  utility.Define("launchBonusFlowAsync", [](Object&, const Args&) {
    // Encodes to "-2","","" with the quotes included: two empty texts, not nulls, so every place
    // is quoted.
    const std::string unavailable = EncodeList({std::string("-2"), std::string(), std::string()});
    // The returned task is already over: isRunning is false from the first call, so a caller that
    // loops on it goes straight to getResult. The result is captured by value because the task
    // outlives this call.
    return Value(MakeObject(
        "selka.android.plugin.AsyncTask",
        {{"isRunning", [](Object&, const Args&) { return Value(false); }},
         {"getResult", [unavailable](Object&, const Args&) { return Value(unavailable); }}}));
  });
}

// An intent keeps what it is given in fields: "action", "type", "package" and
// "class", "flags", and each extra as "extra:" + its key.
ObjectRef NewIntent() {
  auto intent = std::make_shared<Object>("android.content.Intent");
  // addFlags reads this field before it writes it, so it must hold a number from the start.
  intent->Set("flags", int32_t{0});
  // Builds a method that stores its first argument in the named field, with null stored as an
  // empty text. The pointer it captures is to a string literal, which lives as long as the
  // program.
  auto setter = [](const char* field) {
    return [field](Object& self, const Args& a) {
      self.Set(field, Arg<std::optional<std::string>>(a, 0).value_or(""));
      return Value();
    };
  };
  intent->Define("setAction", setter("action"));
  intent->Define("setType", setter("type"));
  // Unlike the setters above, this one reads both names as plain texts rather than optional ones.
  intent->Define("setClassName", [](Object& self, const Args& a) {
    self.Set("package", Arg<std::string>(a, 0));
    self.Set("class", Arg<std::string>(a, 1));
    return Value();
  });
  // Replaces the flags, while addFlags merges into them: 0x10000000 followed by an added
  // 0x00000001 leaves 0x10000001.
  intent->Define("setFlags", [](Object& self, const Args& a) {
    self.Set("flags", Arg<int32_t>(a, 0));
    return Value();
  });
  intent->Define("addFlags", [](Object& self, const Args& a) {
    self.Set("flags", java::As<int32_t>(self.Get("flags")) | Arg<int32_t>(a, 0));
    return Value();
  });
  intent->Define("putExtra", [](Object& self, const Args& a) {
    // The value is taken from the list by index, without Arg, so its presence is checked first. It
    // is stored with the type it came with, and a repeated key overwrites the earlier extra.
    if (a.size() < 2) throw java::JavaException("java.lang.IllegalArgumentException", "no value");
    self.Set("extra:" + Arg<std::string>(a, 0), a[1]);
    return Value();
  });
  return intent;
}

// Intents can be built and files named, but no activity of the desktop answers
// an intent: the package manager finds none, and starting one fails as it does
// on a phone that lacks the activity.
void InstallIntents() {
  ClassRef intent = MakeClass("android.content.Intent");
  intent->DefineConstructor([](const Args&) { return NewIntent(); });
  intent->Set("ACTION_MAIN", std::string("android.intent.action.MAIN"));
  intent->Set("FLAG_ACTIVITY_NEW_TASK", int32_t{0x10000000});
  intent->Set("FLAG_GRANT_READ_URI_PERMISSION", int32_t{0x00000001});
  // A chooser is an ordinary intent that carries the wrapped one as an extra. The title may be
  // left out of the call, in which case an empty value is stored.
  intent->Define("createChooser", [](Object&, const Args& a) {
    ObjectRef chooser = NewIntent();
    chooser->Set("action", std::string("android.intent.action.CHOOSER"));
    chooser->Set("extra:android.intent.extra.INTENT", Arg<ObjectRef>(a, 0));
    chooser->Set("extra:android.intent.extra.TITLE", a.size() > 1 ? a[1] : Value());
    return Value(chooser);
  });
  java::RegisterClass(intent);
  ClassRef compat = MakeClass("android.support.v4.content.IntentCompat");
  compat->Set("FLAG_ACTIVITY_CLEAR_TASK", int32_t{0x00008000});
  java::RegisterClass(compat);
  ClassRef file = MakeClass("java.io.File");
  // Only remembers the path for getUriForFile to read; nothing is opened or checked on disk.
  file->DefineConstructor([](const Args& a) {
    ObjectRef made = std::make_shared<Object>("java.io.File");
    made->Set("path", Arg<std::string>(a, 0));
    return made;
  });
  java::RegisterClass(file);
  ClassRef provider = MakeClass("android.support.v4.content.FileProvider");
  provider->Define("getUriForFile", [](Object&, const Args& a) {
    const std::string authority = Arg<std::string>(a, 1);
    const std::string path = java::As<std::string>(Arg<ObjectRef>(a, 2)->Get("path"));
    const std::string address =
        "content://" + authority + "/" + std::filesystem::path(path).filename().string();
    // The address is captured by value, as toString is called after this method has returned.
    return Value(MakeObject("android.net.Uri", {{"toString", [address](Object&, const Args&) {
                                                   return Value(address);
                                                 }}}));
  });
  java::RegisterClass(provider);
}

// ---- the platform's own classes ----

void InstallBuild() {
  ClassRef version = MakeClass("android.os.Build$VERSION");
  version->Set("SDK_INT", device::SDK_LEVEL);
  version->Set("RELEASE", std::string(device::RELEASE));
  java::RegisterClass(version);
  ClassRef build = MakeClass("android.os.Build");
  build->Set("MODEL", std::string(device::MODEL));
  java::RegisterClass(build);
  // No 24-bit depth is offered: depth steps stay apart in floats.
  ClassRef gles = MakeClass("android.opengl.GLES20");
  constexpr int32_t GL_EXTENSIONS = 0x1F03;
  gles->Set("GL_EXTENSIONS", GL_EXTENSIONS);
  // The same empty text whatever name is asked for, so a search of the extension list finds
  // nothing.
  gles->Define("glGetString", [](Object&, const Args&) { return Value(std::string()); });
  java::RegisterClass(gles);
}

void InstallLocaleZoneAndRuntime() {
  ClassRef locale = MakeClass("java.util.Locale");
  // The locale is read when getDefault is called, and the returned object keeps that snapshot: its
  // language and country always belong together, even if the setting changes later.
  locale->Define("getDefault", [](Object&, const Args&) {
    const device::Locale current = device::CurrentLocale();
    return Value(MakeObject(
        "java.util.Locale",
        {{"getLanguage", [current](Object&, const Args&) { return Value(current.language); }},
         {"getCountry", [current](Object&, const Args&) { return Value(current.country); }}}));
  });
  java::RegisterClass(locale);

  ClassRef zone = MakeClass("java.util.TimeZone");
  // Shared by getDefault and getTimeZone, each of which captures its own copy. The object keeps
  // only the id; the offset is looked up each time getRawOffset is called.
  auto zoneObject = [](const std::string& id) {
    return MakeObject(
        "java.util.TimeZone",
        {{"getID", [id](Object&, const Args&) { return Value(id); }},
         {"getRawOffset", [id](Object&, const Args&) { return Value(device::RawOffsetOf(id)); }}});
  };
  zone->Define("getDefault", [zoneObject](Object&, const Args&) {
    return Value(zoneObject(device::CurrentTimeZone()));
  });
  // A null id is handled as an empty one, and getID then answers that empty text.
  zone->Define("getTimeZone", [zoneObject](Object&, const Args& a) {
    return Value(zoneObject(Arg<std::optional<std::string>>(a, 0).value_or("")));
  });
  java::RegisterClass(zone);

  ClassRef runtime = MakeClass("java.lang.Runtime");
  // Each call makes a new Runtime object, but the memory figures are asked of the device at the
  // time of each method call, so a kept object still gives current numbers.
  runtime->Define("getRuntime", [](Object&, const Args&) {
    return Value(MakeObject(
        "java.lang.Runtime",
        {{"freeMemory", [](Object&, const Args&) { return Value(device::FreeMemory()); }},
         {"totalMemory", [](Object&, const Args&) { return Value(device::TotalMemory()); }}}));
  });
  java::RegisterClass(runtime);
}

// The display as the window reports it, filled into a DisplayMetrics or a
// Point; the window manager that hands it out.
ObjectRef InstallDisplay() {
  ClassRef metrics = MakeClass("android.util.DisplayMetrics");
  metrics->DefineConstructor(
      [](const Args&) { return std::make_shared<Object>("android.util.DisplayMetrics"); });
  java::RegisterClass(metrics);
  ClassRef point = MakeClass("android.graphics.Point");
  point->DefineConstructor(
      [](const Args&) { return std::make_shared<Object>("android.graphics.Point"); });
  java::RegisterClass(point);

  ObjectRef display =
      MakeObject("android.view.Display",
                 {{"getMetrics",
                   [](Object&, const Args& a) {
                     constexpr float DPI_PER_DENSITY = 160.0f;
                     // One copy of the display is taken and every field filled from it, so a
                     // resize halfway through cannot mix two sizes.
                     const Display d = CurrentDisplay();
                     ObjectRef out = Arg<ObjectRef>(a, 0);
                     out->Set("density", d.density);
                     // 160 dots per inch stand for density 1, so density 2 gives 320. This field
                     // is a whole number and drops the fraction: density 1.33 gives 212, while
                     // xdpi and ydpi keep about 212.8.
                     out->Set("densityDpi", static_cast<int32_t>(d.density * DPI_PER_DENSITY));
                     out->Set("widthPixels", d.width);
                     out->Set("heightPixels", d.height);
                     out->Set("scaledDensity", d.density);
                     out->Set("xdpi", d.density * DPI_PER_DENSITY);
                     out->Set("ydpi", d.density * DPI_PER_DENSITY);
                     return Value();
                   }},
                  {"getRealSize", [](Object&, const Args& a) {
                     // Writes the same width and height as getMetrics into the caller's object,
                     // here as the "x" and "y" of a point.
                     const Display d = CurrentDisplay();
                     ObjectRef out = Arg<ObjectRef>(a, 0);
                     out->Set("x", d.width);
                     out->Set("y", d.height);
                     return Value();
                   }}});
  return MakeObject(
      "android.view.WindowManager",
      {{"getDefaultDisplay", [display](Object&, const Args&) { return Value(display); }}});
}

// The activity that the engine's player names as current: its window manager, its application
// context with the user service, and a package manager that finds no other activity.
void InstallActivity(const ObjectRef& windowManager) {
  // The desktop runs as the machine's only user: serial number 0, the owner.
  ObjectRef userManager = MakeObject(
      "android.os.UserManager",
      {{"getSerialNumberForUser", [](Object&, const Args&) { return Value(int64_t{0}); }}});
  ClassRef context = MakeClass("android.content.Context");
  context->Set("USER_SERVICE", std::string("user"));
  java::RegisterClass(context);
  // getSystemService does not look at the requested name and returns the user manager for any
  // service.
  ObjectRef appContext = MakeObject(
      "android.content.Context",
      {{"getSystemService", [userManager](Object&, const Args&) { return Value(userManager); }},
       {"getPackageName", [](Object&, const Args&) { return Value(std::string(PACKAGE_NAME)); }}});
  ClassRef process = MakeClass("android.os.Process");
  process->Define("myUserHandle", [](Object&, const Args&) {
    return Value(std::make_shared<Object>("android.os.UserHandle"));
  });
  java::RegisterClass(process);

  ObjectRef packages =
      MakeObject("android.content.pm.PackageManager",
                 {{"queryIntentActivities", [](Object&, const Args&) {
                     // The list has only isEmpty and size, which is enough for a caller that stops
                     // at an empty result.
                     return Value(MakeObject(
                         "java.util.List",
                         {{"isEmpty", [](Object&, const Args&) { return Value(true); }},
                          {"size", [](Object&, const Args&) { return Value(int32_t{0}); }}}));
                   }}});
  ObjectRef activity = MakeObject(
      "android.app.Activity",
      {{"getWindowManager", [windowManager](Object&, const Args&) { return Value(windowManager); }},
       {"getApplicationContext", [appContext](Object&, const Args&) { return Value(appContext); }},
       {"getPackageManager", [packages](Object&, const Args&) { return Value(packages); }},
       {"startActivity", [](Object&, const Args&) -> Value {
          throw java::JavaException("android.content.ActivityNotFoundException",
                                    "No Activity found to handle Intent");
        }}});
  ClassRef player = MakeClass(ENGINE_PLAYER_CLASS);
  // Static fields of the Java class are set on the class object, and this one has to be in place
  // when the game looks up the current activity.
  player->Set("currentActivity", activity);
  java::RegisterClass(player);
}

}  // namespace

// Takes over the window's measurements but keeps the stored fullscreen flag, which belongs to the
// game's fullscreen call. The flag in the argument is ignored.
void SetDisplay(const Display& display) {
  State& s = Get();
  std::lock_guard guard(s.lock);
  const bool fullscreen = s.display.fullscreen;
  s.display = display;
  s.display.fullscreen = fullscreen;
}

// Returns a copy made under the lock, so the caller can read several fields without them changing
// in between.
Display CurrentDisplay() {
  State& s = Get();
  std::lock_guard guard(s.lock);
  return s.display;
}

// Replaces the earlier handler; an empty one turns the notice off. It is not called here, so a
// fullscreen wish made before this point has to be read from CurrentDisplay.
void SetFullscreenHandler(std::function<void(bool)> handler) {
  State& s = Get();
  std::lock_guard guard(s.lock);
  s.fullscreenHandler = std::move(handler);
}

namespace {

// The common end of OpenLink and OpenFolder. An opener that was set replaces the desktop's
// entirely, and its answer is returned as it is; it is copied first so that it runs without the
// lock.
bool Open(const std::string& url) {
  std::function<bool(const std::string&)> opener;
  {
    State& s = Get();
    std::lock_guard guard(s.lock);
    opener = s.linkOpener;
  }
  if (opener) return opener(url);
  // SDL hands the link to the desktop's opener as one argument of its own; no
  // shell reads it.
  return SDL_OpenURL(url.c_str()) == 0;
}

// A file address of an absolute path: every byte but the unreserved ones and "/" escaped.
std::string FileUrl(const std::string& path) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += HEX[c >> 4];
      url += HEX[c & 0xF];
    }
  }
  return url;
}

}  // namespace

bool OpenLink(const std::string& url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  if (!web) return false;
  return Open(url);
}

bool OpenFolder(const std::string& path) {
  const std::filesystem::path folder(path);
  std::error_code error;
  // A relative path is refused, because a file address needs a full one. The error code makes a
  // missing or unreadable path answer false instead of throwing.
  if (!folder.is_absolute() || !std::filesystem::is_directory(folder, error)) return false;
  // Normalising works on the text alone and removes steps such as "..": "/a/b/../c" is opened as
  // "/a/c".
  return Open(FileUrl(folder.lexically_normal().string()));
}

void SetLinkOpener(std::function<bool(const std::string&)> opener) {
  State& s = Get();
  std::lock_guard guard(s.lock);
  s.linkOpener = std::move(opener);
}

// Hands out a copy in the order the game sent them, so the caller can go through it while the game
// adds or cancels entries.
std::vector<Notification> PendingNotifications() {
  State& s = Get();
  std::lock_guard guard(s.lock);
  return s.notifications;
}

void Install() {
  // The phone's own dialogs are drawn over the game by the window.
  dialog::Overlay::Install();
  InstallConfig();
  InstallAppPlugin();
  // The plug-in's one utility class is filled by five functions in turn and registered only when
  // all of its methods are defined.
  ClassRef utility = MakeClass("selka.android.plugin.Utility");
  DefineParametersAndScreen(*utility);
  DefineDialogs(*utility);
  DefinePreferencesAndFiles(*utility);
  DefineNotificationsAndPermissions(*utility);
  DefineAppsAndIntents(*utility);
  java::RegisterClass(utility);
  InstallIntents();
  InstallBuild();
  InstallLocaleZoneAndRuntime();
  // InstallDisplay runs first, as its result is the argument: the activity needs the window
  // manager to hand out.
  InstallActivity(InstallDisplay());
}

}  // namespace host::phone
