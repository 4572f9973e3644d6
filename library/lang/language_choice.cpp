/*
 * Decides which language the game shows its texts in, and which language packs the player may
 * choose from. Init() lists the packs, keeps or replaces the saved choice, and hands it to
 * SetLanguagePack(), which loads a built-in language, an archived pack or a player's own pack.
 * Nearly all methods work on the one State that S() returns, while choices that must outlive a run
 * go to PlayerPrefs. The language number is 0 for Japanese and 1 for English, and
 * State::priorityLanguage overrides it unless it is -1. Init() has to run first, because the list
 * of packs, the formats and the new-language mark are set up there.
 */
#include <algorithm>

#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/calendar.h"
#include "library/core/settings.h"
#include "library/input/action_replay.h"
#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/player_prefs.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/lang/language_state.h"
#include "library/media/font.h"
#include "library/media/zudovave.h"
#include "library/platform/analytics_tracker.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::util {

using namespace lang_detail;
using io::PlayerPrefs;
using io::Storage;
using java::util::JLocale;
using selka::common::cfg::Config;
using selka::common::cfg::Platforms;

namespace {

constexpr char16_t PREF_LANG_PACK[] = u"_language_pack";
// Holds 1 when the automatic choice found a pack for the device's locale and 0 when it fell back;
// KeepSavedChoice() reads it at the next start.
constexpr char16_t PREF_LANG_MATCH[] = u"_language_pack_match";
constexpr char16_t PREF_LAST_LOCALE[] = u"_language_pack_locale";
constexpr char16_t PREF_CUSTOM_LANG_LOCATION[] = u"_language_pack_location";
constexpr char16_t PREF_CUSTOM_LANG_SEND[] = u"_language_pack_send";
// Holds the number of offered packs at the last SaveNewLanguage(), which CheckNewLanguage()
// compares with the present number.
constexpr char16_t PREF_LANG_NEW[] = u"_language_pack_new";
// Holds 1 once a pack has been set after Init() finished, which counts as the player's own choice.
constexpr char16_t PREF_USER_CHANGED[] = u"_language_pack_userchanged";
constexpr char16_t kLanguageArchive[] = u"language.dat";
constexpr char16_t kConfigFile[] = u"config.inf";
constexpr char16_t kFormatFile[] = u"language_pack_format.txt";
constexpr char16_t kCustomPackFile[] = u"_custom_lang_pack.csv";
constexpr char16_t kAuthor[] = u"Tovrin";
constexpr char16_t kFormatError[] = u"language_pack_format.txt の解析に失敗";
constexpr int32_t kXboxSettleMillis = 1000;
constexpr int32_t kErrorPauseMillis = 1000;
constexpr int32_t kNewMarkFrames = 16;

// Indexed by the language number from Get(), so the order must stay Japanese, then English.
const String FOLDERS[] = {u"Japanese.lproj", u"English.lproj"};

Language::Row MakeRow(std::initializer_list<String> cells) { return Language::Row::Of(cells); }

// Page views never stop a change of language.
void TrackPage(std::initializer_list<String> path) {
  try {
    const String trackingId = ::Settings::Global().GetString(
        Language::KEY_LANG_PACK_TRACKING_ID, String(Language::DEFAULT_LANG_PACK_TRACKING_ID));
    analytics::AnalyticsTracker::TrackPageView(true, trackingId, Array<String>::Of(path));
  } catch (const Exception& e) {
    Print(u"TrackPageView: " + e.ToString());
  }
}

void DispatchPages(const String& message) {
  Print(message);
  try {
    analytics::AnalyticsTracker::DispatchPageView();
  } catch (const Exception& e) {
    Print(u"DispatchPageView: " + e.ToString());
  }
}

// Accepts a bare file name of ASCII letters, digits and a few marks, with at least one character
// before ".csv". A slash, colon or space makes it fail, so "fr.csv" passes while "C:/fr.csv" does
// not; that is how a path to a player's own pack is told from an archive entry.
bool IsSystemFileName(U16View name) {
  if (!EndsWith(name, u".csv") || name.size() <= 4) return false;
  return std::all_of(name.begin(), name.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'(' || c == u')' || c == u'.';
  });
}

// No name at all counts as a system pack, and so do one or two plain names: "fr.csv,fr(cpy).csv"
// splits into two parts that both pass. Three parts, or one part with a path in it, mean a
// player's own pack.
bool IsSystemPack(const String& file) {
  if (file.IsNull() || file.IsEmpty()) return true;
  const std::vector<U16> parts = SplitAt(V(file), u',');
  if (parts.size() > 2) return false;
  return std::all_of(parts.begin(), parts.end(), [](const U16& p) { return IsSystemFileName(p); });
}

