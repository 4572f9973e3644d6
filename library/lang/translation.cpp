/*
 * Turns a source text into the text to show. TranslateText answers from a cache or calls
 * CallTranslateText, which adjusts the spelling and passes the text down to TranslateText2; there
 * the game's table, the built-in table, the soft labels and the pattern rules are tried in that
 * order, with console wording applied to the result. If the text comes back unchanged, or a loaded
 * pack takes precedence, the built-in multi-language map is asked. The cache and the tables have
 * separate locks, and old cache entries go when RemoveExpiredTranslateCache is called. The other
 * functions answer questions about the current language.
 */
#include <algorithm>
#include <codecvt>

#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/joystick.h"
#include "library/lang/language.h"
#include "library/lang/language_state.h"
#include "library/media/font.h"
#include "library/media/text_layout.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using namespace lang_detail;
using selka::common::cfg::Config;
using selka::common::cfg::Platforms;

namespace {

// An entry is dropped once it has gone this many frames without use.
constexpr int32_t kCacheLifeFrames = 20;
// Never shown, in any language.
constexpr char16_t kPowerKeyText[] = u"電源キーを押さないでください。";
constexpr char16_t kYen = u'\u00A5';
constexpr char16_t kBackspace = u'\u0008';

int32_t CurrentDevice() { return static_cast<int32_t>(ui::Canvas::lastInputDevice_.load()); }
int32_t CurrentFrame() { return ui::IApplication::TotalFrames(); }

// The "<po=…>" prefix of a text, up to and including the first ">", or empty.
U16View PositionPrefix(U16View s) {
  if (!StartsWith(s, u"<po=")) return {};
  const size_t close = s.find(u'>');
  return close == U16View::npos ? U16View{} : s.substr(0, close + 1);
}

bool IsHexUpper(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); }

// Every "<co=[0-9A-Z]+>" in lower case.
U16 LowerColorTags(U16View s) {
  // Works in place, since only letter case changes and lengths do not. "<co=FF00AA>" becomes
  // "<co=ff00aa>", the form that MakeTextTable gives to keys; a body with another character before
  // the ">" is left as it is.
  U16 out(s);
  size_t at = 0;
  while ((at = out.find(u"<co=", at)) != U16::npos) {
    size_t end = at + 4;
    while (end < out.size() && IsHexUpper(out[end])) ++end;
    if (end > at + 4 && end < out.size() && out[end] == u'>') {
      for (size_t i = at + 4; i < end; ++i) {
        if (out[i] >= u'A' && out[i] <= u'Z') out[i] = static_cast<char16_t>(out[i] + 32);
      }
    }
    at = end;
  }
  return out;
}

// The closing tag "</letters>" at the end of s, or empty.
U16View TrailingClosingTag(U16View s) {
  if (s.empty() || s.back() != u'>') return {};
  size_t i = s.size() - 1;
  size_t letters = 0;
  while (i > 0 && s[i - 1] >= u'a' && s[i - 1] <= u'z') {
    --i;
    ++letters;
  }
  // There must be at least one letter, with room for "</" before it. The result is a view into s.
  if (letters == 0 || i < 2 || s[i - 1] != u'/' || s[i - 2] != u'<') return {};
  return s.substr(i - 2);
}

// TranslateConsoleText first copies its input to its output, so this returns s when no console
// wording applies.
String Variant(const String& s) {
  String to;
  Language::TranslateConsoleText(s, to);
  return to;
}

// The first row of slot L of a bucketed table whose column 0 equals text, or null.
Language::Row FindRow(const Language::TextTable& table, const String& text) {
  const int32_t length = text.Length();
  // A text longer than the longest key lies past the last slot.
  if (table.IsNull() || length >= table.Length()) return nullptr;
  const Language::Table slot = table[length];
  if (slot.IsNull()) return nullptr;
  for (const Language::Row& row : slot) {
    if (!row.IsNull() && row.Length() > 0 && row[0] == text) return row;
  }
  return nullptr;
}

