/*
 * Fills the process-wide settings in stages and answers questions derived from them. Create copies
 * an application's values by name, through a table built from the same macro lists that declare
 * the members, and then applies the editor and debug adjustments. Init has to come after it, since
 * the addresses it builds depend on PID, APPLI_TYPE, BUILD_TYPE and DEBUG. Both begin with
 * ApplyDeploymentDefaults, which takes effect once. In the editor, Init also looks for the target
 * platform, on which Platform and IsConsole then rely.
 */
#include "library/util/config.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "host/clock/clock.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/settings.h"
#include "library/core/shared.h"
#include "library/input/action_replay.h"
#include "library/io/player_prefs.h"
#include "library/lang/language.h"
#include "library/util/string_util.h"

namespace selka::common::cfg {

using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;

namespace {

using Field = std::variant<std::atomic<bool>*, int32_t*, String*>;

// Pairs a setting's name with a pointer to the static member itself, so writing through `field`
// changes the live setting.
struct Setting {
  std::string_view name;
  Field field;
};

// Every setting by name, for the copy of an application's configuration.
const std::vector<Setting>& AllSettings() {
  // Built on first use from the header's lists, with the member's name turned into text, so an
  // entry added there can be overridden without a change here.
  static const std::vector<Setting> settings = {
#define MT_CONFIG_BOOL_ENTRY(name, value) {#name, &Config::name},
#define MT_CONFIG_INT_ENTRY(name, value) {#name, &Config::name},
#define MT_CONFIG_TEXT_ENTRY(name, value) {#name, &Config::name},
      MT_CONFIG_BOOLS(MT_CONFIG_BOOL_ENTRY) MT_CONFIG_INTS(MT_CONFIG_INT_ENTRY)
          MT_CONFIG_TEXTS(MT_CONFIG_TEXT_ENTRY)
#undef MT_CONFIG_BOOL_ENTRY
#undef MT_CONFIG_INT_ENTRY
#undef MT_CONFIG_TEXT_ENTRY
  };
  return settings;
}

// Names must match exactly, case included. Null means no such setting, and Create then passes over
// the field.
const Setting* FindSetting(std::string_view name) {
  for (const Setting& s : AllSettings()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// The configuration type's value goes into the setting of the same name; a value of another type
// than the setting is a mistake in the configuration type.
void Assign(const Setting& setting, const ConfigField& value) {
  if (auto* flag = std::get_if<std::atomic<bool>*>(&setting.field)) {
    // Nothing is converted: a bool given for PID throws instead of becoming 1. Fields copied
    // before the throw keep their new values.
    if (!std::holds_alternative<bool>(value.value)) throw IllegalArgumentException(u"Config");
    **flag = std::get<bool>(value.value);
  } else if (auto* number = std::get_if<int32_t*>(&setting.field)) {
    if (!std::holds_alternative<int32_t>(value.value)) throw IllegalArgumentException(u"Config");
    **number = std::get<int32_t>(value.value);
  } else {
    if (!std::holds_alternative<String>(value.value)) throw IllegalArgumentException(u"Config");
    *std::get<String*>(setting.field) = std::get<String>(value.value);
  }
}

// The switches that Create turns on together under DEBUG. A new language switch has to be added
// here too, or debug builds leave it as configured.
std::atomic<bool>* const kLanguageSwitches[] = {
    &Config::LANG_EN_ENABLE, &Config::LANG_CN_ENABLE, &Config::LANG_TW_ENABLE,
    &Config::LANG_HK_ENABLE, &Config::LANG_KR_ENABLE, &Config::LANG_TH_ENABLE,
    &Config::LANG_FR_ENABLE, &Config::LANG_DE_ENABLE, &Config::LANG_IT_ENABLE,
    &Config::LANG_ES_ENABLE, &Config::LANG_PT_ENABLE, &Config::LANG_RU_ENABLE,
    &Config::LANG_AR_ENABLE, &Config::LANG_HI_ENABLE, &Config::LANG_TR_ENABLE,
    &Config::LANG_ID_ENABLE};

// The current local time as "yy/M/d HH:mm".
String LocalTimestamp() {
  const std::time_t now = static_cast<std::time_t>(host::NowMillis() / 1000);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, so a year held as 125 prints as 25 and month 2
  // prints as 3. Only the hour and minute (and the year) are padded to two digits.
  std::snprintf(text, sizeof text, "%02d/%d/%d %02d:%02d", local.tm_year % 100, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min);
  return String::FromUtf8(text);
}

String Deployment(std::string_view key) { return ::Settings::Global().GetString(key, String(u"")); }

String Decimal(int64_t v) { return String::FromInt(v); }

// Reads null as empty text, so the searches below need no null check of their own.
std::u16string_view View(const String& s) { return s.IsNull() ? u"" : s.View(); }

// The part of `s` up to and including its last "/"; empty when it holds none.
String Directory(const String& s) {
  const auto view = View(s);
  const size_t slash = view.rfind(u'/');
  if (slash == std::u16string_view::npos) return u"";
  // The slash is kept so that callers can append a name directly: "a/b/c.jar" gives "a/b/".
  return String::FromUtf16(view.substr(0, slash + 1));
}

// The scheme and host of `dir` with a trailing "/": what lies before the first "/" at or after
// the eighth character.
String RootOf(const String& dir) {
  constexpr size_t kAfterScheme = 7;
  const auto view = View(dir);
  const size_t slash =
      view.size() > kAfterScheme ? view.find(u'/', kAfterScheme) : std::u16string_view::npos;
  if (slash == std::u16string_view::npos) return dir;
  return String::FromUtf16(view.substr(0, slash)) + u"/";
}

std::filesystem::path UserConfigFolder() {
  // An empty variable counts as unset and falls through to the home folder; without HOME the path
  // becomes "./.config".
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    return xdg;
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".config";
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A carriage return is cut only at the end, where std::getline leaves it when lines end in CR
  // LF.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool IsAlphanumeric(std::string_view s) {
  // Empty text fails. Bytes from 0x80 up are refused before isalnum sees them, so the locale
  // cannot let them through.
  return !s.empty() && std::all_of(s.begin(), s.end(),
                                   [](unsigned char c) { return (c < 0x80) && std::isalnum(c); });
}

}  // namespace

const std::vector<std::string_view>& Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES() {
  static const std::vector<std::string_view> names = {
      "DEBUG",           "PTW",           "COUNT_ENABLE",  "PRINT",
      "USE_UNUSE_CHECK", "NUMPADCONTROL", "TESSEL_EDITOR", "AD_UNIT_ID",
      "DEBUG_CMD",       "DEBUG_SEND_SC", "DEBUG_CMD_DEV", "SHOW_DEBUG",
      "SHOW_FPS",        "SHOW_MEM",      "MUTE_SE",       "FPS_UNLIMITED",
      "SHOW_GUIDEPOINT", "DEBUG_SLOW",    "DEBUG_FAST",    "DEBUG_MONEYUP",
      "MU_VC_APPEND_JA"};
  return names;
}

void Config::ApplyDeploymentDefaults() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Filled only where empty, and before Create copies any field, so an id from the application
    // replaces the deployment's.
    if (AD_UNIT_ID.IsEmpty()) AD_UNIT_ID = Deployment(KEY_AD_UNIT_ID);
    // These three point at the development bases only until Init chooses between development and
    // live ones.
    SELKA_ACOUNT_SERVER = Deployment(KEY_ACCOUNT_DEV_BASE) + u"/web/";
    NUMB_SERVER = Deployment(KEY_ACCOUNT_DEV_BASE) + u"/ncmb/";
    SELKA_NOTIFICATION_SERVER = Deployment(KEY_SERVICE_DEV_BASE) + u"/android/notification/cgi/";
  });
}