// Gives null when the archive is absent or can't be read. ListPacks() then offers the built-in
// languages alone, and ReadArchivedPack() throws. The caller closes the archive.
Ref<JarInflater> OpenLanguageArchive() {
  if (!Storage::Exists(Storage::MEDIA_RESOURCE, kLanguageArchive)) return nullptr;
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, kLanguageArchive);
  if (data.IsNull()) return nullptr;
  return New<JarInflater>(data);
}

struct Flagged {
  bool enabled;
  U16View code;
};

// Adds the Disable flag for languages that the build switches off and never removes it, so a pack
// disabled by the configuration stays disabled. Codes are compared whole and without regard to
// case: the "zh" entry doesn't touch "zh-CN".
void DisableByBuild(Ptr<LanguageConfig::Settings> s) {
  const Flagged flags[] = {{Config::LANG_CN_ENABLE, u"zh-CN"}, {Config::LANG_HK_ENABLE, u"zh-HK"},
                           {Config::LANG_TW_ENABLE, u"zh"},    {Config::LANG_TH_ENABLE, u"th"},
                           {Config::LANG_KR_ENABLE, u"ko"},    {Config::LANG_FR_ENABLE, u"fr"},
                           {Config::LANG_DE_ENABLE, u"de"},    {Config::LANG_IT_ENABLE, u"it"},
                           {Config::LANG_ES_ENABLE, u"es"},    {Config::LANG_PT_ENABLE, u"pt"},
                           {Config::LANG_RU_ENABLE, u"ru"},    {Config::LANG_AR_ENABLE, u"ar"},
                           {Config::LANG_HI_ENABLE, u"hi"},    {Config::LANG_TR_ENABLE, u"tr"},
                           {Config::LANG_ID_ENABLE, u"id"}};
  for (const Flagged& f : flags) {
    if (!f.enabled && Lower(V(s->code_)) == Lower(f.code)) s->flag_ |= LanguageConfig::Disable;
  }
}

// Adds a row for each pack at the top of the archive. A pack and its copy text (a "(cpy)" file)
// with the same title, language and author are one row, which names the pack first and the copy
// after it.
void AddArchivedPacks(Ptr<JarInflater> archive, std::vector<Language::Row>& offered) {
  // Maps title, code and author to a row's index in offered. Indices stay valid because rows are
  // only appended here. The built-in rows are not entered, so an archived pack never merges with
  // them.
  std::map<U16, size_t> byKey;
  for (const String& name : archive->GetFiles()) {
    const U16View n = V(name);
    if (n.find(u'/') != U16View::npos || !EndsWith(Lower(n), u".csv")) continue;
    const Ref<Language::LanguagePackInfo> info =
        Language::GetLanguagePackInfo(archive->GetData(name));
    const U16 key = U16(V(info->Title)) + u"." + U16(V(info->Code)) + u"." + U16(V(info->Author));
    if (auto known = byKey.find(key); known != byKey.end()) {
      String& file = offered[known->second][1];
      // The order of the two names must not depend on the order in the archive, since
      // ReadArchivedPack() takes the first as the pack. Whether "fr.csv" or "fr(cpy).csv" comes
      // first, the row ends up as "fr.csv,fr(cpy).csv".
      file = n.find(u"(cpy)") != U16View::npos ? Str(U16(V(file)) + u"," + U16(n))
                                               : Str(U16(n) + u"," + U16(V(file)));
    } else {
      byKey[key] = offered.size();
      offered.push_back(MakeRow({info->Title, name, info->Code}));
    }
  }
}

// Orders the rows by their settings' priority, highest first; rows of one priority keep their
// order.
void SortByPriority(std::vector<Language::Row>& offered,
                    std::vector<Ref<LanguageConfig::Settings>>& settings) {
  // The two vectors run in parallel, so each swap is made in both. The strict comparison is what
  // keeps equal rows in place: priorities 0, 0, 5 become 0, 5, 0 after the first pass and 5, 0, 0
  // after the second, with the two zeros still in their first order.
  for (size_t pass = 0; pass < offered.size(); ++pass) {
    for (size_t i = 0; i + 1 < offered.size(); ++i) {
      if (settings[i + 1]->priority_ > settings[i]->priority_) {
        std::swap(offered[i], offered[i + 1]);
        std::swap(settings[i], settings[i + 1]);
      }
    }
  }
}

