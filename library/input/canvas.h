#pragma once

// The single display surface of the application. Screens never read devices themselves: once a
// key step the canvas polls keys, wheel and controller into the key pad that has the focus, and
// screens ask it whether a key was pressed, is held or repeats. It also brackets every frame's
// drawing around the shared Graphics, keeps the soft-key labels with the labels that mean Back and
// Menu, holds the controller state and the screen cursor, turns touches into motion events for the
// touch surfaces and opens the platform's browser, text input, full-screen switch and banner.

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "library/core/core.h"
#include "library/input/action_replay.h"
#include "library/input/key_event.h"
#include "library/input/keypad.h"
#include "library/input/keys.h"

namespace selka::tessel::surface {
class SurfaceManagerBase;
class MotionEvent;
}  // namespace selka::tessel::surface
namespace selka::tessel::form {
class FormBase;
}
namespace selka::tessel::platform {
class AdMobView;
}

namespace selka::tessel::ui {

class Font;
class Graphics;
class IApplication;

class Canvas : public Object, public KeyBits {
 public:
  enum class InputDevices : int32_t {
    Unknown = 0,
    Touch = 1,
    Keyboard = 2,
    Mouse = 3,
    Joystick = 4
  };

  // The names of the controller buttons that editor builds poll beside the keyboard.
  class EditorPad : public Object {
   public:
    String Up, Right, Down, Left, A, B, L, R;
    String Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9;
    String Mode;

    // The engine's answers for the controller button of that name; false for none.
    bool GetKey(const String& name);
    bool GetKeyDown(const String& name);
    bool GetKeyUp(const String& name);
    // The field of that name, or null for a name outside the list.
    String* Field(const String& name);
  };

  // Controller inputs that are polled.
  static constexpr int32_t JOYSTICK_INDEX_A = 0;
  static constexpr int32_t JOYSTICK_INDEX_B = 1;
  static constexpr int32_t JOYSTICK_INDEX_X = 2;
  static constexpr int32_t JOYSTICK_INDEX_Y = 3;
  static constexpr int32_t JOYSTICK_INDEX_StickL = 4;
  static constexpr int32_t JOYSTICK_INDEX_StickR = 5;
  static constexpr int32_t JOYSTICK_INDEX_L = 6;
  static constexpr int32_t JOYSTICK_INDEX_R = 7;
  static constexpr int32_t JOYSTICK_INDEX_ZL = 8;
  static constexpr int32_t JOYSTICK_INDEX_ZR = 9;
  static constexpr int32_t JOYSTICK_INDEX_Plus = 10;
  static constexpr int32_t JOYSTICK_INDEX_Minus = 11;
  static constexpr int32_t JOYSTICK_INDEX_Left = 12;
  static constexpr int32_t JOYSTICK_INDEX_Up = 13;
  static constexpr int32_t JOYSTICK_INDEX_Right = 14;
  static constexpr int32_t JOYSTICK_INDEX_Down = 15;
  static constexpr int32_t JOYSTICK_INDEX_StickLLeft = 16;
  static constexpr int32_t JOYSTICK_INDEX_StickLUp = 17;
  static constexpr int32_t JOYSTICK_INDEX_StickLRight = 18;
  static constexpr int32_t JOYSTICK_INDEX_StickLDown = 19;
  static constexpr int32_t JOYSTICK_INDEX_StickRLeft = 20;
  static constexpr int32_t JOYSTICK_INDEX_StickRUp = 21;
  static constexpr int32_t JOYSTICK_INDEX_StickRRight = 22;
  static constexpr int32_t JOYSTICK_INDEX_StickRDown = 23;
  static constexpr int32_t JOYSTICK_INDEX_MAX = 24;
  // Inputs that have names but are never polled.
  static constexpr int32_t JOYSTICK_INDEX_LeftSL = 24;
  static constexpr int32_t JOYSTICK_INDEX_LeftSR = 25;
  static constexpr int32_t JOYSTICK_INDEX_RightSL = 26;
  static constexpr int32_t JOYSTICK_INDEX_RightSR = 27;
  static constexpr int32_t JOYSTICK_INDEX_Dpad = 28;
  static constexpr int32_t JOYSTICK_INDEX_Lanalog = 29;
  static constexpr int32_t JOYSTICK_INDEX_Ranalog = 30;
  static constexpr int32_t JOYSTICK_INDEX_Home = 31;
  static constexpr int32_t JOYSTICK_INDEX_DpadN = 32;
  static constexpr int32_t JOYSTICK_INDEX_DpadALL = 33;
  static constexpr int32_t JOYSTICK_INDEX_DpadUD = 34;
  static constexpr int32_t JOYSTICK_INDEX_DpadLR = 35;
  static constexpr int32_t JOYSTICK_INDEX_LanalogN = 36;
  static constexpr int32_t JOYSTICK_INDEX_LanalogALL = 37;
  static constexpr int32_t JOYSTICK_INDEX_LanalogUD = 38;
  static constexpr int32_t JOYSTICK_INDEX_LanalogLR = 39;
  static constexpr int32_t JOYSTICK_INDEX_RanalogN = 40;
  static constexpr int32_t JOYSTICK_INDEX_RanalogALL = 41;
  static constexpr int32_t JOYSTICK_INDEX_RanalogUD = 42;
  static constexpr int32_t JOYSTICK_INDEX_RanalogLR = 43;

