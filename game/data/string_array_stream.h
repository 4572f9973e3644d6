#pragma once

#include <cstdint>

#include "library/core/core.h"

namespace marrowtide::ext::util {

// The reader of one line of a master-data table: the line's fields, separated by tabs, read
// strictly in order. A column may span several fields (a counted array, an array of rows). The
// same reader walks a whole text when made with the line feed as separator, one field a line.
//
// Fields are taken as they stand: adjacent tabs give an empty field, a tab at the end a final
// empty one, an empty text no field at all. Numbers are decimal and may be surrounded by white
// space. A malformed line raises the error of the field that fails and the reader stops there;
// the table loader reports it.
class StringArrayStream : public Object {
 public:
  static constexpr char16_t DEF_SPLIT[] = u"\t";

  explicit StringArrayStream(const String& str, const String& split = DEF_SPLIT);
  // Starts over on `str`, split at `split`.
  void Init(const String& str, const String& split = DEF_SPLIT);
  // Drops the fields; the reader then has nothing more to read.
  void Close();

  // Fields remain to be read.
  bool IsRead() const;

  // The next field as a number. Past the last field IndexOutOfBoundsException, a field that is
  // empty or no number NumberFormatException; a short outside its range ArithmeticException. A
  // byte keeps the low 8 bits of the value (200 reads as -56).
  int32_t GetInt();
  int16_t GetShort();
  int8_t GetByte();
  // The next field unchanged, spaces included.
  String GetString();

  // A count field, then that many elements; a negative count is no array (null) and is followed
  // by no elements. A count beyond the fields that remain raises IndexOutOfBoundsException before
  // anything is allocated.
  Array<int32_t> GetIntArray();
  Array<int16_t> GetShortArray();
  Array<int8_t> GetByteArray();
  Array<String> GetStringArray();
  // A row count (negative: null), then each row as a counted array whose count must not be
  // negative (IllegalArgumentException).
  Array<Array<int32_t>> GetDoubleArray();
  Array<Array<int16_t>> GetShortDoubleArray();
  Array<Array<int8_t>> GetByteDoubleArray();

  // A reader over the next field, split again at `split`.
  Ref<StringArrayStream> GetStringArrayStream(const String& split = DEF_SPLIT);

  // Logs the fields, in debug builds only.
  void Show() const;

  // The fields; null once closed.
  Array<String> stream_;
  // The index of the next field.
  int32_t pos_ = 0;

 private:
  String Next();
  // The count of a counted array, checked against the fields that remain.
  int32_t Count();
  template <typename T, typename Read>
  Array<T> ReadArray(Read read);
  template <typename T, typename Read>
  Array<Array<T>> ReadRows(Read read);
};

}  // namespace marrowtide::ext::util
