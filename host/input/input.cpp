/*
 * Turns SDL's window events into input that the game reads frame by frame. Feed mostly just
 * records: switches note pending changes, while wheel, text, edits and pointer events collect in
 * pending buffers. NewFrame moves what is pending into the fields the query functions read, so a
 * frame's events are fed first and NewFrame is called after them. The mouse position, written by
 * Feed at once unless a press is waiting, and the controller axes, read live from SDL, do not wait
 * for NewFrame. Everything is kept in one State, reached through S().
 */
#include "host/input/input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "host/input/feed.h"

namespace host::input {

namespace {

// Large enough to index the engine's codes directly; EngineKeyCode returns 308 at most.
constexpr int kKeyCount = 512;
constexpr int kButtonCount = 3;
constexpr float kWheelPerNotch = 0.1f;  // the engine's "Mouse ScrollWheel" per wheel notch
// PadButton fills only 0 to 9; the other slots stay up but are valid to ask for.
constexpr int kControllerButtons = 20;

// One switch: what the game sees this frame, and what has happened since.
struct Switch {
  // What the queries return. Only Step changes these, so they can trail the device by a frame or
  // more.
  bool held = false, down = false, up = false;
  bool physical = false;     // the device's state now
  bool pendingDown = false;  // went down since the last frame
  bool pendingUp = false;    // went up since the last frame (after a pending down: next frame)
};

// A finger from its touch down until NewFrame has reported its end. Several flags can be set at
// once; NewFrame picks the phase to show. The difference between `position` and `last` is the
// movement since the last report.
struct FingerState {
  Position position, last;
  bool active = false, began = false, ended = false, moved = false;
  int id = 0;  // the id the game sees: the lowest one free when the finger went down
  bool canceled = false;
};

struct State {
  std::array<Switch, kKeyCount> keys{};
  std::array<Switch, kButtonCount> buttons{};
  // Controllers share this one set, so the game cannot tell which of them a button belongs to.
  std::array<Switch, kControllerButtons> pad{};
  Position mouse{};
  bool mouseSeen = false;
  // A left press that waits behind a release not yet shown: the release shows where it happened,
  // and the mouse moves on to `mouseLater` with the press, a frame on.
  bool mouseWaits = false, mouseWaitShown = false;
  Position mouseLater{};
  // In these pairs Feed adds to the pending member and NewFrame hands it over to the one the game
  // reads.
  Position wheelPending{}, wheel{};
  std::string textPending, text;
  std::string editsPending, edits;  // the text with a '\b' a Backspace, in the order typed
  // Keyed by SDL's finger id with the sign bit cleared, not by the small id the game sees.
  std::map<int64_t, FingerState> fingers;
  std::vector<Touch> touches;
  bool touchSeen = false;
  detail::Area area;
  std::vector<detail::PointerEvent> pointerPending, pointer;
  // Open handles by joystick instance id, owned here until the removal event closes them.
  std::map<int, SDL_GameController*> controllers;
};

// Created on first use and never deleted, so it outlives other static objects. Nothing locks it:
// feeding and reading belong on one thread.
State& S() {
  static auto* state = new State();
  return *state;
}

// A press and release in one frame shows as down in that frame and up in the next; a press
// that comes before that release has been shown waits one frame more, so that no release is
// lost between two presses.
void Step(Switch& s) {
  s.down = s.up = false;
  // Comes before the pending press. For a key already held, release and press in one frame give up
  // now and down in the next; tested the other way round, the game would see a second down with no
  // up between.
  if (s.held && s.pendingUp) {
    s.up = true;
    s.held = false;
    s.pendingUp = false;
    return;
  }
  if (s.pendingDown) {
    s.down = true;
    s.held = true;
    s.pendingDown = false;
    return;  // a release in the same frame waits for the next
  }
  if (s.pendingUp || (s.held && !s.physical)) {
    // Reports an up only if the game had seen the switch held.
    s.up = s.held;
    s.held = false;
    s.pendingUp = false;
    return;
  }
  s.held = s.physical;
}

// Records a change of the device for Step to show later; `held` is left alone here.
void Press(Switch& s, bool down) {
  // Drops key repeats, which arrive as further key downs, and lets ReleaseAll call this for
  // switches that are already up.
  if (down == s.physical) return;
  s.physical = down;
  if (down) {
    s.pendingDown = true;
  } else if (s.pendingDown || s.held) {
    s.pendingUp = true;
  }
}

// Gives the engine's code for an SDL key, or -1 if it has none. Printable keys share their ASCII
// value; SDL's codes for keys such as arrows carry a high bit, so they cannot fall into that
// range.
int EngineKeyCode(SDL_Keycode key) {
  if (key >= 32 && key < 127) {
    return key >= 'A' && key <= 'Z' ? key + 32 : key;  // letters as lower case
  }
  switch (key) {
    case SDLK_BACKSPACE:
      return kBackspace;
    case SDLK_TAB:
      return kTab;
    case SDLK_RETURN:
      return kReturn;
    case SDLK_ESCAPE:
      return kEscape;
    case SDLK_DELETE:
      return kDelete;
    case SDLK_KP_0:
      return kKeypad0;
    case SDLK_KP_PERIOD:
      return 266;
    case SDLK_KP_DIVIDE:
      return kKeypadDivide;
    case SDLK_KP_MULTIPLY:
      return kKeypadMultiply;
    case SDLK_KP_MINUS:
      return kKeypadMinus;
    case SDLK_KP_PLUS:
      return kKeypadPlus;
    case SDLK_KP_ENTER:
      return kKeypadEnter;
    case SDLK_KP_EQUALS:
      return 272;
    case SDLK_UP:
      return kUp;
    case SDLK_DOWN:
      return kDown;
    case SDLK_RIGHT:
      return kRight;
    case SDLK_LEFT:
      return kLeft;
    case SDLK_INSERT:
      return kInsert;
    case SDLK_HOME:
      return kHome;
    case SDLK_END:
      return kEnd;
    case SDLK_PAGEUP:
      return kPageUp;
    case SDLK_PAGEDOWN:
      return kPageDown;
    case SDLK_RSHIFT:
      return kRightShift;
    case SDLK_LSHIFT:
      return kLeftShift;
    case SDLK_RCTRL:
      return kRightControl;
    case SDLK_LCTRL:
      return kLeftControl;
    case SDLK_RALT:
      return kRightAlt;
    case SDLK_LALT:
      return kLeftAlt;
    default:
      break;
  }
  // SDL orders the keypad 1 to 9 and then 0, the engine from 0 up, so 0 has its own case above.
  // Keypad 1 becomes 257 and keypad 9 becomes 265.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kKeypad0 + 1 + (key - SDLK_KP_1);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kF1 + (key - SDLK_F1);
  // SDL's F13 does not follow F12 directly, hence a second range: F13 becomes 294.
  if (key >= SDLK_F13 && key <= SDLK_F15) return kF1 + 12 + (key - SDLK_F13);
  return -1;
}

// SDL numbers the buttons differently from 4 on: Back is 4 there and 6 here. The directional pad
// gets -1, as it is read through PadButtonsAxis.
int PadButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return 0;
    case SDL_CONTROLLER_BUTTON_B:
      return 1;
    case SDL_CONTROLLER_BUTTON_X:
      return 2;
    case SDL_CONTROLLER_BUTTON_Y:
      return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return 5;
    case SDL_CONTROLLER_BUTTON_BACK:
      return 6;
    case SDL_CONTROLLER_BUTTON_START:
      return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return 9;
    default:
      return -1;
  }
}

