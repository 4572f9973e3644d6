/*
 * Takes the soft label and text tables that callers supply, brings their cells to one spelling and
 * stores them under the tables lock. MakeTextTable does the main work: it rewrites colour tags,
 * drops position prefixes, closes open tags, adds rows for other spellings of a key and groups the
 * rows by key length, so that a lookup scans only keys as long as its text. Cells are changed in
 * place, so a caller that needs its rows unchanged must pass clones.
 */
#include <algorithm>
#include <cstdio>

#include "library/lang/language.h"
#include "library/lang/language_state.h"

namespace selka::tessel::util {

using namespace lang_detail;

namespace {

constexpr char16_t kYen[] = u"\u00A5";

bool IsUpperHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }
bool IsLowerHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }

// Rewrites each "<co=…>" tag whose body `accept` takes by `rewrite` of that body.
template <typename Accept, typename Rewrite>
U16 RewriteColorTags(U16View s, Accept accept, Rewrite rewrite) {
  U16 out;
  size_t at = 0;
  for (size_t hit = s.find(u"<co=", at); hit != U16View::npos; hit = s.find(u"<co=", at)) {
    const size_t close = s.find(u'>', hit);
    // An unclosed tag ends the search, and the rest is copied as it stands.
    if (close == U16View::npos) break;
    const U16View body = s.substr(hit + 4, close - hit - 4);
    out.append(s.substr(at, hit - at));
    if (accept(body)) {
      out += u"<co=" + rewrite(body) + u">";
    } else {
      out.append(s.substr(hit, close + 1 - hit));
    }
    at = close + 1;
  }
  out.append(s.substr(at));
  return out;
}

bool AllOf(U16View body, bool (*pred)(char16_t)) {
  return !body.empty() && std::all_of(body.begin(), body.end(), pred);
}

// "r,g,b" with digits and white space in each group.
bool IsDecimalColor(U16View body) {
  const std::vector<U16> parts = SplitAt(body, u',');
  if (parts.size() != 3) return false;
  for (const U16& p : parts) {
    bool digit = false;
    for (char16_t c : p) {
      if (c >= u'0' && c <= u'9') {
        digit = true;
      } else if (!(c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')) {
        return false;
      }
    }
    if (!digit) return false;
  }
  return true;
}

int32_t ParseDecimal(U16View s) {
  const U16 t = Trim(s);
  int64_t v = 0;
  if (t.empty()) throw NumberFormatException(u"no number in a colour tag");
  for (char16_t c : t) {
    // Reached by a group such as "1 2", which IsDecimalColor accepts with its inner space.
    if (c < u'0' || c > u'9') throw NumberFormatException(u"no number in a colour tag");
    // Held at INT32_MAX, so a long run of digits cannot overflow.
    v = std::min<int64_t>(v * 10 + (c - u'0'), INT32_MAX);
  }
  return static_cast<int32_t>(v);
}

U16 Hex2(int32_t v) {
  char buf[16];
  // Pads to two digits, so 5 gives "05"; the largest int32_t needs eight, which buf has room for.
  std::snprintf(buf, sizeof buf, "%02x", v);
  U16 out;
  for (const char* p = buf; *p; ++p) out += static_cast<char16_t>(*p);
  return out;
}

// Both "<co=FF0000>" and "<co=255, 0, 0>" become "<co=ff0000>". The second pass leaves hex bodies
// alone, as they have no commas.
U16 SourceColorsAsHex(U16View s) {
  U16 t = RewriteColorTags(
      s, [](U16View b) { return AllOf(b, IsUpperHex); }, [](U16View b) { return Lower(b); });
  return RewriteColorTags(t, IsDecimalColor, [](U16View b) {
    const std::vector<U16> parts = SplitAt(b, u',');
    return Hex2(ParseDecimal(parts[0])) + Hex2(ParseDecimal(parts[1])) +
           Hex2(ParseDecimal(parts[2]));
  });
}

int32_t HexValue(char16_t c) { return c <= u'9' ? c - u'0' : c - u'a' + 10; }

// Each lower-case hex colour tag in decimal form; fewer than six digits cannot be read.
U16 ColorsAsDecimal(U16View s) {
  return RewriteColorTags(
      s, [](U16View b) { return AllOf(b, IsLowerHex); },
      [](U16View b) {
        if (b.size() < 6) throw NumberFormatException(u"a colour tag needs six hex digits");
        U16 out;
        // Reads just the first six digits: "ff8000" gives "255,128,0", from 15 * 16 + 15, 8 * 16 +
        // 0 and 0.
        for (int i = 0; i < 3; ++i) {
          if (i > 0) out += u',';
          out += V(String::FromInt(HexValue(b[2 * i]) * 16 + HexValue(b[2 * i + 1])));
        }
        return out;
      });
}

String StripPositionPrefix(const String& cell) {
  const U16View v = V(cell);
  if (!StartsWith(v, u"<po=")) return cell;
  const size_t close = v.find(u'>');
  return close == U16View::npos ? cell : Str(v.substr(close + 1));
}

Language::Row WithFirst(const Language::Row& row, const String& first) {
  // The clone keeps the new key out of the source row, which stays in the list under its own key.
  Language::Row copy = row.Clone();
  copy[0] = first;
  return copy;
}

}  // namespace

