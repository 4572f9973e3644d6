#include <gtest/gtest.h>

#include <random>

#include "library/core/exception.h"
#include "library/io/compressor.h"
#include "tests/library/io/bytes.h"

using io_test::Bytes;
using io_test::Vec;
using selka::tessel::util::Compressor;

TEST(Compressor, BlobsArePinnedByteForByte) {
  struct Case {
    const char* text;
    std::vector<uint8_t> blob;
  };
  const Case cases[] = {
      // 36 bits: a 31-bit tree, then the codes 1, 00 and 01.
      {"abc", {0x00, 0x00, 0x00, 0x24, 0x14, 0x73, 0xCC, 0xB0, 0x08}},
      // One value: the leaf is written twice (20 bits) and every byte costs one 0 bit.
      {"aaaa", {0x00, 0x00, 0x00, 0x18, 0x86, 0x19, 0x06}},
      {"aab", {0x00, 0x00, 0x00, 0x17, 0x86, 0x29, 0x46}},
  };
  for (const Case& c : cases) {
    const Array<uint8_t> blob = Compressor::Compress(Bytes(c.text));
    EXPECT_EQ(Vec(blob), c.blob) << c.text;
    EXPECT_EQ(Vec(Compressor::Expand(blob)), Vec(Bytes(c.text))) << c.text;
  }
}

// Six hundred blobs of every shape of weights (random bytes, even runs where every value ties, one
// value far ahead) and the blob of all 256 values once each, hashed together: any change to the
// tree building or its tie-breaks moves the hash.
TEST(Compressor, ManyBlobsArePinnedByTheirHash) {
  std::mt19937 random(7);
  uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](const std::vector<uint8_t>& blob) {
    for (uint8_t b : blob) hash = (hash ^ b) * 1099511628211ull;
  };
  for (uint32_t n = 0; n < 600; ++n) {
    const size_t size = random() % (n < 300 ? 64 : 5000) + 1;
    const uint32_t alphabet = 1 + random() % 256;
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) {
      switch (n % 3) {
        case 0:
          data[i] = static_cast<uint8_t>(random() % alphabet);
          break;
        case 1:
          data[i] = static_cast<uint8_t>(i % alphabet);
          break;
        default:
          data[i] = static_cast<uint8_t>(random() % 3 == 0 ? 0 : random() % alphabet);
          break;
      }
    }
    const std::vector<uint8_t> blob = Compressor::Compress(std::span<const uint8_t>(data));
    mix(blob);
    ASSERT_EQ(Compressor::Expand(std::span<const uint8_t>(blob)), data) << n;
  }
  std::vector<uint8_t> every(256);
  for (int v = 0; v < 256; ++v) every[static_cast<size_t>(v)] = static_cast<uint8_t>(v);
  mix(Compressor::Compress(std::span<const uint8_t>(every)));
  EXPECT_EQ(hash, 0xfc3f403ca544edeaull);
}

TEST(Compressor, NullAndEmptyComeBackAsTheyAre) {
  const Array<uint8_t> empty(0);
  EXPECT_TRUE(Compressor::Compress(empty) == empty);
  EXPECT_TRUE(Compressor::Expand(empty) == empty);
  EXPECT_TRUE(Compressor::Compress(Array<uint8_t>()).IsNull());
  EXPECT_TRUE(Compressor::Expand(Array<uint8_t>()).IsNull());
}

TEST(Compressor, RandomDataSurvivesTheRoundTrip) {
  std::mt19937 random(7);
  for (int length = 0; length <= 100; ++length) {
    std::vector<uint8_t> data(length);
    for (uint8_t& b : data) b = static_cast<uint8_t>(random());
    EXPECT_EQ(Compressor::Expand(Compressor::Compress(data)), data) << length;
  }
  // Every value, with skewed weights, deepens the tree and grows the bit buffer past 1 KB.
  std::vector<uint8_t> large;
  for (int v = 0; v < 256; ++v) large.insert(large.end(), 1 + v * v / 64, static_cast<uint8_t>(v));
  std::shuffle(large.begin(), large.end(), random);
  EXPECT_EQ(Compressor::Expand(Compressor::Compress(large)), large);
}

TEST(Compressor, ReadsTheOneChildFormOfAnInnerNode) {
  // A root with a left leaf 'a' and the mark "no right child", then the code 0.
  EXPECT_EQ(Vec(Compressor::Expand(Bytes({0, 0, 0, 12, 0x86, 0x05}))), Vec(Bytes("a")));
}

TEST(Compressor, RefusesDamagedAndHostileBlobs) {
  struct Case {
    const char* what;
    std::vector<uint8_t> blob;
    bool index;  // IndexOutOfBoundsException, else IllegalArgumentException
  };
  std::vector<uint8_t> zeros(4 + 100, 0);
  zeros[0] = 0x7F;
  zeros[1] = zeros[2] = zeros[3] = 0xFF;
  const Case cases[] = {
      {"no bit count", {0x00, 0x00}, true},
      {"cut after the header", {0x00, 0x00, 0x00, 0x24}, true},
      {"cut inside the codes", {0x00, 0x00, 0x00, 0x40, 0x14, 0x73, 0xCC, 0xB0}, true},
      {"a leaf as root", {0x00, 0x00, 0x00, 0x09, 0x83, 0x00}, false},
      {"zero bits nest without end", zeros, false},
      {"a code steps to a missing child", {0x00, 0x00, 0x00, 12, 0x86, 0x0D}, false},
  };
  for (const Case& c : cases) {
    if (c.index) {
      EXPECT_THROW(Compressor::Expand(c.blob), IndexOutOfBoundsException) << c.what;
    } else {
      EXPECT_THROW(Compressor::Expand(c.blob), IllegalArgumentException) << c.what;
    }
  }
}