  static constexpr float JOYSTICK_AXIS_ASOBI = 0.5f;
  static constexpr int32_t CONTROLLER_TYPE_JOYSTICK = 0;
  static constexpr int32_t CONTROLLER_TYPE_REMOTECONTROLLER = 1;
  static constexpr int32_t CONTROLLER_TYPE_SCREENCURSOR = 2;
  static constexpr int32_t CONTROLLER_TYPE_MAX = 3;
  static constexpr std::array<const char16_t*, CONTROLLER_TYPE_MAX> CONTROLLER_TYPE_NAMES = {
      u"JoyStick", u"RemoteController", u"ScreenCusror"};
  static constexpr std::array<int32_t, 2> CONTROLLER_TABLE = {CONTROLLER_TYPE_JOYSTICK,
                                                              CONTROLLER_TYPE_SCREENCURSOR};
  static constexpr int32_t SIDE_LIMIT = 8;
  static constexpr int32_t SCREENCURSOR_RESUME_MAX = 12;
  static constexpr int32_t SCREENCURSOR_SPEED = 16;
  static constexpr int32_t SCREENCURSOR_HIDE_COUNT = 100;

  static constexpr int32_t JOYSTICK_BUTTON_OFF = 0;
  static constexpr int32_t JOYSTICK_BUTTON_SWITCH = 1;
  static constexpr int32_t JOYSTICK_BUTTON_PS4 = 2;
  static constexpr int32_t JOYSTICK_BUTTON_XBOX = 3;
  static constexpr int32_t JOYSTICK_BUTTON_MAX = 4;
  // The fields of a queued controller hint.
  static constexpr int32_t JOYSTICK_BUTTONDRAW_BUTTON = 0;
  static constexpr int32_t JOYSTICK_BUTTONDRAW_REGISTER = 1;
  static constexpr int32_t JOYSTICK_BUTTONDRAW_DISP = 2;
  static constexpr int32_t JOYSTICK_BUTTONDRAW_X = 3;
  static constexpr int32_t JOYSTICK_BUTTONDRAW_Y = 4;
  static constexpr int32_t JOYSTICK_BUTTONDRAW_LIFE = 5;
  static constexpr int32_t JOYSTICK_BUTTONDRAW_SCALE = 6;
  static constexpr int32_t JOYSTICK_BUTTONDRAW_MAX = 7;
  static constexpr int32_t JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;
  using ButtonHint = std::array<int32_t, JOYSTICK_BUTTONDRAW_MAX>;

  static constexpr int32_t SOFT_KEY_1 = 0;
  static constexpr int32_t SOFT_KEY_2 = 1;
  static constexpr int32_t SOFT_KEY_3 = 2;
  static constexpr int32_t SOFT_KEY_4 = 3;

  // The key groups of the polling: each a list of engine key codes, the first the group's code.
  static const std::vector<std::vector<int32_t>>& VALID_KEYS();
  // {key bit, controller index, 0} for every gamepad key.
  static const std::array<std::array<int32_t, 3>, 22> KEY_TO_JOYSTICK;
  // The engine key code of each controller input, 0 for none.
  static const std::array<int32_t, JOYSTICK_INDEX_MAX> JOYSTICK_CODE;
  // Config.DEBUG when the canvas was first made.
  static inline bool BOOT_FIRST_DEBUG = false;

