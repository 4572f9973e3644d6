/*
 * Turns the configured language list into settings objects and answers, for a language code, which
 * rank and flags hold. Load walks the text line by line: a header picks the active section, and
 * the pairs below it fill the object's own fields or the entry opened by the last code line.
 * GetLanguageSettings then layers that entry, the global flag and the build's defaults into a
 * fresh object. The answers sit in one cache shared by all instances under one mutex. Load does
 * not touch that cache, so earlier answers persist until ClearSettingCache runs.
 */
#include "library/lang/language_config.h"

#include <mutex>

#include "library/core/exception.h"
#include "library/io/byte_cast.h"
#include "library/lang/language.h"
#include "library/lang/language_state.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using namespace lang_detail;
using selka::common::cfg::Config;
using selka::common::cfg::Platforms;

namespace {

// A unset priority or flag, and the factor by which configured priorities rank.
constexpr int32_t kUnset = -1;
constexpr int32_t kPriorityFactor = 100;

// None also stands for a section meant for another build. Load skips its lines without parsing
// them, so a malformed pair there raises no error.
enum class Section { None, Config, Global, Language };

bool IsLetterOrDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A header "[words]" or "[words<sep>tag]"; the tag is empty when untagged. False when the line
// is no such header.
bool ReadHeader(U16View line, U16View words, U16& tag) {
  const U16 l = Lower(Trim(line));
  if (l.size() < 2 || l.front() != u'[' || l.back() != u']') return false;
  U16 inner = Trim(U16View(l).substr(1, l.size() - 2));
  // The words may be written with spaces between them.
  size_t i = 0;
  size_t w = 0;
  while (i < inner.size() && w < words.size()) {
    // A space in the pattern matches any run of spaces, even none, so "[languagesettings]" is
    // accepted too.
    if (words[w] == u' ') {
      while (i < inner.size() && inner[i] == u' ') ++i;
      ++w;
      continue;
    }
    if (inner[i] != words[w]) return false;
    ++i;
    ++w;
  }
  if (w < words.size()) return false;
  U16 rest = Trim(U16View(inner).substr(i));
  tag.clear();
  if (rest.empty()) return true;
  // The separator is optional: "[global settings.en]", "[global settings: en]" and "[global
  // settings en]" give the tag "en". Any other remainder means that the line is no header.
  if (rest.size() > 1 && (rest[0] == u'.' || rest[0] == u':')) rest = Trim(U16View(rest).substr(1));
  if (rest == u"ja" || rest == u"en" || rest == u"mu") {
    tag = rest;
    return true;
  }
  return false;
}

// name = value: the first run of letters and digits followed by "=".
bool ReadPair(U16View line, U16& name, U16& value) {
  size_t i = 0;
  while (i < line.size() && !IsLetterOrDigit(line[i])) ++i;
  const size_t begin = i;
  while (i < line.size() && IsLetterOrDigit(line[i])) ++i;
  if (i == begin) return false;
  // Nothing but spaces and tabs may stand before "=". "flag = switch" is a pair, while "my flag =
  // 1" is refused because the first run, "my", has no "=" after it.
  size_t eq = i;
  while (eq < line.size() && (line[eq] == u' ' || line[eq] == u'\t')) ++eq;
  if (eq >= line.size() || line[eq] != u'=') return false;
  name = Lower(Trim(line.substr(begin, i - begin)));
  value = Trim(line.substr(eq + 1));
  return true;
}

U16View BuildTag() {
  if (Config::LANGUAGE == 0) return u"ja";
  if (Config::LANGUAGE == 1) return u"en";
  return u"mu";
}

}  // namespace

LanguageConfig::Settings::Settings(const String& code, int32_t priority, int32_t flag)
    : code_(Str(Lower(Trim(V(code))))), priority_(priority), flag_(flag) {}

LanguageConfig::Settings::Settings(Ptr<Settings> copy)
    : code_(copy->code_), priority_(copy->priority_), flag_(copy->flag_) {}

std::map<String, Ref<LanguageConfig::Settings>>& LanguageConfig::settingCache_() {
  static auto* cache = new std::map<String, Ref<Settings>>();
  return *cache;
}

