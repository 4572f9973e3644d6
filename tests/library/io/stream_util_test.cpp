/*
 * Pins down the byte layout that StreamUtil writes and reads, and how it behaves on damaged or
 * short data. Numbers go high byte first unless a reader says otherwise, and a string or a
 * WriteArray array follows its length or count, with all bits set for null. Writing tests collect
 * their bytes through Written, and reading tests feed literal bytes through In. Trickle takes the
 * place of In where the stream must hide how much it holds. The deferred actions are static state,
 * so their test runs everything that it queues.
 */
#include "library/io/stream_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "library/core/java/io/data_input_stream.h"
#include "library/io/property.h"
#include "tests/library/io/bytes.h"

using namespace selka::tessel::util;
using selka::tessel::type::FixedFloat;
using selka::tessel::type::Point;

namespace {

using io_test::B;
using io_test::Hex;

// Writes with `write` and returns the bytes.
template <class F>
std::vector<int> Written(F write) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  // The cast fixes the argument's type, so a lambda that takes `auto os` is compiled for the base
  // stream, not for the byte array stream.
  write(Ptr<java::io::OutputStream>(out));
  // Hex gives each byte as 0 to 255. As plain int8_t values, 0xFF would compare as -1 with the
  // expected lists.
  return Hex(out->ToByteArray());
}

Ref<java::io::ByteArrayInputStream> In(const Array<int8_t>& bytes) {
  return New<java::io::ByteArrayInputStream>(bytes);
}

// A stream that, like one from the network, cannot say what it holds and hands out at most
// `piece` bytes a read.
class Trickle : public java::io::InputStream {
 public:
  Trickle(const Array<int8_t>& bytes, int32_t piece) : bytes_(bytes), piece_(piece) {}
  using java::io::InputStream::Read;
  int32_t Available() override { return 0; }
  // The mask keeps data apart from the end mark: a stored 0xFF is -1 as int8_t and comes out as
  // 255.
  int32_t Read() override { return next_ < bytes_.Length() ? bytes_[next_++] & 0xFF : -1; }
  int32_t Read(const Array<int8_t>& b, int32_t off, int32_t len) override {
    // The smallest of the request, the piece and the rest wins. With pieces of 700 and 1,000 bytes
    // left, a request for 1,000 gets 700, and the next one gets 300.
    const int32_t n = std::min({len, piece_, bytes_.Length() - next_});
    // A request for no bytes gets 0 even at the end; any other request there gets -1.
    if (n <= 0) return len == 0 ? 0 : -1;
    std::copy(bytes_.Data() + next_, bytes_.Data() + next_ + n, b.Data() + off);
    next_ += n;
    return n;
  }

 private:
  Array<int8_t> bytes_;
  int32_t piece_;
  // Both Read forms advance this one place, so single and block reads can be mixed.
  int32_t next_ = 0;
};

}  // namespace

