#include "library/input/keypad.h"

#include "library/app/form/form_base.h"
#include "library/input/canvas.h"
#include "library/render/ui_component.h"

namespace selka::tessel::ui {

Keypad::Keypad(Ptr<form::FormBase> form) : form_(form) {}
Keypad::Keypad(Ptr<component::UIComponent> component) : component_(component) {}

void Keypad::DecideKeyState() {
  keyBack_ = keyBackWork_;
  keyBackWork_ = false;
  const int32_t merged = keyStateWork_ | keyEventState_;
  keyPulse_ = merged & ~keyState_ & ~keyPulseInvalid_;
  keyState_ = merged;
  // The first two soft keys are pressed by labels, never held past one step.
  keyStateWork_ &= ~(KEY_SOFT1 | KEY_SOFT2);
  keyPulseInvalid_ = 0;
  keyEventState_ = 0;
  keyBuffer_[keyBufIndex_] = merged;
  keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
  physicalInput_ = physicalInputWork_;
  physicalInputWork_ = false;
}

bool Keypad::CheckKeyPulse(int32_t key) {
  if (key == KEY_BACK) {
    const bool back = keyBack_;
    keyBack_ = false;
    return back;
  }
  const bool pulse = (keyPulse_ & key) != 0;
  keyPulse_ &= ~key;
  return pulse;
}

bool Keypad::GetKeyPulse(int32_t key) {
  if (key == KEY_BACK) {
    const bool back = keyBack_;
    keyBack_ = false;
    return back;
  }
  return (keyPulse_ & key) != 0;
}

int32_t Keypad::History(int32_t age) const {
  return keyBuffer_[((keyBufIndex_ - age) % KEYBUFFER_SIZE + KEYBUFFER_SIZE) % KEYBUFFER_SIZE];
}

// True in the step of the press, then from `interval` steps later on every step, as long as no
// other key was held meanwhile.
bool Keypad::CheckKeyRepeat(int32_t key, int32_t interval) const {
  if (InvalidKeyRepeat) return (keyState_ & key) != 0;
  if ((History(1) & key) == 0) return false;
  if ((History(2) & key) == 0) return true;
  if (interval < 2) return true;
  for (int32_t age = 3; age <= interval + 1; age++) {
    const int32_t entry = History(age);
    if ((entry & key) == 0 || (entry & ~key) != 0) return false;
  }
  return true;
}

// A new press now, with an earlier press of only these keys at most `interval` empty steps back.
bool Keypad::CheckKeyDouble(int32_t key, int32_t interval) const {
  if ((History(1) & key) == 0 || (History(2) & key) != 0 || interval < 1) return false;
  for (int32_t age = 3; age < 3 + interval && age <= KEYBUFFER_SIZE; age++) {
    const int32_t entry = History(age);
    if ((entry & ~key) != 0) return false;
    if (entry != 0) return true;
  }
  return false;
}

void Keypad::ClearKeyBuffer() {
  keyBuffer_.fill(0);
  keyBufIndex_ = 0;
  keyPulse_ = 0;
  keyEventState_ = 0;
  keyStateWork_ = 0;
  keyState_ = 0;
}

bool Keypad::GetJoystickPress(int32_t index) {
  return Canvas::GetInstance()->GetJoystickPress(index);
}
bool Keypad::GetJoystickDown(int32_t index) {
  return Canvas::GetInstance()->GetJoystickDown(index);
}

String Keypad::ToString() const {
  String owner = u"default";
  if (Ref<form::FormBase> form = form_.Lock()) {
    owner = form->ToString();
  } else if (Ref<component::UIComponent> component = component_.Lock()) {
    owner = component->ToString();
  }
  return u"[" + owner + u"] " + String::FromInt(keyPulse_);
}

}  // namespace selka::tessel::ui