  Canvas();

  // ---- singleton and life cycle ----
  static Ptr<Canvas> GetInstance(bool make = true);
  void SetDisplayCurrent(Ptr<IApplication> /*app*/) {}
  void LockAndUnlock() {}
  void Paint(Ptr<Object> /*arg*/) {}
  void Update() {}
  void RemoveView() {}
  Ptr<Graphics> GetGraphicsInstance() { return graphics_; }

  // ---- painting ----
  // The frame's drawing context; none while another screen paint is open.
  Ptr<Graphics> BeginPaint(Ptr<Graphics> g = nullptr, int32_t meshId = -1);
  void EndPaint(Ptr<Graphics> g = nullptr, int32_t meshId = -1);
  Ptr<Graphics> BeginAlterStaticRender(Ptr<Graphics> g, int32_t meshId);
  void EndAlterStaticRender(Ptr<Graphics> g, int32_t meshId);

  // ---- soft labels ----
  // Stored; shown at the next UpdateSoftLabel.
  void SetSoftLabel(const String& sk1, const String& sk2, const String& sk3, const String& sk4);
  void SetSoftLabel(int32_t type, const String& label);
  void UpdateSoftLabel();
  String GetSoftLabelL() { return showSoftLabel_[SOFT_KEY_1]; }
  String GetSoftLabelR() { return showSoftLabel_[SOFT_KEY_2]; }
  String GetSoftLabel(int32_t id);
  void RegistBackSoftLabel(const String& label);
  void RegistMenuSoftLabel(const String& label);
  void UnregistBackSoftLabel(const String& label);
  void UnregistMenuSoftLabel(const String& label);
  // KEY_SOFT1 or KEY_SOFT2 when its shown label means Back (Menu), else −1.
  int32_t GetShowBackSoftKey();
  int32_t GetShowMenuSoftKey();

  // ---- display properties ----
  void SetBackground(int32_t c) { background_ = c; }
  void SetBackColor(int32_t c) { background_ = c; }
  int32_t GetBackColor() const { return background_; }
  void SetAspectRatio(int32_t width, int32_t height);
  void SetAspectRatio() { aspectRatio_ = NAN; }
  // The canvas size in screen pixels.
  static int32_t GetWidth2();
  static int32_t GetHeight2();
  static int32_t GetWidth() { return GetWidth2(); }
  static int32_t GetHeight() { return GetHeight2(); }
  int32_t GetStatusBarHeight();
  bool IsGetStatusBarHeight() { return true; }
  int32_t GetStatusBarPosition();
  bool IsGetStatusBarPosition() { return statusBarPosition_ != -1; }
  bool IsFullscreen();
  void SetLinearFilterEnable(bool /*enable*/) {}
  bool IsLinearFilterEnable();
  int32_t GetSyncMillSecound(int32_t /*framerate*/) { return 0; }
  void SetSurfaceManager(Ptr<surface::SurfaceManagerBase> surfaceManager) {
    surfaceManager_ = surfaceManager;
  }
  Ptr<surface::SurfaceManagerBase> GetSurfaceManager() { return surfaceManager_; }
  void SetDisableKeyBits(int32_t keyBits) { disableKeyBits_ = keyBits; }

  // ---- development overlays ----
  void DrawStringBG(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t fontSize,
                    int32_t textColor, int32_t bgColor, int32_t anchor);
  void DrawDebugInfo(Ptr<Graphics> g, int32_t dx, int32_t dy);
  void DrawDebugForm(Ptr<Graphics> g);

