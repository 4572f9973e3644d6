// The controller state of the canvas: 24 inputs held, going down (with auto-repeat) and up in
// each key step, analog values with a dead zone, the controller guard, the controller type with
// the screen cursor, the key codes of ZL and ZR and the queue of button hints.

#include <cmath>
#include <string_view>

#include "host/app/app.h"
#include "host/input/input.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/input/steam_input_manager.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;

namespace {

// These two keyboard keys stand in for ZR and ZL, and only when Config::USE_FORMEDITOR is set; see
// updateJoystickStateBegin.
constexpr int32_t CODE_C = 'c';
constexpr int32_t CODE_Z = 'z';
// The controller guard holds for this many frames after the last input was released.
constexpr int32_t JOYSTICK_GUARD_FRAMES = 2;

// The sign turns a two-way axis so that the asked direction reads positive. With the pad pushed
// left the engine gives -1, so Left reads 1 and Right reads -1.
struct Axis {
  const char* name;
  float sign;
};

// The engine's axes by controller index. The pad is read with right and up positive, the sticks
// with up negative, and the triggers from 0 to 1.
Axis AxisOf(int32_t index) {
  switch (index) {
    case Canvas::JOYSTICK_INDEX_ZL:
      return {"axis13", 1};
    case Canvas::JOYSTICK_INDEX_ZR:
      return {"axis12", 1};
    case Canvas::JOYSTICK_INDEX_Left:
      return {"dpad1_horizontal", -1};
    case Canvas::JOYSTICK_INDEX_Up:
      return {"dpad1_vertical", 1};
    case Canvas::JOYSTICK_INDEX_Right:
      return {"dpad1_horizontal", 1};
    case Canvas::JOYSTICK_INDEX_Down:
      return {"dpad1_vertical", -1};
    case Canvas::JOYSTICK_INDEX_StickLLeft:
      return {"leftstick1horizontal", 1};
    case Canvas::JOYSTICK_INDEX_StickLUp:
      return {"leftstick1vertical", 1};
    case Canvas::JOYSTICK_INDEX_StickRLeft:
      return {"rightstick1horizontal", 1};
    case Canvas::JOYSTICK_INDEX_StickRUp:
      return {"rightstick1vertical", 1};
    default:
      // The empty name marks an index without an axis, which GetJoystickAxis turns into 0.
      return {"", 0};
  }
}

// Null when there is no form manager yet, so callers test the result before they use it.
Ptr<form::FormBase> TopForm() {
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  return manager ? manager->GetTopForm() : nullptr;
}

// Brings any index into the table range. The remainder of a negative number is negative in C++,
// hence the added maximum: with 24 inputs, -1 gives 23 and 24 gives 0.
int32_t Wrap(int32_t index) {
  return ((index % Canvas::JOYSTICK_INDEX_MAX) + Canvas::JOYSTICK_INDEX_MAX) %
         Canvas::JOYSTICK_INDEX_MAX;
}

}  // namespace

// Clears the one-step flags but keeps the press counts, so a held input goes on counting.
// updateJoystickStateBegin only ever sets these flags, so without this call between two steps a
// press or release would be seen again.
void Canvas::updateJoystickStateEnded() {
  joystickDown.fill(false);
  joystickUp.fill(false);
}

