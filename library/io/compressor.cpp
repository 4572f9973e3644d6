#include "library/io/compressor.h"

#include "library/core/exception.h"
#include "library/util/config.h"
#include "library/util/log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <limits>
#include <queue>

namespace selka::tessel::util {

namespace {

constexpr int HEADER_BYTES = 4;
constexpr int HEADER_BITS = HEADER_BYTES * 8;
constexpr size_t INITIAL_BUFFER_BYTES = 1024;
constexpr int VALUES = 256;

// A node of the code tree. Every node of one call lives in that call's pool.
struct Node {
  Node* parent_ = nullptr;
  Node* left_ = nullptr;
  Node* right_ = nullptr;
  int weight_ = 0;
  int value_ = 0;
};

// The bit sequence of a blob: bit i is bit (i mod 8) of byte i / 8.
class BitBuffer {
 public:
  explicit BitBuffer(size_t bytes = INITIAL_BUFFER_BYTES) : bytes_(std::max<size_t>(bytes, 1), 0) {}
  BitBuffer(std::span<const uint8_t> data, int64_t start) : view_(data), bitPoint_(start) {}

  void WriteBit(int bit) {
    if (bitPoint_ >= static_cast<int64_t>(bytes_.size()) * 8) {
      bytes_.resize(bytes_.size() * 2, 0);
    }
    bytes_[bitPoint_ >> 3] |= static_cast<uint8_t>((bit & 1) << (bitPoint_ & 7));
    ++bitPoint_;
  }

  void WriteByte(int v) {
    for (int i = 0; i < 8; ++i) {
      WriteBit(v >> i);
    }
  }

  int ReadBit() {
    const int64_t index = bitPoint_ >> 3;
    if (index >= static_cast<int64_t>(view_.size())) {
      throw IndexOutOfBoundsException(u"Compressor: the blob ends early");
    }
    const int bit = (view_[index] >> (bitPoint_ & 7)) & 1;
    ++bitPoint_;
    return bit;
  }

  int ReadByte() {
    int v = 0;
    for (int i = 0; i < 8; ++i) {
      v |= ReadBit() << i;
    }
    return v;
  }

  int64_t Position() const { return bitPoint_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  std::span<const uint8_t> view_;
  int64_t bitPoint_ = 0;
};

using Clock = std::chrono::steady_clock;

int64_t MillisSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The time of each phase, for measuring the packing of large saves; off unless asked for.
void LogCompressTime(const char16_t* label, int64_t millis) {
  using selka::common::cfg::Config;
  if (Config::PRINT && Config::LOG_COMPRESS) {
    selka::tessel::util::Log::Info(String::FromUtf16(label) + String::FromInt(millis));
  }
}

Array<uint8_t> ToArray(const std::vector<uint8_t>& bytes) {
  Array<uint8_t> array(static_cast<int>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), array.Data());
  return array;
}

// The code tree of the weights: it joins the two lightest nodes until one is left. Of equal
// weights the later one goes first: the leaves stand in the order of their values and each joined
// node after all that came before it, which fixes the exact tree of every blob. `nodeTbl` gets the
// leaf of each value that occurs.
Node* BuildTree(const std::array<int, VALUES>& weights, std::deque<Node>& pool,
                std::array<Node*, VALUES>& nodeTbl) {
  struct Waiting {
    int weight;
    int order;
    Node* node;
  };
  const auto afterInLine = [](const Waiting& a, const Waiting& b) {
    return a.weight != b.weight ? a.weight > b.weight : a.order < b.order;
  };
  std::vector<Waiting> line;
  line.reserve(VALUES);
  for (int v = 0; v < VALUES; ++v) {
    if (weights[v] > 0) {
      nodeTbl[v] = &pool.emplace_back(Node{nullptr, nullptr, nullptr, weights[v], v});
      line.push_back({weights[v], v, nodeTbl[v]});
    }
  }
  std::priority_queue<Waiting, std::vector<Waiting>, decltype(afterInLine)> queue(afterInLine,
                                                                                  std::move(line));
  if (queue.size() == 1) {
    // A single value still needs a one-bit code: the leaf hangs on both sides of the root and
    // counts as the left child.
    Node* leaf = queue.top().node;
    Node* root = &pool.emplace_back(Node{nullptr, leaf, leaf, leaf->weight_ * 2, 0});
    leaf->parent_ = root;
    return root;
  }
  int order = VALUES;
  while (queue.size() > 1) {
    Node* low = queue.top().node;
    queue.pop();
    Node* next = queue.top().node;
    queue.pop();
    Node* parent = &pool.emplace_back(Node{nullptr, next, low, next->weight_ + low->weight_, 0});
    next->parent_ = parent;
    low->parent_ = parent;
    queue.push({parent->weight_, order++, parent});
  }
  return queue.top().node;
}

// The code of each value, root first, built once from the leaf upward into one table.
class CodeTable {
 public:
  explicit CodeTable(const std::array<Node*, VALUES>& nodeTbl) {
    size_t tableSize = 0;
    for (int v = 0; v < VALUES; ++v) {
      if (nodeTbl[v] == nullptr) continue;
      for (const Node* node = nodeTbl[v]; node->parent_ != nullptr; node = node->parent_) {
        ++length_[v];
      }
      start_[v] = tableSize;
      tableSize += static_cast<size_t>(length_[v]);
    }
    codes_.resize(tableSize);
    for (int v = 0; v < VALUES; ++v) {
      size_t at = start_[v] + static_cast<size_t>(length_[v]);
      for (const Node* node = nodeTbl[v]; node != nullptr && node->parent_ != nullptr;
           node = node->parent_) {
        codes_[--at] = node->parent_->left_ == node ? 0 : 1;
      }
    }
  }