// Window coordinates to game-area pixels, y up.
Position ToGame(float wx, float wy) {
  const detail::Area& a = S().area;
  // With the area at x 100, y 0, height 600 and both scales 0.5, window point (300, 200) gives gx
  // 100 and gy 100, so the result is (100, 200) in a game area 300 high. Points outside the area
  // are not clamped.
  const float gx = (wx - a.x) * a.scaleX;
  const float gy = (wy - a.y) * a.scaleY;
  return {gx, a.height * a.scaleY - gy};
}

// The game's number of a mouse button, or -1 for a button it does not know.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return kLeftButton;
    case SDL_BUTTON_RIGHT:
      return kRightButton;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButton;
    default:
      return -1;
  }
}

}  // namespace

// Takes y from the top, unlike ToGame's result, so there is no flip. With the same area (100, 100)
// leads back to (300, 200). Both scales must be non-zero.
Position WindowPositionOf(float gameX, float gameY) {
  const detail::Area& a = S().area;
  return {a.x + gameX / a.scaleX, a.y + gameY / a.scaleY};
}

namespace {

// With ids 0 and 2 in use this gives 1. A lifted finger keeps its id until NewFrame has reported
// the end and erased it.
int FreeFingerId() {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& [key, f] : S().fingers) used = used || f.id == id;
    if (!used) return id;
  }
}

