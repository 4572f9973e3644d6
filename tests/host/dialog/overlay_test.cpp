#include "host/dialog/overlay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "host/app/app.h"
#include "host/gpu/gpu.h"
#include "host/input/input.h"

namespace host::dialog {
namespace {

using Rgb = std::array<int, 3>;

// The game's picture in these tests: one colour over the whole screen.
constexpr gpu::Color SEA{0.1f, 0.5f, 0.6f, 1};
constexpr Rgb SEA_RGB{26, 128, 153};

struct Shot {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  Rgb At(float fx, float fy) const {
    return Pixel(static_cast<int>(fx * width), static_cast<int>(fy * height));
  }
  Rgb Pixel(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

Shot Take(const std::string& name) {
  Shot s;
  s.rgba = gpu::ReadScreen(s.width, s.height);
  const auto png = gpu::EncodePng(s.rgba, s.width, s.height);
  std::ofstream(std::filesystem::temp_directory_path() / ("overlay-" + name + ".png"),
                std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return s;
}

bool Near(const Rgb& a, const Rgb& b, int tolerance = 6) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

// A left click at (x, y) of the window.
void PushClick(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
}

// A name entry titled `title`, opened on `text`, confirmed by `positive` or left by "Back", taking
// at most `maxLength` characters.
Form NameEntry(const char* title, const char* text, const char* positive, int maxLength) {
  Form form;
  form.kind = Kind::Input;
  form.title = title;
  form.text = text;
  form.positive = positive;
  form.negative = "Back";
  form.maxLength = maxLength;
  return form;
}

// The question before sailing, answered yes by "Sail", the left button, or no by "Stay".
Form WeighAnchor() {
  Form form;
  form.kind = Kind::Message;
  form.type = DIALOG_YESNO;
  form.title = "Weigh anchor";
  form.message = "The crew is ready. Set sail for Port Royal now?";
  form.buttons = {"Sail", "Stay"};
  return form;
}

// A game that paints the sea and, in the repaint of its third frame, asks `during` to do its
// part: the form opens in the middle of the game's drawing.
struct SeaApp : AppCallbacks {
  std::function<void()> during;
  std::function<void()> after;
  int frames = 0;
  void OnGui(const GuiEvent& e) override {
    if (e.type != GuiEventType::kRepaint) return;
    gpu::SetRenderTarget(nullptr);
    gpu::Clear(true, true, SEA);
    if (++frames == 3 && during) during();
    if (frames == 5 && after) after();
  }
};

AppConfig Config(int frames) {
  AppConfig config;
  config.windowWidth = 480;
  config.windowHeight = 560;
  config.maxFrames = frames;
  return config;
}

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Script::Reset();
    overlay_ = Overlay::Install();
  }
  void TearDown() override {
    SetPresenter(nullptr);
    SetOverlay(nullptr);
  }
  std::shared_ptr<Overlay> overlay_;
};

TEST_F(OverlayTest, AMessageHoldsTheFrameAnswersByKeyAndGivesThePictureBack) {
  SeaApp app;
  Answer answer;
  Shot held, restored;
  overlay_->onHeldFrame = [&](int frame) {
    if (frame != 2) return;
    held = Take("message");
    PushKey(SDLK_LEFT);
    PushKey(SDLK_RETURN);
  };
  app.during = [&] { answer = host::dialog::Run(WeighAnchor()); };
  app.after = [&] { restored = Take("after"); };
  ASSERT_EQ(host::Run(app, Config(6)), 0);
  EXPECT_EQ(answer.code, BUTTON_YES) << "the focus moved from Stay to Sail";
  ASSERT_GT(held.width, 0);
  EXPECT_FALSE(Near(held.At(0.05f, 0.05f), SEA_RGB)) << "the game is shaded behind the form";
  EXPECT_FALSE(Near(held.At(0.5f, 0.45f), held.At(0.05f, 0.05f))) << "the panel is drawn";
  EXPECT_TRUE(Near(restored.At(0.05f, 0.05f), SEA_RGB));
  EXPECT_TRUE(Near(restored.At(0.5f, 0.5f), SEA_RGB)) << "nothing of the form is left";
}

// Escape on the main screen asks whether to quit; a Return pressed at once must not quit.
TEST_F(OverlayTest, AQuestionOpensOnTheAnswerThatClosingItGives) {
  struct Case {
    int32_t type;
    int32_t answer;
  };
  for (const Case c : {Case{DIALOG_YESNO, BUTTON_NO}, Case{DIALOG_YESNOCANCEL, BUTTON_CANCEL},
                       Case{DIALOG_INFO, BUTTON_OK}}) {
    SeaApp app;
    Answer answer;
    overlay_->onHeldFrame = [&](int frame) {
      if (frame == 1) PushKey(SDLK_RETURN);
    };
    app.during = [&] {
      Form form;
      form.kind = Kind::Message;
      form.type = c.type;
      form.title = "Check";
      form.message = "Quitting the game";
      answer = host::dialog::Run(form);
    };
    ASSERT_EQ(host::Run(app, Config(4)), 0);
    EXPECT_EQ(answer.code, c.answer) << "type " << c.type;
  }
}

TEST_F(OverlayTest, TextEntryTakesTypingAndBackspaceWithinItsLimit) {
  SeaApp app;
  Answer answer;
  overlay_->onHeldFrame = [&](int frame) {
    if (frame == 1) PushText("Bonny");
    if (frame == 2) PushKey(SDLK_BACKSPACE);
    if (frame == 3) Take("input");
    if (frame == 4) PushKey(SDLK_RETURN);
  };
  app.during = [&] {
    answer = host::dialog::Run(NameEntry("Name your captain", "Anne ", "Done", 9));
  };
  ASSERT_EQ(host::Run(app, Config(5)), 0);
  EXPECT_EQ(answer.code, BUTTON_OK);
  EXPECT_EQ(answer.text, "Anne Bon") << "typing stops at nine characters, backspace takes one";
}

// A quick hand types several letters and Backspaces between two frames, and a held Backspace
// repeats: each press counts, in the order typed.
TEST_F(OverlayTest, TextEntryTakesEveryLetterAndBackspaceOfAFrameInTheOrderTyped) {
  SeaApp app;
  Answer answer;
  overlay_->onHeldFrame = [&](int frame) {
    if (frame == 1) {
      PushText("Mira");
      PushKey(SDLK_BACKSPACE);
      PushKey(SDLK_BACKSPACE);
      PushText("ck");
    }
    if (frame == 2) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_BACKSPACE;
      SDL_PushEvent(&e);
      e.key.repeat = 1;
      SDL_PushEvent(&e);
      SDL_PushEvent(&e);
    }
    if (frame == 3) {
      SDL_Event e{};
      e.type = SDL_KEYUP;
      e.key.keysym.sym = SDLK_BACKSPACE;
      SDL_PushEvent(&e);
      PushText("y");
      PushKey(SDLK_RETURN);
    }
  };
  app.during = [&] {
    answer = host::dialog::Run(NameEntry("Name your captain", "Anne ", "Done", 12));
  };
  ASSERT_EQ(host::Run(app, Config(5)), 0);
  EXPECT_EQ(answer.code, BUTTON_OK);
  EXPECT_EQ(answer.text, "Anne My")
      << "\"Mira\", two Backspaces and \"ck\" in one frame, then a Backspace held for two repeats";
}

// A name row opens its text entry on Return without holding the game: that Return is the game's,
// and the entry waits for the name typed after it.
TEST_F(OverlayTest, TheKeyThatOpensATextEntryDoesNotAnswerIt) {
  struct Driver : SeaApp {
    std::function<void(int)> frame;
    void OnFrame() override {
      if (frame) frame(frames);
    }
  } driver;
  bool opened = false;
  std::optional<Answer> answer;
  std::optional<int> openedAt;
  driver.frame = [&](int frame) {
    if (frame == 1) PushKey(SDLK_RETURN);
    if (!opened && input::GetKeyDown(input::kReturn)) {
      Open(NameEntry("Captain", "", "OK", 16));
      opened = true;
      openedAt = frame;
      return;
    }
    if (!openedAt || answer) return;
    if (frame == *openedAt + 2) PushText("Anne Bonny");
    if (frame == *openedAt + 4) PushKey(SDLK_RETURN);
    answer = Poll();
  };
  ASSERT_EQ(host::Run(driver, Config(12)), 0);
  ASSERT_TRUE(opened);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->code, BUTTON_OK);
  EXPECT_EQ(answer->text, "Anne Bonny") << "the Return that opened the entry answered it empty";
}

TEST_F(OverlayTest, EscapeClosesAFormAsDismissingIt) {
  SeaApp app;
  Answer answer;
  overlay_->onHeldFrame = [&](int frame) {
    if (frame == 0) PushKey(SDLK_ESCAPE);
  };
  app.during = [&] {
    Form form;
    form.kind = Kind::Text;
    form.text = "Calico Jack";
    answer = host::dialog::Run(form);
  };
  ASSERT_EQ(host::Run(app, Config(4)), 0);
  EXPECT_EQ(answer.code, BUTTON_CANCEL);
  EXPECT_EQ(answer.text, "Calico Jack");
}

TEST_F(OverlayTest, TheLanguagePanelIsChosenFromWithoutHoldingTheGame) {
  SeaApp app;
  std::optional<Answer> answer;
  int polls = 0;
  app.during = [&] {
    Form form;
    form.kind = Kind::Language;
    form.title = "Language";
    form.languages = {"日本語", "English", "Français"};
    form.index = 0;
    Open(form);
  };
  struct Driver : SeaApp {
    std::function<void(int)> frame;
    void OnFrame() override {
      if (frame) frame(frames);
    }
  } driver;
  driver.during = app.during;
  Shot shot;
  driver.frame = [&](int frame) {
    if (frame == 4) shot = Take("language");
    if (frame == 5) {
      PushKey(SDLK_DOWN);
      PushKey(SDLK_RETURN);
    }
    if (frame >= 3 && !answer) {
      ++polls;
      answer = Poll();
    }
  };
  ASSERT_EQ(host::Run(driver, Config(10)), 0);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->code, 1);
  EXPECT_GT(polls, 2) << "the game kept running while the panel was open";
  EXPECT_FALSE(Near(shot.At(0.05f, 0.05f), SEA_RGB));
}

