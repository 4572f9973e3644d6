#pragma once

// Materials: a generated shader with an image and an engine material, handed out by the
// process-wide manager by render state and image.

#include <cstdint>
#include <span>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class Graphics;
class Image;

class Material : public Object {
 public:
  // Activates the engine material's pass for immediate drawing.
  bool SetPass(int32_t pass);
};

class MaterialManager : public Object {
 public:
  // The singleton, made on first use.
  static Ptr<MaterialManager> GetInstance() {
    static Ref<MaterialManager> instance = New<MaterialManager>();
    return instance;
  }
  Ptr<Material> GetMaterial(Ptr<Graphics> g, Ptr<Image> image, float alpha, bool clipRegion,
                            int32_t opaTransOrder, bool clearDepth, bool clearColor,
                            bool clearStencil);
  Ptr<Material> GetMaterial(Ptr<Graphics> g, Ptr<Image> image,
                            std::span<const host::gpu::Color> colors, float alpha, bool clipRegion,
                            int32_t opaTransOrder, bool clearDepth, bool clearColor,
                            bool clearStencil);
  Ptr<Material> GetMaterial(Ptr<Material> material, Ptr<Image> image);
};

}  // namespace selka::tessel::ui
