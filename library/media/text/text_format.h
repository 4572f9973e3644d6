#pragma once

// A per-text adjustment for translated languages: a font size and changes of x, y and anchor,
// written "font,x,y,anchor" ("10,+4,+2"). A screen makes room for an English text longer than
// its Japanese one with it; `Graphics`, `Font` and `TextLayout` apply it only outside Japanese.

#include <cstdint>
#include <optional>
#include <utility>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {

class TextFormat : public Object {
 public:
  // Operations of an x or y change.
  static constexpr int32_t OP_SET = 0;
  static constexpr int32_t OP_ADD = 1;
  static constexpr int32_t OP_SUB = 2;
  static constexpr int32_t OP_MUL = 3;
  static constexpr int32_t OP_DIV = 4;
  // An x or y change: its operation and its value times 10.
  using Element = std::optional<std::pair<int32_t, int32_t>>;

  TextFormat() { Init(nullptr); }
  explicit TextFormat(const String& format) { Init(format); }
  // Reads a format; a null one keeps everything. Throws NumberFormatException on a piece that
  // is no number.
  void Init(const String& format);
  // The shared format, re-read from `format`; valid until the next call.
  static Ptr<TextFormat> Create(const String& format);
  int32_t GetFont() const { return font_; }
  float GetX(float x) const { return GetXY(x, x_); }
  float GetY(float y) const { return GetXY(y, y_); }
  static float GetXY(float basis, const Element& elem);
  int32_t GetAnchor(int32_t anchor) const;

  int32_t font_ = -1;
  Element x_;
  Element y_;
  int32_t anchor_ = -1;

 private:
  static inline Ref<TextFormat> textFormat_;
};

}  // namespace selka::tessel::ui