void FingerDown(int64_t key, Position p) {
  State& s = S();
  auto it = s.fingers.find(key);
  if (it != s.fingers.end() && it->second.ended) {
    // Lifted and put down again within one frame: the lift is still to be seen, so this touch
    // goes on as a move.
    it->second.ended = false;
    // `last` stays as it was, so the next delta covers the jump from the last reported position.
    it->second.position = p;
    it->second.moved = true;
    return;
  }
  // Picked before the new entry exists, whose default id of 0 would otherwise count as used.
  const int id = FreeFingerId();
  s.fingers[key] = FingerState{p, p, true, true, false, false, id};
}

void FingerMove(int64_t key, Position p) {
  auto it = S().fingers.find(key);
  // A finger that ReleaseAll canceled is gone after the next frame; its further moves are ignored
  // until it goes down again.
  if (it == S().fingers.end()) return;
  it->second.position = p;
  it->second.moved = true;
}

void FingerUp(int64_t key, Position p) {
  auto it = S().fingers.find(key);
  if (it == S().fingers.end()) return;
  it->second.position = p;
  // Only marked here. NewFrame still has to report the end, and erases the entry then.
  it->second.ended = true;
}

// The stick pushed furthest wins: -0.2 on one controller and 0.6 on another give 0.6. Without a
// controller the result is 0.
float PadAxis(SDL_GameControllerAxis axis) {
  float best = 0;
  for (const auto& [id, pad] : S().controllers) {
    const float v = SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
    // SDL's range reaches -32768, which divides to just below -1, hence the clamp.
    if (std::abs(v) > std::abs(best)) best = std::clamp(v, -1.0f, 1.0f);
  }
  return best;
}

// Opposite directions cancel out, and two controllers pushing the same way are held to 1.
float PadButtonsAxis(SDL_GameControllerButton negative, SDL_GameControllerButton positive) {
  float v = 0;
  for (const auto& [id, pad] : S().controllers) {
    v += SDL_GameControllerGetButton(pad, positive) - SDL_GameControllerGetButton(pad, negative);
  }
  return std::clamp(v, -1.0f, 1.0f);
}

// A pointer event for the GUI pass, which counts y from the top.
void AddPointerEvent(detail::PointerKind kind, Position p, int button) {
  State& s = S();
  // Undoes the flip in ToGame: in a game area 300 high, y 200 becomes 100.
  s.pointerPending.push_back({kind, p.x, s.area.height * s.area.scaleY - p.y, button});
}

// Touch screens send mouse events too; they count only for the GUI pass.
void FeedMouseMotion(const SDL_MouseMotionEvent& motion) {
  State& s = S();
  const Position p = ToGame(static_cast<float>(motion.x), static_cast<float>(motion.y));
  // Motion counts as a drag only while the left button is down.
  if (motion.state & SDL_BUTTON_LMASK) AddPointerEvent(detail::PointerKind::kDrag, p, kLeftButton);
  // Leaving `mouseSeen` unset here lets MousePresent say no on a device that has only touch.
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  (s.mouseWaits ? s.mouseLater : s.mouse) = p;
  s.mouseSeen = true;
}

void FeedMouseButton(const SDL_MouseButtonEvent& button, bool down) {
  State& s = S();
  const int index = ButtonIndex(button.button);
  const Position p = ToGame(static_cast<float>(button.x), static_cast<float>(button.y));
  if (index >= 0) {
    AddPointerEvent(down ? detail::PointerKind::kDown : detail::PointerKind::kUp, p, index);
  }
  if (button.which == SDL_TOUCH_MOUSEID) return;
  const Switch& left = s.buttons[kLeftButton];
  // Must run before the position is stored. Say the button is held, released at x 50 and pressed
  // again at x 200 before the next frame: that frame shows the release at 50, and the one after it
  // the press at 200.
  if (down && index == kLeftButton && left.held && left.pendingUp) s.mouseWaits = true;
  (s.mouseWaits ? s.mouseLater : s.mouse) = p;
  s.mouseSeen = true;
  // Other buttons still move the mouse but press nothing.
  if (index >= 0) Press(s.buttons[index], down);
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  S().touchSeen = true;
  // Finger coordinates are fractions of the whole window.
  int ww = 0, wh = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID)) {
    SDL_GetWindowSize(window, &ww, &wh);
  }
  // If the window is not found, the size stays 0 and the finger lands on the window's top-left
  // corner.
  const Position p = ToGame(finger.x * ww, finger.y * wh);
  const int64_t key = static_cast<int64_t>(finger.fingerId) & 0x7FFFFFFFFFFFFFFF;
  if (type == SDL_FINGERDOWN) {
    FingerDown(key, p);
  } else if (type == SDL_FINGERMOTION) {
    FingerMove(key, p);
  } else {
    FingerUp(key, p);
  }
}

}  // namespace

