#include "library/input/k_input.h"

#include "host/app/app.h"
#include "host/input/input.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;

namespace {

// The controller inputs whose activity marks the controller as the last device, in the order
// they are asked.
constexpr int32_t ACTIVE_BUTTONS[] = {13, 14, 15, 12, 0, 1, 2, 3, 6, 7, 8, 9, 10, 11};
constexpr int32_t ACTIVE_AXES[] = {16, 17, 20, 21};

// Old phone systems report touches below a status bar that the engine does not hide.
constexpr int32_t OLD_STATUS_BAR_SDK = 25;
constexpr int32_t STATUS_BAR_ENGINE_VERSION = 539;
constexpr float STATUS_BAR_DP = 25;
constexpr float DPI_PER_DENSITY = 160;

bool StatusBarShiftsTouches(Ptr<Canvas> canvas) {
  if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID) return false;
  if (native::SelkaPlugin::GetSDK() > OLD_STATUS_BAR_SDK) return false;
  if (native::SelkaPlugin::GetTesselVarsion() <= STATUS_BAR_ENGINE_VERSION) return false;
  if (canvas->IsFullscreen() || canvas->GetStatusBarPosition() != 0) return false;
  if (host::ScreenWidth() >= host::ScreenHeight()) return false;
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  return !(app && app->IsIllegalHiddenStatusBar());
}

}  // namespace

bool KInput::GetKey(int key) { return host::input::GetKey(key); }
bool KInput::GetKeyDown(int key) { return host::input::GetKeyDown(key); }
bool KInput::GetKeyUp(int key) { return host::input::GetKeyUp(key); }

void KInput::Update() {
  anyKey = host::input::AnyKey();
  wheel_ = 0;
  anyKeyboard = false;
  if (mouseWheelMoveWait_ > 0 && --mouseWheelMoveWait_ == 0) mouseWheelMove_ = false;
  // The wheel is read wherever there is one: in the editor, on a console pad, and on a desktop
  // with a mouse.
  if (Config::TESSEL_EDITOR || Config::IsXbox() || host::input::MousePresent()) {
    wheel_ = host::input::GetAxis("Mouse ScrollWheel");
  }

  Ptr<Canvas> canvas = Canvas::GetInstance();
  anyJoystick = false;
  for (int32_t index : ACTIVE_BUTTONS) {
    if (canvas->GetJoystickButton(index, true)) {
      anyJoystick = true;
      break;
    }
  }
  for (int32_t index : ACTIVE_AXES) {
    if (anyJoystick) break;
    if (canvas->GetJoystickAxis(index) != 0) anyJoystick = true;
  }
  if (anyJoystick) canvas->lastInputDeviceWork_ = Canvas::InputDevices::Joystick;

  if (canvas->IsFingerTouch() && host::input::TouchCount() > 0) {
    const host::input::Touch touch = host::input::GetTouch(0);
    float y = touch.position.y;
    if (StatusBarShiftsTouches(canvas)) y -= STATUS_BAR_DP * host::ScreenDpi() / DPI_PER_DENSITY;
    const float screenHeight = static_cast<float>(host::ScreenHeight());
    if (canvas->CheckInGameView(touch.position.x, screenHeight - y)) {
      canvas->lastInputDeviceWork_ = Canvas::InputDevices::Touch;
    } else if (canvas->lastInputDeviceWork_ == Canvas::InputDevices::Unknown) {
      canvas->lastInputDeviceWork_ = Canvas::InputDevices::Keyboard;
    }
  }
}

}  // namespace selka::tessel::ui
