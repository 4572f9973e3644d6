// The desktop's stand-ins for fingers. The screens understand touches and two-finger pinches;
// on a desktop the mouse becomes a one-finger touch, and the wheel, the zoom keys and the right
// stick become a pinch of two made-up fingers in the middle of the screen. Screenshots asked for
// with CaptureStart are taken here too, and the input recorder replaces the live mouse.
//
// Every motion made here reaches the surfaces through OnTouchEvent as a mouse pointer, without
// movement deltas. Engine positions have y up from the bottom; motions have y down from the top.

#include <algorithm>
#include <cmath>

#include "host/app/app.h"
#include "host/clock/clock.h"
#include "host/input/input.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/action_replay.h"
#include "library/input/canvas.h"
#include "library/input/canvas/key_step.h"
#include "library/input/k_input.h"
#include "library/input/touch/motion_event.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using surface::MotionEvent;
using namespace key_step;

namespace {

// A made-up pinch ends once it has not moved for this long.
constexpr int64_t kPinchIdleMs = 500;
// Each zoom step moves the second finger this far on a 1920-pixel-wide screen.
constexpr int32_t kZoomStepPer1920 = 20;
// The zoom keys' fingers start this far apart on a 1920-pixel-wide screen.
constexpr int32_t kZoomSpreadPer1920 = 500;
constexpr int32_t kReferenceWidth = 1920;
// The wheel's fingers start this far apart, and each notch moves the second this far.
constexpr int32_t kWheelSpread = 500;
constexpr int32_t kWheelStep = 200;
// A spreading wheel's second finger starts this far inside the screen's right edge.
constexpr int32_t kWheelRightMargin = 200;
// The key that the right button presses on controller builds (keypad 4, the ZR default).
constexpr int32_t kRightButtonKey = 260;
// A zoom value this large or larger zooms.
constexpr float kZoomThreshold = 0.5f;
constexpr int32_t JOYSTICK_AXIS_StickRUp = 21;

void Send(Canvas& canvas, int32_t action, std::initializer_list<int32_t> ids,
          std::initializer_list<float> positions, bool rightClick = false) {
  auto evt = New<MotionEvent>(action, Array<int32_t>::Of(ids), Array<float>::Of(positions),
                              Array<float>(), true);
  evt->isRightClick = rightClick;
  canvas.OnTouchEvent(evt);
}

bool ZoomInHeld() {
  return KInput::GetKey(host::input::kPlus) || KInput::GetKey(host::input::kKeypadPlus);
}

bool ZoomOutHeld() {
  return KInput::GetKey(host::input::kMinus) || KInput::GetKey(host::input::kKeypadMinus);
}

}  // namespace

void Canvas::CaptureStart() { cpatureStart_ = true; }

void Canvas::BeginPinch(float x0, float y0, float x1, float y1) {
  onMousePinch_ = true;
  onMousePinchPointer_ = {x0, y0, x1, y1};
  Send(*this, MotionEvent::ACTION_DOWN, {0}, {x0, y0});
  Send(*this, MotionEvent::ACTION_POINTER_2_DOWN, {0, 1}, {x0, y0, x1, y1});
}

void Canvas::MovePinch(float dx) {
  std::array<float, 4>& p = onMousePinchPointer_;
  p[2] = std::max(p[2] + dx, p[0]);
  Send(*this, MotionEvent::ACTION_MOVE, {0, 1}, {p[0], p[1], p[2], p[3]});
  onMousePinchTime_ = host::NowMillis();
}

void Canvas::EndIdlePinch() {
  if (!onMousePinch_ || host::NowMillis() - onMousePinchTime_ < kPinchIdleMs) return;
  const std::array<float, 4>& p = onMousePinchPointer_;
  Send(*this, MotionEvent::ACTION_POINTER_2_UP, {0, 1}, {p[0], p[1], p[2], p[3]});
  onMousePinch_ = false;
}