// Column c of a built-in row for the current language: the language number when the row has
// it, else English; the pack's column when a pack is loaded.
String BuiltinColumn(const Language::Row& row) {
  // Language 3 with a row of two cells gives column 1; with a pack loaded and a row of three cells
  // the column is 2.
  int32_t column = Language::Get() < row.Length() ? Language::Get() : 1;
  if (Language::LanguagePackLoaded() && row.Length() >= 3) column = 2;
  return column < row.Length() ? row[column] : String(nullptr);
}

Language::TextTable BuiltInTextTable() {
  State& s = S();
  std::lock_guard guard(s.tables);
  // The shared built-in rows have their line feeds rewritten once, and the table made from them is
  // then dropped so that it is made anew.
  if (!s.builtInPrepared) {
    Language::Table& rows = BUILTIN_TRANSLATE_TABLE();
    for (Language::Row& row : rows) {
      for (String& cell : row) cell = Str(ReplaceAll(V(cell), u"\n", u"<br>"));
    }
    s.builtInPrepared = true;
    s.builtInTextTable = nullptr;
  }
  if (s.builtInTextTable.IsNull()) {
    // MakeTextTable writes into the cells it is given. Cloning each row as well as the table keeps
    // those writes out of the built-in rows.
    Language::Table copy = BUILTIN_TRANSLATE_TABLE().Clone();
    for (Language::Row& row : copy) row = row.Clone();
    // The lock is let go while the table is made. It must be held again on both ways out, because
    // the guard unlocks it at the end. Two threads may each make a table, and the later one is
    // kept.
    s.tables.unlock();
    Language::TextTable made;
    try {
      made = Language::MakeTextTable(copy);
    } catch (...) {
      s.tables.lock();
      throw;
    }
    s.tables.lock();
    s.builtInTextTable = made;
  }
  return s.builtInTextTable;
}

String TranslateText2(const String& text);

// Tries the whole text, then takes closing tags off the end one at a time until the rest is found,
// and puts them back. If "A" translates to "B", then "A</co></si>" gives "B</co></si>".
String TranslateTextOnce(const String& text) {
  const String r = TranslateText2(text);
  if (r != text) return r;
  if (TrailingClosingTag(V(text)).empty()) return text;
  U16 rest(V(text));
  U16 suffix;
  for (U16View tag = TrailingClosingTag(rest); !tag.empty(); tag = TrailingClosingTag(rest)) {
    // The tag is a view into rest, so it is copied before rest shrinks. It goes in front of the
    // suffix because tags are taken from the end backwards.
    suffix = U16(tag) + suffix;
    rest.resize(rest.size() - tag.size());
    const String restText = Str(rest);
    const String found = TranslateText2(restText);
    if (found != restText) return Str(U16(V(found)) + suffix);
  }
  return text;
}

// Looks the text up without its position prefix and puts the prefix back on the result. A result
// equal to the given text counts as not found in TranslateTextOnce, which then goes on to shorter
// forms.
String TranslateText2(const String& given) {
  const U16View prefix = PositionPrefix(V(given));
  const String text = prefix.empty() ? given : Str(V(given).substr(prefix.size()));
  const U16 pre(prefix);
  auto withPrefix = [&](const String& r) { return pre.empty() ? r : Str(pre + U16(V(r))); };

  const Language::TextTable game = [] {
    std::lock_guard guard(S().tables);
    return S().textTable;
  }();
  if (const Language::Row row = FindRow(game, text); !row.IsNull()) {
    // A matching row without a translation gives an empty text, not the source text.
    String r = row.Length() > 1 ? row[1] : String(u"");
    if (r.IsNull()) r = u"";
    // The row's own prefix is dropped, so the result carries just the one from the given text.
    const U16View rp = PositionPrefix(V(r));
    if (!rp.empty()) r = Str(V(r).substr(rp.size()));
    return withPrefix(Variant(r));
  }
  if (Language::Get() != 0) {
    try {
      if (const Language::Row row = FindRow(BuiltInTextTable(), text); !row.IsNull()) {
        const String r = BuiltinColumn(row);
        // A null cell counts as no match, and the search goes on to the soft labels.
        if (!r.IsNull()) return withPrefix(Variant(r));
      }
    } catch (const std::exception&) {
      // A broken built-in table leaves the lookup to the soft labels.
    }
  }
  String t = Variant(Language::TranslateSoftLabel(text));
  State& s = S();
  if (s.forceTranslateEnable && s.forceTranslateTable) {
    const auto rules = s.forceTranslateTable;
    // Rules run in order, each on what the earlier ones left in t.
    for (const ForceRule& rule : *rules) {
      std::wstring w = Wide(V(t));
      if (!std::regex_search(w, rule.pattern)) continue;
      // Off while the replacement is itself translated; otherwise a rule that matches its own
      // replacement would recurse without end. Both ways out turn it on again.
      s.forceTranslateEnable = false;
      String replacement;
      try {
        replacement = TranslateText2(rule.replacement);
      } catch (...) {
        s.forceTranslateEnable = true;
        throw;
      }
      s.forceTranslateEnable = true;
      // The replacement is a text, not a format: its "$" stand for themselves.
      const std::wstring literal = Wide(ReplaceAll(V(replacement), u"$", u"$$"));
      t = Str(FromWide(std::regex_replace(w, rule.pattern, literal)));
    }
  }
  return withPrefix(t);
}

}  // namespace

