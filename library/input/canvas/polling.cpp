// The key step: the key groups of the keyboard, the wheel as arrow keys and the controller merged
// into the same groups, turned into key events for the focus pad.

#include <cmath>

#include "host/input/input.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/canvas/key_step.h"
#include "library/input/k_input.h"
#include "library/input/surface_manager_base.h"
#include "library/render/offscreen.h"
#include "library/render/ui_component.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using namespace host::input;

using namespace key_step;

namespace {

constexpr int32_t CODE_ASTERISK = '*';
constexpr int32_t CODE_HASH = '#';
constexpr int32_t CODE_A = 'a';
constexpr int32_t CODE_C = 'c';
constexpr int32_t CODE_D = 'd';
constexpr int32_t CODE_E = 'e';
constexpr int32_t CODE_M = 'm';
constexpr int32_t CODE_Q = 'q';
constexpr int32_t CODE_S = 's';
constexpr int32_t CODE_W = 'w';
constexpr int32_t CODE_X = 'x';
constexpr int32_t CODE_Z = 'z';
constexpr int32_t CODE_F6 = kF1 + 5;
constexpr int32_t CODE_F11 = kF1 + 10;
constexpr int32_t CODE_F12 = kF1 + 11;
constexpr int32_t CODE_DIGIT_0 = '0';
constexpr int32_t CODE_DIGIT_9 = '9';

constexpr float STICK_THRESHOLD = 0.5f;
constexpr int32_t WHEEL_VERTICAL = 1;

// The arrows are told apart here because they, together with Return, stay usable in GUI mode, and
// because they are ignored while the screen cursor is on. PollKeyGroup makes both decisions.
bool IsArrow(int32_t code) {
  return code == kUp || code == kDown || code == kRight || code == kLeft;
}

// Null without a form manager; callers test the result before they read the form's key codes.
Ptr<form::FormBase> TopForm() {
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  return manager ? manager->GetTopForm() : nullptr;
}

// With no application yet, meta keys count as off in editor builds and on in the others. GetKeyID
// asks this before it turns Shift or Control into soft key 1 or 2.
bool IsMetaKeyEnable() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app ? app->IsMetaKeyEnable() : !Config::TESSEL_EDITOR;
}

// The editor pad button that stands for a key group, by the group's code.
String EditorPadButton(Ptr<Canvas::EditorPad> pad, int32_t code) {
  // The ten keypad codes must be consecutive, since the offset from kKeypad0 indexes the array:
  // kKeypad0 + 7 gives pad->Num7.
  if (code >= kKeypad0 && code <= kKeypad0 + 9) {
    const std::array<String, 10> digits = {pad->Num0, pad->Num1, pad->Num2, pad->Num3, pad->Num4,
                                           pad->Num5, pad->Num6, pad->Num7, pad->Num8, pad->Num9};
    return digits[code - kKeypad0];
  }
  switch (code) {
    case kKeypadEnter:
      return pad->A;
    case kBackspace:
      return pad->B;
    case kUp:
      return pad->Up;
    case kRight:
      return pad->Right;
    case kDown:
      return pad->Down;
    case kLeft:
      return pad->Left;
    // Z, Shift and Control of one side share a button, so the answer is the same whichever of them
    // leads its group.
    case CODE_Z:
    case kLeftShift:
    case kLeftControl:
      return pad->L;
    case CODE_X:
    case kRightShift:
    case kRightControl:
      return pad->R;
    default:
      // A group without a pad button gives a null string, which PollKeyGroup hands to the pad's
      // GetKey like any other name.
      return nullptr;
  }
}

}  // namespace

