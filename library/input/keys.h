/*
 * Gives the screens and Keypad one shared set of key values, all compile-time constants. Each
 * KEYID_ number is a bit position and the KEY_ constant of the same name is that bit, so
 * KEYID_LEFT 16 goes with KEY_LEFT 0x10000. Keypad inherits KeyBits and keeps its held, pulse and
 * history sets in these bits, while the enum below gives the same values a type. A change to one
 * number has to be made in its partner too, since nothing here derives one from the other.
 */
#pragma once

// The key vocabulary of the screens: every key is one bit of an int, so a screen asks for several
// keys at once by or-ing them. Gamepad buttons and stick directions reuse the digit bits and are
// told apart by one of two selector bits.

#include <cstdint>

namespace selka::tessel::ui {

struct KeyBits {
  static constexpr int32_t KEYID_0 = 0;
  static constexpr int32_t KEYID_1 = 1;
  static constexpr int32_t KEYID_2 = 2;
  static constexpr int32_t KEYID_3 = 3;
  static constexpr int32_t KEYID_4 = 4;
  static constexpr int32_t KEYID_5 = 5;
  static constexpr int32_t KEYID_6 = 6;
  static constexpr int32_t KEYID_7 = 7;
  static constexpr int32_t KEYID_8 = 8;
  static constexpr int32_t KEYID_9 = 9;
  static constexpr int32_t KEYID_ASTERISK = 10;
  static constexpr int32_t KEYID_POUND = 11;
  static constexpr int32_t KEYID_GAMEPAD1 = 12;
  static constexpr int32_t KEYID_GAMEPAD2 = 13;
  // The positions jump from 13 to 16, so no KEYID_ stands for bits 14 and 15.
  static constexpr int32_t KEYID_LEFT = 16;
  static constexpr int32_t KEYID_UP = 17;
  static constexpr int32_t KEYID_RIGHT = 18;
  static constexpr int32_t KEYID_DOWN = 19;
  static constexpr int32_t KEYID_SELECT = 20;
  static constexpr int32_t KEYID_SOFT1 = 21;
  static constexpr int32_t KEYID_SOFT2 = 22;
  static constexpr int32_t KEYID_SOFT3 = 23;
  static constexpr int32_t KEYID_SOFT4 = 24;
  static constexpr int32_t KEYID_USER1 = 25;
  static constexpr int32_t KEYID_USER2 = 26;
  static constexpr int32_t KEYID_USER3 = 27;
  static constexpr int32_t KEYID_USER4 = 28;
  static constexpr int32_t KEYID_USER5 = 29;
  static constexpr int32_t KEYID_USER6 = 30;
  static constexpr int32_t KEYID_B_BACK = 31;

  static constexpr int32_t KEY_0 = 0x1;
  static constexpr int32_t KEY_1 = 0x2;
  static constexpr int32_t KEY_2 = 0x4;
  static constexpr int32_t KEY_3 = 0x8;
  static constexpr int32_t KEY_4 = 0x10;
  static constexpr int32_t KEY_5 = 0x20;
  static constexpr int32_t KEY_6 = 0x40;
  static constexpr int32_t KEY_7 = 0x80;
  static constexpr int32_t KEY_8 = 0x100;
  static constexpr int32_t KEY_9 = 0x200;
  static constexpr int32_t KEY_ASTERISK = 0x400;
  static constexpr int32_t KEY_POUND = 0x800;
  static constexpr int32_t KEY_GAMEPAD1 = 0x1000;
  static constexpr int32_t KEY_GAMEPAD2 = 0x2000;
  // The four directions run left, up, right, down, while the stick directions below run left,
  // right, up, down, so a plain shift does not turn one group into the other.
  static constexpr int32_t KEY_LEFT = 0x10000;
  static constexpr int32_t KEY_UP = 0x20000;
  static constexpr int32_t KEY_RIGHT = 0x40000;
  static constexpr int32_t KEY_DOWN = 0x80000;
  static constexpr int32_t KEY_SELECT = 0x100000;
  static constexpr int32_t KEY_SOFT1 = 0x200000;
  static constexpr int32_t KEY_SOFT2 = 0x400000;
  static constexpr int32_t KEY_SOFT3 = 0x800000;
  static constexpr int32_t KEY_SOFT4 = 0x1000000;
  static constexpr int32_t KEY_USER1 = 0x2000000;
  static constexpr int32_t KEY_USER2 = 0x4000000;
  static constexpr int32_t KEY_USER3 = 0x8000000;
  static constexpr int32_t KEY_USER4 = 0x10000000;
  static constexpr int32_t KEY_USER5 = 0x20000000;
  static constexpr int32_t KEY_USER6 = 0x40000000;
  // This is the sign bit: a key set that holds it is negative, so test a masked set with != 0 and
  // not with > 0.
  static constexpr int32_t KEY_B_BACK = INT32_MIN;

  // Not a bit set: asks whether the Back key was used.
  static constexpr int32_t KEY_BACK = 32769;
  // A value that shares a bit with this mask came from a gamepad button or a stick, not from the
  // digit keys.
  static constexpr int32_t KEY_GAMEPAD = KEY_GAMEPAD1 | KEY_GAMEPAD2;