// Lists the archive's packs after the two built-in languages.
void ListPacks() {
  State& s = S();
  std::vector<Language::Row> offered;
  std::vector<Language::Row> disabled;
  // The built-in languages are offered whatever happens to the archive.
  offered.push_back(MakeRow({u"日本語", Language::SELKA_JAPANESE, u"ja-JP"}));
  offered.push_back(MakeRow({u"English", Language::SELKA_ENGLISH, u"en-US"}));
  // A fresh configuration exists even when the archive is missing, because Init() and
  // KeepSavedChoice() use it without checking.
  s.langConfig = New<LanguageConfig>();
  Ref<JarInflater> archive;
  try {
    archive = OpenLanguageArchive();
    // The configuration is loaded before GetLanguageSettings() is asked below, so that the flags
    // and priorities come from it.
    if (archive && archive->Exist(kConfigFile)) s.langConfig->Load(archive->GetData(kConfigFile));
    s.langConfig->enable_ = archive != nullptr;
    if (archive) AddArchivedPacks(archive, offered);
    std::vector<Ref<LanguageConfig::Settings>> settings;
    for (const Language::Row& pack : offered) {
      Ref<LanguageConfig::Settings> st = s.langConfig->GetLanguageSettings(pack[2]);
      DisableByBuild(st);
      settings.push_back(st);
    }
    SortByPriority(offered, settings);
    // Going from the back means that an erase doesn't move the rows still to be visited, so
    // settings[i] keeps matching offered[i]. Inserting at the front restores the order: with rows
    // 1 and 3 of 0 to 3 disabled, offered becomes 0, 2 and disabled becomes 1, 3. Built-in rows
    // are removed too if their settings say so.
    for (size_t i = offered.size(); i-- > 0;) {
      if (settings[i]->Check(LanguageConfig::Disable)) {
        disabled.insert(disabled.begin(), offered[i]);
        offered.erase(offered.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  } catch (const Exception& e) {
    if (Config::PRINT) {
      Log::Info(&e);
      Ref<ui::Dialog> box = New<ui::Dialog>(ui::Dialog::DIALOG_ERROR, u"error");
      box->SetText(e.Message());
      box->Show();
      java::lang::JThread::Sleep(kErrorPauseMillis);
    }
  }
  if (archive) archive->Close();
  // Reached after a failure as well, with the rows gathered up to then. Setting listed stops
  // Init() from reading the archive again until InitStaticFields() clears it.
  s.systemLangPackFiles = offered;
  s.disableLangPackFiles = disabled;
  s.listed = true;
}

// Tells whether the pack saved by an earlier run still holds. It is dropped when no offered
// language allows switching, when the device's locale has changed since the last start, or when
// the pack is now disabled. An empty name survives only if it came from a locale match.
bool KeepSavedChoice(const String& saved, const String& locale) {
  State& s = S();
  if (!s.langConfig->switchable_) return false;
  const bool matched = PlayerPrefs::GetInt(PREF_LANG_MATCH) == 1;
  if (saved.IsEmpty() && !matched) return false;
  // A name starting with an asterisk that was neither matched to the locale nor chosen by the
  // player was only a fallback, so the choice is made afresh.
  if (!matched && StartsWith(V(saved), u"*") && PlayerPrefs::GetInt(PREF_USER_CHANGED) != 1) {
    return false;
  }
  if (PlayerPrefs::GetString(PREF_LAST_LOCALE, u"") != locale) return false;
  return std::none_of(s.disableLangPackFiles.begin(), s.disableLangPackFiles.end(),
                      [&](const Language::Row& r) { return r[1] == saved; });
}

// Saves a pack for the device's locale, preferring a row with both language and country, then one
// with the language alone, then the first row. For a locale of zh with country mo, the country
// becomes tw and the exact code sought is "zh-tw".
void ChooseAutomatically(Ptr<JLocale> locale) {
  State& s = S();
  const U16 lang = Lower(V(locale->GetLanguage()));
  U16 country = Lower(V(locale->GetCountry()));
  if (lang == u"zh") {
    if (country == u"sg") country = u"ch";
    if (country == u"hk" || country == u"mo") country = u"tw";
  }
  const Language::Row* exact = nullptr;
  const Language::Row* language = nullptr;
  // With the build fixed to language 1, a Japanese locale is not matched, so the first offered row
  // is taken instead.
  if (!(Config::LANGUAGE == 1 && lang == u"ja")) {
    for (const Language::Row& pack : s.systemLangPackFiles) {
      const U16 code = Lower(V(pack[2]));
      if (code == lang + u"-" + country) exact = &pack;
      // Compares the part before the hyphen, or the whole code if there is none: "en-us" gives
      // "en" and "ko" gives "ko". The loop doesn't stop at a hit, so the last matching row wins.
      if (code.substr(0, std::min(code.find(u'-'), code.size())) == lang) language = &pack;
    }
  }
  const Language::Row* chosen = exact ? exact : language;
  PlayerPrefs::SetInt(PREF_LANG_MATCH, chosen ? 1 : 0);
  // The rows are sorted by priority, so the first is the one of highest priority. The match
  // setting is already 0 here, which lets KeepSavedChoice() tell this fallback from a real match.
  if (!chosen && !s.systemLangPackFiles.empty()) chosen = &s.systemLangPackFiles.front();
  // With nothing offered the language stays the one that Get() gives.
  if (chosen) PlayerPrefs::SetString(PREF_LANG_PACK, (*chosen)[1]);
}

// Reads lines of a file name and two character codes, for the line and segment separators:
// "menu.txt,10,9" sets a line feed and a tab. A line with fewer than three fields, or with a code
// that is no number or is negative, throws. The new map is stored only at the end, so a failure
// leaves the former formats in place.
void ReadFormats() {
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, kFormatFile);
  const U16 text = RemoveCarriageReturns(Utf8Text(data));
  std::map<String, Ref<Language::LangPackFormat>> formats;
  for (const U16& line : SplitAt(text, u'\n')) {
    const std::vector<U16> f = SplitAt(line, u',');
    if (f.size() < 3) throw IllegalStateException(kFormatError);
    Ref<Language::LangPackFormat> format = New<Language::LangPackFormat>();
    format->File = Str(f[0]);
    int32_t lineCode;
    int32_t segCode;
    if (!LanguageConfig::TryReadInt(Str(f[1]), lineCode) ||
        !LanguageConfig::TryReadInt(Str(f[2]), segCode) || lineCode < 0 || segCode < 0) {
      throw IllegalStateException(kFormatError);
    }
    format->LineCode = static_cast<char16_t>(lineCode);
    format->SegCode = static_cast<char16_t>(segCode);
    // The key is lower-cased, so lookups must use lower case; File keeps the spelling of the text.
    formats[Str(Lower(f[0]))] = format;
  }
  S().langPackFormats = formats;
}

void OnUpdated(Ptr<Object> sender) { Language::RemoveExpiredTranslateCache(sender); }

ui::IApplication::UpdatedHandler ExpiryHandler() {
  // The static gives the handler the same target address on each call, so the one built for
  // removal carries the same values as the one that was added.
  static const int kTarget = 0;
  return ui::IApplication::UpdatedHandler{&kTarget, 1, OnUpdated};
}

// A new choice of pack: which of the two built-in tables takes priority, which tables are
// emptied, and the note that the player chose the language.
void PrepareForPack(State& s, const String& file) {
  // Lifts the previous override first, so that Get() answers from the build setting or the locale
  // again. It stays -1 when the chosen pack needs no override, such as Japanese on a device that
  // is Japanese already.
  s.priorityLanguage = -1;
  if (Language::English() && file == Language::SELKA_JAPANESE) {
    s.priorityLanguage = 0;
    Language::ClearSoftLabelTable();
    Language::ClearTextTable();
  } else if (Language::Japanese()) {
    if (file.IsEmpty() || file == Language::SELKA_JAPANESE) {
      Language::ClearSoftLabelTable();
      Language::ClearTextTable();
    } else {
      // On a Japanese base, any other pack takes the English built-in table as its priority.
      s.priorityLanguage = 1;
      if (file == Language::SELKA_ENGLISH) Language::LoadTranslateTable();
    }
  }
  // False while Init() applies the saved or automatic choice, so that choice is not recorded as
  // the player's.
  if (s.initialized) {
    PlayerPrefs::SetInt(PREF_USER_CHANGED, 1);
    PlayerPrefs::Save();
  }
}

// Japanese or English, which need no pack.
void SetBuiltInPack(State& s, const String& file, bool save) {
  // Blocks the calling thread for a second on this platform.
  if (Config::IsXbox()) java::lang::JThread::Sleep(kXboxSettleMillis);
  if (save) {
    PlayerPrefs::SetString(PREF_LANG_PACK, file);
    PlayerPrefs::Save();
  }
  s.langPackFile = file;
  // The caller passes one of the two built-in names; a name other than the Japanese one would be
  // labelled English.
  const bool ja = file == Language::SELKA_JAPANESE;
  s.langPackCode = ja ? String(u"ja-JP") : String(u"en-US");
  s.langPackTitle = ja ? String(u"日本語") : String(u"English");
  s.langPackScale = -1;
  s.langPackAuthor = kAuthor;
  TrackPage({file});
  if (save) DispatchPages(u"DispatchPageView[SetLanguagePack    MultiType]");
  Language::LoadLanguagePack(nullptr, nullptr);
  Language::ClearCache();
}

// A pack's bytes, and those of the partial pack that is read before it.
struct PackBytes {
  Array<uint8_t> data;
  // Null when the pack is named by a single entry.
  Array<uint8_t> partial;
};

// A packaged pack is named by its entry in the language archive, or by two entries, the pack's
// and its partial pack's, separated by a comma.
PackBytes ReadArchivedPack(Ptr<JarInflater> archive, const String& file) {
  // The exceptions here end in SetLanguagePack(), which puts the earlier state back and returns
  // false.
  if (!archive) throw IOException(u"language.dat is missing");
  const std::vector<U16> names = SplitAt(V(file), u',');
  PackBytes pack;
  pack.data = archive->GetData(Str(names[0]));
  if (names.size() > 1) pack.partial = archive->GetData(Str(names[1]));
  if (pack.data.IsNull()) throw IOException(u"no pack " + file);
  return pack;
}

// Keeps the choice of a pack that has loaded, and tells the analytics of it.
void KeepLoadedPack(State& s, const String& file, const Array<uint8_t>& data, bool system,
                    bool save) {
  // Called after LoadLanguagePack() has returned, so a pack that makes it throw is never saved as
  // the choice.
  if (system) {
    if (const String title = Language::GetTitle(s.langPackCode); !title.IsNull()) {
      s.langPackTitle = title;
    }
    s.langPackAuthor = kAuthor;
    if (save) {
      PlayerPrefs::SetString(PREF_LANG_PACK, file);
      PlayerPrefs::Save();
    }
    TrackPage({s.langPackCode});
    return;
  }
  // A player's own pack is copied into the data folder, where a later start reads it.
  if (save) {
    // The saved name is the player's path, which IsSystemPack() rejects at the next start;
    // SetLanguagePack() then reads the copy written here and doesn't open the path again.
    PlayerPrefs::SetString(PREF_CUSTOM_LANG_LOCATION, file);
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, kCustomPackFile, data);
    PlayerPrefs::SetString(PREF_LANG_PACK, file);
    PlayerPrefs::Save();
  }
  // The author and the file's name are reported only when this setting is 1; otherwise the
  // language code goes alone.
  if (PlayerPrefs::GetInt(PREF_CUSTOM_LANG_SEND) == 1) {
    TrackPage({s.langPackCode, s.langPackAuthor, java::net::URLEncoder::Encode(file)});
  } else {
    TrackPage({s.langPackCode});
  }
}

// What a refused pack puts back: the built-in table's priority and the player's choice.
struct LanguageBefore {
  int32_t priority;
  bool userChanged;
  int32_t userChangedValue;

  // Must be built before PrepareForPack(), which changes both values.
  explicit LanguageBefore(const State& s)
      : priority(s.priorityLanguage),
        userChanged(PlayerPrefs::HasKey(PREF_USER_CHANGED)),
        userChangedValue(PlayerPrefs::GetInt(PREF_USER_CHANGED)) {}

  void PutBack(State& s) const {
    s.priorityLanguage = priority;
    // An absent key and a stored 0 both read as 0, so the key's presence is remembered separately
    // and an absent key is deleted again.
    if (userChanged) {
      PlayerPrefs::SetInt(PREF_USER_CHANGED, userChangedValue);
    } else {
      PlayerPrefs::DeleteKey(PREF_USER_CHANGED);
    }
  }
};

}  // namespace