// Held inputs go down in their first step and again in every step from the repeat interval on,
// as keys repeat.
void Canvas::updateJoystickStateBegin() {
  for (int32_t index = 0; index < JOYSTICK_INDEX_MAX; index++) {
    // The raw query is used here, so the counts follow the device even while a guard silences the
    // public queries.
    bool held = GetJoystickButton(index, false);
    if (!held && Config::USE_FORMEDITOR) {
      held = (index == JOYSTICK_INDEX_ZR && KInput::GetKey(CODE_C)) ||
             (index == JOYSTICK_INDEX_ZL && KInput::GetKey(CODE_Z));
    }
    int32_t& count = joystickPress[index];
    if (held) {
      // The count is the number of steps held. With a repeat interval of 3, step 1 finds 0 and
      // goes down, steps 2 and 3 only count, and step 4 finds 3 and goes down again, as does each
      // later step.
      if (count > 0 && count < defaultKeyRepeatInterval_) {
        count++;
      } else {
        joystickDown[index] = true;
        // The screen on top is noted at the first press only, so auto-repeat does not replace it
        // when another screen opens while the button is held.
        if (count == 0) {
          if (index == JOYSTICK_INDEX_Y) pressedYButtonForm_ = TopForm();
          if (index == JOYSTICK_INDEX_X) pressedXButtonForm_ = TopForm();
        }
        count++;
      }
      hasJoystick_ = true;
    } else {
      // Only an input that was counted can go up, so the flag is set in a single step and an idle
      // input never reports a release.
      if (count > 0) joystickUp[index] = true;
      count = 0;
    }
  }
}

// Also forgets the counts, so an input held across the reset sets no up flag on release in the
// meantime and counts as a new press if it is still held in the next step.
void Canvas::resetJoystickState() {
  joystickPress.fill(0);
  joystickDown.fill(false);
  joystickUp.fill(false);
}

bool Canvas::GetJoystickButton(int32_t index, bool /*ignoreKeyCode*/) {
  const int32_t wrapped = Wrap(index);
  // A key code in the table wins over the axis. The codeless triggers and pad directions count as
  // held once their axis passes the dead zone, and other codeless inputs are never held.
  if (JOYSTICK_CODE[wrapped] != 0) return KInput::GetKey(JOYSTICK_CODE[wrapped]);
  if (wrapped == JOYSTICK_INDEX_ZL || wrapped == JOYSTICK_INDEX_ZR ||
      (wrapped >= JOYSTICK_INDEX_Left && wrapped <= JOYSTICK_INDEX_Down)) {
    return GetJoystickAxis(wrapped) > JOYSTICK_AXIS_ASOBI;
  }
  return false;
}

// The index is not wrapped here, unlike in the button queries: one outside the axis table reads 0.
// No guard or dead zone applies either.
float Canvas::GetJoystickAxis(int32_t index) {
  const Axis axis = AxisOf(index);
  if (axis.name[0] == '\0') return 0;
  const float value = axis.sign * host::input::GetAxis(axis.name);
  if (!Config::TESSEL_EDITOR && value != 0 &&
      (index == JOYSTICK_INDEX_Up || index == JOYSTICK_INDEX_Down)) {
    util::Log::Info(u"Input.GetAxis(" + String::FromUtf8(axis.name) + u") = " +
                    String::FromUtf8(std::to_string(value)));
  }
  return value;
}

namespace {
// The two Check calls also end guards that have run out, so asking changes state. They stop at the
// first guard that holds, and the later ones are then left as they were.
bool Guarded(Ptr<Canvas> canvas) {
  return canvas->GetInvalidJoystick() || canvas->CheckInputGuard() ||
         canvas->CheckJoystickGuard() || !Config::JOYSTICK_ENABLE;
}
}  // namespace

bool Canvas::GetJoystickPress(int32_t index) {
  return !Guarded(this) && joystickPress[Wrap(index)] > 0;
}
bool Canvas::GetJoystickDown(int32_t index) { return !Guarded(this) && joystickDown[Wrap(index)]; }
bool Canvas::GetJoystickUp(int32_t index) { return !Guarded(this) && joystickUp[Wrap(index)]; }

// Skips the guards, so the count can be positive while GetJoystickPress says false.
int32_t Canvas::GetJoystickPressCount(int32_t index) {
  return Config::JOYSTICK_ENABLE ? joystickPress[Wrap(index)] : 0;
}

