#pragma once

// Input as the engine reports it, frame by frame: keys by the engine's key codes, the mouse,
// touches, the wheel and controllers through named axes and buttons. The mouse is never a finger:
// the library turns it into touches of its own.
//
// The state is taken once per frame. A key, button or finger that goes down and up again within
// one frame is reported down in that frame and up in the next, so no press is lost however short.
//
// Positions are game-area pixels with y up from the bottom, as the engine gives them; the bars of
// a wide window are excluded.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::input {

// The engine's key codes that have names in the game.
enum KeyCode : int {
  kBackspace = 8,
  kTab = 9,
  kReturn = 13,
  kEscape = 27,
  kSpace = 32,
  kPlus = 43,
  kMinus = 45,
  kColon = 58,
  kEquals = 61,
  kCaret = 94,
  kDelete = 127,
  kKeypad0 = 256,
  kKeypadDivide = 267,
  kKeypadMultiply = 268,
  kKeypadMinus = 269,
  kKeypadPlus = 270,
  kKeypadEnter = 271,
  kUp = 273,
  kDown = 274,
  kRight = 275,
  kLeft = 276,
  kInsert = 277,
  kHome = 278,
  kEnd = 279,
  kPageUp = 280,
  kPageDown = 281,
  kF1 = 282,  // to F15 = 296
  kRightShift = 303,
  kLeftShift = 304,
  kRightControl = 305,
  kLeftControl = 306,
  kRightAlt = 307,
  kLeftAlt = 308,
  kJoystickButton0 = 330,  // controller buttons 0 to 19 are 330 to 349
};

bool GetKey(int code);
bool GetKeyDown(int code);
bool GetKeyUp(int code);
// Any key or mouse button held.
bool AnyKey();
bool AnyKeyDown();

// The mouse buttons, by the numbers that the calls below take.
enum MouseButton : int { kLeftButton = 0, kRightButton = 1, kMiddleButton = 2 };
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
struct Position {
  float x = 0, y = 0;
};
Position MousePosition();
// The wheel in this frame, notches (positive away from the player).
Position MouseScrollDelta();
bool MousePresent();

// Named axes: "Mouse ScrollWheel" (a tenth per notch, as the engine reports it), and per
// controller "leftstick1horizontal", "leftstick1vertical", "rightstick1horizontal",
// "rightstick1vertical" (−1 to 1, up negative), "dpad1_horizontal", "dpad1_vertical" (right and
// up positive), "joystick1_right_trigger", "axis12" (right trigger) and "axis13" (left trigger),
// 0 to 1. Unknown names give 0.
float GetAxis(std::string_view name);
// Controller buttons (A 0, B 1, X 2, Y 3, L 4, R 5, Back 6, Start 7, stick presses 8 and 9), also
// readable as key codes 330 + button.
bool GetJoystickButton(int button);
int ControllerCount();

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };
struct Touch {
  int fingerId = 0;
  Position position;
  Position deltaPosition;
  TouchPhase phase = TouchPhase::kBegan;
};
// The fingers on the touch screen in this frame, each with the lowest id free when it went down.
// A finger that goes down and up within one frame begins in that frame and ends in the next.
int TouchCount();
Touch GetTouch(int index);
bool TouchSupported();

// Whether there is a keyboard to press keys on. A desktop window always has one.
bool KeyboardPresent();

// Text typed in this frame (after the input method), UTF-8.
const std::string& InputString();

// What a text field takes from this frame, in the order it was typed: the text of
// `InputString` with a '\b' for each press of Backspace and each of its key repeats. Letters typed
// faster than the frames come and a held Backspace each count once a press.
const std::string& TypedEdits();

// The window coordinates of a game-area pixel counted from the top-left: where a click lands on
// it. The inverse of what a click's position becomes.
Position WindowPositionOf(float gameX, float gameY);

}  // namespace host::input
