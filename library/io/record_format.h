#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The stored form of a record and the all-records bundle of the cloud backup, on plain memory.
//
// A stored record is the payload's checksum (CRC64) as 8 bytes big-endian followed by the
// payload, the whole scrambled with the store's key from its first byte. A stored form of no
// bytes is an empty record with no checksum.
//
// A bundle body is a run of entries { int32 record id, int32 length n, n payload bytes }, all
// big-endian.
namespace selka::tessel::io::record_format {

constexpr int CRC_SIZE = 8;
// Record ids of a bundle lie below this (names count record ids modulo it).
constexpr int32_t RECORDS_PER_STORE = 1000;

// The stored form of payload under key (which must not be empty).
std::vector<uint8_t> Encode(std::span<const uint8_t> payload, std::span<const uint8_t> key);

// The payload of a stored form, or nothing when its checksum does not hold. A non-empty form
// shorter than the checksum raises IllegalArgumentException; an empty key
// IndexOutOfBoundsException.
std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> stored,
                                           std::span<const uint8_t> key);

struct BundleEntry {
  int32_t id;
  std::vector<uint8_t> payload;
};

void AppendEntry(std::vector<uint8_t>& body, int32_t id, std::span<const uint8_t> payload);

// Reads a whole bundle body. An entry cut short raises EOFException "request[n] read[m]"; an id
// outside 0 to 999 or a negative length raises IOException. Nothing is allocated beyond the
// bytes that the body holds.
std::vector<BundleEntry> ParseBundle(std::span<const uint8_t> body);

}  // namespace selka::tessel::io::record_format
