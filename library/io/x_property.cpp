#include "library/io/x_property.h"

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/secure_property.h"
#include "library/io/stream_util.h"

namespace selka::tessel::secure {

namespace hp = util::holder_property_detail;
using util::Property;
using util::StreamUtil;

namespace {

template <class X, class P>
Array<X> NewValues(const Array<P>& data) {
  if (data.IsNull()) return nullptr;
  Array<X> out(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) out[i] = X(data[i]);
  return out;
}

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
  SetData(intValues);
  SetData(longValues);
  SetData(texts);
  SetData(blobs);
  SetData(records);
}

XProperty::XProperty(const Array<Ref<XProperty>>& records, const Array<XInt>& intValues,
                     const Array<XLong>& longValues, const Array<Ref<XString>>& texts,
                     const Array<Array<int8_t>>& blobs) {
  SetData(intValues);
  SetData(longValues);
  SetData(texts);
  SetData(blobs);
  SetData(records);
}

XProperty::XProperty(Ptr<XProperty> property) {
  if (property == nullptr) return;
  SetData(property->ints);
  SetData(property->lngs);
  SetData(property->strs);
  SetData(property->bins);
  SetData(property->pros);
}

XProperty::XProperty(Ptr<Property> property) {
  if (property == nullptr) return;
  SetData(property->ints);
  SetData(property->lngs);
  SetData(property->strs);
  SetData(property->bins);
  SetData(property->pros);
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
  strs = data.IsNull() ? nullptr : data.Clone();
}

void XProperty::SetData(const Array<Array<int8_t>>& data) { bins = hp::CopyBins(data); }

void XProperty::SetData(const Array<Ref<XProperty>>& data) {
  if (data.IsNull()) {
    pros = nullptr;
    return;
  }
  pros = Array<Ref<XProperty>>(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) pros[i] = New<XProperty>(Ptr<XProperty>(data[i]));
}

void XProperty::SetData(const Array<Ref<Property>>& data) {
  if (data.IsNull()) {
    pros = nullptr;
    return;
  }
  pros = Array<Ref<XProperty>>(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) pros[i] = New<XProperty>(Ptr<Property>(data[i]));
}

int32_t XProperty::Size(int32_t type) const {
  switch (type) {
    case TYPE_PRO:
      return pros.IsNull() ? 0 : pros.Length();
    case TYPE_INT:
      return ints.IsNull() ? 0 : ints.Length();
    case TYPE_LNG:
      return lngs.IsNull() ? 0 : lngs.Length();
    case TYPE_STR:
      return strs.IsNull() ? 0 : strs.Length();
    case TYPE_BIN:
      return bins.IsNull() ? 0 : bins.Length();
    default:
      return 0;
  }
}

void XProperty::Load(const Array<int8_t>& data) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  ScopeGuard close([&] { in->Close(); });
  Load(in);
}

void XProperty::Load(Ptr<java::io::InputStream> stream) { LoadSections(stream, false); }

void XProperty::Load_iOS_OLD(const Array<int8_t>& data) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  ScopeGuard close([&] { in->Close(); });
  Load_iOS_OLD(in);
}

void XProperty::Load_iOS_OLD(Ptr<java::io::InputStream> stream) { LoadSections(stream, true); }

void XProperty::LoadSections(Ptr<java::io::InputStream> stream, bool legacy) {
  const hp::Nesting nesting;
  const int32_t sections = StreamUtil::ReadInt(stream);
  for (int32_t s = 0; s < sections; ++s) {
    if (legacy && stream->Available() <= 0) return;
    const int32_t type = StreamUtil::ReadInt(stream);
    const int32_t size = StreamUtil::ReadInt(stream);
    Read(stream, type, size, legacy);
  }
}

