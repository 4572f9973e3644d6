// The canvas's key step from the host's real keyboard state, the routing of its queries, the
// soft-key labels and the input guards.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "host/input/feed.h"
#include "host/input/input.h"
#include "library/input/canvas.h"
#include "library/util/config.h"

namespace selka::tessel::ui {
namespace {

// Builds a key event from the key code alone; the rest of the event stays zero.
SDL_Event Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

class CanvasKeysTest : public ::testing::Test {
 protected:
  // The host's key state is shared by the whole process, so it is released first. Two frames then
  // pass, as many as the tests wait before a released key reads as up. The key groups are built
  // before any step, since keys such as W reach the pad through them.
  void SetUp() override {
    host::input::detail::ReleaseAll();
    host::input::detail::NewFrame();
    host::input::detail::NewFrame();
    canvas_->BuildKeyGroups();
    for (const String& label : {String(u"戻る"), String(u"Back"), String(u"Cancel")}) {
      canvas_->RegistBackSoftLabel(label);
    }
    canvas_->RegistMenuSoftLabel(u"Menu");
  }
  // Keys left down by a test would otherwise still be held when the next one starts.
  void TearDown() override { host::input::detail::ReleaseAll(); }

  // Only feeds the event; the canvas notices it at the next Step.
  void Press(SDL_Keycode key) { host::input::detail::Feed(Key(key, true)); }
  void Release(SDL_Keycode key) { host::input::detail::Feed(Key(key, false)); }
  // One frame of the host, then one key step.
  void Step() {
    // The host's frame goes first, because DecideKeyState reads the keyboard as that frame left
    // it.
    host::input::detail::NewFrame();
    canvas_->DecideKeyState();
  }
  void ShowLabels(const String& l, const String& r, const String& s3, const String& s4) {
    // SetSoftLabel merely stores the labels, and they count as shown once UpdateSoftLabel has run.
    canvas_->SetSoftLabel(l, r, s3, s4);
    canvas_->UpdateSoftLabel();
  }

  Ref<Canvas> canvas_ = New<Canvas>();
};

TEST_F(CanvasKeysTest, AHeldKeyOfTheKeyboardRepeatsEveryStepFromTheTenth) {
  Press(SDLK_DOWN);
  std::vector<bool> repeats;
  for (int32_t step = 0; step < 13; step++) {
    Step();
    repeats.push_back(canvas_->CheckKeyRepeat(Canvas::KEY_DOWN));
  }
  // Step 0 answers as the press itself, steps 1 to 9 are silent, and from step 10 on each step
  // repeats.
  const std::vector<bool> expected = {true,  false, false, false, false, false, false,
                                      false, false, false, true,  true,  true};
  EXPECT_EQ(repeats, expected);
  Release(SDLK_DOWN);
  Step();
  Step();
  EXPECT_FALSE(canvas_->CheckKeyState(Canvas::KEY_DOWN));
}

TEST_F(CanvasKeysTest, KeysOfOneGroupPressItOnceUntilTheLastIsReleased) {
  Press(SDLK_KP_5);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_5));
  // The second key goes down while the first is held, so KEY_5 never comes up in between and gives
  // no new pulse. It stays down until the 5 of the main row is released too.
  Press(SDLK_5);
  Step();
  Release(SDLK_KP_5);
  Step();
  EXPECT_FALSE(canvas_->CheckKeyPulse(Canvas::KEY_5)) << "no second press";
  EXPECT_TRUE(canvas_->CheckKeyState(Canvas::KEY_5));
  Release(SDLK_5);
  Step();
  Step();
  EXPECT_FALSE(canvas_->CheckKeyState(Canvas::KEY_5));

  Press(SDLK_w);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_UP)) << "W is Up";
}