namespace {
std::mutex& CacheLock() {
  static std::mutex m;
  return m;
}
}  // namespace

void LanguageConfig::ClearSettingCache() {
  std::lock_guard guard(CacheLock());
  settingCache_().clear();
}

// Empty text succeeds and yields kUnset. A lone sign, a non-digit or a magnitude above INT32_MAX
// fails and leaves v at kUnset. The limit is tested after each digit, so n cannot overflow.
bool LanguageConfig::TryReadInt(const String& value, int32_t& v) {
  v = kUnset;
  const U16 t = Lower(Trim(V(value)));
  if (t.empty()) return true;
  size_t i = t[0] == u'-' || t[0] == u'+' ? 1 : 0;
  if (i == t.size()) return false;
  int64_t n = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return false;
    n = n * 10 + (t[i] - u'0');
    if (n > INT32_MAX) return false;
  }
  v = static_cast<int32_t>(t[0] == u'-' ? -n : n);
  return true;
}

// The words add up their bits: "switch|disable" gives 1 | 4 = 5. Blank text yields Empty, which
// means not set, whereas 0 is a set value without bits.
bool LanguageConfig::TryReadFlag(const String& value, int32_t& v) {
  if (Trim(V(value)).empty()) {
    v = Empty;
    return true;
  }
  v = 0;
  for (const U16& part : SplitAt(V(value), u'|')) {
    const U16 word = Lower(Trim(part));
    if (part.empty()) continue;
    if (word == u"switch") {
      v |= Switch;
    } else if (word == u"create") {
      v |= Create;
    } else if (word == u"disable") {
      v |= Disable;
    } else {
      return false;
    }
  }
  return true;
}

void LanguageConfig::Load(const Array<uint8_t>& src) {
  if (src.IsNull()) return;
  settings_.clear();
  flag_ = Empty;
  const U16 text(V(StringUtil::GetString(io::ToSigned(src))));
  Section section = Section::None;
  bool globalApplied = false;
  bool languageApplied = false;
  Ptr<Settings> current;
  int32_t number = 0;
  for (const U16& raw : SplitAt(text, u'\n')) {
    if (raw.empty()) continue;
    ++number;
    const U16 line = Trim(raw);
    if (line.empty() || line[0] == u';') continue;
    const String message =
        Str(u"Failed to load language setting.\r\n" + U16(V(String::FromInt(number))) + u":" +
            ReplaceAll(line, u"\t", u" "));
    auto fail = [&] { throw IllegalArgumentException(message); };
    U16 tag;
    if (ReadHeader(line, u"config", tag) && tag.empty()) {
      section = Section::Config;
      continue;
    }
    const bool global = ReadHeader(line, u"global settings", tag);
    const bool language = !global && ReadHeader(line, u"language settings", tag);
    if (global || language) {
      bool& applied = global ? globalApplied : languageApplied;
      // In a "ja" build an untagged header followed by a "ja" one applies both, since a matching
      // tag ignores applied. In the reverse order the untagged one is skipped.
      const bool applies = tag.empty() ? !applied : tag == BuildTag();
      if (applies) applied = true;
      section = applies ? (global ? Section::Global : Section::Language) : Section::None;
      continue;
    }
    if (section == Section::None) continue;
    U16 name;
    U16 value;
    if (!ReadPair(line, name, value)) fail();
    const String val = Str(value);
    if (section == Section::Language) {
      if (name == u"code") {
        // An exclamation mark disables the language and is taken out of the code: "!fr" becomes
        // "fr" with the flag Disable.
        const bool disabled = value.find(u'!') != U16::npos;
        std::erase(value, u'!');
        Ref<Settings> s = New<Settings>(Str(value), kUnset, static_cast<int32_t>(Empty));
        if (disabled) s->flag_ = Disable;
        settings_.push_back(s);
        current = s;
      } else if (name == u"priority") {
        if (!current) fail();
        int32_t v;
        const bool ok = TryReadInt(val, v);
        current->priority_ = v * kPriorityFactor;
        if (!ok) fail();
      } else if (name == u"flag") {
        if (!current) fail();
        int32_t v;
        const bool ok = TryReadFlag(val, v);
        // The first flag must replace Empty: or-ing into 255 would leave 255, and the entry would
        // still count as unset.
        current->flag_ = current->flag_ == Empty ? v : (current->flag_ | v);
        if (!ok) fail();
      }
    } else if (section == Section::Global) {
      if (name == u"flag" && !TryReadFlag(val, flag_)) fail();
    } else if (section == Section::Config) {
      if (name == u"version" && !TryReadInt(val, version_)) fail();
    }
  }
  // The addend falls with the position, so equal priorities still differ by file order. With three
  // entries, a priority of 2 becomes 203 on the first and 201 on the last.
  const auto n = static_cast<int32_t>(settings_.size());
  for (int32_t i = 0; i < n; ++i) settings_[static_cast<size_t>(i)]->priority_ += n - i;
}