TEST(StreamUtil, StringsAndByteArrays) {
  // A null string is stored as length -1 and an empty one as length 0, so the two stay distinct
  // when read back.
  EXPECT_EQ(Written([](auto os) { StreamUtil::WriteString(os, String()); }),
            (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Written([](auto os) { StreamUtil::WriteString(os, u""); }),
            (std::vector<int>{0, 0, 0, 0}));
  // The length counts UTF-8 bytes, not characters: this single letter takes two.
  EXPECT_EQ(Written([](auto os) { StreamUtil::WriteString(os, u"é"); }),
            (std::vector<int>{0, 0, 0, 2, 0xC3, 0xA9}));
  EXPECT_TRUE(StreamUtil::ReadString(In(B({0xFF, 0xFF, 0xFF, 0xFF}))).IsNull());
  EXPECT_EQ(StreamUtil::ReadString(In(B({0, 0, 0, 2, 0xC3, 0xA9}))), u"é");
  // A length of -1 gives null and 0 gives an empty array. Without a length, the read takes
  // everything up to the end of the stream.
  EXPECT_TRUE(StreamUtil::Read(In(B({1})), -1).IsNull());
  EXPECT_EQ(StreamUtil::Read(In(B({1})), 0).Length(), 0);
  EXPECT_EQ(Hex(StreamUtil::Read(In(B({1, 2, 3})))), (std::vector<int>{1, 2, 3}));
}

TEST(StreamUtil, NumbersAndOldFloats) {
  // A byte other than 0 is not enough for true: 2 reads as false.
  EXPECT_FALSE(StreamUtil::ReadBoolean(In(B({2}))));
  EXPECT_EQ(StreamUtil::ReadIntLE(In(B({1, 0, 0, 0}))), 1);
  // The result is wider than 16 bits, so 0xFFFE stays 65534 and does not turn into -2.
  EXPECT_EQ(StreamUtil::ReadUnsignedShort(In(B({0xFF, 0xFE}))), 0xFFFE);
  // The old form is an integer in ten-thousandths: 0x2710 is 10000 and gives 1.0, and 0xFFFFD8F0
  // is -10000 and gives -1.0.
  EXPECT_EQ(StreamUtil::ReadFloat_iOS_OLD(In(B({0, 0, 0x27, 0x10}))), 1.0f);
  EXPECT_EQ(StreamUtil::ReadFloat_iOS_OLD(In(B({0xFF, 0xFF, 0xD8, 0xF0}))), -1.0f);
  // There is no range check: 70000 is 0x11170, and only the low 16 bits, 0x1170, are written.
  EXPECT_EQ(Written([](auto os) { StreamUtil::WriteShort(os, 70000); }),
            (std::vector<int>{0x11, 0x70}));
}

TEST(StreamUtil, ArraysAndTheirCountWidths) {
  // The last argument is the width of the count in bytes. It does not touch the elements, which
  // take four bytes each here.
  EXPECT_EQ(Written([](auto os) {
              StreamUtil::WriteArray(os, Array<int32_t>::Of({1, 2}), 4);
            }),
            (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2}));
  // Null is a count of -1 in the chosen width, so a single 0xFF at width 1.
  EXPECT_EQ(Written([](auto os) { StreamUtil::WriteArray(os, Array<int32_t>(), 1); }),
            (std::vector<int>{0xFF}));
  auto writeOf = [](int32_t n, int32_t width) {
    return Written([&](auto os) { StreamUtil::WriteArray(os, Array<int8_t>(n), width); });
  };
  // 126 is the largest count at width 1, and with the count byte it makes 127 bytes. Width 2 ends
  // at 32766, which makes 32768 bytes with its two count bytes. One element more is refused, as
  // checked below.
  EXPECT_EQ(writeOf(126, 1).size(), 127u);
  EXPECT_EQ(writeOf(32766, 2).size(), 32768u);
  try {
    writeOf(127, 1);
    FAIL();
  } catch (const IllegalArgumentException& e) {
    EXPECT_EQ(e.Message(), u"StreamUtil.WriteArray : out of range 127 >= 127");
  }
  EXPECT_THROW(writeOf(32767, 2), IllegalArgumentException);
}

// Nested arrays take the outer count width in both directions.
TEST(StreamUtil, NestedArraysReadBackWithTheOuterWidth) {
  // In the expected bytes, 2 is the number of rows, 1 is the length of the first row, 0 and 7 are
  // its one short, and 0xFF is the null row.
  Array<Array<int16_t>> rows = Array<Array<int16_t>>::Of({Array<int16_t>::Of({7}), nullptr});
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteArray(out, rows, 1);
  EXPECT_EQ(Hex(out->ToByteArray()), (std::vector<int>{2, 1, 0, 7, 0xFF}));
  Array<Array<int16_t>> back = StreamUtil::ReadArray<Array<int16_t>>(In(out->ToByteArray()), 1);
  ASSERT_EQ(back.Length(), 2);
  EXPECT_EQ(back[0][0], 7);
  EXPECT_TRUE(back[1].IsNull());
}