bool Canvas::GetJoystickHoldDown(int32_t index, int32_t frame) {
  if (Guarded(this)) return false;
  const int32_t count = joystickPress[Wrap(index)];
  if (Config::PRINT && count >= 1) {
    util::Log::Info(u"GetJoystickHoldDown(" + String::FromInt(index) + u")    " +
                    String::FromInt(count) + u"/" + String::FromInt(frame));
  }
  // Stays true in each step from the given one until release, so a caller that wants a single
  // event has to remember that it has acted.
  return count >= frame;
}

float Canvas::GetJoystickAnalog(int32_t index, bool asobi) {
  if (!Config::JOYSTICK_ENABLE) return 0;
  const float value = GetJoystickAxis(index);
  // A value exactly at the dead zone is kept here, while GetJoystickButton needs one above it.
  return asobi && std::fabs(value) < JOYSTICK_AXIS_ASOBI ? 0 : value;
}

// Takes the guards that GetJoystickAnalog leaves out. Without asobi the slightest drift of a stick
// counts as a press.
bool Canvas::GetJoystickAnalogPress(int32_t index, bool asobi) {
  return !Guarded(this) && GetJoystickAnalog(index, asobi) != 0;
}

// After SetInputGuardJoystick the controller is silent until every input is released and for
// the two frames that follow.
bool Canvas::CheckJoystickGuard() {
  if (inputGuardJoystick_) {
    if (KInput::anyJoystick) return true;
    inputGuardJoystick_ = false;
    // The wait starts at the first check that finds everything released, not at the release
    // itself. If that is frame 100, frames 100 and 101 are still guarded and 102 is free.
    inputGuardJoystickAppFrame_ = IApplication::TotalFrames();
  }
  return IApplication::TotalFrames() - inputGuardJoystickAppFrame_ < JOYSTICK_GUARD_FRAMES;
}

// ---- controller type and screen cursor ----

void Canvas::ChangeControllerType() {
  // Steps through the table and returns to its first entry after the last.
  controllerIndex_ = (controllerIndex_ + 1) % static_cast<int32_t>(CONTROLLER_TABLE.size());
  joystickPointer_.fill(0);
}

// A type that is not in the table leaves both the type and the pointer unchanged.
void Canvas::SetControllerType(int32_t controllerType) {
  for (size_t index = 0; index < CONTROLLER_TABLE.size(); index++) {
    if (CONTROLLER_TABLE[index] == controllerType) {
      controllerIndex_ = static_cast<int32_t>(index);
      joystickPointer_.fill(0);
      return;
    }
  }
}

void Canvas::InitScreenCursor() {
  screenPointer_.fill(0);
  screenCursor_.fill(0);
  screenCursorPrev_.fill(0);
  screenCurosorClick_ = -1;
  screenCursorFrame_ = 0;
  screenCursorStopFrame_ = 0;
  screenCursorResumptionFrame_ = 0;
  screenCursorDrawFrame_ = 0;
}

// Keeps the position as given in screenPointer_, while the cursor gets the limited one, so the two
// can differ near an edge.
void Canvas::SetScreenPointer(float pointerX, float pointerY) {
  screenPointer_ = {pointerX, pointerY};
  SetScreenCursor(pointerX, pointerY);
}

void Canvas::SetScreenCursor(float cursorX, float cursorY) {
  auto limit = [](float value, int32_t size) {
    // Keeps the cursor at least SIDE_LIMIT from each edge. If the limit were 4 on a width of 240,
    // then -10 would become 4 and 300 would become 236.
    const float low = static_cast<float>(SIDE_LIMIT);
    const float high = static_cast<float>(size - SIDE_LIMIT);
    if (value < low) return low;
    if (value >= high) return high;
    return value;
  };
  screenCursor_ = {limit(cursorX, GetWidth()), limit(cursorY, GetHeight())};
}

