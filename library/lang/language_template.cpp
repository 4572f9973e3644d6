// Language-pack templates for translators: a fresh pack of every translatable text (or, in debug
// builds, the loaded pack written out again), shortened so that a translator translates each
// word once and finds the translations of the packaged packs already filled in.

#include <algorithm>
#include <map>
#include <unordered_map>

#include "library/app/i_application.h"
#include "library/core/java/util/calendar.h"
#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/player_prefs.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/lang/language_state.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using common::cfg::Config;
using io::Storage;
using namespace lang_detail;

namespace {

constexpr char16_t kTemplateEn[] = u"language_pack_template_en.txt";
constexpr char16_t kTemplateJa[] = u"language_pack_template_ja.txt";
constexpr char16_t kLanguageArchive[] = u"language.dat";
// In lower case because TemplateRows lowers the file column before MakeLangPackTemplate compares
// it with this.
constexpr char16_t kLibraryFile[] = u"lib.language";
constexpr char16_t kTemplateCopy[] = u"text.txt";
constexpr char16_t kEmulationPref[] = u"LANGUAGE_EMULATION";
// The starting "@author" value; CarryOver puts a packaged pack's author in its place when it finds
// a fitting pack.
constexpr char16_t kAuthor[] = u"tovrin";
constexpr char16_t kDoNotChange[] = u" - Do not change";
// Record numbers are written with at least this many digits.
constexpr size_t kRecordDigits = 5;

// The titles of the emulated languages; other codes keep the title they have.
constexpr std::pair<const char16_t*, const char16_t*> kLanguageTitles[] = {
    {u"zh-cn", u"简体字"},         {u"zh-tw", u"繁體字"},
    {u"ko-kr", u"한국어"},         {u"th-th", u"ไทย"},
    {u"fr-fr", u"フランス語"},     {u"de-de", u"ドイツ語"},
    {u"it-it", u"イタリア語"},     {u"es-es", u"スペイント語"},
    {u"pt-br", u"ポルトガル語"},   {u"ru-ru", u"ロシア語"},
    {u"tr-tr", u"トルコ語"},       {u"hi-in", u"ヒンディ語"},
    {u"id-id", u"インドネシア語"},
};

// Pads with zeros on the left: "12" becomes "00012", while a number of five or more digits is
// returned as it is.
U16 Padded(U16View number) {
  U16 out(number);
  if (out.size() < kRecordDigits) out.insert(0, kRecordDigits - out.size(), u'0');
  return out;
}

// A decimal record number, or −1.
int64_t RecordNumber(U16View id) {
  // At most nine digits keep the value below 1,000,000,000, so the sum cannot overflow. An empty
  // id, which marks a continuation row, also gives −1.
  if (id.empty() || id.size() > 9) return -1;
  int64_t n = 0;
  for (char16_t c : id) {
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

U16 Quoted(U16View text) { return u"\"" + U16(text) + u"\""; }

U16 HeaderRow(U16View key, U16View value) { return Quoted(key) + u"," + Quoted(value); }

// Adds the outer quotes and leaves quotes inside the text as they are; MakeLangPackTemplate passes
// its texts through DoubledQuotes first. Number "12" and text "Yes" give "#00012","Yes".
U16 RecordRow(U16View number, U16View text) {
  return Quoted(u"#" + Padded(number)) + u"," + Quoted(text);
}

// The empty cell before the comma marks the text as a further line of the record above, so this
// row must directly follow that record's rows.
U16 ContinuationRow(U16View text) { return u"," + Quoted(text); }

U16 DoubledQuotes(U16View text) { return ReplaceAll(text, u"\"", u"\"\""); }

// "^<po=[^>]+>|</po>$", removed until nothing changes.
U16 WithoutAlignment(U16 text) {
  // Removing one pair can uncover another, hence the repetition: "<po=a><po=b>x</po></po>" becomes
  // "<po=b>x</po>", then "x", and a third pass without a change ends the loop.
  for (bool changed = true; changed;) {
    changed = false;
    if (StartsWith(text, u"<po=")) {
      const size_t close = text.find(u'>');
      // The opening "<po=" takes indexes 0 to 3, so a close at index 4 means an empty value;
      // "<po=>" therefore stays in the text.
      if (close != U16::npos && close > 4) {
        text.erase(0, close + 1);
        changed = true;
      }
    }
    if (EndsWith(text, u"</po>")) {
      text.erase(text.size() - 5);
      changed = true;
    }
  }
  return text;
}

// Line ends become a bare "\n", so that splitting into rows leaves no carriage return at the end
// of a text, which would spoil the exact text comparisons later.
String ReadText(const Array<uint8_t>& bytes) {
  return Str(ReplaceAll(V(StringUtil::GetString(io::ToSigned(bytes))), u"\r\n", u"\n"));
}

String ReadTemplateAsset(const String& name) {
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, name);
  if (data.IsNull()) throw IOException(u"cannot read " + name);
  return ReadText(data);
}

// One row of a template: id, file, places, text.
struct TemplateRow {
  // Empty in a continuation row, which belongs to the nearest row above that has an id.
  U16 id;
  U16 file;
  U16 text;
};

// Cuts at the first three commas, so the text itself may contain commas: "12,Lib.Language,3:4,a,
// b" gives id "12", file "lib.language" and text "a, b". The places column is dropped, and so is a
// line with fewer than three commas.
std::vector<TemplateRow> TemplateRows(U16View source) {
  std::vector<TemplateRow> rows;
  for (const U16& line : SplitAt(source, u'\n')) {
    size_t commas[3];
    size_t at = 0;
    bool complete = true;
    for (size_t& c : commas) {
      c = line.find(u',', at);
      if (c == U16::npos) {
        complete = false;
        break;
      }
      at = c + 1;
    }
    if (!complete) continue;
    rows.push_back({Trim(U16View(line).substr(0, commas[0])),
                    Lower(U16View(line).substr(commas[0] + 1, commas[1] - commas[0] - 1)),
                    line.substr(commas[2] + 1)});
  }
  return rows;
}

// A template row is a single line, so a line break in its text can appear there only as a
// backslash and an "n"; each table text is therefore compared in both spellings.
bool IsMultiLangText(U16View text) {
  for (const Language::Row& row : BUILTIN_MULTI_LANG_TABLE()) {
    if (row.IsNull() || row.Length() == 0 || row[0].IsNull()) continue;
    const U16View source = V(row[0]);
    if (text == source || text == ReplaceAll(source, u"\n", u"\\n")) return true;
  }
  return false;
}

// Null stands for "no emulation": outside the editor, or when the preference is missing or empty.
// Callers test for null alone, which is why an empty code is turned into null here.
String EmulatedLanguage() {
  if (!Config::TESSEL_EDITOR) return nullptr;
  const String code = ui::IApplication::RunOnUiThread(
      [] { return io::PlayerPrefs::GetString(kEmulationPref, u""); }, true);
  if (code.IsNull() || code.IsEmpty()) return nullptr;
  return code;
}

// The code is compared in lower case, so "ZH-CN" finds its title too; a code that is not in the
// list keeps `title`.
String EmulatedTitle(const String& code, const String& title) {
  const U16 lower = Lower(V(code));
  for (const auto& [c, t] : kLanguageTitles) {
    if (lower == c) return String::FromUtf16(t);
  }
  return title;
}

// The last two decimal digits are the minor part, padded to two places: 1205 gives "12.05" and 7
// gives "0.07".
U16 VersionText(int32_t version) {
  U16 minor(V(String::FromInt(version % 100)));
  if (minor.size() < 2) minor.insert(0, 2 - minor.size(), u'0');
  return U16(V(String::FromInt(version / 100))) + u"." + minor;
}

// The table is indexed by record number and may have null slots, so a table that is not empty can
// still hold no record.
bool HasRecords(const std::shared_ptr<const Language::RecordTable>& records) {
  return records && std::any_of(records->begin(), records->end(),
                                [](const Ref<Language::LangPackRecord>& r) { return bool(r); });
}

// The value of a header row ("@title", say) of a pack text: after the key, optionally quoted,
// and a comma, up to the next double quote or line end, optionally opened by a double quote.
U16 HeaderValue(U16View text, U16View key) {
  for (const U16& line : SplitAt(text, u'\n')) {
    U16View rest(line);
    if (StartsWith(rest, u"\"")) rest.remove_prefix(1);
    // The prefix alone is not enough: after the key an optional quote and then a comma must
    // follow, so "@title2" does not pass for "@title". The first line that fits wins.
    if (!StartsWith(rest, key)) continue;
    rest.remove_prefix(key.size());
    if (StartsWith(rest, u"\"")) rest.remove_prefix(1);
    if (!StartsWith(rest, u",")) continue;
    rest.remove_prefix(1);
    if (StartsWith(rest, u"\"")) rest.remove_prefix(1);
    // The search gives npos when neither character follows, and the minimum then takes the rest of
    // the line.
    return U16(rest.substr(0, std::min(rest.find_first_of(u"\"\r"), rest.size())));
  }
  return U16();
}

// The header with the values of `values` (key → value) put into its rows of those keys.
U16 ReplaceHeaderValues(U16View header, const std::map<U16, U16>& values) {
  U16 out;
  for (const U16& line : SplitAt(header, u'\n')) {
    if (!out.empty()) out += u'\n';
    const size_t comma = line.find(u',');
    // Quotes and outer blanks are taken off so that a quoted key cell matches the bare "@title" in
    // `values`. Rows whose keys are not in the map, such as "@scale", pass through unchanged.
    const U16 key =
        comma == U16::npos ? U16() : Trim(ReplaceAll(line.substr(0, comma), u"\"", u""));
    const auto hit = values.find(key);
    out += hit == values.end() ? line : HeaderRow(key, hit->second);
  }
  return out;
}

// The code of a pack's "@language" row: the text after its comma up to the line's end, its last
// character (the carriage return of the pack's line end) dropped, in lower case and unquoted.
bool PackCode(U16View text, U16& code) {
  // The text must still have its carriage returns, so call this before RemoveCarriageReturns. The
  // value `"ja-JP"` with its carriage return loses that character, is lowered and then unquoted,
  // giving ja-jp.
  const size_t key = text.find(u"@language");
  if (key == U16View::npos) return false;
  const size_t comma = text.find(u',', key);
  if (comma == U16View::npos) return false;
  const size_t end = text.find(u'\n', comma + 1);
  U16View value =
      end == U16View::npos ? text.substr(comma + 1) : text.substr(comma + 1, end - comma - 1);
  if (end != U16View::npos && !value.empty()) value.remove_suffix(1);
  U16 lower = Lower(value);
  size_t b = 0, e = lower.size();
  while (b < e && lower[b] == u'"') ++b;
  while (e > b && lower[e - 1] == u'"') --e;
  code = lower.substr(b, e - b);
  return true;
}

int32_t TotalLength(const Language::LangPackRecord& record) {
  int32_t total = 0;
  for (const String& t : *record.To) total += t.Length();
  return total;
}

// The suffix of a file name "..._xx.csv".
String FileFooter(U16View name) {
  // "pack_sc.csv" gives "sc". The result is null when no letters end the stem ("pack_.csv",
  // "pack_v2.csv") or when no underscore stands right before them ("pack.csv").
  if (!EndsWith(name, u".csv")) return nullptr;
  const U16View stem = name.substr(0, name.size() - 4);
  size_t b = stem.size();
  auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  while (b > 0 && letter(stem[b - 1])) --b;
  if (b == stem.size() || b == 0 || stem[b - 1] != u'_') return nullptr;
  return Str(stem.substr(b));
}

// The key under which template records with the same source texts meet.
U16 SourcesKey(const Language::LangPackRecord& record) {
  // The zero character after each text keeps the boundaries in the key; without it the sources
  // {"ab", "c"} and {"a", "bc"} would meet under one key.
  U16 key;
  for (const String& from : record.From) {
    key += V(from);
    key += u'\0';
  }
  return key;
}

// The entries of the language archive by their folder, one folder a language.
std::map<U16, std::vector<String>> EntriesByFolder(Ptr<JarInflater> archive) {
  // A sorted map, so CarryOver visits the folders in a fixed order. Entries outside a folder are
  // left out, which means every listed name contains a slash.
  std::map<U16, std::vector<String>> folders;
  const Array<String> files = archive->GetFiles();
  for (int32_t i = 0; !files.IsNull() && i < files.Length(); ++i) {
    const size_t slash = V(files[i]).rfind(u'/');
    if (slash == U16View::npos || slash == 0) continue;
    folders[U16(V(files[i]).substr(0, slash))].push_back(files[i]);
  }
  return folders;
}

// The folder's pack that best fits the device's locale: one for the locale itself before one for
// its language alone; null when none fits.
String BestFittingPack(Ptr<JarInflater> archive, const std::vector<String>& entries,
                       const U16& locale, const U16& language) {
  String best;
  int32_t bestScore = 0;
  for (const String& entry : entries) {
    if (!EndsWith(V(entry), u".csv")) continue;
    const Array<uint8_t> bytes = archive->GetData(entry);
    U16 code;
    if (bytes.IsNull() || !PackCode(Utf8Text(bytes), code)) continue;
    // With locale "ja-jp" and language "ja", a pack "ja-jp" scores 2, "ja" scores 1 and "ja-xx"
    // scores 0. A regional pack for another region is thus not taken as a fallback.
    const int32_t score = code == locale                                     ? 2
                          : code.find(u'-') == U16::npos && code == language ? 1
                                                                             : 0;
    // The strict comparison keeps the first of equally good packs and never accepts a score of 0.
    if (score > bestScore) {
      bestScore = score;
      best = entry;
    }
  }
  return best;
}

// Gives the template records the pack's translations, all but formulas, which name records of
// the pack rather than texts.
void TranslateTemplates(Language::RecordTable& templates, const U16& pack) {
  const Language::RecordTable old = Language::ReadLangPackRecords(Str(pack));
  for (const Ref<Language::LangPackRecord>& record : old) {
    // Both tables are indexed by record number, so a number past the end of the templates, or one
    // whose slot is null, has no source text to pair with and is passed over.
    if (!record || static_cast<size_t>(record->Id) >= templates.size()) continue;
    const Ref<Language::LangPackRecord>& target = templates[static_cast<size_t>(record->Id)];
    if (!target) continue;
    const bool formula = std::any_of(record->To->begin(), record->To->end(),
                                     [](const String& t) { return StartsWith(V(t), u"="); });
    // This shares the list of lines instead of copying it. Elsewhere a translation is changed by
    // putting a new list into `To`; editing one in place would show in each record that shares it.
    if (!formula) target->To = record->To;
  }
}

// Gives each record the translation of the first translated template record of its file with
// the same source texts, and takes its length off `after`.
void TakeTranslations(Language::RecordTable& records, const Language::RecordTable& templates,
                      int32_t& after) {
  std::map<String, std::unordered_map<U16, Ref<Language::LangPackRecord>>> groups;
  for (const Ref<Language::LangPackRecord>& t : templates) {
    if (!t || t->From.empty()) continue;
    auto& group = groups[t->File];
    // emplace leaves an existing key alone, which is what makes the first translated template win
    // among those with equal sources.
    if (!t->To->empty()) group.emplace(SourcesKey(*t), t);
  }
  for (const Ref<Language::LangPackRecord>& record : records) {
    // A record that has become a formula gets its text through the record it names, so it must not
    // be overwritten here. This relies on OptimizeLanguagePack building the formulas before it
    // calls CarryOver.
    if (!record || record->RefRecord || record->File.IsNull()) continue;
    const auto group = groups.find(record->File);
    if (group == groups.end()) continue;
    const auto match = group->second.find(SourcesKey(*record));
    if (match == group->second.end()) continue;
    after -= TotalLength(*record);
    // Tells OptimizeLanguagePack that this translation came from a packaged pack, so that it can
    // write the record to the separate copy text.
    record->RefOther = true;
    record->To = match->second->To;
  }
}

// The translations of the packaged packs that best fit the device's locale, one pack a folder of
// the language archive, for the records that match their texts; the header takes the pack's
// title, language and author, and `fileFooter` its file's language suffix.
void CarryOver(Language::RecordTable& records, U16& header, String& fileFooter, int32_t& after) {
  // Without an archive there is nothing to carry over and the arguments stay as they are; an
  // archive that exists but cannot be read is an error.
  if (!Storage::Exists(Storage::MEDIA_RESOURCE, kLanguageArchive)) return;
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, kLanguageArchive);
  if (data.IsNull()) throw IOException(u"cannot read language.dat");
  Ref<JarInflater> archive = New<JarInflater>(data);
  const U16 locale = Lower(V(java::util::JLocale::GetDefault()->ToString()));
  // A locale without a hyphen is its own language, since the minimum then takes the whole string.
  const U16 language = locale.substr(0, std::min(locale.find(u'-'), locale.size()));
  // Each folder with a fitting pack rewrites the header values, so the last such folder in sorted
  // order decides them. The footer likewise comes from the last pack whose file name has one.
  for (const auto& [folder, entries] : EntriesByFolder(archive)) {
    const String best = BestFittingPack(archive, entries, locale, language);
    if (best.IsNull()) continue;
    // The packs are matched through the Japanese template of their own folder, whichever template
    // the caller asked for, because record numbers are meaningful only next to the template they
    // were made from.
    const String templateName = Str(folder + u"/" + kTemplateJa);
    const Array<uint8_t> templateData = archive->GetData(templateName);
    if (templateData.IsNull()) throw IOException(u"cannot read " + templateName);
    Language::RecordTable templates;
    Language::ReadTemplate(templateData, templates);
    const Array<uint8_t> packData = archive->GetData(best);
    if (packData.IsNull()) throw IOException(u"cannot read " + best);
    const U16 pack = RemoveCarriageReturns(Utf8Text(packData));
    std::map<U16, U16> values;
    for (const char16_t* key : {u"@title", u"@language", u"@author"}) {
      values[key] = HeaderValue(pack, key);
    }
    header = ReplaceHeaderValues(header, values);
    const U16View bestName = V(best);
    if (const String footer = FileFooter(bestName.substr(bestName.rfind(u'/') + 1));
        !footer.IsNull()) {
      fileFooter = footer;
    }
    // The order matters: the templates first receive the pack's translations by record number, and
    // the records then find them by file and source text, so their numbers may differ from the
    // pack's.
    TranslateTemplates(templates, pack);
    TakeTranslations(records, templates, after);
  }
  archive->Close();
}

}  // namespace