// The result is a bit position in the keypads' state words, or -1 for a key that has none. Digits
// are their own ids: kKeypad0 + 7 gives 7, which OnKeyDown turns into the bit 1 << 7. Callers must
// test for -1 before shifting.
int32_t Canvas::GetKeyID(int32_t keyCode) {
  if (keyCode >= kKeypad0 && keyCode <= kKeypad0 + 9) return keyCode - kKeypad0;
  switch (keyCode) {
    case CODE_ASTERISK:
    case kKeypadMultiply:
      return KEYID_ASTERISK;
    case CODE_HASH:
    case kKeypadDivide:
      return KEYID_POUND;
    case kLeft:
      return KEYID_LEFT;
    case kUp:
      return KEYID_UP;
    case kRight:
      return KEYID_RIGHT;
    case kDown:
      return KEYID_DOWN;
    case kReturn:
    case kSpace:
    case kKeypadEnter:
      return KEYID_SELECT;
    case CODE_Z:
    case CODE_F11:
      return KEYID_SOFT3;
    case CODE_C:
    case CODE_F12:
      return KEYID_SOFT4;
    // In form-editor builds Backspace sets no key bit, but OnKeyDown still passes it to
    // PressSoftKeyOfLabel, so it keeps working as a Back key.
    case kBackspace:
      return Config::USE_FORMEDITOR ? -1 : KEYID_B_BACK;
    // Shift is a soft key on controller builds, or wherever meta keys are enabled. Control takes
    // the same ids only without controller support, in paint mode and with meta keys enabled.
    case kLeftShift:
      return Config::JOYSTICK_ENABLE || IsMetaKeyEnable() ? KEYID_SOFT1 : -1;
    case kRightShift:
      return Config::JOYSTICK_ENABLE || IsMetaKeyEnable() ? KEYID_SOFT2 : -1;
    case kLeftControl:
      if (Config::JOYSTICK_ENABLE || !IsPaintModeEnable()) return -1;
      return IsMetaKeyEnable() ? KEYID_SOFT1 : -1;
    case kRightControl:
      return !Config::JOYSTICK_ENABLE && IsPaintModeEnable() && IsMetaKeyEnable() ? KEYID_SOFT2
                                                                                  : -1;
    default:
      return -1;
  }
}

// Here y runs down from the top, so MouseStep passes H - y. Only the first surface counts, and its
// right and bottom edges lie outside: with x at 0 and a width of 1280, 1279.5 is inside and 1280
// is not.
bool Canvas::CheckInGameView(float x, float y) {
  if (!surfaceManager_ || surfaceManager_->surfaceList_.empty()) return false;
  Ptr<surface::SurfaceBase> first = surfaceManager_->surfaceList_.front();
  return x >= static_cast<float>(first->GetX()) && y >= static_cast<float>(first->GetY()) &&
         x < static_cast<float>(first->GetX() + first->GetWidth()) &&
         y < static_cast<float>(first->GetY() + first->GetHeight());
}

int32_t Canvas::GetMouseWheelMode() {
  bool zooms = false;
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  // The form's content is looked at only when it is the sole form. With a second one open the
  // wheel falls back to scrolling, unless the first surface decides otherwise.
  if (manager && manager->GetFormsNum() == 1) {
    Ptr<form::FormBase> form = manager->GetForm(0);
    if (form) {
      zooms = Offscreen::HasLayoutOwner(form);
      for (const Ref<component::UIComponent>& component : form->Components()) {
        if (std::string_view(component->TypeName()) == "WorldComponent") zooms = true;
      }
    }
  }
  if (surfaceManager_ && !surfaceManager_->surfaceList_.empty()) {
    // A surface that names one of the two modes overrides what the forms suggested; any other
    // value leaves their answer standing.
    const int32_t mode = surfaceManager_->surfaceList_.front()->GetMouseWheelMode();
    if (mode == WHEEL_SCROLLS || mode == WHEEL_ZOOMS) return mode;
  }
  return zooms ? WHEEL_ZOOMS : WHEEL_SCROLLS;
}

void Canvas::DecideKeyState() {
  if (Config::JOYSTICK_ENABLE) {
    updateJoystickStateEnded();
    updateJoystickStateBegin();
  }
  // The working value is set by PollKeyGroup and MouseStep later in the step, so lastInputDevice_
  // shows the device seen up to the end of the previous step and stays constant during this one.
  lastInputDevice_ = lastInputDeviceWork_;
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (!app || app->CheckUiThread()) {
    _decideKeyState();
  } else {
    IApplication::RunOnUiThread([] { GetInstance()->_decideKeyState(); }, true);
  }
  // PollKeyGroup reads this count to decide whether the wheel scrolls vertically, so it is cleared
  // only after the step. It has to be raised again before the next step to have an effect there.
  checkUpDownKeyCount_ = 0;
}

