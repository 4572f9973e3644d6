#include <gtest/gtest.h>

#include "library/core/exception.h"
#include "library/io/crc64.h"
#include "library/io/encrypter.h"
#include "tests/library/io/bytes.h"
#include "tests/support/fresh_process.h"

using io_test::Bytes;
using io_test::Vec;
using selka::tessel::util::CRC64;
using selka::tessel::util::Encrypter;

TEST(CRC64, MatchesTheStoredChecksums) {
  EXPECT_EQ(CRC64::GetValue(Array<uint8_t>(0)), 0);
  // The usual CRC-32 of "abc" would be 0x352441C2: the table is built the other way round.
  EXPECT_EQ(CRC64::GetValue(Bytes("abc")), 0x359A67D0);
  EXPECT_EQ(CRC64::GetValue(Bytes("123456789")), 0xC6DD3518);
  // One byte b looks up table entry b ^ 0xFF: entries 255, 0 and 1 are 0, 0x2D02EF8D and
  // 0x5A05DF1B.
  EXPECT_EQ(CRC64::GetValue(Bytes({0x00})), 0xFF000000);
  EXPECT_EQ(CRC64::GetValue(Bytes({0xFF})), 0x2D02EF8D ^ 0xFF000000);
  EXPECT_EQ(CRC64::GetValue(Bytes({0xFE})), 0x5A05DF1B ^ 0xFF000000);
  EXPECT_THROW(CRC64::GetValue(Array<uint8_t>()), NullPointerException);
}

// The key is process-wide; every test leaves the initial one-zero-byte key behind.
class EncrypterTest : public testing::Test {
 protected:
  void TearDown() override { Encrypter::SetEncryptionKey(Bytes({0})); }
};

TEST_F(EncrypterTest, InitialKeyLeavesDataAlone) {
  Array<uint8_t> data = Bytes("record");
  Encrypter::Encode(data);
  EXPECT_EQ(Vec(data), Vec(Bytes("record")));
}

TEST_F(EncrypterTest, KeyRepeatsFromTheFirstByteAndUndoesItself) {
  const Array<uint8_t> key = Bytes({0x11, 0x22, 0x33});
  Array<uint8_t> data = Bytes({0, 0, 0, 0, 0, 0});
  Encrypter::Encode(data, key);
  EXPECT_EQ(Vec(data), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x11, 0x22, 0x33}));
  Encrypter::Decode(data, key);
  EXPECT_EQ(Vec(data), std::vector<uint8_t>(6, 0));

  Encrypter::SetEncryptionKey(Array<int8_t>::Of({-1}));
  Encrypter::Encode(data);
  EXPECT_EQ(data[4], 0xFF);
}

TEST_F(EncrypterTest, AnEmptyKeyChangesNothingAndRaises) {
  Array<uint8_t> data = Bytes("ab");
  EXPECT_THROW(Encrypter::Encode(data, Array<uint8_t>(0)), IndexOutOfBoundsException);
  EXPECT_EQ(Vec(data), Vec(Bytes("ab")));
  Array<uint8_t> empty(0);
  Encrypter::Encode(empty, Array<uint8_t>(0));
}

TEST_F(EncrypterTest, StackAndRememberedKey) {
  const Array<uint8_t> a = Bytes({1}), b = Bytes({2}), c = Bytes({3});
  auto current = [] {
    Array<uint8_t> probe = Bytes({0});
    Encrypter::Encode(probe);
    return probe[0];
  };
  Encrypter::SetEncryptionKey(a);
  Encrypter::PopEncryptionKey();
  EXPECT_EQ(current(), 1);
  // Nothing is remembered before a process's first backup.
  test_support::ExpectInAFreshProcess([&] {
    Encrypter::RestoreKey();
    EXPECT_EQ(current(), 1);
  });

  Encrypter::PushEncryptionKey(b);
  Encrypter::PushEncryptionKey(c);
  EXPECT_EQ(current(), 3);
  Encrypter::PopEncryptionKey();
  EXPECT_EQ(current(), 2);

  Encrypter::BackupKey();
  Encrypter::PushEncryptionKey(c);
  Encrypter::SetEncryptionKey(a);  // forgets the stack
  Encrypter::PopEncryptionKey();
  EXPECT_EQ(current(), 1);
  Encrypter::RestoreKey();
  EXPECT_EQ(current(), 2);
}
