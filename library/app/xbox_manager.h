#pragma once

// The console services; they do nothing on this platform.

namespace selka::tessel::ui {

class XboxManager {
 public:
  static void Create();
  static void Update();
  static void Finish();
};

}  // namespace selka::tessel::ui
