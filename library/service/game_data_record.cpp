/*
 * Keeps the named byte values of one record in a single ordered list that mixes two kinds of
 * entry: values to send, marked toset_, and names to fetch, which stay pending until Acquire fills
 * them. A name can appear once in each kind, and the getters prefer the fetched value to the one
 * set. Pack writes the entries with their values converted for the database, while Serialize and
 * Deserialize carry the record's entries together with their state flags.
 */
#include "library/service/game_data_record.h"

#include <algorithm>
#include <limits>

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/stream_util.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/string_util.h"

namespace selka::tessel::system {

using util::StreamUtil;
using util::StringUtil;

namespace {

constexpr char16_t GAME_DATA_TABLE[] = u"t_gamedata";

// Texts are written with translation off: a row must carry the player's texts as they are.
struct NoTranslation {
  NoTranslation() { StreamUtil::TranslateEnable = false; }
  // Runs on every way out of the scope, an exception included, so the static switch doesn't stay
  // off for later writers.
  ~NoTranslation() { StreamUtil::TranslateEnable = true; }
};

}  // namespace

GameDataRecord::GameDataRecord() = default;

GameDataRecord::GameDataRecord(int32_t friendId, int32_t number, bool insert)
    : friendId_(friendId), number_(number), isInsert_(insert) {}

GameDataRecord::GameDataRecord(int32_t friendId, int32_t number, const String& list, bool insert)
    : GameDataRecord(friendId, number, insert) {
  AddList(list);
}

// The friend id is parsed once, here, from the service's current one; a later change there doesn't
// reach this record.
GameDataRecord::GameDataRecord(int32_t number, bool insert)
    : GameDataRecord(text::ParseInt(SelkaBase::GetInstance()->GetFriendId()), number, insert) {}

GameDataRecord::GameDataRecord(int32_t number, const String& list, bool insert)
    : GameDataRecord(number, insert) {
  AddList(list);
}

// A piece without an equals sign asks for a name, one with it sets a value: "score,level=5"
// requests score and sets level to "5". Commas split first, so a value given this way can't
// contain one.
void GameDataRecord::AddList(const String& list) {
  for (const String& piece : StringUtil::Split(list, u",")) {
    const std::u16string_view view = piece.View();
    const size_t equals = view.find(u'=');
    if (equals == std::u16string_view::npos) {
      Add(piece);
    } else {
      // Only the first equals sign divides, so "a=b=c" sets a to "b=c". The name is trimmed here,
      // the value is not.
      Add(text::Trim(text::Sub(view, 0, equals)), text::Sub(view, equals + 1));
    }
  }
}

void GameDataRecord::Add(const String& name) {
  // Only fetch entries count as duplicates, so a name that is already set can still be requested.
  // Asking again keeps a value acquired earlier.
  const bool known = std::any_of(dataSet_.begin(), dataSet_.end(),
                                 [&](const Data& d) { return !d.toset_ && d.name_ == name; });
  if (!known) dataSet_.push_back(Data{name, nullptr, false, false});
}

void GameDataRecord::Add(const String& name, const String& value) {
  Add(name, value.IsNull() ? Array<int8_t>() : text::Utf8(value));
}

// Numbers are stored as decimal text, 42 as the two bytes of "42", which is the form TryGetInteger
// and TryGetValue parse.
void GameDataRecord::Add(const String& name, int64_t value) {
  Add(name, text::Utf8(String::FromInt(value)));
}

// Setting a name again replaces its value in place, so it keeps its position in the written order.
// A fetch entry of the same name is left alone.
void GameDataRecord::Add(const String& name, const Array<int8_t>& data) {
  for (Data& entry : dataSet_) {
    if (entry.toset_ && entry.name_ == name) {
      entry.value_ = data;
      return;
    }
  }
  dataSet_.push_back(Data{name, data, true, false});
}

// Fills a requested name only; data for a name nobody asked for is dropped. Null data still marks
// the entry as acquired.
void GameDataRecord::Acquire(const String& name, const Array<int8_t>& data) {
  for (Data& entry : dataSet_) {
    if (!entry.toset_ && entry.name_ == name) {
      entry.value_ = data;
      entry.acquired_ = true;
      return;
    }
  }
}

// Two passes make the fetched value win wherever it stands in the list: with score set to 10 and
// acquired as 25 the result is 25, and before the acquisition it is 10. Null can mean a missing
// name or a stored null; Contains tells them apart.
Array<int8_t> GameDataRecord::GetData(const String& name) const {
  for (const Data& entry : dataSet_) {
    if (!entry.toset_ && entry.acquired_ && entry.name_ == name) return entry.value_;
  }
  for (const Data& entry : dataSet_) {
    if (entry.toset_ && entry.name_ == name) return entry.value_;
  }
  return nullptr;
}

// A request still pending doesn't count as present.
bool GameDataRecord::Contains(const String& name) const {
  return std::any_of(dataSet_.begin(), dataSet_.end(),
                     [&](const Data& d) { return d.name_ == name && (d.toset_ || d.acquired_); });
}

// The default replaces a missing name only; a name present with a null value gives null.
bool GameDataRecord::TryGetData(const String& name, Array<int8_t>& out,
                                const Array<int8_t>& def) const {
  const bool found = Contains(name);
  out = found ? GetData(name) : def;
  return found;
}

bool GameDataRecord::TryGetInteger(const String& name, int32_t& out, int32_t def) const {
  const bool found = Contains(name);
  out = found ? text::ParseInt(text::FromUtf8(GetData(name))) : def;
  return found;
}

bool GameDataRecord::TryGetValue(const String& name, int64_t& out, int64_t def) const {
  const bool found = Contains(name);
  out = found ? text::ParseLong(text::FromUtf8(GetData(name))) : def;
  return found;
}

bool GameDataRecord::TryGetString(const String& name, String& out, const String& def) const {
  const bool found = Contains(name);
  out = found ? text::FromUtf8(GetData(name)) : def;
  return found;
}

// A missing name yields the smallest int32_t, which a stored value could also equal; TryGetInteger
// tells the two apart.
int32_t GameDataRecord::GetInteger(const String& name) const {
  int32_t value = 0;
  TryGetInteger(name, value, std::numeric_limits<int32_t>::min());
  return value;
}

int64_t GameDataRecord::GetValue(const String& name) const {
  int64_t value = 0;
  TryGetValue(name, value, std::numeric_limits<int64_t>::min());
  return value;
}

String GameDataRecord::GetString(const String& name) const {
  String value;
  TryGetString(name, value, nullptr);
  return value;
}

// Lists each name once, in order of first appearance, even if it is both set and requested.
// Pending requests are included, unlike in Contains.
Array<String> GameDataRecord::GetNames() const {
  std::vector<String> names;
  for (const Data& entry : dataSet_) {
    if (std::find(names.begin(), names.end(), entry.name_) == names.end()) {
      names.push_back(entry.name_);
    }
  }
  Array<String> out(static_cast<int32_t>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) out[static_cast<int32_t>(i)] = names[i];
  return out;
}

// Copies the entries of one kind, with the ids and the insert flag; userId_ and exist_ are not
// carried over.
Ref<GameDataRecord> GameDataRecord::Copy(bool toSet) const {
  Ref<GameDataRecord> copy = New<GameDataRecord>(friendId_, number_, isInsert_);
  for (const Data& entry : dataSet_) {
    if (entry.toset_ != toSet) continue;
    // Names with a dot are left out when copying the set values, but kept when copying the fetch
    // entries.
    if (toSet && text::Contains(entry.name_, u".")) continue;
    copy->dataSet_.push_back(Data{entry.name_,
                                  entry.value_.IsNull() ? nullptr : entry.value_.Clone(),
                                  entry.toset_, entry.acquired_});
  }
  return copy;
}

Ref<GameDataRecord> GameDataRecord::Copy() const {
  Ref<GameDataRecord> copy = New<GameDataRecord>(friendId_, number_, isInsert_);
  copy->userId_ = userId_;
  copy->exist_ = exist_;
  for (const Data& entry : dataSet_) {
    // Cloning gives the copy its own bytes, so changing them in one record doesn't alter the
    // other.
    copy->dataSet_.push_back(Data{entry.name_,
                                  entry.value_.IsNull() ? nullptr : entry.value_.Clone(),
                                  entry.toset_, entry.acquired_});
  }
  return copy;
}

void GameDataRecord::Pack(Ptr<java::io::OutputStream> os) const {
  NoTranslation quiet;
  StreamUtil::WriteInt(os, userId_);
  StreamUtil::WriteInt(os, friendId_);
  StreamUtil::WriteInt(os, number_);
  // The count covers both kinds of entry, so the loop below must write every one without skipping.
  StreamUtil::WriteInt(os, static_cast<int32_t>(dataSet_.size()));
  for (const Data& entry : dataSet_) {
    StreamUtil::WriteString(os, entry.name_);
    StreamUtil::Write(os, SelkaBase::ToDBValue(GAME_DATA_TABLE, entry.name_, entry.value_), true);
  }
}

void GameDataRecord::Serialize(Ptr<java::io::OutputStream> os) const {
  StreamUtil::WriteInt(os, userId_);
  StreamUtil::WriteInt(os, friendId_);
  StreamUtil::WriteInt(os, number_);
  StreamUtil::WriteBoolean(os, exist_);
  StreamUtil::WriteInt(os, static_cast<int32_t>(dataSet_.size()));
  for (const Data& entry : dataSet_) {
    StreamUtil::WriteString(os, entry.name_);
    StreamUtil::Write(os, entry.value_, true);
    StreamUtil::WriteBoolean(os, entry.toset_);
    StreamUtil::WriteBoolean(os, entry.acquired_);
  }
}

// Reads in exactly the order Serialize writes; a field added to one must be added at the same
// place in the other. isInsert_ is not in the stream and keeps its present value.
void GameDataRecord::Deserialize(Ptr<java::io::InputStream> stream) {
  userId_ = StreamUtil::ReadInt(stream);
  friendId_ = StreamUtil::ReadInt(stream);
  number_ = StreamUtil::ReadInt(stream);
  exist_ = StreamUtil::ReadBoolean(stream);
  const int32_t count = StreamUtil::ReadInt(stream);
  // Drops the old entries first, so a reused record ends up with those of the stream alone; a
  // count of zero leaves it empty.
  dataSet_.clear();
  for (int32_t i = 0; i < count; ++i) {
    Data entry;
    entry.name_ = StreamUtil::ReadString(stream);
    entry.value_ = StreamUtil::Read(stream, true);
    entry.toset_ = StreamUtil::ReadBoolean(stream);
    entry.acquired_ = StreamUtil::ReadBoolean(stream);
    dataSet_.push_back(entry);
  }
}

String GameDataRecord::ToString() const {
  std::u16string out = u"userId [" + std::u16string(String::FromInt(userId_).View()) +
                       u"] friendId [" + std::u16string(String::FromInt(friendId_).View()) +
                       u"] number [" + std::u16string(String::FromInt(number_).View()) + u"]";
  // Gives each entry its own line, such as "set:level:5", or "get:score:null" while a request is
  // pending.
  for (const Data& entry : dataSet_) {
    out += entry.toset_ ? u"\nset:" : u"\nget:";
    out += text::View(entry.name_);
    out += u":";
    out += entry.value_.IsNull() ? u"null" : text::View(text::FromUtf8(entry.value_));
  }
  return String::FromUtf16(out);
}

}  // namespace selka::tessel::system
