/*
 * Implements the plain property record by passing its loading, saving and copying to the shared
 * section templates, with PlainElements telling them how numbers and texts are held. It also
 * defines the helpers that those templates call to check counts, copy bytes and limit nesting. A
 * load from bytes goes through LoadBytes to the stream reader and ReadSections, which comes back
 * into Load for child records.
 */
#include "library/io/property.h"

#include <string>

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/property_sections.h"
#include "library/io/stream_util.h"

namespace selka::tessel::util {

namespace property_detail {

namespace {
// The smallest stored element of each section: a number, or the length in front of a blob.
constexpr int32_t MIN_BYTES[PropertyBase::TYPE_NUM] = {4, 4, 8, 4, 4};
// Kept per thread, so loads on different threads do not use up each other's levels.
thread_local int32_t depth = 0;
}  // namespace

void CheckCount(Ptr<java::io::InputStream> stream, int32_t count, int32_t elementBytes) {
  // Multiplied in 64 bits: 2147483647 elements of 8 bytes need 17179869176 bytes, which an int32
  // cannot hold.
  const int64_t needed = int64_t{count} * elementBytes;
  const int64_t available = stream->Available();
  // A negative count makes `needed` negative too, which would pass the size test, so it is tested
  // by itself.
  if (count < 0 || needed > available) {
    throw EOFException(String::FromUtf8("request[" + std::to_string(needed) + "] read[" +
                                        std::to_string(available) + "]"));
  }
}

// The type indexes MIN_BYTES and must be 0 to 4; ReadSection turns other numbers away first. The
// check is only a lower bound: 10 texts pass with 40 bytes left, though their contents may need
// more.
void CheckSection(Ptr<java::io::InputStream> stream, int32_t type, int32_t size) {
  if (size > 0) CheckCount(stream, size, MIN_BYTES[type]);
}

// Cloning only the outer array would leave both records sharing the inner ones. The caller assigns
// the result after the loop has finished, so a null entry leaves its old section in place.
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

Nesting::Nesting() {
  // Thrown before the increment, because a constructor that throws gets no destructor call to undo
  // it. 256 nested loads succeed and the next one fails.
  if (depth >= MAX_NESTING) throw EOFException(u"Property : records nested too deep");
  ++depth;
}

Nesting::~Nesting() { --depth; }

}  // namespace property_detail

namespace {

// The plain record holds its numbers and texts as they are.
struct PlainElements {
  // A surplus child is read as bytes and dropped without being parsed, so damage inside it goes
  // unnoticed.
  static constexpr bool LEGACY_SURPLUS_CHILDREN = false;
  static int32_t Int(int32_t v) { return v; }
  static int64_t Long(int64_t v) { return v; }
  static Array<int8_t> TextBytes(const String& text) { return property_detail::Utf8(text); }
  static void SetInt(int32_t& e, int32_t v) { e = v; }
  static void SetLong(int64_t& e, int64_t v) { e = v; }
  static String Text(const String& text) { return text; }
  static Array<int32_t> Ints(int32_t n) { return Array<int32_t>(n); }
  static Array<int64_t> Longs(int32_t n) { return Array<int64_t>(n); }
};

}  // namespace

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
  property_detail::SetSections(*this, records, intValues, longValues, texts, blobs);
}

Property::Property(Ptr<Property> property) {
  if (property != nullptr) property_detail::CopySections(*this, *property);
}

void Property::SetData(const Array<Array<int8_t>>& data) { bins = property_detail::CopyBins(data); }

void Property::SetData(const Array<Ref<Property>>& data) {
  pros = property_detail::CopyChildren<Property>(data);
}

int32_t Property::Size(int32_t type) const { return property_detail::SectionSize(*this, type); }

void Property::Write(Ptr<java::io::OutputStream> os, int32_t type) const {
  property_detail::WriteSection<PlainElements>(os, *this, type);
}

void Property::ToByteArray(Ptr<java::io::OutputStream> os) const {
  property_detail::WriteSections<PlainElements>(os, *this);
}

Array<int8_t> Property::ToByteArray() { return property_detail::RecordBytes<PlainElements>(*this); }

void Property::Load(const Array<int8_t>& data) {
  property_detail::LoadBytes(data, [this](Ptr<java::io::InputStream> in) { Load(in); });
}

void Property::Load(Ptr<java::io::InputStream> stream) {
  property_detail::ReadSections<PlainElements>(stream, *this, false);
}

void Property::Load_iOS_OLD(const Array<int8_t>& data) {
  property_detail::LoadBytes(data, [this](Ptr<java::io::InputStream> in) { Load_iOS_OLD(in); });
}

// The flag applies to this record's own sections. Children that fit the existing array are still
// read through Load, which does not accept an early end.
void Property::Load_iOS_OLD(Ptr<java::io::InputStream> stream) {
  property_detail::ReadSections<PlainElements>(stream, *this, true);
}

void Property::Read(Ptr<java::io::InputStream> stream, int32_t type, int32_t size, Ptr<Object>) {
  property_detail::ReadSection<PlainElements>(stream, *this, type, size, false);
}

void PropertyBase::DisposeBin() {
  if (bins.IsNull()) return;
  // Each entry becomes a zero-length array and not null, so that CopyBins still accepts the
  // section.
  for (Array<int8_t>& bin : bins) bin = Array<int8_t>(0);
}

// The result is a deep copy, so changing it leaves this record alone.
Ref<Property> Property::ToProperty() { return New<Property>(Ptr<Property>(this)); }

}  // namespace selka::tessel::util
