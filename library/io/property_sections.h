#pragma once

// The binary form that the three property records share (Property, SecureProperty, XProperty):
// the number of sections, then each section's number, element count and elements. The records
// name their sections alike (`pros`, `ints`, `lngs`, `strs`, `bins`) and differ only in how a
// number or a text is held, which each names in a small table of static functions (`E` below):
//
//   Int(e), Long(e)          the value an element holds
//   TextBytes(e)             the bytes a text element is stored as
//   SetInt(e, v), SetLong(e, v), Text(s)
//                            storing a loaded value into an element, or making a text element
//   Ints(n), Longs(n)        a new section of n elements
//   LEGACY_SURPLUS_CHILDREN  whether the reader of older records loads a child record beyond the
//                            existing array before dropping it, so that its damage fails the load
//
// One reader and one writer serve all three, so the kinds cannot drift apart in the format.

#include <algorithm>
#include <cstdint>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/scope_guard.h"
#include "library/io/property.h"
#include "library/io/stream_util.h"

namespace selka::tessel::util::property_detail {

// The byte arrays copied one by one; a null entry raises NullPointerException.
Array<Array<int8_t>> CopyBins(const Array<Array<int8_t>>& data);
// The UTF-8 bytes of a text that must be present.
Array<int8_t> Utf8(const String& text);
// Before an absent section is made with the stored count: raises EOFException when the data
// cannot hold that many elements of the section's type.
void CheckSection(Ptr<java::io::InputStream> stream, int32_t type, int32_t size);

// Child records nest one load inside another. Real records nest a few levels; damaged data that
// nests deeper would exhaust the stack, so beyond MAX_NESTING a load raises EOFException.
class Nesting {
 public:
  static constexpr int32_t MAX_NESTING = 256;
  Nesting();
  ~Nesting();
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

// Each child record made afresh from one given (a copy, or a conversion from another kind); a
// null entry becomes an empty record.
template <class R, class P>
Array<Ref<R>> CopyChildren(const Array<Ref<P>>& data) {
  if (data.IsNull()) return nullptr;
  Array<Ref<R>> copy(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) copy[i] = New<R>(Ptr<P>(data[i]));
  return copy;
}

// Fills a record's five sections through its own SetData, each taking its own copy or conversion.
template <class R, class P, class I, class L, class S>
void SetSections(R& r, const Array<Ref<P>>& records, const I& ints, const L& lngs, const S& strs,
                 const Array<Array<int8_t>>& bins) {
  r.SetData(ints);
  r.SetData(lngs);
  r.SetData(strs);
  r.SetData(bins);
  r.SetData(records);
}

// Fills a record with a copy of another's sections, of its own kind or of another.
template <class R, class F>
void CopySections(R& r, const F& from) {
  SetSections(r, from.pros, from.ints, from.lngs, from.strs, from.bins);
}

// The child records each turned into a plain record; a null entry stays null.
template <class R>
Array<Ref<Property>> PlainChildren(const Array<Ref<R>>& children) {
  if (children.IsNull()) return nullptr;
  Array<Ref<Property>> plain(children.Length());
  for (int32_t i = 0; i < children.Length(); ++i) {
    plain[i] = children[i] == nullptr ? nullptr : children[i]->Get();
  }
  return plain;
}

// Loads a record from bytes through one of its stream readers, closing the stream also on
// failure.
template <class Load>
void LoadBytes(const Array<int8_t>& data, Load load) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(data);
  ScopeGuard close([&] { in->Close(); });
  load(Ptr<java::io::InputStream>(in));
}

// The element count of a section; 0 when it is absent or the number is not a section's.
template <class R>
int32_t SectionSize(const R& r, int32_t type) {
  switch (type) {
    case PropertyBase::TYPE_PRO:
      return r.pros.IsNull() ? 0 : r.pros.Length();
    case PropertyBase::TYPE_INT:
      return r.ints.IsNull() ? 0 : r.ints.Length();
    case PropertyBase::TYPE_LNG:
      return r.lngs.IsNull() ? 0 : r.lngs.Length();
    case PropertyBase::TYPE_STR:
      return r.strs.IsNull() ? 0 : r.strs.Length();
    case PropertyBase::TYPE_BIN:
      return r.bins.IsNull() ? 0 : r.bins.Length();
    default:
      return 0;
  }
}

// The elements of one section, without its number and count.
template <class E, class R>
void WriteSection(Ptr<java::io::OutputStream> os, const R& r, int32_t type) {
  const int32_t n = SectionSize(r, type);
  for (int32_t i = 0; i < n; ++i) {
    switch (type) {
      case PropertyBase::TYPE_PRO:
        StreamUtil::Write(os, r.pros[i]->ToByteArray(), true);
        break;
      case PropertyBase::TYPE_INT:
        StreamUtil::WriteInt(os, E::Int(r.ints[i]));
        break;
      case PropertyBase::TYPE_LNG:
        StreamUtil::WriteLong(os, E::Long(r.lngs[i]));
        break;
      case PropertyBase::TYPE_STR:
        StreamUtil::Write(os, E::TextBytes(r.strs[i]), true);
        break;
      case PropertyBase::TYPE_BIN:
        StreamUtil::Write(os, r.bins[i], true);
        break;
    }
  }
}

// The whole record: every section, absent ones with a count of 0.
template <class E, class R>
void WriteSections(Ptr<java::io::OutputStream> os, const R& r) {
  StreamUtil::WriteInt(os, PropertyBase::TYPE_NUM);
  for (int32_t type = 0; type < PropertyBase::TYPE_NUM; ++type) {
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, SectionSize(r, type));
    WriteSection<E>(os, r, type);
  }
}

