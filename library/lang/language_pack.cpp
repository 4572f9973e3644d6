/*
 * Puts a translation pack's texts in place of the game's own. A template gives each text a record
 * number, a file and its places; a pack supplies new texts by number. LoadLanguagePack fills the
 * records, resolves their formulas, indexes the places by file and line, publishes records and
 * index in the shared State, and then re-reads the game tables. ConvertLanguagePack uses the
 * published index to rewrite the fields of one text file. The tables mutex covers the swap of
 * records and index, and a failed load puts the previous pack's fields back.
 * GetBuiltInLanguagePack stands apart and joins two numbered lists.
 */
#include <algorithm>

#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/lang/language_state.h"
#include "library/media/font.h"
#include "library/media/text_layout.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using namespace lang_detail;
using io::Storage;

namespace {

constexpr char16_t kTemplateEn[] = u"language_pack_template_en.txt";
constexpr char16_t kTemplateJa[] = u"language_pack_template_ja.txt";
constexpr char16_t kDataArchive[] = u"xls.dat";
constexpr char16_t kLibraryFile[] = u"lib.language";
constexpr char16_t kBuiltInPacks[] = u"ZudovAverary.resource.langpack.bytes";
constexpr size_t kRecordGrowth = 512;
// Record ids index a table, so a pack from outside could ask for any size by naming one large id.
// The game has a few thousand texts; a record beyond this bound is damaged and skipped, like a
// negative one.
constexpr int64_t kMaxRecordId = 1 << 20;
// Automatic font scale: the samples, the texts measured and the bounds of the result.
constexpr size_t kScaleSamples = 20;
constexpr size_t kSampleMinLength = 50;
constexpr size_t kSampleMaxLength = 199;
constexpr int32_t kFullScale = 100;
constexpr int32_t kRoundUpAbove = 95;
constexpr int32_t kSmallestAutoScale = 75;
constexpr int32_t kThaiPercent = 85;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One pair of quotes comes off at most. The size test keeps a lone quote from counting as both
// ends.
U16 Unquote(U16View s) {
  if (s.size() >= 2 && s.front() == u'"' && s.back() == u'"') return U16(s.substr(1, s.size() - 2));
  return U16(s);
}

// A decimal number of the whole text, or −1 when it is none.
int64_t ParseNumber(U16View s) {
  if (s.empty()) return -1;
  int64_t v = 0;
  for (char16_t c : s) {
    if (!IsDigit(c)) return -1;
    v = v * 10 + (c - u'0');
    // The cap is applied before v can overflow, so a caller's bound check sees a large number and
    // not a wrapped one.
    if (v > INT32_MAX) return INT32_MAX;
  }
  return v;
}

struct PackRow {
  U16 key;
  U16 value;
};

// The rows of a pack text: a key up to the next comma, a value up to the next line feed.
std::vector<PackRow> PackRows(U16View text, bool dropReturn) {
  std::vector<PackRow> rows;
  size_t at = 0;
  while (at < text.size()) {
    // Later commas belong to the value: the row "#12,Yes, sir" gives the key "#12" and the value
    // "Yes, sir".
    const size_t comma = text.find(u',', at);
    if (comma == U16View::npos) throw IllegalArgumentException(u"a pack row has no comma");
    size_t end = text.find(u'\n', comma + 1);
    // A last row without a line feed runs to the end of the text, and next then ends the loop.
    const size_t next = end == U16View::npos ? text.size() : end + 1;
    if (end == U16View::npos) end = text.size();
    U16View value = text.substr(comma + 1, end - comma - 1);
    if (dropReturn && !value.empty() && value.back() == u'\r') value.remove_suffix(1);
    rows.push_back({Unquote(text.substr(at, comma - at)), Unquote(value)});
    at = next;
  }
  return rows;
}

// The length of a leading "<po=…>" tag with something inside it, or 0 where there is none.
size_t PoTagLength(U16View t) {
  if (!StartsWith(t, u"<po=")) return 0;
  const size_t close = t.find(u'>');
  // The opening "<po=" fills indexes 0 to 3, so a ">" at index 4 encloses nothing. For "<po=12>Hi"
  // close is 6 and the length 7.
  return close != U16View::npos && close > 4 ? close + 1 : 0;
}

// "^(<po=[^>]+>)?\s*=" followed somewhere by "#digits".
bool IsFormula(U16View t) {
  size_t i = PoTagLength(t);
  while (i < t.size() && (t[i] == u' ' || t[i] == u'\t' || t[i] == u'\n')) ++i;
  if (i >= t.size() || t[i] != u'=') return false;
  // A "#" without a digit after it does not end the search: "=a#b#3" is a formula, "=a#b" is plain
  // text.
  for (size_t h = t.find(u'#', i); h != U16View::npos; h = t.find(u'#', h + 1)) {
    if (h + 1 < t.size() && IsDigit(t[h + 1])) return true;
  }
  return false;
}

// The record number of a plain reference "= #N", or −1.
int64_t ReferenceTarget(U16View t) {
  size_t i = PoTagLength(t);
  const U16 rest = Trim(t.substr(i));
  if (rest.empty() || rest[0] != u'=') return -1;
  const U16 afterEq = Trim(U16View(rest).substr(1));
  if (afterEq.empty() || afterEq[0] != u'#') return -1;
  // "= #15" gives 15. In "=#15&'x'" the text after "#" is no plain number, so the result is −1 and
  // ResolveFormulas evaluates the items instead.
  return ParseNumber(U16View(afterEq).substr(1));
}

// Returns the magnitude without its sign: "-3" gives 3. Mid looks at the first character itself to
// tell the direction.
int32_t ParseSigned(U16View s) {
  const U16 t = Trim(s);
  const bool negative = !t.empty() && t[0] == u'-';
  const int64_t v = ParseNumber(U16View(t).substr(negative ? 1 : 0));
  if (v < 0) throw NumberFormatException(u"no number in a MID item: " + Str(t));
  return static_cast<int32_t>(v);
}

// Serves both kinds of item by stripping parentheses and quotes in any mix: "'abc'" becomes abc
// and "(#3,1,2)" becomes #3,1,2.
U16 TrimItem(U16View token) {
  U16 t = Trim(token);
  auto strip = [](char16_t c) { return c == u'(' || c == u')' || c == u'\'' || c == u'"'; };
  size_t b = 0;
  size_t e = t.size();
  while (b < e && strip(t[b])) ++b;
  while (e > b && strip(t[e - 1])) --e;
  return t.substr(b, e - b);
}

// The item is a source, a start and an optional length. The start counts from 1, or back from the
// end when negative; a negative length leaves that many characters off the end. On "abcdef", "2,3"
// gives "bcd", "-2" gives "ef" and "2,-1" gives "bcde".
U16 Mid(const U16& item, const Language::RecordTable& records) {
  std::vector<U16> parts = SplitAt(item, u',');
  if (parts.size() < 2) throw IllegalArgumentException(u"a MID item needs a start");
  for (U16& p : parts) p = Trim(p);
  U16 source = parts[0];
  if (const size_t h = source.find(u'#');
      h != U16::npos && h + 1 < source.size() && IsDigit(source[h + 1])) {
    size_t e = h + 1;
    while (e < source.size() && IsDigit(source[e])) ++e;
    const int64_t n = ParseNumber(U16View(source).substr(h + 1, e - h - 1));
    // If the number leads to no record with a text, source keeps the characters as written, such
    // as "#12".
    if (n >= 0 && n < static_cast<int64_t>(records.size()) && records[n] &&
        !records[n]->To->empty()) {
      source = V(records[n]->To->front());
    }
  }
  const auto length = static_cast<int32_t>(source.size());
  // A start of 0 leads to position −1 and is refused below. An empty part has made ParseSigned
  // throw, so reading parts[1][0] afterwards finds a character.
  const int32_t startValue = ParseSigned(parts[1]);
  const int32_t position = parts[1][0] == u'-' ? length - startValue : startValue - 1;
  int32_t count = length - position;
  if (parts.size() > 2) {
    const int32_t l = ParseSigned(parts[2]);
    count = parts[2][0] == u'-' ? length - position - l : l;
  }
  if (position < 0 || count < 0 || position + count > length) {
    throw IndexOutOfBoundsException(u"a MID item lies outside its source");
  }
  return source.substr(static_cast<size_t>(position), static_cast<size_t>(count));
}

// Collects characters into token until it names an item kind, then until that item closes. With
// record 3 holding "hello", "=MID(#3,1,2)&'x'" yields "he" from the MID item, then "x" from the
// literal that "&" opens, together "hex".
U16 EvaluateItems(U16View formula, const Language::RecordTable& records) {
  size_t i = 0;
  while (i < formula.size() && formula[i] == u'=') ++i;
  enum class Item { None, Literal, Mid } item = Item::None;
  U16 token;
  U16 out;
  for (; i < formula.size(); ++i) {
    const char16_t c = formula[i];
    // Blanks are dropped just before a token starts, so those inside a quoted literal stay.
    if (token.empty() && (c == u' ' || c == u'\u3000')) continue;
    token += c;
    if (item == Item::None) {
      if (token == u"&") {
        item = Item::Literal;
        token.clear();
      } else if (Lower(token) == u"mid") {
        item = Item::Mid;
        token.clear();
      }
      continue;
    }
    // The opening quote is itself a token of length 1, and the size test keeps it from closing the
    // literal. An item still open when the formula ends adds nothing.
    const bool ends = token.size() >= 2 && c == (item == Item::Literal ? u'\'' : u')');
    if (!ends) continue;
    const U16 body = TrimItem(token);
    out += item == Item::Literal ? body : Mid(body, records);
    token.clear();
    item = Item::None;
  }
  return out;
}

// Resolves the formulas of all records; references to unresolved targets wait in the queue
// until a whole pass changes nothing.
void ResolveFormulas(Language::RecordTable& records) {
  std::vector<Ref<Language::LangPackRecord>> queue;
  for (const auto& r : records) {
    if (r) queue.push_back(r);
  }
  size_t sinceChange = 0;
  // sinceChange counts the records put back in a row without progress. Records 1 "=#2" and 2 "=#1"
  // keep requeuing until the count passes the queue's size; the loop then stops and both keep
  // their written text.
  while (!queue.empty() && sinceChange <= queue.size()) {
    Ref<Language::LangPackRecord> r = queue.front();
    queue.erase(queue.begin());
    bool requeued = false;
    bool changed = false;
    std::vector<String>& to = *r->To;
    for (size_t t = 0; t < to.size(); ++t) {
      const U16View text = V(to[t]);
      if (!IsFormula(text)) continue;
      const int64_t target = ReferenceTarget(text);
      if (target >= 0) {
        // A reference to a missing record stays as written, and its record leaves the queue.
        if (target >= static_cast<int64_t>(records.size()) || !records[target]) break;
        const auto& n = records[target];
        if (!n->To->empty() && IsFormula(Trim(V(n->To->front())))) {
          queue.push_back(r);
          requeued = true;
        } else {
          // The record takes over the target's whole list and shares it from here on. The loop has
          // to end after this, because "to" refers to the old list, which the assignment may have
          // freed.
          r->To = n->To;
          changed = true;
        }
        break;
      }
      to[t] = Str(EvaluateItems(text, records));
      changed = true;
    }
    sinceChange = requeued && !changed ? sinceChange + 1 : 0;
  }
}

// Gives a translation the same enclosing tag as the first original text: with "<po=3>Hello</po>"
// as the original, "Hi" becomes "<po=3>Hi</po>". A prefix that then stands twice at the front is
// cut back to one, and doubled quotes become single.
String AdjustValue(const Ref<Language::LangPackRecord>& record, U16View raw) {
  U16 value(raw);
  const U16View first = record->From.empty() ? U16View{} : V(record->From.front());
  U16 prefix;
  const size_t tag = PoTagLength(first);
  if (tag > 0) prefix = U16(first.substr(0, tag));
  const bool suffix = EndsWith(first, u"</po>");
  if (!prefix.empty() && !StartsWith(value, prefix)) value = prefix + value;
  if (suffix && !EndsWith(value, u"</po>")) value += u"</po>";
  if (!prefix.empty()) {
    while (StartsWith(value, prefix + prefix)) value.erase(0, prefix.size());
  }
  return Str(ReplaceAll(value, u"\"\"", u"\""));
}

struct Header {
  String author, code, title;
  int32_t scale = -1;
};

// Fills records that ReadTemplate has already made. LoadLanguagePack calls it once per pack with
// the same records and header, so a later pack overrides the values it names and leaves the
// others.
void ReadPackText(U16View text, Language::RecordTable& records, Header& header) {
  Ref<Language::LangPackRecord> current;
  for (const PackRow& row : PackRows(text, false)) {
    const U16 key = row.key;
    if (key == u"@author") {
      header.author = Str(row.value);
    } else if (key == u"@language") {
      U16 code;
      for (char16_t c : row.value) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-') code += c;
      }
      header.code = Str(code);
    } else if (key == u"@title") {
      header.title = Str(row.value);
    } else if (key == u"@scale") {
      // "90%" and "90" give 90, "auto" gives −1 for a measured scale, and text that is no number
      // leaves 100.
      header.scale = kFullScale;
      U16 v = Trim(row.value);
      if (EndsWith(v, u"%")) v.pop_back();
      if (Lower(v) == u"auto") {
        header.scale = -1;
      } else if (const int64_t n = ParseNumber(Trim(v)); n >= 0) {
        header.scale = static_cast<int32_t>(n);
      }
    } else if (key == u"@appli") {
      // Nothing is stored from this row. Its first run of digits is checked, and more than ten
      // digits or a value of INT32_MAX and above stops the load.
      const size_t b = row.value.find_first_of(u"0123456789");
      if (b != U16::npos) {
        size_t e = b;
        while (e < row.value.size() && IsDigit(row.value[e])) ++e;
        if (e - b > 10 || ParseNumber(U16View(row.value).substr(b, e - b)) >= INT32_MAX) {
          throw NumberFormatException(u"@appli does not fit");
        }
      }
    } else if (StartsWith(key, u"@")) {
      continue;
    } else if (StartsWith(key, u"#")) {
      const int64_t n = ParseNumber(U16View(key).substr(1));
      if (n < 0) continue;
      // The table grows in blocks, so a number past the template's last record can still lie
      // inside it. The null test below catches that case, and the continuation rows after it are
      // dropped too.
      if (n >= static_cast<int64_t>(records.size())) {
        throw IndexOutOfBoundsException(u"record " + Str(U16View(key).substr(1)) +
                                        u" is beyond the template");
      }
      current = records[n];
      if (!current) continue;
      // Starting a new list drops all segments of an earlier pack, even when this one has fewer.
      // Rows with an empty key then append the further segments.
      current->To = std::make_shared<std::vector<String>>();
      current->To->push_back(AdjustValue(current, row.value));
    } else if (key.empty()) {
      if (current) current->To->push_back(AdjustValue(current, row.value));
    }
  }
}