void Canvas::JumpScreenCursor(float cursorX, float cursorY) {
  SetScreenCursor(cursorX, cursorY);
  // Starts the large copy that DrawScreenCursor draws while this counter is at least 1.
  screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

Array<float> Canvas::GetScreenCursor() {
  // A null array means that no cursor is in use, so callers must test it before they read the two
  // values. Otherwise they get a new array, and writing to it does not move the cursor.
  if (IsJoystick()) return nullptr;
  Array<float> cursor(2);
  cursor[0] = screenCursor_[0];
  cursor[1] = screenCursor_[1];
  return cursor;
}

// ---- key codes and hints ----

void Canvas::InitJoystick() {
  joystickPointerAsobi_ = 0.1f;
  joystickPointer_.fill(0);
  // Decides whether hints are used at all: while this is false, SetJoystickButtonDraw queues
  // nothing and DrawJoystickButtons draws nothing.
  hasButtonDraw_ = Config::IsConsole() || util::Language::IsJoystickEmulation();
  joystickButtonDraw_.clear();
  joystickKeyReverse_ = false;
  joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
  hasJoystick_ = false;
}

void Canvas::SetJoystickKeyCode(int32_t zl, int32_t zr) {
  assignedKeyCodeZL_ = zl;
  assignedKeyCodeZR_ = zr;
}

int32_t Canvas::GetJoystick2Keycode(int32_t index) {
  if (index == JOYSTICK_INDEX_ZR) return assignedKeyCodeZR_;
  if (index == JOYSTICK_INDEX_ZL) return assignedKeyCodeZL_;
  // Only ZL and ZR can be assigned a key code; 0 stands for none.
  return 0;
}

void Canvas::SetJoystickButtonDraw(int32_t button, int32_t x, int32_t y, int32_t registerID,
                                   int32_t scale) {
  if (!hasButtonDraw_) return;
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) {
    if (!input::SteamInputManager::HasController()) {
      // Without a controller on the desktop only X and Y hints are queued, and R when the right
      // soft label reads Back or Menu, the latter in full-width or half-width kana.
      const String right = GetSoftLabelR();
      const bool backShown = right == u"戻る" || right == u"メニュー" || right == u"ﾒﾆｭｰ";
      if (button != JOYSTICK_INDEX_X && button != JOYSTICK_INDEX_Y &&
          !(button == JOYSTICK_INDEX_R && backShown)) {
        return;
      }
    }
    if (steamOffsetEnable_) {
      // Centres the canvas position in the window: a screen 1920 wide and a canvas 1280 wide shift
      // x by 320.
      x += (host::ScreenWidth() - IApplication::GetWidth()) / 2;
      y += (host::ScreenHeight() - IApplication::GetHeight()) / 2;
    }
  }
  // Button and registerID together identify a hint. A known one is shown again at its new place
  // and keeps its life and scale, so repeated calls neither grow the queue nor restart the life.
  for (ButtonHint& hint : joystickButtonDraw_) {
    if (hint[JOYSTICK_BUTTONDRAW_BUTTON] == button &&
        hint[JOYSTICK_BUTTONDRAW_REGISTER] == registerID) {
      hint[JOYSTICK_BUTTONDRAW_DISP] = 1;
      hint[JOYSTICK_BUTTONDRAW_X] = x;
      hint[JOYSTICK_BUTTONDRAW_Y] = y;
      return;
    }
  }
  // The values must stand in the order of the JOYSTICK_BUTTONDRAW indices by which they are read
  // back.
  joystickButtonDraw_.push_back({button, registerID, 1, x, y, JOYSTICK_BUTTON_DRAWLIFE_MAX, scale});
  if (Ptr<form::FormBase> top = TopForm()) top->SetAutoCancelJoystick(button);
}

// Hides the hints but keeps them queued, so one that is set again resumes with the life it had.
void Canvas::ResetJoystickButtonDraw() {
  for (ButtonHint& hint : joystickButtonDraw_) hint[JOYSTICK_BUTTONDRAW_DISP] = 0;
}

void Canvas::RaiseJoystickButtonDraw() {
  for (ButtonHint& hint : joystickButtonDraw_) {
    hint[JOYSTICK_BUTTONDRAW_LIFE] = JOYSTICK_BUTTON_DRAWLIFE_MAX;
  }
}

}  // namespace selka::tessel::ui