// Null and empty texts come back without being cached. The cache lock is not held during the
// translation, so two threads may work out the same text, and the later result is kept. The key
// includes the input device, so a change of device does not bring back wording made for another
// one.
String Language::TranslateText(const String& text, bool tabCheck) {
  if (text.IsNull() || text.IsEmpty()) return text;
  State& s = S();
  {
    std::lock_guard guard(s.lock);
    auto hit = s.translateCacheTable_.find(CacheKey{text, nullptr, CurrentDevice()});
    if (hit != s.translateCacheTable_.end()) {
      // Each use renews the entry, so a text that stays in use is not swept out.
      hit->second.frame = CurrentFrame();
      return hit->second.result;
    }
  }
  String r = CallTranslateText(text, tabCheck);
  bool packWins = false;
  if (LanguagePackLoaded()) {
    const auto defines = [&] {
      std::lock_guard guard(s.tables);
      return s.langPackDefines;
    }();
    // With a pack loaded, a text that is absent from the pack's defines goes to the multi-language
    // map even if the steps above found a translation.
    packWins = !defines->contains(text);
  }
  if (r == text || packWins) {
    String t;
    // This sets r to t even when no console wording matches. If the map does not have the text, r
    // keeps its earlier value.
    if (TranslateBuiltInMultiLangText(text, t)) TranslateConsoleText(t, r);
  }
  std::lock_guard guard(s.lock);
  s.translateCacheTable_[CacheKey{text, nullptr, CurrentDevice()}] = CacheEntry{r, CurrentFrame()};
  return r;
}

namespace {

// The translation of a text as it stands, else of its form with "<br>" for its line feeds, else
// the text.
String TranslateLines(const String& plain) {
  String r = TranslateTextOnce(plain);
  if (r != plain) return r;
  const U16View s = V(plain);
  // Without a line feed that form is the same text, which was just looked up.
  if (s.find(u'\n') == U16::npos) return plain;
  // The two-character line end goes first, or a return would be left before each "<br>": "A\r\nB"
  // becomes "A<br>B".
  const String br = Str(ReplaceAll(ReplaceAll(s, u"\r\n", u"<br>"), u"\n", u"<br>"));
  r = TranslateTextOnce(br);
  return r != br ? r : plain;
}

}  // namespace

