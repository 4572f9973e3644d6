/*
 * Checks the in-memory streams: a byte collector that grows by chunks, and a reader and a writer
 * of single bits. Contents are compared with a plain vector or literal bytes, and use after Close
 * must raise NullPointerException.
 */
#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/io/bit_array_stream.h"
#include "library/io/byte_list_output_stream.h"
#include "tests/library/io/bytes.h"

using io_test::Bytes;
using io_test::Vec;
using selka::tessel::io::BitArrayInputStream;
using selka::tessel::io::BitArrayOutputStream;
using selka::tessel::io::ByteListOutputStream;

TEST(ByteListOutputStream, GrowsByChunksAndCopiesRangesAcrossThem) {
  Ref<ByteListOutputStream> out = New<ByteListOutputStream>(0);
  out->Write(0x101);  // the low byte only
  std::vector<uint8_t> all{1};
  // With the single byte before it, the block starts at offset 1 and brings the total to 600.
  Array<uint8_t> block(599);
  for (int i = 0; i < block.Length(); ++i) block[i] = static_cast<uint8_t>(i * 7);
  out->Write(block);
  all.insert(all.end(), block.Data(), block.Data() + block.Length());
  EXPECT_EQ(out->Size(), 600);
  EXPECT_EQ(Vec(out->ToByteArray()), all);
  EXPECT_EQ(Vec(out->ToByteArray(250, 20)),
            std::vector<uint8_t>(all.begin() + 250, all.begin() + 270));
  // A range past what was written reads the chunks as they are: zeros beyond the end.
  EXPECT_EQ(out->ToByteArray(700, 20)[19], 0);
  // A length of zero adds nothing, so only the -1 counts and lands at index 600 as 0xFF.
  out->Write(block, 10, 0);
  out->Write(Array<int8_t>::Of({-1}), 0, 1);
  EXPECT_EQ(out->Size(), 601);
  EXPECT_EQ(out->ToByteArray()[600], 0xFF);
  // 590 + 20 runs past the block's 599 elements.
  EXPECT_THROW(out->Write(block, 590, 20), IndexOutOfBoundsException);

  // Reset empties the stream but leaves it usable, unlike Close.
  out->Reset();
  EXPECT_EQ(out->Size(), 0);
  out->Write(9);
  EXPECT_EQ(Vec(out->ToByteArray()), (std::vector<uint8_t>{9}));
  out->Close();
  EXPECT_THROW(out->Write(1), NullPointerException);
}

TEST(BitArrayStreams, BitsRunFromTheLowestBitOfEachByte) {
  Ref<BitArrayInputStream> in = New<BitArrayInputStream>(Bytes({0x05}));
  std::vector<int> bits;
  for (int i = 0; i < 9; ++i) bits.push_back(in->Read());
  EXPECT_EQ(bits, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, -1}));
  Ref<BitArrayInputStream> offset = New<BitArrayInputStream>(Bytes({0x00, 0x80}), 1);
  // Starting at byte 1 leaves eight bits, so a skip of 100 reports 8.
  EXPECT_EQ(offset->Skip(100), 8);
  in->Close();
  EXPECT_THROW(in->Read(), NullPointerException);

  Ref<BitArrayOutputStream> out = New<BitArrayOutputStream>();
  for (int b : {1, 0, 1}) out->Write(b);
  EXPECT_EQ(Vec(out->ToByteArray()), (std::vector<uint8_t>{0x05}));
  Ref<BitArrayOutputStream> eight = New<BitArrayOutputStream>();
  // Writing 3 sets a single bit, the eighth, which gives 0x80. The finished byte counts as size 1,
  // yet the array also holds the next byte, still empty.
  for (int i = 0; i < 8; ++i) eight->Write(i == 7 ? 3 : 0);
  EXPECT_EQ(eight->Size(), 1);
  EXPECT_EQ(Vec(eight->ToByteArray()), (std::vector<uint8_t>{0x80, 0x00}));
  eight->Close();
  EXPECT_THROW(eight->Write(1), NullPointerException);
}