namespace detail {

// Applies to events fed from now on; positions already stored are not converted again.
void SetArea(const Area& area) { S().area = area; }

// Call once per frame: a second call would step the switches on and empty the wheel, text and
// pointer events before the game had read them.
void NewFrame() {
  State& s = S();
  // The waiting position needs two calls: the first leaves `mouse` at the release while Step shows
  // the up, the second moves it as Step shows the down.
  if (s.mouseWaitShown) {
    s.mouse = s.mouseLater;
    s.mouseWaits = s.mouseWaitShown = false;
  } else if (s.mouseWaits) {
    s.mouseWaitShown = true;
  }
  for (auto& k : s.keys) Step(k);
  for (auto& b : s.buttons) Step(b);
  for (auto& p : s.pad) Step(p);
  s.wheel = s.wheelPending;
  s.wheelPending = {};
  s.text = std::move(s.textPending);
  // A moved-from string may hold anything, so it is emptied before new text is added.
  s.textPending.clear();
  s.edits = std::move(s.editsPending);
  s.editsPending.clear();
  s.pointer = std::move(s.pointerPending);
  s.pointerPending.clear();
  s.touches.clear();
  for (auto it = s.fingers.begin(); it != s.fingers.end();) {
    FingerState& f = it->second;
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = {f.position.x - f.last.x, f.position.y - f.last.y};
    // The order matters for a short tap, where began and ended are both set: this frame shows the
    // beginning, and the end stays for the next. Canceling overrides both.
    t.phase = f.canceled ? TouchPhase::kCanceled
              : f.began  ? TouchPhase::kBegan
              : f.ended  ? TouchPhase::kEnded
              : f.moved  ? TouchPhase::kMoved
                         : TouchPhase::kStationary;
    s.touches.push_back(t);
    f.last = f.position;
    f.moved = false;
    // A canceled finger is reported once and dropped, even if its beginning was never shown.
    if (f.canceled) {
      it = s.fingers.erase(it);
      continue;
    }
    if (f.began) {
      f.began = false;  // an end in the same frame shows next frame
    } else if (f.ended) {
      it = s.fingers.erase(it);
      continue;
    }
    ++it;
  }
}

void Feed(const SDL_Event& e) {
  State& s = S();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int code = EngineKeyCode(e.key.keysym.sym);
      if (code >= 0 && code < kKeyCount) Press(s.keys[code], e.type == SDL_KEYDOWN);
      // A key seen as one press a frame; a text field counts each press and repeat of Backspace.
      if (e.type == SDL_KEYDOWN && code == kBackspace) s.editsPending += '\b';
      break;
    }
    case SDL_TEXTINPUT:
      s.textPending += e.text.text;
      // Typing a, Backspace, b leaves "ab" in the text and "a\bb" in the edits.
      s.editsPending += e.text.text;
      break;
    case SDL_MOUSEMOTION:
      FeedMouseMotion(e.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      FeedMouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      // Added up, as a frame can bring several wheel events, each perhaps a fraction of a notch.
      s.wheelPending.x += e.wheel.preciseX;
      s.wheelPending.y += e.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedFinger(e.tfinger, e.type);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index in this event but an instance id in the removal event, so the
      // map is keyed by the id asked from the opened controller. One that fails to open is not
      // stored.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        s.controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = s.controllers.find(e.cdevice.which); it != s.controllers.end()) {
        SDL_GameControllerClose(it->second);
        s.controllers.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int button = PadButton(e.cbutton.button);
      if (button >= 0) Press(s.pad[button], e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    default:
      break;
  }
}

// Goes through Press, so the game sees ordinary releases in the following frames. Fingers are
// canceled instead of ended.
void ReleaseAll() {
  State& s = S();
  for (auto& k : s.keys) Press(k, false);
  for (auto& b : s.buttons) Press(b, false);
  for (auto& p : s.pad) Press(p, false);
  for (auto& [key, f] : s.fingers) f.canceled = true;
}

// The reference stays good, but NewFrame replaces the contents.
const std::vector<PointerEvent>& FramePointerEvents() { return S().pointer; }

}  // namespace detail