TEST(StreamUtil, ReadArrayMergesIntoADestination) {
  // The destination's length of 3 sets how many values are kept. All five are still read, so the
  // stream stands at the 0x7F that follows them.
  Array<int32_t> dst = Array<int32_t>::Of({9, 9, 9});
  const Array<int8_t> five =
      B({0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0x7F});
  Ref<java::io::ByteArrayInputStream> in = In(five);
  EXPECT_EQ(StreamUtil::ReadArray(in, dst, 4), dst);
  EXPECT_EQ(dst[2], 3);
  EXPECT_EQ(in->Available(), 1);  // the surplus was consumed
  Array<int32_t> three = Array<int32_t>::Of({9, 9, 9});
  // With only two values stored, the third element keeps its old 9.
  StreamUtil::ReadArray(In(B({0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2})), three, 4);
  EXPECT_EQ(three[1], 2);
  EXPECT_EQ(three[2], 9);
  // A stream without even a count raises nothing and hands the destination back.
  EXPECT_EQ(StreamUtil::ReadArray(In(B({})), three, 4), three);
}

// Four bytes of damage must not demand gigabytes: the length is checked against the data.
TEST(StreamUtil, UntrustedLengthsEndInEndOfStreamWithoutTheAllocation) {
  try {
    // The length is 0x7FFFFFF0, or 2147483632, and just two bytes follow. The message must name
    // both numbers.
    StreamUtil::Read(In(B({0x7F, 0xFF, 0xFF, 0xF0, 1, 2})), true);
    FAIL();
  } catch (const EOFException& e) {
    EXPECT_EQ(e.Message(), u"request[2147483632] read[2]");
  }
  EXPECT_THROW(StreamUtil::ReadArray<int64_t>(In(B({0x7F, 0xFF, 0xFF, 0xF0, 1})), 4), EOFException);
  // The eight-byte count is the largest int64_t, so multiplying it by an element size above 1
  // would overflow.
  EXPECT_THROW(
      StreamUtil::ReadArray<String>(In(B({0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1})), 8),
      EOFException);
  // Only -1 means null. A length of -2 is treated as damage and ends in the same exception.
  EXPECT_THROW(StreamUtil::Read(In(B({0xFF, 0xFF, 0xFF, 0xFE})), true), EOFException);
  // Nested arrays that would cost no bytes once the data has ended.
  EXPECT_THROW(StreamUtil::ReadArray<Array<String>>(In(B({0x11, 0x0A, 0x0A, 0x0A})), 4),
               EOFException);
}

// A length that the stream cannot be seen to hold is read as the bytes arrive, whole or in
// pieces, and a stream that ends first still ends the read.
TEST(StreamUtil, LengthsBeyondWhatTheStreamShowsReadAsTheBytesArrive) {
  // The lengths include the empty payload and both sides of 1,024. The pieces run from single
  // bytes to 1 << 20, which is larger than any payload here and so hands out all that is asked
  // for.
  for (const int32_t length : {0, 1, 1023, 1024, 5000, 200000}) {
    for (const int32_t piece : {1, 700, 1 << 20}) {
      SCOPED_TRACE(testing::Message() << length << " bytes in pieces of " << piece);
      Array<int8_t> payload(length);
      // i * 7 alone repeats every 256 bytes. Adding i / 256 shifts each such stretch, so a block
      // copied to the wrong multiple of 256 shows up.
      for (int32_t i = 0; i < length; ++i) payload[i] = static_cast<int8_t>(i * 7 + i / 256);
      Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
      StreamUtil::Write(out, payload, true);
      const Array<int8_t> read = StreamUtil::Read(New<Trickle>(out->ToByteArray(), piece), true);
      EXPECT_EQ(Hex(read), Hex(payload));
      // Dropping the last byte must cut the payload, not the length in front of it. An empty
      // payload has only its length to cut, so it is left out.
      if (length > 0) {
        const Array<int8_t> all = out->ToByteArray();
        Array<int8_t> cut(all.Length() - 1);
        std::copy(all.Data(), all.Data() + cut.Length(), cut.Data());
        EXPECT_THROW(StreamUtil::Read(New<Trickle>(cut, piece), true), EOFException);
      }
    }
  }
}

