// The frame-by-frame input state, fed with window events as the loop feeds it.

#include "host/input/input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "host/input/feed.h"

namespace host::input {
namespace {

SDL_Event Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Button(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    detail::ReleaseAll();
    detail::NewFrame();
    detail::NewFrame();
    detail::SetArea({0, 0, 240, 280, 1, 1});
  }
};

TEST_F(InputTest, APressShorterThanAFrameIsSeenDownThenUp) {
  detail::Feed(Key(SDLK_a, true));
  detail::Feed(Key(SDLK_a, false));
  detail::NewFrame();
  EXPECT_TRUE(GetKeyDown('a'));
  EXPECT_TRUE(GetKey('a'));
  EXPECT_FALSE(GetKeyUp('a'));
  EXPECT_TRUE(AnyKey());
  detail::NewFrame();
  EXPECT_FALSE(GetKey('a'));
  EXPECT_TRUE(GetKeyUp('a'));
  detail::NewFrame();
  EXPECT_FALSE(GetKeyUp('a'));
  EXPECT_FALSE(AnyKey());
}

// A click shorter than a frame, and the next one in the frame after it: each shows its own down
// and up, where it happened. The second press took the first click's release.
TEST_F(InputTest, AClickRightAfterAShortClickWaitsForItsRelease) {
  detail::Feed(Button(30, 40, true));
  detail::Feed(Button(30, 40, false));
  detail::NewFrame();
  EXPECT_TRUE(GetMouseButtonDown(0));
  detail::Feed(Button(200, 260, true));
  detail::Feed(Button(200, 260, false));
  struct Seen {
    bool down, up;
    float x;
  };
  std::vector<Seen> seen;
  for (int frame = 0; frame < 3; ++frame) {
    detail::NewFrame();
    seen.push_back({GetMouseButtonDown(0), GetMouseButtonUp(0), MousePosition().x});
  }
  const std::vector<std::array<float, 3>> expected = {{0, 1, 30}, {1, 0, 200}, {0, 1, 200}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].down, expected[i][0] != 0) << "frame " << i;
    EXPECT_EQ(seen[i].up, expected[i][1] != 0) << "frame " << i;
    EXPECT_EQ(seen[i].x, expected[i][2]) << "frame " << i;
  }
  // A held key let go and pressed again within one frame goes up before it goes down again.
  detail::Feed(Key(SDLK_UP, true));
  detail::NewFrame();
  detail::NewFrame();
  detail::Feed(Key(SDLK_UP, false));
  detail::Feed(Key(SDLK_UP, true));
  detail::NewFrame();
  EXPECT_TRUE(GetKeyUp(kUp));
  EXPECT_FALSE(GetKeyDown(kUp));
  detail::NewFrame();
  EXPECT_TRUE(GetKeyDown(kUp));
}

TEST_F(InputTest, AHeldKeyGoesDownOnceAndUpWhenReleased) {
  detail::Feed(Key(SDLK_UP, true));
  detail::NewFrame();
  EXPECT_TRUE(GetKeyDown(kUp));
  detail::NewFrame();
  EXPECT_TRUE(GetKey(kUp));
  EXPECT_FALSE(GetKeyDown(kUp));
  detail::Feed(Key(SDLK_UP, false));
  detail::NewFrame();
  EXPECT_FALSE(GetKey(kUp));
  EXPECT_TRUE(GetKeyUp(kUp));
}

TEST_F(InputTest, KeysArriveByTheEngineCodes) {
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_BACKSPACE, 8}, {SDLK_RETURN, 13},    {SDLK_ESCAPE, 27},  {SDLK_SPACE, 32},
      {SDLK_0, 48},        {SDLK_z, 122},        {SDLK_KP_0, 256},   {SDLK_KP_9, 265},
      {SDLK_KP_PLUS, 270}, {SDLK_KP_ENTER, 271}, {SDLK_LEFT, 276},   {SDLK_HOME, 278},
      {SDLK_F6, 287},      {SDLK_F12, 293},      {SDLK_RSHIFT, 303}, {SDLK_LCTRL, 306},
      {SDLK_PLUS, 43},     {SDLK_MINUS, 45},     {SDLK_EQUALS, 61},  {SDLK_COLON, 58}};
  for (const auto& [sym, code] : cases) {
    detail::Feed(Key(sym, true));
    detail::NewFrame();
    EXPECT_TRUE(GetKeyDown(code)) << code;
    detail::Feed(Key(sym, false));
    detail::NewFrame();
  }
}