// Answers from the override, then the remembered value, then the build setting, then the device's
// locale. The locale is asked only if the build has English and translation enabled; otherwise the
// answer is 0. The result is remembered in State::language.
int32_t Language::Get() {
  State& s = S();
  if (s.priorityLanguage != -1) return s.priorityLanguage;
  if (s.language == -1) {
    if (Config::LANGUAGE != -1) {
      s.language = Config::LANGUAGE;
    } else if (Config::LANG_EN_ENABLE && Config::TRANSLATE) {
      try {
        s.language = Get(JLocale::GetDefault());
      } catch (const std::exception&) {
        // Translation never fails: until the device's locale can be read, texts stay as
        // written, and the next question asks the locale again.
        return 0;
      }
    } else {
      s.language = 0;
    }
  }
  return s.language;
}

// Japanese needs the country JP or none: "ja" gives 0, while "ja" with country US gives 1. The
// override still comes first, and nothing is remembered here.
int32_t Language::Get(Ptr<JLocale> locale) {
  if (S().priorityLanguage != -1) return S().priorityLanguage;
  if (locale->GetLanguage() == u"ja" &&
      (locale->GetCountry() == u"JP" || locale->GetCountry().IsEmpty())) {
    return 0;
  }
  return 1;
}

// Never null or empty: without a pack's code it falls back to the code of the built-in language in
// use.
String Language::GetLanguageCode() {
  const String code = S().langPackCode;
  if (!code.IsNull() && !code.IsEmpty()) return code;
  return Japanese() ? String(u"ja-JP") : String(u"en-US");
}