void Config::Create(const ConfigType* config, bool rootApplication) {
  ApplyDeploymentDefaults();
  // Without a configuration type the editor and debug adjustments below are left out as well.
  if (config == nullptr) return;
  // Set before the loop, so a field named USE_FORMEDITOR still has the last word.
  USE_FORMEDITOR = config->hasFormEditor;
  const auto& skip = SKIP_OVERRIDE_STATIC_FIELD_NAMES();
  std::optional<int32_t> appliType;
  for (const ConfigField& field : config->fields) {
    const std::string_view name = field.name;
    if (!rootApplication && std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
    // Held back instead of assigned, and used below only in the editor. A value that is not an int
    // is ignored here, where Assign would throw.
    if (name == "APPLI_TYPE") {
      if (const auto* type = std::get_if<int32_t>(&field.value)) appliType = *type;
      continue;
    }
    if (const Setting* setting = FindSetting(name)) Assign(*setting, field);
  }
  // Tested after the loop because the fields just copied may have changed TESSEL_EDITOR itself. An
  // emulation text other than these three leaves LANGUAGE alone.
  if (TESSEL_EDITOR) {
    const String emulation =
        selka::tessel::io::PlayerPrefs::GetString(u"BUILD_EMULATION", String(u""));
    if (emulation == u"mu") LANGUAGE = -1;
    if (emulation == u"ja") LANGUAGE = 0;
    if (emulation == u"en") LANGUAGE = 1;
    if (BUILD_TIMESTAMP.IsNull() || BUILD_TIMESTAMP.IsEmpty()) BUILD_TIMESTAMP = LocalTimestamp();
    if (appliType) APPLI_TYPE = *appliType;
  }
  // Runs after the copy and so overrules it: an application that switched French off gets it back
  // on under DEBUG.
  if (DEBUG) {
    for (std::atomic<bool>* language : kLanguageSwitches) *language = true;
  }
}

void Config::Init(const String& sourceUrl) {
  ApplyDeploymentDefaults();
  const String portal = Deployment(KEY_PORTAL_BASE);
  const String pid = Decimal(PID);
  const bool modernType = APPLI_TYPE >= APPLITYPE_ANDROID && APPLI_TYPE <= APPLITYPE_STEAM;
  // With the default PID and name this ends in "/gm25/app_android_ja.jar", and `dir` below then
  // ends in "/gm25/". Types 0 and 1 use the package's own address, with null read as empty.
  const String source = modernType ? portal + u"/" + Deployment(KEY_ACCESS_SEGMENT) + u"/gm" + pid +
                                         u"/" + APPLI_NAME + u".jar"
                                   : (sourceUrl.IsNull() ? String(u"") : sourceUrl);
  const String dir = Directory(source);
  const String root = RootOf(dir);
  // For types other than Android the two steps up leave the "gm25" folder and the access segment,
  // so the scripts are looked for in "cgi/" directly under the portal.
  const String cgi = APPLI_TYPE == APPLITYPE_ANDROID ? dir : dir + u"../../cgi/";

  URL_RANKING = cgi + u"ranking.php?" + u"&pid=" + pid;
  URL_REGIST_SCORE = cgi + u"regist_score.php?" + u"&pid=" + pid;
  URL_GET_SCORE = cgi + u"get_score.php?" + u"&pid=" + pid;
  URL_DATA = dir + u"903/";
  // This value lasts only for types 0 and 1; the branches below replace it for the others.
  URL_SITE = root + u"?" + u"&from=gm" + pid;
  URL_SP = dir + u"save.php?" + u"&pid=" + pid;
  URL_PACKAGE = source;
  URL_PHP = dir + u"php/";

  if (APPLI_TYPE == APPLITYPE_ANDROID) {
    if (BUILD_TYPE == BUILDTYPE_SUGO) {
      URL_SITE = Deployment(DEBUG ? KEY_CAMPAIGN_STAGING_HOST : KEY_CAMPAIGN_HOST) +
                 u"/cs/cpsite.html?id=" +
                 (DEBUG ? String(u"campaign-test") : String(u"campaign-live"));
    } else {
      // The store's folder comes before the language's: an Amazon build of a non-Japanese package
      // gets "/android/amazon/en/?pid=25&from=app" after the portal.
      String site = portal + u"/android/";
      if (BUILD_TYPE == BUILDTYPE_AMAZON) site += u"amazon/";
      if (BUILD_TYPE == BUILDTYPE_AU) site += u"au/";
      if (!Language::JapanesePackage()) site += u"en/";
      URL_SITE = site + u"?pid=" + pid + u"&from=app";
    }
  } else if (APPLI_TYPE == APPLITYPE_IPHONE) {
    const String page =
        Language::JapanesePackage() ? String(u"/iphone/?pid=") : String(u"/iphone/en/?pid=");
    URL_SITE = portal + page + pid + u"&from=app";
  } else if (APPLI_TYPE == APPLITYPE_STEAM) {
    URL_SITE = Deployment(KEY_DESKTOP_STORE_PAGE);
  }

  URL_REVIEW = Deployment(KEY_REVIEW_BASE) + u"/?gid=" + pid + u"&action=write-review";
  // An active replay mode also selects the development account servers, even with DEBUG off. The
  // notification server below looks at DEBUG alone.
  const bool development = DEBUG || selka::tessel::ui::ActionReplay::Mode !=
                                        selka::tessel::ui::ActionReplay::Modes::None;
  const String account = Deployment(development ? KEY_ACCOUNT_DEV_BASE : KEY_ACCOUNT_BASE);
  SELKA_ACOUNT_SERVER = account + u"/web/";
  NUMB_SERVER = account + u"/ncmb/";
  SELKA_NOTIFICATION_SERVER = Deployment(DEBUG ? KEY_SERVICE_DEV_BASE : KEY_NOTIFICATION_BASE) +
                              u"/android/notification/cgi/";

  // Comes after Create, so this build type turns the three switches on whatever the application
  // set.
  if (BUILD_TYPE == BUILDTYPE_HATCH) {
    GUI_INPUTPANEL = true;
    GUI_DIALOG = true;
    FORM_LANGUAGESELECT = true;
  }
  if (TESSEL_EDITOR && !IsMacEditor()) FindEditorPlatform();
  // Must follow the search above, because IsConsole reads the platform it stores. Outside the
  // editor the platform is Android, and the setting stays as it was.
  if (IsConsole()) SCREEN_ROTATION = false;
}

// The editor's build files are the compilation databases that the build tool writes into the
// working folder and its build folders; the newest one that names compile-time symbols tells the
// platform the editor builds for.
void Config::FindEditorPlatform() {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  std::error_code error;
  const fs::path here = fs::current_path(error);
  // Leaves editorPlatform_ at its earlier value, which is −1 unless something has set it.
  if (error) return;
  auto consider = [&](const fs::path& folder) {
    const fs::path file = folder / "compile_commands.json";
    if (fs::is_regular_file(file, error)) candidates.push_back(file);
  };
  consider(here);
  // Looks one level deep only: a database in a folder within a build folder is not found.
  for (const auto& entry : fs::directory_iterator(here, error)) {
    if (entry.is_directory(error)) consider(entry.path());
  }
  // Newest first. A file whose time cannot be read gets the smallest possible time and so sorts to
  // the end.
  std::sort(candidates.begin(), candidates.end(), [](const fs::path& a, const fs::path& b) {
    std::error_code e;
    return fs::last_write_time(a, e) > fs::last_write_time(b, e);
  });
  static constexpr std::pair<const char*, Platforms> kSymbols[] = {
      {"TESSEL_STANDALONE", Platforms::x86},
      {"TESSEL_ANDROID", Platforms::Android},
      {"TESSEL_IOS", Platforms::iOS},
      {"TESSEL_PS4", Platforms::PS4},
      {"TESSEL_SWITCH", Platforms::NSwitch}};
  for (const fs::path& file : candidates) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that defines nothing, or that could not be read and so gives empty text, passes the
    // turn to the next older one.
    if (text.find("-D") == std::string::npos) continue;
    for (const auto& [symbol, platform] : kSymbols) {
      // The search goes on after a hit, so with several symbols in one file the last in table
      // order decides: Android and iOS together give iOS.
      if (text.find(std::string("-D") + symbol) != std::string::npos) {
        editorPlatform_ = static_cast<int32_t>(platform);
      }
    }
    // The first file with any definition ends the search, even if it named none of the symbols;
    // Platform then still answers Android when nothing was found before.
    return;
  }
}