// A section that the record lacks is made with the stored count, once the data is seen to hold
// that many elements; elements beyond an existing array are read and dropped.
void XProperty::Read(Ptr<java::io::InputStream> stream, int32_t type, int32_t size, bool legacy) {
  if (type < 0 || type >= TYPE_NUM) return;
  const int32_t n = std::max(size, 0);
  const bool absent = (type == TYPE_PRO && pros.IsNull()) || (type == TYPE_INT && ints.IsNull()) ||
                      (type == TYPE_LNG && lngs.IsNull()) || (type == TYPE_STR && strs.IsNull()) ||
                      (type == TYPE_BIN && bins.IsNull());
  if (absent) {
    hp::CheckSection(stream, type, size);
    switch (type) {
      case TYPE_PRO:
        pros = Array<Ref<XProperty>>(n);
        break;
      case TYPE_INT:
        ints = Array<XInt>(n);
        break;
      case TYPE_LNG:
        lngs = Array<XLong>(n);
        break;
      case TYPE_STR:
        strs = Array<Ref<XString>>(n);
        break;
      case TYPE_BIN:
        bins = Array<Array<int8_t>>(n);
        break;
    }
  }
  for (int32_t i = 0; i < size; ++i) {
    const bool inside = i < Size(type);
    switch (type) {
      case TYPE_PRO: {
        const Array<int8_t> bytes = StreamUtil::Read(stream, true);
        if (inside) {
          Ref<XProperty> child = New<XProperty>(Ptr<XProperty>(pros[i]));
          child->Load(bytes);
          pros[i] = child;
        } else if (legacy) {
          // Older installations read a surplus child before dropping it, so its damage fails
          // the load as it did there.
          New<XProperty>()->Load_iOS_OLD(bytes);
        }
        break;
      }
      case TYPE_INT: {
        const int32_t v = StreamUtil::ReadInt(stream);
        if (inside) ints[i] = XInt(v);
        break;
      }
      case TYPE_LNG: {
        const int64_t v = StreamUtil::ReadLong(stream);
        if (inside) lngs[i] = XLong(v);
        break;
      }
      case TYPE_STR: {
        const String text = StreamUtil::ReadString(stream);
        if (inside) strs[i] = XString::ValueOf(text);
        break;
      }
      case TYPE_BIN: {
        const Array<int8_t> bytes = StreamUtil::Read(stream, true);
        if (inside) bins[i] = bytes;
        break;
      }
    }
  }
}

void XProperty::ToByteArray(Ptr<java::io::OutputStream> os) {
  StreamUtil::WriteInt(os, TYPE_NUM);
  for (int32_t type = 0; type < TYPE_NUM; ++type) {
    StreamUtil::WriteInt(os, type);
    const int32_t n = Size(type);
    StreamUtil::WriteInt(os, n);
    for (int32_t i = 0; i < n; ++i) {
      switch (type) {
        case TYPE_PRO:
          StreamUtil::Write(os, pros[i]->ToByteArray(), true);
          break;
        case TYPE_INT:
          StreamUtil::WriteInt(os, ints[i].Value());
          break;
        case TYPE_LNG:
          StreamUtil::WriteLong(os, lngs[i].Value());
          break;
        case TYPE_STR:
          StreamUtil::Write(os, strs[i]->GetBytes(), true);
          break;
        case TYPE_BIN:
          StreamUtil::Write(os, bins[i], true);
          break;
      }
    }
  }
}

Array<int8_t> XProperty::ToByteArray() {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  ScopeGuard close([&] { out->Close(); });
  ToByteArray(out);
  return out->ToByteArray();
}

void XProperty::DisposeBin() {
  if (bins.IsNull()) return;
  for (Array<int8_t>& bin : bins) bin = Array<int8_t>(0);
}

Ref<Property> XProperty::Get() {
  Ref<Property> plain = New<Property>();
  plain->ints = Values<int32_t>(ints);
  plain->lngs = Values<int64_t>(lngs);
  if (!strs.IsNull()) {
    plain->strs = Array<String>(strs.Length());
    for (int32_t i = 0; i < strs.Length(); ++i) plain->strs[i] = XString::ToString(strs[i]);
  }
  plain->bins = bins.IsNull() ? nullptr : bins.Clone();
  if (!pros.IsNull()) {
    plain->pros = Array<Ref<Property>>(pros.Length());
    for (int32_t i = 0; i < pros.Length(); ++i) {
      plain->pros[i] = pros[i] == nullptr ? nullptr : pros[i]->Get();
    }
  }
  return plain;
}

}  // namespace selka::tessel::secure
