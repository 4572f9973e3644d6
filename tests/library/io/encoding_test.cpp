/*
 * Pins how numbers turn into bytes and back in both byte orders, and how flags and halves of
 * integers are combined. The flag true selects big-endian, false little-endian. Several cases use
 * values with the top bit set, where signed and unsigned results differ.
 */
#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/io/bit_util.h"
#include "library/io/encode_util.h"
#include "tests/library/io/bytes.h"

using io_test::Bytes;
using io_test::Vec;
using selka::tessel::util::BitUtil;
using selka::tessel::util::EncodeUtil;

TEST(EncodeUtil, BothByteOrders) {
  EXPECT_EQ(Vec(EncodeUtil::IntToByteAry(int32_t{0x01020304}, true)),
            (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(Vec(EncodeUtil::IntToByteAry(int32_t{0x01020304}, false)),
            (std::vector<uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(Vec(EncodeUtil::LongToByteAry(int64_t{1}, true)),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Vec(EncodeUtil::FloatToByteAry(1.0f, true)), (std::vector<uint8_t>{0x3F, 0x80, 0, 0}));
  EXPECT_EQ(Vec(EncodeUtil::ShortToByteAry(uint16_t{0xFFFE}, true)),
            (std::vector<uint8_t>{0xFF, 0xFE}));

  EXPECT_EQ(EncodeUtil::ByteAryToInt(Bytes({1, 2, 3, 4}), true), 0x01020304);
  // Bytes past the width of the type are ignored, so the 9 has no effect.
  EXPECT_EQ(EncodeUtil::ByteAryToInt(Bytes({1, 2, 3, 4, 9}), false), 0x04030201);
  // 0x8001 is 32769 unsigned; as a signed short it is 32769 - 65536 = -32767.
  EXPECT_EQ(EncodeUtil::ByteAryToShort(Bytes({0x80, 0x01}), true), -32767);
  EXPECT_EQ(EncodeUtil::ByteAryToUShort(Bytes({0x80, 0x01}), true), 0x8001);
  EXPECT_EQ(EncodeUtil::ByteAryToLong(EncodeUtil::LongToByteAry(int64_t{-5}, true), true), -5);
  EXPECT_EQ(EncodeUtil::ByteAryToDouble(EncodeUtil::DoubleToByteAry(2.5, false), false), 2.5);
}

// A big-endian read of an array exactly as long as the type reverses the caller's array in place.
// Code that reads the same array again, or stores it afterwards, sees the turned bytes. One extra
// byte is enough to leave the array untouched.
TEST(EncodeUtil, BigEndianReadTurnsAnArrayOfTheExactWidthRound) {
  Array<uint8_t> exact = Bytes({1, 2, 3, 4});
  EncodeUtil::ByteAryToInt(exact, true);
  EXPECT_EQ(Vec(exact), (std::vector<uint8_t>{4, 3, 2, 1}));
  Array<uint8_t> longer = Bytes({1, 2, 3, 4, 5});
  EncodeUtil::ByteAryToInt(longer, true);
  EXPECT_EQ(Vec(longer), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST(EncodeUtil, ShortInputsRaise) {
  EXPECT_THROW(EncodeUtil::ByteAryToInt(Bytes({1, 2, 3}), true), IllegalArgumentException);
  EXPECT_THROW(EncodeUtil::ByteAryToLong(Bytes({1}), false), IllegalArgumentException);
  // The buffer form writes what fits, then raises.
  Array<uint8_t> buffer(2);
  EXPECT_THROW(EncodeUtil::IntToByteAry(int32_t{0x01020304}, buffer, true),
               IndexOutOfBoundsException);
  EXPECT_EQ(Vec(buffer), (std::vector<uint8_t>{1, 2}));
}

TEST(BitUtil, FlagsAndHalves) {
  EXPECT_TRUE(BitUtil::CheckAll(0b1011, 0b0011));
  EXPECT_FALSE(BitUtil::CheckAll(0b1001, 0b0011));
  EXPECT_TRUE(BitUtil::Check(0b1001, 0b0011));
  EXPECT_EQ(BitUtil::Off(uint8_t{0xFF}, uint8_t{0x0F}), 0xF0);
  EXPECT_EQ(BitUtil::On(uint8_t{0x80}, uint8_t{0x01}), 0x81);
  // -128 is the bit pattern 0x80; with bit 0 set it becomes 0x81, which is -127 as a signed byte.
  EXPECT_EQ(BitUtil::On(int8_t{-128}, int8_t{1}), -127);
  EXPECT_EQ(BitUtil::Join(uint8_t{0x80}, uint8_t{0x01}), -32767);
  EXPECT_EQ(BitUtil::Split(int16_t{0x1234}), (std::array<int8_t, 2>{0x12, 0x34}));
  // The first argument is the high half: 1 * 2^32 + 2 = 4294967298.
  EXPECT_EQ(BitUtil::Join(int32_t{1}, int32_t{2}), 4294967298LL);
  EXPECT_EQ(BitUtil::Split(int64_t{-1}), (std::array<int32_t, 2>{-1, -1}));
  EXPECT_EQ(BitUtil::Split(BitUtil::Join(int16_t{-2}, int16_t{7})),
            (std::array<int16_t, 2>{-2, 7}));
}