  // The bits that the tree (9 a leaf, 2 an inner node) and the codes of the weights take, so that
  // the buffer is made once.
  int64_t BlobBits(const std::array<int, VALUES>& weights) const {
    int64_t bits = 0;
    for (int v = 0; v < VALUES; ++v) {
      if (weights[v] > 0) bits += 9 + 2 + static_cast<int64_t>(weights[v]) * length_[v];
    }
    return bits;
  }

  void Write(BitBuffer& bits, uint8_t value) const {
    const uint8_t* code = codes_.data() + start_[value];
    for (int i = 0; i < length_[value]; ++i) {
      bits.WriteBit(code[i]);
    }
  }

 private:
  std::array<int, VALUES> length_{};
  std::array<size_t, VALUES> start_{};
  std::vector<uint8_t> codes_;
};

void WriteTree(BitBuffer& bits, const Node* node) {
  if (node->left_ == nullptr) {
    bits.WriteBit(1);
    bits.WriteByte(node->value_);
    return;
  }
  bits.WriteBit(0);
  WriteTree(bits, node->left_);
  bits.WriteBit(0);
  WriteTree(bits, node->right_);
}

Node* ReadTree(BitBuffer& bits, std::deque<Node>& pool, int depth) {
  if (depth > Compressor::MAX_TREE_DEPTH) {
    throw IllegalArgumentException(u"Compressor: the code tree is too deep");
  }
  Node* node = &pool.emplace_back();
  if (bits.ReadBit() == 1) {
    node->value_ = bits.ReadByte();
    return node;
  }
  node->left_ = ReadTree(bits, pool, depth + 1);
  node->left_->parent_ = node;
  if (bits.ReadBit() == 0) {
    node->right_ = ReadTree(bits, pool, depth + 1);
    node->right_->parent_ = node;
  }
  return node;
}

// The blob of the bits: their count, then the bytes that hold them.
std::vector<uint8_t> Framed(const BitBuffer& bits) {
  const int64_t count = bits.Position();
  if (count > std::numeric_limits<int32_t>::max()) {
    throw IllegalArgumentException(u"Compressor: the data is too large for one blob");
  }
  const size_t bytes = static_cast<size_t>((count + 7) / 8);
  std::vector<uint8_t> blob(HEADER_BYTES + bytes);
  const uint32_t n = static_cast<uint32_t>(count);
  blob[0] = static_cast<uint8_t>(n >> 24);
  blob[1] = static_cast<uint8_t>(n >> 16);
  blob[2] = static_cast<uint8_t>(n >> 8);
  blob[3] = static_cast<uint8_t>(n);
  std::copy_n(bits.Bytes().begin(), bytes, blob.begin() + HEADER_BYTES);
  return blob;
}

}  // namespace

std::vector<uint8_t> Compressor::Compress(std::span<const uint8_t> data) {
  if (data.empty()) {
    return {};
  }
  const auto start = Clock::now();
  std::array<int, VALUES> weights{};
  for (uint8_t b : data) {
    ++weights[b];
  }
  std::deque<Node> pool;
  std::array<Node*, VALUES> nodeTbl{};
  const Node* root = BuildTree(weights, pool, nodeTbl);
  LogCompressTime(u"符号化時間=", MillisSince(start));

  const auto packStart = Clock::now();
  const CodeTable codes(nodeTbl);
  BitBuffer bits(static_cast<size_t>((codes.BlobBits(weights) + 7) / 8));
  WriteTree(bits, root);
  for (uint8_t b : data) {
    codes.Write(bits, b);
  }
  LogCompressTime(u"圧縮時間=", MillisSince(packStart));
  return Framed(bits);
}

std::vector<uint8_t> Compressor::Expand(std::span<const uint8_t> data) {
  if (data.empty()) {
    return {};
  }
  if (data.size() < HEADER_BYTES) {
    throw IndexOutOfBoundsException(u"Compressor: the blob has no bit count");
  }
  const auto start = Clock::now();
  const int32_t count = static_cast<int32_t>(static_cast<uint32_t>(data[0]) << 24 |
                                             static_cast<uint32_t>(data[1]) << 16 |
                                             static_cast<uint32_t>(data[2]) << 8 | data[3]);
  BitBuffer bits(data, HEADER_BITS);
  std::deque<Node> pool;
  const Node* root = ReadTree(bits, pool, 0);
  if (root->left_ == nullptr) {
    // A leaf root spends no bits per byte and would write bytes for ever.
    throw IllegalArgumentException(u"Compressor: the code tree is a single leaf");
  }

  // Every byte takes at least one bit, and every bit lies inside the blob, so the output is
  // bounded by eight bytes per input byte.
  std::vector<uint8_t> out;
  const int64_t end = static_cast<int64_t>(count) + HEADER_BITS;
  while (bits.Position() < end) {
    const Node* node = root;
    while (node->left_ != nullptr) {
      node = bits.ReadBit() == 1 ? node->right_ : node->left_;
      if (node == nullptr) {
        throw IllegalArgumentException(u"Compressor: a code steps to a missing branch");
      }
    }
    out.push_back(static_cast<uint8_t>(node->value_));
  }
  LogCompressTime(u"解凍時間=", MillisSince(start));
  return out;
}

Array<uint8_t> Compressor::Compress(const Array<uint8_t>& data) {
  if (data.IsNull() || data.Length() == 0) {
    return data;
  }
  return ToArray(Compress(std::span<const uint8_t>(data.Data(), data.Length())));
}

Array<uint8_t> Compressor::Expand(const Array<uint8_t>& data) {
  if (data.IsNull() || data.Length() == 0) {
    return data;
  }
  return ToArray(Expand(std::span<const uint8_t>(data.Data(), data.Length())));
}

}  // namespace selka::tessel::util
