#include "library/io/compressor.h"

#include "library/core/exception.h"
#include "library/util/config.h"
#include "library/util/log.h"

#include <chrono>
#include <deque>
#include <limits>

namespace selka::tessel::util {

namespace {

constexpr int HEADER_BYTES = 4;
constexpr int HEADER_BITS = HEADER_BYTES * 8;
constexpr size_t INITIAL_BUFFER_BYTES = 1024;
constexpr int VALUES = 256;

}  // namespace

// A node of the code tree. Every node of one call lives in that call's pool.
struct Compressor::Node {
  Node* parent_ = nullptr;
  Node* left_ = nullptr;
  Node* right_ = nullptr;
  int weight_ = 0;
  int value_ = 0;
};

// The bit sequence of a blob: bit i is bit (i mod 8) of byte i / 8.
class Compressor::BitBuffer {
 public:
  BitBuffer() : bytes_(INITIAL_BUFFER_BYTES, 0) {}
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

namespace {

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

}  // namespace

std::vector<uint8_t> Compressor::Compress(std::span<const uint8_t> data) {
  if (data.empty()) {
    return {};
  }
  const auto start = Clock::now();
  int weights[VALUES] = {};
  for (uint8_t b : data) {
    ++weights[b];
  }

  std::deque<Node> pool;
  Node* nodeTbl[VALUES] = {};
  std::vector<Node*> list;
  for (int v = 0; v < VALUES; ++v) {
    if (weights[v] > 0) {
      nodeTbl[v] = &pool.emplace_back(Node{nullptr, nullptr, nullptr, weights[v], v});
      list.push_back(nodeTbl[v]);
    }
  }

  if (list.size() == 1) {
    // A single value still needs a one-bit code: the leaf hangs on both sides of the root and
    // counts as the left child.
    Node* leaf = list[0];
    Node* root = &pool.emplace_back(Node{nullptr, leaf, leaf, leaf->weight_ * 2, 0});
    leaf->parent_ = root;
    list[0] = root;
  }
  while (list.size() > 1) {
    // Ties go to the later position, which fixes the exact tree of every blob.
    auto lowest = [&list](size_t skip) {
      size_t best = skip == 0 ? 1 : 0;
      for (size_t i = best; i < list.size(); ++i) {
        if (i != skip && list[i]->weight_ <= list[best]->weight_) {
          best = i;
        }
      }
      return best;
    };
    const size_t first = lowest(list.size());
    const size_t second = lowest(first);
    Node* low = list[first];
    Node* next = list[second];
    Node* parent = &pool.emplace_back(Node{nullptr, next, low, next->weight_ + low->weight_, 0});
    next->parent_ = parent;
    low->parent_ = parent;
    list.push_back(parent);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(second));
    list.erase(std::find(list.begin(), list.end(), low));
  }
  Node* root = list[0];
  LogCompressTime(u"符号化時間=", MillisSince(start));

  const auto packStart = Clock::now();
  BitBuffer bits;
  WriteTree(bits, root);

  // The code of each value, root first, built once from the leaf upward.
  std::vector<uint8_t> codes[VALUES];
  for (int v = 0; v < VALUES; ++v) {
    if (nodeTbl[v] == nullptr) {
      continue;
    }
    std::vector<uint8_t>& code = codes[v];
    for (Node* node = nodeTbl[v]; node->parent_ != nullptr; node = node->parent_) {
      code.push_back(node->parent_->left_ == node ? 0 : 1);
    }
    std::reverse(code.begin(), code.end());
  }
  for (uint8_t b : data) {
    for (uint8_t bit : codes[b]) {
      bits.WriteBit(bit);
    }
  }
  LogCompressTime(u"圧縮時間=", MillisSince(packStart));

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

void Compressor::WriteTree(BitBuffer& bits, const Node* node) {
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

Compressor::Node* Compressor::ReadTree(BitBuffer& bits, std::deque<Node>& pool, int depth) {
  if (depth > MAX_TREE_DEPTH) {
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
