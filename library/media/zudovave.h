#pragma once

// The library's own resource set.

#include "library/core/core.h"

namespace selka::tessel::io {
class ResourceManager;
}

namespace R::Library {

class Zudovave {
 public:
  // The loaded set, none when it could not be loaded.
  static Ptr<selka::tessel::io::ResourceManager> resource();
  static void SetResource(Ref<selka::tessel::io::ResourceManager> set);
};

}  // namespace R::Library
