// The key pad's step rules: pulses, repeats and double presses over the 60-step history.

#include "library/input/keypad.h"

#include <gtest/gtest.h>

#include <vector>

namespace selka::tessel::ui {
namespace {

// Feeds the pad by hand in place of the host: a step puts the held bits into keyStateWork_ and
// lets DecideKeyState make them the current state, from which pulses and repeats follow.
class KeypadTest : public ::testing::Test {
 protected:
  // One key step with `held` down since the last one.
  void Step(int32_t held) {
    // The bits are assigned, not added, so a key missing from `held` counts as released in this
    // step.
    pad_->keyStateWork_ = held;
    pad_->DecideKeyState();
  }

  Ref<Keypad> pad_ = New<Keypad>();
};

TEST_F(KeypadTest, APulseIsAnsweredOncePerStep) {
  Step(KeyBits::KEY_SELECT);
  // GetKeyPulse only looks; the CheckKeyPulse after it still finds the pulse and uses it up, so
  // the second check fails while the key's state stays on.
  EXPECT_TRUE(pad_->GetKeyPulse(KeyBits::KEY_SELECT));
  EXPECT_TRUE(pad_->CheckKeyPulse(KeyBits::KEY_SELECT));
  EXPECT_FALSE(pad_->CheckKeyPulse(KeyBits::KEY_SELECT));
  EXPECT_TRUE(pad_->CheckKeyState(KeyBits::KEY_SELECT));
  Step(KeyBits::KEY_SELECT);
  EXPECT_FALSE(pad_->CheckKeyPulse(KeyBits::KEY_SELECT)) << "held, not pressed again";
  Step(0);
  EXPECT_FALSE(pad_->CheckKeyState(KeyBits::KEY_SELECT));
}

TEST_F(KeypadTest, ItsTextNamesTheOwnerAndThePulsesEvenThroughAnObjectHandle) {
  Step(KeyBits::KEY_SELECT);
  // The handle's type is the base class, so the text is the pad's own only if ToString is
  // overridden and not merely hidden.
  const Ptr<Object> asObject = pad_;
  EXPECT_EQ(asObject->ToString(), u"[default] " + String::FromInt(KeyBits::KEY_SELECT));
}

TEST_F(KeypadTest, AHeldKeyRepeatsFromTheTenthStepUntilAnotherKeyJoins) {
  std::vector<bool> repeats;
  for (int32_t step = 0; step < 14; step++) {
    Step(KeyBits::KEY_DOWN);
    repeats.push_back(pad_->CheckKeyRepeat(KeyBits::KEY_DOWN, 10));
  }
  // Step 0 is the press itself, steps 1 to 9 are silent, and from step 10 on every step repeats.
  const std::vector<bool> expected = {true,  false, false, false, false, false, false,
                                      false, false, false, true,  true,  true,  true};
  EXPECT_EQ(repeats, expected);

  pad_ = New<Keypad>();
  for (int32_t step = 0; step < 3; step++) Step(KeyBits::KEY_DOWN);
  // By step 19 Down has been held far longer than 10 steps, and so has the pair since step 3, yet
  // neither count lets Down repeat.
  for (int32_t step = 3; step < 20; step++) {
    Step(KeyBits::KEY_DOWN | KeyBits::KEY_RIGHT);
    EXPECT_FALSE(pad_->CheckKeyRepeat(KeyBits::KEY_DOWN, 10))
        << "Right held since step 3, now " << step;
  }
}

TEST_F(KeypadTest, AWheelStepRepeatsAtOnce) {
  Step(KeyBits::KEY_DOWN);
  Step(KeyBits::KEY_DOWN);
  // The flag lifts the wait: Down has been held for two steps, too few for a repeat, which the
  // same check shows once the flag is cleared. It is static, so it must not stay set for other
  // pads.
  Keypad::InvalidKeyRepeat = true;
  EXPECT_TRUE(pad_->CheckKeyRepeat(KeyBits::KEY_DOWN, 10));
  Keypad::InvalidKeyRepeat = false;
  EXPECT_FALSE(pad_->CheckKeyRepeat(KeyBits::KEY_DOWN, 10));
}

TEST_F(KeypadTest, ASecondPressCountsAsDoubleWithinTheInterval) {
  struct Case {
    int32_t gap;
    bool doubled;
  };
  // The interval counts the empty steps between the presses: with 4, a gap of 4 is still a double
  // press and a gap of 5 is not.
  for (const Case& c : {Case{2, true}, Case{4, true}, Case{5, false}}) {
    pad_ = New<Keypad>();
    Step(KeyBits::KEY_SELECT);
    for (int32_t step = 0; step < c.gap; step++) Step(0);
    Step(KeyBits::KEY_SELECT);
    EXPECT_EQ(pad_->CheckKeyDouble(KeyBits::KEY_SELECT, 4), c.doubled) << "gap " << c.gap;
  }
  pad_ = New<Keypad>();
  Step(KeyBits::KEY_SELECT);
  // Two steps lie between the presses, well within 4, so the Up press alone is what spoils the
  // double.
  Step(KeyBits::KEY_UP);
  Step(0);
  Step(KeyBits::KEY_SELECT);
  EXPECT_FALSE(pad_->CheckKeyDouble(KeyBits::KEY_SELECT, 4)) << "another key came between";
}

TEST_F(KeypadTest, SoftKeysOneAndTwoHoldForOneStepOnly) {
  // The work bits are set once and DecideKeyState runs twice. Step() would not do here, as it
  // writes the bits anew each time and would hide which ones the pad drops by itself.
  pad_->keyStateWork_ = KeyBits::KEY_SOFT1 | KeyBits::KEY_SOFT3;
  pad_->DecideKeyState();
  EXPECT_TRUE(pad_->CheckKeyState(KeyBits::KEY_SOFT1));
  pad_->DecideKeyState();
  EXPECT_FALSE(pad_->CheckKeyState(KeyBits::KEY_SOFT1));
  EXPECT_TRUE(pad_->CheckKeyState(KeyBits::KEY_SOFT3));
}

TEST_F(KeypadTest, ClearingForgetsTheHistoryAndTheHeldKeys) {
  Step(KeyBits::KEY_DOWN);
  pad_->ClearKeyBuffer();
  EXPECT_EQ(pad_->GetKeyState(), 0);
  EXPECT_EQ(pad_->GetKeypadState(), 0);
  EXPECT_FALSE(pad_->CheckKeyPulse(KeyBits::KEY_DOWN));
  // Had Down stayed in keyStateWork_, this step would see it as a new press, and a press answers
  // CheckKeyRepeat with true at once.
  pad_->DecideKeyState();
  EXPECT_FALSE(pad_->CheckKeyRepeat(KeyBits::KEY_DOWN, 10));
}

}  // namespace
}  // namespace selka::tessel::ui
