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
  // The controller button frames that now mean Cancel and OK in the glyph sheets.
  static int32_t GetJoystickKeyCancel();
  static int32_t GetJoystickKeyOK();
  // The glyph set of the connected controller: 1 Switch, 2 PlayStation 4, 3 Xbox, else none.
  static int32_t GetJoystickButtonType();
  void OpenBrowser(const String& url);
  // Shows a local folder of the developer's in the desktop's file browser.
  void OpenFolder(const String& path);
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
  // A finger touches the screen.
  bool IsTouching();

  // Keyboard keys assigned to the controller's ZL and ZR (0: none).
  static inline int32_t assignedKeyCodeZL_ = 0;
  static inline int32_t assignedKeyCodeZR_ = 0;
  static inline bool joystickSkip_ = false;
  static inline int32_t inputGuardJoystickAppFrame_ = 0;
  enum class InputDevices : int32_t { None = 0, Touch = 1, Keyboard = 2, Mouse = 3, Joystick = 4 };
  // The kind of the last input device.
  static inline InputDevices lastInputDevice_ = InputDevices::None;
  // Touches are cancelled until every finger has left the screen.
  static inline bool touchCancel_ = false;
  // The application frame in which a browser was last opened.
  static inline int32_t lastOpenBrowserFrame_ = -1;

  // The canvas size in screen pixels.
  static int32_t GetWidth();
  static int32_t GetHeight();

  // The screen's background colour, packed ARGB.
  int32_t background_ = static_cast<int32_t>(0xFF000000);
};

}  // namespace selka::tessel::ui