// The order matters: flags of the last step are cleared first, then the key groups, zoom,
// controller buttons and mouse write into the keypads' working state, and only then does the
// current keypad evaluate it. Input added after that call would be left for the next step.
void Canvas::_decideKeyState() {
  Keypad::InvalidKeyRepeat = false;
  isReplayInput_ = false;
  // A horizontal wheel turn sets this lock so that the wheel does not switch to vertical halfway.
  // It ends when another form comes to the top or when a key or controller is used.
  if (verticalWheelScrollLock_ && (verticalWheelScrollDialog_.Lock().Get() != TopForm().Get() ||
                                   KInput::anyJoystick || KInput::anyKey)) {
    verticalWheelScrollLock_ = false;
    verticalWheelScrollDialog_ = nullptr;
  }
  if (!FingerOnScreen() && !GetMouseButton(kLeftButton) && invalidTouch_) invalidTouch_ = false;
  // A host with a keyboard of its own has one from the start, before its OK key is pressed.
  if (!hasKeyboard_ && host::input::KeyboardPresent()) hasKeyboard_ = true;

  float sx = 0, sy = 0;
  bool zl = false, zr = false;
  if (Config::JOYSTICK_ENABLE) {
    sx = GetJoystickAxis(JOYSTICK_INDEX_StickLLeft);
    sy = GetJoystickAxis(JOYSTICK_INDEX_StickLUp);
    // These are releases, not holds, so ZL and ZR reach the F11 and F12 groups as presses lasting
    // one step.
    zl = GetJoystickUp(JOYSTICK_INDEX_ZL);
    zr = GetJoystickUp(JOYSTICK_INDEX_ZR);
  }
  // Key groups and controller buttons write to the keypad that has the focus now. The list is
  // fixed for the whole step, so a focus change caused by one key does not redirect the later
  // ones.
  DecideKeyState_keypads.assign(1, GetFocusKeypad());
  const int32_t wheelMode = GetMouseWheelMode();

  // -1 means that the top form does not use the button in this role. With both roles in use and
  // the keys reversed, OK moves from A to B and Back from B to A.
  int32_t okButton = -1, backButton = -1;
  if (Ptr<form::FormBase> top = TopForm()) {
    if (top->JoystickAKeycode() == kKeypadEnter) okButton = JOYSTICK_INDEX_A;
    if (top->JoystickBKeycode() == kBackspace) backButton = JOYSTICK_INDEX_B;
  }
  if (joystickKeyReverse_) std::swap(okButton, backButton);

  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (InGuiMode() && KInput::GetKey(kEscape)) {
    app->CancelGUI_Dialog();
    inputGuardAnyKey_ = true;
  }
  for (size_t group = 0; group < VALID_KEYS().size(); group++) {
    PollKeyGroup(static_cast<int32_t>(group), wheelMode, okButton, backButton, sx, sy, zl, zr);
  }
  if (Config::TESSEL_EDITOR && KInput::GetKeyUp(CODE_F6)) ChangeJoystickButtonType();
  // The third value is the stick's distance from its centre: sx 0.6 and sy 0.8 give 1.0.
  if (Config::JOYSTICK_ENABLE && IsJoystick()) {
    joystickPointer_ = {sx, sy, std::sqrt(sx * sx + sy * sy)};
  }
  // Zoom runs before the mouse because both share one pinch. A zoom step refreshes the pinch's
  // time, so the idle check that MouseStep makes on an unmoved wheel does not end it.
  ZoomStep(wheelMode);
  if (Config::JOYSTICK_ENABLE) PollControllerButtons();
  MouseStep(wheelMode);
  CurrentKeypad()->DecideKeyState();
  if (KInput::anyKeyboard || KInput::anyJoystick || FingerOnScreen()) {
    if (app) app->SetMouseCursor(type::Point::Null);
  }
}

