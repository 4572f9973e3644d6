#pragma once

// A button-level view of the controller for screens: key queries by button, button hints beside
// on-screen buttons, and once-only hints that are shown until the player has seen them and are
// then remembered on the device.

#include <cstdint>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::ui {

class Graphics;

class Joystick {
 public:
  enum class Buttons : int32_t {
    None = -1,
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    L = 6,
    R = 7,
    ZL = 8,
    ZR = 9
  };

  // A hint that shows until its screen is on top without drawing it, then never again.
  class OnceButton : public Object {
   public:
    Buttons button_ = Buttons::None;
    String key_;
    bool visible_ = true;
    Weak<form::FormBase> form_;
    int32_t lastDrawFrame_ = 0;

    String Pack();
    void Unpack(const String& src);
  };

  static constexpr char16_t ONCEBUTTON_PREF_KEY[] = u"@ONCE_BUTTONS2";

  static bool CheckKeyPulse(Buttons button);
  static bool CheckKeyState(Buttons button);
  static bool CheckKeyRepeat(Buttons button);
  // The key bit that a button answers as.
  static int32_t KeyCode(Buttons button);

  // Hints are shown while the player uses a controller (or on console platforms).
  static bool IsShown();
  static void ShowButton(Ptr<Graphics> g, Buttons button, float x, float y,
                         int32_t scaleRatio = 100);
  static void ShowFadeButton(Ptr<Graphics> g, Buttons button, float x, float y, int32_t registerID,
                             int32_t scaleRatio = 100);
  static void ShowOnceButton(Ptr<Graphics> g, Buttons button, float x, float y, const String& key,
                             int32_t scaleRatio = 100);
  static void ShowOnceButtonZLZR(Ptr<Graphics> g, float x, float y, float width, const String& key,
                                 int32_t scaleRatio = 100);
  static std::vector<Ref<OnceButton>>& GetOnceButtons();
  static void SaveOnceButtons();
  // Run by the screen stack before every frame's drawing.
  static void UpdateOnceButtons();
  static void ResetOnceButtons();

  // Buttons are assigned to the screen's keys automatically.
  static bool AutoDisplayAssign() { return autoDisplayAssign_; }
  static void SetAutoDisplayAssign(bool assign) { autoDisplayAssign_ = assign; }

 private:
  static inline bool autoDisplayAssign_ = false;
  static inline bool onceButtonsLoaded_ = false;
};

}  // namespace selka::tessel::ui
