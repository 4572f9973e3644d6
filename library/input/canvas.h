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
};

}  // namespace selka::tessel::ui
