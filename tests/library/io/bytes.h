#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "library/core/array.h"

// Small helpers for tests that pin stored formats byte for byte.
namespace io_test {

inline Array<uint8_t> Bytes(std::initializer_list<uint8_t> bytes) {
  return Array<uint8_t>::Of(bytes);
}

inline Array<uint8_t> Bytes(std::string_view text) {
  Array<uint8_t> array(static_cast<int32_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) array[static_cast<int32_t>(i)] = uint8_t(text[i]);
  return array;
}

inline Array<uint8_t> Bytes(const std::vector<uint8_t>& bytes) {
  Array<uint8_t> array(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) array[static_cast<int32_t>(i)] = bytes[i];
  return array;
}

inline std::vector<uint8_t> Vec(const Array<uint8_t>& array) {
  return std::vector<uint8_t>(array.Data(), array.Data() + array.Length());
}

// The signed bytes of the Java-style streams, written as their unsigned values 0 to 255.
inline Array<int8_t> B(std::initializer_list<int> bytes) {
  Array<int8_t> out(static_cast<int32_t>(bytes.size()));
  int32_t i = 0;
  for (int b : bytes) out[i++] = static_cast<int8_t>(b);
  return out;
}

inline Array<int8_t> B(const std::vector<int>& bytes) {
  Array<int8_t> out(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    out[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  return out;
}

// The unsigned values of signed bytes, to compare with a list written as for B.
inline std::vector<int> Hex(const Array<int8_t>& bytes) {
  std::vector<int> out;
  for (int8_t b : bytes) out.push_back(static_cast<uint8_t>(b));
  return out;
}

}  // namespace io_test