// Splits off the trailing run of footer characters: "Sword+2" gives Text "Sword" and Footer "+2".
// "2nd" has no footer, and "123" is all footer, which leaves Text empty.
Language::NameElement::NameElement(const String& id, const String& src) : Id(id) {
  const U16View text = V(src);
  size_t end = text.size();
  while (end > 0 && !IsLocalize(text[end - 1])) --end;
  Text = Str(text.substr(0, end));
  Footer = Str(text.substr(end));
}

bool Language::NameElement::IsLocalize(char16_t c) {
  // Footer characters are plus, minus, the ASCII digits and the single-character Roman numerals
  // one to ten.
  const bool footer =
      c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || (c >= u'\u2160' && c <= u'\u2169');
  return !footer;
}

// Works in a fixed order: parse the pack, attach the template's sources by record number, turn
// repeated texts into formulas, carry over packaged translations, then write the rows. The two
// texts are assigned at the very end, so an exception leaves them untouched, while `fileFooter` is
// reset at once and stays null unless a packaged pack supplies one.
void Language::OptimizeLanguagePack(const String& data, const String& templateSource,
                                    String& fileFooter, String& originalText, String& copyText,
                                    bool separate) {
  fileFooter = nullptr;
  const U16View text = V(data);
  // Matches the line break before the first record row, so the header ends up without a trailing
  // one. At least one header line must come before the records.
  const size_t firstRecord = text.find(u"\n\"#");
  if (firstRecord == U16View::npos) throw IllegalArgumentException(u"the pack has no records");
  U16 header(text.substr(0, firstRecord));
  RecordTable records = ReadLangPackRecords(data);
  RecordTable templates;
  ReadTemplate(templateSource, templates);
  for (const Ref<LangPackRecord>& record : records) {
    if (!record || static_cast<size_t>(record->Id) >= templates.size()) continue;
    const Ref<LangPackRecord>& source = templates[static_cast<size_t>(record->Id)];
    if (!source) continue;
    record->File = source->File;
    record->Positions = source->Positions;
    record->From = source->From;
  }
  int32_t before = 0;
  for (const Ref<LangPackRecord>& record : records) {
    if (record) before += TotalLength(*record);
  }
  // Counts down as texts become formulas or are carried over. What remains is the amount left to
  // translate; the length of the formulas themselves is not counted.
  int32_t after = before;

  // A text that repeats an earlier one apart from its footer is a formula over the earlier
  // record's translation: the earlier one without its footer, then this one's footer. An
  // earlier text without a footer is taken whole, so that "Sword2" does not become "Sword".
  struct Earlier {
    Ref<NameElement> element;
    Ref<LangPackRecord> record;
  };
  // Keeps the first record of each text, and that record does not become a formula itself. Later
  // ones all point straight at it, so formulas never form chains.
  std::unordered_map<String, Earlier> seen;
  for (const Ref<LangPackRecord>& record : records) {
    // A formula fills a single line, so records with several source or translation lines stay
    // written out.
    if (!record || record->From.size() != 1 || record->To->size() != 1) continue;
    Ref<NameElement> e = New<NameElement>(String::FromInt(record->Id), record->From[0]);
    if (e->Text.IsEmpty()) continue;
    const auto hit = seen.find(e->Text);
    if (hit == seen.end()) {
      seen.emplace(e->Text, Earlier{e, record});
      continue;
    }
    const Ptr<NameElement> p = hit->second.element;
    // Must run before `To` is replaced below, while the translation's own length can still be
    // read.
    after -= record->To->front().Length();
    const U16 ref = u"#" + Padded(V(p->Id));
    U16 formula;
    if (!p->Footer.IsEmpty()) {
      // With "Sword+1" as record 12, a later "Sword+2" becomes =MID(#00012,1,-2)&'+2', where 2 is
      // the length of the earlier footer "+1".
      formula = u"=MID(" + ref + u",1,-" + U16(V(String::FromInt(p->Footer.Length()))) + u")&'" +
                U16(V(e->Footer)) + u"'";
    } else if (!e->Footer.IsEmpty()) {
      // With a plain "Sword" as record 12, "Sword+2" becomes =MID(#00012,1)&'+2'.
      formula = u"=MID(" + ref + u",1)&'" + U16(V(e->Footer)) + u"'";
    } else {
      formula = u"=" + ref;
    }
    // A new list is put in rather than the old one edited, since lists may be shared between
    // records.
    record->To = std::make_shared<std::vector<String>>(std::vector<String>{Str(formula)});
    record->RefRecord = hit->second.record;
  }

  CarryOver(records, header, fileFooter, after);

  U16 original = header;
  U16 copy;
  for (const Ref<LangPackRecord>& record : records) {
    if (!record) continue;
    // The rows below start from the first line of `To`, which an empty list does not have.
    if (record->To->empty()) {
      throw IllegalStateException(u"record " + String::FromInt(record->Id) +
                                  u" has no translation");
    }
    // A formula goes into the same text as the record it names, so the decision is made on that
    // record and not on the formula.
    const Ptr<LangPackRecord> owner =
        record->RefRecord ? Ptr<LangPackRecord>(record->RefRecord) : Ptr<LangPackRecord>(record);
    U16& target = separate && owner->RefOther ? copy : original;
    if (!target.empty()) target += u'\n';
    const U16 number(V(String::FromInt(record->Id)));
    target += RecordRow(number, V(record->To->front()));
    for (size_t i = 1; i < record->To->size(); ++i) {
      target += u'\n';
      target += ContinuationRow(V((*record->To)[i]));
    }
  }
  // `copy` starts empty, unlike `original`, and gets its header only once it has records; an empty
  // copy text thus tells the caller that nothing was split off.
  if (!copy.empty()) copy = header + u"\n" + copy;
  originalText = Str(original);
  copyText = Str(copy);

  // Computed in 64 bits so that the products with 100 cannot overflow. From 2000 to 500 characters
  // gives (200000 − 50000) / 2000 = 75.
  const int64_t percent = before == 0 ? 0 : (int64_t{before} * 100 - int64_t{after} * 100) / before;
  Print(u"言語パックの最適化:" + String::FromInt(before) + u" => " + String::FromInt(after) +
        u" 文字 (-" + String::FromInt(percent) + u"%)");
}

