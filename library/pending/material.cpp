/*
 * Lets rendering code link against material lookup and pass setup, which both end in NotBuilt.
 */
#include "library/render/material.h"

#include "library/core/exception.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

bool Material::SetPass(int32_t) { NotBuilt("Material::SetPass"); }
Ptr<Material> MaterialManager::GetMaterial(Ptr<Graphics>, Ptr<Image>, float, bool, int32_t, bool,
                                           bool, bool) {
  NotBuilt("MaterialManager::GetMaterial");
}
// The span only views the caller's colours and owns none of them. All three GetMaterial overloads
// report the same text, so the message doesn't show which arguments were used.
Ptr<Material> MaterialManager::GetMaterial(Ptr<Graphics>, Ptr<Image>,
                                           std::span<const host::gpu::Color>, float, bool, int32_t,
                                           bool, bool, bool) {
  NotBuilt("MaterialManager::GetMaterial");
}
Ptr<Material> MaterialManager::GetMaterial(Ptr<Material>, Ptr<Image>) {
  NotBuilt("MaterialManager::GetMaterial");
}

}  // namespace selka::tessel::ui