namespace {
const Switch* KeySwitch(int code) {
  // Tested first because 330 to 349 also lie within the key range: 332 reads pad button 2, not a
  // key.
  if (code >= kJoystickButton0 && code < kJoystickButton0 + kControllerButtons) {
    return &S().pad[code - kJoystickButton0];
  }
  if (code < 0 || code >= kKeyCount) return nullptr;
  return &S().keys[code];
}
}  // namespace

bool GetKey(int code) {
  const Switch* s = KeySwitch(code);
  return s && s->held;
}
bool GetKeyDown(int code) {
  const Switch* s = KeySwitch(code);
  return s && s->down;
}
bool GetKeyUp(int code) {
  const Switch* s = KeySwitch(code);
  return s && s->up;
}

// Controller buttons count as well.
bool AnyKey() {
  const State& s = S();
  return std::any_of(s.keys.begin(), s.keys.end(), [](const Switch& k) { return k.held; }) ||
         std::any_of(s.buttons.begin(), s.buttons.end(), [](const Switch& k) { return k.held; }) ||
         std::any_of(s.pad.begin(), s.pad.end(), [](const Switch& k) { return k.held; });
}

bool AnyKeyDown() {
  const State& s = S();
  return std::any_of(s.keys.begin(), s.keys.end(), [](const Switch& k) { return k.down; }) ||
         std::any_of(s.buttons.begin(), s.buttons.end(), [](const Switch& k) { return k.down; }) ||
         std::any_of(s.pad.begin(), s.pad.end(), [](const Switch& k) { return k.down; });
}

bool GetMouseButton(int button) {
  return button >= 0 && button < kButtonCount && S().buttons[button].held;
}
bool GetMouseButtonDown(int button) {
  return button >= 0 && button < kButtonCount && S().buttons[button].down;
}
bool GetMouseButtonUp(int button) {
  return button >= 0 && button < kButtonCount && S().buttons[button].up;
}
Position MousePosition() { return S().mouse; }
Position MouseScrollDelta() { return S().wheel; }
// A mouse is assumed until a finger event comes in with no real mouse motion or button seen.
bool MousePresent() { return S().mouseSeen || !S().touchSeen; }

float GetAxis(std::string_view name) {
  // Two notches away from the player in one frame give 0.2.
  if (name == "Mouse ScrollWheel") return S().wheel.y * kWheelPerNotch;
  if (name == "leftstick1horizontal") return PadAxis(SDL_CONTROLLER_AXIS_LEFTX);
  if (name == "leftstick1vertical") return PadAxis(SDL_CONTROLLER_AXIS_LEFTY);
  if (name == "rightstick1horizontal") return PadAxis(SDL_CONTROLLER_AXIS_RIGHTX);
  if (name == "rightstick1vertical") return PadAxis(SDL_CONTROLLER_AXIS_RIGHTY);
  if (name == "joystick1_right_trigger" || name == "axis12") {
    return std::max(0.0f, PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  }
  if (name == "axis13") return std::max(0.0f, PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  if (name == "dpad1_horizontal") {
    return PadButtonsAxis(SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  }
  if (name == "dpad1_vertical") {
    return PadButtonsAxis(SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_UP);
  }
  return 0;
}

bool GetJoystickButton(int button) {
  return button >= 0 && button < kControllerButtons && S().pad[button].held;
}

int ControllerCount() { return static_cast<int>(S().controllers.size()); }

int TouchCount() { return static_cast<int>(S().touches.size()); }

Touch GetTouch(int index) {
  const auto& touches = S().touches;
  // Out of range gives a default Touch, whose phase is kBegan, so check TouchCount first. The
  // index is only a place in this frame's list; follow a finger by its fingerId.
  if (index < 0 || static_cast<size_t>(index) >= touches.size()) return {};
  return touches[index];
}

bool TouchSupported() { return SDL_GetNumTouchDevices() > 0; }
bool KeyboardPresent() { return true; }

const std::string& InputString() { return S().text; }
const std::string& TypedEdits() { return S().edits; }

}  // namespace host::input