// The typed readers take the bytes of an in-memory source at once: over a byte array, a data
// stream over one (nested too) and a stream that hands out one byte a read, they read the same
// values, leave the same place for the next read, and report a short stream the same way.
TEST(StreamUtil, TypedReadsAreTheSameOverEveryKindOfStream) {
  // In order, these are the int 0x12345678, the short -2, the byte -128, a 9 for the plain read,
  // and two bytes that are too few for another int.
  const Array<int8_t> bytes = B({0x12, 0x34, 0x56, 0x78, 0xFF, 0xFE, 0x80, 9, 0xAB, 0xCD});
  using Stream = Ref<java::io::InputStream>;
  // The list holds functions, not streams, so that each kind is built fresh and starts at the
  // first byte.
  const std::vector<std::pair<const char*, std::function<Stream()>>> streams = {
      {"byte array", [&] { return Stream(In(bytes)); }},
      {"data stream", [&] { return Stream(New<java::io::DataInputStream>(In(bytes))); }},
      {"nested data stream",
       [&] {
         return Stream(New<java::io::DataInputStream>(New<java::io::DataInputStream>(In(bytes))));
       }},
      {"trickle", [&] { return Stream(New<Trickle>(bytes, 1)); }},
  };
  for (const auto& [name, make] : streams) {
    SCOPED_TRACE(name);
    Stream in = make();
    EXPECT_EQ(StreamUtil::ReadInt(in), 0x12345678);
    EXPECT_EQ(StreamUtil::ReadShort(in), -2);
    EXPECT_EQ(StreamUtil::ReadByte(in), -128);
    EXPECT_EQ(in->Read(), 9);  // a single read goes on from the same place
    try {
      // Two of the four bytes are there. They are taken before the exception is raised, so the
      // next read finds the end.
      StreamUtil::ReadInt(in);
      FAIL();
    } catch (const EOFException& e) {
      EXPECT_EQ(e.Message(), u"request[4] read[2]");
    }
    EXPECT_EQ(in->Read(), -1);  // what was there is consumed
  }
  // A data stream's own reads and the typed readers share the place.
  Ref<java::io::DataInputStream> data = New<java::io::DataInputStream>(In(bytes));
  // The reads alternate between the two sides, so a reader with a place of its own would repeat or
  // skip bytes.
  EXPECT_EQ(data->ReadShort(), 0x1234);
  EXPECT_EQ(StreamUtil::ReadShort(data), 0x5678);
  EXPECT_EQ(data->ReadUnsignedByte(), 0xFF);
  EXPECT_EQ(StreamUtil::ReadUnsignedByte(data), 0xFE);
}

TEST(StreamUtil, TypeTableRows) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  EXPECT_TRUE(StreamUtil::WriteObject(out, FixedFloat::FromValue(123)));
  EXPECT_TRUE(StreamUtil::WriteObject(out, New<SecureInt>(-2)));
  EXPECT_TRUE(StreamUtil::WriteObject(out, Ref<SecureString>()));
  EXPECT_TRUE(StreamUtil::WriteObject(out, Point(1, 2, 3)));
  // A type without a row is refused with false and adds no bytes, as the expected list shows.
  // Reading such a type raises instead.
  EXPECT_FALSE(StreamUtil::WriteObject(out, std::string("x")));
  // 123 takes eight bytes, the secure -2 takes four, and the null string is a length of -1. The
  // point comes last, as a byte of 1 and three ints; WritePoint writes the twelve bytes of the
  // ints alone.
  EXPECT_EQ(
      Hex(out->ToByteArray()),
      (std::vector<int>{0,    0, 0, 0, 0, 0, 0, 0x7B, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF,
                        0xFF, 1, 0, 0, 0, 1, 0, 0,    0,    2,    0,    0,    0,    3}));
  Ref<java::io::ByteArrayInputStream> in = In(out->ToByteArray());
  EXPECT_EQ(StreamUtil::ReadObjectOf<FixedFloat>(in).Value(), 123);
  EXPECT_EQ(StreamUtil::ReadObjectOf<Ref<SecureInt>>(in)->Get(), -2);
  EXPECT_EQ(StreamUtil::ReadObjectOf<Ref<SecureString>>(in), nullptr);
  EXPECT_EQ(StreamUtil::ReadObjectOf<Point>(in), Point(1, 2, 3));
  EXPECT_THROW(StreamUtil::ReadObjectOf<std::string>(in), IllegalArgumentException);
}

