#pragma once

// The screen's key state, painting and touch conversion.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::surface {
class SurfaceManagerBase;
}

namespace selka::tessel::ui {

class Graphics;
class IApplication;

class Canvas : public Object {
 public:
  static Ptr<Canvas> GetInstance();

  void SetDisplayCurrent(Ptr<IApplication> app);
  Ptr<surface::SurfaceManagerBase> GetSurfaceManager();
  void ClearKeyBuffer();
  void SetSoftLabel(const String& left, const String& right, const String& soft3,
                    const String& soft4);
  String GetSoftLabel(int32_t index);
  void UpdateSoftLabel();
  void BackLight(bool on);
  void DecideKeyState();
  bool CheckKeyState(int32_t key);
  bool CheckKeyPulse(int32_t key);
  void KeyClick(int32_t key);
  // The frame's drawing context, or null.
  Ptr<Graphics> BeginPaint();
  void EndPaint();
  void ResetJoystickButtonDraw();
  void DrawJoystickButtons(Ptr<Graphics> g);
  void DrawTouchEffect(Ptr<Graphics> g);
  void Vibrator(int32_t ms);
  void OpenBrowser(const String& url);
  void LockAndUnlock();
  void OnInputUpdate();
  void Update();
  bool IsFullscreen();
  String GetSoftLabelL();
  bool GetJoystickButton(int32_t index);
  void SetInputGuardJoystick();
  // The key of that engine key code was pressed in this frame.
  bool CheckKeyCodePulse(int32_t keyCode);
  bool CheckKeypadPlusPulse();
  bool IsTouchCancel();
  bool IsTouching();
  void ClearTouchCancel();

  // Keyboard keys assigned to the controller's ZL and ZR (0: none).
  static inline int32_t assignedKeyCodeZL_ = 0;
  static inline int32_t assignedKeyCodeZR_ = 0;
  static inline bool joystickSkip_ = false;
  static inline int32_t inputGuardJoystickAppFrame_ = 0;
  // The kind of the last input device (3: the mouse).
  static inline int32_t lastInputDevice_ = 0;
  // The application frame in which a browser was last opened.
  static inline int32_t lastOpenBrowserFrame_ = -1;

  // The canvas size in screen pixels.
  static int32_t GetWidth();
  static int32_t GetHeight();

  // The screen's background colour, packed ARGB.
  int32_t background_ = static_cast<int32_t>(0xFF000000);
};

}  // namespace selka::tessel::ui
