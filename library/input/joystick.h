#pragma once

// Controllers: the hints of their buttons on the screen.

namespace selka::tessel::input {

class Joystick {
 public:
  // Buttons are assigned to the screen's keys automatically.
  static bool AutoDisplayAssign();
  // Hides once-only button hints of screens that died or became the top.
  static void UpdateOnceButtons();
};

}  // namespace selka::tessel::input
