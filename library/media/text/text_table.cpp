/*
 * Keeps two tables of texts in which the slot number is the id, and hands out public ids that tell
 * the tables apart by an offset. Load parses the archive's text file line by line into the system
 * table, while Regist fills the user table, and both store through Put. All state is static;
 * Regist and Clear work under the current tag, so SetTag has to come before them. Serialize and
 * Deserialize carry only the user table and must keep the same field order.
 */
#include "library/media/text/text_table.h"

#include <string>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/jar_inflater.h"
#include "library/io/stream_util.h"

namespace selka::tessel::ui {

using util::StreamUtil;

namespace {

// The file writes a line break inside a tag or a text as a backslash and an "n".
String Unescape(std::u16string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size(); i++) {
    // Only this pair is replaced; a backslash before any other character stays as it is.
    if (s[i] == u'\\' && i + 1 < s.size() && s[i + 1] == u'n') {
      out += u'\n';
      i++;
    } else {
      out += s[i];
    }
  }
  return String::FromUtf16(out);
}

// A decimal id of 0 or more, or -1.
int32_t ParseId(std::u16string_view s) {
  // Nine digits are at most 999999999, which fits an int32_t, so the sum below cannot overflow.
  if (s.empty() || s.size() > 9) return -1;
  int32_t id = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return -1;
    id = id * 10 + (c - u'0');
  }
  return id;
}

}  // namespace

void TextTable::Put(std::vector<std::optional<TextData>>& table, int32_t id, const String& tag,
                    const String& text) {
  // The id must not be negative, as the cast would make it a huge size; callers check this. Id 5
  // in an empty table makes six slots, five of them empty. A filled slot is overwritten.
  if (static_cast<size_t>(id) >= table.size()) table.resize(static_cast<size_t>(id) + 1);
  table[static_cast<size_t>(id)] = TextData{id, tag, text};
}

int32_t TextTable::Regist(const String& text) {
  int32_t freeSlot = -1;
  for (size_t i = 0; i < userTable_.size(); i++) {
    const std::optional<TextData>& entry = userTable_[i];
    if (!entry) {
      // The search goes on after a free slot, since the text may stand further back and would
      // otherwise get a second id.
      if (freeSlot < 0) freeSlot = static_cast<int32_t>(i);
    } else if (entry->tag_ == tag_ && entry->text_ == text) {
      return entry->id_ + USERHEAD;
    }
  }
  if (freeSlot < 0) freeSlot = static_cast<int32_t>(userTable_.size());
  Put(userTable_, freeSlot, tag_, text);
  // Slot 3 becomes the public id 1000003.
  return freeSlot + USERHEAD;
}

String TextTable::Get(int32_t id) {
  if (id < 0) return nullptr;
  const std::vector<std::optional<TextData>>& table = id < USERHEAD ? systemTable_ : userTable_;
  const size_t slot = static_cast<size_t>(id < USERHEAD ? id : id - USERHEAD);
  if (slot >= table.size() || !table[slot]) return nullptr;
  return table[slot]->text_;
}

void TextTable::Clear() {
  for (std::optional<TextData>& entry : userTable_) {
    // The slot is emptied, not erased, because erasing would move later entries to other ids.
    if (entry && entry->tag_ == tag_) entry.reset();
  }
}

void TextTable::Load(Ptr<util::JarInflater> jar) {
  systemTable_.clear();
  file_ = FILE_NAME;
  if (!jar->Exist(file_)) return;
  const Array<uint8_t> data = jar->GetData(file_);
  if (data.IsNull()) return;
  const String text = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data.Data()),
                                                        static_cast<size_t>(data.Length())));
  std::u16string_view rest = text.View();
  while (true) {
    const size_t end = rest.find(u'\n');
    // Without a further line break, end is npos and substr takes the whole rest, so a last line
    // without one is read too.
    ParseLine(rest.substr(0, end));
    if (end == std::u16string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

// id, tab, tag, tab, text; any other line is skipped.
void TextTable::ParseLine(std::u16string_view line) {
  const size_t tab1 = line.find(u'\t');
  if (tab1 == std::u16string_view::npos) return;
  const size_t tab2 = line.find(u'\t', tab1 + 1);
  if (tab2 == std::u16string_view::npos) return;
  const int32_t id = ParseId(line.substr(0, tab1));
  if (id < 0) return;
  // Only the first two tabs separate fields, so the text may contain tabs. A repeated id replaces
  // the earlier line.
  Put(systemTable_, id, Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1)),
      Unescape(line.substr(tab2 + 1)));
}

void TextTable::Serialize(Ptr<java::io::OutputStream> stream) {
  // The count covers filled slots only and must equal the records written. Each record carries its
  // slot number, so gaps survive a reload.
  int32_t count = 0;
  for (const std::optional<TextData>& entry : userTable_) count += entry ? 1 : 0;
  StreamUtil::WriteInt(stream, count);
  for (const std::optional<TextData>& entry : userTable_) {
    if (!entry) continue;
    StreamUtil::WriteInt(stream, entry->id_);
    StreamUtil::WriteString(stream, entry->tag_);
    StreamUtil::WriteString(stream, entry->text_);
  }
}

void TextTable::Deserialize(Ptr<java::io::InputStream> stream) {
  userTable_.clear();
  if (stream->Available() <= 0) return;
  const int32_t count = StreamUtil::ReadInt(stream);
  for (int32_t i = 0; i < count; i++) {
    const int32_t id = StreamUtil::ReadInt(stream);
    const String tag = StreamUtil::ReadString(stream);
    const String text = StreamUtil::ReadString(stream);
    // A damaged id would demand a table of any size; the file never writes one below 0.
    if (id < 0) throw IOException(u"TextTable: bad id");
    Put(userTable_, id, tag, text);
  }
}

}  // namespace selka::tessel::ui
