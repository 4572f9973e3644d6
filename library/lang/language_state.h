#pragma once

// The static state of `Language`, shared by its translation, table, choice and pack files.

#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "library/lang/language.h"

namespace selka::tessel::util::lang_detail {

using U16 = std::u16string;
using U16View = std::u16string_view;

// One cached translation; the key holds the text, the argument and the input device.
struct CacheKey {
  String source;
  String args;
  int32_t device = 0;
  bool operator==(const CacheKey& o) const {
    return device == o.device && source == o.source && args.IsNull() == o.args.IsNull() &&
           (args.IsNull() || args == o.args);
  }
};
struct CacheKeyHash {
  size_t operator()(const CacheKey& k) const noexcept {
    size_t h = std::hash<String>{}(k.source);
    if (!k.args.IsNull()) h = h * 31 + std::hash<String>{}(k.args) + 1;
    return h * 7 + static_cast<size_t>(k.device);
  }
};
struct CacheEntry {
  String result;
  int32_t frame = 0;
};

struct ForceRule {
  std::wregex pattern;
  String replacement;
};

struct State {
  // The lock of the translation cache.
  std::mutex lock;
  std::unordered_map<CacheKey, CacheEntry, CacheKeyHash> translateCacheTable_;

  // The tables are replaced as a whole under `tables`, and read as copies of their handles.
  std::mutex tables;
  Language::Table softlabelTable;
  Language::TextTable textTable;
  Language::TextTable builtInTextTable;
  bool builtInPrepared = false;
  std::shared_ptr<const std::unordered_map<String, String>> builtInMultiLangTable;
  String builtInMultiLangCode;
  std::shared_ptr<const std::unordered_map<String, String>> consoleTextTable;
  std::shared_ptr<const Language::RecordTable> langPackRecords;
  std::shared_ptr<const std::unordered_set<String>> langPackDefines =
      std::make_shared<std::unordered_set<String>>();
  std::shared_ptr<const std::map<String, std::vector<std::vector<Language::RecordPosition>>>>
      langPackLines;
  int32_t langPackScale = 0;
  bool forceTranslateEnable = false;
  std::shared_ptr<const std::vector<ForceRule>> forceTranslateTable;
  std::function<void()> translateTableMethod;

  int32_t language = -1;
  int32_t priorityLanguage = -1;
  Ref<LanguageConfig> langConfig;
  std::map<String, Ref<Language::LangPackFormat>> langPackFormats;
  String langPackAuthor, langPackCode, langPackTitle, langPackFile;
  bool listed = false;
  std::vector<Language::Row> systemLangPackFiles;
  std::vector<Language::Row> disableLangPackFiles;
  std::vector<Ref<LanguageConfig::Settings>> systemLangPackSettings;
  bool initialized = false;
  bool updatedRegistered = false;
  int32_t newState = 0;
  int32_t newFrame = 0;
};

State& S();

// The library's own tables, as rows; a loaded pack widens the translate and soft-label rows.
Language::Table& BUILTIN_TRANSLATE_TABLE();
Language::Table& BUILTIN_SOFTLABEL_TABLE();
const Language::Table& BUILTIN_MULTI_LANG_TABLE();
const Language::Table& BUILTIN_CONSOLE_TABLE();

// Text helpers on UTF-16 views.
U16 ReplaceAll(U16View s, U16View from, U16View to);
bool StartsWith(U16View s, U16View p);
bool EndsWith(U16View s, U16View p);
U16 Lower(U16View s);
U16 Upper(U16View s);
U16 Trim(U16View s);
std::vector<U16> SplitAt(U16View s, char16_t sep);
String Str(U16View s);
U16View V(const String& s);
std::wstring Wide(U16View s);
U16 FromWide(const std::wstring& s);
// The text of a file's bytes: UTF-8, a leading byte-order mark skipped.
U16 Utf8Text(const Array<uint8_t>& data);
U16 RemoveCarriageReturns(U16View s);
// Logs when the build prints.
void Print(const String& text);

}  // namespace selka::tessel::util::lang_detail