// A Back label shown in the third slot presses its soft key for one step, as the first two are,
// and leaves the repetition of the other keys alone.
// The desktop's keyboard counts from the start: in the game's build, C, F11 and F12 press their
// soft keys on a fresh canvas, before Return has ever been pressed.
TEST_F(CanvasKeysTest, TheExtraSoftKeysAnswerBeforeReturnWasEverPressed) {
  using selka::common::cfg::Config;
  // The switch is global. The small guard object sets it back when the test ends, even if it
  // leaves early.
  Config::TESSEL_EDITOR = false;
  struct Editor {
    ~Editor() { Config::TESSEL_EDITOR = true; }
  } editorBack;
  const struct {
    SDL_Keycode key;
    int32_t soft;
  } cases[] = {
      {SDLK_F12, Canvas::KEY_SOFT4}, {SDLK_c, Canvas::KEY_SOFT4}, {SDLK_F11, Canvas::KEY_SOFT3}};
  for (const auto& c : cases) {
    // A new canvas for each key, so that nothing pressed in an earlier case counts. Step() drives
    // canvas_, so the frame and the key step are run by hand here.
    Ref<Canvas> fresh = New<Canvas>();
    fresh->BuildKeyGroups();
    Press(c.key);
    host::input::detail::NewFrame();
    fresh->DecideKeyState();
    EXPECT_TRUE(fresh->CheckKeyPulse(c.soft)) << SDL_GetKeyName(c.key);
    // Released and stepped once more, because the next case reads the same host keyboard.
    Release(c.key);
    host::input::detail::NewFrame();
    fresh->DecideKeyState();
  }
}

TEST_F(CanvasKeysTest, ABackLabelInAnExtraSlotPressesItsSoftKeyForOneStep) {
  ShowLabels(u"", u"", u"Back", nullptr);
  // Down is held from the start, so the test can see that Escape does not stop its repetition for
  // good.
  Press(SDLK_DOWN);
  Step();
  Press(SDLK_ESCAPE);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_BACK));
  EXPECT_TRUE(canvas_->CheckKeyState(Canvas::KEY_SOFT3));
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_SOFT3));
  // Escape is still down here, yet the soft key has already come up.
  Step();
  EXPECT_FALSE(canvas_->CheckKeyState(Canvas::KEY_SOFT3)) << "held for that step only";
  Release(SDLK_ESCAPE);
  for (int32_t step = 0; step < 10; step++) Step();
  EXPECT_FALSE(canvas_->CheckKeyState(Canvas::KEY_SOFT3)) << "released with the step";
  EXPECT_TRUE(canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) << "Down repeats again";

  Press(SDLK_ESCAPE);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_SOFT3)) << "and pulses at the next Escape";
}

TEST_F(CanvasKeysTest, MenuLabelsAnswerToMAndNeverToTheBackFlag) {
  // The labels match without regard to case: "BACK" is found although "Back" was registered.
  ShowLabels(u"Menu", u"BACK", nullptr, nullptr);
  EXPECT_EQ(canvas_->GetShowBackSoftKey(), Canvas::KEY_SOFT2);
  EXPECT_EQ(canvas_->GetShowMenuSoftKey(), Canvas::KEY_SOFT1);
  Press(SDLK_m);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_SOFT1));
  EXPECT_FALSE(canvas_->CheckKeyPulse(Canvas::KEY_BACK));

  ShowLabels(u"x", u"y", u"Back", u"Menu");
  // The two queries look at the first two slots alone, so matching labels in slots three and four
  // give -1.
  EXPECT_EQ(canvas_->GetShowBackSoftKey(), -1) << "the extra slots are not soft keys 1 and 2";
  EXPECT_EQ(canvas_->GetShowMenuSoftKey(), -1);
}

