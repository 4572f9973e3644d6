// The key queries and presses, the focus pad, the input guards and the device-state queries.

#include "host/clock/clock.h"
#include "host/input/input.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/action_replay.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/input/surface_manager_base.h"
#include "library/platform/selka_plugin.h"
#include "library/render/ui_component.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;

namespace {

// Lifts floating components above ordinary ones: a floating one on layer 0 ranks 1000 and beats an
// ordinary one up to layer 999.
constexpr int32_t FOCUS_FLOAT_RANK = 1000;
// A guard that ends further ahead than this was set before the clock moved back.
constexpr int64_t GUARD_CLOCK_SLACK_MILLIS = 10000;
// The 64-bit type selects the millisecond overload of Vibrator. A plain int would fit the bool
// overload equally well and make the call ambiguous.
constexpr int64_t VIBRATE_MILLIS = 100;
// The key input mode in which a component takes the keys from the canvas; GetFocusKeypad passes
// over all other modes.
constexpr int32_t KEY_MODAL = 2;

}  // namespace

// ---- queries ----

namespace {
// The screen asked about Up or Down: the wheel then scrolls vertically.
void CountUpDown(Ptr<Canvas> canvas, int32_t key) {
  // Compares for equality, so a mask that combines Up or Down with other keys is not counted. The
  // queries call this before they check the guard, so a guarded question counts too.
  if (key == Canvas::KEY_UP || key == Canvas::KEY_DOWN) canvas->checkUpDownKeyCount_++;
}
}  // namespace

int32_t Canvas::GetJoystickIndex(int32_t key) {
  if ((key & KEY_GAMEPAD) == 0) return -1;
  for (const auto& row : KEY_TO_JOYSTICK) {
    // All bits of the row's key must be present in the asked key, and the first matching row wins.
    // -1 sends the caller on to the keypad.
    if ((row[0] & key) == row[0]) return row[1];
  }
  return -1;
}

bool Canvas::CheckKeyState(int32_t key) {
  CountUpDown(this, key);
  if (CheckInputGuard()) return false;
  Ptr<Keypad> pad = CurrentKeypad();
  // ZR and ZL are also reachable as the soft keys 4 and 3, so either bit on the pad is enough.
  if (key == KEY_ZR || key == KEY_ZL) {
    return pad->CheckKeyState(key == KEY_ZR ? KEY_SOFT4 : KEY_SOFT3) || pad->CheckKeyState(key);
  }
  const int32_t index = GetJoystickIndex(key);
  if (index != -1) return GetJoystickPress(index);
  // With keyStateSelectToAButton_ set, the controller's OK button also counts as Select. The inner
  // call asks for A or B, so it cannot come back to this branch, and if it fails the pad is still
  // asked for Select.
  if (key == KEY_SELECT && keyStateSelectToAButton_ &&
      CheckKeyState(joystickKeyReverse_ ? KEY_B : KEY_A)) {
    return true;
  }
  return pad->CheckKeyState(key);
}

// A controller button counts as pressed in the step it is released.
bool Canvas::CheckKeyPulse(int32_t key) {
  CountUpDown(this, key);
  if (CheckInputGuard()) return false;
  Ptr<Keypad> pad = CurrentKeypad();
  if (key == KEY_ZR || key == KEY_ZL) {
    return pad->CheckKeyPulse(key == KEY_ZR ? KEY_SOFT4 : KEY_SOFT3) || pad->CheckKeyPulse(key);
  }
  const int32_t index = GetJoystickIndex(key);
  if (index != -1) return GetJoystickUp(index);
  return pad->CheckKeyPulse(key);
}

// Asks the keypad alone, so unlike CheckKeyPulse it does not translate gamepad keys into
// controller buttons.
bool Canvas::GetKeyPulse(int32_t key) {
  CountUpDown(this, key);
  if (CheckInputGuard()) return false;
  return CurrentKeypad()->GetKeyPulse(key);
}

bool Canvas::CheckKeyRepeat(int32_t key, int32_t interval) {
  CountUpDown(this, key);
  if (CheckInputGuard()) return false;
  Ptr<Keypad> pad = CurrentKeypad();
  if (key == KEY_ZR || key == KEY_ZL) {
    return pad->CheckKeyRepeat(key == KEY_ZR ? KEY_SOFT4 : KEY_SOFT3, interval) ||
           pad->CheckKeyRepeat(key, interval);
  }
  const int32_t index = GetJoystickIndex(key);
  // The controller repeats at the canvas's default interval, already worked out in
  // updateJoystickStateBegin, so the interval passed in has no effect on gamepad keys.
  if (index != -1) return GetJoystickDown(index);
  return pad->CheckKeyRepeat(key, interval);
}

bool Canvas::CheckKeyDouble(int32_t key, int32_t interval) {
  CountUpDown(this, key);
  if (CheckInputGuard()) return false;
  return CurrentKeypad()->CheckKeyDouble(key, interval);
}

