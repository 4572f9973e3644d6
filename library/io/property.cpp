#include "library/io/property.h"

#include <string>

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/stream_util.h"

namespace selka::tessel::util {

namespace {

// The smallest stored element of each section: a number, or the length in front of a blob.
constexpr int32_t MIN_BYTES[PropertyBase::TYPE_NUM] = {4, 4, 8, 4, 4};

Array<int8_t> Utf8(const String& text) {
  if (text.IsNull()) throw NullPointerException(u"Property : a text is null");
  const std::string utf8 = text.ToUtf8();
  Array<int8_t> bytes(static_cast<int32_t>(utf8.size()));
  std::copy(utf8.begin(), utf8.end(), bytes.Data());
  return bytes;
}

Array<Array<int8_t>> CopyBins(const Array<Array<int8_t>>& data) {
  if (data.IsNull()) return nullptr;
  Array<Array<int8_t>> copy(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) {
    if (data[i].IsNull()) throw NullPointerException(u"Property.SetData : a byte array is null");
    copy[i] = data[i].Clone();
  }
  return copy;
}

}  // namespace

namespace property_detail {

void CheckCount(Ptr<java::io::InputStream> stream, int32_t count, int32_t elementBytes) {
  const int64_t needed = int64_t{count} * elementBytes;
  const int64_t available = stream->Available();
  if (count < 0 || needed > available) {
    throw EOFException(String::FromUtf8("request[" + std::to_string(needed) + "] read[" +
                                        std::to_string(available) + "]"));
  }
}

}  // namespace property_detail

String PropertyBase::GetTypeTag(int32_t type) {
  switch (type) {
    case TYPE_PRO:
      return u"pro";
    case TYPE_INT:
      return u"int";
    case TYPE_LNG:
      return u"lng";
    case TYPE_STR:
      return u"str";
    case TYPE_BIN:
      return u"bin";
    default:
      return nullptr;
  }
}

Property::Property(const Array<Ref<Property>>& records, const Array<int32_t>& intValues,
                   const Array<int64_t>& longValues, const Array<String>& texts,
                   const Array<Array<int8_t>>& blobs) {
  SetData(intValues);
  SetData(longValues);
  SetData(texts);
  SetData(blobs);
  SetData(records);
}

Property::Property(Ptr<Property> property) {
  if (property == nullptr) return;
  SetData(property->ints);
  SetData(property->lngs);
  SetData(property->strs);
  bins = CopyBins(property->bins);
  SetData(property->pros);
}

void Property::SetData(const Array<Array<int8_t>>& data) { bins = CopyBins(data); }

void Property::SetData(const Array<Ref<Property>>& data) {
  if (data.IsNull()) {
    pros = nullptr;
    return;
  }
  Array<Ref<Property>> copy(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) copy[i] = New<Property>(Ptr<Property>(data[i]));
  pros = copy;
}

int32_t Property::Size(int32_t type) const {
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

void Property::Write(Ptr<java::io::OutputStream> os, int32_t type) const {
  const int32_t n = Size(type);
  for (int32_t i = 0; i < n; ++i) {
    switch (type) {
      case TYPE_PRO:
        StreamUtil::Write(os, pros[i]->ToByteArray(), true);
        break;
      case TYPE_INT:
        StreamUtil::WriteInt(os, ints[i]);
        break;
      case TYPE_LNG:
        StreamUtil::WriteLong(os, lngs[i]);
        break;
      case TYPE_STR:
        StreamUtil::Write(os, Utf8(strs[i]), true);
        break;
      case TYPE_BIN:
        StreamUtil::Write(os, bins[i], true);
        break;
    }
  }
}

void Property::ToByteArray(Ptr<java::io::OutputStream> os) const {
  StreamUtil::WriteInt(os, TYPE_NUM);
  for (int32_t type = 0; type < TYPE_NUM; ++type) {
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, Size(type));
    Write(os, type);
  }
}

Array<int8_t> Property::ToByteArray() {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  ToByteArray(out);
  out->Close();
  return out->ToByteArray();
}

void Property::Load(const Array<int8_t>& data) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  ScopeGuard close([&] { in->Close(); });
  Load(in);
}

void Property::Load(Ptr<java::io::InputStream> stream) { LoadSections(stream, false); }

void Property::Load_iOS_OLD(const Array<int8_t>& data) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  ScopeGuard close([&] { in->Close(); });
  Load_iOS_OLD(in);
}

void Property::Load_iOS_OLD(Ptr<java::io::InputStream> stream) { LoadSections(stream, true); }

void Property::LoadSections(Ptr<java::io::InputStream> stream, bool stopAtEnd) {
  const int32_t sections = StreamUtil::ReadInt(stream);
  for (int32_t s = 0; s < sections; ++s) {
    if (stopAtEnd && stream->Available() <= 0) return;
    const int32_t type = StreamUtil::ReadInt(stream);
    const int32_t size = StreamUtil::ReadInt(stream);
    Read(stream, type, size, nullptr);
  }
}

// A section that the record lacks is made with the stored count, once the data is seen to hold
// that many elements; elements beyond an existing array are read and dropped.
void Property::Read(Ptr<java::io::InputStream> stream, int32_t type, int32_t size, Ptr<Object>) {
  if (type < 0 || type >= TYPE_NUM) return;
  if (size > 0 && Size(type) == 0) {
    const bool absent = (type == TYPE_PRO && pros.IsNull()) ||
                        (type == TYPE_INT && ints.IsNull()) ||
                        (type == TYPE_LNG && lngs.IsNull()) ||
                        (type == TYPE_STR && strs.IsNull()) || (type == TYPE_BIN && bins.IsNull());
    if (absent) property_detail::CheckCount(stream, size, MIN_BYTES[type]);
  }
  switch (type) {
    case TYPE_PRO:
      if (pros.IsNull()) pros = Array<Ref<Property>>(std::max(size, 0));
      break;
    case TYPE_INT:
      if (ints.IsNull()) ints = Array<int32_t>(std::max(size, 0));
      break;
    case TYPE_LNG:
      if (lngs.IsNull()) lngs = Array<int64_t>(std::max(size, 0));
      break;
    case TYPE_STR:
      if (strs.IsNull()) strs = Array<String>(std::max(size, 0));
      break;
    case TYPE_BIN:
      if (bins.IsNull()) bins = Array<Array<int8_t>>(std::max(size, 0));
      break;
  }
  for (int32_t i = 0; i < size; ++i) {
    const bool inside = i < Size(type);
    switch (type) {
      case TYPE_PRO: {
        const Array<int8_t> bytes = StreamUtil::Read(stream, true);
        if (!inside) break;
        Ref<Property> child = New<Property>(Ptr<Property>(pros[i]));
        child->Load(bytes);
        pros[i] = child;
        break;
      }
      case TYPE_INT: {
        const int32_t v = StreamUtil::ReadInt(stream);
        if (inside) ints[i] = v;
        break;
      }
      case TYPE_LNG: {
        const int64_t v = StreamUtil::ReadLong(stream);
        if (inside) lngs[i] = v;
        break;
      }
      case TYPE_STR: {
        const String text = StreamUtil::ReadString(stream);
        if (inside) strs[i] = text;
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

void Property::DisposeBin() {
  if (bins.IsNull()) return;
  for (Array<int8_t>& bin : bins) bin = Array<int8_t>(0);
}

Ref<Property> Property::ToProperty() { return New<Property>(Ptr<Property>(this)); }

}  // namespace selka::tessel::util