// Reads the file anew on every call, so edits show at once; null when the file cannot be opened or
// no line fits.
String Config::GetConfigValue(const String& key) {
  const std::filesystem::path file = UserConfigFolder() / "Tessel" / "config.inf";
  std::ifstream in(file);
  if (!in) return nullptr;
  const std::string wanted = key.ToUtf8();
  for (std::string line; std::getline(in, line);) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view name = TrimBlanks(std::string_view(line).substr(0, equals));
    const std::string_view value = TrimBlanks(std::string_view(line).substr(equals + 1));
    // A matching name with an unfit value does not end the search, and a later line may still
    // supply it. The split is at the first "=", so "k=a=b" has the value "a=b", which is refused.
    if (name == wanted && IsAlphanumeric(value)) return String::FromUtf8(value);
  }
  return nullptr;
}

Platforms Config::Platform() {
  if (!TESSEL_EDITOR || editorPlatform_ < 0) return Platforms::Android;
  return static_cast<Platforms>(editorPlatform_);
}

String Config::GetPlatform() {
  static Shared<String> platform;
  static std::once_flag once;
  // Callers that arrive during the first query wait for it. If the query throws, the flag stays
  // open and the next call asks again.
  std::call_once(once, [] {
    platform.Set(selka::tessel::ui::IApplication::GetProperty(u"microedition.platform"));
  });
  return platform.Get();
}