TEST_F(OverlayTest, AClickOnAButtonAnswersIt) {
  SeaApp app;
  Answer answer;
  overlay_->onHeldFrame = [&](int frame) {
    if (frame != 1) return;
    // "Sail", the left of the two buttons, in window coordinates.
    PushClick(136, 328);
  };
  app.during = [&] { answer = host::dialog::Run(WeighAnchor()); };
  ASSERT_EQ(host::Run(app, Config(5)), 0);
  EXPECT_EQ(answer.code, BUTTON_YES);
}

// The window's close button while a form holds the frame reaches the game afterwards, once.
TEST_F(OverlayTest, ClosingTheWindowDuringAFormWaitsForTheGame) {
  struct ClosingApp : SeaApp {
    int closeRequests = 0;
    bool OnCloseRequest() override {
      ++closeRequests;
      return false;
    }
  } app;
  overlay_->onHeldFrame = [&](int frame) {
    if (frame == 0) {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    }
    if (frame == 1) {
      EXPECT_EQ(app.closeRequests, 0) << "the game is not called inside the form";
      PushKey(SDLK_RETURN);
    }
  };
  app.during = [&] {
    Form form;
    form.kind = Kind::Message;
    form.message = "Ahoy";
    host::dialog::Run(form);
  };
  ASSERT_EQ(host::Run(app, Config(5)), 0);
  EXPECT_EQ(app.closeRequests, 1);
}

