// Searches, sorts and copies of arrays, texts read as int arrays, and arrays kept as bytes in the
// save blocks: a 4-byte big-endian count, then the elements.

#include <algorithm>
#include <utility>

#include "game/state/app_data.h"
#include "game/state/save_blocks.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/eof_exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_math.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/util/string_util.h"

namespace marrowtide::main {

using java::lang::JMath;
using selka::tessel::util::StringUtil;

namespace {

int32_t FirstIndex(const Array<int32_t>& list, bool (*better)(int32_t, int32_t)) {
  // -1 stands for a null or empty list, and the index methods below pass it on.
  if (list.IsNull() || list.Length() == 0) return -1;
  int32_t found = 0;
  for (int32_t i = 1; i < list.Length(); ++i) {
    // The comparison is strict, so the first of several equal elements wins: the smallest of 3, 1,
    // 1 is at index 1.
    if (better(list[i], list[found])) found = i;
  }
  return found;
}

bool Smaller(int32_t a, int32_t b) { return a < b; }
bool Larger(int32_t a, int32_t b) { return a > b; }
// Signs are ignored, so 3 and -3 are equal here and the earlier one is kept.
bool SmallerAbs(int32_t a, int32_t b) { return JMath::Abs(a) < JMath::Abs(b); }
bool LargerAbs(int32_t a, int32_t b) { return JMath::Abs(a) > JMath::Abs(b); }

// Adjacent swaps from the end towards the front; equal elements keep their order.
void BubbleSortBy(const Array<int32_t>& list, bool ascending) {
  if (list.IsNull()) return;
  const int32_t n = list.Length();
  for (int32_t i = 0; i < n - 1; ++i) {
    // Each pass carries the next element in order to place i, and places before i are final.
    // Ascending, 3, 1, 2 becomes 1, 3, 2 after the first pass and 1, 2, 3 after the second.
    for (int32_t j = n - 1; j > i; --j) {
      if (ascending ? list[j - 1] > list[j] : list[j - 1] < list[j]) {
        std::swap(list[j - 1], list[j]);
      }
    }
  }
}

// The stored count, which must fit the bytes that follow it; a damaged block fails here rather
// than asking for a huge array.
int32_t ReadCount(Ptr<java::io::DataInputStream> is, const Array<int8_t>& src,
                  int32_t elementBytes) {
  constexpr int32_t COUNT_BYTES = 4;
  // The count opens the block, so this must be the first read from the stream.
  const int32_t count = is->ReadInt();
  // Dividing the available bytes avoids the overflow that count times size could cause. A block of
  // 14 bytes with 4-byte elements has room for (14 - 4) / 4 = 2, so a count of 3 throws.
  if (count < 0 || count > (src.Length() - COUNT_BYTES) / elementBytes) {
    throw java::io::EOFException(String(u"the block holds fewer elements than its count ") +
                                 String::FromInt(count));
  }
  return count;
}

}  // namespace

int32_t AppData::Search(const Array<int32_t>& array, int32_t key, int32_t none) {
  // A null array gives -1 even when the caller chose another value for none, which covers just the
  // key that is not found.
  if (array.IsNull()) return -1;
  for (int32_t i = 0; i < array.Length(); ++i) {
    if (array[i] == key) return i;
  }
  return none;
}

int32_t AppData::Search(const Array<String>& array, const String& key, int32_t none) {
  if (array.IsNull()) return -1;
  for (int32_t i = 0; i < array.Length(); ++i) {
    if (array[i] == key) return i;
  }
  return none;
}

Array<int32_t> AppData::SearchScript(const Array<Array<int32_t>>& script, int32_t scrId) const {
  if (script.IsNull()) return nullptr;
  for (int32_t i = 0; i < script.Length(); ++i) {
    const Array<int32_t> row = script[i];
    // The first element of a row is its id. Null and empty rows are skipped, and of several rows
    // with the same id the first is returned whole, id included.
    if (!row.IsNull() && row.Length() > 0 && row[0] == scrId) return row;
  }
  return nullptr;
}

int32_t AppData::GetMinIndex(const Array<int32_t>& list) { return FirstIndex(list, Smaller); }
int32_t AppData::GetMaxIndex(const Array<int32_t>& list) { return FirstIndex(list, Larger); }
int32_t AppData::GetMinAbsIndex(const Array<int32_t>& list) { return FirstIndex(list, SmallerAbs); }
int32_t AppData::GetMaxAbsIndex(const Array<int32_t>& list) { return FirstIndex(list, LargerAbs); }
// The four value methods need at least one element, since the index of an empty list is -1.
int32_t AppData::GetMinValue(const Array<int32_t>& list) { return list[GetMinIndex(list)]; }
int32_t AppData::GetMaxValue(const Array<int32_t>& list) { return list[GetMaxIndex(list)]; }
int32_t AppData::GetMinAbsValue(const Array<int32_t>& list) { return list[GetMinAbsIndex(list)]; }
// The element itself is returned with its sign: -5, 2 gives -5, not 5.
int32_t AppData::GetMaxAbsValue(const Array<int32_t>& list) { return list[GetMaxAbsIndex(list)]; }

// True sorts ascending, false descending. The list is changed in place.
void AppData::Sort(const Array<int32_t>& list, bool order) { BubbleSortBy(list, order); }

// This one sorts from large to small.
void AppData::BubbleSort(const Array<int32_t>& list) const { BubbleSortBy(list, false); }

void AppData::ArrayInit(const Array<int32_t>& list, int32_t value) {
  for (int32_t i = 0; i < list.Length(); ++i) list[i] = value;
}

void AppData::ArrayInit(const Array<bool>& list, bool value) {
  for (int32_t i = 0; i < list.Length(); ++i) list[i] = value;
}

void AppData::ArrayInit(const Array<Array<int32_t>>& list, int32_t value) {
  // Rows may differ in length, as each is filled over its own.
  for (int32_t i = 0; i < list.Length(); ++i) ArrayInit(list[i], value);
}

void AppData::ArrayInit(const Array<Array<bool>>& list, bool value) {
  for (int32_t i = 0; i < list.Length(); ++i) ArrayInit(list[i], value);
}

void AppData::ArrayChange(const Array<int32_t>& list, int32_t index1, int32_t index2) {
  const int32_t held = list[index1];
  list[index1] = list[index2];
  list[index2] = held;
}

void AppData::ArrayChange(const Array<Ref<Object>>& list, int32_t index1, int32_t index2) {
  const Ref<Object> held = list[index1];
  list[index1] = list[index2];
  list[index2] = held;
}

void AppData::ArrayChange(Ptr<java::util::Vector<Object>> list, int32_t index1, int32_t index2) {
  // The first element has to be held before SetElementAt replaces it.
  const Ref<Object> held = list->ElementAt(index1);
  list->SetElementAt(list->ElementAt(index2), index1);
  list->SetElementAt(held, index2);
}

Array<int32_t> AppData::ArrayCopy(const Array<int32_t>& list) {
  // A null list stays null, which also lets the nested copies below carry null rows over.
  return list.IsNull() ? list : list.Clone();
}

Array<Array<int32_t>> AppData::ArrayCopy(const Array<Array<int32_t>>& list) {
  if (list.IsNull()) return list;
  Array<Array<int32_t>> copy(list.Length());
  // Each row is copied too, so changing the copy leaves the source's rows alone.
  for (int32_t i = 0; i < list.Length(); ++i) copy[i] = ArrayCopy(list[i]);
  return copy;
}

Array<Array<Array<int32_t>>> AppData::ArrayCopy(const Array<Array<Array<int32_t>>>& list) {
  if (list.IsNull()) return list;
  Array<Array<Array<int32_t>>> copy(list.Length());
  for (int32_t i = 0; i < list.Length(); ++i) copy[i] = ArrayCopy(list[i]);
  return copy;
}

Array<int32_t> AppData::ExpandArray(const Array<int32_t>& list, int32_t newLength) {
  Array<int32_t> expanded(newLength);
  // The loop runs over the old length, so newLength must not be smaller than that. The source is
  // unchanged, and the caller has to keep the returned array.
  for (int32_t i = 0; i < list.Length(); ++i) expanded[i] = list[i];
  return expanded;
}

Array<int32_t> AppData::IntegerVectorToIntAry(Ptr<java::util::Vector<int32_t>> ary) const {
  Array<int32_t> values(ary->Size());
  for (int32_t i = 0; i < values.Length(); ++i) values[i] = ary->ElementAt(i);
  return values;
}

// "3,-1,20" becomes the three numbers 3, -1 and 20.
Array<int32_t> AppData::GetIntArray(const String& src) {
  const Array<String> parts = StringUtil::Split(src, u",");
  Array<int32_t> values(parts.Length());
  for (int32_t i = 0; i < parts.Length(); ++i) values[i] = java::lang::JInteger::ParseInt(parts[i]);
  return values;
}

// Rows are split first and then read one by one: "1,2&3" gives the rows 1, 2 and 3, which need not
// be equally long.
Array<Array<int32_t>> AppData::GetInt2Array(const String& src) {
  const Array<String> parts = StringUtil::Split(src, u"&");
  Array<Array<int32_t>> values(parts.Length());
  for (int32_t i = 0; i < parts.Length(); ++i) values[i] = GetIntArray(parts[i]);
  return values;
}

// The outermost separator is split first: "1,2&3@4" gives two tables, the first with the rows 1, 2
// and 3, the second with the single row 4.
Array<Array<Array<int32_t>>> AppData::GetInt3Array(const String& src) {
  const Array<String> parts = StringUtil::Split(src, u"@");
  Array<Array<Array<int32_t>>> values(parts.Length());
  for (int32_t i = 0; i < parts.Length(); ++i) values[i] = GetInt2Array(parts[i]);
  return values;
}

// One byte per element follows the count: true, false is stored as 0 0 0 2 1 0.
// SbyteArrayToBoolean reads this form back.
Array<int8_t> AppData::BooleanToByteArray(const Array<bool>& bools) const {
  return Block([&](Ptr<java::io::DataOutputStream> os) {
    os->WriteInt(bools.Length());
    for (int32_t i = 0; i < bools.Length(); ++i) os->WriteByte(bools[i] ? 1 : 0);
  });
}

Array<bool> AppData::SbyteArrayToBoolean(const Array<int8_t>& src, int32_t size) const {
  auto is = BlockReader(src);
  const int32_t count = ReadCount(is, src, 1);
  // A size of -1 takes the stored count; any other size fixes the length of the result, whatever
  // the block holds.
  Array<bool> values(size == -1 ? count : size);
  // Three stored values read with size 5 fill the first three places, and with size 2 the third is
  // left unread. This lets an array change its length while older blocks still load.
  const int32_t read = std::min(count, values.Length());
  // Only a byte of exactly 1 counts as true.
  for (int32_t i = 0; i < read; ++i) values[i] = is->ReadByte() == 1;
  return values;
}

// Each element takes 4 bytes, so two numbers make a block of 4 + 2 * 4 = 12 bytes.
Array<int8_t> AppData::IntToByteArray(const Array<int32_t>& ints) const {
  return Block([&](Ptr<java::io::DataOutputStream> os) {
    os->WriteInt(ints.Length());
    for (int32_t i = 0; i < ints.Length(); ++i) os->WriteInt(ints[i]);
  });
}

Array<int32_t> AppData::SbyteArrayToInt(const Array<int8_t>& src, int32_t size) const {
  auto is = BlockReader(src);
  // The element size passed here must match what IntToByteArray writes, or the check on the count
  // lets the wrong lengths through.
  const int32_t count = ReadCount(is, src, 4);
  Array<int32_t> values(size == -1 ? count : size);
  // The same rule for a differing size as in SbyteArrayToBoolean.
  const int32_t read = std::min(count, values.Length());
  for (int32_t i = 0; i < read; ++i) values[i] = is->ReadInt();
  return values;
}

}  // namespace marrowtide::main
