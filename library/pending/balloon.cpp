#include "library/media/balloon.h"

#include "library/core/exception.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

Balloon::Balloon(Ptr<Balloon>) { NotBuilt("Balloon::Balloon"); }
bool Balloon::HasTemplate() { NotBuilt("Balloon::HasTemplate"); }
void Balloon::MakeTemplate() { NotBuilt("Balloon::MakeTemplate"); }

void Balloon::Draw(Ptr<Graphics>, float, float, const host::gpu::Matrix4&) {
  NotBuilt("Balloon::Draw");
}
void Balloon::AddMask(float, float, float, float) { NotBuilt("Balloon::AddMask"); }

}  // namespace selka::tessel::ui
