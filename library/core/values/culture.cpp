/*
 * Puts the text rules of ICU behind plain UTF-16 views and String. The searches and the prefix and
 * suffix tests cut out a window as long as the sought text and hand it to Compare, which goes
 * either to a collator or to the ordinal comparison. Collators chosen by kind are kept per thread,
 * while those for a named culture are built on each call. Case mapping and normalization copy the
 * text into an ICU string, transform it there and convert the result back.
 */
#include "library/core/values/culture.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

namespace selka::tessel::culture {

namespace {

// The length is passed along, so a zero unit inside the text does not end it. ICU copies the
// units, which lets callers change the result in place.
icu::UnicodeString Icu(std::u16string_view s) {
  return icu::UnicodeString(s.data(), static_cast<int32_t>(s.size()));
}

// The ICU buffer need not end in a zero, so the length has to go with the pointer.
String FromIcu(const icu::UnicodeString& s) {
  return String::FromUtf16(std::u16string_view(s.getBuffer(), static_cast<size_t>(s.length())));
}

icu::Locale LocaleOf(const String& culture) {
  if (culture.IsNull() || culture.IsEmpty()) return icu::Locale::getRoot();
  return icu::Locale(culture.ToUtf8().c_str());
}

// The process's locale; the C locale, which the character-set library reports as POSIX and
// collates by code point, stands for no culture at all, so the root rules serve.
icu::Locale CurrentLocale() {
  const icu::Locale& locale = icu::Locale::getDefault();
  if (std::string_view(locale.getVariant()) == "POSIX") return icu::Locale::getRoot();
  return locale;
}

// Collators are not shared between threads: each thread keeps its own for each rule set.
std::unique_ptr<icu::Collator> MakeCollator(const icu::Locale& locale, bool ignoreCase) {
  // ICU calls do nothing when they are given a status that already holds a failure, so it is reset
  // before the second attempt with the root rules.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status) || !c) {
    status = U_ZERO_ERROR;
    c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  }
  // Ignoring case keeps accents apart but lets the case differ.
  c->setStrength(ignoreCase ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
  return c;
}

// The reference points into the calling thread's own slot, so it must not be passed to another
// thread. A slot is filled on first use and keeps the locale it was built with.
icu::Collator& CollatorFor(Comparison kind) {
  thread_local std::unique_ptr<icu::Collator> current[2];
  thread_local std::unique_ptr<icu::Collator> invariant[2];
  const bool ignoreCase = kind == Comparison::CurrentCultureIgnoreCase ||
                          kind == Comparison::InvariantCultureIgnoreCase;
  const bool isInvariant =
      kind == Comparison::InvariantCulture || kind == Comparison::InvariantCultureIgnoreCase;
  // The bool serves as the index: 0 respects case, 1 ignores it. CurrentCultureIgnoreCase
  // therefore lands in current[1].
  std::unique_ptr<icu::Collator>& slot = (isInvariant ? invariant : current)[ignoreCase];
  if (!slot)
    slot = MakeCollator(isInvariant ? icu::Locale::getRoot() : CurrentLocale(), ignoreCase);
  return *slot;
}

int32_t Sign(int64_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Without ignoreCase this is the order of the UTF-16 code units, so a surrogate pair sorts before
// U+FF01. With it, both sides go through full case folding, under which ß equals ss.
int32_t Ordinal(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
  if (!ignoreCase) return Sign(a.compare(b));
  return Sign(Icu(a).caseCompare(Icu(b), U_FOLD_CASE_DEFAULT));
}

int32_t Collate(icu::Collator& c, std::u16string_view a, std::u16string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = c.compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                       static_cast<int32_t>(b.size()), status);
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

void CheckKind(Comparison kind) {
  if (static_cast<int32_t>(kind) < 0 || static_cast<int32_t>(kind) > 5) {
    throw IllegalArgumentException(
        u"The string comparison type passed in is currently not supported.");
  }
}

// The instances are singletons owned by ICU, so callers get a reference and must not delete it. A
// value outside the enum matches no case, leaves n null and raises the exception.
const icu::Normalizer2& NormalizerFor(NormalizationForm form) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* n = nullptr;
  switch (form) {
    case NormalizationForm::FormC:
      n = icu::Normalizer2::getNFCInstance(status);
      break;
    case NormalizationForm::FormD:
      n = icu::Normalizer2::getNFDInstance(status);
      break;
    case NormalizationForm::FormKC:
      n = icu::Normalizer2::getNFKCInstance(status);
      break;
    case NormalizationForm::FormKD:
      n = icu::Normalizer2::getNFKDInstance(status);
      break;
  }
  if (n == nullptr || U_FAILURE(status)) {
    throw IllegalArgumentException(u"unknown normalization form");
  }
  return *n;
}

// Tries windows of exactly value.size() units, so a match of another length is not found. The
// caller must keep start and count within the text.
template <class Match>
int32_t Forward(std::u16string_view text, std::u16string_view value, int32_t start, int32_t count,
                Match match) {
  if (value.empty()) return start;
  // With start 2, count 5 and a value of 3 units, last is 4 and the windows at 2, 3 and 4 are
  // tried. A value longer than the range puts last below start, so the loop does not run and the
  // result is -1.
  const int64_t last = static_cast<int64_t>(start) + count - static_cast<int64_t>(value.size());
  for (int64_t i = start; i <= last; ++i) {
    if (match(text.substr(static_cast<size_t>(i), value.size()))) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace

int32_t Compare(std::u16string_view a, std::u16string_view b, Comparison kind) {
  // Checked first because CollatorFor would take an unknown kind for the current culture.
  CheckKind(kind);
  if (kind == Comparison::Ordinal) return Ordinal(a, b, false);
  if (kind == Comparison::OrdinalIgnoreCase) return Ordinal(a, b, true);
  return Collate(CollatorFor(kind), a, b);
}

int32_t Compare(std::u16string_view a, std::u16string_view b, const String& culture,
                bool ignoreCase) {
  // This collator lives for one call only, so repeated comparisons by name cost far more than
  // those by kind.
  std::unique_ptr<icu::Collator> c = MakeCollator(LocaleOf(culture), ignoreCase);
  return Collate(*c, a, b);
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix, Comparison kind) {
  // The size test comes first because substr would shorten the window without an error. An empty
  // prefix compares two empty texts and matches.
  if (prefix.size() > text.size()) return false;
  return Compare(text.substr(0, prefix.size()), prefix, kind) == 0;
}

bool EndsWith(std::u16string_view text, std::u16string_view suffix, Comparison kind) {
  if (suffix.size() > text.size()) return false;
  return Compare(text.substr(text.size() - suffix.size()), suffix, kind) == 0;
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix, const String& culture,
                bool ignoreCase) {
  if (prefix.size() > text.size()) return false;
  return Compare(text.substr(0, prefix.size()), prefix, culture, ignoreCase) == 0;
}

bool EndsWith(std::u16string_view text, std::u16string_view suffix, const String& culture,
              bool ignoreCase) {
  if (suffix.size() > text.size()) return false;
  return Compare(text.substr(text.size() - suffix.size()), suffix, culture, ignoreCase) == 0;
}

int32_t IndexOf(std::u16string_view text, std::u16string_view value, int32_t start, int32_t count,
                Comparison kind) {
  // An empty value returns from Forward without reaching Compare, so the kind has to be checked
  // here for an unknown one to raise in that case too.
  CheckKind(kind);
  return Forward(text, value, start, count,
                 [&](std::u16string_view window) { return Compare(window, value, kind) == 0; });
}

int32_t LastIndexOf(std::u16string_view text, std::u16string_view value, int32_t start,
                    int32_t count, Comparison kind) {
  CheckKind(kind);
  // The range covers `count` units ending at `start`.
  const int64_t first = static_cast<int64_t>(start) - count + 1;
  if (value.empty()) return start;
  // With start 6, count 5 and a value of 3 units, first is 2 and the windows at 4, 3 and 2 are
  // tried, so each match ends at or before start.
  for (int64_t i = static_cast<int64_t>(start) - static_cast<int64_t>(value.size()) + 1; i >= first;
       --i) {
    // A count above start + 1 makes first negative; stopping here keeps a negative index from
    // turning into a huge size_t.
    if (i < 0) break;
    if (Compare(text.substr(static_cast<size_t>(i), value.size()), value, kind) == 0) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// The mapping works in place on the ICU copy, so the argument stays as it was. The locale is read
// on each call, unlike that of the kept collators.
String ToLower(const String& text) {
  icu::UnicodeString s = Icu(text.View());
  return FromIcu(s.toLower(CurrentLocale()));
}
String ToUpper(const String& text) {
  icu::UnicodeString s = Icu(text.View());
  return FromIcu(s.toUpper(CurrentLocale()));
}
String ToLower(const String& text, const String& culture) {
  icu::UnicodeString s = Icu(text.View());
  return FromIcu(s.toLower(LocaleOf(culture)));
}
String ToUpper(const String& text, const String& culture) {
  icu::UnicodeString s = Icu(text.View());
  return FromIcu(s.toUpper(LocaleOf(culture)));
}

// One unit is enough to decide, since no white space character lies outside the basic plane. The
// ideographic space U+3000 counts as white space.
bool IsWhiteSpace(char16_t c) {
  return u_isUWhiteSpace(c) || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0;
}

String Normalize(const String& text, NormalizationForm form) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString out = NormalizerFor(form).normalize(Icu(text.View()), status);
  if (U_FAILURE(status)) throw IllegalArgumentException(u"the text cannot be normalized");
  return FromIcu(out);
}

// An ICU failure gives false here, where Normalize throws; an unknown form raises in both.
bool IsNormalized(const String& text, NormalizationForm form) {
  UErrorCode status = U_ZERO_ERROR;
  const bool yes = NormalizerFor(form).isNormalized(Icu(text.View()), status);
  return U_SUCCESS(status) && yes;
}

}  // namespace selka::tessel::culture