// Brings a text to the spelling of the table keys, then looks it up. Yen signs come first, then
// backspaces, colour tags and tabs. With translation off, a text still gets its yen signs and its
// console wording, but no table lookup.
String Language::CallTranslateText(const String& text, bool tabCheck) {
  if (text == kPowerKeyText) return u"";
  // A text without a backslash, a backspace, a tag's "<" or a tab comes through the rewriting
  // below as it is.
  static constexpr char16_t kRewritten[] = {u'\\', kBackspace, u'<', u'\t'};
  if (!text.IsNull() &&
      V(text).find_first_of(U16View(kRewritten, std::size(kRewritten))) == U16View::npos) {
    return translateEnable_ ? TranslateLines(text) : Variant(text);
  }
  U16 s = ReplaceAll(V(text), u"\\", U16(1, kYen));
  if (s.find(kBackspace) != U16::npos) {
    // While the force switch is off, a text with a backspace comes back untranslated, with every
    // backspace removed. While it is on, only those at the two ends go and the lookup continues.
    if (!S().forceTranslateEnable) {
      std::erase(s, kBackspace);
      return Str(s);
    }
    const size_t first = s.find_first_not_of(kBackspace);
    // A text of nothing but backspaces becomes empty; without this test, substr would be given
    // npos and throw.
    s = first == U16::npos ? U16() : s.substr(first, s.find_last_not_of(kBackspace) - first + 1);
  }
  if (!translateEnable_) return Variant(Str(s));
  if (s.find(u'<') != U16::npos) s = LowerColorTags(s);
  // A tab is looked up as a yen sign and "t", which is what a backslash and "t" in a table cell
  // become once the backslash is a yen sign.
  const U16 yenT = U16(1, kYen) + u"t";
  if (s.find(u'\t') != U16::npos) {
    U16 t = ReplaceAll(s, u"\t", yenT);
    String tt = Str(t);
    String r = TranslateTextOnce(tt);
    if (r != tt) return Str(ReplaceAll(V(r), yenT, u"\t"));
    t = ReplaceAll(t, u"\n", u"<br>");
    tt = Str(t);
    r = TranslateTextOnce(tt);
    if (r != tt) return Str(ReplaceAll(V(r), yenT, u"\t"));
    // Without tabCheck the search ends here and the tabs are still in s. With it, each piece
    // between tabs is translated by itself, so "A\tB" is partly translated even when only "A" has
    // a row.
    if (!tabCheck) return Str(s);
    const Array<String> pieces = StringUtil::Split(Str(s), u"\t");
    U16 joined;
    for (int32_t i = 0; i < pieces.Length(); ++i) {
      if (i > 0) joined += u'\t';
      joined += V(TranslateTextOnce(pieces[i]));
    }
    return Str(joined);
  }
  return TranslateLines(Str(s));
}

// Caches the finished text, argument included, under a key that holds both parts. TranslateText
// keeps the translation without the argument under a key of its own, so a new argument needs no
// new lookup while that entry lasts.
String Language::LT(const String& text, const String& arg) {
  State& s = S();
  {
    std::lock_guard guard(s.lock);
    auto hit = s.translateCacheTable_.find(CacheKey{text, arg, CurrentDevice()});
    if (hit != s.translateCacheTable_.end()) {
      hit->second.frame = CurrentFrame();
      return hit->second.result;
    }
  }
  const String r = StringUtil::Replace(TranslateText(text, true), arg);
  std::lock_guard guard(s.lock);
  s.translateCacheTable_[CacheKey{text, arg, CurrentDevice()}] = CacheEntry{r, CurrentFrame()};
  return r;
}

String Language::LT(const String& text, int64_t value) { return LT(text, String::FromInt(value)); }

String Language::LT(const String& text, const Exception& e) { return LT(text, e.ToString()); }

void Language::RemoveExpiredTranslateCache(Ptr<Object>) {
  State& s = S();
  const int32_t now = CurrentFrame();
  std::lock_guard guard(s.lock);
  // An entry last used in frame 100 is still kept in frame 119 and goes in frame 120.
  std::erase_if(s.translateCacheTable_,
                [now](const auto& entry) { return now - entry.second.frame >= kCacheLifeFrames; });
}

int32_t Language::TranslateCacheCount() {
  std::lock_guard guard(S().lock);
  return static_cast<int32_t>(S().translateCacheTable_.size());
}

void Language::ClearCache() {
  std::lock_guard guard(S().lock);
  S().translateCacheTable_.clear();
  LanguageConfig::ClearSettingCache();
}

void Language::SetTranslateEnable(bool enable) {
  // Cached results depend on the switch, so the layout cache and the translations are emptied when
  // it changes. Setting the same value again leaves them alone.
  if (translateEnable_ != enable) {
    ui::TextLayout::ClearCache();
    std::lock_guard guard(S().lock);
    S().translateCacheTable_.clear();
  }
  translateEnable_ = enable;
}

