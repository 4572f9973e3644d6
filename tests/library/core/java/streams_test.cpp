/*
 * Checks the byte layout that the data streams write and read, and how the memory, base and
 * wrapping streams behave at their ends. A typed reader or writer sits on another stream and moves
 * that stream's position, so several tests look at both. Expected bytes are given as ints from 0
 * to 255, and small helpers turn them into signed arrays and back. End of data shows as -1 from
 * InputStream's plain reads but as an EOFException from the typed ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/wrapped_system_stream.h"
#include "tests/library/core/byte_list.h"

using namespace java::io;

namespace {

using core_test::Bytes;

// Goes through uint8_t so that a stored -1 reads as 255, not as a negative int.
std::vector<int> Of(const Array<int8_t>& a) {
  std::vector<int> v;
  for (int8_t b : a) v.push_back(static_cast<uint8_t>(b));
  return v;
}

// Takes the bytes without a flush or close, so the writer must not hold any back.
template <typename Write>
std::vector<int> Written(Write write) {
  Ref<ByteArrayOutputStream> bytes = New<ByteArrayOutputStream>();
  Ref<DataOutputStream> out = New<DataOutputStream>(bytes);
  write(*out);
  return Of(bytes->ToByteArray());
}

Ref<DataInputStream> Reader(std::initializer_list<int> values) {
  return New<DataInputStream>(New<ByteArrayInputStream>(Bytes(values)));
}

}  // namespace

TEST(DataOutputStream, WritesBigEndianBytes) {
  // 70000 is 0x11170; only the low 16 bits, 0x1170, are written.
  EXPECT_EQ(Written([](DataOutputStream& o) { o.WriteShort(70000); }),
            (std::vector<int>{0x11, 0x70}));
  EXPECT_EQ(Written([](DataOutputStream& o) { o.WriteInt(1); }), (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(Written([](DataOutputStream& o) { o.WriteFloat(1.0f); }),
            (std::vector<int>{0x3F, 0x80, 0, 0}));
  EXPECT_EQ(Written([](DataOutputStream& o) { o.WriteLong(-2); }),
            (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(Written([](DataOutputStream& o) { o.WriteDouble(-0.5); }),
            (std::vector<int>{0xBF, 0xE0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Written([](DataOutputStream& o) {
              o.WriteBoolean(true);
              o.WriteBoolean(false);
              o.WriteByte(0x1FF);
              o.WriteChar(0x3042);
            }),
            (std::vector<int>{1, 0, 0xFF, 0x30, 0x42}));
  EXPECT_EQ(Written([](DataOutputStream& o) { o.WriteUTF(u""); }), (std::vector<int>{0, 0}));
  // The two-byte count in front of a text counts encoded bytes, not characters: one character here
  // gives a count of 2.
  EXPECT_EQ(Written([](DataOutputStream& o) { o.WriteUTF(u"\u00e9"); }),
            (std::vector<int>{0, 2, 0xC3, 0xA9}));
}

TEST(DataOutputStream, RefusesATextTooLongForItsCount) {
  Ref<ByteArrayOutputStream> bytes = New<ByteArrayOutputStream>();
  Ref<DataOutputStream> out = New<DataOutputStream>(bytes);
  out->WriteUTF(String::FromUtf8(std::string(65535, 'a')));
  // 65,535 is the largest count two bytes can hold; with the count itself that makes 65,537 bytes.
  EXPECT_EQ(bytes->Size(), 65537);
  EXPECT_THROW(out->WriteUTF(String::FromUtf8(std::string(65536, 'a'))), IllegalArgumentException);
  // Three bytes per unit: 21,846 units are 65,538 bytes.
  EXPECT_THROW(out->WriteUTF(String::FromUtf16(std::u16string(21846, u'\u3042'))),
               IllegalArgumentException);
  // The size has not moved, so a refused text leaves not even its count behind.
  EXPECT_EQ(bytes->Size(), 65537);
}

TEST(DataInputStream, ReadsWhatTheWriterWrote) {
  // In order: short 11 70, int 0 0 0 1, float 3F 80 0 0, boolean 2, two FF bytes, char 30 42,
  // little-endian int 1 0 0 0, and a text with the count 0 2.
  Ref<DataInputStream> in = Reader({0x11, 0x70, 0,    0, 0, 1, 0x3F, 0x80, 0, 0,    2,   0xFF,
                                    0xFF, 0x30, 0x42, 1, 0, 0, 0,    0,    2, 0xC3, 0xA9});
  EXPECT_EQ(in->ReadShort(), 0x1170);
  EXPECT_EQ(in->ReadInt(), 1);
  EXPECT_EQ(in->ReadFloat(), 1.0f);
  EXPECT_TRUE(in->ReadBoolean());  // any byte but 0
  EXPECT_EQ(in->ReadByte(), -1);
  EXPECT_EQ(in->ReadUnsignedByte(), 255);
  EXPECT_EQ(in->ReadChar(), u'\u3042');
  EXPECT_EQ(in->ReadIntLE(), 1);
  EXPECT_EQ(in->ReadUTF(), u"\u00e9");
  EXPECT_EQ(in->Read(), -1);
}

TEST(DataInputStream, TruncatedDataIsAnEndOfStreamError) {
  struct Case {
    const char* what;
    std::vector<int> bytes;
    std::function<void(DataInputStream&)> read;
  };
  // Each case stops before or inside its value. The huge text claims 65,535 bytes and brings one,
  // so a reader can't take the count as the number of bytes present.
  const std::vector<Case> cases = {
      {"int", {1, 2, 3}, [](DataInputStream& in) { in.ReadInt(); }},
      {"long", {1, 2, 3, 4, 5, 6, 7}, [](DataInputStream& in) { in.ReadLong(); }},
      {"float", {0x3F, 0x80}, [](DataInputStream& in) { in.ReadFloat(); }},
      {"double", {0x3F, 0xF0, 0, 0}, [](DataInputStream& in) { in.ReadDouble(); }},
      {"text length", {0}, [](DataInputStream& in) { in.ReadUTF(); }},
      {"text", {0, 3, 0x41, 0x42}, [](DataInputStream& in) { in.ReadUTF(); }},
      {"a huge text", {0xFF, 0xFF, 0x41}, [](DataInputStream& in) { in.ReadUTF(); }},
      {"fully", {1, 2}, [](DataInputStream& in) { in.ReadFully(Array<int8_t>(3)); }},
      {"boolean", {}, [](DataInputStream& in) { in.ReadBoolean(); }},
  };
  for (const Case& c : cases) {
    Array<int8_t> bytes(static_cast<int32_t>(c.bytes.size()));
    for (size_t i = 0; i < c.bytes.size(); ++i)
      bytes[static_cast<int32_t>(i)] = static_cast<int8_t>(c.bytes[i]);
    Ref<DataInputStream> in = New<DataInputStream>(New<ByteArrayInputStream>(bytes));
    EXPECT_THROW(c.read(*in), EOFException) << c.what;
  }
}

// A typed reader over a byte array reads the array where it lies, and still shares the array
// stream's position with every other read of that stream: the values, the marks and the end in
// the middle of a value, which consumes what was there, are those of a reader over any stream.
TEST(DataInputStream, ReadsAByteArrayInPlaceAsItReadsAnyStream) {
  // After the short and the text, source stands at 6; its own Read takes the 9 and leaves it at 7,
  // where the mark is set. ReadInt then reaches 11, Reset returns to 7, and ReadShort leaves two
  // bytes for ReadLong, which needs eight.
  const Array<int8_t> bytes = Bytes({0x12, 0x34, 0, 2, 0x41, 0x42, 9, 8, 7, 6, 5});
  const auto run = [](Ptr<InputStream> source) {
    Ref<DataInputStream> in = New<DataInputStream>(source);
    std::vector<int64_t> seen;
    seen.push_back(in->ReadShort());
    seen.push_back(in->ReadUTF() == u"AB");
    seen.push_back(source->Read());
    seen.push_back(source->Position());
    // The limit of 0 does not drop the mark, though four bytes are read before Reset.
    source->Mark(0);
    seen.push_back(in->ReadInt());
    source->Reset();
    seen.push_back(in->ReadShort());
    try {
      in->ReadLong();
    } catch (const EOFException&) {
      seen.push_back(-1);
    }
    seen.push_back(source->Position());
    seen.push_back(in->Read());
    return seen;
  };
  const std::vector<int64_t> expected = {0x1234, 1, 9, 7, 0x08070605, 0x0807, -1, 11, -1};
  EXPECT_EQ(run(New<ByteArrayInputStream>(bytes)), expected);
  EXPECT_EQ(run(InputStream::Wrap(New<MemoryStream>(bytes, 0, bytes.Length()))), expected);
  // A window of the array reads only its own bytes.
  Ref<DataInputStream> window = New<DataInputStream>(New<ByteArrayInputStream>(bytes, 6, 3));
  EXPECT_EQ(window->ReadShort(), 0x0908);
  EXPECT_THROW(window->ReadShort(), EOFException);
}

TEST(DataInputStream, ReadFullyFillsTheRange) {
  Ref<DataInputStream> in = Reader({1, 2, 3, 4});
  Array<int8_t> b(5);
  in->ReadFully(b, 1, 3);
  EXPECT_EQ(Of(b), (std::vector<int>{0, 1, 2, 3, 0}));
  in->ReadFully(b, 0, 0);
  // Only one byte is left to read, so the range error has to win over the end of the stream.
  EXPECT_THROW(in->ReadFully(b, 4, 2), IndexOutOfBoundsException);
}

TEST(DataInputStream, ClosingClosesTheStreamRead) {
  Ref<ByteArrayInputStream> bytes = New<ByteArrayInputStream>(Bytes({1, 2}));
  Ref<DataInputStream> in = New<DataInputStream>(bytes);
  in->Close();
  EXPECT_THROW(bytes->Read(), IOException);
}

TEST(ByteArrayStreams, EdgesOfTheMemoryStreams) {
  Ref<ByteArrayInputStream> empty = New<ByteArrayInputStream>(Array<int8_t>(0));
  Array<int8_t> buf(4);
  EXPECT_EQ(empty->Available(), 0);
  EXPECT_EQ(empty->Read(), -1);
  EXPECT_EQ(empty->Read(buf), -1);
  EXPECT_EQ(empty->Skip(10), 0);

  Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(Bytes({9, 8, 7, 6, 5}), 1, 3);
  // A subclass that uses the base class's array read gets 0 for the same request, as the Counting
  // test below shows.
  EXPECT_EQ(in->Read(buf, 0, 0), -1);  // nothing asked, nothing delivered
  EXPECT_TRUE(in->MarkSupported());
  EXPECT_EQ(in->Read(), 8);
  in->Mark(0);
  EXPECT_EQ(in->Read(), 7);
  EXPECT_EQ(in->Available(), 1);
  in->Reset();
  // The window holds 8, 7, 6 and the reset goes back to the 7, so two of the four bytes asked for
  // arrive and the rest of buf stays 0.
  EXPECT_EQ(in->Read(buf, 0, 4), 2);
  EXPECT_EQ(Of(buf), (std::vector<int>{7, 6, 0, 0}));

  Ref<ByteArrayOutputStream> out = New<ByteArrayOutputStream>(2);
  out->Write(Bytes({0xE3, 0x81, 0x82}));
  // Only the low byte is kept: 0x141 writes 0x41, the letter A.
  out->Write(0x141);
  out->Close();
  const Array<int8_t> first = out->ToByteArray();
  const Array<int8_t> second = out->ToByteArray();
  // Comparing arrays with == asks whether they are the same array, so the two calls must hand out
  // separate copies.
  EXPECT_FALSE(first == second);
  EXPECT_EQ(Of(first), Of(second));
  EXPECT_EQ(out->ToString(), u"\u3042A");
  out->Reset();
  EXPECT_EQ(out->Size(), 0);
}

TEST(InputStream, VersionStack) {
  Ref<InputStream> in = New<InputStream>();
  in->SetVersion(7);
  // Nothing has been pushed yet, so this pop leaves the version alone.
  in->PopVersion();
  EXPECT_EQ(in->Version(), 7);
  in->PushVersion(3);
  in->PushVersion(5);
  in->PopVersion();
  EXPECT_EQ(in->Version(), 3);
  in->PopVersion();
  // Popping the last pushed version gives 0, not the 7 set before the pushes.
  EXPECT_EQ(in->Version(), 0);
}

TEST(InputStream, BaseStreamsWithoutAWrappedStream) {
  Ref<InputStream> in = New<InputStream>();
  EXPECT_THROW(in->Read(), UnsupportedOperationException);
  EXPECT_THROW(in->Reset(), IOException);
  EXPECT_THROW(in->Position(), UnsupportedOperationException);
  EXPECT_FALSE(in->MarkSupported());
  Ref<OutputStream> out = New<OutputStream>();
  EXPECT_THROW(out->Write(1), UnsupportedOperationException);
}

// A stream that implements Read() itself, as the library's own list streams do.
class Counting : public InputStream {
 public:
  using InputStream::Read;
  // Yields 0, 1, 2 and then -1 on every later call.
  int32_t Read() override { return next_ < 3 ? next_++ : -1; }

 private:
  int32_t next_ = 0;
};

TEST(InputStream, ASubclassReadsThroughItsOwnRead) {
  Ref<Counting> in = New<Counting>();
  Array<int8_t> buf(4);
  EXPECT_EQ(in->Read(buf, 0, 0), 0);
  EXPECT_EQ(in->Read(buf, 1, 2), 2);
  EXPECT_EQ(Of(buf), (std::vector<int>{0, 0, 1, 0}));
  // One byte, the 2, is stored before the end, yet the result is -1 and not 1, so the caller can't
  // learn from it how much of the buffer was filled.
  EXPECT_EQ(in->Read(buf, 0, 4), -1);  // the end came first; what was read stays
  EXPECT_EQ(buf[0], 2);
  EXPECT_EQ(in->Skip(5), 0);
}

TEST(WrappedSystemStream, CountsTheBytesPassed) {
  Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(Bytes({1, 2, 3, 4}));
  Ref<WrappedSystemStream> adapter = in->GetWrappedStream();
  Array<int8_t> buf(2);
  EXPECT_EQ(adapter->Read(buf, 0, 2), 2);
  EXPECT_EQ(adapter->ReadByte(), 3);
  EXPECT_EQ(adapter->Position(), 3);  // the memory stream's own position
  EXPECT_EQ(adapter->position, 3);
  EXPECT_THROW(adapter->Length(), UnsupportedOperationException);
  // Setting the position moves the stream below, here from 3 back to 1, so the next byte is the 2.
  adapter->SetPosition(1);
  EXPECT_EQ(adapter->ReadByte(), 2);
  EXPECT_EQ(adapter->Read(buf, 0, 2), 2);
  // The adapter reports the end as 0, where InputStream reports -1.
  EXPECT_EQ(adapter->Read(buf, 0, 2), 0);
}
