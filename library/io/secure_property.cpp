/*
 * Gives a record whose numbers and texts sit in holders the same section handling as a plain one:
 * copying, sizing, loading and writing go to property_detail, and HolderElements tells those
 * templates how to reach the value inside a holder. The constructors and SetData fill the
 * sections, Load merges stored bytes into them, and Get unwraps the holders into a separate plain
 * Property. A null section array means an absent section, which the helpers here keep apart from
 * an empty one.
 */
#include "library/io/secure_property.h"

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/property_sections.h"
#include "library/io/stream_util.h"

namespace selka::tessel::util {

namespace pd = property_detail;

namespace {

// Numbers and texts sit in holders; a loaded number is set into the holder already there.
struct HolderElements {
  static constexpr bool LEGACY_SURPLUS_CHILDREN = false;
  static int32_t Int(Ptr<SecureInt> e) { return e->Get(); }
  static int64_t Long(Ptr<SecureLong> e) { return e->Get(); }
  static Array<int8_t> TextBytes(Ptr<SecureString> e) { return pd::Utf8(e->Get()); }
  static void SetInt(Ptr<SecureInt> e, int32_t v) { e->Set(v); }
  static void SetLong(Ptr<SecureLong> e, int64_t v) { e->Set(v); }
  // Texts have no setter in this adapter: a loaded text arrives as a holder from ValueOf, whereas
  // a number goes into the holder already there.
  static Ref<SecureString> Text(const String& text) { return SecureString::ValueOf(text); }
  static Array<Ref<SecureInt>> Ints(int32_t n) { return SecureInt::Array(n); }
  static Array<Ref<SecureLong>> Longs(int32_t n) { return SecureLong::Array(n); }
};

// Wraps each value in a holder of its own, so {5, 5} becomes two holders that change
// independently.
template <class H, class P>
Array<Ref<H>> NewHolders(const Array<P>& data) {
  if (data.IsNull()) return nullptr;
  Array<Ref<H>> out(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) out[i] = New<H>(data[i]);
  return out;
}

// Clone copies the array and not the holders in it: putting another holder into one array leaves
// the other array alone, while a Set on a shared holder shows through both.
template <class H>
Array<Ref<H>> SameHolders(const Array<Ref<H>>& data) {
  return data.IsNull() ? nullptr : data.Clone();
}

// H is deduced from the argument and P is named by the caller. The results are snapshots: a later
// Set on a holder does not reach them.
template <class P, class H>
Array<P> Values(const Array<Ref<H>>& data) {
  if (data.IsNull()) return nullptr;
  Array<P> out(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) out[i] = data[i]->Get();
  return out;
}

}  // namespace

SecureProperty::SecureProperty(const Array<Ref<SecureProperty>>& records,
                               const Array<int32_t>& intValues, const Array<int64_t>& longValues,
                               const Array<String>& texts, const Array<Array<int8_t>>& blobs) {
  pd::SetSections(*this, records, intValues, longValues, texts, blobs);
}

SecureProperty::SecureProperty(const Array<Ref<SecureProperty>>& records,
                               const Array<Ref<SecureInt>>& intValues,
                               const Array<Ref<SecureLong>>& longValues,
                               const Array<Ref<SecureString>>& texts,
                               const Array<Array<int8_t>>& blobs) {
  pd::SetSections(*this, records, intValues, longValues, texts, blobs);
}

SecureProperty::SecureProperty(Ptr<SecureProperty> property) {
  if (property != nullptr) pd::CopySections(*this, *property);
}

void SecureProperty::SetData(const Array<int32_t>& data) { ints = NewHolders<SecureInt>(data); }
void SecureProperty::SetData(const Array<Ref<SecureInt>>& data) { ints = SameHolders(data); }
void SecureProperty::SetData(const Array<int64_t>& data) { lngs = NewHolders<SecureLong>(data); }
void SecureProperty::SetData(const Array<Ref<SecureLong>>& data) { lngs = SameHolders(data); }

void SecureProperty::SetData(const Array<String>& data) {
  if (data.IsNull()) {
    strs = nullptr;
    return;
  }
  strs = Array<Ref<SecureString>>(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) strs[i] = SecureString::ValueOf(data[i]);
}

void SecureProperty::SetData(const Array<Ref<SecureString>>& data) {
  if (data.IsNull()) {
    strs = nullptr;
    return;
  }
  strs = Array<Ref<SecureString>>(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) {
    // A fresh holder cuts the tie to the caller's one, so a later Set there does not show here.
    // Null entries stay null instead of being dereferenced.
    strs[i] = data[i] == nullptr ? nullptr : New<SecureString>(data[i]->Get());
  }
}

void SecureProperty::SetData(const Array<Array<int8_t>>& data) { bins = pd::CopyBins(data); }

void SecureProperty::SetData(const Array<Ref<SecureProperty>>& data) {
  pros = pd::CopyChildren<SecureProperty>(data);
}

int32_t SecureProperty::Size(int32_t type) const { return pd::SectionSize(*this, type); }

void SecureProperty::Load(const Array<int8_t>& data) {
  pd::LoadBytes(data, [this](Ptr<java::io::InputStream> in) { Load(in); });
}

void SecureProperty::Load(Ptr<java::io::InputStream> stream) {
  pd::ReadSections<HolderElements>(stream, *this, false);
}

void SecureProperty::ToByteArray(Ptr<java::io::OutputStream> os) {
  pd::WriteSections<HolderElements>(os, *this);
}

Array<int8_t> SecureProperty::ToByteArray() { return pd::RecordBytes<HolderElements>(*this); }

Ref<Property> SecureProperty::Get() {
  Ref<Property> plain = New<Property>();
  plain->ints = Values<int32_t>(ints);
  plain->lngs = Values<int64_t>(lngs);
  plain->strs = Values<String>(strs);
  // Only the outer array is copied: replacing an entry in the plain record leaves this one alone,
  // but changing a byte inside an entry shows in both.
  plain->bins = bins.IsNull() ? nullptr : bins.Clone();
  plain->pros = pd::PlainChildren(pros);
  return plain;
}

}  // namespace selka::tessel::util