  // ---- key queries (false while an input guard is active) ----
  bool CheckKeyState(int32_t key);
  bool CheckKeyState(Keys key) { return CheckKeyState(static_cast<int32_t>(key)); }
  // Consumes the pulse: true once per step.
  bool CheckKeyPulse(int32_t key);
  bool CheckKeyPulse(Keys key) { return CheckKeyPulse(static_cast<int32_t>(key)); }
  bool GetKeyPulse(int32_t key);
  bool GetKeyPulse(Keys key) { return GetKeyPulse(static_cast<int32_t>(key)); }
  bool CheckKeyRepeat(int32_t key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
  bool CheckKeyRepeat(Keys key) { return CheckKeyRepeat(static_cast<int32_t>(key)); }
  bool CheckKeyRepeat(int32_t key, int32_t interval);
  bool CheckKeyRepeat(Keys key, int32_t interval) {
    return CheckKeyRepeat(static_cast<int32_t>(key), interval);
  }
  bool CheckKeyDouble(int32_t key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }
  bool CheckKeyDouble(Keys key) { return CheckKeyDouble(static_cast<int32_t>(key)); }
  bool CheckKeyDouble(int32_t key, int32_t interval);
  bool CheckKeyDouble(Keys key, int32_t interval) {
    return CheckKeyDouble(static_cast<int32_t>(key), interval);
  }
  int32_t GetKeyState() { return CurrentKeypad()->GetKeyState(); }
  // The keys held right now, before the step settles them.
  int32_t GetKeypadState() { return CurrentKeypad()->GetKeypadState(); }
  bool CheckPhysicalKey() { return CurrentKeypad()->physicalInput_; }
  void SetKeyRepeatInterval(int32_t frame) { defaultKeyRepeatInterval_ = frame; }
  int32_t GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
  void SetKeyDoubleInterval(int32_t frame) { defaultKeyDoubleInterval_ = frame; }
  int32_t GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }
  // The pad that answers the queries: a modal component's while it updates, else the default.
  Ptr<Keypad> CurrentKeypad() {
    return currentKeypad_ ? Ptr<Keypad>(currentKeypad_) : Ptr<Keypad>(keypad_);
  }
  void SetCurrentKeypad(Ptr<Keypad> keypad) { currentKeypad_ = keypad; }
  Ptr<Keypad> GetCurrentKeypadOrNull() { return currentKeypad_; }
  // The pad that receives presses: the highest-ranked modal component's, else the default.
  Ptr<Keypad> GetFocusKeypad();
  // The controller index of a gamepad key, or −1.
  static int32_t GetJoystickIndex(int32_t key);
  // The key of that engine key code went down in this frame.
  bool CheckKeyCodePulse(int32_t keyCode);
  bool CheckKeypadPlusPulse();

  // ---- presses (on the focus pad; the touch surfaces are told) ----
  void KeyDown(int32_t key, bool pulse = true);
  void KeyDown(Keys key, bool pulse = true) { KeyDown(static_cast<int32_t>(key), pulse); }
  void KeyUp(int32_t key);
  void KeyUp(Keys key) { KeyUp(static_cast<int32_t>(key)); }
  // Held for exactly the next step.
  void KeyClick(int32_t key);
  void KeyClick(Keys key) { KeyClick(static_cast<int32_t>(key)); }
  // Pulses at once, before the next step.
  void KeyClickImmediate(int32_t key);
  void KeyClickImmediate(Keys key) { KeyClickImmediate(static_cast<int32_t>(key)); }
  // Forgets every key of the current pad; keys still held press again only after a release.
  void ClearKeyBuffer();

  // ---- guards and device state ----
  void SetInputGuard(int64_t ms);
  void SetInputGuardKey() { inputGuardAnyKey_ = true; }
  void SetInputGuardJoystick() { inputGuardJoystick_ = true; }
  void SetInputGuard(Ptr<form::FormBase> form, bool guard);
  bool CheckInputGuard();
  bool CheckJoystickGuard();
  void BeginPhysicalInput() { beginPhysicalInput_ = true; }
  void EndPhysicalInput() { beginPhysicalInput_ = false; }
  InputDevices GetCurrentInputDevice() const { return lastInputDevice_; }
  void SetCurrentInputDevice(InputDevices device) { lastInputDeviceWork_ = device; }
  bool IsPointingDevice();
  bool HasKeyboard() const { return pressKeyboardCount_ > 0; }
  static bool IsJoystickEnable();
  bool IsAnyInput();
  bool IsFingerTouch();
  bool IsGameSkip();
  bool IsTimeSkip();
  bool IsMessageSkip() { return false; }
  static void Vibrator(bool flag);
  static void Vibrator(int64_t ms);
  static void Vibrator(int32_t ms) { Vibrator(static_cast<int64_t>(ms)); }
  static void Vibrator(const Array<int64_t>& pattern);
  static void BackLight(bool /*on*/) {}

