#pragma once

// The advertising banner at the edge of the screen, through the platform plug-in.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::platform {

class AdMobPlugin {
 public:
  // The platform's banner view, or null when none could be made.
  static void* CreateAdMobView(int32_t size, const String& unitId, int32_t location);
};

class AdMobView : public Object {
 public:
  explicit AdMobView(void* view) : view_(view) {}
  void Dispose();

 private:
  void* view_;
};

}  // namespace selka::tessel::platform
