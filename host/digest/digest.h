#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Message digests and Base64 text, from the system's cryptography library.
namespace host::digest {

// The MD5 digest (RFC 1321) of data.
std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);
// The SHA-1 (RFC 3174) and SHA-256 (FIPS 180-4) digests of data.
std::array<uint8_t, 20> Sha1(std::span<const uint8_t> data);
std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data);

// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks).
std::string Base64Encode(std::span<const uint8_t> data);

// The bytes of a Base64 text; nothing when its length is not a multiple of four, when it holds a
// character outside the alphabet, or when its padding is misplaced.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace host::digest