// The whole record as bytes.
template <class E, class R>
Array<int8_t> RecordBytes(const R& r) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  ScopeGuard close([&] { out->Close(); });
  WriteSections<E>(out, r);
  return out->ToByteArray();
}

// Reads one stored section into the record. A section that the record lacks is made with the
// stored count, once the data is seen to hold that many elements; elements beyond an existing
// array are read and dropped. An unknown section number is passed over.
template <class E, class R>
void ReadSection(Ptr<java::io::InputStream> stream, R& r, int32_t type, int32_t size, bool legacy) {
  if (type < 0 || type >= PropertyBase::TYPE_NUM) return;
  const bool absent = (type == PropertyBase::TYPE_PRO && r.pros.IsNull()) ||
                      (type == PropertyBase::TYPE_INT && r.ints.IsNull()) ||
                      (type == PropertyBase::TYPE_LNG && r.lngs.IsNull()) ||
                      (type == PropertyBase::TYPE_STR && r.strs.IsNull()) ||
                      (type == PropertyBase::TYPE_BIN && r.bins.IsNull());
  if (absent) {
    CheckSection(stream, type, size);
    const int32_t n = std::max(size, 0);
    switch (type) {
      case PropertyBase::TYPE_PRO:
        r.pros = decltype(r.pros)(n);
        break;
      case PropertyBase::TYPE_INT:
        r.ints = E::Ints(n);
        break;
      case PropertyBase::TYPE_LNG:
        r.lngs = E::Longs(n);
        break;
      case PropertyBase::TYPE_STR:
        r.strs = decltype(r.strs)(n);
        break;
      case PropertyBase::TYPE_BIN:
        r.bins = Array<Array<int8_t>>(n);
        break;
    }
  }
  for (int32_t i = 0; i < size; ++i) {
    const bool inside = i < SectionSize(r, type);
    switch (type) {
      case PropertyBase::TYPE_PRO: {
        const Array<int8_t> bytes = StreamUtil::Read(stream, true);
        if (inside) {
          Ref<R> child = New<R>(Ptr<R>(r.pros[i]));
          child->Load(bytes);
          r.pros[i] = child;
        } else if constexpr (E::LEGACY_SURPLUS_CHILDREN) {
          if (legacy) New<R>()->Load_iOS_OLD(bytes);
        }
        break;
      }
      case PropertyBase::TYPE_INT: {
        const int32_t v = StreamUtil::ReadInt(stream);
        if (inside) E::SetInt(r.ints[i], v);
        break;
      }
      case PropertyBase::TYPE_LNG: {
        const int64_t v = StreamUtil::ReadLong(stream);
        if (inside) E::SetLong(r.lngs[i], v);
        break;
      }
      case PropertyBase::TYPE_STR: {
        const String text = StreamUtil::ReadString(stream);
        if (inside) r.strs[i] = E::Text(text);
        break;
      }
      case PropertyBase::TYPE_BIN: {
        const Array<int8_t> bytes = StreamUtil::Read(stream, true);
        if (inside) r.bins[i] = bytes;
        break;
      }
    }
  }
}

// Reads the stored sections into the record. The reader of older records (`legacy`) stops
// without error before a section when the data has run out.
template <class E, class R>
void ReadSections(Ptr<java::io::InputStream> stream, R& r, bool legacy) {
  const Nesting nesting;
  const int32_t sections = StreamUtil::ReadInt(stream);
  for (int32_t s = 0; s < sections; ++s) {
    if (legacy && stream->Available() <= 0) return;
    const int32_t type = StreamUtil::ReadInt(stream);
    const int32_t size = StreamUtil::ReadInt(stream);
    ReadSection<E>(stream, r, type, size, legacy);
  }
}

}  // namespace selka::tessel::util::property_detail