Array<uint8_t> ReadAsset(const String& name) {
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, name);
  if (data.IsNull()) throw IOException(u"cannot read " + name);
  return data;
}

using LineIndex = std::map<String, std::vector<std::vector<Language::RecordPosition>>>;

// The result is addressed as index[file][line], with an empty slot for a line that has no places.
// A file without any places gets no slots, since highest stays at −1.
LineIndex IndexPlaces(const Language::TemplateMap& map) {
  LineIndex index;
  for (const auto& [file, records] : map) {
    int32_t highest = -1;
    for (const auto& r : records) {
      for (const auto& p : r->Positions) highest = std::max(highest, p.Line);
    }
    auto& lines = index[file];
    lines.resize(static_cast<size_t>(highest + 1));
    for (const auto& r : records) {
      for (const auto& p : r->Positions) {
        if (p.Line >= 0) lines[static_cast<size_t>(p.Line)].push_back({p.Line, p.Segment, r});
      }
    }
    for (auto& line : lines) {
      // TranslateLine walks the places from the back and relies on this order.
      std::stable_sort(line.begin(), line.end(),
                       [](const auto& a, const auto& b) { return a.Segment < b.Segment; });
    }
  }
  return index;
}

// Fills the third column of the two built-in tables. A row is matched by its first column through
// the Japanese template, which leads to record numbers; if that text is not listed there, its
// second column is compared with the records' original texts.
void TranslateLibraryTexts(const Language::TemplateMap& map) {
  const U16 jaTemplate =
      RemoveCarriageReturns(V(StringUtil::GetString(io::ToSigned(ReadAsset(kTemplateJa)))));
  std::map<String, std::vector<int64_t>> numbers;
  for (const U16& line : SplitAt(jaTemplate, u'\n')) {
    std::vector<U16> f;
    size_t at = 0;
    // Three commas are split off and no more, so the text after them may contain commas.
    for (int i = 0; i < 3; ++i) {
      const size_t c = line.find(u',', at);
      if (c == U16::npos) break;
      f.push_back(line.substr(at, c - at));
      at = c + 1;
    }
    if (f.size() < 3 || f[1] != kLibraryFile) continue;
    const int64_t id = ParseNumber(Trim(f[0]));
    if (id >= 0) numbers[Str(line.substr(at))].push_back(id);
  }
  // This is a copy of the vector, so records removed below stay in map. The record objects
  // themselves are shared with it.
  std::vector<Ref<Language::LangPackRecord>> library = map.at(kLibraryFile);
  auto apply = [&](Language::Table& table) {
    for (Language::Row& row : table) {
      Ref<Language::LangPackRecord> record;
      if (auto hit = numbers.find(row[0]); hit != numbers.end()) {
        for (int64_t id : hit->second) {
          auto r = std::find_if(library.begin(), library.end(),
                                [&](const auto& rec) { return rec->Id == id; });
          if (r != library.end()) {
            record = *r;
            break;
          }
        }
      } else {
        for (auto r = library.rbegin(); r != library.rend(); ++r) {
          if (!(*r)->From.empty() && row.Length() > 1 && (*r)->From.front() == row[1] &&
              !(*r)->To->empty()) {
            record = *r;
            break;
          }
        }
      }
      if (!record) continue;
      if (row.Length() < 3) {
        Language::Row wide(3);
        for (int32_t i = 0; i < row.Length(); ++i) wide[i] = row[i];
        row = wide;
      }
      // A row the pack leaves untranslated keeps its English text.
      row[2] = record->To->empty() ? (row[1].IsNull() ? String(u"") : row[1]) : record->To->front();
      // Each match uses up one position, and a record without positions left drops out of the
      // search. Two rows with the same text can thus receive two different records in turn.
      if (!record->Positions.empty()) record->Positions.erase(record->Positions.begin());
      if (record->Positions.empty()) std::erase(library, record);
    }
  };
  std::lock_guard guard(S().tables);
  apply(BUILTIN_TRANSLATE_TABLE());
  apply(BUILTIN_SOFTLABEL_TABLE());
  // Reset under the same lock as the table change, so a holder of the lock does not find the new
  // texts beside the old builtInTextTable.
  S().builtInPrepared = false;
  S().builtInTextTable = nullptr;
}