  // ---- key polling ----
  // The key groups of the keyboard for this build, all released.
  void BuildKeyGroups();
  // One key step: devices into the focus pad, then the current pad settles.
  void DecideKeyState();
  void _decideKeyState();
  static int32_t GetKeyID(int32_t keyCode);
  // One key event into the pads (the default pad when none).
  bool OnKeyDown(int32_t keyCode, Ptr<KeyEvent> evt, const std::vector<Ref<Keypad>>* keypads);
  bool OnKeyUp(int32_t keyCode, Ptr<KeyEvent> evt, const std::vector<Ref<Keypad>>* keypads);
  // 1 when the wheel scrolls (arrow keys), 2 when it zooms.
  int32_t GetMouseWheelMode();
  // The point (screen pixels, top-left origin) lies in the first surface.
  bool CheckInGameView(float x, float y);
  // The next key step takes a screenshot.
  void CaptureStart();

  // ---- controller state ----
  void updateJoystickStateEnded();
  void updateJoystickStateBegin();
  void resetJoystickState();
  bool GetJoystickButton(int32_t index, bool ignoreKeyCode = false);
  float GetJoystickAxis(int32_t index);
  bool GetJoystickPress(int32_t index);
  bool GetJoystickDown(int32_t index);
  bool GetJoystickUp(int32_t index);
  int32_t GetJoystickPressCount(int32_t index);
  bool GetJoystickHoldDown(int32_t index, int32_t frame);
  float GetJoystickAnalog(int32_t index, bool asobi);
  bool GetJoystickAnalogPress(int32_t index, bool asobi);
  bool GetInvalidJoystick() const { return invalidJoystick_; }
  void SetInvalidJoystick(bool invalid) { invalidJoystick_ = invalid; }

  // ---- controller type and screen cursor ----
  void ChangeControllerType();
  void SetControllerType(int32_t controllerType);
  bool IsJoystick() { return CONTROLLER_TABLE[controllerIndex_] == CONTROLLER_TYPE_JOYSTICK; }
  bool IsRemocon() {
    return CONTROLLER_TABLE[controllerIndex_] == CONTROLLER_TYPE_REMOTECONTROLLER;
  }
  bool IsScreenCursor() {
    return CONTROLLER_TABLE[controllerIndex_] == CONTROLLER_TYPE_SCREENCURSOR;
  }
  bool IsPointingMode() { return !IsJoystick(); }
  bool IsJcMouse() { return false; }
  void InitScreenCursor();
  void SetScreenPointer(float pointerX, float pointerY);
  void SetScreenCursor(float cursorX, float cursorY);
  void JumpScreenCursor(float cursorX, float cursorY);
  // Null while the controller type is the joystick.
  Array<float> GetScreenCursor();

  // ---- controller key codes and hints ----
  void InitJoystick();
  void SetJoystickKeyCode(int32_t zl, int32_t zr);
  // The key code of ZR (9) or ZL (8), else 0.
  int32_t GetJoystick2Keycode(int32_t index);
  void SetJoystickButtonDraw(int32_t button, int32_t x, int32_t y, int32_t registerID,
                             int32_t scale);
  void ResetJoystickButtonDraw();
  void RaiseJoystickButtonDraw();
  void ChangeJoystickButtonType() { joystickButtonType_ = (joystickButtonType_ + 1) % 4; }
  // The glyph set of the controller: 1 Switch, 2 PlayStation 4, 3 Xbox, 0 none.
  static int32_t GetJoystickButtonType() { return GetInstance()->joystickButtonType_; }
  // The controller button frames that now mean Cancel and OK in the glyph sheets.
  static int32_t GetJoystickKeyCancel();
  static int32_t GetJoystickKeyOK();
  void SetSteamOffsetEnable(bool enable) { steamOffsetEnable_ = enable; }
  bool IsSteamOffsetEnable() const { return steamOffsetEnable_; }
  // The queued hints; none while hints are off.
  std::vector<ButtonHint>* GetJoystickButtonDraw() {
    return hasButtonDraw_ ? &joystickButtonDraw_ : nullptr;
  }
  // Draws the queued hints, fading out as their life runs down and pulsing briefly every 192
  // frames; a failure while drawing is ignored.
  void DrawJoystickButtons(Ptr<Graphics> g);
  // Advances the cursor's animation and draws the screen cursor of a pointing controller, pressed
  // while the button that acts as Enter is held.
  void DrawScreenCursor(Ptr<Graphics> g);
  // The left stick (x, y, deflection); none when `enableAsobi` and the deflection is within the
  // dead zone.
  const std::array<float, 3>* GetJoystickPointer(bool enableAsobi);
  void SetJoystickAsobi(float asobi) { joystickPointerAsobi_ = asobi; }
  void SetJoystickKeyReverse(bool reverse) { joystickKeyReverse_ = reverse; }

