#pragma once

#include <cstdint>

namespace selka::tessel::type {

// The side of the device that holds its sensor housing, as the platform reports it.
enum class Alignment : int32_t { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

}  // namespace selka::tessel::type