Language::Row SplitLine(const String& line) {
  const std::vector<U16> f = SplitAt(V(line), u'\t');
  Language::Row row(static_cast<int32_t>(f.size()));
  for (size_t i = 0; i < f.size(); ++i) row[static_cast<int32_t>(i)] = Str(f[i]);
  return row;
}

// A line without a second field gives null, not an empty string.
String Field1(const String& line) {
  const std::vector<U16> f = SplitAt(V(line), u'\t');
  return f.size() > 1 ? Str(f[1]) : String(nullptr);
}

// Re-reads the game's tables through the pack and notes the texts whose translation changed.
void ReadGameTables(bool packLoaded) {
  auto defines = std::make_shared<std::unordered_set<String>>();
  const Array<uint8_t> archive = Storage::Read(Storage::MEDIA_RESOURCE, false, kDataArchive);
  if (archive.IsNull()) {
    // Without a pack the built-in languages keep the tables the game set.
    if (packLoaded) throw IOException(u"cannot read xls.dat");
    std::lock_guard guard(S().tables);
    S().langPackDefines = defines;
    return;
  }
  Ref<JarInflater> jar = New<JarInflater>(archive);
  for (const bool text : {false, true}) {
    const String name = text ? String(u"text.txt") : String(u"softkey.txt");
    if (!jar->Exist(name)) continue;
    const Array<String> converted = StringUtil::LoadStringArray(jar, name);
    if (converted.IsNull()) continue;
    // The file is read again with the pack switched off, and a line whose second field differs
    // between the two readings counts as translated. The switch goes back on for the next file.
    jar->UseLanguagePack = false;
    const Array<String> plain = StringUtil::LoadStringArray(jar, name);
    jar->UseLanguagePack = true;
    std::vector<int32_t> changed;
    for (int32_t i = 0; i < converted.Length(); ++i) {
      const String before = plain.IsNull() || i >= plain.Length() ? nullptr : Field1(plain[i]);
      // A line of fewer than two fields is one the pack left as it was.
      if (Field1(converted[i]) != before) changed.push_back(i);
    }
    Language::Table table(converted.Length());
    for (int32_t i = 0; i < converted.Length(); ++i) {
      // In text.txt a written backslash and "n" become a real line feed before the fields are
      // split; softkey.txt is taken as it is.
      const String line = text ? Str(ReplaceAll(V(converted[i]), u"\\n", u"\n")) : converted[i];
      table[i] = SplitLine(line);
    }
    if (text) {
      Language::SetTextTable(table);
    } else {
      Language::SetSoftLabelTable(table);
    }
    for (int32_t i : changed) defines->insert(SplitLine(converted[i])[0]);
  }
  jar->Close();
  std::lock_guard guard(S().tables);
  S().langPackDefines = defines;
}