  // ---- touch intake ----
  void OnInputUpdate();
  bool OnTouchEvent(Ptr<surface::MotionEvent> evt);
  bool OnTrackballEvent(Ptr<surface::MotionEvent> evt);
  void InitTouchEffect();
  void AddTouchEffect(float x, float y);
  void DrawTouchEffect(Ptr<Graphics> g);
  // A finger touches the screen.
  bool IsTouching();
  // Clearing the key buffer: the surfaces forget their motions and the fingers on the screen
  // that the engine cancelled are sent as one cancel event.
  void CancelTouches();

  // ---- platform services ----
  static bool OpenBrowser(const String& url);
  static bool JumpReview();
  static bool JumpStore(int64_t /*id*/) { return false; }
  static bool JumpStore(const String& /*id*/) { return false; }
  static bool JumpStoreTovrin() { return false; }
  static void VersionUp(const String& /*url*/) {}
  // Shows a local folder of the developer's in the desktop's file browser.
  void OpenFolder(const String& path);
  String ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode);
  void Fullscreen(bool enable);
  bool UpdateAdMobView();
  Ptr<platform::AdMobView> GetAdMobView() { return admobView_; }
  void RemoveAdMobView();
  // The address with the language term added, as the browser opens it.
  static String AddLanguageTerm(const String& url);

  // ---- fields ----
  Ref<Graphics> graphics_;
  // The screen's background colour, packed ARGB.
  int32_t background_ = 0;
  Ref<Font> defaultFont_;
  Ref<surface::SurfaceManagerBase> surfaceManager_;
  int32_t statusBar_ = -1;
  int32_t statusBarPosition_ = -1;
  Ref<platform::AdMobView> admobView_;
  std::array<String, 4> softLabel_{u"", u"", String(), String()};
  std::array<String, 4> showSoftLabel_{u"", u"", String(), String()};
  std::vector<String> backSoftLabels_;
  std::vector<String> menuSoftLabels_;
  float aspectRatio_ = NAN;
  bool updateAdMobViewRun_ = false;

  int32_t disableKeyBits_ = 0;
  int32_t pressKeyboardCount_ = 0;
  bool keyStateSelectToAButton_ = false;
  bool hasKeyboard_ = false;
  bool hasJoystick_ = false;
  bool invalidTouch_ = false;
  // Touches are cancelled until every finger has left the screen.
  static inline bool touchCancel_ = false;
  bool beginPhysicalInput_ = false;
  int32_t checkUpDownKeyCount_ = 0;
  bool isReplayInput_ = false;
  // The device of the last input (an InputDevices value), published once a key step. Atomic: the
  // texts that name a device's controls are also made on workers (the boot's loader).
  static inline std::atomic<InputDevices> lastInputDevice_{InputDevices::Unknown};
  InputDevices lastInputDeviceWork_ = InputDevices::Unknown;
  bool invalidJoystick_ = false;
  int64_t inputGuardTime_ = 0;
  bool inputGuardAnyKey_ = false;
  bool inputGuardJoystick_ = false;
  static inline int32_t inputGuardJoystickAppFrame_ = 0;
  std::vector<Weak<form::FormBase>> inputGuardForms_;
  Ref<Keypad> keypad_;
  Ref<Keypad> currentKeypad_;
  int32_t defaultKeyRepeatInterval_ = 10;
  int32_t defaultKeyDoubleInterval_ = 4;