// A group is down while any of its keys (or the controller inputs merged into it) is; its edges
// become one down and one up event carrying the group's first code.
void Canvas::PollKeyGroup(int32_t group, int32_t wheelMode, int32_t okButton, int32_t backButton,
                          float sx, float sy, bool zl, bool zr) {
  // A group must hold at least one key, as its first code is read unconditionally and names the
  // group in the events and in MergeController.
  const std::vector<int32_t>& keys = VALID_KEYS()[group];
  const int32_t code = keys.front();
  const bool mod = (KInput::GetKey(kLeftShift) && KInput::GetKey(kLeftControl)) ||
                   (KInput::GetKey(kRightShift) && KInput::GetKey(kRightControl));
  const bool guiMode = InGuiMode();
  bool down = false;
  for (int32_t key : keys) {
    // In GUI mode only the arrows and Return get through from the keyboard, so typing does not
    // also press game keys.
    if (guiMode && !IsArrow(key) && key != kReturn) continue;
    // While the screen cursor is on, the keys that would move the focus or confirm are skipped
    // here, so they do not act on the pad as well.
    if (IsScreenCursor() && (key == kKeypadEnter || IsArrow(key) || key == CODE_A ||
                             key == CODE_D || key == CODE_S || key == CODE_W || key == kReturn)) {
      continue;
    }
    if (KInput::GetKey(key)) {
      KInput::anyKeyboard = true;
      lastInputDeviceWork_ = InputDevices::Keyboard;
      // Shift with Control of the same side is the zoom emulation's, not a key.
      if (key == kRightShift && KInput::GetKey(kRightControl)) continue;
      if (key == kLeftShift && KInput::GetKey(kLeftControl)) continue;
      down = true;
    } else if (wheelMode == WHEEL_SCROLLS && KInput::wheel_ != 0) {
      // The wheel stands in for a key that is not held. A turn below zero means Down or Right, one
      // above zero Up or Left. With orientation 0, a wheel of -1 presses Down if
      // checkUpDownKeyCount_ is above 0, no Shift and Control pair is held and the lock is off;
      // otherwise it presses Right.
      int32_t orientation = 0;
      if (surfaceManager_ && !surfaceManager_->surfaceList_.empty()) {
        orientation = surfaceManager_->surfaceList_.front()->GetMouseWheelOrientation();
      }
      const bool vertical = orientation == 0
                                ? checkUpDownKeyCount_ > 0 && !mod && !verticalWheelScrollLock_
                                : orientation == WHEEL_VERTICAL;
      if (vertical &&
          ((key == kDown && KInput::wheel_ < 0) || (key == kUp && KInput::wheel_ > 0))) {
        down = true;
        // A wheel notch must not start key repeat. The flag is cleared at the top of each step, so
        // it holds only for steps in which the wheel acted as a key.
        Keypad::InvalidKeyRepeat = true;
      } else if (!vertical &&
                 ((key == kRight && KInput::wheel_ < 0) || (key == kLeft && KInput::wheel_ > 0))) {
        down = true;
        Keypad::InvalidKeyRepeat = true;
        if (!mod) {
          verticalWheelScrollLock_ = true;
          verticalWheelScrollDialog_ = TopForm();
        }
      }
    }
    // The first key found ends the search, so several held keys of one group add only one to the
    // count.
    if (down) {
      pressKeyboardCount_++;
      break;
    }
  }
  if (Config::TESSEL_EDITOR && editorPad_->GetKey(EditorPadButton(editorPad_, code))) {
    down = true;
    pressKeyboardCount_++;
  }
  if (Config::JOYSTICK_ENABLE && MergeController(code, okButton, backButton, sx, sy, zl, zr)) {
    down = true;
  }

  // OnKeyDown copies this flag into the keypad's physicalInputWork_, so it has to be set around
  // the calls and cleared afterwards. Calls from elsewhere, such as the right mouse button's, then
  // count as not physical.
  beginPhysicalInput_ = true;
  // Only changes send events: a held group sends one down and then nothing until it is released. A
  // wheel notch seen in a single step gives the down in that step and the up in the next.
  if (down && !onValidKeys_[group]) {
    if (code == kKeypadEnter) hasKeyboard_ = true;
    onValidKeys_[group] = true;
    OnKeyDown(code, New<KeyEvent>(KeyEvent::ACTION_DOWN, code), &DecideKeyState_keypads);
  } else if (!down && onValidKeys_[group]) {
    onValidKeys_[group] = false;
    OnKeyUp(code, New<KeyEvent>(KeyEvent::ACTION_UP, code), &DecideKeyState_keypads);
  }
  beginPhysicalInput_ = false;
}

