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

}  // namespace io_test
