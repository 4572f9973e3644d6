#include <gtest/gtest.h>

#include <random>

#include "library/core/exception.h"
#include "library/core/settings.h"
#include "library/core/values/secure_string.h"
#include "library/io/base64.h"
#include "library/io/intent_util.h"
#include "tests/library/io/bytes.h"

using io_test::Bytes;
using io_test::Vec;
using selka::tessel::util::Base64;
using selka::tessel::util::IntentUtil;

TEST(IntentUtil, PacketsComeBackWhole) {
  std::mt19937 random(3);
  for (int length : {0, 1, 2, 17, 300}) {
    Array<uint8_t> payload(length);
    for (int i = 0; i < length; ++i) payload[i] = static_cast<uint8_t>(random());
    const String text = IntentUtil::PackSendData(payload)->Get();
    EXPECT_EQ(Vec(IntentUtil::UnpackReceivedData(text)), Vec(payload)) << length;
  }
}

TEST(IntentUtil, AnEmptyPayloadIsTheFirstKeyBytes) {
  const Array<uint8_t> key = IntentUtil::PacketKey(Settings::Global());
  Array<uint8_t> first(8);
  std::copy_n(key.Data(), 8, first.Data());
  EXPECT_EQ(IntentUtil::PackSendData(Array<uint8_t>(0))->Get(), Base64::Encode(first));
}

TEST(IntentUtil, KeyComesFromTheSettingsLeastSignificantByteFirst) {
  Settings decimal =
      Settings::FromText("intent_packet_key = 16909060, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1\n");
  const Array<uint8_t> own = IntentUtil::PacketKey(decimal);
  ASSERT_EQ(own.Length(), 44);
  EXPECT_EQ(own[0], 0x04);
  EXPECT_EQ(own[3], 0x01);
  EXPECT_EQ(own[4], 5);
  EXPECT_EQ(own[43], 0xFF);
  // A table of the wrong length falls back to the default.
  EXPECT_EQ(Vec(IntentUtil::PacketKey(Settings::FromText("intent_packet_key = 1, 2\n"))),
            Vec(IntentUtil::PacketKey(Settings())));
}

TEST(IntentUtil, DamagedPacketsRaise) {
  const String text = IntentUtil::PackSendData(Bytes("hello sibling"))->Get();
  Array<uint8_t> bytes = Base64::Decode(text);
  bytes[bytes.Length() - 1] ^= 0x10;
  EXPECT_THROW(IntentUtil::UnpackReceivedData(Base64::Encode(bytes)), Exception);
  EXPECT_THROW(IntentUtil::UnpackReceivedData(u"not base64!"), NullPointerException);
  EXPECT_THROW(IntentUtil::UnpackReceivedData(Base64::Encode(Bytes("short"))),
               IllegalArgumentException);
}