namespace {

struct Defaults {
  bool known = false;
  int32_t priority = -1;
  int32_t flag = LanguageConfig::Empty;
};

// The order of the cases matters: LANGUAGE -1 without LANG_EN_ENABLE is answered like LANGUAGE 0
// and does not reach the last case. For LANGUAGE 1 with an archive, "en" ranks 200, "ja" 100 and
// the rest 0; without one, all but "en" are disabled.
Defaults DefaultsFor(U16View lang, bool archive) {
  using F = LanguageConfig::Flag;
  const int32_t both = F::Switch | F::Create;
  const bool ja = lang == u"ja";
  const bool en = lang == u"en";
  if (Config::LANGUAGE == 0 || (Config::LANGUAGE == -1 && !Config::LANG_EN_ENABLE)) {
    if (archive) return ja ? Defaults{true, 200, F::Empty} : Defaults{true, 0, F::Disable};
    return ja ? Defaults{true, 0, 0} : Defaults{true, 0, F::Disable};
  }
  if (Config::LANGUAGE == 1) {
    if (archive) return Defaults{true, en ? 200 : ja ? 100 : 0, both};
    return en ? Defaults{true, 0, 0} : Defaults{true, 0, F::Disable};
  }
  if (Config::LANGUAGE == -1) {
    if (archive) {
      if (en) return Defaults{true, Language::English() ? 200 : 100, both};
      if (ja) return Defaults{true, Language::Japanese() ? 200 : 100, both};
      return Defaults{true, 0, both};
    }
    if ((en && Language::English()) || (ja && Language::Japanese())) return Defaults{true, 200, 0};
    return Defaults{true, 0, F::Disable};
  }
  return {};
}

}  // namespace

Ref<LanguageConfig::Settings> LanguageConfig::GetLanguageSettings(const String& code) {
  {
    // The key is the code as passed, so "EN" and "en" are cached apart. The lock is not held while
    // an answer is built, so two threads may both build one, and the later replaces the earlier.
    std::lock_guard guard(CacheLock());
    auto hit = settingCache_().find(code);
    if (hit != settingCache_().end()) return hit->second;
  }
  const U16 c = Lower(Trim(V(code)));
  const U16 lang = c.substr(0, std::min(c.find(u'-'), c.size()));
  Ptr<Settings> found;
  for (const Ref<Settings>& s : settings_) {
    // There is no break, so the last entry wins when a code is listed twice.
    if (V(s->code_) == c) found = s;
  }
  // A regional code without its own entry takes that of its language: "en-gb" falls back to "en",
  // and the answer's code_ is then "en".
  if (!found) {
    for (const Ref<Settings>& s : settings_) {
      if (V(s->code_) == lang) found = s;
    }
  }
  Ref<Settings> s = found ? New<Settings>(found) : New<Settings>(Str(c), kUnset, Empty);
  // The global flag goes before the build's default, and 0 is the last resort, so no answer is
  // left with kUnset or Empty.
  if (s->flag_ == Empty) s->flag_ = flag_;
  const Defaults d = DefaultsFor(lang, enable_);
  if (d.known) {
    if (s->priority_ == kUnset) s->priority_ = d.priority;
    if (s->flag_ == Empty) s->flag_ = d.flag;
  }
  if (s->priority_ == kUnset) s->priority_ = 0;
  if (s->flag_ == Empty) s->flag_ = 0;
  std::lock_guard guard(CacheLock());
  settingCache_()[code] = s;
  return s;
}

}  // namespace selka::tessel::util