String RemoveTags(const String& s) { return ui::TextLayout::RemoveTag(s); }

// Compares the drawn width of original and translated texts and averages the ratios: 400 against
// 500 gives 80. An average above 95 becomes 100, and one below 75 becomes 75. Without a "text"
// file the result is −1, which LoadLanguagePack turns into full scale.
int32_t AutomaticScale(const Language::TemplateMap& map) {
  auto text = map.find(u"text");
  if (text == map.end()) return -1;
  std::vector<Ref<Language::LangPackRecord>> candidates;
  for (const auto& r : text->second) {
    // Records split over several segments are left out, so that one original is measured against
    // one translation.
    if (r->From.size() == 1 && r->To->size() == 1) {
      const auto length = static_cast<size_t>(r->From.front().Length());
      if (length >= kSampleMinLength && length <= kSampleMaxLength) candidates.push_back(r);
    }
  }
  if (candidates.empty()) return kFullScale;
  // Spreads the samples over the whole list. With 130 candidates the step is 6 and 22 texts are
  // measured; below 40 candidates the step is 1 and all are.
  const size_t step = std::max<size_t>(1, candidates.size() / kScaleSamples);
  int64_t sum = 0;
  int64_t samples = 0;
  Ref<ui::Font> font = New<ui::Font>();
  for (size_t i = 0; i < candidates.size(); i += step) {
    const int64_t w1 = font->StringWidth(RemoveTags(candidates[i]->From.front()));
    const int64_t w2 = font->StringWidth(RemoveTags(candidates[i]->To->front()));
    sum += w2 == 0 ? 0 : w1 * 100 / w2;
    ++samples;
  }
  auto scale = static_cast<int32_t>(sum / samples);
  if (scale > kRoundUpAbove) scale = kFullScale;
  if (scale < kSmallestAutoScale) scale = kSmallestAutoScale;
  return scale;
}