void Language::SetSoftLabelTable(const Table& softlabelTable) {
  if (!softlabelTable.IsNull()) {
    for (const Row& row : softlabelTable) {
      if (row.IsNull()) continue;
      // Only the columns a row has: a row of one field keeps its one field.
      for (int32_t j = 0; j < std::min(row.Length(), 2); ++j) {
        if (!row[j].IsNull()) row[j] = Str(ReplaceAll(V(row[j]), u"\\", kYen));
      }
    }
  }
  std::lock_guard guard(S().tables);
  S().softlabelTable = softlabelTable;
}

void Language::SetTextTable(const Table& textTable) {
  {
    // The old table goes first, so none is left in use if the new one is null or MakeTextTable
    // throws.
    std::lock_guard guard(S().tables);
    S().textTable = nullptr;
  }
  if (textTable.IsNull()) return;
  TextTable made = MakeTextTable(textTable);
  std::lock_guard guard(S().tables);
  S().textTable = made;
}

void Language::ClearTextTable() {
  std::lock_guard guard(S().tables);
  S().textTable = nullptr;
}

void Language::ClearSoftLabelTable() {
  std::lock_guard guard(S().tables);
  S().softlabelTable = nullptr;
}

Language::TextTable Language::MakeTextTable(const Table& textTable) {
  std::vector<Row> list;
  for (const Row& row : textTable) {
    if (row.IsNull() || row.Length() == 0 || row[0].IsNull()) continue;
    row[0] = Str(SourceColorsAsHex(V(row[0])));
  }
  for (const Row& row : textTable) {
    if (row.IsNull() || row.Length() == 0 || row[0].IsNull()) continue;
    for (int32_t j = 0; j < row.Length(); ++j) {
      if (row[j].IsNull()) continue;
      row[j] = StripPositionPrefix(row[j]);
      // The key keeps its open tags here; its closed form goes into the extra row below.
      if (j != 0) row[j] = AdjustMacroScope(row[j]);
    }
    list.push_back(row);
    // For the key "<co=ff0000>A" this adds "<co=255,0,0>A</co>", so a text in either spelling is
    // found. A hex colour of fewer than six digits throws and no table is made.
    const String k = Str(ColorsAsDecimal(V(AdjustMacroScope(row[0]))));
    if (k != row[0]) list.push_back(WithFirst(row, k));
    // A key with a full-width tilde also gets a row with the wave dash.
    const String w = Str(ReplaceAll(V(k), u"\uFF5E", u"\u301C"));
    if (w != k) list.push_back(WithFirst(row, w));
  }
  // An empty list leaves -1, hence no slots and a table of length 0.
  int32_t longest = -1;
  for (const Row& row : list) longest = std::max(longest, row[0].Length());
  std::vector<std::vector<Row>> slots(static_cast<size_t>(longest + 1));
  const bool yen = !Japanese();
  for (const Row& row : list) {
    if (yen) {
      // One character replaces one, so the key's length and slot stay the same. CallTranslateText
      // makes the same change in the text it looks up.
      for (int32_t j = 0; j < std::min(row.Length(), 2); ++j) {
        if (!row[j].IsNull()) row[j] = Str(ReplaceAll(V(row[j]), u"\\", kYen));
      }
    }
    // Rows keep their order within a slot, which decides the match when keys repeat.
    slots[static_cast<size_t>(row[0].Length())].push_back(row);
  }
  TextTable table(longest + 1);
  for (size_t l = 0; l < slots.size(); ++l) {
    // A length that no key has leaves a null slot, which FindRow allows for.
    if (slots[l].empty()) continue;
    Table slot(static_cast<int32_t>(slots[l].size()));
    for (size_t i = 0; i < slots[l].size(); ++i) slot[static_cast<int32_t>(i)] = slots[l][i];
    table[static_cast<int32_t>(l)] = slot;
  }
  return table;
}

}  // namespace selka::tessel::util
