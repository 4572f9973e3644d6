#pragma once

#include <cstdint>

#include "library/core/core.h"
#include "library/core/values/x_number.h"
#include "library/core/values/x_string.h"
#include "library/io/property.h"

namespace selka::tessel::secure {

// The property record of the secure value types: ints and longs as XInt and XLong values, texts
// as XString holders. It writes and reads exactly the binary form of Property, converts to a
// plain record and is made from one.
//
// Text holders are shared: a record made from holder arrays, or copied from another record,
// holds the same XString objects. Numbers are copied values, and loading stores new values, so
// it changes no other record.
class XProperty final : public util::PropertyBase {
 public:
  XProperty() = default;
  XProperty(const Array<Ref<util::Property>>& pros, const Array<int32_t>& ints,
            const Array<int64_t>& lngs, const Array<String>& strs,
            const Array<Array<int8_t>>& bins);
  XProperty(const Array<Ref<XProperty>>& pros, const Array<XInt>& ints, const Array<XLong>& lngs,
            const Array<Ref<XString>>& strs, const Array<Array<int8_t>>& bins);
  // A copy by the holder rules; null gives a record with every section absent.
  explicit XProperty(Ptr<XProperty> property);
  // The sections of a plain record, converted; null gives a record with every section absent.
  explicit XProperty(Ptr<util::Property> property);
  // Null for null.
  static Ref<XProperty> From(Ptr<util::Property> property);
  static Ref<util::Property> ToPlain(Ptr<XProperty> property);

  // Each replaces one section; null makes it absent.
  void SetData(const Array<int32_t>& data);
  void SetData(const Array<XInt>& data);
  void SetData(const Array<int64_t>& data);
  void SetData(const Array<XLong>& data);
  void SetData(const Array<String>& data);
  void SetData(const Array<Ref<XString>>& data);
  // Every entry must be present.
  void SetData(const Array<Array<int8_t>>& data);
  void SetData(const Array<Ref<XProperty>>& data);
  void SetData(const Array<Ref<util::Property>>& data);

  // Merges the stored record in: existing arrays keep their sizes. Raises EOFException for data
  // that ends early or whose counts promise more than it holds.
  void Load(const Array<int8_t>& data);
  void Load(Ptr<java::io::InputStream> stream);
  // The reader of records from older installations: it stops without error before a section
  // when the data has run out.
  void Load_iOS_OLD(const Array<int8_t>& data);
  void Load_iOS_OLD(Ptr<java::io::InputStream> stream);
  // A null child record or text holder raises NullPointerException.
  Array<int8_t> ToByteArray() override;
  void ToByteArray(Ptr<java::io::OutputStream> os);

  int32_t Size(int32_t type) const;
  // A plain record with the values (a null text holder gives a null text); the byte arrays are
  // the same objects.
  Ref<util::Property> Get();
  Ref<util::Property> ToProperty() override { return Get(); }

  Array<Ref<XProperty>> pros;
  Array<XInt> ints;
  Array<XLong> lngs;
  Array<Ref<XString>> strs;
};

}  // namespace selka::tessel::secure
