// The translation of texts found in saves into the current language, and the editor's collection
// of the texts that saves write, for translators to fill the table.

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/store/data_folder.h"
#include "host/store/file.h"
#include "library/app/i_application.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::util {

namespace {

using common::cfg::Config;

constexpr char16_t TABLE_FILE[] = u"translate_table.txt";
// Longer texts are prose that a table does not hold.
constexpr int32_t MAX_TRANSLATED_LENGTH = 127;

// Both directions of the table (translateTable_ and translateTableRev_), in the order their
// entries came, so that the editor writes the table back in a stable order. Used by one reading
// thread at a time.
struct Table {
  std::unordered_map<std::u16string, std::u16string> translateTable_;
  std::unordered_map<std::u16string, std::u16string> translateTableRev_;
  std::vector<std::u16string> order;

  void Add(const std::u16string& key, const std::u16string& value) {
    if (!translateTable_.contains(key)) order.push_back(key);
    translateTable_[key] = value;
    translateTableRev_[value] = key;
  }
};

std::optional<Table>& TheTable() {
  static std::optional<Table> table;
  return table;
}

std::optional<std::string>& translatePath_() {
  static std::optional<std::string> path;
  return path;
}

// Numbers, web addresses and purchase order ids are the same in every language.
bool NeverTranslated(const String& s) {
  if (s.IsNull() || s.Length() > MAX_TRANSLATED_LENGTH) return true;
  const std::u16string_view v = s.View();
  bool digitsOnly = true;
  for (char16_t c : v) {
    if (c < u'0' || c > u'9') digitsOnly = false;
  }
  return digitsOnly || v.starts_with(u"http://") || v.starts_with(u"https://") ||
         v.starts_with(u"GPA.");
}

// The table holds each text on one line: line breaks and tabs as backslash escapes.
std::u16string KeyOf(const String& s) {
  std::u16string key;
  const std::u16string_view v = s.View();
  for (size_t i = 0; i < v.size(); ++i) {
    const char16_t c = v[i];
    if (c == u'\r' && i + 1 < v.size() && v[i + 1] == u'\n') continue;
    if (c == u'\n') {
      key += u"\\n";
    } else if (c == u'\t') {
      key += u"\\t";
    } else if (c != u'\b') {
      key += c;
    }
  }
  return key;
}

std::u16string Unescape(const std::u16string& value) {
  std::u16string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\' && i + 1 < value.size() &&
        (value[i + 1] == u'n' || value[i + 1] == u't')) {
      out += value[i + 1] == u'n' ? u'\n' : u'\t';
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

std::vector<std::u16string_view> SplitAt(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  size_t begin = 0;
  for (size_t at; (at = text.find(separator, begin)) != std::u16string_view::npos;) {
    parts.push_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
  parts.push_back(text.substr(begin));
  return parts;
}

// The packaged table; a missing or unreadable file leaves it empty.
Table LoadTable() {
  Table table;
  try {
    const Array<uint8_t> bytes =
        io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, String(TABLE_FILE));
    if (bytes.IsNull()) return table;
    const String text = String::FromUtf8(std::string_view(
        reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length())));
    for (std::u16string_view line : SplitAt(text.View(), u'\n')) {
      const std::vector<std::u16string_view> fields = SplitAt(line, u'\t');
      if (fields.size() >= 2) table.Add(std::u16string(fields[0]), std::u16string(fields[1]));
    }
  } catch (const NotBuiltException&) {
    throw;
  } catch (const Exception&) {
    return Table();
  }
  return table;
}

// The editor's copy of the table beside the project's resources.
std::string EditorTablePath() {
  return host::DataFolder::Current().Files().string() + "/Resources/Data/" +
         Config::ROOT_FOLDER.ToUtf8() + String(TABLE_FILE).ToUtf8();
}

void WriteTable(const Table& table) {
  std::u16string text;
  for (size_t i = 0; i < table.order.size(); ++i) {
    if (i > 0) text += u'\n';
    text += table.order[i] + u'\t' + table.translateTable_.at(table.order[i]);
  }
  const std::string utf8 = String::FromUtf16(text).ToUtf8();
  if (!translatePath_()) {
    translatePath_() = ui::IApplication::RunOnUiThread([] { return EditorTablePath(); }, true);
  }
  const std::filesystem::path path(*translatePath_());
  std::filesystem::create_directories(path.parent_path());
  host::WriteFileAtomic(
      path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
}

}  // namespace

String StreamUtil::ReadTranslate(const String& s) {
  if (!TranslateEnable) return s;
  if (!TheTable()) {
    TheTable() = ui::IApplication::RunOnUiThread([] { return LoadTable(); }, true);
  }
  if (NeverTranslated(s)) return s;
  const auto found = TheTable()->translateTable_.find(KeyOf(s));
  if (found == TheTable()->translateTable_.end()) return s;
  return String::FromUtf16(Unescape(found->second));
}

void StreamUtil::WriteTranslate(const String& s) {
  if (!Config::TESSEL_EDITOR || !TranslateEnable) return;
  if (!TheTable()) TheTable() = Table();
  if (NeverTranslated(s)) return;
  const std::u16string key = KeyOf(s);
  Table& table = *TheTable();
  if (table.translateTable_.contains(key) || table.translateTableRev_.contains(key)) return;
  Log::Info(String::FromInt(s.Length()) + u":" + String::FromUtf16(key));
  table.Add(key, key);
  WriteTable(table);
}

void StreamUtil::ResetTranslateForTest() {
  TheTable().reset();
  translatePath_().reset();
}

}  // namespace selka::tessel::util
