#pragma once

// One key going down or up, by the engine's key code.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {

class KeyEvent : public Object {
 public:
  static constexpr int32_t ACTION_DOWN = 0;
  static constexpr int32_t ACTION_UP = 1;
  static constexpr int32_t KEYCODE_HOME = 278;
  static constexpr int32_t KEYCODE_BACK = 27;
  static constexpr int32_t KEYCODE_FOCUS = 311;

  KeyEvent(int32_t action, int32_t keyCode) : action_(action), keyCode_(keyCode) {}
  int32_t GetAction() const { return action_; }
  int32_t GetKeyCode() const { return keyCode_; }
  // The engine reports no key repeats of its own.
  int32_t GetRepeatCount() const { return 0; }

 private:
  int32_t action_;
  int32_t keyCode_;
};

}  // namespace selka::tessel::ui