// The game's own labels are searched first, for Japanese as well; the later sources serve the
// other languages. The first row with the label wins, and a label without a row comes back as
// given.
String Language::TranslateSoftLabel(const String& softlabel) {
  if (softlabel.IsNull() || softlabel.IsEmpty() || !translateEnable_) return softlabel;
  const Table game = [] {
    std::lock_guard guard(S().tables);
    return S().softlabelTable;
  }();
  if (!game.IsNull()) {
    for (const Row& row : game) {
      if (row.Length() > 1 && row[0] == softlabel) return row[1];
    }
  }
  if (Get() == 0) return softlabel;
  try {
    String t;
    // A loaded pack's wording goes before the built-in labels, and this path also applies console
    // wording.
    if (LanguagePackLoaded() && TranslateBuiltInMultiLangText(softlabel, t)) return Variant(t);
    const Table builtin = [] {
      std::lock_guard guard(S().tables);
      return BUILTIN_SOFTLABEL_TABLE();
    }();
    for (const Row& row : builtin) {
      if (row.Length() > 0 && row[0] == softlabel) {
        const String r = BuiltinColumn(row);
        return r.IsNull() ? softlabel : r;
      }
    }
  } catch (const std::exception&) {
    // The label stays as given.
  }
  return softlabel;
}

// Rebuilds the map first if the language code has changed since it was made. A null stored code
// means that it has not been made yet, and then nothing is built here. On a miss, the output is
// the text itself and the result is false.
bool Language::TranslateBuiltInMultiLangText(const String& text, String& to) {
  State& s = S();
  bool remake;
  {
    std::lock_guard guard(s.tables);
    remake = !s.builtInMultiLangCode.IsNull() && s.builtInMultiLangCode != GetLanguageCode();
  }
  // Called after the guard has ended, since it takes the tables lock itself.
  if (remake) MakeBuiltInMultiLangTable();
  // The shared pointer keeps this map alive for the search even if another thread swaps in a new
  // one.
  const auto table = [&] {
    std::lock_guard guard(s.tables);
    return s.builtInMultiLangTable;
  }();
  if (table) {
    if (auto hit = table->find(text); hit != table->end()) {
      to = hit->second;
      return true;
    }
    // Without a line feed the text with "<br>" for its line feeds is the one just looked up.
    if (V(text).find(u'\n') != U16View::npos) {
      const String br = Str(ReplaceAll(ReplaceAll(V(text), u"\r\n", u"<br>"), u"\n", u"<br>"));
      if (auto hit = table->find(br); hit != table->end()) {
        to = hit->second;
        return true;
      }
    }
  }
  to = text;
  return false;
}