// The fields of a line. Where the line escapes a separator with a backslash, the escaped one is
// part of its field, backslash and all.
std::vector<U16> SplitFields(const U16& line, char16_t segCode) {
  const U16 escaped = U16(1, u'\\') + segCode;
  if (line.find(escaped) == U16::npos) return SplitAt(line, segCode);
  std::vector<U16> fields;
  U16 field;
  for (size_t c = 0; c < line.size(); ++c) {
    // With a comma as separator, "a\,b,c" gives "a\,b" and "c". The backslash is kept, so joining
    // the fields again restores the line.
    if (line[c] == segCode && !(c > 0 && line[c - 1] == u'\\')) {
      fields.push_back(field);
      field.clear();
    } else {
      field += line[c];
    }
  }
  fields.push_back(field);
  return fields;
}

// A line of a game text file with the pack's translations put in place of the texts that the
// template found in its fields, the last place first so that the earlier places keep their fields.
U16 TranslateLine(const U16& line, const std::vector<Language::RecordPosition>& places,
                  char16_t lineCode, char16_t segCode) {
  // A translation never carries the file's own separators, which would shift its columns.
  auto clean = [&](U16View t) {
    U16 v(t);
    for (char16_t& c : v) {
      if (c == lineCode || c == segCode) c = u' ';
    }
    return v;
  };
  std::vector<U16> fields = SplitFields(line, segCode);
  for (auto p = places.rbegin(); p != places.rend(); ++p) {
    const auto& record = p->Record;
    // A record without a translation leaves the original fields in place.
    if (record->To->empty()) continue;
    const auto at = static_cast<size_t>(std::max(0, p->Segment));
    // A place just past the last field is allowed and appends there; one further out is skipped.
    if (at > fields.size()) continue;
    // The numbers of original and translated segments may differ. With fields 7, Hello, World, 3
    // and a record at field 1 that has two originals and the translation "Hi", the result is 7,
    // Hi, 3.
    const size_t remove = std::min(record->From.size(), fields.size() - at);
    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at),
                 fields.begin() + static_cast<std::ptrdiff_t>(at + remove));
    std::vector<U16> inserted;
    for (const String& t : *record->To) inserted.push_back(clean(V(t)));
    fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(),
                  inserted.end());
  }
  U16 out;
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f > 0) out += segCode;
    out += fields[f];
  }
  return out;
}

}  // namespace

