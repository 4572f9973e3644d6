/*
 * Pins the stored layouts of single records, record bundles and resource archives, and the way
 * each reader fails. Damage to a record's content comes back as an empty optional, while input
 * with a broken structure raises. Archives are mostly built with the writer from archive_writer.h
 * and then cut or altered at known positions. The last test fixes the answers of the save
 * interfaces that hold nothing on this platform.
 */
#include <gtest/gtest.h>

#include <random>

#include "library/core/exception.h"
#include "library/io/jar_format.h"
#include "library/io/platform_saves.h"
#include "library/io/record_format.h"
#include "tests/library/io/archive_writer.h"

namespace jar = selka::tessel::util::jar_format;
namespace record = selka::tessel::io::record_format;

namespace {

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }
const std::vector<uint8_t> ZERO_KEY = {0};

}  // namespace

TEST(RecordFormat, StoredFormIsChecksumThenPayload) {
  // With the initial key "abc" is stored as its checksum 0x359A67D0 and the three letters.
  const std::vector<uint8_t> stored = record::Encode(Text("abc"), ZERO_KEY);
  // Eight bytes of checksum, big-endian with the upper four zero here, come before the payload.
  EXPECT_EQ(stored, (std::vector<uint8_t>{0, 0, 0, 0, 0x35, 0x9A, 0x67, 0xD0, 'a', 'b', 'c'}));
  EXPECT_EQ(record::Decode(stored, ZERO_KEY), Text("abc"));

  const std::vector<uint8_t> key = {0x5A, 0xC3};
  const std::vector<uint8_t> scrambled = record::Encode(Text("abc"), key);
  // The key covers the checksum as well as the payload: the leading byte 0 becomes 0 ^ 0x5A. Index
  // 8, the first payload byte, is even and so meets the first of the two key bytes again.
  EXPECT_EQ(scrambled[0], 0x5A);
  EXPECT_EQ(scrambled[8], 'a' ^ 0x5A);
  EXPECT_EQ(record::Decode(scrambled, key), Text("abc"));
  // Empty input decodes to an empty payload, which is distinct from the empty optional that
  // reports damage.
  EXPECT_EQ(record::Decode({}, key), std::vector<uint8_t>());
}

TEST(RecordFormat, DamageIsNoticed) {
  const std::vector<uint8_t> stored = record::Encode(Text("abc"), ZERO_KEY);
  // One bit is flipped in every position in turn, the zero bytes of the checksum included, so a
  // reader that compared only the lower four bytes would fail here.
  for (size_t i = 0; i < stored.size(); ++i) {
    std::vector<uint8_t> damaged = stored;
    damaged[i] ^= 0x10;
    EXPECT_FALSE(record::Decode(damaged, ZERO_KEY).has_value()) << i;
  }
  EXPECT_FALSE(record::Decode(stored, std::vector<uint8_t>{1}).has_value());
  // Seven bytes cannot hold the checksum, and that raises instead of returning an empty optional.
  EXPECT_THROW(record::Decode(std::vector<uint8_t>(7, 0), ZERO_KEY), IllegalArgumentException);
}

TEST(RecordFormat, BundleEntries) {
  std::vector<uint8_t> body;
  record::AppendEntry(body, 0, Text("a"));
  record::AppendEntry(body, 1, {});
  // Each entry is a four-byte id, a four-byte length and the payload, so an empty payload still
  // takes eight bytes.
  EXPECT_EQ(body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 1, 0, 0, 0, 0}));
  const auto entries = record::ParseBundle(body);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].id, 0);
  EXPECT_EQ(entries[0].payload, Text("a"));
  EXPECT_EQ(entries[1].id, 1);
  EXPECT_TRUE(entries[1].payload.empty());
}

TEST(RecordFormat, BadBundlesRaise) {
  // The announced length and the number of bytes really present are set separately, so that they
  // can contradict each other.
  auto entry = [](int32_t id, int32_t length, size_t bytes) {
    std::vector<uint8_t> body;
    io_test::PutInt(body, id);
    io_test::PutInt(body, length);
    body.resize(body.size() + bytes, 'x');
    return body;
  };
  EXPECT_THROW(record::ParseBundle(entry(1000, 0, 0)), IOException);
  EXPECT_THROW(record::ParseBundle(entry(-1, 0, 0)), IOException);
  EXPECT_THROW(record::ParseBundle(entry(3, -2, 0)), IOException);
  // Two gigabytes announced, three bytes present: the end of the data, not an allocation.
  EXPECT_THROW(record::ParseBundle(entry(3, 0x7FFFFFFF, 3)), EOFException);
  std::vector<uint8_t> cut = entry(3, 0, 0);
  // Seven bytes are left, so the data ends inside the length field.
  cut.pop_back();
  EXPECT_THROW(record::ParseBundle(cut), EOFException);
}