TEST(StreamUtil, GeometryWritersIgnoreTheEmptyMark) {
  // The empty point is written as twelve zero bytes, so reading it back gives a point at zero that
  // is no longer empty.
  EXPECT_EQ(Written([](auto os) { StreamUtil::WritePoint(os, Point::Null); }),
            std::vector<int>(12, 0));
  EXPECT_FALSE(StreamUtil::ReadPoint(In(Array<int8_t>(12))).IsEmpty());
  // Here null is a leading 1, not a count of -1. An array starts with 0, then has the outer count,
  // and for each row its length and values: 0, then 1, 1 and 5 as ints.
  EXPECT_EQ(Written([](auto os) { StreamUtil::WriteDoubleIntArray(os, nullptr); }),
            (std::vector<int>{1}));
  EXPECT_EQ(Written([](auto os) {
              StreamUtil::WriteDoubleIntArray(os, Array<Array<int32_t>>::Of({Array<int>::Of({5})}));
            }),
            (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5}));
}

// Each geometry writer lays out a value as the value's own Serialize does: its fields in order,
// each as an int or a float by the value's type.
TEST(StreamUtil, GeometryWritersLayOutTheFieldsAsTheValuesDo) {
  using namespace selka::tessel::type;
  // Writes the value both ways and compares the bytes. The fields of each value below all differ,
  // so two swapped fields cannot go unnoticed.
  auto same = [](auto write, const auto& v) {
    EXPECT_EQ(Written([&](auto os) { write(os, v); }), Written([&](auto os) { v.Serialize(os); }))
        << v.ToString().ToUtf8();
  };
  same([](auto os, const Point& v) { StreamUtil::WritePoint(os, v); }, Point(1, -2, 3));
  same([](auto os, const PointF& v) { StreamUtil::WritePointF(os, v); }, PointF(1.5f, -2, 0.25f));
  same([](auto os, const Location& v) { StreamUtil::WriteLocation(os, v); }, Location(4, 5, -6));
  same([](auto os, const Circle& v) { StreamUtil::WriteCircle(os, v); }, Circle(1, 2, 3, 4));
  same([](auto os, const CircleF& v) { StreamUtil::WriteCircleF(os, v); },
       CircleF(1, 2.5f, 3, 0.5f));
  same([](auto os, const Cylinder& v) { StreamUtil::WriteCylinder(os, v); },
       Cylinder(1, 2, 3, 4, 5));
  same([](auto os, const CylinderF& v) { StreamUtil::WriteCylinderF(os, v); },
       CylinderF(1, 2, 3, 4.5f, -5));
  same([](auto os, const Rect& v) { StreamUtil::WriteRect(os, v); }, Rect(1, 2, 30, 40));
  same([](auto os, const RectF& v) { StreamUtil::WriteRectF(os, v); }, RectF(1, 2, 3.25f, 4));
  same([](auto os, const Size& v) { StreamUtil::WriteSize(os, v); }, Size(7, -8));
  same([](auto os, const SizeF& v) { StreamUtil::WriteSizeF(os, v); }, SizeF(7.5f, 8));
}

TEST(StreamUtil, DeferredActionsRunInOrderAndNest) {
  std::vector<int> ran;
  // The actions hold references to `ran`, so all of them must run before this test returns.
  StreamUtil::AddFinalDeserialize([&] {
    ran.push_back(1);
    StreamUtil::AddFinalDeserialize([&] { ran.push_back(3); });
  });
  StreamUtil::PushFinalDeserialize();
  StreamUtil::AddFinalDeserialize([&] { ran.push_back(2); });
  StreamUtil::PopFinalDeserialize();
  StreamUtil::ExecuteFinalDeserialize();
  // The inner level's 2 comes first although it was added after the outer action. Then 1 runs, and
  // the 3 that it adds while running is still carried out.
  EXPECT_EQ(ran, (std::vector<int>{2, 1, 3}));
  StreamUtil::PopFinalDeserialize();  // an empty stack does nothing
}
