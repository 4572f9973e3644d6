#pragma once

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {

// The immediate-mode drawing interface that every screen draws through.
class Graphics : public Object {
 public:
  static constexpr int32_t ANCHOR_LEFT = 1;
  static constexpr int32_t ANCHOR_CENTER = 2;
  static constexpr int32_t ANCHOR_RIGHT = 4;
  static constexpr int32_t ANCHOR_TOP = 16;
  static constexpr int32_t ANCHOR_MIDDLE = 32;
  static constexpr int32_t ANCHOR_BOTTOM = 64;

  // The drawing colour from 0–255 components; alpha 255 when not given.
  void SetColor(int32_t r, int32_t g, int32_t b, int32_t a = 255);
  void FillRect(int32_t x, int32_t y, int32_t width, int32_t height);
  void DrawString(const String& text, int32_t x, int32_t y, int32_t anchor = ANCHOR_LEFT);
  int32_t StringWidth(const String& text);
  void PushFont(int32_t size);
  void PopFont();
};

}  // namespace selka::tessel::ui