TEST_F(CanvasKeysTest, LabelsAreShownOnlyAfterTheUpdateAndRegisteredOnceLowerCased) {
  ShowLabels(u"Menu", u"Back", nullptr, nullptr);
  // Without the update the old labels stay visible, so a change made between two updates does not
  // show halfway.
  canvas_->SetSoftLabel(u"OK", u"Cancel", nullptr, nullptr);
  EXPECT_EQ(canvas_->GetSoftLabelL(), u"Menu");
  canvas_->UpdateSoftLabel();
  EXPECT_EQ(canvas_->GetSoftLabelL(), u"OK");

  const size_t count = canvas_->backSoftLabels_.size();
  // Differs from a registered label by case alone, so it is not added again; one removal is
  // therefore enough to make "Back" unknown.
  canvas_->RegistBackSoftLabel(u"BACK");
  EXPECT_EQ(canvas_->backSoftLabels_.size(), count);
  canvas_->UnregistBackSoftLabel(u"Back");
  EXPECT_EQ(canvas_->backSoftLabels_.size(), count - 1);
  ShowLabels(u"", u"Back", nullptr, nullptr);
  EXPECT_EQ(canvas_->GetShowBackSoftKey(), -1);
}

TEST_F(CanvasKeysTest, AClickedKeyLivesForExactlyTheNextStep) {
  canvas_->KeyClick(Canvas::KEY_SELECT);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyState(Canvas::KEY_SELECT));
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_SELECT));
  // Reading a pulse uses it up: the second query in the same step is false, although the key still
  // counts as held.
  EXPECT_FALSE(canvas_->CheckKeyPulse(Canvas::KEY_SELECT));
  Step();
  EXPECT_FALSE(canvas_->CheckKeyState(Canvas::KEY_SELECT));

  // Down and up before the same step still give a pulse, so a tap shorter than a step is not lost.
  canvas_->KeyDown(Canvas::KEY_SOFT3);
  canvas_->KeyUp(Canvas::KEY_SOFT3);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyPulse(Canvas::KEY_ZL)) << "ZL is answered by the third soft key";
  canvas_->KeyDown(Canvas::KEY_LEFT, false);
  Step();
  EXPECT_TRUE(canvas_->CheckKeyState(Canvas::KEY_LEFT));
  EXPECT_FALSE(canvas_->CheckKeyPulse(Canvas::KEY_LEFT)) << "held without a pulse";
}

TEST_F(CanvasKeysTest, GuardsSilenceEveryQuery) {
  Press(SDLK_RETURN);
  Step();
  // The guard hides the held Return without releasing it; setting 0 lifts the guard and the key
  // reads as down again.
  canvas_->SetInputGuard(int64_t{5000});
  EXPECT_FALSE(canvas_->CheckKeyState(Canvas::KEY_SELECT));
  canvas_->SetInputGuard(int64_t{0});
  EXPECT_TRUE(canvas_->CheckKeyState(Canvas::KEY_SELECT));
  canvas_->SetInputGuard(int64_t{60000});
  EXPECT_TRUE(canvas_->CheckKeyState(Canvas::KEY_SELECT)) << "an end beyond 10 s is dropped";
}

TEST_F(CanvasKeysTest, GamepadKeysFindTheirControllerInput) {
  struct Case {
    int32_t key;
    int32_t index;
  };
  // Keys with a controller input give its index, and the others -1. KEY_DOWN is among the latter,
  // although the stick's own down key has an index.
  for (const Case& c : {Case{Canvas::KEY_A, Canvas::JOYSTICK_INDEX_A},
                        Case{Canvas::KEY_Y, Canvas::JOYSTICK_INDEX_Y},
                        Case{Canvas::KEY_ZR, Canvas::JOYSTICK_INDEX_ZR},
                        Case{Canvas::KEY_LSTICK_DOWN, Canvas::JOYSTICK_INDEX_StickLDown},
                        Case{Canvas::KEY_RSTICK_UP, Canvas::JOYSTICK_INDEX_StickRUp},
                        Case{Canvas::KEY_DOWN, -1}, Case{Canvas::KEY_1, -1}}) {
    EXPECT_EQ(Canvas::GetJoystickIndex(c.key), c.index) << c.key;
  }
  EXPECT_EQ(Canvas::GetKeyID(host::input::kKeypadEnter), Canvas::KEYID_SELECT);
  EXPECT_EQ(Canvas::GetKeyID('w'), -1) << "W reaches the pad only through its group";
}

}  // namespace
}  // namespace selka::tessel::ui
