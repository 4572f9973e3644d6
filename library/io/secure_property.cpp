#include "library/io/secure_property.h"

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/stream_util.h"

namespace selka::tessel::util {

namespace holder_property_detail {

namespace {
// The smallest stored element of each section: a number, or the length in front of a blob.
constexpr int32_t MIN_BYTES[PropertyBase::TYPE_NUM] = {4, 4, 8, 4, 4};
}  // namespace

Array<Array<int8_t>> CopyBins(const Array<Array<int8_t>>& data) {
  if (data.IsNull()) return nullptr;
  Array<Array<int8_t>> copy(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) {
    if (data[i].IsNull()) throw NullPointerException(u"Property.SetData : a byte array is null");
    copy[i] = data[i].Clone();
  }
  return copy;
}

Array<int8_t> Utf8(const String& text) {
  if (text.IsNull()) throw NullPointerException(u"Property : a text is null");
  const std::string utf8 = text.ToUtf8();
  Array<int8_t> bytes(static_cast<int32_t>(utf8.size()));
  std::copy(utf8.begin(), utf8.end(), bytes.Data());
  return bytes;
}

void CheckSection(Ptr<java::io::InputStream> stream, int32_t type, int32_t size) {
  if (size > 0) property_detail::CheckCount(stream, size, MIN_BYTES[type]);
}

namespace {
thread_local int32_t depth = 0;
}  // namespace

Nesting::Nesting() {
  if (depth >= MAX_NESTING) throw EOFException(u"Property : records nested too deep");
  ++depth;
}

Nesting::~Nesting() { --depth; }

}  // namespace holder_property_detail

namespace hp = holder_property_detail;

namespace {

template <class H, class P>
Array<Ref<H>> NewHolders(const Array<P>& data) {
  if (data.IsNull()) return nullptr;
  Array<Ref<H>> out(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) out[i] = New<H>(data[i]);
  return out;
}

template <class H>
Array<Ref<H>> SameHolders(const Array<Ref<H>>& data) {
  return data.IsNull() ? nullptr : data.Clone();
}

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
  SetData(intValues);
  SetData(longValues);
  SetData(texts);
  SetData(blobs);
  SetData(records);
}

SecureProperty::SecureProperty(const Array<Ref<SecureProperty>>& records,
                               const Array<Ref<SecureInt>>& intValues,
                               const Array<Ref<SecureLong>>& longValues,
                               const Array<Ref<SecureString>>& texts,
                               const Array<Array<int8_t>>& blobs) {
  SetData(intValues);
  SetData(longValues);
  SetData(texts);
  SetData(blobs);
  SetData(records);
}

SecureProperty::SecureProperty(Ptr<SecureProperty> property) {
  if (property == nullptr) return;
  SetData(property->ints);
  SetData(property->lngs);
  SetData(property->strs);
  SetData(property->bins);
  SetData(property->pros);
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
    strs[i] = data[i] == nullptr ? nullptr : New<SecureString>(data[i]->Get());
  }
}

void SecureProperty::SetData(const Array<Array<int8_t>>& data) { bins = hp::CopyBins(data); }

void SecureProperty::SetData(const Array<Ref<SecureProperty>>& data) {
  if (data.IsNull()) {
    pros = nullptr;
    return;
  }
  pros = Array<Ref<SecureProperty>>(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) {
    pros[i] = New<SecureProperty>(Ptr<SecureProperty>(data[i]));
  }
}

int32_t SecureProperty::Size(int32_t type) const {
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

void SecureProperty::Load(const Array<int8_t>& data) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  ScopeGuard close([&] { in->Close(); });
  Load(in);
}

void SecureProperty::Load(Ptr<java::io::InputStream> stream) {
  const hp::Nesting nesting;
  const int32_t sections = StreamUtil::ReadInt(stream);
  for (int32_t s = 0; s < sections; ++s) {
    const int32_t type = StreamUtil::ReadInt(stream);
    const int32_t size = StreamUtil::ReadInt(stream);
    Read(stream, type, size);
  }
}

// A section that the record lacks is made with the stored count, once the data is seen to hold
// that many elements; elements beyond an existing array are read and dropped.
void SecureProperty::Read(Ptr<java::io::InputStream> stream, int32_t type, int32_t size) {
  if (type < 0 || type >= TYPE_NUM) return;
  const int32_t n = std::max(size, 0);
  const bool absent = (type == TYPE_PRO && pros.IsNull()) || (type == TYPE_INT && ints.IsNull()) ||
                      (type == TYPE_LNG && lngs.IsNull()) || (type == TYPE_STR && strs.IsNull()) ||
                      (type == TYPE_BIN && bins.IsNull());
  if (absent) {
    hp::CheckSection(stream, type, size);
    switch (type) {
      case TYPE_PRO:
        pros = Array<Ref<SecureProperty>>(n);
        break;
      case TYPE_INT:
        ints = SecureInt::Array(n);
        break;
      case TYPE_LNG:
        lngs = SecureLong::Array(n);
        break;
      case TYPE_STR:
        strs = Array<Ref<SecureString>>(n);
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
        if (!inside) break;
        Ref<SecureProperty> child = New<SecureProperty>(Ptr<SecureProperty>(pros[i]));
        child->Load(bytes);
        pros[i] = child;
        break;
      }
      case TYPE_INT: {
        const int32_t v = StreamUtil::ReadInt(stream);
        if (inside) ints[i]->Set(v);
        break;
      }
      case TYPE_LNG: {
        const int64_t v = StreamUtil::ReadLong(stream);
        if (inside) lngs[i]->Set(v);
        break;
      }
      case TYPE_STR: {
        const String text = StreamUtil::ReadString(stream);
        if (inside) strs[i] = SecureString::ValueOf(text);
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

void SecureProperty::ToByteArray(Ptr<java::io::OutputStream> os) {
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
          StreamUtil::WriteInt(os, ints[i]->Get());
          break;
        case TYPE_LNG:
          StreamUtil::WriteLong(os, lngs[i]->Get());
          break;
        case TYPE_STR:
          StreamUtil::Write(os, hp::Utf8(strs[i]->Get()), true);
          break;
        case TYPE_BIN:
          StreamUtil::Write(os, bins[i], true);
          break;
      }
    }
  }
}

Array<int8_t> SecureProperty::ToByteArray() {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  ScopeGuard close([&] { out->Close(); });
  ToByteArray(out);
  return out->ToByteArray();
}

void SecureProperty::DisposeBin() {
  if (bins.IsNull()) return;
  for (Array<int8_t>& bin : bins) bin = Array<int8_t>(0);
}

Ref<Property> SecureProperty::Get() {
  Ref<Property> plain = New<Property>();
  plain->ints = Values<int32_t>(ints);
  plain->lngs = Values<int64_t>(lngs);
  plain->strs = Values<String>(strs);
  plain->bins = bins.IsNull() ? nullptr : bins.Clone();
  if (!pros.IsNull()) {
    plain->pros = Array<Ref<Property>>(pros.Length());
    for (int32_t i = 0; i < pros.Length(); ++i) {
      plain->pros[i] = pros[i] == nullptr ? nullptr : pros[i]->Get();
    }
  }
  return plain;
}

}  // namespace selka::tessel::util