// A released button makes a one-step press of its key group; the pad and the stick hold theirs.
bool Canvas::MergeController(int32_t code, int32_t okButton, int32_t backButton, float sx, float sy,
                             bool zl, bool zr) {
  Ptr<form::FormBase> top = TopForm();
  switch (code) {
    case kKeypadEnter:
      if (!IsJoystick()) return false;
      if (okButton != -1 && GetJoystickUp(okButton)) return true;
      // Y acts as OK only if the top form maps it so and is still the form held in
      // pressedYButtonForm_. A release after another form has come up does nothing.
      return GetJoystickUp(JOYSTICK_INDEX_Y) && top && top->JoystickYKeycode() == kKeypadEnter &&
             pressedYButtonForm_.Lock().Get() == top.Get();
    case kUp:
      // The stick's vertical value is negative upwards. The comparison is strict, so exactly 0.5
      // is still at rest, and a diagonal such as sx 0.7, sy 0.7 holds both Right and Down.
      return IsJoystick() && (sy < -STICK_THRESHOLD || GetJoystickButton(JOYSTICK_INDEX_Up));
    case kDown:
      return IsJoystick() && (sy > STICK_THRESHOLD || GetJoystickButton(JOYSTICK_INDEX_Down));
    case kRight:
      return IsJoystick() && (sx > STICK_THRESHOLD || GetJoystickButton(JOYSTICK_INDEX_Right));
    case kLeft:
      return IsJoystick() && (sx < -STICK_THRESHOLD || GetJoystickButton(JOYSTICK_INDEX_Left));
    case kBackspace:
      // The test for -1 comes first so that a role without a button is never looked up as a button
      // index.
      return backButton != -1 && GetJoystickUp(backButton);
    case CODE_M:
      return !IsRemocon() && GetJoystickUp(JOYSTICK_INDEX_X) && top &&
             top->JoystickXKeycode() == CODE_M && pressedXButtonForm_.Lock().Get() == top.Get();
    case CODE_F11:
      return zl;
    case CODE_F12:
      return zr;
    case kRightShift:
      return GetJoystickUp(JOYSTICK_INDEX_R);
    case kLeftShift:
      return GetJoystickUp(JOYSTICK_INDEX_L);
    default:
      return false;
  }
}

void Canvas::PollControllerButtons() {
  if (GetJoystickUp(JOYSTICK_INDEX_Minus)) {
    // The switch happens before the test below, so the release that turns debugging on also raises
    // the button display.
    if (BOOT_FIRST_DEBUG) {
      Config::DEBUG = !Config::DEBUG;
      Config::SHOW_FPS = Config::DEBUG.load();
    }
    if (Config::DEBUG) RaiseJoystickButtonDraw();
  }
  beginPhysicalInput_ = true;
  for (int32_t index = 0; index < JOYSTICK_INDEX_MAX; index++) {
    // Buttons mapped to code 0 send no key events, but their releases still count for the hints
    // below.
    const int32_t code = GetJoystick2Keycode(index);
    if (GetJoystickDown(index) && code != 0) {
      OnKeyDown(code, New<KeyEvent>(KeyEvent::ACTION_DOWN, code), &DecideKeyState_keypads);
    }
    if (GetJoystickUp(index)) {
      if (code != 0) {
        OnKeyUp(code, New<KeyEvent>(KeyEvent::ACTION_UP, code), &DecideKeyState_keypads);
      }
      if (hasButtonDraw_) {
        for (ButtonHint& hint : joystickButtonDraw_) {
          // A shown hint for this button loses one life per release and stops at zero: one with 2
          // left reaches 0 after two releases and stays there.
          if (hint[JOYSTICK_BUTTONDRAW_BUTTON] == index && hint[JOYSTICK_BUTTONDRAW_DISP] != 0 &&
              hint[JOYSTICK_BUTTONDRAW_LIFE] > 0) {
            hint[JOYSTICK_BUTTONDRAW_LIFE]--;
          }
        }
      }
    }
  }
  beginPhysicalInput_ = false;
}

namespace {

// Codes that the form-editor screens read themselves.
bool IsFormEditorCode(int32_t code) {
  return code == CODE_HASH || code == CODE_ASTERISK ||
         (code >= CODE_DIGIT_0 && code <= CODE_DIGIT_9) ||
         (code >= kKeypad0 && code <= kKeypad0 + 9) || code == kKeypadDivide ||
         code == kKeypadMultiply;
}

}  // namespace

