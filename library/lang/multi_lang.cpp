/*
 * Builds the tables that translation uses beside the game's own text table.
 * MakeBuiltInMultiLangTable picks a column from the language code, fills one map for that language
 * and one for console wording, and publishes both with the code under the tables lock.
 * StartForceTranslation adds Japanese and English pairs from a resource archive to the text table,
 * loads pattern rules and then turns the force switch on, so the text table has to be set before
 * it runs. The rest reads the emulation switch, which can bring in console wording on other
 * platforms, and draws a listing of the built-in texts.
 */
#include <algorithm>

#include "library/app/i_application.h"
#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/player_prefs.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/lang/language_state.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using namespace lang_detail;
using io::Storage;
using selka::common::cfg::Config;
using selka::common::cfg::Platforms;

namespace lang_detail {
U16 StripPositionTags(U16View s);
}

namespace {

constexpr int32_t kNoColumn = 0;
constexpr int32_t kListingLine = 12;
constexpr size_t kForceMaxLength = 128;

// The column of the multi-language rows for a lower-case code; 0 for Japanese.
int32_t MultiLangColumn(U16View code) {
  if (StartsWith(code, u"ja")) return kNoColumn;
  if (code == u"en" || code == u"en-us") return 1;
  // These two codes must be tested before the bare "zh", which would take them too: "zh-cn" gives
  // 2, "zh-tw" gives 3.
  if (StartsWith(code, u"zh-cn") || StartsWith(code, u"zh-sg")) return 2;
  if (StartsWith(code, u"zh")) return 3;
  if (StartsWith(code, u"ko")) return 4;
  if (StartsWith(code, u"th")) return 5;
  // Codes such as "en-gb" or "fr" get the English column unless the current language is Japanese.
  return Language::Japanese() ? kNoColumn : 1;
}

// The entries follow the order of MultiLangColumn's results, and column must be from 0 to 5.
// CstextCode keeps the same order.
U16View ConsoleFileCode(int32_t column) {
  static constexpr U16View kCodes[] = {u"ja", u"en", u"zh-cn", u"zh", u"ko", u"th"};
  return kCodes[column];
}

U16View CstextCode(int32_t column) {
  static constexpr U16View kCodes[] = {u"ja", u"en", u"sc", u"tc", u"ko", u"th"};
  return kCodes[column];
}

U16 WithoutPositionPrefix(U16View s) {
  if (!StartsWith(s, u"<po=")) return U16(s);
  const size_t close = s.find(u'>');
  return close == U16View::npos ? U16(s) : U16(s.substr(close + 1));
}

// Adds entries from a file of alternating key and translation lines, replacing those already in
// the table. A missing file changes nothing.
void ReadConsoleFile(std::unordered_map<String, String>& table, U16View code) {
  const String name = Str(u"console_" + U16(code) + u".txt");
  if (!Storage::Exists(Storage::MEDIA_RESOURCE, name)) return;
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, name);
  if (data.IsNull()) return;
  const U16 text = RemoveCarriageReturns(V(StringUtil::GetString(io::ToSigned(data))));
  std::vector<U16> lines;
  for (const U16& line : SplitAt(text, u'\n')) {
    const U16 t = Trim(line);
    // Blank and "//" lines go before the pairing, so an empty line cannot stand for an empty
    // translation.
    if (t.empty() || StartsWith(t, u"//")) continue;
    lines.push_back(WithoutPositionPrefix(line));
  }
  // Entries 0 and 1 form a pair, then 2 and 3; a last line without a partner is dropped.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) table[Str(lines[i])] = Str(lines[i + 1]);
}

U16 CstextSide(U16View s) {
  U16 t = Trim(s);
  // The quotes go after the trimming, so spaces inside them are kept.
  if (t.size() >= 2 && t.front() == u'"' && t.back() == u'"') t = t.substr(1, t.size() - 2);
  return StripPositionTags(t);
}

// Reads lines such as en: "A" => "B", which maps A to B. A line counts only if it begins with the
// code, and whatever stands between the code and the first colon is ignored.
void ReadCstext(std::unordered_map<String, String>& table, U16View code) {
  if (!Storage::Exists(Storage::MEDIA_RESOURCE, u"language.dat")) return;
  Ref<JarInflater> jar =
      New<JarInflater>(Storage::Read(Storage::MEDIA_RESOURCE, false, u"language.dat"));
  try {
    if (jar->Exist(u"cstext.txt")) {
      for (const U16& line : SplitAt(Utf8Text(jar->GetData(u"cstext.txt")), u'\n')) {
        if (!StartsWith(line, code)) continue;
        const size_t colon = line.find(u':');
        if (colon == U16::npos) continue;
        const U16View rest = U16View(line).substr(colon + 1);
        // Searching from the right lets the key itself contain "=>".
        const size_t arrow = rest.rfind(u"=>");
        if (arrow == U16View::npos) continue;
        const U16 variant = CstextSide(rest.substr(arrow + 2));
        // An empty variant leaves an earlier entry for the key in force.
        if (variant.empty()) continue;
        table[Str(CstextSide(rest.substr(0, arrow)))] = Str(variant);
      }
    }
  } catch (...) {
    jar->Close();
    throw;
  }
  jar->Close();
}