// A window resized while a question holds the frame is laid out for its new size at once: the
// game hears the size, its picture fills the new screen behind the question, the question stands
// in the middle of it, and a click finds its buttons where they are now drawn.
TEST_F(OverlayTest, AWindowResizedUnderAQuestionLaysItOutForTheNewSize) {
  struct ResizedApp : SeaApp {
    std::vector<std::pair<int, int>> sizes;
    void OnResize(int width, int height) override { sizes.emplace_back(width, height); }
  } app;
  Answer answer;
  Shot held;
  std::vector<std::pair<int, int>> heardInTheHold;
  overlay_->onHeldFrame = [&](int frame) {
    if (frame == 1) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 360, 640);
    if (frame != 3) return;
    held = Take("resized");
    heardInTheHold = app.sizes;
    // The left button ("Sail", not the one with the focus), found from below in the shot.
    const Rgb button{51, 71, 107};
    const int x = held.width / 8;
    int y = held.height - 1;
    while (y > 0 && !Near(held.Pixel(x, y), button, 10)) --y;
    PushClick(x, y - 4);
  };
  app.during = [&] { answer = host::dialog::Run(WeighAnchor()); };
  Shot restored;
  app.after = [&] { restored = Take("resized-after"); };
  ASSERT_EQ(host::Run(app, Config(6)), 0);
  ASSERT_EQ(held.width, 360) << "the screen took the window's new size under the question";
  ASSERT_EQ(held.height, 640);
  EXPECT_EQ(heardInTheHold, (std::vector<std::pair<int, int>>{{360, 640}}));
  EXPECT_EQ(WindowAreaWidth(), 360);
  EXPECT_EQ(WindowAreaHeight(), 640);
  // The game's shaded picture reaches every corner of the new screen.
  const Rgb shaded = held.At(0.01f, 0.01f);
  EXPECT_FALSE(Near(shaded, Rgb{0, 0, 0})) << "the old picture sits in a corner of a black screen";
  for (const auto& [fx, fy] : {std::pair{0.99f, 0.01f}, {0.01f, 0.99f}, {0.99f, 0.99f}}) {
    EXPECT_TRUE(Near(held.At(fx, fy), shaded)) << fx << "," << fy;
  }
  // The panel is as wide as the new screen allows and stands in its middle.
  const int middle = held.height / 2;
  int left = 0, right = held.width - 1;
  while (left < held.width && Near(held.Pixel(left, middle), shaded)) ++left;
  while (right > 0 && Near(held.Pixel(right, middle), shaded)) --right;
  EXPECT_LT(left, held.width / 10);
  EXPECT_NEAR(left, held.width - 1 - right, 2);
  EXPECT_EQ(answer.code, BUTTON_YES) << "the click on Sail where the resized question shows it";
  ASSERT_EQ(restored.width, 360);
  EXPECT_TRUE(Near(restored.At(0.99f, 0.99f), SEA_RGB)) << "the game goes on at the new size";
}