// Reads the keyboard directly by key code and bypasses the keypads, so the focus of a modal
// component plays no part; only the input guard does.
bool Canvas::CheckKeyCodePulse(int32_t keyCode) {
  return !CheckInputGuard() && KInput::GetKeyDown(keyCode);
}

bool Canvas::CheckKeypadPlusPulse() { return CheckKeyCodePulse(host::input::kKeypadPlus); }

// The highest-ranked modal component takes the keys: on the top screen by its layer, floating
// ones above the rest, and on lower screens only floating ones.
Ptr<Keypad> Canvas::GetFocusKeypad() {
  // The canvas's own pad is the answer when no component qualifies or there is no form manager.
  Ptr<Keypad> focus = keypad_;
  try {
    Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
    if (!manager) return focus;
    int32_t best = INT32_MIN;
    const int32_t count = manager->GetFormsNum();
    for (int32_t index = 0; index < count; index++) {
      Ptr<form::FormBase> form = manager->GetForm(index);
      if (!form) continue;
      // The last index is the screen in front.
      const bool top = index == count - 1;
      for (const Ref<component::UIComponent>& component : form->Components()) {
        if (!component->IsVisible() || !component->IsEnable() ||
            component->GetKeyInputMode() != KEY_MODAL) {
          continue;
        }
        const bool floating = component->GetDisplayMode() == component::DisplayModes::Float;
        if (!top && !floating) continue;
        const int32_t rank = component->GetLayer() + (floating ? FOCUS_FLOAT_RANK : 0);
        // The equal sign lets the later component win a tie, which favours the higher screen and,
        // within a screen, the one listed last. An ordinary modal on layer 5 of the top screen
        // ranks 5 and loses to a floating one below it with 1000.
        if (rank >= best) {
          focus = component->GetKeypad();
          best = rank;
        }
      }
    }
  } catch (const Exception&) {
    // A screen stack changing under the walk keeps the pad found so far.
  }
  return focus;
}

// ---- presses ----

void Canvas::TellSurfacesDown(int32_t key) {
  if (surfaceManager_) surfaceManager_->OnKeyDown(key);
}

void Canvas::TellSurfacesUp(int32_t key) {
  if (surfaceManager_) surfaceManager_->OnKeyUp(key);
}

void Canvas::KeyDown(int32_t key, bool pulse) {
  // -1 stands for no key. It has all bits set, so letting it through would press every key at
  // once, and in KeyUp it would release them all.
  if (key == -1) return;
  Ptr<Keypad> pad = GetFocusKeypad();
  // The held bit goes into the work state and stays until KeyUp, while the event bit records that
  // a press took place.
  pad->keyStateWork_ |= key;
  pad->keyEventState_ |= key;
  if (pulse) {
    pad->keyPulseInvalid_ &= ~key;
  } else {
    // A press without pulse is marked so that it can count as held but not as a fresh press; the
    // next press with pulse lifts the mark.
    pad->keyPulseInvalid_ |= key;
  }
  pad->physicalInputWork_ = beginPhysicalInput_;
  TellSurfacesDown(key);
}

void Canvas::KeyUp(int32_t key) {
  if (key == -1) return;
  Ptr<Keypad> pad = GetFocusKeypad();
  // Clears only the held bit. The event bit from KeyDown stays, so a press and release close
  // together still leave a trace.
  pad->keyStateWork_ &= ~key;
  pad->physicalInputWork_ = beginPhysicalInput_;
  TellSurfacesUp(key);
}

void Canvas::KeyClick(int32_t key) {
  if (key == -1) return;
  Ptr<Keypad> pad = GetFocusKeypad();
  // A click sets the event bit alone and never the held bit, so no KeyUp has to follow. Surfaces
  // still hear both a down and an up.
  pad->keyEventState_ |= key;
  pad->physicalInputWork_ = beginPhysicalInput_;
  TellSurfacesDown(key);
  TellSurfacesUp(key);
}

void Canvas::KeyClickImmediate(int32_t key) {
  if (key == -1) return;
  Ptr<Keypad> pad = GetFocusKeypad();
  // Writes the current pulse and input marker instead of the work fields that KeyClick uses, so
  // the click is there for queries without waiting for the work state to be taken over.
  pad->keyPulse_ |= key;
  pad->physicalInput_ = beginPhysicalInput_;
  TellSurfacesDown(key);
  TellSurfacesUp(key);
}

void Canvas::ClearKeyBuffer() {
  IApplication::RunOnUiThread(
      [] {
        // Runs on the UI thread and fetches the canvas there, so nothing of the calling object is
        // captured. Touches are dropped along with the keys, so one that began earlier does not
        // act on what comes next.
        Ptr<Canvas> canvas = GetInstance();
        canvas->CurrentKeypad()->ClearKeyBuffer();
        canvas->CancelTouches();
        canvas->invalidTouch_ = true;
      },
      true);
}