Language::LangPackRecord::LangPackRecord(int32_t id, const String& file, const String& text)
    : Id(id), File(file) {
  // ReadLangPackRecords passes a null text, which leaves From empty.
  if (!text.IsNull()) From.push_back(text);
}

Language::TemplateMap Language::ReadTemplate(const Array<uint8_t>& bin, RecordTable& records) {
  return ReadTemplate(Str(RemoveCarriageReturns(V(StringUtil::GetString(io::ToSigned(bin))))),
                      records);
}

Language::TemplateMap Language::ReadTemplate(const String& templateSource, RecordTable& records) {
  TemplateMap map;
  Ref<LangPackRecord> last;
  for (const U16& line : SplitAt(V(templateSource), u'\n')) {
    std::vector<U16> f;
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
      const size_t c = line.find(u',', at);
      if (c == U16::npos) break;
      f.push_back(line.substr(at, c - at));
      at = c + 1;
    }
    if (f.size() < 3) continue;
    const String text = Str(U16View(line).substr(at));
    const U16 id = Trim(f[0]);
    // A line with an empty number carries a further segment of the record before it.
    if (id.empty()) {
      if (last) last->From.push_back(text);
      continue;
    }
    const int64_t n = ParseNumber(id);
    if (n < 0 || n >= kMaxRecordId) continue;
    const String file = Str(Lower(f[1]));
    last = New<LangPackRecord>(static_cast<int32_t>(n), file, text);
    for (const U16& pair : SplitAt(Trim(f[2]), u'&')) {
      const std::vector<U16> lf = SplitAt(pair, u'-');
      if (lf.size() != 2) continue;
      const int64_t l = ParseNumber(Trim(lf[0]));
      const int64_t s = ParseNumber(Trim(lf[1]));
      if (l >= 0 && s >= 0) last->AddPosition(static_cast<int32_t>(l), static_cast<int32_t>(s));
    }
    while (records.size() <= static_cast<size_t>(n)) records.resize(records.size() + kRecordGrowth);
    records[static_cast<size_t>(n)] = last;
    map[file].push_back(last);
  }
  return map;
}

// Reads a pack without a template: records are made as their numbers appear, and values are stored
// without tag repair or formula resolution. Unlike in ReadPackText, a repeated number appends to
// the list.
Language::RecordTable Language::ReadLangPackRecords(const String& langSource) {
  RecordTable records;
  Ref<LangPackRecord> current;
  for (const PackRow& row : PackRows(V(langSource), true)) {
    if (StartsWith(row.key, u"#")) {
      const int64_t n = ParseNumber(U16View(row.key).substr(1));
      if (n < 0 || n >= kMaxRecordId) continue;
      if (records.size() < static_cast<size_t>(n) + 1) records.resize(static_cast<size_t>(n) + 1);
      if (!records[n]) records[n] = New<LangPackRecord>(static_cast<int32_t>(n), nullptr, nullptr);
      current = records[n];
      current->To->push_back(Str(row.value));
    } else if (row.key.empty() && current) {
      current->To->push_back(Str(row.value));
    }
  }
  return records;
}

