#pragma once

// The engine's keys, wheel and controller activity, taken once a frame before the screens run.

namespace selka::tessel::ui {

class KInput {
 public:
  // The frame's snapshot.
  static void Update();

  // The engine's held, went-down and went-up answers for an engine key code.
  static bool GetKey(int key);
  static bool GetKeyDown(int key);
  static bool GetKeyUp(int key);
  static float GetMouseWheel() { return wheel_; }
  static bool IsMouseWheelMove() { return mouseWheelMove_; }

  // The wheel's movement in this frame (read in editor builds; 0 elsewhere).
  static inline float wheel_ = 0;
  // A key or mouse button is held.
  static inline bool anyKey = false;
  // A controller button, trigger, pad direction or stick is active.
  static inline bool anyJoystick = false;
  // A keyboard key of a key group was found down in the current key step.
  static inline bool anyKeyboard = false;
  static inline bool mouseWheelMove_ = false;
  static inline int mouseWheelMoveWait_ = 0;
};

}  // namespace selka::tessel::ui