  // Each button is two bits: KEY_A is 0x1001, the selector plus the bit of KEY_0. A non-zero mask
  // test cannot tell KEY_A from KEY_B, because both contain 0x1000; only the whole value does.
  static constexpr int32_t KEY_A = KEY_GAMEPAD1 | 0x1;
  static constexpr int32_t KEY_B = KEY_GAMEPAD1 | 0x2;
  static constexpr int32_t KEY_X = KEY_GAMEPAD1 | 0x4;
  static constexpr int32_t KEY_Y = KEY_GAMEPAD1 | 0x8;
  static constexpr int32_t KEY_L = KEY_GAMEPAD1 | 0x10;
  static constexpr int32_t KEY_R = KEY_GAMEPAD1 | 0x20;
  static constexpr int32_t KEY_ZL = KEY_GAMEPAD1 | 0x40;
  static constexpr int32_t KEY_ZR = KEY_GAMEPAD1 | 0x80;
  static constexpr int32_t KEY_PLUS = KEY_GAMEPAD1 | 0x100;
  static constexpr int32_t KEY_MINUS = KEY_GAMEPAD1 | 0x200;

  // Mixing the two selectors in one set loses which digit belongs to which: KEY_A |
  // KEY_LSTICK_RIGHT and KEY_B | KEY_LSTICK_LEFT are both 0x3003.
  static constexpr int32_t KEY_LSTICK_LEFT = KEY_GAMEPAD2 | 0x1;
  static constexpr int32_t KEY_LSTICK_RIGHT = KEY_GAMEPAD2 | 0x2;
  static constexpr int32_t KEY_LSTICK_UP = KEY_GAMEPAD2 | 0x4;
  static constexpr int32_t KEY_LSTICK_DOWN = KEY_GAMEPAD2 | 0x8;
  // The right stick repeats the left stick's order four bits higher.
  static constexpr int32_t KEY_RSTICK_LEFT = KEY_GAMEPAD2 | 0x10;
  static constexpr int32_t KEY_RSTICK_RIGHT = KEY_GAMEPAD2 | 0x20;
  static constexpr int32_t KEY_RSTICK_UP = KEY_GAMEPAD2 | 0x40;
  static constexpr int32_t KEY_RSTICK_DOWN = KEY_GAMEPAD2 | 0x80;
};

// The same keys by name, for the overloads that take one.
enum class Keys : int32_t {
  // As an int this has every bit set, so used as a mask it would match any key; sort it out before
  // masking.
  None = -1,
  Num0 = KeyBits::KEY_0,
  Num1 = KeyBits::KEY_1,
  Num2 = KeyBits::KEY_2,
  Num3 = KeyBits::KEY_3,
  Num4 = KeyBits::KEY_4,
  Num5 = KeyBits::KEY_5,
  Num6 = KeyBits::KEY_6,
  Num7 = KeyBits::KEY_7,
  Num8 = KeyBits::KEY_8,
  Num9 = KeyBits::KEY_9,
  Asterisk = KeyBits::KEY_ASTERISK,
  Pound = KeyBits::KEY_POUND,
  Left = KeyBits::KEY_LEFT,
  Up = KeyBits::KEY_UP,
  Right = KeyBits::KEY_RIGHT,
  Down = KeyBits::KEY_DOWN,
  Select = KeyBits::KEY_SELECT,
  Soft1 = KeyBits::KEY_SOFT1,
  Soft2 = KeyBits::KEY_SOFT2,
  Soft3 = KeyBits::KEY_SOFT3,
  Soft4 = KeyBits::KEY_SOFT4,
  User1 = KeyBits::KEY_USER1,
  User2 = KeyBits::KEY_USER2,
  User3 = KeyBits::KEY_USER3,
  User4 = KeyBits::KEY_USER4,
  User5 = KeyBits::KEY_USER5,
  User6 = KeyBits::KEY_USER6,
  BBack = KeyBits::KEY_B_BACK,
  // Keypad recognises this by equality, so it has to be passed alone: 32769 is 0x8001 and shares
  // its low bit with Num0.
  Back = KeyBits::KEY_BACK,
  A = KeyBits::KEY_A,
  B = KeyBits::KEY_B,
  X = KeyBits::KEY_X,
  Y = KeyBits::KEY_Y,
  L = KeyBits::KEY_L,
  R = KeyBits::KEY_R,
  ZL = KeyBits::KEY_ZL,
  ZR = KeyBits::KEY_ZR,
  Plus = KeyBits::KEY_PLUS,
  Minus = KeyBits::KEY_MINUS,
  LStickLeft = KeyBits::KEY_LSTICK_LEFT,
  LStickRight = KeyBits::KEY_LSTICK_RIGHT,
  LStickUp = KeyBits::KEY_LSTICK_UP,
  LStickDown = KeyBits::KEY_LSTICK_DOWN,
  RStickLeft = KeyBits::KEY_RSTICK_LEFT,
  RStickRight = KeyBits::KEY_RSTICK_RIGHT,
  RStickUp = KeyBits::KEY_RSTICK_UP,
  RStickDown = KeyBits::KEY_RSTICK_DOWN,
};

}  // namespace selka::tessel::ui