// Null data unloads the pack, even if partialData is given. The steps depend on their order:
// formulas need all packs read, and the tables are read again after the records are published.
void Language::LoadLanguagePack(const Array<uint8_t>& data, const Array<uint8_t>& partialData) {
  State& s = S();
  // Holds the fields that the catch block restores before it passes the error on.
  struct Saved {
    String author, code, title;
    std::shared_ptr<const RecordTable> records;
    std::shared_ptr<const LineIndex> lines;
    int32_t scale;
    Array<String> folders;
  } saved{s.langPackAuthor, s.langPackCode,  s.langPackTitle, s.langPackRecords,
          s.langPackLines,  s.langPackScale, langPackFolders_};
  try {
    Header header{u"Tovrin", u"en-US", u"English", -1};
    if (s.langPackFile == SELKA_JAPANESE) {
      header.code = u"ja-JP";
      header.title = u"日本語";
    }
    TemplateMap map;
    std::shared_ptr<RecordTable> records;
    if (!data.IsNull()) {
      records = std::make_shared<RecordTable>();
      map = ReadTemplate(ReadAsset(kTemplateEn), *records);
      // The partial pack goes first, so the main pack wins wherever both name a record.
      for (const Array<uint8_t>& pack : {partialData, data}) {
        if (pack.IsNull()) continue;
        ReadPackText(RemoveCarriageReturns(Utf8Text(pack)), *records, header);
      }
      ResolveFormulas(*records);
      const std::vector<U16> parts = SplitAt(V(header.code), u'-');
      // "EN-us" becomes "en-US", the form that the folder comparisons below expect. A code without
      // exactly one hyphen is left as it is.
      if (parts.size() == 2) header.code = Str(Lower(parts[0]) + u"-" + Upper(parts[1]));
      if (header.title.IsNull() || header.title.IsEmpty()) header.title = header.code;
    }
    s.langPackAuthor = header.author;
    s.langPackCode = header.code;
    s.langPackTitle = header.title;
    s.langPackScale = header.scale;
    if (records) {
      // The list runs from the exact code to the general one: "zh-HK" gives "zh-HK", "zh-TW",
      // "zh".
      std::vector<String> folders{header.code};
      if (header.code == u"zh-SG") folders.push_back(u"zh-CN");
      if (header.code == u"zh-HK" || header.code == u"zh-MO") folders.push_back(u"zh-TW");
      if (const size_t dash = V(header.code).find(u'-'); dash != U16View::npos) {
        folders.push_back(Str(V(header.code).substr(0, dash)));
      }
      Array<String> list(static_cast<int32_t>(folders.size()));
      for (size_t i = 0; i < folders.size(); ++i) list[static_cast<int32_t>(i)] = folders[i];
      // The index must be built before TranslateLibraryTexts, which erases positions from the same
      // records.
      auto lines = std::make_shared<LineIndex>(IndexPlaces(map));
      {
        // Both pointers change under one lock, so ConvertLanguagePack sees either the old records
        // or the new ones, not a swap half done.
        std::lock_guard guard(s.tables);
        s.langPackRecords = records;
        s.langPackLines = lines;
      }
      langPackFolders_ = list;
      if (map.contains(kLibraryFile)) TranslateLibraryTexts(map);
    } else {
      std::lock_guard guard(s.tables);
      // langPackLines keeps its old value here; ConvertLanguagePack tests langPackRecords first
      // and returns before using it.
      s.langPackRecords = nullptr;
      langPackFolders_ = nullptr;
    }
    ReadGameTables(records != nullptr);
    // Full scale is set before the early return, so unloading a pack also drops its font scale.
    ui::Font::requestFontScale_ = kFullScale;
    ui::Font::requestFontOffset_ = 0;
    if (!records) return;
    int32_t scale = s.langPackScale;
    if (scale == -1) scale = AutomaticScale(map);
    if (scale < 1) scale = kFullScale;
    // The Thai factor comes after the automatic bounds, so an automatic 80 ends at 68, below the
    // usual minimum of 75.
    if (StartsWith(Lower(V(s.langPackCode)), u"th")) scale = scale * kThaiPercent / 100;
    // The Thai factor can bring a tiny scale to 0, which the layout divides by.
    if (scale < 1) scale = kFullScale;
    if (scale != kFullScale) ui::Font::requestFontScale_ = scale;
  } catch (...) {
    s.langPackAuthor = saved.author;
    s.langPackCode = saved.code;
    s.langPackTitle = saved.title;
    s.langPackScale = saved.scale;
    {
      std::lock_guard guard(s.tables);
      s.langPackRecords = saved.records;
      s.langPackLines = saved.lines;
    }
    langPackFolders_ = saved.folders;
    throw;
  }
}