// Plus spreads the fingers (zoom in); Minus starts them apart and closes them (zoom out).
void Canvas::ZoomStep(int32_t wheelMode) {
  float z = Config::JOYSTICK_ENABLE ? GetJoystickAxis(JOYSTICK_AXIS_StickRUp) : 0;
  if (!InGuiMode()) {
    if (ZoomInHeld()) z = -1;
    if (ZoomOutHeld()) z = 1;
  }
  const float t = wheelMode == WHEEL_ZOOMS ? z : 0;
  if (std::fabs(t) < kZoomThreshold) {
    EndIdlePinch();
    return;
  }
  const int32_t w = host::ScreenWidth();
  const float d = t * static_cast<float>(-kZoomStepPer1920 * w) / kReferenceWidth;
  if (!onMousePinch_) {
    const int32_t cx = w / 2;
    const int32_t cy = host::ScreenHeight() / 2;
    const int32_t q = w * kZoomSpreadPer1920 / kReferenceWidth;
    BeginPinch(static_cast<float>(d < 0 ? cx - q : cx), static_cast<float>(cy),
               static_cast<float>(cx + q), static_cast<float>(cy));
  }
  MovePinch(d);
}

void Canvas::TakeScreenshotRequest() {
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  bool capture = cpatureStart_;
  if (capture) {
    cpatureStart_ = false;
    if (manager) manager->SetPause(false);
  }
  if (Config::TESSEL_EDITOR && ActionReplay::captureEnable_ && replayRecord_) {
    capture = replayRecord_->capture_;
  }
  if (!capture || !manager || manager->IsCapturing()) return;
  const int32_t w = host::ScreenWidth();
  const int32_t h = host::ScreenHeight();
  util::Log::Info(u"Screen(" + String::FromInt(w) + u"," + String::FromInt(h) + u")");
  Array<String> tables;
  if (w == 1280 && h == 720) tables = Array<String>::Of({String(u"1280:720,_1280_720_switch")});
  if (w == 1920 && h == 1080)
    tables = Array<String>::Of({String(u"1920:1080,_1920_1080_androidLand")});
  Ptr<surface::SurfaceBase> view =
      surfaceManager_ && !surfaceManager_->surfaceList_.empty()
          ? Ptr<surface::SurfaceBase>(surfaceManager_->surfaceList_.front())
          : nullptr;
  manager->Capture(view, tables, nullptr, false, true);
}

// The input recorder's part of the step, in editor builds: a recording takes the live mouse, a
// replay gives this step's record, and a replay that has run out ends the application.
// Answers false when the application is ending.
bool Canvas::ReplayStep() {
  replayRecord_.reset();
  if (!Config::TESSEL_EDITOR) return true;
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  const bool capturing = manager && manager->IsCapturing();
  using Modes = ActionReplay::Modes;
  if (ActionReplay::mode_ == Modes::Record && manager && !manager->IsPause() && !capturing) {
    ActionReplay::Push(cpatureStart_);
  }
  if (ActionReplay::mode_ == Modes::None || capturing) return true;
  replayRecord_ = ActionReplay::Pop();
  if (replayRecord_) return true;
  // An old-format replay with a part still held back goes on with the live mouse.
  if (ActionReplay::mode_ == Modes::Play ||
      (ActionReplay::oldVersion_ && !ActionReplay::oldReplay_)) {
    if (Ptr<IApplication> app = IApplication::GetCurrentApp()) app->Terminate();
    return false;
  }
  return true;
}

