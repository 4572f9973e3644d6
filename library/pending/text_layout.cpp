/*
 * Drawing and tag removal both end in NotBuilt, with no rectangle or text produced.
 */
#include "library/media/text_layout.h"

#include "library/core/exception.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

Ref<graphics::RectangleF> TextLayout::Draw(Ptr<Graphics>, const String&, float, float, float, float,
                                           int32_t, int32_t, int32_t, bool) {
  NotBuilt("TextLayout::Draw");
}
// This overload does not forward to the other one. Both pass the same name to NotBuilt, so the
// name alone does not tell which was called.
Ref<graphics::RectangleF> TextLayout::Draw(Ptr<TextFormat>, Ptr<Graphics>, const String&, float,
                                           float, int32_t, int32_t, bool) {
  NotBuilt("TextLayout::Draw");
}
String TextLayout::RemoveColorTag(const String&) { NotBuilt("TextLayout::RemoveColorTag"); }

}  // namespace selka::tessel::ui
