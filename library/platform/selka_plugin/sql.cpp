// The plug-in's small SQL tables, and the packed rows in which their records travel both ways.

#include <string_view>

#include "library/core/core.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/stream_util.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::native {

using java::util::ValueBox;
using tessel::util::StreamUtil;

namespace {

// Records travel to and from the plug-in's SQL calls as bytes: for each column a name, one of
// these tag bytes and then the value. PackRecords writes that form for inserts and updates.
// SelectSQL fetches a result set, in which a length precedes each row; ReadResultSet cuts it into
// rows and ReadRecord decodes each one. The Java side uses the same tags, so their numbers cannot
// be changed here alone.
constexpr int32_t TAG_INT = 0;
constexpr int32_t TAG_TEXT = 1;
constexpr int32_t TAG_BYTES = 2;
constexpr int32_t TAG_NONE = 3;

// Reads a result set from the plug-in, which belongs to another application: every length is
// tested against the bytes that are left before anything is allocated or read.
class RowReader {
 public:
  // The range runs from begin up to, but not including, end. Only a reference to the array is
  // kept, so the array must outlive the reader.
  RowReader(const Array<int8_t>& data, int32_t begin, int32_t end)
      : data_(data), pos_(begin), end_(end) {}

  bool AtEnd() const { return pos_ >= end_; }
  int32_t Position() const { return pos_; }

  int32_t ReadInt() {
    Need(4);
    uint32_t v = 0;
    // The highest byte comes first: 0, 0, 1, 2 gives 258. The cast to uint8_t keeps a negative
    // byte from spreading its sign over the bits already read.
    for (int i = 0; i < 4; i++) v = (v << 8) | static_cast<uint8_t>(data_[pos_++]);
    return static_cast<int32_t>(v);
  }
  int32_t ReadUnsignedByte() {
    Need(1);
    return static_cast<uint8_t>(data_[pos_++]);
  }
  // A length of the data: -1 only where `noneAllowed`, never beyond the bytes left.
  int32_t ReadLength(bool noneAllowed) {
    const int32_t length = ReadInt();
    // The -1 stands for a null text and has no bytes after it, so it returns before the test of
    // the bytes left.
    if (length == -1 && noneAllowed) return length;
    if (length < 0) throw IOException(String(u"SelectSQL: bad length ") + String::FromInt(length));
    Need(length);
    return length;
  }
  String ReadText() {
    const int32_t length = ReadLength(true);
    if (length < 0) return nullptr;
    const std::string_view bytes(reinterpret_cast<const char*>(data_.Data()) + pos_,
                                 static_cast<size_t>(length));
    pos_ += length;
    return String::FromUtf8(bytes);
  }
  Array<int8_t> ReadBytes() {
    const int32_t length = ReadLength(false);
    Array<int8_t> bytes(length);
    for (int32_t i = 0; i < length; i++) bytes[i] = data_[pos_++];
    return bytes;
  }
  // Nothing is tested here: count must come from ReadLength, which has already compared it with
  // the bytes left.
  void Skip(int32_t count) { pos_ += count; }

 private:
  void Need(int32_t count) const {
    // Comparing with the difference avoids pos_ + count, which could overflow for a length near
    // the int32_t limit.
    if (count > end_ - pos_) {
      throw EOFException(String(u"request[") + String::FromInt(count) + u"] read[" +
                         String::FromInt(end_ - pos_) + u"]");
    }
  }

  const Array<int8_t>& data_;
  int32_t pos_;
  int32_t end_;
};

void Store(SelkaPlugin::SqlRecord& record, const String& name, Ref<Object> value) {
  // A repeated column keeps its first place and takes the last value: a=1, b=2, a=3 becomes a=3,
  // b=2.
  for (auto& entry : record) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  }
  record.emplace_back(name, std::move(value));
}

SelkaPlugin::SqlRecord ReadRecord(RowReader& row) {
  SelkaPlugin::SqlRecord record;
  while (!row.AtEnd()) {
    const String name = row.ReadText();
    if (name.IsNull()) throw IOException(u"SelectSQL: a column without a name");
    switch (row.ReadUnsignedByte()) {
      case TAG_INT:
        Store(record, name, New<ValueBox<int32_t>>(row.ReadInt()));
        break;
      case TAG_TEXT:
        // A text of length -1 is stored as a box holding a null String, whereas TAG_NONE stores a
        // null reference without a box.
        Store(record, name, New<ValueBox<String>>(row.ReadText()));
        break;
      case TAG_BYTES:
        Store(record, name, New<ValueBox<Array<int8_t>>>(row.ReadBytes()));
        break;
      case TAG_NONE:
        Store(record, name, nullptr);
        break;
      default:
        // An unknown kind carries no value that could be skipped; the next byte begins a name.
        break;
    }
  }
  return record;
}