// Matches by prefix after lower-casing, so "pt-BR" is Portuguese. For Chinese only the exact code
// "zh-cn" gives Chinese; "zh" and "zh-hk" both give TraditionalChinese. A code without a match
// gives Other.
Language::Languages Language::GetLanguage() {
  const U16 code = Lower(V(GetLanguageCode()));
  if (code.empty() || StartsWith(code, u"ja")) return Languages::Japanese;
  static constexpr std::pair<U16View, Languages> kPrefixes[] = {
      {u"en", Languages::English},  {u"ko", Languages::Korean},     {u"th", Languages::Thai},
      {u"fr", Languages::French},   {u"de", Languages::German},     {u"it", Languages::Italian},
      {u"es", Languages::Spanish},  {u"pt", Languages::Portuguese}, {u"ru", Languages::Russian},
      {u"ar", Languages::Arabic},   {u"hi", Languages::Hindi},      {u"tr", Languages::Turkish},
      {u"id", Languages::Indonesia}};
  for (const auto& [prefix, language] : kPrefixes) {
    if (StartsWith(code, prefix)) return language;
  }
  if (StartsWith(code, u"zh")) {
    return code == u"zh-cn" ? Languages::Chinese : Languages::TraditionalChinese;
  }
  return Languages::Other;
}

