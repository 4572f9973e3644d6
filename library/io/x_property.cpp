/*
 * Holds the sections of a property record as secure values and converts them to and from plain
 * records. The shared property_detail templates walk the sections; for loading and writing they
 * take ValueElements, which tells them how to read, replace and create one element. Constructors
 * and From fill a whole record, SetData replaces a single section, and Get turns everything back
 * into plain values. An absent section is a null array, which the conversions keep distinct from
 * an array of length zero.
 */
#include "library/io/x_property.h"

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/property_sections.h"
#include "library/io/stream_util.h"

namespace selka::tessel::secure {

namespace pd = util::property_detail;
using util::Property;
using util::StreamUtil;

namespace {

// Numbers are values, replaced on load; texts sit in holders.
struct ValueElements {
  // Older installations read a surplus child before dropping it, so its damage fails the load as
  // it did there.
  static constexpr bool LEGACY_SURPLUS_CHILDREN = true;
  static int32_t Int(const XInt& e) { return e.Value(); }
  static int64_t Long(const XLong& e) { return e.Value(); }
  static Array<int8_t> TextBytes(Ptr<XString> e) { return e->GetBytes(); }
  // Assigns over the array's own slot, so it needs a reference: with a copy the loaded number
  // would be lost.
  static void SetInt(XInt& e, int32_t v) { e = XInt(v); }
  static void SetLong(XLong& e, int64_t v) { e = XLong(v); }
  static Ref<XString> Text(const String& text) { return XString::ValueOf(text); }
  static Array<XInt> Ints(int32_t n) { return Array<XInt>(n); }
  static Array<XLong> Longs(int32_t n) { return Array<XLong>(n); }
};

template <class X, class P>
Array<X> NewValues(const Array<P>& data) {
  if (data.IsNull()) return nullptr;
  Array<X> out(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) out[i] = X(data[i]);
  return out;
}

// P comes first because the argument can't supply it: the caller names it, as in
// Values<int64_t>(lngs), and X follows from the array.
template <class P, class X>
Array<P> Values(const Array<X>& data) {
  if (data.IsNull()) return nullptr;
  Array<P> out(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) out[i] = data[i].Value();
  return out;
}

}  // namespace

XProperty::XProperty(const Array<Ref<Property>>& records, const Array<int32_t>& intValues,
                     const Array<int64_t>& longValues, const Array<String>& texts,
                     const Array<Array<int8_t>>& blobs) {
  pd::SetSections(*this, records, intValues, longValues, texts, blobs);
}

XProperty::XProperty(const Array<Ref<XProperty>>& records, const Array<XInt>& intValues,
                     const Array<XLong>& longValues, const Array<Ref<XString>>& texts,
                     const Array<Array<int8_t>>& blobs) {
  pd::SetSections(*this, records, intValues, longValues, texts, blobs);
}

XProperty::XProperty(Ptr<XProperty> property) {
  if (property != nullptr) pd::CopySections(*this, *property);
}

XProperty::XProperty(Ptr<Property> property) {
  if (property != nullptr) pd::CopySections(*this, *property);
}

Ref<XProperty> XProperty::From(Ptr<Property> property) {
  return property == nullptr ? nullptr : New<XProperty>(property);
}

Ref<Property> XProperty::ToPlain(Ptr<XProperty> property) {
  return property == nullptr ? nullptr : property->Get();
}

void XProperty::SetData(const Array<int32_t>& data) { ints = NewValues<XInt>(data); }
// Copies by assignment: they share the source values' locks and hold their numbers apart.
void XProperty::SetData(const Array<XInt>& data) { ints = data.IsNull() ? nullptr : data.Clone(); }
void XProperty::SetData(const Array<int64_t>& data) { lngs = NewValues<XLong>(data); }
void XProperty::SetData(const Array<XLong>& data) { lngs = data.IsNull() ? nullptr : data.Clone(); }

void XProperty::SetData(const Array<String>& data) {
  if (data.IsNull()) {
    strs = nullptr;
    return;
  }
  strs = Array<Ref<XString>>(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) strs[i] = XString::ValueOf(data[i]);
}

void XProperty::SetData(const Array<Ref<XString>>& data) {
  // The array is copied, its holders are not: replacing an entry later stays private to this
  // record, while changing a holder shows in the caller's array too.
  strs = data.IsNull() ? nullptr : data.Clone();
}

void XProperty::SetData(const Array<Array<int8_t>>& data) { bins = pd::CopyBins(data); }

void XProperty::SetData(const Array<Ref<XProperty>>& data) {
  pros = pd::CopyChildren<XProperty>(data);
}

void XProperty::SetData(const Array<Ref<Property>>& data) {
  pros = pd::CopyChildren<XProperty>(data);
}

int32_t XProperty::Size(int32_t type) const { return pd::SectionSize(*this, type); }

void XProperty::Load(const Array<int8_t>& data) {
  // The argument type selects the stream overload, so bytes and streams go through one reader.
  pd::LoadBytes(data, [this](Ptr<java::io::InputStream> in) { Load(in); });
}

void XProperty::Load(Ptr<java::io::InputStream> stream) {
  pd::ReadSections<ValueElements>(stream, *this, false);
}

void XProperty::Load_iOS_OLD(const Array<int8_t>& data) {
  pd::LoadBytes(data, [this](Ptr<java::io::InputStream> in) { Load_iOS_OLD(in); });
}

void XProperty::Load_iOS_OLD(Ptr<java::io::InputStream> stream) {
  // The last argument is the one difference from Load: true accepts data that runs out before a
  // section.
  pd::ReadSections<ValueElements>(stream, *this, true);
}

void XProperty::ToByteArray(Ptr<java::io::OutputStream> os) {
  pd::WriteSections<ValueElements>(os, *this);
}

Array<int8_t> XProperty::ToByteArray() { return pd::RecordBytes<ValueElements>(*this); }

Ref<Property> XProperty::Get() {
  Ref<Property> plain = New<Property>();
  plain->ints = Values<int32_t>(ints);
  plain->lngs = Values<int64_t>(lngs);
  if (!strs.IsNull()) {
    plain->strs = Array<String>(strs.Length());
    // A static call instead of a member call, so a null holder can be passed and gives a null
    // text.
    for (int32_t i = 0; i < strs.Length(); ++i) plain->strs[i] = XString::ToString(strs[i]);
  }
  // Just the outer array is new. Changing a byte through one record shows in the other, replacing
  // a whole entry doesn't.
  plain->bins = bins.IsNull() ? nullptr : bins.Clone();
  plain->pros = pd::PlainChildren(pros);
  return plain;
}

}  // namespace selka::tessel::secure
