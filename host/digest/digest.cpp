/*
 * Computes message digests through OpenSSL's EVP interface and converts bytes to and from Base64
 * text. The three digest functions differ only in the algorithm and size they pass to one
 * template. Decoding first checks the whole text and then corrects the decoded length for padding.
 */
#include "host/digest/digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace host::digest {

namespace {

constexpr size_t BASE64_BLOCK = 4;

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// The decoder of the library accepts white space and stray padding; the texts that reach us must
// be strict, so they are checked first.
bool IsStrictBase64(std::string_view text) {
  if (text.size() % BASE64_BLOCK != 0) return false;
  size_t padding = 0;
  // Counts at most two "=" from the end; any further one falls into the alphabet check and fails.
  // "QQ==" passes, "Q===" does not.
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
    ++padding;
  }
  for (size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsAlphabet(text[i])) return false;
  }
  return true;
}

}  // namespace

// N must be the digest size of md, since EVP_Digest writes the whole digest before the length is
// compared. The name serves only the error message.
template <size_t N>
std::array<uint8_t, N> Digest(std::span<const uint8_t> data, const EVP_MD* md, const char* name) {
  std::array<uint8_t, N> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, md, nullptr) != 1 ||
      length != digest.size()) {
    throw std::runtime_error(std::string(name) + " is not available");
  }
  return digest;
}

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data) {
  return Digest<16>(data, EVP_md5(), "MD5");
}

std::array<uint8_t, 20> Sha1(std::span<const uint8_t> data) {
  return Digest<20>(data, EVP_sha1(), "SHA-1");
}

std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data) {
  return Digest<32>(data, EVP_sha256(), "SHA-256");
}

std::string Base64Encode(std::span<const uint8_t> data) {
  // Every started group of three bytes takes four characters, and the extra one is for the
  // terminating zero that EVP_EncodeBlock writes. Four bytes reserve 9 and the resize below leaves
  // 8.
  std::string text((data.size() + 2) / 3 * BASE64_BLOCK + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                      static_cast<int>(data.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  if (!IsStrictBase64(text)) return std::nullopt;
  std::vector<uint8_t> bytes(text.size() / BASE64_BLOCK * 3);
  const int written =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // The block decoder counts the padding as zero bytes.
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  // "QQ==" decodes to three bytes, and its two padding characters cut that to one.
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

}  // namespace host::digest