// ---- guards ----

void Canvas::SetInputGuard(int64_t ms) { inputGuardTime_ = host::NowMillis() + ms; }

void Canvas::SetInputGuard(Ptr<form::FormBase> form, bool guard) {
  // Each screen is listed at most once, so a single call with false lifts its guard however often
  // it was set. The list holds weak references and does not keep a screen alive.
  auto found = std::find_if(
      inputGuardForms_.begin(), inputGuardForms_.end(),
      [&form](const Weak<form::FormBase>& entry) { return entry.Lock().Get() == form.Get(); });
  if (guard && found == inputGuardForms_.end()) inputGuardForms_.push_back(form);
  if (!guard && found != inputGuardForms_.end()) inputGuardForms_.erase(found);
}

bool Canvas::CheckInputGuard() {
  if (inputGuardAnyKey_) {
    // This guard ends at the first check that finds no key held, so the key that was down when it
    // was set cannot reach the next screen.
    if (KInput::anyKey) return true;
    inputGuardAnyKey_ = false;
  }
  if (inputGuardTime_ != 0) {
    const int64_t now = host::NowMillis();
    // With an end time of 50000 the guard holds from 40000 to 49999. An earlier clock value means
    // that the clock was set back, and the guard is dropped rather than left to block input for
    // long.
    if (now < inputGuardTime_ && now >= inputGuardTime_ - GUARD_CLOCK_SLACK_MILLIS) return true;
    inputGuardTime_ = 0;
  }
  // Runs backwards so that erasing an entry does not shift those still to be visited. Screens that
  // are gone or finishing lose their guard here.
  for (size_t index = inputGuardForms_.size(); index-- > 0;) {
    Ref<form::FormBase> form = inputGuardForms_[index].Lock();
    if (!form || form->GetProcessMode() == form::FormManagerBase::MODE_FINISH) {
      inputGuardForms_.erase(inputGuardForms_.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
  if (inputGuardForms_.empty()) return false;
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  Ptr<form::FormBase> top = manager ? manager->GetTopForm() : nullptr;
  if (!top) return false;
  for (const Weak<form::FormBase>& entry : inputGuardForms_) {
    // A screen's guard counts only while that screen is on top; under another screen it stays
    // listed and takes effect again when the screen returns to the front.
    if (entry.Lock().Get() == top.Get()) return true;
  }
  return false;
}

// ---- device state ----

bool Canvas::FingerOnScreen() { return host::input::TouchCount() > 0; }

bool Canvas::IsPointingDevice() {
  const auto device = GetCurrentInputDevice();
  return device == InputDevices::Touch || device == InputDevices::Mouse || IsScreenCursor();
}

bool Canvas::IsJoystickEnable() { return Config::JOYSTICK_ENABLE; }

bool Canvas::IsAnyInput() {
  // During playback only the recorded input counts, so touching the device does not disturb a
  // replay.
  if (ActionReplay::Mode == ActionReplay::Modes::Play) return isReplayInput_;
  if (KInput::anyKey || KInput::anyJoystick || FingerOnScreen()) return true;
  return isReplayInput_;
}

bool Canvas::IsFingerTouch() {
  // Without a finger on the screen the replay flag decides, in playback and outside it alike.
  if (ActionReplay::Mode == ActionReplay::Modes::Play || !FingerOnScreen()) return isReplayInput_;
  return true;
}

bool Canvas::IsGameSkip() {
  if (!Config::TESSEL_EDITOR) return false;
  // The right mouse button serves two skips, and onMouseRightTimeSkip_ tells which: here it must
  // be off, in IsTimeSkip on. Outside the editor neither is available.
  if (onMouseRight_ && !onMouseRightTimeSkip_) return true;
  if (KInput::GetKey(host::input::kLeftControl) || KInput::GetKey(host::input::kRightControl)) {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    // Control skips only if the running application allows meta keys.
    return app && app->IsMetaKeyEnable();
  }
  return false;
}

bool Canvas::IsTimeSkip() {
  return Config::TESSEL_EDITOR && onMouseRight_ && onMouseRightTimeSkip_;
}

void Canvas::Vibrator(bool flag) {
  // False does nothing; it does not stop a vibration that is already running.
  if (flag) Vibrator(VIBRATE_MILLIS);
}

void Canvas::Vibrator(int64_t ms) {
  // The pattern starts with 0 and the duration comes second, so Vibrator(true) passes {0, 100}.
  Array<int64_t> pattern(2);
  pattern[0] = 0;
  pattern[1] = ms;
  Vibrator(pattern);
}

void Canvas::Vibrator(const Array<int64_t>& pattern) { native::SelkaPlugin::Vibrator(pattern); }

}  // namespace selka::tessel::ui
