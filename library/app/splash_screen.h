#pragma once

// The desktop build's splash screen, drawn in place of the game while it runs.

#include "library/core/core.h"

namespace selka::tessel::ui {

class SplashScreen : public Object {
 public:
  static Ref<SplashScreen> Start();
  void Draw();
  bool IsDisposed();
};

}  // namespace selka::tessel::ui
