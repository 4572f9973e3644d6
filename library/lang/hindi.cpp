// The conversion of Devanagari texts into the glyph codes of the legacy Hindi font.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "library/app/i_application.h"
#include "library/lang/language.h"

namespace selka::tessel::util {

namespace {

using U16 = std::u16string;

// Column copies these rows into HINDI_FROM and HINDI_TO, which the conversion reads instead of
// this array. Unlike a Rule, a pair can be dropped by PrepareTable and has its target raised
// there.
struct Pair {
  const char16_t* from;
  const char16_t* to;
};

// The glyph pair table, applied in this order. Targets are written as the font's tables list
// them, with the codes from 0x100 on 0xC0 lower; preparing the table raises them (`conv`).
constexpr Pair kPairs[] = {
    {u"\x2018", u"\x00D2"},
    {u"\x2019", u"\x00D3"},
    {u"\x0902", u"\x00B4"},
    {u"\x0911", u"\x00A5\x00E6\x00F2"},
    {u"\x0924\x094D\x0930\x094D", u"\x02DC"},
    {u"\x0936\x094D\x0930\x094D", u"\x0178"},
    {u"\x0915\x094D\x0930", u"\x013F"},
    {u"\x0917\x094D\x0930", u"\x00BB\x00FD"},
    {u"\x0918\x094D\x0930", u"\x0192\x00E6\x00FD"},
    {u"\x091B\x094D\x0930", u"\x00C0\x00FE"},
    {u"\x091F\x094D\x0930", u"\x00C5\x00FE"},
    {u"\x0921\x094D\x0930", u"\x00C7\x00FE"},
    {u"\x0922\x094D\x0930", u"\x00C9\x00FE"},
    {u"\x0924\x094D\x0930", u"\x02DC\x00E6"},
    {u"\x0926\x094D\x0930", u"\x00CE\x00FD"},
    {u"\x0927\x094D\x0930", u"\x00CF\x00FD"},
    {u"\x092A\x094D\x0930", u"\x00C2\x00FD"},
    {u"\x092B\x094D\x0930", u"\x00C8\x00A4\x00FD"},
    {u"\x092C\x094D\x0930", u"\x00D5\x00FD"},
    {u"\x092D\x094D\x0930", u"\x00D6\x00FD"},
    {u"\x092E\x094D\x0930", u"\x00D7\x00FD"},
    {u"\x0935\x094D\x0930", u"\x00DF\x00FD"},
    {u"\x0936\x094D\x0930", u"\x0178\x00E6"},
    {u"\x0938\x094D\x0930", u"\x0064"},
    {u"\x0939\x094D\x0930", u"\x004F"},
    {u"\x0937\x094D\x091F\x094D\x0930", u"\x0063\x00C5\x00FE"},
    {u"\x0930\x0941", u"\x004C\x00A4"},
    {u"\x0930\x0942", u"\x004D\x00A4"},
    {u"\x0915\x094D\x0937\x094D", u"\x00FF"},
    {u"\x0915\x094D\x0937", u"\x00FF\x00E6"},
    {u"\x091C\x094D\x091E", u"\x2122\x00E6"},
    {u"\x0958", u"\x00B7\x00B8\x00A4"},
    {u"\x0959", u"\x00B9\x00B8"},
    {u"\x095A", u"\x00BB\x00B8"},
    {u"\x095B\x094D", u"\x00CA"},
    {u"\x095B", u"\x00C1\x00B8"},
    {u"\x095C", u"\x00C7\x00B8"},
    {u"\x095D", u"\x00C9\x00B8"},
    {u"\x095E", u"\x00C8\x00B8\x00A4"},
    {u"\x095F", u"\x00D8\x00B8"},
    {u"\x0931", u"\x00DA\x00B8"},
    {u"\x0929", u"\x00D9\x00B8"},
    {u"\x0915\x094D\x091A", u"\x0042\x00A4"},
    {u"\x0937\x094D\x091F", u"\x0043"},
    {u"\x0937\x094D\x0920", u"\x0044"},
    {u"\x0936\x094D\x0935", u"\x0045"},
    {u"\x0965", u"\x0048"},
    {u"\x0922\x094D\x0922", u"\x0049"},
    {u"\x091B\x094D\x0935", u"\x004A"},
    {u"\x0939\x0943", u"\x004E"},
    {u"\x0915\x094D\x0915", u"\x0050\x00A4"},
    {u"\x0915\x094D\x0924", u"\x0051\x00A4"},
    {u"\x091E\x094D\x091C", u"\x0054"},
    {u"\x0919\x094D\x0915", u"\x0056"},
    {u"\x0919\x094D\x0916", u"\x0057"},
    {u"\x0919\x094D\x0917", u"\x0058"},
    {u"\x0919\x094D\x0918", u"\x0059"},
    {u"\x091F\x094D\x091F", u"\x005E"},
    {u"\x091F\x094D\x0920", u"\x005F"},
    {u"\x0915\x094D\x0935", u"\x0060\x00A4"},
    {u"\x0921\x094D\x0921", u"\x0061"},
    {u"\x0921\x094D\x0922", u"\x0062"},
    {u"\x0926\x094D\x0917", u"\x0065"},
    {u"\x0926\x094D\x0918", u"\x0066"},
    {u"\x0926\x094D\x0926", u"\x0067"},
    {u"\x0926\x094D\x0927", u"\x0068"},
    {u"\x0926\x094D\x092C", u"\x0069"},
    {u"\x0926\x094D\x092D", u"\x006A"},
    {u"\x0926\x094D\x092E", u"\x006B"},
    {u"\x0926\x094D\x092F", u"\x006C"},
    {u"\x0926\x094D\x0935", u"\x006D"},
    {u"\x0920\x094D\x0920", u"\x006E"},
    {u"\x0936\x094D\x091A", u"\x0070"},
    {u"\x0939\x094D\x0928", u"\x0071"},
    {u"\x0939\x094D\x092E", u"\x0072\x00E6"},
    {u"\x0939\x094D\x092E\x094D", u"\x0072"},
    {u"\x0939\x094D\x092F", u"\x0073"},
    {u"\x0939\x094D\x0932", u"\x0074"},
    {u"\x0939\x094D\x0935", u"\x0075"},
    {u"\x091E\x094D\x091A", u"\x0040"},
    {u"\x0932\x094D\x0932", u"\x201E"},
    {u"\x0937\x094D\x091F\x094D\x0935", u"\x00A6"},
    {u"\x0919\x094D\x0915\x094D\x0937", u"\x00A8"},
    {u"\x0939\x094D\x0928", u"\x0071"},
    {u"\x0939\x094D\x0935", u"\x0075"},
    {u"\x0926\x094D\x0926", u"\x0067"},
    {u"\x0964", u"\x00D0"},
    {u"\x094D\x0930", u"\x00FD"},
    {u"\x0936\x0943", u"\x006F\x00EB"},
    {u"\x0936\x0944", u"\x006F\x00EC"},
    {u"\x0915\x0962", u"\x2022\x00ED"},
    {u"\x0939\x094D\x0923", u"\x00F6"},
    {u"\x0913", u"\x00A5\x00F4"},
    {u"\x0914", u"\x00A5\x00F5"},
    {u"\x0906", u"\x00A5\x00E6"},
    {u"\x0905", u"\x00A5"},
    {u"\x0908\x0902", u"\x00A7\x005A"},
    {u"\x0908", u"\x00A7\x00FC"},
    {u"\x0907", u"\x00A7"},
    {u"\x0909", u"\x00A9"},
    {u"\x090A", u"\x00AA\x00A4"},
    {u"\x090B", u"\x00AB\x00A4"},
    {u"\x0960", u"\x00AC\x00A4"},
    {u"\x090C", u"\x00AD"},
    {u"\x0910", u"\x00B0\x00F0"},
    {u"\x090F", u"\x00B0"},
    {u"\x0915\x0947", u"\x00B7\x00D4\x00A4"},
    {u"\x0915\x0948", u"\x00B7\x00F1\x00A4"},
    {u"\x092B\x0947", u"\x00C8\x00D4\x00A4"},
    {u"\x092B\x0948", u"\x00C8\x00F1\x00A4"},
    {u"\x0915", u"\x00B7\x00A4"},
    {u"\x0916", u"\x00B9"},
    {u"\x0917\x094D", u"\x201A"},
    {u"\x0917", u"\x00BB"},
    {u"\x0918\x094D", u"\x0192"},
    {u"\x0918", u"\x0192\x00E6"},
    {u"\x0919", u"\x00BE"},
    {u"\x091A\x094D\x091A\x094D", u"\x201C"},
    {u"\x091A\x094D", u"\x2018"},
    {u"\x091A", u"\x00BF"},
    {u"\x091B", u"\x00C0"},
    {u"\x091C\x094D\x091C\x094D", u"\x201D"},
    {u"\x091C\x094D", u"\x2019"},
    {u"\x091C", u"\x00C1"},
    {u"\x091D\x094D", u"\x00DB"},
    {u"\x091D", u"\x00DB\x00E6"},
    {u"\x091E\x094D", u"\x2020"},
    {u"\x091E", u"\x2020\x00E6"},
    {u"\x091F", u"\x00C5\x0055"},
    {u"\x0920", u"\x00C6"},
    {u"\x0921", u"\x00C7"},
    {u"\x0922", u"\x00C9"},
    {u"\x0923\x094D", u"\x2021"},
    {u"\x0923", u"\x2021\x00E6"},
    {u"\x0924\x094D", u"\x02C6"},
    {u"\x0924", u"\x00CC"},
    {u"\x0925\x094D", u"\x2030"},
    {u"\x0925", u"\x00CD"},
    {u"\x0926", u"\x00CE"},
    {u"\x0927\x094D", u"\x0160"},
    {u"\x0927", u"\x00CF"},
    {u"\x0928\x094D\x0928\x094D", u"\x00F3"},
    {u"\x0928\x094D\x0928", u"\x00F3\x00E6"},
    {u"\x0928\x094D", u"\x2039"},
    {u"\x0928", u"\x00D9"},
    {u"\x092A\x094D", u"\x0152"},
    {u"\x092A", u"\x00C2"},
    {u"\x092B", u"\x00C8\x00A4"},
    {u"\x092C", u"\x00D5"},
    {u"\x092D", u"\x00D6"},
    {u"\x092E", u"\x00D7"},
    {u"\x092F\x094D", u"\x00C4"},
    {u"\x092F", u"\x00D8"},
    {u"\x0930", u"\x00DA\x0055"},
    {u"\x0932\x094D", u"\x00CB"},
    {u"\x0932", u"\x00DC"},
    {u"\x0933", u"\x00DD"},
    {u"\x0935\x094D", u"\x00C3"},
    {u"\x0935", u"\x00DF"},
    {u"\x0936\x094D", u"\x00E0"},
    {u"\x0936", u"\x00E0\x00E6"},
    {u"\x0937\x094D", u"\x0063"},
    {u"\x0937", u"\x00E1"},
    {u"\x0938\x094D", u"\x0053"},
    {u"\x0938", u"\x00E2"},
    {u"\x0939\x094D", u"\x00B1"},
    {u"\x0939", u"\x00E3"},
    {u"\x094D\x092F", u"\x004B"},
    {u"\x0949", u"\x00E6\x00F2"},
    {u"\x093E", u"\x00E6"},
    {u"\x0940", u"\x00E8"},
    {u"\x0941", u"\x00E9"},
    {u"\x0942", u"\x00EA"},
    {u"\x0943", u"\x00EB"},
    {u"\x0944", u"\x00EC"},
    {u"\x0962", u"\x00ED"},
    {u"\x0947", u"\x00F0"},
    {u"\x0948", u"\x00F1"},
    {u"\x094B", u"\x00F4"},
    {u"\x094C", u"\x00F5"},
    {u"\x0902", u"\x00A2"},
    {u"\x0902", u"\x00B4"},
    {u"\x0901", u"\x00A1"},
    {u"\x0903", u"\x00D1"},
    {u"\x093C", u"\x00B8"},
    {u"\x0945", u"\x00F2"},
    {u"\x093D", u"\x00F9"},
    {u"\x094D", u"\x00F7"},
};

// A replacement of every occurrence, left to right.
struct Rule {
  // Rule targets do not pass through `conv`, so they are written with their final codes: a glyph
  // that the font's tables list as 0x76 stands here as 0x0136.
  const char16_t* from;
  const char16_t* to;
};

// Nukta letters composed from a consonant and the nukta sign.
constexpr Rule kNukta[] = {
    {u"\x0915\x093C", u"\x0958"}, {u"\x0916\x093C", u"\x0959"}, {u"\x0917\x093C", u"\x095A"},
    {u"\x091C\x093C", u"\x095B"}, {u"\x0921\x093C", u"\x095C"}, {u"\x0922\x093C", u"\x095D"},
    {u"\x0928\x093C", u"\x0929"}, {u"\x092B\x093C", u"\x095E"}, {u"\x092F\x093C", u"\x095F"},
    {u"\x0930\x093C", u"\x0931"},
};

// Conjuncts that take the vowel sign i, whose glyphs the font has whole.
constexpr Rule kConjunctsWithI[] = {
    {u"\x092C\x094D\x095B\x093F", u"\x00E7\x0139\x00C1\x00B8"},
    {u"\x0938\x094D\x0915\x094D\x0935\x093F", u"\x0144\x0113\x0120\x00A4"},
    {u"\x0915\x094D\x0924\x093F", u"\x00E7\x0136\x00CC"},
    {u"\x0915\x094D\x0932\x093F", u"\x0144\x0136\x00DC"},
};

// These run in array order, so a longer sequence has to stand before its own beginning. If U+092B
// U+094D U+0930 were taken before the same sequence with U+0942, the vowel sign would end up after
// the r-stroke (C8 A4 142 EA) instead of inside the glyph group (C8 EA A4 142).
constexpr Rule kConjuncts[] = {
    {u"\x0926\x094D\x0926\x0942", u"\x00CE\x00F7\x00CE\x00EA"},
    {u"\x092B\x094D\x0930\x0942", u"\x00C8\x00EA\x00A4\x0142"},
    {u"\x095E\x094D\x0924", u"\x0140\x00B8\x00A4\x00CC"},
    {u"\x095E\x094D\x0930", u"\x00C8\x00B8\x00A4\x0142"},
    {u"\x092B\x094D\x0930\x0947", u"\x00C8\x00F0\x00A4\x0142"},
    {u"\x0915\x094D\x0938\x094D\x091A", u"\x0136\x0113\x00BF"},
    {u"\x091F\x094D\x092F", u"\x00C5\x0115\x010B"},
    {u"\x092B\x094D\x0932", u"\x0140\x0143\x00DC"},
    {u"\x092B\x094D\x0924", u"\x0140\x0143\x00CC"},
    {u"\x0938\x094D\x0915\x094D\x0930", u"\x0113\x013F"},
    {u"\x0938\x094D\x0915\x094D", u"\x0113\x00B7\x00F7"},
    {u"\x092B\x094D\x0930", u"\x00C8\x00A4\x0142"},
    {u"\x092E\x094D\x0930", u"\x00D7\x00FD"},
    {u"\x092C\x094D\x0930", u"\x00D5\x00FD"},
    {u"\x092C\x094D\x0927", u"\x0139\x00CF"},
    {u"\x0930\x094D\x091F", u"\x00C5\x00FC"},
    {u"\x0921\x094D\x092F", u"\x00C7\x010B"},
    {u"\x092D\x094D\x092F", u"\x013A\x00D8"},
};

// Half forms of four consonants, taken only before another consonant.
constexpr Rule kHalfForms[] = {
    {u"\x0915\x094D", u"\x0136"},
    {u"\x092E\x094D", u"\x013B"},
    {u"\x0916\x094D", u"\x0137"},
    {u"\x092C\x094D", u"\x0139"},
};

// Conjuncts with the r-stroke, taken before the reph is moved.
constexpr Rule kBeforeReph[] = {
    {u"\x0936\x094D\x0930\x094D", u"\x0178"},
    {u"\x0924\x094D\x0930\x094D\x092F", u"\x02DC\x00D8"},
};

// Order fixes of the glyphs that the pair table leaves.
constexpr Rule kFixUps[] = {
    {u"\x00FC\x00E8", u"\x00E8\x00FC"},
    {u"\x00FC\x00F4", u"\x00F4\x00FC"},
    {u"\x00FC\x00E6", u"\x00E6\x00FC"},
    {u"\x00FC\x00B4", u"\x011A"},
    {u"\x00F7\x0020\x00FC", u"\x00F7\x00FC"},
    {u"\x00C7\x00E7\x00B8", u"\x00E7\x00C7\x00B8"},
    {u"\x00C9\x00E7\x00B8", u"\x00E7\x00C9\x00B8"},
    {u"\x00C8\x00A4\x00E7\x00B8", u"\x00E7\x00C8\x00B8\x00A4"},
    {u"\x010C\x00A4", u"\x010C\x0141"},
};

// Joins a consonant to the next one, so a conjunct alternates letter and virama; the walks over
// conjuncts below therefore move in steps of two.
constexpr char16_t VIRAMA = u'\x094D';
constexpr char16_t VOWEL_SIGN_I = u'\x093F';
// The same code is written out as a literal in kConjunctsWithI and kFixUps; a change here has to
// be made there too.
constexpr char16_t I_GLYPH = u'\x00E7';
// Also a literal in kPairs, kConjuncts and kFixUps. The fix-ups find a moved reph by this code.
constexpr char16_t REPH_GLYPH = u'\x00FC';
constexpr char16_t REPH[] = u"\x0930\x094D";
constexpr char16_t GUARD[] = u"  ";
// The signs that stay with the letter the reph moves behind.
constexpr std::u16string_view kRephSigns =
    u"\x093E\x093F\x0940\x0941\x0942\x0943\x0947\x0948"
    u"\x094B\x094C\x0902\x003A\x0901\x0945";
// U+0040 to U+007D become U+0100 to U+013D, which keeps these glyphs apart from Latin letters in
// the same text, since those stay at their own codes.
constexpr char16_t CONV_FIRST = u'\x0040';
constexpr char16_t CONV_LAST = u'\x007D';
constexpr char16_t CONV_RAISE = 0xC0;
// An entry is dropped once it has gone this many frames without use.
constexpr int32_t kCacheLifeFrames = 21;

// A look before the start or past the end of the text: the conversion stops there.
struct OutOfText {};

// Indices are signed so that a look before the first character arrives as a negative number and
// throws, instead of wrapping to a huge unsigned value. UnicodeToChanakya catches the exception.
char16_t At(const U16& s, int64_t i) {
  if (i < 0 || i >= static_cast<int64_t>(s.size())) throw OutOfText{};
  return s[static_cast<size_t>(i)];
}

// One pass over the text: inserted replacements are not searched again, so a match that arises
// from a replacement is left for a further call.
void ReplaceAll(U16& s, std::u16string_view from, std::u16string_view to) {
  // An empty pattern matches at every position without moving `start` forward, so the loop below
  // would not end.
  if (from.empty()) return;
  U16 out;
  size_t start = 0;
  for (size_t hit = s.find(from); hit != U16::npos; hit = s.find(from, start)) {
    out.append(s, start, hit - start).append(to);
    start = hit + from.size();
  }
  // A match has at least one character and so moves `start` past 0; 0 here means that nothing
  // matched and `s` can stay as it is.
  if (start == 0) return;
  out.append(s, start, U16::npos);
  s = std::move(out);
}

// Each rule makes one pass, in array order, and sees the results of the rules before it. Within a
// table, order is therefore part of the meaning.
template <size_t N>
void ApplyAll(U16& s, const Rule (&rules)[N]) {
  for (const Rule& r : rules) ReplaceAll(s, r.from, r.to);
}

// Does nothing when there is no match. MoveVowelSignI has already checked the characters at
// `begin`, so its match lies exactly there.
void ReplaceFirstFrom(U16& s, size_t begin, std::u16string_view find, std::u16string_view repl) {
  const size_t hit = s.find(find, begin);
  if (hit != U16::npos) s.replace(hit, find.size(), repl);
}

// The second range holds the composed nukta letters. The two that kNukta makes outside it, U+0929
// and U+0931, fall into the first range, so a composed letter counts like a plain one.
bool IsConsonant(char16_t c) {
  return (c >= u'\x0915' && c <= u'\x0939') || (c >= u'\x0958' && c <= u'\x095F');
}

// The short vowel sign i is written after its consonant (or conjunct) and drawn before it.
void MoveVowelSignI(U16& s) {
  // Example: U+0938 U+094D U+0924 U+093F has the sign at 3. The swap with its letter gives 0938
  // 094D E7 0924; the virama at 1 then carries the glyph over the joined consonant, giving E7 0938
  // 094D 0924.
  size_t found = s.find(VOWEL_SIGN_I);
  while (found != U16::npos) {
    int64_t k = static_cast<int64_t>(found);
    // A sign at the very start of the text has no letter before it, so this look throws and ends
    // the conversion.
    const char16_t c = At(s, k - 1);
    ReplaceFirstFrom(s, static_cast<size_t>(k - 1), U16{c, VOWEL_SIGN_I}, U16{I_GLYPH, c});
    // On each round the i glyph stands at k - 1. While a virama precedes it, the consonant before
    // that virama belongs to the same conjunct and the glyph has to pass it as well; the first
    // test ends the walk once the glyph is at the start of the text.
    while (k - 1 > 0 && At(s, k - 2) == VIRAMA) {
      const char16_t c2 = At(s, k - 3);
      ReplaceFirstFrom(s, static_cast<size_t>(k - 3), U16{c2, VIRAMA, I_GLYPH},
                       U16{I_GLYPH, c2, VIRAMA});
      k -= 2;
    }
    // The signs before k are already replaced, so the search can go on from here.
    found = s.find(VOWEL_SIGN_I, static_cast<size_t>(k));
  }
}

// A half form stands only before a consonant; k with virama keeps its own conjuncts before r,
// v and ss, which the pair table holds.
void TakeHalfForms(U16& s) {
  for (const Rule& r : kHalfForms) {
    const std::u16string_view pair = r.from;
    const bool isKa = pair[0] == u'\x0915';
    for (size_t p = s.find(pair); p != U16::npos; p = s.find(pair, p + 1)) {
      // Throws when the text ends with this consonant and virama: the guard spaces are not yet
      // appended at this step, so such a text comes back without the pair table applied.
      const char16_t next = At(s, static_cast<int64_t>(p) + 2);
      if (!IsConsonant(next)) continue;
      if (isKa && (next == u'\x0930' || next == u'\x0935' || next == u'\x0937')) continue;
      // Two characters become one, so the next search at p + 1 begins on the following consonant
      // and finds it if it starts a half form itself.
      s.replace(p, 2, r.to);
    }
  }
}

// The reph (r with virama before a letter) is drawn after the letter and its signs.
void MoveReph(U16& s) {
  // Each pass moves at least one reph and removes its virama, so searching again from the start
  // comes to an end.
  size_t found = s.find(REPH);
  while (found != U16::npos && found > 0) {
    const int64_t start = static_cast<int64_t>(found) + 2;
    // `n` becomes the last index of the cluster that the reph passes. In U+0930 U+094D U+0938
    // U+094D U+092F it starts on U+0938, sees the virama after it and steps to U+092F, so the reph
    // glyph lands behind the whole conjunct.
    int64_t n = start;
    while (kRephSigns.find(At(s, n)) != std::u16string_view::npos) n++;
    while (At(s, n + 1) == VIRAMA) n += 2;
    const U16 cluster = s.substr(static_cast<size_t>(start), static_cast<size_t>(n - start + 1));
    // Vowel signs after the cluster are not part of it, so the glyph first lands before them and
    // kFixUps swaps some of them back. U+0930 U+094D U+092E U+0940 becomes 092E FC 0940 here, D7
    // FC E8 after the pair table and D7 E8 FC in the end. Every equal reph and cluster in the text
    // is moved in the same call.
    ReplaceAll(s, U16(REPH) + cluster, cluster + REPH_GLYPH);
    found = s.find(REPH);
  }
}

// Rewrites the shared tables in place, before the first Hindi conversion; `hindi_empty_apply`
// keeps it from running again.
void PrepareTable() {
  for (int32_t i = 0; i < Language::HINDI_TO.Length(); ++i) {
    const String to = Language::HINDI_TO[i];
    // The test reads the target as listed, before `conv` raises it, so `hindi_empty` has to name
    // unraised codes.
    const bool unshowable = std::any_of(to.View().begin(), to.View().end(), [](char16_t c) {
      return std::find(Language::hindi_empty.begin(), Language::hindi_empty.end(), c) !=
             Language::hindi_empty.end();
    });
    if (unshowable) {
      // An empty source marks the pair as dropped; the slot stays so that the indices of both
      // columns still agree. Convert skips such slots.
      Language::HINDI_FROM[i] = u"";
      Language::HINDI_TO[i] = u"";
    } else {
      Language::HINDI_TO[i] = Language::conv(to);
    }
  }
}

// The conversion proper; it may stop with OutOfText, leaving `s` as converted so far.
void Convert(U16& s) {
  // Composition comes first because the later tables name the composed letters: U+092B U+093C
  // U+094D U+0924 has to become U+095E U+094D U+0924 to match its rule in kConjuncts.
  ApplyAll(s, kNukta);
  // These rules match the vowel sign behind the conjunct, where it no longer stands once
  // MoveVowelSignI has run.
  ApplyAll(s, kConjunctsWithI);
  // Has to run before the conjunct and half-form steps, which consume the viramas it follows back
  // to the start of a conjunct.
  MoveVowelSignI(s);
  ApplyAll(s, kConjuncts);
  TakeHalfForms(s);
  // MoveReph looks one character past the cluster. With a reph and its letter at the end of the
  // text, that look lands on a guard space instead of throwing.
  s += GUARD;
  // In these sequences r with virama follows another virama and is drawn as a stroke; MoveReph
  // would take it for a reph.
  ApplyAll(s, kBeforeReph);
  MoveReph(s);
  // The 2 is the length of GUARD; the two have to change together.
  s.resize(s.size() - 2);
  // The order of the table matters. U+2018 and U+2019 come first because later pairs produce those
  // same codes as glyphs, and a quote replaced after them would destroy these. A letter with
  // virama likewise stands before the bare letter: U+0917 U+094D gives 201A, U+0917 alone BB.
  for (int32_t i = 0; i < Language::HINDI_FROM.Length(); ++i) {
    const std::u16string_view from = Language::HINDI_FROM[i].View();
    // Without this skip a dropped pair would hang the loop below: an empty pattern is found in any
    // text, while ReplaceAll leaves the text unchanged for it.
    if (from.empty()) continue;
    while (s.find(from) != U16::npos) ReplaceAll(s, from, Language::HINDI_TO[i].View());
  }
  // These rules match glyph codes, so they need the finished output of the pair table: U+0930
  // U+0941 becomes 10C A4 there and 10C 141 here.
  ApplyAll(s, kFixUps);
}

Array<String> Column(bool target) {
  Array<String> column(static_cast<int32_t>(std::size(kPairs)));
  for (size_t i = 0; i < std::size(kPairs); ++i) {
    column[static_cast<int32_t>(i)] = String::FromUtf16(target ? kPairs[i].to : kPairs[i].from);
  }
  return column;
}

}  // namespace

// Both columns are built from kPairs in the same order, so index i means the same pair in each;
// PrepareTable and Convert rely on that.
Array<String> Language::HINDI_FROM = Column(false);
// Holds the codes as listed in kPairs until PrepareTable has run.
Array<String> Language::HINDI_TO = Column(true);
// Used for membership tests alone, so neither order nor repeated entries matter.
const Array<char16_t> Language::hindi_empty = Array<char16_t>::Of(
    {u'\x095B', u'\x094D', u'\x095E', u'\x094D', u'\x0958', u'\x0959', u'\x095A', u'\x095B',
     u'\x095C', u'\x095D', u'\x095E', u'\x095F', u'\x0931', u'\x0929', u'\x0022', u'\x002D',
     u'\x0020', u'\x002C', u'\x003B', u'\x008D', u'\x017E', u'\x0023', u'\x20AC', u'\x0081',
     u'\x008D', u'\x017D', u'\x008F', u'\x0090', u'\x0026'});

// Works on a copy and returns null for null. 0x4C becomes 0x10C; a result lies above the range, so
// a second call leaves it as it is.
String Language::conv(const String& str) {
  if (str.IsNull()) return str;
  U16 s(str.View());
  for (char16_t& c : s) {
    if (c >= CONV_FIRST && c <= CONV_LAST) c = static_cast<char16_t>(c + CONV_RAISE);
  }
  return String::FromUtf16(s);
}

// A `begin` equal to the length is accepted; a negative or larger one returns `source` unchanged.
// An empty `find` matches at `begin`, so `replace` is inserted there.
String Language::ReplaceOnce(const String& source, int32_t begin, const String& find,
                             const String& replace) {
  U16 s(source.View());
  if (begin < 0 || static_cast<size_t>(begin) > s.size()) return source;
  const size_t hit = s.find(find.View(), static_cast<size_t>(begin));
  if (hit == U16::npos) return source;
  s.replace(hit, find.Length(), replace.View());
  return String::FromUtf16(s);
}

String Language::UnicodeToChanakya(const String& str) {
  if (!UnicodeToChanakyaEnable || GetLanguageCode() != u"hi") return str;
  // The tables are prepared on the first call that passes the language check, even if its text is
  // null or empty.
  if (!hindi_empty_apply) {
    PrepareTable();
    hindi_empty_apply = true;
  }
  if (str.IsNull() || str.IsEmpty()) return str;

  const int32_t now = ui::IApplication::TotalFrames();
  // The lookup comes before the expiry below, so an entry asked for now is renewed even if its
  // time has run out.
  if (auto hit = chanakyaCacheTable_.find(str); hit != chanakyaCacheTable_.end()) {
    hit->second.Frame = now;
    return hit->second.Text;
  }
  // Reached on a cache miss and carried out at most once per frame. While all lookups hit, old
  // entries stay in the map.
  if (chanakyaCacheCheckFrame_ != now) {
    chanakyaCacheCheckFrame_ = now;
    std::erase_if(chanakyaCacheTable_, [now](const auto& entry) {
      // An entry last used in frame 100 is kept in frame 120 and removed in frame 121.
      return now - entry.second.Frame >= kCacheLifeFrames;
    });
  }

  U16 s(str.View());
  try {
    Convert(s);
  } catch (const OutOfText&) {
    // The conversion works on `s` in place, so it holds the result of the steps done before the
    // stop. Nothing is stored, so the next call with this text converts it again.
    return String::FromUtf16(s);
  }
  const String result = String::FromUtf16(s);
  // The key is the text before conversion, the same one that the lookup above uses.
  chanakyaCacheTable_[str] = ChanakyaCache{result, now};
  return result;
}

}  // namespace selka::tessel::util
