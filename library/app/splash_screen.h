#pragma once

// The desktop build's splash screen: the maker's logo for three seconds at start-up, drawn by
// the GUI pass in place of the game while the game's update hook waits. A logo made as
// 1920 × 1080 artwork fills the canvas, its edges stretched over any bars; any other logo fades
// in and out at half the canvas's width over its own background colour. The splash runs at 60
// frames per second without vertical sync and gives the earlier settings back when it ends.

#include <cstdint>
#include <functional>

#include "library/core/core.h"

namespace selka::tessel::ui {

class SplashScreen : public Object {
 public:
  // Starts the splash and switches the engine to its frame settings.
  static Ref<SplashScreen> Start();
  // Draws one frame; at or after 3000 ms the splash ends.
  void Draw();
  // Set once the splash has ended; the GUI pass then drops it.
  bool IsDisposed() { return isDisposed_; }

  // Called once when a splash ends normally.
  static const std::function<void()>& OnFinishedMethod() { return onFinishedMethod_; }
  static void SetOnFinishedMethod(std::function<void()> method) {
    onFinishedMethod_ = std::move(method);
  }

  static constexpr int64_t DURATION_MILLIS = 3000;

 private:
  int64_t beginTime_ = 0;
  int32_t bkVSyncCount_ = 0;
  int32_t bkTargetFrameRate_ = 0;
  bool isDisposed_ = false;
  static std::function<void()> onFinishedMethod_;
};

}  // namespace selka::tessel::ui