// Returns the input array itself when there is nothing to do: no pack, no ".txt" name, null data,
// or a file without indexed places or a known format. Otherwise the result is a new array in
// UTF-8.
Array<uint8_t> Language::ConvertLanguagePack(const String& file, const Array<uint8_t>& data) {
  State& s = S();
  const U16 name = RemoveCarriageReturns(V(file));
  std::shared_ptr<const LineIndex> lines;
  {
    std::lock_guard guard(s.tables);
    if (!s.langPackRecords) return data;
    // The copied pointer keeps this index alive even if another pack is loaded during the
    // conversion.
    lines = s.langPackLines;
  }
  if (!lines || !EndsWith(name, u".txt") || data.IsNull()) return data;
  // Folders and the extension are cut off and the case is dropped to match the template's file
  // names: "data/Text.txt" becomes "text".
  U16 key = name.substr(0, name.size() - 4);
  if (const size_t slash = key.find_last_of(u"/\\"); slash != U16::npos) key.erase(0, slash + 1);
  key = Lower(key);
  const auto index = lines->find(Str(key));
  const auto format = s.langPackFormats.find(Str(key));
  if (index == lines->end() || format == s.langPackFormats.end()) return data;
  const String decoded = StringUtil::GetString(io::ToSigned(data));
  if (decoded.IsNull()) return data;
  const char16_t lineCode = format->second->LineCode;
  const char16_t segCode = format->second->SegCode;
  const std::vector<U16> textLines = SplitAt(V(decoded), lineCode);
  U16 out;
  for (size_t i = 0; i < textLines.size(); ++i) {
    if (i > 0) out += lineCode;
    const U16& line = textLines[i];
    // Lines past the index or without places are copied unchanged, which keeps the line numbers in
    // step with the template.
    if (i >= index->second.size() || index->second[i].empty()) {
      out += line;
    } else {
      out += TranslateLine(line, index->second[i], lineCode, segCode);
    }
  }
  const std::string utf8 = Str(out).ToUtf8();
  Array<uint8_t> bytes(static_cast<int32_t>(utf8.size()));
  std::copy(utf8.begin(), utf8.end(), reinterpret_cast<char*>(bytes.Data()));
  return bytes;
}

// Maps source texts, Japanese or English by jp, to their translations. Both lists are read into
// pairs by record number and then joined. A missing archive or language file gives an empty map,
// while a malformed line closes the archive and raises an error.
std::map<String, String> Language::GetBuiltInLanguagePack(const String& code, bool jp) {
  std::map<String, String> result;
  const Array<uint8_t> archiveData = Storage::Read(Storage::MEDIA_RESOURCE, false, kBuiltInPacks);
  if (archiveData.IsNull()) return result;
  Ref<JarInflater> jar = New<JarInflater>(archiveData);
  try {
    const U16 lower = Lower(V(code));
    // Plain "zh" reads zh-tw.csv. For "fr-ca" the file fr-ca.csv is tried first, then fr.csv.
    String file = Str((lower == u"zh" ? U16(u"zh-tw") : lower) + u".csv");
    if (!jar->Exist(file))
      file = Str(lower.substr(0, std::min(lower.find(u'-'), lower.size())) + u".csv");
    if (jar->Exist(file)) {
      std::vector<std::pair<String, String>> pairs;
      auto fill = [&](const String& name, bool second) {
        for (const U16& line : SplitAt(Utf8Text(jar->GetData(name)), u'\n')) {
          const U16 l = EndsWith(line, u"\r") ? line.substr(0, line.size() - 1) : line;
          if (l.empty()) continue;
          const size_t comma = l.find(u',');
          if (comma == U16::npos)
            throw IllegalArgumentException(u"a built-in pack line has no comma");
          U16 number = l.substr(0, comma);
          std::erase(number, u'"');
          const int64_t n = ParseNumber(Trim(number));
          // ParseNumber caps large values at INT32_MAX, so this test also refuses numbers that do
          // not fit.
          if (n < 0 || n >= INT32_MAX) throw NumberFormatException(u"no record number");
          if (pairs.size() <= static_cast<size_t>(n)) pairs.resize(static_cast<size_t>(n) + 1);
          U16 text = l.substr(comma + 1);
          while (!text.empty() && text.front() == u'"') text.erase(0, 1);
          while (!text.empty() && text.back() == u'"') text.pop_back();
          (second ? pairs[n].second : pairs[n].first) = Str(text);
        }
      };
      fill(jp ? u"ja.csv" : u"en.csv", false);
      fill(file, true);
      // A number found in one list alone is skipped. If two numbers share the same source text,
      // the higher one decides.
      for (const auto& [from, to] : pairs) {
        if (!from.IsNull() && !to.IsNull()) result[from] = to;
      }
    }
  } catch (...) {
    jar->Close();
    throw;
  }
  jar->Close();
  return result;
}

// The order matters for Chinese: the mainland, Singapore and Hong Kong codes are tested before the
// general "zh", which gives the traditional title to the rest, such as "zh-tw". English matches
// just "en" and "en-us", and an unlisted code gives null.
String Language::GetTitle(const String& code) {
  const U16 c = Lower(V(code));
  if (StartsWith(c, u"ja")) return u"日本語";
  if (c == u"en" || c == u"en-us") return u"English";
  if (StartsWith(c, u"zh-cn") || StartsWith(c, u"zh-sg")) return u"中文(简体)";
  if (StartsWith(c, u"zh-hk")) return u"中文(香港繁體)";
  if (StartsWith(c, u"zh")) return u"中文(繁體)";
  if (StartsWith(c, u"ko")) return u"한국어";
  return nullptr;
}

}  // namespace selka::tessel::util