  std::vector<bool> onValidKeys_;
  static inline std::vector<Ref<Keypad>> DecideKeyState_keypads;
  bool verticalWheelScrollLock_ = false;
  Weak<form::FormBase> verticalWheelScrollDialog_;
  Ref<EditorPad> editorPad_;
  bool onMouseRight_ = false;
  bool onMouseRightTimeSkip_ = false;
  // -1 while no mouse touch is in progress, 0 during one.
  int32_t onMouseButton_ = -1;
  // The last and the first mouse position of the touch (engine positions, y up).
  std::array<float, 3> onMousePosition_{};
  std::array<float, 3> onMouseBeginPosition_{};
  // A made-up pinch: its two fingers x0, y0, x1, y1 (screen pixels), and when it last moved.
  bool onMousePinch_ = false;
  std::array<float, 4> onMousePinchPointer_{};
  int64_t onMousePinchTime_ = 0;
  bool cpatureStart_ = false;
  // The input recorder's record for this key step, while a replay plays.
  std::optional<ActionReplay::Record> replayRecord_;
  std::map<int32_t, std::array<float, 4>> onTouchPointer_;
  std::array<int32_t, 2> rightClickButtonCount_{4, 4};

  std::array<int32_t, JOYSTICK_INDEX_MAX> joystickPress{};
  std::array<bool, JOYSTICK_INDEX_MAX> joystickDown{};
  std::array<bool, JOYSTICK_INDEX_MAX> joystickUp{};
  Weak<form::FormBase> pressedYButtonForm_;
  Weak<form::FormBase> pressedXButtonForm_;
  // Keyboard keys that the controller's ZL and ZR give (0: none).
  static inline int32_t assignedKeyCodeZL_ = 256;
  static inline int32_t assignedKeyCodeZR_ = 260;
  static inline bool joystickSkip_ = false;
  bool joystickKeyReverse_ = false;
  float joystickPointerAsobi_ = 0.1f;
  std::array<float, 3> joystickPointer_{};
  int32_t controllerIndex_ = 0;
  int32_t joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
  bool hasButtonDraw_ = false;
  std::vector<ButtonHint> joystickButtonDraw_;
  bool steamOffsetEnable_ = true;
  std::array<float, 2> screenPointer_{};
  std::array<float, 2> screenCursor_{};
  std::array<float, 2> screenCursorPrev_{};
  std::array<float, 2> screenCursorSpeedC_{4, 8};
  int32_t screenCurosorClick_ = -1;
  int32_t screenCursorFrame_ = 0;
  int32_t screenCursorStopFrame_ = 0;
  int32_t screenCursorResumptionFrame_ = 0;
  int32_t screenCursorDrawFrame_ = 0;

  std::vector<std::array<int32_t, 3>> touchEffects_;
  bool hasTouchEffects_ = false;

  // The shared Graphics of screen painting, made at the first screen paint.
  static inline Ref<Graphics> graphicsBuffer_;
  // The application frame in which a browser was last opened.
  static inline int32_t lastOpenBrowserFrame_ = -1;

 private:
  void Init();
  void ReadEditorPad();
  void ProbeDepthPrecision();
  // One key group of the polling; `okButton` and `backButton` are controller indices or −1.
  void PollKeyGroup(int32_t group, int32_t wheelMode, int32_t okButton, int32_t backButton,
                    float sx, float sy, bool zl, bool zr);
  bool MergeController(int32_t code, int32_t okButton, int32_t backButton, float sx, float sy,
                       bool zl, bool zr);
  void PollControllerButtons();
  void PressSoftKeyOfLabel(int32_t keyCode);
  bool FingerOnScreen();
  void MeshPass(Ptr<Graphics> g, int32_t meshId, bool begin, bool alter);
  // A screen paint and an alteration of the static render take the context alike; only a paint
  // opens the mesh pass, and each closes the pass its own way (`alter`).
  Ptr<Graphics> BeginRender(Ptr<Graphics> g, int32_t meshId, bool paint);
  void EndRender(Ptr<Graphics> g, int32_t meshId, bool alter);
  static int32_t FindSoftKey(const std::vector<String>& labels, const std::array<String, 4>& shown,
                             int32_t slots);
  void TellSurfacesDown(int32_t key);
  void TellSurfacesUp(int32_t key);
  // The desktop's stand-ins for fingers, in the key step.
  void ZoomStep(int32_t wheelMode);
  void MouseStep(int32_t wheelMode);
  void MouseTouch(bool pressed, bool rightClick, std::array<float, 3> at, float H);
  void WheelPinch(float wheel, float H);
  void BeginPinch(float x0, float y0, float x1, float y1);
  void MovePinch(float dx);
  void EndIdlePinch();
  void TakeScreenshotRequest();
  bool ReplayStep();

  static inline Ref<Canvas> instance_;
};

}  // namespace selka::tessel::ui
