#pragma once

// Laid-out marked-up text: line breaks, button glyph tags and colour tags.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"
#include "library/render/geometry/rectangle.h"

namespace selka::tessel::ui {

class Graphics;
class TextFormat;

class TextLayout : public Object {
 public:
  // Lays out a text in a box and draws it; the drawn rectangle.
  static Ref<graphics::RectangleF> Draw(Ptr<Graphics> g, const String& text, float x, float y,
                                        float w, float h, int32_t color, int32_t lineSpace,
                                        int32_t anchor, bool ruby);
  // The same at a point, with a text format when given.
  static Ref<graphics::RectangleF> Draw(Ptr<TextFormat> lf, Ptr<Graphics> g, const String& text,
                                        float x, float y, int32_t color, int32_t anchor, bool ruby);
  static String RemoveColorTag(const String& text);
  static inline bool pictographVisible_ = true;
  static inline bool buttonVisible_ = true;
};

}  // namespace selka::tessel::ui
