/*
 * Splits a text once into fields and hands them out through a single cursor, pos_. The typed reads
 * all go through Next, and the array reads are built from Count and the single reads, so nested
 * data needs no closing mark: the counts alone tell where an array ends. Callers must therefore
 * read in exactly the order in which the fields were written, as one read too many or too few
 * shifts everything after it.
 */
#include "game/data/string_array_stream.h"

#include "game/ext/lib.h"
#include "library/core/java/lang/j_number.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::ext::util {

using java::lang::JInteger;
using java::lang::JShort;
using selka::common::cfg::Config;
using selka::tessel::util::StringUtil;

StringArrayStream::StringArrayStream(const String& str, const String& split) { Init(str, split); }

void StringArrayStream::Init(const String& str, const String& split) {
  stream_ = StringUtil::Split(str, split, false, false, false);
  pos_ = 0;
}

void StringArrayStream::Close() {
  stream_ = nullptr;
  pos_ = 0;
}

bool StringArrayStream::IsRead() const { return !stream_.IsNull() && pos_ < stream_.Length(); }

String StringArrayStream::Next() {
  if (stream_.IsNull()) throw NullPointerException(u"the record reader is closed");
  // The cursor moves only after the access, so reading past the end leaves it in place. A field
  // that fails to parse has already been consumed.
  const String field = stream_[pos_];
  ++pos_;
  return field;
}

int32_t StringArrayStream::GetInt() { return JInteger::ParseInt(Next()); }

int16_t StringArrayStream::GetShort() { return JShort::ParseShort(Next()); }

int8_t StringArrayStream::GetByte() { return static_cast<int8_t>(GetInt()); }

String StringArrayStream::GetString() { return Next(); }

int32_t StringArrayStream::Count() {
  const int32_t count = GetInt();
  // A damaged count must not make a huge array: elements that the line does not hold would fail
  // to read anyway, so fail before the allocation.
  if (count > stream_.Length() - pos_) {
    throw IndexOutOfBoundsException(String(u"the record holds fewer fields than its count ") +
                                    String::FromInt(count));
  }
  return count;
}

template <typename T, typename Read>
Array<T> StringArrayStream::ReadArray(Read read) {
  const int32_t count = Count();
  // Zero is different from negative: it gives an empty array, not null.
  if (count < 0) return nullptr;
  Array<T> list(count);
  for (int32_t i = 0; i < count; ++i) list[i] = read();
  return list;
}

template <typename T, typename Read>
Array<Array<T>> StringArrayStream::ReadRows(Read read) {
  const int32_t rows = Count();
  if (rows < 0) return nullptr;
  Array<Array<T>> table(rows);
  for (int32_t r = 0; r < rows; ++r) {
    // Each row brings its own length, so rows may differ: 2, 1, 5, 0 reads as [5] and an empty
    // row.
    const int32_t count = Count();
    if (count < 0) {
      throw IllegalArgumentException(String(u"negative row length ") + String::FromInt(count));
    }
    Array<T> row(count);
    for (int32_t i = 0; i < count; ++i) row[i] = read();
    table[r] = row;
  }
  return table;
}

Array<int32_t> StringArrayStream::GetIntArray() {
  return ReadArray<int32_t>([this] { return GetInt(); });
}

Array<int16_t> StringArrayStream::GetShortArray() {
  return ReadArray<int16_t>([this] { return GetShort(); });
}

Array<int8_t> StringArrayStream::GetByteArray() {
  return ReadArray<int8_t>([this] { return GetByte(); });
}

Array<String> StringArrayStream::GetStringArray() {
  return ReadArray<String>([this] { return GetString(); });
}

Array<Array<int32_t>> StringArrayStream::GetDoubleArray() {
  return ReadRows<int32_t>([this] { return GetInt(); });
}

Array<Array<int16_t>> StringArrayStream::GetShortDoubleArray() {
  return ReadRows<int16_t>([this] { return GetShort(); });
}

Array<Array<int8_t>> StringArrayStream::GetByteDoubleArray() {
  return ReadRows<int8_t>([this] { return GetByte(); });
}

Ref<StringArrayStream> StringArrayStream::GetStringArrayStream(const String& split) {
  // Uses up one field here, while the new reader has its own cursor. A field cannot contain the
  // separator it was split at, so `split` has to differ from that one to divide it further.
  return New<StringArrayStream>(GetString(), split);
}

void StringArrayStream::Show() const {
  if (!Config::DEBUG) return;
  const int32_t size = stream_.IsNull() ? 0 : stream_.Length();
  Lib::Log(String(u"size=") + String::FromInt(size) + u":");
  for (int32_t i = 0; i < size; ++i) {
    Lib::Log(String::FromInt(i) + u" [ " + stream_[i] + u" ]");
  }
  Lib::Log(u"");
}

}  // namespace marrowtide::ext::util
