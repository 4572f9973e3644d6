/*
 * Converts records and bundles between their plain and stored bytes, in memory only. Encode puts
 * the checksum before the payload and then scrambles both; Decode undoes the steps in the opposite
 * order and compares the checksum last. AppendEntry and ParseBundle are the matching pair for
 * bundles, whose bytes are not scrambled here.
 */
#include "library/io/record_format.h"

#include <algorithm>

#include "library/core/exception.h"
#include "library/io/crc64.h"

namespace selka::tessel::io::record_format {

namespace {

// XOR with the repeated key is its own inverse, so the same call scrambles and restores. The key
// runs on from the checksum into the payload: with a 3-byte key, the first payload byte is at
// index 8 and meets key[2].
void Scramble(std::span<uint8_t> data, std::span<const uint8_t> key) {
  if (data.empty()) return;
  if (key.empty()) throw IndexOutOfBoundsException(u"record: empty key");
  for (size_t i = 0, k = 0; i < data.size(); ++i) {
    data[i] ^= key[k];
    if (++k == key.size()) k = 0;
  }
}

void PutInt(std::vector<uint8_t>& out, int32_t value) {
  // Shifting the unsigned value keeps the bit pattern of negative numbers; 258 is written as 0, 0,
  // 1, 2.
  const uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

String Count(int64_t n) { return String::FromInt(n); }

}  // namespace

std::vector<uint8_t> Encode(std::span<const uint8_t> payload, std::span<const uint8_t> key) {
  std::vector<uint8_t> stored(CRC_SIZE + payload.size());
  const uint64_t crc = static_cast<uint64_t>(util::CRC64::GetValue(payload.data(), payload.size()));
  for (int i = 0; i < CRC_SIZE; ++i) {
    stored[i] = static_cast<uint8_t>(crc >> (8 * (CRC_SIZE - 1 - i)));
  }
  std::copy(payload.begin(), payload.end(), stored.begin() + CRC_SIZE);
  Scramble(stored, key);
  return stored;
}

std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> stored,
                                           std::span<const uint8_t> key) {
  if (stored.empty()) return std::vector<uint8_t>();
  if (stored.size() < CRC_SIZE) {
    throw IllegalArgumentException(u"record: shorter than its checksum");
  }
  // Scramble works in place, so it gets a copy and the caller's bytes stay unchanged.
  std::vector<uint8_t> plain(stored.begin(), stored.end());
  Scramble(plain, key);
  uint64_t crc = 0;
  for (int i = 0; i < CRC_SIZE; ++i) crc = crc << 8 | plain[i];
  std::vector<uint8_t> payload(plain.begin() + CRC_SIZE, plain.end());
  // A wrong key normally ends here as well, since it alters both checksum and payload. A form of
  // exactly 8 bytes is an empty payload and is still checked.
  if (static_cast<uint64_t>(util::CRC64::GetValue(payload.data(), payload.size())) != crc) {
    return std::nullopt;
  }
  return payload;
}

void AppendEntry(std::vector<uint8_t>& body, int32_t id, std::span<const uint8_t> payload) {
  PutInt(body, id);
  PutInt(body, static_cast<int32_t>(payload.size()));
  body.insert(body.end(), payload.begin(), payload.end());
}

std::vector<BundleEntry> ParseBundle(std::span<const uint8_t> body) {
  std::vector<BundleEntry> entries;
  size_t at = 0;
  auto readInt = [&]() {
    // `at` moves only past bytes already checked to exist, so this subtraction cannot wrap below
    // zero.
    const size_t left = body.size() - at;
    if (left < 4) throw EOFException(u"request[4] read[" + Count(int64_t(left)) + u"]");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | body[at + i];
    at += 4;
    return static_cast<int32_t>(v);
  };
  while (at < body.size()) {
    const int32_t id = readInt();
    const int32_t length = readInt();
    if (id < 0 || id >= RECORDS_PER_STORE) {
      throw IOException(u"record bundle: record id " + Count(id) + u" lies outside the store");
    }
    // Must come before the cast below: -1 as size_t is huge and would be reported as a cut entry.
    if (length < 0) throw IOException(u"record bundle: negative length " + Count(length));
    const size_t left = body.size() - at;
    if (left < static_cast<size_t>(length)) {
      throw EOFException(u"request[" + Count(length) + u"] read[" + Count(int64_t(left)) + u"]");
    }
    entries.push_back(
        {id, std::vector<uint8_t>(body.begin() + static_cast<std::ptrdiff_t>(at),
                                  body.begin() + static_cast<std::ptrdiff_t>(at) + length)});
    at += static_cast<size_t>(length);
  }
  return entries;
}

}  // namespace selka::tessel::io::record_format