// Latin-1 does not count as wide: é is E9, while あ is 3042.
bool HasWideCharacter(U16View s) {
  return std::any_of(s.begin(), s.end(), [](char16_t c) { return c > 0xFF; });
}

// The names of the archive's pages, each once, without the language's folder.
std::vector<U16> PageNames(Ptr<JarInflater> jar) {
  std::vector<U16> names;
  for (const String& f : jar->GetFiles()) {
    const U16View v = V(f);
    const size_t slash = v.find(u'/');
    if (slash == U16View::npos) continue;
    const U16 name(v.substr(slash + 1));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// The text table, whose slot n holds the rows of the texts n characters long, with a row added
// for each pair of a Japanese text and its English one.
Language::TextTable WithPairs(const Language::TextTable& table,
                              const std::map<String, String>& pairs) {
  int32_t longest = table.Length() - 1;
  for (const auto& [ja, en] : pairs) longest = std::max(longest, ja.Length());
  Language::TextTable grown(longest + 1);
  // Slots are shared with the old table until a pair needs one, which then gets a larger copy, so
  // a reader that still holds the old table sees no change.
  for (int32_t l = 0; l < table.Length(); ++l) grown[l] = table[l];
  for (const auto& [ja, en] : pairs) {
    const Language::Table slot = grown[ja.Length()];
    const int32_t n = slot.IsNull() ? 0 : slot.Length();
    Language::Table bigger(n + 1);
    for (int32_t i = 0; i < n; ++i) bigger[i] = slot[i];
    // The new row goes last and FindRow takes the first match, so a row already there for the same
    // text wins.
    bigger[n] = Language::Row::Of({ja, en});
    grown[ja.Length()] = bigger;
  }
  return grown;
}

// Collects pairs from the pages that both language folders hold, matching their tab-separated
// fields by position. The language pack's records are taken out of the state meanwhile, so
// LanguagePackLoaded answers false except during the read of an English page. Both ways out of the
// try block put them back.
void ForceTranslateFromResources() {
  State& s = S();
  if (!Storage::Exists(Storage::MEDIA_RESOURCE, u"xls.bytes")) return;
  std::shared_ptr<const Language::RecordTable> records;
  {
    std::lock_guard guard(s.tables);
    records = s.langPackRecords;
    s.langPackRecords = nullptr;
  }
  Ref<JarInflater> jar =
      New<JarInflater>(Storage::Read(Storage::MEDIA_RESOURCE, false, u"xls.bytes"));
  auto restore = [&] {
    std::lock_guard guard(s.tables);
    s.langPackRecords = records;
  };
  try {
    std::map<String, String> pairs;
    for (const U16& name : PageNames(jar)) {
      const String ja = Str(u"japanese.lproj/" + name);
      const String en = Str(u"english.lproj/" + name);
      if (!jar->Exist(ja) || !jar->Exist(en)) continue;
      const std::vector<U16> jaFields = SplitAt(Utf8Text(jar->GetData(ja)), u'\t');
      // Puts the records back for the read of the English page; they are taken out again whether
      // or not it succeeds.
      restore();
      Array<uint8_t> enData;
      try {
        enData = jar->GetData(en);
      } catch (...) {
        std::lock_guard guard(s.tables);
        s.langPackRecords = nullptr;
        throw;
      }
      {
        std::lock_guard guard(s.tables);
        s.langPackRecords = nullptr;
      }
      const std::vector<U16> enFields = SplitAt(Utf8Text(enData), u'\t');
      // Stops at the end of the shorter page. A field is kept if it differs from its English one
      // and has at most 127 characters, no line feed and a character above FF. A repeated Japanese
      // text takes its last English one.
      for (size_t i = 0; i < std::min(jaFields.size(), enFields.size()); ++i) {
        const U16& j = jaFields[i];
        if (j != enFields[i] && j.size() < kForceMaxLength && j.find(u'\n') == U16::npos &&
            HasWideCharacter(j)) {
          pairs[Str(j)] = Str(enFields[i]);
        }
      }
    }
    // This guard ends with the try block, so restore can take the same lock afterwards.
    std::lock_guard guard(s.tables);
    if (!s.textTable.IsNull() && !pairs.empty()) s.textTable = WithPairs(s.textTable, pairs);
  } catch (...) {
    restore();
    jar->Close();
    throw;
  }
  restore();
  jar->Close();
}

}  // namespace

// Both maps are finished before the lock is taken and then swapped in whole, so readers with the
// earlier maps can go on using them. For Japanese the first map stays empty.
void Language::MakeBuiltInMultiLangTable() {
  State& s = S();
  const String code = GetLanguageCode();
  const int32_t column = MultiLangColumn(Lower(V(code)));
  auto multi = std::make_shared<std::unordered_map<String, String>>();
  if (column != kNoColumn) {
    for (const Row& row : BUILTIN_MULTI_LANG_TABLE()) {
      // A missing or empty cell falls back to the English one in column 1.
      String value = column < row.Length() && !row[column].IsEmpty() ? row[column] : row[1];
      if (!value.IsNull() && !value.IsEmpty()) (*multi)[row[0]] = value;
    }
    // Pack entries come second and replace those from the rows above.
    for (const auto& [from, to] : GetBuiltInLanguagePack(Str(Lower(V(code))), true)) {
      (*multi)[from] = to;
    }
  }
  auto console = std::make_shared<std::unordered_map<String, String>>();
  const Platforms platform = Config::Platform();
  if (platform == Platforms::NSwitch || platform == Platforms::PS4 || platform == Platforms::x86 ||
      IsJoystickEmulation()) {
    // Later sources replace earlier ones: the built-in rows, then the console file, then cstext.
    // On other platforms the map stays empty and TranslateConsoleText finds nothing.
    for (const Row& row : BUILTIN_CONSOLE_TABLE()) (*console)[row[0]] = row[1];
    ReadConsoleFile(*console, ConsoleFileCode(column));
    ReadCstext(*console, CstextCode(column));
  }
  std::lock_guard guard(s.tables);
  s.builtInMultiLangTable = multi;
  // Stored together with the map, because TranslateBuiltInMultiLangText rebuilds it when this code
  // differs from the current one.
  s.builtInMultiLangCode = code;
  s.consoleTextTable = console;
}

// Call this after SetTextTable: without a text table the archive's pairs are dropped, and setting
// a new table later discards them. Without a rule file the rules loaded earlier stay, and the
// switch is turned on all the same.
void Language::StartForceTranslation() {
  State& s = S();
  if (!Japanese()) ForceTranslateFromResources();
  if (Storage::Exists(Storage::MEDIA_RESOURCE, u"force_translation.txt")) {
    auto rules = std::make_shared<std::vector<ForceRule>>();
    const U16 text =
        Utf8Text(Storage::Read(Storage::MEDIA_RESOURCE, false, u"force_translation.txt"));
    for (const U16& line : SplitAt(text, u'\n')) {
      const U16 t = Trim(line);
      if (t.empty() || StartsWith(t, u"//")) continue;
      const std::vector<U16> fields = SplitAt(line, u'\t');
      if (fields.size() < 2) continue;
      const U16 pattern = Trim(fields.front());
      // In Japanese, a pattern with a character above FF is passed over.
      if (pattern.empty() || (Japanese() && HasWideCharacter(pattern))) continue;
      try {
        // The first field is the pattern and the last the replacement, so fields between them are
        // ignored.
        rules->push_back({std::wregex(Wide(pattern)), Str(Trim(fields.back()))});
      } catch (const std::regex_error&) {
        // A bad pattern costs only its own line; the rules after it are still read.
        Print(u"force translation: a bad pattern " + Str(pattern));
      }
    }
    s.forceTranslateTable = rules;
  }
  s.forceTranslateEnable = true;
}

namespace {
// The editor's emulation switch, read once; an unreadable preference counts as none.
bool Emulation(U16View mode) {
  if (!Config::TESSEL_EDITOR) return false;
  static String value;
  if (value.IsNull()) {
    try {
      value = ui::IApplication::RunOnUiThread(
          [] { return io::PlayerPrefs::GetString(u"JOYSTICK_EMULATION", u""); }, true);
    } catch (const std::exception&) {
      // The value stays null here, so the next call asks again.
      return false;
    }
  }
  return Lower(V(value)) == mode;
}
}  // namespace

bool Language::IsJoystickEmulation() { return Emulation(u"joystick"); }
bool Language::IsKeyboardEmulation() { return Emulation(u"keyboard"); }

void Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(Ptr<ui::Graphics> g, int32_t viewW,
                                                   int32_t viewH, int32_t frame) {
  if (!Japanese()) {
    Print(u"DrawDisplay_BUILTIN_TRANSLATE_TABLE    [not japanese]");
    return;
  }
  const Table& table = BUILTIN_TRANSLATE_TABLE();
  const int32_t n = table.Length();
  g->SetColor(255, 255, 255, 0);
  if (viewH < kListingLine || n == 0) return;
  const int32_t rows = viewH / kListingLine;
  // Each frame moves on by two texts a row and wraps at n: a height of 240 gives 20 rows, so frame
  // 3 starts at 120 % n. The 64-bit product avoids overflow. The frame must not be negative, as i
  // becomes an index.
  int64_t i = (static_cast<int64_t>(frame) * rows * 2) % n;
  for (int32_t r = 0; r < rows; ++r) {
    g->DrawString(table[static_cast<int32_t>(i % n)][0], 0, kListingLine * r);
    g->DrawString(table[static_cast<int32_t>((i + 1) % n)][0], viewW / 2, kListingLine * r);
    i += 2;
  }
}

}  // namespace selka::tessel::util