TEST_F(OverlayTest, ALongLanguageListFitsTheScreen) {
  struct Driver : SeaApp {
    std::function<void(int)> frame;
    void OnFrame() override {
      if (frame) frame(frames);
    }
  } driver;
  driver.during = [] {
    Form form;
    form.kind = Kind::Language;
    form.title = "Language";
    form.languages = {"日本語", "English",  "简体中文", "繁體中文", "한국어",
                      "ไทย",    "Français", "Deutsch",  "Italiano", "Español"};
    form.index = 1;
    Open(form);
  };
  Shot shot;
  driver.frame = [&](int frame) {
    if (frame == 4) shot = Take("languages");
  };
  ASSERT_EQ(host::Run(driver, Config(6)), 0);
  // The panel's rim stays inside the screen, above and below.
  EXPECT_FALSE(Near(shot.At(0.5f, 0.01f), Rgb{212, 173, 92}, 40));
  EXPECT_FALSE(Near(shot.At(0.5f, 0.99f), Rgb{212, 173, 92}, 40));
  std::optional<Answer> closed = Poll();
  EXPECT_FALSE(closed.has_value());
}

TEST_F(OverlayTest, AToastShowsOverTheGameAndGoes) {
  SeaApp app;
  Shot shot;
  app.during = [&] { Toast("Treasure map saved to the captain's log", false); };
  app.after = [&] {};
  struct Driver : SeaApp {
    std::function<void(int)> frame;
    void OnFrame() override {
      if (frame) frame(frames);
    }
  } driver;
  driver.during = app.during;
  driver.frame = [&](int frame) {
    if (frame == 5) shot = Take("toast");
  };
  ASSERT_EQ(host::Run(driver, Config(6)), 0);
  EXPECT_FALSE(Near(shot.At(0.5f, 0.84f), SEA_RGB)) << "the toast sits low on the screen";
  EXPECT_TRUE(Near(shot.At(0.5f, 0.3f), SEA_RGB)) << "and leaves the rest of the game alone";
  EXPECT_EQ(Script::Toasts().back(), "Treasure map saved to the captain's log");
}

}  // namespace
}  // namespace host::dialog