namespace {

// The form of a console key without every "<po=letters>" and "</po>" tag.
U16 RemovePositionTags(U16View s) {
  U16 out;
  size_t i = 0;
  while (i < s.size()) {
    if (s.substr(i, 5) == u"</po>") {
      i += 5;
      continue;
    }
    if (s.substr(i, 4) == u"<po=") {
      size_t j = i + 4;
      while (j < s.size() && s[j] >= u'a' && s[j] <= u'z') ++j;
      // The body must be one or more lower-case letters: "<po=c>A</po>" gives "A", while "<po=1>"
      // is copied as text.
      if (j > i + 4 && j < s.size() && s[j] == u'>') {
        i = j + 1;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

U16 TrimTrailingReturns(U16View s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == u'\r') --n;
  return U16(s.substr(0, n));
}

}  // namespace

namespace lang_detail {
// Lets the cstext reader strip its keys in the same way as TranslateConsoleText, so that the two
// match.
U16 StripPositionTags(U16View s) { return RemovePositionTags(s); }
}  // namespace lang_detail

bool Language::TranslateConsoleText(const String& text, String& to) {
  to = text;
  const auto table = [] {
    std::lock_guard guard(S().tables);
    return S().consoleTextTable;
  }();
  // Console wording applies only while Joystick::IsShown() holds; otherwise the text goes back as
  // it came.
  if (!table || table->empty() || text.IsNull() || !ui::Joystick::IsShown()) return false;
  U16View src = V(text);
  U16 prefix;
  U16 key(src);
  if (StartsWith(src, u"<po=") && src.find(u'>') != U16View::npos) {
    prefix = U16(src.substr(0, src.find(u'>') + 1));
    // "<po=c>A</po>" is searched as "A", and a hit gets "<po=c>" put back in front.
    key = RemovePositionTags(src);
  }
  const U16 br = ReplaceAll(ReplaceAll(key, u"\r\n", u"<br>"), u"\n", u"<br>");
  // The closest form comes first: the key itself, then without trailing returns, then with "<br>"
  // for line feeds, then that form without trailing returns. The first hit wins.
  std::vector<U16> keys{key};
  if (!key.empty() && key.back() == u'\r') keys.push_back(TrimTrailingReturns(key));
  keys.push_back(br);
  keys.push_back(TrimTrailingReturns(br));
  for (const U16& k : keys) {
    if (auto hit = table->find(Str(k)); hit != table->end()) {
      to = prefix.empty() ? hit->second : Str(prefix + U16(V(hit->second)));
      return true;
    }
  }
  return false;
}

// Appends the closing tags that are missing, in the order in which their tags were opened:
// "<co=ff0000><si=20>A</co>" gets "</si>". A closing tag with nothing open is passed over, and a
// text with no open tag is returned as it is.
String Language::AdjustMacroScope(const String& src) {
  if (src.IsNull()) return src;
  const U16View s = V(src);
  std::vector<U16View> open;
  static constexpr std::pair<U16View, U16View> kTags[] = {
      {u"<co=", u"</co>"}, {u"<si=", u"</si>"}, {u"<st=", u"</st>"}};
  for (size_t at = s.find(u'<'); at != U16View::npos; at = s.find(u'<', at + 1)) {
    const U16View here = s.substr(at);
    for (const auto& [opening, closing] : kTags) {
      if (StartsWith(here, opening)) open.push_back(closing);
      if (StartsWith(here, closing)) {
        auto last = std::find(open.rbegin(), open.rend(), closing);
        // The base of a reverse iterator is one element further on, hence the extra step to erase
        // the entry that was found.
        if (last != open.rend()) open.erase(std::next(last).base());
      }
    }
  }
  if (open.empty()) return src;
  U16 out(s);
  for (const U16View tag : open) out += tag;
  return Str(out);
}

void Language::RegistTranslateTable(std::function<void()> method) {
  S().translateTableMethod = std::move(method);
}

bool Language::Japanese() { return Get() == 0; }
bool Language::English() { return Get() == 1; }

// The end of the package name decides in either letter case: "ja" or "jal" means Japanese, "en" or
// "enl" does not. With a null name the current language decides.
bool Language::JapanesePackage() {
  const String p = native::SelkaPlugin::GetPackageName();
  if (p.IsNull() || Config::PID == 122) return Japanese();
  const U16 lower = Lower(V(p));
  if (EndsWith(lower, u"ja") || EndsWith(lower, u"jal")) return true;
  if (EndsWith(lower, u"en") || EndsWith(lower, u"enl")) return false;
  return Config::PID == 8 ? true : Japanese();
}

bool Language::IsUSA() {
  if (Japanese() || GetLanguageCode() != u"en-US") return false;
  return translateEnable_;
}

namespace {
bool CodeStartsWithAny(std::initializer_list<U16View> prefixes) {
  const U16 code = Lower(V(Language::GetLanguageCode()));
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](U16View p) { return StartsWith(code, p); });
}
}  // namespace

bool Language::IsJapaneseStyleCalendar() { return CodeStartsWithAny({u"ja", u"zh", u"ko"}); }
// Negated, unlike its neighbours: Korean passes this test as well as the calendar one.
bool Language::IsWakachiStyle() { return !CodeStartsWithAny({u"ja", u"zh", u"th"}); }
bool Language::IsJapaneseStyleTextLayout() {
  return CodeStartsWithAny({u"ja", u"zh", u"th", u"ar"});
}

bool Language::IsShortWords() {
  if (Japanese()) return true;
  const int32_t scale = S().langPackScale;
  return scale != -1 && scale >= 100;
}

// Can also be false with a pack in use, while StartForceTranslation has the records taken out to
// read its archive.
bool Language::LanguagePackLoaded() {
  std::lock_guard guard(S().tables);
  return S().langPackRecords != nullptr;
}

}  // namespace selka::tessel::util
