/*
 * Runs a real window loop to show that a platform dialog can block inside the game's repaint while
 * frames go on. The game calls ShowDialog in its second repaint, the overlay reports the frames
 * drawn meanwhile, and its callback pushes the keys that answer.
 */
#include <SDL.h>

#include <fstream>

#include "host/app/app.h"
#include "host/dialog/overlay.h"
#include "host/gpu/gpu.h"
#include "tests/library/platform/platform_fixture.h"

namespace platform_test {
namespace {

// The two equal values are unrelated: this one goes into ShowDialog as the kind of dialog, the
// other comes back as the answer.
constexpr int32_t DIALOG_YESNOCANCEL = 4;
constexpr int32_t BUTTON_YES = 4;

void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  // SDL copies the event into its queue, so the same variable can be changed and pushed again as
  // the release.
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

// The game asks the platform for a dialog in the middle of its repaint, as its dialog class
// does; the window keeps showing frames until the player answers with the keyboard.
TEST_F(PlatformTest, APlatformDialogOpensInTheGamesRepaintAndIsAnsweredInTheWindow) {
  struct Game : host::AppCallbacks {
    int frames = 0;
    int32_t answer = 0;
    void OnGui(const host::GuiEvent& e) override {
      if (e.type != host::GuiEventType::kRepaint) return;
      host::gpu::Clear(true, true, {0.2f, 0.3f, 0.1f, 1});
      // The counter rises in the condition, once per repaint. One plain frame has gone by when the
      // dialog opens, and the later repaints don't open it again.
      if (++frames == 2) {
        answer = SelkaPlugin::ShowDialog(DIALOG_YESNOCANCEL, u"嵐が来る", u"港に戻りますか？",
                                         u"はい,いいえ,キャンセル");
      }
    }
  } game;
  auto overlay = host::dialog::Overlay::Install();
  int heldFrames = 0;
  overlay->onHeldFrame = [&](int frame) {
    // Held frames count from 0, so frame 3, where the keys are pushed, makes this 4. Without those
    // keys the dialog would get no answer from this test.
    heldFrames = frame + 1;
    if (frame == 2) {
      int w = 0, h = 0;
      const auto rgba = host::gpu::ReadScreen(w, h);
      const auto png = host::gpu::EncodePng(rgba, w, h);
      // The picture is written for a person to look at; nothing in the test checks it.
      std::ofstream(std::filesystem::temp_directory_path() / "platform-dialog.png",
                    std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()),
                 static_cast<std::streamsize>(png.size()));
    }
    if (frame == 3) {
      PushKey(SDLK_RIGHT);
      PushKey(SDLK_RETURN);
    }
  };
  host::AppConfig config;
  config.windowWidth = 360;
  config.windowHeight = 420;
  // The held frames don't use up this limit: the game still gets its four repaints.
  config.maxFrames = 4;
  ASSERT_EQ(host::Run(game, config), 0);
  EXPECT_EQ(game.answer, BUTTON_YES)
      << "the question opens on Cancel, and right from the last button wraps to the first";
  EXPECT_GE(heldFrames, 4);
  EXPECT_EQ(game.frames, 4) << "the game's frames went on after the answer";
  // The overlay's callback refers to locals of this test, so the presenter and overlay are taken
  // out before they go.
  host::dialog::SetPresenter(nullptr);
  host::SetOverlay(nullptr);
}

}  // namespace
}  // namespace platform_test