// The column that a condition such as "account=?" tests.
String ConditionColumn(const String& where) {
  if (where.IsNull()) return nullptr;
  const std::u16string_view text = where.View();
  // "account=?" gives "account". Without "=" find returns npos, and substr then keeps the whole
  // text.
  return String::FromUtf16(text.substr(0, text.find(u'=')));
}

}  // namespace

Array<int8_t> SelkaPlugin::PackRecords(const SqlRecord& records) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  for (const auto& [name, value] : records) {
    StreamUtil::WriteString(out, name);
    // Null has to be tested first: it would fail each cast below and end in the
    // ClassCastException.
    if (value == nullptr) {
      StreamUtil::WriteByte(out, TAG_NONE);
    } else if (const auto* number = dynamic_cast<const ValueBox<int32_t>*>(value.Get())) {
      StreamUtil::WriteByte(out, TAG_INT);
      StreamUtil::WriteInt(out, number->Value());
    } else if (const auto* bytes = dynamic_cast<const ValueBox<Array<int8_t>>*>(value.Get())) {
      StreamUtil::WriteByte(out, TAG_BYTES);
      StreamUtil::Write(out, bytes->Value(), true);
    } else {
      const auto* text = dynamic_cast<const ValueBox<String>*>(value.Get());
      if (text == nullptr) throw ClassCastException(u"PackRecords: a value of an unknown kind");
      StreamUtil::WriteByte(out, TAG_TEXT);
      StreamUtil::WriteString(out, text->Value());
    }
  }
  return out->ToByteArray();
}

void SelkaPlugin::InsertSQL(const String& table, const SqlRecord& records) {
  // Packing comes before the platform test, so a value of an unknown kind throws off the phone
  // too.
  const Array<int8_t> data = PackRecords(records);
  OnUiThread([&] {
    if (IsPhonePlatform()) Utility->Call("InsertSQL", {ToJava(table), ToJava(data)});
  });
}

void SelkaPlugin::UpdateSQL(const String& table, const SqlRecord& records, const String& where,
                            const Array<String>& whereArgs) {
  const Array<int8_t> data = PackRecords(records);
  OnUiThread([&] {
    if (IsPhonePlatform()) {
      Utility->Call("UpdateSQL", {ToJava(table), ToJava(data), ToJava(where), ToJava(whereArgs)});
    }
  });
}

void SelkaPlugin::DeleteSQL(const String& table, const String& where,
                            const Array<String>& whereArgs) {
  OnUiThread([&] {
    if (IsPhonePlatform()) {
      Utility->Call("DeleteSQL", {ToJava(table), ToJava(where), ToJava(whereArgs)});
    }
  });
}

bool SelkaPlugin::ExistsSQL(const String& table, const String& where) {
  return OnUiThread([&] {
    if (!IsPhonePlatform()) return false;
    const host::java::Value answer =
        Utility->Call("SelectSQL", {ToJava(table), ToJava(ConditionColumn(where)), ToJava(where)});
    // Any answer that is not null counts as a match; its rows are not decoded. ConditionColumn
    // supplies the column to select, since the caller names only the condition.
    return !BytesFromJava(answer).IsNull();
  });
}

std::optional<std::vector<SelkaPlugin::SqlRecord>> SelkaPlugin::SelectSQL(const String& table,
                                                                          const String& get,
                                                                          const String& where) {
  const Array<int8_t> data = OnUiThread([&]() -> Array<int8_t> {
    if (!IsPhonePlatform()) return nullptr;
    return BytesFromJava(Utility->Call("SelectSQL", {ToJava(table), ToJava(get), ToJava(where)}));
  });
  // Null, which is also the answer off the phone, becomes nullopt, while data of length zero gives
  // an empty list of rows. Decoding happens after the UI task has ended, so malformed data throws
  // from here.
  if (data.IsNull()) return std::nullopt;
  return ReadResultSet(data);
}

std::vector<SelkaPlugin::SqlRecord> SelkaPlugin::ReadResultSet(const Array<int8_t>& data) {
  std::vector<SqlRecord> rows;
  RowReader set(data, 0, data.Length());
  while (!set.AtEnd()) {
    const int32_t length = set.ReadLength(false);
    // The row's reader stops at the row's own end, so a wrong length inside it cannot reach into
    // the next row. A length of 10 read at position 0 gives the range 4 to 14, and Skip then moves
    // the outer reader to 14. A row of length 0 gives an empty record.
    RowReader row(data, set.Position(), set.Position() + length);
    rows.push_back(ReadRecord(row));
    set.Skip(length);
  }
  return rows;
}

}  // namespace selka::tessel::native
