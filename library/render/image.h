#pragma once

// A drawable picture whose texture is made on first draw and released when unused.

#include "library/core/core.h"

namespace selka::tessel::ui {

class Image : public Object {
 public:
  // Releases the textures of images not drawn within their expiry.
  static void UnuseExpirationImages();
};

}  // namespace selka::tessel::ui
