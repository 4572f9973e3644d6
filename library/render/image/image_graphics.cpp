// Kept apart so that code which never draws into an image does not pull in the drawing context.

#include "library/app/i_application.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

Ref<Graphics> Image::GetGraphics() {
  return IApplication::RunOnUiThread(
      [&]() -> Ref<Graphics> {
        if (!image_) return nullptr;
        return New<Graphics>(Ptr<Image>(this), std::shared_ptr<host::gpu::Camera>());
      },
      true);
}

}  // namespace selka::tessel::ui
