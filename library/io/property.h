#pragma once

#include <cstdint>

#include "library/core/core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::util {

class Property;

// The common base of the property records: the section of byte arrays, the section numbers and
// tags, and the two operations every record offers.
class PropertyBase : public Object {
 public:
  static constexpr int32_t TYPE_PRO = 0;
  static constexpr int32_t TYPE_INT = 1;
  static constexpr int32_t TYPE_LNG = 2;
  static constexpr int32_t TYPE_STR = 3;
  static constexpr int32_t TYPE_BIN = 4;
  static constexpr int32_t TYPE_NUM = 5;

  static int32_t GetTypeNum() { return TYPE_NUM; }
  // "pro", "int", "lng", "str", "bin"; null for any other number.
  static String GetTypeTag(int32_t type);

  virtual Array<int8_t> ToByteArray() = 0;
  virtual Ref<Property> ToProperty() = 0;

  // Empties every byte array, keeping the count: the copy of a save that a report sends.
  void DisposeBin();

  Array<Array<int8_t>> bins;
};

// The indexed record that holds every save: nested records, ints, longs, texts and byte arrays,
// addressed by their owner's index constants, with one binary form. Loading merges: arrays that
// already exist keep their sizes, so an owner that makes its record with fixed sizes reads older
// data (fewer values) and newer data (more values) alike. A record owns its arrays: constructors
// and setters copy what they are given.
class Property : public PropertyBase {
 public:
  Property() = default;
  Property(const Array<Ref<Property>>& pros, const Array<int32_t>& ints, const Array<int64_t>& lngs,
           const Array<String>& strs, const Array<Array<int8_t>>& bins);
  // A deep copy; null gives an empty record.
  explicit Property(Ptr<Property> property);

  void SetData(const Array<int32_t>& data) { ints = data.Clone(); }
  void SetData(const Array<int64_t>& data) { lngs = data.Clone(); }
  void SetData(const Array<String>& data) { strs = data.Clone(); }
  // Every entry must be present.
  void SetData(const Array<Array<int8_t>>& data);
  // Copies every record deeply; a null entry becomes an empty record.
  void SetData(const Array<Ref<Property>>& data);

  // The element count of a section; 0 when it is absent or the number is not a section's.
  int32_t Size(int32_t type) const;
  // The elements of one section, without its number and count.
  void Write(Ptr<java::io::OutputStream> os, int32_t type) const;
  void ToByteArray(Ptr<java::io::OutputStream> os) const;
  Array<int8_t> ToByteArray() override;

  // Raise EOFException for data that ends inside a section, or whose counts promise more than
  // it holds; what was stored before stays.
  void Load(const Array<int8_t>& data);
  void Load(Ptr<java::io::InputStream> stream);
  void Read(Ptr<java::io::InputStream> stream, int32_t type, int32_t size, Ptr<Object> ids);
  // The reader of records from older installations: it stops without error before a section
  // when the data has run out.
  void Load_iOS_OLD(const Array<int8_t>& data);
  void Load_iOS_OLD(Ptr<java::io::InputStream> stream);
  void Read_iOS_OLD(Ptr<java::io::InputStream> stream, int32_t type, int32_t size,
                    Ptr<Object> ids) {
    Read(stream, type, size, ids);
  }

  Ref<Property> ToProperty() override;

  Array<Ref<Property>> pros;
  Array<int32_t> ints;
  Array<int64_t> lngs;
  Array<String> strs;
};

namespace property_detail {
// Raises EOFException when `count` elements of at least `elementBytes` each cannot fit in what
// the stream still holds, before anything is allocated for them.
void CheckCount(Ptr<java::io::InputStream> stream, int32_t count, int32_t elementBytes);
}  // namespace property_detail

}  // namespace selka::tessel::util