String Config::ConvertExtension(const String& file) {
  // Types 0 and 1 keep the name as given; for types 2 to 4 "hit.mld" becomes "hit.ogg".
  if (APPLI_TYPE < APPLITYPE_ANDROID || APPLI_TYPE > APPLITYPE_STEAM) return file;
  return StringUtil::Replace(StringUtil::Replace(file, u".gif", u".png"), u".mld", u".ogg");
}

bool Config::IsConsole() {
  const Platforms p = Platform();
  // The desktop platform x86 counts as a console here, so Init switches screen rotation off for it
  // too.
  return p == Platforms::NSwitch || p == Platforms::PS4 || p == Platforms::x86;
}

bool Config::IsMacEditor() {
  if (!TESSEL_EDITOR) return false;
  utsname system{};
  if (uname(&system) != 0) return false;
  std::string description = std::string(system.sysname) + " " + system.release;
  std::transform(description.begin(), description.end(), description.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return description.find("unix") != std::string::npos;
}

void Config::AdvanceCheckCount() {
  constexpr int32_t kLast = 2147483646;
  // Goes from 2147483645 to 2147483646 and then to 0, so the addition can never overflow the
  // signed int.
  checkCount_ = checkCount_ >= kLast ? 0 : checkCount_ + 1;
}

}  // namespace selka::common::cfg