TEST(ArchiveFormat, ReadsTheTablesAndTheEntries) {
  // The second name starts with a UTF-8 byte order mark, which the reader drops; the third entry
  // has neither name nor content. The data block is (4 + 6) + (4 + 2) + 4 = 20 bytes, the size
  // pinned below.
  const std::vector<uint8_t> bytes = io_test::WriteArchive(
      {{"img.inf", Text("a.png\n")}, {"\xEF\xBB\xBFmaps/x.txt", Text("xy"), 1}, {"", {}}});
  // The layout, pinned: header word, data size, count, then the first name.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 23),
            (std::vector<uint8_t>{0, 0, 0, 20, 0, 0, 0, 3, 0, 0, 0, 7, 'i', 'm', 'g', '.', 'i', 'n',
                                  'f'}));
  const jar::Archive archive = jar::Read(bytes);
  ASSERT_EQ(archive.entries.size(), 3u);
  EXPECT_EQ(archive.entries[0].name, "img.inf");
  EXPECT_EQ(archive.entries[1].name, "maps/x.txt");
  EXPECT_EQ(archive.entries[1].flag, 1);
  EXPECT_EQ(archive.entries[1].offset, 10);
  EXPECT_EQ(archive.entries[2].name, "");
  const auto content = jar::Content(archive.data, archive.entries[1].offset);
  EXPECT_EQ(std::vector<uint8_t>(content.begin(), content.end()), Text("xy"));
}

// With a count of zero there are no tables, yet the announced two bytes of data must be present:
// one raises, two are returned.
TEST(ArchiveFormat, AnEmptyArchiveStillReadsItsDataBlock) {
  std::vector<uint8_t> bytes;
  io_test::PutInt(bytes, 0);
  io_test::PutInt(bytes, 2);
  io_test::PutInt(bytes, 0);
  bytes.push_back(7);
  EXPECT_THROW(jar::Read(bytes), EOFException);
  bytes.push_back(8);
  EXPECT_EQ(jar::Read(bytes).data, (std::vector<uint8_t>{7, 8}));
}

TEST(ArchiveFormat, DamagedArchivesRaise) {
  const std::vector<uint8_t> good = io_test::WriteArchive({{"a", Text("abc")}, {"b", Text("d")}});
  // Every proper prefix must raise, so no field or table may be treated as optional at the end of
  // the input.
  for (size_t length = 0; length < good.size(); ++length) {
    EXPECT_THROW(jar::Read(std::span<const uint8_t>(good.data(), length)), EOFException) << length;
  }
  std::vector<uint8_t> negative = good;
  // Byte 8 is the top byte of the entry count, after the header word and the data size; 0xFF there
  // makes the count negative.
  negative[8] = 0xFF;
  try {
    jar::Read(negative);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().ToUtf8(), "Jarファイルが破損しています");
  }
  std::vector<uint8_t> huge = good;
  huge[4] = 0x7F;  // a data block of two gigabytes that is not there
  EXPECT_THROW(jar::Read(huge), EOFException);

  const jar::Archive archive = jar::Read(good);
  EXPECT_THROW(jar::Content(archive.data, 100), IndexOutOfBoundsException);
  EXPECT_THROW(jar::Content(archive.data, -1), IndexOutOfBoundsException);
  std::vector<uint8_t> longer = archive.data;
  // Byte 3 is the low byte of the first length prefix, which changes from 3 to 200 while the block
  // holds 12 bytes.
  longer[3] = 200;  // the first entry claims more bytes than the block holds
  EXPECT_THROW(jar::Content(longer, 0), IndexOutOfBoundsException);
}

TEST(ArchiveFormat, RandomBytesNeverCrash) {
  std::mt19937 random(11);
  // The fixed seed makes a failure repeatable. Extra zero bytes make small sizes and counts
  // likelier, so that some inputs get further into the reader. An Exception is an accepted
  // outcome; anything else that escapes fails the test.
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes(random() % 64);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random());
    try {
      const jar::Archive archive = jar::Read(bytes);
      for (const jar::Entry& entry : archive.entries) jar::Content(archive.data, entry.offset);
    } catch (const Exception&) {
    }
  }
}

TEST(PlatformSaves, ThisPlatformKeepsNothingThere) {
  using selka::tessel::io::ScratchPad;
  using selka::tessel::io::XGameSaveManager;
  EXPECT_EQ(ScratchPad::GetSPSize(0), 0);
  EXPECT_TRUE(ScratchPad::ReadByteArray(0, 0, 0).IsNull());
  // The write is accepted without an error but leaves nothing behind: the size stays -1 and the
  // read gives null.
  XGameSaveManager::Write(u"save", Array<uint8_t>(3));
  EXPECT_EQ(XGameSaveManager::GetSize(u"save"), -1);
  EXPECT_FALSE(XGameSaveManager::Exists(u"save"));
  EXPECT_TRUE(XGameSaveManager::Read(u"save").IsNull());
  EXPECT_TRUE(XGameSaveManager::GetFiles().IsNull());
}