// Throws for a number outside FOLDERS, such as the -1 that stands for an undecided language.
String Language::GetFolder(int32_t language) {
  if (language < 0 || language >= static_cast<int32_t>(std::size(FOLDERS))) {
    throw IndexOutOfBoundsException(u"no folder for language " + String::FromInt(language));
  }
  return FOLDERS[language];
}

String Language::GetFolder() { return GetFolder(Get()); }

// The order matters. Packs are listed before their settings are gathered, the settings decide
// whether a saved choice may stand, and the choice is settled before a pack is loaded.
void Language::Init() {
  State& s = S();
  UseResourceLanguage = true;
  s.initialized = false;
  if (Config::MULTIPLE_PACKAGE) {
    InitStaticFields();
    ui::Font::requestFontScale_ = 100;
    ui::Font::requestFontOffset_ = 0;
  }
  if (!s.listed) ListPacks();
  // Rebuilt in step with systemLangPackFiles, so one index serves both lists. One language with
  // the Switch flag is enough to make the whole configuration switchable.
  s.systemLangPackSettings.clear();
  for (const Row& pack : s.systemLangPackFiles) {
    Ref<LanguageConfig::Settings> st = s.langConfig->GetLanguageSettings(pack[2]);
    if (st->Check(LanguageConfig::Switch)) s.langConfig->switchable_ = true;
    if (st->Check(LanguageConfig::Create)) s.langConfig->creatable_ = true;
    s.systemLangPackSettings.push_back(st);
  }
  Ptr<JLocale> locale = JLocale::GetDefault();
  const String localeText = locale->ToString();
  if (PlayerPrefs::HasKey(PREF_LANG_PACK)) {
    const String saved = PlayerPrefs::GetString(PREF_LANG_PACK, u"");
    if (!KeepSavedChoice(saved, localeText)) {
      PlayerPrefs::DeleteKey(PREF_LANG_PACK);
      Print(u"PlayerPrefs.DeleteKey(PREF_LANG_PACK)");
    }
  }
  // Written only after KeepSavedChoice() has compared the former value with the present locale;
  // written earlier, a change of locale would go unnoticed.
  PlayerPrefs::SetString(PREF_LAST_LOCALE, localeText);
  if (!PlayerPrefs::HasKey(PREF_LANG_PACK)) ChooseAutomatically(locale);
  // Without the format file no pack is loaded at start, though the choice has already been settled
  // and stored.
  if (Storage::Exists(Storage::MEDIA_RESOURCE, kFormatFile)) {
    ReadFormats();
    const String saved =
        PlayerPrefs::HasKey(PREF_LANG_PACK) ? PlayerPrefs::GetString(PREF_LANG_PACK, u"") : nullptr;
    // If the chosen pack is refused, the second call has a null name, so it skips PrepareForPack()
    // and the archive and gives LoadLanguagePack() no bytes.
    if (!SetLanguagePack(saved, nullptr, false)) SetLanguagePack(nullptr, nullptr, true);
    std::lock_guard guard(s.lock);
    s.translateCacheTable_.clear();
  }
  if (Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp()) {
    app->AddUpdatedEvent(ExpiryHandler());
    // Remembered so that InitStaticFields() removes the handler only if it was added.
    s.updatedRegistered = true;
  }
  CheckNewLanguage();
  MakeBuiltInMultiLangTable();
  if ((Config::DEBUG || ui::ActionReplay::Mode != ui::ActionReplay::Modes::None) &&
      PlayerPrefs::GetString(u"DEVCMD_FORCE_TRANSLATION", u"") == u"on") {
    StartForceTranslation();
  }
  // Set last: from here on SetLanguagePack() records its choice as the player's.
  s.initialized = true;
}

