/*
 * Gives Offscreen bodies that end in NotBuilt, so a caller receives no image or camera, not even a
 * null one.
 */
#include "library/render/offscreen.h"

#include "library/core/exception.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

void Offscreen::Flush() { NotBuilt("Offscreen::Flush"); }
Ptr<Image> Offscreen::GetImage() { NotBuilt("Offscreen::GetImage"); }
std::shared_ptr<host::gpu::Camera> Offscreen::GetCamera() { NotBuilt("Offscreen::GetCamera"); }
host::gpu::Matrix4 Offscreen::GetDynamicTransform() { NotBuilt("Offscreen::GetDynamicTransform"); }

}  // namespace selka::tessel::ui