void Language::MakeLangPackTemplate(bool japanese, int32_t version, String& file, String& data) {
  String copy;
  MakeLangPackTemplate(japanese, version, file, data, copy, false);
}

// Gathers header and record rows, saves the full text to the data folder, then hands it to
// OptimizeLanguagePack. If that fails outside debug builds, the caller still receives the full
// text in `orgData`, with `copyData` null.
void Language::MakeLangPackTemplate(bool japanese, int32_t version, String& file, String& orgData,
                                    String& copyData, bool separate) {
  State& s = S();
  std::shared_ptr<const RecordTable> loaded;
  {
    // The lock is held just long enough to copy the handle; the table is replaced as a whole, so
    // this copy stays valid for the rest of the method.
    std::lock_guard guard(s.tables);
    loaded = s.langPackRecords;
  }
  const bool packLoaded = HasRecords(loaded);
  const bool splitCopy = separate && japanese && !(loaded && !loaded->empty());
  const bool fromPack = Config::DEBUG && packLoaded;
  const String emulated = EmulatedLanguage();

  // Maps source text to translation for the library's own rows. It stays empty for a Japanese
  // template when no language is emulated, and those rows then keep the template's text.
  std::map<String, String> builtIn;
  if (!fromPack && !japanese) {
    builtIn = GetBuiltInLanguagePack(GetLanguageCode(), false);
  } else if (!emulated.IsNull()) {
    builtIn = GetBuiltInLanguagePack(emulated, japanese);
  }

  const String templateText = ReadTemplateAsset(japanese ? kTemplateJa : kTemplateEn);

  String code, title;
  if (fromPack) {
    code = s.langPackCode;
    title = s.langPackTitle;
  } else {
    title = japanese ? String(u"日本語") : String(u"English");
    if (!emulated.IsNull()) {
      code = emulated;
      title = EmulatedTitle(emulated, title);
    } else {
      code = japanese ? String(u"ja-JP") : String(u"en-US");
    }
  }
  std::vector<U16> rows = {
      HeaderRow(u"@title", V(title)),
      HeaderRow(u"@language", V(code)),
      HeaderRow(u"@scale", u"auto"),
      HeaderRow(u"@appli", U16(V(String::FromInt(Config::PID))) + kDoNotChange),
      HeaderRow(u"@version", VersionText(version) + kDoNotChange),
      HeaderRow(u"@author", kAuthor),
  };

  // Set once a record of the loaded pack has been written; it later serves as the last choice for
  // the file name's suffix.
  String lastCode;
  // A record taken from the loaded pack is written with all its lines at once, so the template's
  // own continuation rows for it have to be dropped.
  bool skipContinuations = false;
  for (const TemplateRow& row : TemplateRows(V(templateText))) {
    if (row.id.empty() && skipContinuations) continue;
    // The library translates its multi-language texts itself.
    if (!row.id.empty() && IsMultiLangText(row.text)) continue;
    if (fromPack && !row.id.empty()) {
      // An id that is not a number, or a record the pack lacks or leaves untranslated, falls
      // through to the template's text and so still appears in the result.
      const int64_t n = RecordNumber(row.id);
      if (n >= 0 && static_cast<size_t>(n) < loaded->size() && (*loaded)[static_cast<size_t>(n)] &&
          !(*loaded)[static_cast<size_t>(n)]->To->empty()) {
        const auto& to = *(*loaded)[static_cast<size_t>(n)]->To;
        for (size_t i = 0; i < to.size(); ++i) {
          const U16 t = DoubledQuotes(V(to[i]));
          rows.push_back(i == 0 ? RecordRow(row.id, t) : ContinuationRow(t));
        }
        lastCode = s.langPackCode;
        skipContinuations = true;
        continue;
      }
    }
    U16 text = row.text;
    if (!builtIn.empty() && row.file == kLibraryFile) {
      const auto pair = builtIn.find(Str(text));
      if (pair != builtIn.end()) {
        // Copies the characters before the pair is erased, as V gives a view into its string. Each
        // pair is used for one row; a later row with the same text keeps the template's.
        text = V(pair->second);
        builtIn.erase(pair);
      }
    }
    text = WithoutAlignment(text);
    skipContinuations = false;
    if (text.empty()) continue;
    const U16 quoted = DoubledQuotes(text);
    rows.push_back(row.id.empty() ? ContinuationRow(quoted) : RecordRow(row.id, quoted));
  }

  U16 joined;
  for (const U16& row : rows) {
    if (!joined.empty()) joined += u'\n';
    joined += row;
  }
  const String produced = Str(joined);
  const std::string utf8 = produced.ToUtf8();
  Array<uint8_t> bytes(static_cast<int32_t>(utf8.size()));
  std::copy(utf8.begin(), utf8.end(), reinterpret_cast<char*>(bytes.Data()));
  // Written before the shortening, so the full text is on disk even if that step throws.
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, kTemplateCopy, bytes);
  // These are the results in case the shortening fails; the attempt below fills local strings and
  // replaces them only after it has succeeded.
  orgData = produced;
  copyData = nullptr;
  String footer;
  try {
    String original, copy;
    OptimizeLanguagePack(produced, templateText, footer, original, copy, splitCopy);
    orgData = original;
    if (!copy.IsEmpty()) copyData = copy;
  } catch (const Exception& e) {
    if (Config::DEBUG) throw;
    footer = nullptr;
    Print(u"言語パックの最適化に失敗: " + e.ToString());
  }

  // The suffix comes from the first source that has one: the packaged pack's file, the emulated
  // language, "_ja" for a Japanese template, and finally the loaded pack's code.
  String suffix = footer;
  if (suffix.IsNull() && !emulated.IsNull()) {
    const U16 lower = Lower(V(emulated));
    if (lower == u"zh-cn") {
      suffix = u"sc";
    } else if (lower == u"zh-tw") {
      suffix = u"tc";
    } else {
      // Keeps the part before the hyphen: "fr-fr" gives "fr".
      suffix = Str(lower.substr(0, std::min(lower.find(u'-'), lower.size())));
    }
  }
  if (suffix.IsNull() && japanese) suffix = u"_ja";
  U16 name(V(Config::OUTPUT_CSV_NAME));
  auto append = [&name](U16View part) {
    // Ensures an underscore before the suffix without doubling it, so "sc" and "_ja" are both
    // joined by a single one.
    if (!StartsWith(part, u"_")) name += u'_';
    name += part;
  };
  if (!suffix.IsNull()) {
    if (!suffix.IsEmpty()) append(V(suffix));
  } else if (!lastCode.IsNull() && Lower(V(lastCode)) != u"en-us") {
    // Hyphens become underscores because the filter below would drop them: "pt-BR" adds "_pt_BR".
    append(ReplaceAll(V(lastCode), u"-", u"_"));
  }
  // Runs before the extension is added, since it would remove the dot as well.
  std::erase_if(name, [](char16_t c) {
    return !((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
             c == u'_');
  });
  name += u".csv";
  file = Str(name);
  Print(u"OUTPUT_NAME    file[" + file + u"]");
}

}  // namespace selka::tessel::util
