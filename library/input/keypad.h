#pragma once

// The key state of one receiver of keys: the canvas's default pad, or the pad of a UI component
// that takes keys modally. Presses accumulate between key steps; each step settles them into the
// held set, the newly pressed set and a 60-step history from which repeats and double presses are
// answered.

#include <array>
#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"
#include "library/input/keys.h"

namespace selka::tessel::form {
class FormBase;
}
namespace selka::tessel::component {
class UIComponent;
}

namespace selka::tessel::ui {

class Keypad : public Object, public KeyBits {
 public:
  static constexpr int32_t KEYBUFFER_SIZE = 60;

  Keypad() = default;
  explicit Keypad(Ptr<form::FormBase> form);
  explicit Keypad(Ptr<component::UIComponent> component);

  // While set, every repeat query answers with the plain held state (a wheel step repeats).
  static inline bool InvalidKeyRepeat = false;

  // One key step: the presses since the last step become this step's state.
  void DecideKeyState();
  int32_t GetKeyState() const { return keyState_; }
  bool CheckKeyState(int32_t key) const { return (keyState_ & key) != 0; }
  // Answers a new press once per step: the pulse is consumed.
  bool CheckKeyPulse(int32_t key);
  // The same without consuming the pulse (the Back flag is consumed even here).
  bool GetKeyPulse(int32_t key);
  bool CheckKeyRepeat(int32_t key, int32_t interval) const;
  bool CheckKeyDouble(int32_t key, int32_t interval) const;
  int32_t GetKeypadState() const { return keyStateWork_; }
  void ClearKeyBuffer();
  bool GetJoystickPress(int32_t index);
  bool GetJoystickDown(int32_t index);
  // The owner's text and the pending pulses, for logs.
  String ToString() const override;

  // The merged key set of the step `age` steps back; 1 is the newest.
  int32_t History(int32_t age) const;

  Weak<form::FormBase> form_;
  Weak<component::UIComponent> component_;
  int32_t keyBufIndex_ = 0;
  std::array<int32_t, KEYBUFFER_SIZE> keyBuffer_{};
  int32_t keyStateWork_ = 0;
  int32_t keyState_ = 0;
  int32_t keyPulse_ = 0;
  int32_t keyPulseInvalid_ = 0;
  int32_t keyEventState_ = 0;
  bool keyBack_ = false;
  bool keyBackWork_ = false;
  bool physicalInputWork_ = false;
  bool physicalInput_ = false;
};

}  // namespace selka::tessel::ui