// Returns the language state to its undecided start, so that the next Init() lists and chooses
// again. The tables and the translation cache have separate locks, each taken in its own scope, so
// the two are never held together.
void Language::InitStaticFields() {
  State& s = S();
  s.language = -1;
  s.priorityLanguage = -1;
  {
    std::lock_guard guard(s.tables);
    s.builtInTextTable = nullptr;
    s.langPackRecords = nullptr;
    s.langPackLines = nullptr;
    s.softlabelTable = nullptr;
    s.textTable = nullptr;
  }
  s.translateTableMethod = nullptr;
  s.langConfig = nullptr;
  s.langPackFormats.clear();
  s.langPackAuthor = s.langPackCode = s.langPackTitle = s.langPackFile = nullptr;
  s.langPackScale = 0;
  langPackFolders_ = nullptr;
  s.listed = false;
  s.systemLangPackFiles.clear();
  s.disableLangPackFiles.clear();
  s.systemLangPackSettings.clear();
  translateEnable_ = true;
  {
    std::lock_guard guard(s.lock);
    s.translateCacheTable_.clear();
  }
  if (s.updatedRegistered) {
    if (Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp()) {
      app->RemoveUpdatedEvent(ExpiryHandler());
    }
    s.updatedRegistered = false;
  }
}

// Reads the "@" lines at the head of a pack and stops at the first line that has no comma or
// another kind of key, so the texts below are not examined. A line such as "@Title",Foo gives the
// key @title and the value Foo. Null data gives an info with nothing filled in.
Ref<Language::LanguagePackInfo> Language::GetLanguagePackInfo(const Array<uint8_t>& data) {
  Ref<LanguagePackInfo> info = New<LanguagePackInfo>();
  if (data.IsNull()) return info;
  // Strips one pair of quotes, and only if both are there; otherwise the text comes back
  // untrimmed.
  auto unquote = [](U16View v) {
    const U16 t = Trim(v);
    if (t.size() >= 2 && t.front() == u'"' && t.back() == u'"') return t.substr(1, t.size() - 2);
    return U16(v);
  };
  for (const U16& raw : SplitAt(Utf8Text(data), u'\n')) {
    const U16 line = EndsWith(raw, u"\r") ? raw.substr(0, raw.size() - 1) : raw;
    const size_t comma = line.find(u',');
    if (comma == U16::npos) break;
    const U16 key = Lower(Trim(unquote(U16View(line).substr(0, comma))));
    const U16 value = unquote(U16View(line).substr(comma + 1));
    if (!StartsWith(key, u"@")) break;
    if (key == u"@title") {
      info->Title = Str(value);
    } else if (key == u"@language") {
      U16 code;
      // Keeps only letters and hyphens, so stray spaces or quotes can't spoil later comparisons of
      // the code.
      for (char16_t c : value) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-') code += c;
      }
      info->Code = Str(code);
    } else if (key == u"@scale") {
      info->Scale = Str(value);
    } else if (key == u"@appli") {
      info->Appli = Str(value);
    } else if (key == u"@version") {
      // Takes the first run of digits and dots: "Ver 1.20b" gives "1.20". Without such a run the
      // version stays unset.
      const size_t b = value.find_first_of(u"0123456789.");
      if (b != U16::npos) {
        const size_t e = value.find_first_not_of(u"0123456789.", b);
        info->Version = Str(U16View(value).substr(b, e == U16::npos ? U16::npos : e - b));
      }
    } else if (key == u"@author") {
      info->Author = Str(value);
    }
  }
  // A title known for the code replaces the pack's own. The author is fixed as well, so rows in
  // AddArchivedPacks() are told apart by title and code.
  if (const String title = GetTitle(info->Code); !title.IsNull()) info->Title = title;
  info->Author = kAuthor;
  return info;
}

// Switches to the given pack and returns whether that worked. Bytes passed in data are used as
// they are; otherwise the name decides between the built-in languages, the archive and the
// player's copy in the data folder. With save false the choice is applied but not stored, as
// Init() does with a choice already in PlayerPrefs.
bool Language::SetLanguagePack(const String& file, const Array<uint8_t>& data, bool save) {
  State& s = S();
  Print(u"SetLanguagePack[" + (file.IsNull() ? String(u"null") : file) + u"]");
  // A refused pack leaves the language as it was.
  const LanguageBefore before(s);
  if (!file.IsNull()) PrepareForPack(s, file);
  if (file == SELKA_JAPANESE || file == SELKA_ENGLISH) {
    SetBuiltInPack(s, file, save);
    return true;
  }
  const bool system = IsSystemPack(file);
  Ref<JarInflater> archive;
  try {
    PackBytes pack{data, nullptr};
    if (pack.data.IsNull() && !(file.IsNull() || file.IsEmpty())) {
      if (system) {
        archive = OpenLanguageArchive();
        pack = ReadArchivedPack(archive, file);
      } else if (Storage::Exists(Storage::MEDIA_DATAFOLDER, kCustomPackFile)) {
        pack.data = Storage::Read(Storage::MEDIA_DATAFOLDER, false, kCustomPackFile);
      } else {
        s.priorityLanguage = before.priority;
        return false;
      }
    }
    LoadLanguagePack(pack.data, pack.partial);
    KeepLoadedPack(s, file, pack.data, system, save);
    if (save) DispatchPages(u"DispatchPageView[SetLanguagePack]");
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
    // The dialog appears only for a player's own pack; a packaged one fails quietly and the caller
    // sees false.
    if (!system) {
      Ref<ui::Dialog> box = New<ui::Dialog>(ui::Dialog::DIALOG_INFO, u"Error");
      const U16 message = Trim(V(e.Message()));
      box->SetText(message.empty() ? String(u"An error has occurred.") : Str(message));
      box->Show();
    }
    if (archive) archive->Close();
    before.PutBack(s);
    return false;
  }
  // Set only after loading has succeeded, so GetLanguagePackFile() never names a refused pack.
  s.langPackFile = file;
  if (archive) archive->Close();
  ClearCache();
  return true;
}