// The mouse as a one-finger touch, the right button as a right click or the ZR key, and the wheel
// as a pinch.
void Canvas::MouseStep(int32_t wheelMode) {
  namespace in = host::input;
  const float H = static_cast<float>(host::ScreenHeight());
  const bool painting = Config::TESSEL_EDITOR && !Config::JOYSTICK_ENABLE && IsPaintModeEnable() &&
                        (KInput::GetKey(in::kLeftShift) || KInput::GetKey(in::kRightShift));
  TakeScreenshotRequest();
  if (!ReplayStep() || painting) return;

  bool left = in::GetMouseButton(in::kLeftButton);
  bool right = in::GetMouseButton(in::kRightButton);
  const in::Position mouse = in::MousePosition();
  float x = mouse.x, y = mouse.y, z = 0;
  float wheel = wheelMode == WHEEL_ZOOMS ? KInput::wheel_ : 0;
  if (replayRecord_) {
    left = replayRecord_->button_[0];
    right = replayRecord_->button_[1];
    x = replayRecord_->position_[0];
    y = replayRecord_->position_[1];
    z = replayRecord_->position_[2];
    wheel = replayRecord_->wheel_;
    isReplayInput_ = left || right;
  }
  if (left || right) {
    if (CheckInGameView(x, H - y)) {
      lastInputDeviceWork_ = InputDevices::Mouse;
    } else if (lastInputDeviceWork_ == InputDevices::Unknown) {
      lastInputDeviceWork_ = InputDevices::Keyboard;
    }
  }
  const bool rightClickArea =
      surfaceManager_ && surfaceManager_->CheckTouchRightComponent(static_cast<int32_t>(x),
                                                                   static_cast<int32_t>(H - y));
  if (onMousePinch_ && (left || right)) {
    // The pinch's areas are forgotten without an up event.
    onMousePinch_ = false;
    if (surfaceManager_) {
      for (const Ref<surface::SurfaceBase>& s : surfaceManager_->surfaceList_) {
        s->startTouchList_.clear();
        s->lastTouchList_.clear();
      }
    }
  }
  MouseTouch(left || (right && rightClickArea), right && rightClickArea, {x, y, z}, H);

  if (Config::JOYSTICK_ENABLE) {
    if (right && !onMouseRight_) {
      OnKeyDown(kRightButtonKey, New<KeyEvent>(KeyEvent::ACTION_DOWN, kRightButtonKey), nullptr);
      onMouseRight_ = true;
      return;
    }
    if (!right && onMouseRight_) {
      OnKeyUp(kRightButtonKey, New<KeyEvent>(KeyEvent::ACTION_UP, kRightButtonKey), nullptr);
      onMouseRight_ = false;
    }
  } else {
    onMouseRight_ = right;
    if (right) return;
  }
  if (onMouseButton_ == -1) WheelPinch(wheel, H);
}

void Canvas::MouseTouch(bool pressed, bool rightClick, std::array<float, 3> at, float H) {
  int32_t action;
  if (pressed && onMouseButton_ == -1) {
    onMouseButton_ = 0;
    onMouseBeginPosition_ = at;
    onMousePosition_ = at;
    AddTouchEffect(at[0], H - at[1]);
    action = MotionEvent::ACTION_DOWN;
    onMousePinch_ = false;
  } else if (pressed) {
    const int32_t dx = static_cast<int32_t>(at[0] - onMousePosition_[0]);
    const int32_t dy = static_cast<int32_t>(at[1] - onMousePosition_[1]);
    if (dx * dx + dy * dy < 1) return;
    onMousePosition_ = at;
    action = MotionEvent::ACTION_MOVE;
    onMousePinch_ = false;
  } else if (onMouseButton_ != -1) {
    onMousePosition_ = at;
    onMouseButton_ = -1;
    action = MotionEvent::ACTION_UP;
  } else {
    return;
  }
  Send(*this, action, {0}, {at[0], H - at[1]}, rightClick);
}

void Canvas::WheelPinch(float wheel, float H) {
  if (wheel == 0) {
    EndIdlePinch();
    return;
  }
  const int32_t w = host::ScreenWidth();
  if (!onMousePinch_) {
    const int32_t left = (w - IApplication::GetWidth()) / 2;
    // Closing, the fingers can come no closer than they start, so the second one starts at
    // the screen's edge if need be: a narrow screen then closes by the whole turn too.
    const int32_t rightmost = wheel < 0 ? w - 1 : w - kWheelRightMargin - 1;
    const int32_t x1 = std::min(left + kWheelSpread, rightmost);
    const float cy = static_cast<float>(static_cast<int32_t>(H) / 2);
    BeginPinch(static_cast<float>(left), cy, static_cast<float>(x1), cy);
  }
  MovePinch(kWheelStep * wheel);
}

}  // namespace selka::tessel::ui