bool Canvas::OnKeyDown(int32_t keyCode, Ptr<KeyEvent> evt,
                       const std::vector<Ref<Keypad>>* keypads) {
  // With such a sub-form on top, the key is reported as handled, but neither the surfaces nor the
  // keypads hear of it.
  if (Config::USE_FORMEDITOR && !Config::TESSEL_EDITOR && IsFormEditorCode(keyCode)) {
    Ptr<form::FormBase> top = TopForm();
    if (top && top->IsSubFormEx()) return true;
  }
  // Phones map some hardware buttons to these codes; they count only once a real keyboard or
  // controller has been seen.
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::TESSEL_EDITOR &&
      (keyCode == CODE_E || keyCode == CODE_Q || keyCode == CODE_F11 || keyCode == CODE_F12) &&
      !hasKeyboard_ && !hasJoystick_) {
    return false;
  }
  // Surfaces are told before the repeat check, so they also see repeated downs; the keypads take
  // only the first.
  if (surfaceManager_) surfaceManager_->OnKeyDown(keyCode, evt);
  if (evt->GetRepeatCount() != 0) return true;
  const int32_t id = GetKeyID(keyCode);
  if (id != -1 && (disableKeyBits_ & (1 << id)) == 0) {
    const int32_t bit = static_cast<int32_t>(1u << id);
    // Without a list the key goes to the canvas's own keypad_, as with the right mouse button; the
    // polled groups pass the focus keypad instead.
    if (keypads == nullptr) {
      keypad_->keyStateWork_ |= bit;
      keypad_->physicalInputWork_ = beginPhysicalInput_;
    } else {
      for (const Ref<Keypad>& pad : *keypads) {
        pad->keyStateWork_ |= bit;
        pad->physicalInputWork_ = beginPhysicalInput_;
      }
    }
    TellSurfacesDown(bit);
  }
  // This does not depend on the key id: GetKeyID has no case for M or Escape, so their whole
  // effect on the canvas comes from here.
  if (keyCode == kBackspace || keyCode == CODE_M || keyCode == kEscape) {
    PressSoftKeyOfLabel(keyCode);
  }
  return true;
}

// This mirrors OnKeyDown and applies the same filters, so a key ignored on its way down is ignored
// on its way up. It clears the key's bit but leaves physicalInputWork_ as the down set it.
bool Canvas::OnKeyUp(int32_t keyCode, Ptr<KeyEvent> evt, const std::vector<Ref<Keypad>>* keypads) {
  if (Config::USE_FORMEDITOR && !Config::TESSEL_EDITOR && IsFormEditorCode(keyCode)) {
    Ptr<form::FormBase> top = TopForm();
    if (top && top->IsSubFormEx()) return true;
  }
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::TESSEL_EDITOR &&
      (keyCode == CODE_E || keyCode == CODE_Q || keyCode == CODE_F11 || keyCode == CODE_F12) &&
      !hasKeyboard_ && !hasJoystick_) {
    return false;
  }
  if (evt->GetRepeatCount() != 0) return true;
  const int32_t id = GetKeyID(keyCode);
  if (id != -1 && (disableKeyBits_ & (1 << id)) == 0) {
    const int32_t bit = static_cast<int32_t>(1u << id);
    if (keypads == nullptr) {
      keypad_->keyStateWork_ &= ~bit;
    } else {
      for (const Ref<Keypad>& pad : *keypads) pad->keyStateWork_ &= ~bit;
    }
    TellSurfacesUp(bit);
  }
  return true;
}

// Back keys and M press the soft key whose shown label means Back or Menu; with none shown a
// Back key goes to the screen stack. The found soft key is pressed like a click, for one step:
// held with KeyDown, soft keys 3 and 4 would stay down for good and stop every other key's
// repeat.
void Canvas::PressSoftKeyOfLabel(int32_t keyCode) {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (app && app->IsTermination()) return;
  const bool back = keyCode != CODE_M;
  const int32_t softKey = FindSoftKey(back ? backSoftLabels_ : menuSoftLabels_, showSoftLabel_,
                                      static_cast<int32_t>(showSoftLabel_.size()));
  // The back mark is set before the soft key is tried, so the focus keypad learns of a Back key
  // whether or not a label matches.
  if (back) GetFocusKeypad()->keyBackWork_ = true;
  if (softKey != -1) {
    KeyClick(softKey);
    return;
  }
  if (!back) return;
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  // The argument tells Escape (true) from Backspace (false). While input is guarded, the key goes
  // no further.
  if (manager && !CheckInputGuard()) manager->ProcessBackKey(keyCode == kEscape);
}

}  // namespace selka::tessel::ui
