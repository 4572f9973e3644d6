#pragma once

// Per-language layout overrides of a text: a font size and x, y and anchor rules.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {

class TextFormat : public Object {
 public:
  float GetX(float x);
  float GetY(float y);
  int32_t GetAnchor(int32_t anchor);
  int32_t font_ = -1;
};

}  // namespace selka::tessel::ui
