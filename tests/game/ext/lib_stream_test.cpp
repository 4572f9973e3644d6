/*
 * Fixes the byte layout of the arrays that Lib writes to a stream and reads back. An array is a
 * flag byte, then, unless it is null, a big-endian four-byte count and the elements; arrays of
 * arrays nest the same layout. Written captures what a writer produces and Reader feeds bytes to a
 * reader, so the layout is checked against literal bytes as well as by round trips. Damaged input
 * must end in EOFException.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ext/ex_int.h"
#include "game/ext/ex_long.h"
#include "game/ext/lib.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

using marrowtide::ext::util::ExInt;
using marrowtide::ext::util::ExLong;
using marrowtide::ext::util::Lib;

namespace {

using Bytes = std::vector<uint8_t>;

// Hands a fresh memory stream to the callback and returns what it wrote. The bytes are turned
// unsigned so that they compare with literals such as 0xC8.
template <typename Write>
Bytes Written(Write write) {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  write(os);
  Array<int8_t> bytes = os->ToByteArray();
  Bytes out;
  for (int8_t b : bytes) out.push_back(static_cast<uint8_t>(b));
  return out;
}

Ref<java::io::ByteArrayInputStream> Reader(const Bytes& bytes) {
  Array<int8_t> data(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    data[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  return New<java::io::ByteArrayInputStream>(data);
}

// Copies the elements out, because == on two Arrays tells whether they are the same array, not
// whether their contents match.
template <typename T>
std::vector<T> Values(const Array<T>& a) {
  return std::vector<T>(a.begin(), a.end());
}

}  // namespace

TEST(LibArrays, IntArrayBytes) {
  EXPECT_EQ(Written([](auto os) { Lib::WriteIntArray(os, nullptr); }), (Bytes{1}));
  EXPECT_EQ(Written([](auto os) { Lib::WriteIntArray(os, Array<int32_t>(0)); }),
            (Bytes{0, 0, 0, 0, 0}));
  // Flag 0, count 2, then 1 and -1 in four bytes apiece.
  const Bytes pair{0, 0, 0, 0, 2, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Written([](auto os) { Lib::WriteIntArray(os, Array<int32_t>::Of({1, -1})); }), pair);
  EXPECT_EQ(Values(Lib::ReadIntArray(Reader(pair))), (std::vector<int32_t>{1, -1}));

  // An empty array must stay distinct from null: it has flag 0 and count 0, while null is the flag
  // alone.
  Array<int32_t> empty = Lib::ReadIntArray(Reader({0, 0, 0, 0, 0}));
  ASSERT_FALSE(empty.IsNull());
  EXPECT_EQ(empty.Length(), 0);

  // Any non-zero flag is null and consumes only itself.
  auto in = Reader({2, 0, 0, 0, 0, 0});
  EXPECT_TRUE(Lib::ReadIntArray(in).IsNull());
  EXPECT_EQ(in->Available(), 5);
}

TEST(LibArrays, BytesReadBackSignedOrUnsigned) {
  const Bytes stored = Written([](auto os) { Lib::WriteByteArray(os, Array<uint8_t>::Of({200})); });
  EXPECT_EQ(stored, (Bytes{0, 0, 0, 0, 1, 0xC8}));
  EXPECT_EQ(Lib::ReadByteArray(Reader(stored))[0], 200);
  // Both readers take the same stored byte: 0xC8 is 200 unsigned and 200 - 256 = -56 signed.
  EXPECT_EQ(Lib::ReadSByteArray(Reader(stored))[0], -56);
}

TEST(LibArrays, RowsKeepTheirNullRows) {
  const Bytes stored = Written([](auto os) {
    Lib::WriteIntDoubleArray(os, Array<Array<int32_t>>::Of({nullptr, Array<int32_t>::Of({7})}));
  });
  // After the outer flag and the count of 2, the null row is a lone 1; the second row follows with
  // its own flag, its count of 1 and the 7.
  EXPECT_EQ(stored, (Bytes{0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 7}));
  Array<Array<int32_t>> rows = Lib::ReadIntDoubleArray(Reader(stored));
  ASSERT_EQ(rows.Length(), 2);
  EXPECT_TRUE(rows[0].IsNull());
  EXPECT_EQ(Values(rows[1]), (std::vector<int32_t>{7}));
}

TEST(LibArrays, EveryKindRoundTrips) {
  Array<Ref<ExInt>> exInts = Array<Ref<ExInt>>::Of({New<ExInt>(5), New<ExInt>(-9)});
  Array<Ref<ExLong>> exLongs = Array<Ref<ExLong>>::Of({New<ExLong>(int64_t{1} << 40)});
  // Eight arrays lie back to back in one stream, so they must be read in the order written. A
  // reader that took a byte too many or too few would spoil the arrays after it, and the final
  // check finds nothing left over.
  const Bytes stored = Written([&](auto os) {
    Lib::WriteExIntArray(os, exInts);
    Lib::WriteLongArray(os, Array<int64_t>::Of({-2, int64_t{1} << 50}));
    Lib::WriteExLongArray(os, exLongs);
    Lib::WriteShortArray(os, Array<int16_t>::Of({-32768, 7}));
    Lib::WriteSByteArray(os, Array<int8_t>::Of({-1, 1}));
    Lib::WriteLongDoubleArray(os, Array<Array<int64_t>>::Of({Array<int64_t>::Of({3})}));
    Lib::WriteSByteDoubleArray(os, Array<Array<int8_t>>::Of({nullptr}));
    Lib::WriteExIntArray(os, nullptr);
  });
  auto in = Reader(stored);
  Array<Ref<ExInt>> ints = Lib::ReadExIntArray(in);
  EXPECT_EQ(ints[0]->Get(), 5);
  EXPECT_EQ(ints[1]->Get(), -9);
  EXPECT_FALSE(ints[0] == exInts[0]);  // new holders
  EXPECT_EQ(Values(Lib::ReadLongArray(in)), (std::vector<int64_t>{-2, int64_t{1} << 50}));
  EXPECT_EQ(Lib::ReadExLongArray(in)[0]->Get(), int64_t{1} << 40);
  EXPECT_EQ(Values(Lib::ReadShortArray(in)), (std::vector<int16_t>{-32768, 7}));
  EXPECT_EQ(Values(Lib::ReadSByteArray(in)), (std::vector<int8_t>{-1, 1}));
  EXPECT_EQ(Lib::ReadLongDoubleArray(in)[0][0], 3);
  EXPECT_TRUE(Lib::ReadSByteDoubleArray(in)[0].IsNull());
  EXPECT_TRUE(Lib::ReadExIntArray(in).IsNull());
  EXPECT_EQ(in->Available(), 0);
}

TEST(LibArrays, ReadIntArrayLengthFillsFromTheDefault) {
  const Array<int32_t> def = Array<int32_t>::Of({1, 2, 3, 4});
  const Bytes stored = Written([](auto os) {
    Lib::WriteIntArrayLength(os, Array<int32_t>::Of({5, 6}));
  });
  // The result has the default's length: 5 and 6 come from the stream, 3 and 4 from the same
  // places in the default.
  EXPECT_EQ(Values(Lib::ReadIntArrayLength(Reader(stored), def)),
            (std::vector<int32_t>{5, 6, 3, 4}));
  // A stored null stays null and is not replaced by the default.
  EXPECT_TRUE(Lib::ReadIntArrayLength(Reader({1}), def).IsNull());

  // A longer stored array keeps the stream in step for what follows it.
  auto in = Reader(Written([](auto os) {
    Lib::WriteIntArray(os, Array<int32_t>::Of({7, 8, 9}));
    Lib::WriteIntArray(os, Array<int32_t>::Of({42}));
  }));
  // The 9 has no place in a result of two, but it must still be read, or the next array would
  // start at its bytes.
  EXPECT_EQ(Values(Lib::ReadIntArrayLength(in, Array<int32_t>::Of({0, 0}))),
            (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(Lib::ReadIntArray(in)[0], 42);
}

// A record from another player states its own count; a lie must not cost memory.
TEST(LibArrays, CountsTheStreamCannotHoldAreRefused) {
  const std::vector<Bytes> bad{
      {0, 0xFF, 0xFF, 0xFF, 0xFF},  // negative
      {0, 0x7F, 0xFF, 0xFF, 0xFF},  // two thousand million ints
      {0, 0, 0, 0, 3, 0, 0, 0, 1},  // three ints, one there
  };
  // Readers of different element sizes get the same bytes. In the third case, ExLong would need 24
  // bytes and has four. For rows, the first 0 is taken as a flag, and the count after it needs
  // four bytes where three are left.
  for (const Bytes& bytes : bad) {
    EXPECT_THROW(Lib::ReadIntArray(Reader(bytes)), EOFException);
    EXPECT_THROW(Lib::ReadLongDoubleArray(Reader(bytes)), EOFException);
    EXPECT_THROW(Lib::ReadExLongArray(Reader(bytes)), EOFException);
    EXPECT_THROW(Lib::ReadIntArrayLength(Reader(bytes), Array<int32_t>(2)), EOFException);
  }
  // Here the count itself is cut short after two bytes; in the next line even the flag is missing.
  EXPECT_THROW(Lib::ReadIntArray(Reader({0, 0, 0})), EOFException);
  EXPECT_THROW(Lib::ReadIntArray(Reader({})), EOFException);
}
