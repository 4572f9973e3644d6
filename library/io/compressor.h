#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "library/core/array.h"

namespace selka::tessel::util {

// Packs byte arrays with a static Huffman code that travels in front of the codes, so any blob
// unpacks without outside tables. Blobs are stored and exchanged (the all-records bundle, the
// sibling-application packets, the battle uploads, the service's values), so the layout and the
// tie-breaks of the tree building fix every blob byte for byte.
//
// A blob is a signed 32-bit big-endian count N of the bits that follow, then the bits, least
// significant first in each byte: the code tree, depth first (a leaf is 1 and its byte; an inner
// node is 0 and its left subtree, then 0 and its right subtree), then the code of every byte.
//
// Expand takes blobs from other players and from the service, so it refuses trees that would
// never end: a leaf as root, a tree deeper than MAX_TREE_DEPTH levels, and a code that steps to a
// missing child all raise IllegalArgumentException; a blob cut short raises
// IndexOutOfBoundsException.
class Compressor {
 public:
  // No valid tree is deeper than 255 levels (256 leaves at most).
  static constexpr int MAX_TREE_DEPTH = 256;

  // The blob of data; a null or empty data comes back as it is.
  static Array<uint8_t> Compress(const Array<uint8_t>& data);

  // The bytes packed into a blob; a null or empty data comes back as it is.
  static Array<uint8_t> Expand(const Array<uint8_t>& data);

  // The same on plain memory; used by the two above and by the fuzzers.
  static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
  static std::vector<uint8_t> Expand(std::span<const uint8_t> data);
};

}  // namespace selka::tessel::util
