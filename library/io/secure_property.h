#pragma once

#include <cstdint>

#include "library/core/core.h"
#include "library/core/values/secure_number.h"
#include "library/core/values/secure_string.h"
#include "library/io/property.h"

namespace selka::tessel::util {

// A property record whose numbers and texts live in holders: the friend list, data migration and
// install records build one from their default arrays, load their stored bytes into it and change
// the values through the holders. It writes and reads exactly the binary form of Property.
//
// Int and long holders are shared: a record made from holder arrays, or copied from another
// record, holds the same holder objects, and loading sets them in place, so the loaded numbers
// show in every record that shares them. Texts, byte arrays and child records are copied.
class SecureProperty final : public PropertyBase {
 public:
  SecureProperty() = default;
  SecureProperty(const Array<Ref<SecureProperty>>& pros, const Array<int32_t>& ints,
                 const Array<int64_t>& lngs, const Array<String>& strs,
                 const Array<Array<int8_t>>& bins);
  SecureProperty(const Array<Ref<SecureProperty>>& pros, const Array<Ref<SecureInt>>& ints,
                 const Array<Ref<SecureLong>>& lngs, const Array<Ref<SecureString>>& strs,
                 const Array<Array<int8_t>>& bins);
  // A copy by the holder rules; null gives a record with every section absent.
  explicit SecureProperty(Ptr<SecureProperty> property);

  // Each replaces one section; null makes it absent.
  void SetData(const Array<int32_t>& data);
  void SetData(const Array<Ref<SecureInt>>& data);
  void SetData(const Array<int64_t>& data);
  void SetData(const Array<Ref<SecureLong>>& data);
  void SetData(const Array<String>& data);
  void SetData(const Array<Ref<SecureString>>& data);
  // Every entry must be present.
  void SetData(const Array<Array<int8_t>>& data);
  void SetData(const Array<Ref<SecureProperty>>& data);

  // Merges the stored record in: existing arrays keep their sizes, and an int or long holder
  // that sits in the array is set in place (a null one there raises NullPointerException).
  // Raises EOFException for data that ends early or whose counts promise more than it holds.
  void Load(const Array<int8_t>& data);
  void Load(Ptr<java::io::InputStream> stream);
  // A null child record or holder raises NullPointerException.
  Array<int8_t> ToByteArray() override;
  void ToByteArray(Ptr<java::io::OutputStream> os);

  int32_t Size(int32_t type) const;
  // A plain record with the values; the byte arrays are the same objects. A null holder raises
  // NullPointerException.
  Ref<Property> Get();
  Ref<Property> ToProperty() override { return Get(); }

  Array<Ref<SecureProperty>> pros;
  Array<Ref<SecureInt>> ints;
  Array<Ref<SecureLong>> lngs;
  Array<Ref<SecureString>> strs;
};

}  // namespace selka::tessel::util
