/*
 * Pins the text forms of the MD5 and Base64 helpers against fixed strings, and what each does with
 * null, empty and malformed input.
 */
#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/io/base64.h"
#include "library/io/md5.h"
#include "tests/library/io/bytes.h"

using io_test::Bytes;
using io_test::Vec;
using selka::tessel::util::Base64;
using selka::tessel::util::MD5;

TEST(MD5, LowerCaseHexWithLeadingZeros) {
  EXPECT_EQ(MD5::GetValue(Array<uint8_t>(0)).ToUtf8(), "d41d8cd98f00b204e9800998ecf8427e");
  // The digest of "abc" begins with the byte 0x09, written "09".
  EXPECT_EQ(MD5::GetValue(Bytes("abc")).ToUtf8(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5::GetValue(Bytes("a")).ToUtf8(), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_THROW(MD5::GetValue(Array<uint8_t>()), IllegalArgumentException);
}

TEST(Base64, StandardAlphabetAndStrictDecoding) {
  // The bits 111110 111111 1111(00) give the indices 62, 63 and 60, so both symbols of the
  // standard alphabet and the padding appear.
  EXPECT_EQ(Base64::Encode(Bytes({0xFB, 0xFF})).ToUtf8(), "+/8=");
  // A string is encoded through its UTF-8 bytes, here C3 A9.
  EXPECT_EQ(Base64::Encode(String(u"é")).ToUtf8(), "w6k=");
  EXPECT_EQ(Base64::Encode(Array<uint8_t>(0)).ToUtf8(), "");
  EXPECT_THROW(Base64::Encode(Array<uint8_t>()), IllegalArgumentException);

  // Lengths 0 to 9 cover each remainder modulo 3, hence each amount of padding.
  for (int length = 0; length < 10; ++length) {
    Array<uint8_t> data(length);
    for (int i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 37);
    EXPECT_EQ(Vec(Base64::Decode(Base64::Encode(data))), Vec(data)) << length;
  }
  // Malformed text gives a null array, not an exception.
  for (const char16_t* bad : {u"abc", u"ab!d", u"a=bc", u"====", u"ab c", u"A==="}) {
    EXPECT_TRUE(Base64::Decode(String::FromUtf16(bad)).IsNull()) << String::FromUtf16(bad).ToUtf8();
  }
  EXPECT_TRUE(Base64::Decode(String()).IsNull());
  EXPECT_EQ(Vec(Base64::Decode(Bytes("YWI="))), Vec(Bytes("ab")));
}
