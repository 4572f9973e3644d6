/*
 * Lets code that draws balloons link, although each body only passes its own name to NotBuilt.
 */
#include "library/media/balloon.h"

#include "library/core/exception.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

void Balloon::Draw(Ptr<Graphics>, float, float) { NotBuilt("Balloon::Draw"); }
// Reports the same text as the shorter overload, so the message doesn't tell which was called.
void Balloon::Draw(Ptr<Graphics>, float, float, const host::gpu::Matrix4&) {
  NotBuilt("Balloon::Draw");
}
// There is no return statement, so NotBuilt must not come back.
bool Balloon::HasTemplate() { NotBuilt("Balloon::HasTemplate"); }
void Balloon::MakeTemplate() { NotBuilt("Balloon::MakeTemplate"); }
void Balloon::DrawTemplate(Ptr<Graphics>, float, float, float, float) {
  NotBuilt("Balloon::DrawTemplate");
}
void Balloon::DrawRepeat(Ptr<Graphics>, float, float, float, float, Ptr<ui::Seb>, int32_t) {
  NotBuilt("Balloon::DrawRepeat");
}

}  // namespace selka::tessel::ui