// Decides once whether the new-language mark is shown; later calls return at once because the
// state has left its initial value. With 5 stored and 7 packs offered the mark appears; with 7
// stored and 5 offered only a message is printed. No stored number also shows the mark.
void Language::CheckNewLanguage() {
  State& s = S();
  if (s.newState != LANGUAGENEW_STATE_INIT) return;
  s.newState = LANGUAGENEW_STATE_NONE;
  try {
    const auto count = static_cast<int32_t>(s.systemLangPackFiles.size());
    if (!PlayerPrefs::HasKey(PREF_LANG_NEW)) {
      Print(u"PlayerPrefs[PREF_LANG_NEW]    Not");
      s.newState = LANGUAGENEW_STATE_DISP;
      return;
    }
    const int32_t stored = PlayerPrefs::GetInt(PREF_LANG_NEW);
    if (stored < count) s.newState = LANGUAGENEW_STATE_DISP;
    if (stored != count) {
      Print(u"[CheckNewLanguage]    langs.Length(" + String::FromInt(count) + u")    prev(" +
            String::FromInt(stored) + u")");
    }
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

// Hides the mark and stores the present number of packs, so it returns only when more are offered.
void Language::SaveNewLanguage() {
  State& s = S();
  s.newState = LANGUAGENEW_STATE_NONE;
  const auto count = static_cast<int32_t>(s.systemLangPackFiles.size());
  PlayerPrefs::SetInt(PREF_LANG_NEW, count);
  PlayerPrefs::Save();
  Print(u"SaveNewLanguage(" + String(PREF_LANG_NEW) + u", " + String::FromInt(count) + u")");
}

void Language::DeleteNewLanguage() {
  PlayerPrefs::DeleteKey(PREF_LANG_NEW);
  PlayerPrefs::Save();
}

void Language::SetNewLanguageState(int32_t state) { S().newState = state; }
int32_t Language::GetNewLanguageState() { return S().newState; }

void Language::DrawNewLanguage(Ptr<ui::Graphics> g, float x, float y, int32_t yFrame,
                               int32_t sebFrame) {
  State& s = S();
  if (s.newState != LANGUAGENEW_STATE_DISP) return;
  // Advances once per call while the mark is shown, even if the caller supplies its own frames; -1
  // asks for this shared counter.
  s.newFrame = (s.newFrame + 1) % kNewMarkFrames;
  if (yFrame == -1) yFrame = s.newFrame;
  if (sebFrame == -1) sebFrame = s.newFrame;
  constexpr float kScale = 0.75f;
  // The integer division makes the mark hop by one unit: frames 0 to 7 draw at y + 16 and frames 8
  // to 15 at y + 15.
  R::Library::Zudovave::DrawNewText(g, x - 0.5f, y + 16 - static_cast<float>(yFrame / 8), sebFrame,
                                    kScale);
}

Ref<LanguageConfig::Settings> Language::GetSettings() {
  // Makes an empty configuration if asked before Init() or after InitStaticFields(), so there is
  // always one to query.
  if (!S().langConfig) S().langConfig = New<LanguageConfig>();
  return S().langConfig->GetLanguageSettings(GetLanguageCode());
}

// Concerns the current language alone, unlike the configuration's switchable_, which one offered
// language is enough to set.
bool Language::IsLanguageSwitch() { return GetSettings()->Check(LanguageConfig::Switch); }
bool Language::IsLanguageCreate() { return Config::DEBUG; }
String Language::GetLanguagePackTitle() { return S().langPackTitle; }
String Language::GetLanguagePackAuthor() { return S().langPackAuthor; }
int32_t Language::GetLanguagePackScale() { return S().langPackScale; }
// Returned by value, so adding or removing rows in the result doesn't change the offered list.
std::vector<Language::Row> Language::GetSystemLanguagePackFiles() {
  return S().systemLangPackFiles;
}
String Language::GetLanguagePackFile() { return S().langPackFile; }
String Language::GetCustomLanguagePackLocation() {
  // Null means that no location was ever stored, which differs from a stored empty one.
  if (!PlayerPrefs::HasKey(PREF_CUSTOM_LANG_LOCATION)) return nullptr;
  return PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION, u"");
}

}  // namespace selka::tessel::util