// With bars beside the game, positions count from the game area's corner, y up.
TEST_F(InputTest, TheMouseIsReadInGamePixelsWithoutTheBars) {
  detail::SetArea({180, 0, 240, 280, 0.5f, 0.5f});  // a game of 120 × 140 drawn at twice its size
  detail::Feed(Button(300, 40, true));
  detail::Feed(Button(300, 40, false));
  detail::NewFrame();
  EXPECT_TRUE(GetMouseButtonDown(0));
  EXPECT_EQ(MousePosition().x, 60);
  EXPECT_EQ(MousePosition().y, 120);  // 140 − 20: from the bottom
  const auto& events = detail::FramePointerEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, detail::PointerKind::kDown);
  EXPECT_EQ(events[0].y, 20);  // the GUI counts from the top
  EXPECT_EQ(events[1].kind, detail::PointerKind::kUp);
  detail::NewFrame();
  EXPECT_TRUE(GetMouseButtonUp(0));
  EXPECT_TRUE(detail::FramePointerEvents().empty());
}

TEST_F(InputTest, TheWheelIsTheZoomAxisForOneFrame) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 2;
  detail::Feed(e);
  detail::NewFrame();
  EXPECT_FLOAT_EQ(GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_FLOAT_EQ(MouseScrollDelta().y, 2);
  detail::NewFrame();
  EXPECT_FLOAT_EQ(GetAxis("Mouse ScrollWheel"), 0);
  EXPECT_FLOAT_EQ(GetAxis("no such axis"), 0);
}

TEST_F(InputTest, AShortTouchBeginsAndEndsInTwoFrames) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  detail::Feed(down);
  detail::Feed(up);
  detail::NewFrame();
  ASSERT_EQ(TouchCount(), 1);
  EXPECT_EQ(GetTouch(0).phase, TouchPhase::kBegan);
  EXPECT_EQ(GetTouch(0).fingerId, 0);
  detail::NewFrame();
  ASSERT_EQ(TouchCount(), 1);
  EXPECT_EQ(GetTouch(0).phase, TouchPhase::kEnded);
  detail::NewFrame();
  EXPECT_EQ(TouchCount(), 0);
}

// The mouse is never a finger; fingers take the lowest id free and are called off together.
TEST_F(InputTest, FingersTakeTheLowestFreeIdAndTheMouseIsNone) {
  detail::Feed(Button(30, 40, true));
  detail::NewFrame();
  EXPECT_EQ(TouchCount(), 0);
  auto finger = [](int64_t id, Uint32 type, float x) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    return e;
  };
  detail::Feed(finger(42, SDL_FINGERDOWN, 0));
  detail::Feed(finger(43, SDL_FINGERDOWN, 0));
  detail::NewFrame();
  ASSERT_EQ(TouchCount(), 2);
  EXPECT_EQ(GetTouch(0).fingerId, 0);
  EXPECT_EQ(GetTouch(1).fingerId, 1);
  detail::Feed(finger(42, SDL_FINGERUP, 0));
  detail::NewFrame();
  detail::NewFrame();
  ASSERT_EQ(TouchCount(), 1);
  EXPECT_EQ(GetTouch(0).fingerId, 1);
  detail::Feed(finger(44, SDL_FINGERDOWN, 0));
  detail::NewFrame();
  ASSERT_EQ(TouchCount(), 2);
  EXPECT_EQ(GetTouch(1).fingerId, 0);  // the id that 42 freed
  detail::ReleaseAll();                // focus lost: every finger is called off
  detail::NewFrame();
  ASSERT_EQ(TouchCount(), 2);
  EXPECT_EQ(GetTouch(0).phase, TouchPhase::kCanceled);
  detail::NewFrame();
  EXPECT_EQ(TouchCount(), 0);
}

TEST_F(InputTest, TypedTextBelongsToOneFrame) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "海");
  detail::Feed(e);
  detail::NewFrame();
  EXPECT_EQ(InputString(), "海");
  detail::NewFrame();
  EXPECT_EQ(InputString(), "");
}

}  // namespace
}  // namespace host::input
