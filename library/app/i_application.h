#pragma once

#include <functional>

#include "library/core/string.h"

namespace selka::tessel::ui {

// The application object that the engine drives: start-up, the frame, pause and quit.
class IApplication {
 public:
  // Runs `start` on the UI thread: at once when called there, else queued; with `wait` the caller
  // blocks until it has run and receives its failure.
  static void RunOnUiThread(std::function<void()> start, bool wait);
  // An application property by name; "microedition.platform" is the device's model name.
  static String GetProperty(const String& key);
  // The display scale ratio in percent (100: one logical pixel per device pixel).
  static int GetScaleRatio(bool forceAuto);
};

}  // namespace selka::tessel::ui
