#pragma once

// One full-screen advertisement between scenes: loaded and shown through the platform plug-in
// on a worker thread, with a loading notice and a three-second countdown that the frame draws
// over the screen meanwhile. This game shows none; a build with advertising does.

#include <atomic>
#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace selka::tessel::native {
class JavaObject;
}

namespace selka::tessel::ad {

class InterstitialAd : public Object {
 public:
  // The plug-in's states.
  enum class State : int32_t { None = -1, Load = 0, Loaded = 1, Show = 2, Close = 3, Error = 10 };
  static constexpr int64_t COUNTDOWN_MILISECOND = 3000;

  InterstitialAd();
  // A unit, or units tagged "@ja" and "@en" of which the current language's is taken.
  void SetAdUnitId(const String& adUnitId);
  // Blocks for up to 20 s; true when the plug-in gave an advertisement. No unit raises an
  // argument error.
  bool Load();
  int32_t GetState();
  bool IsLoaded();
  // Blocks through the countdown and the time on screen, then disposes.
  void Show();
  void Dispose();
  static void DisableShowLoading() { showLoading_ = false; }
  void SetEnabledCountDown(bool enabled) { isEnabledCountDown_ = enabled; }
  // The countdown or the loading notice, in screen pixels; each frame.
  static void DrawLoading(Ptr<ui::Graphics> g);

  String adUnitId_;
  static inline std::atomic<bool> showLoading_{false};
  Ref<native::JavaObject> object_;
  static inline std::atomic<bool> showCountDown_{false};
  static inline std::atomic<int64_t> showCountBegin_{0};
  static inline std::atomic<bool> isEnabledCountDown_{true};

 private:
  // Waits while the advertisement is in `state`, for at most `limitMillis` when not negative.
  void WaitWhile(State state, int64_t limitMillis);
};

}  // namespace selka::tessel::ad
