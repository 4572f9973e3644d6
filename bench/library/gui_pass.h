#pragma once
// Runs a benchmark's body inside the GUI pass of a one-frame headless run, where the screen's GL
// context is current and a `Graphics` draws as it does in the game.

#include <benchmark/benchmark.h>

#include <functional>

#include "host/app/app.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/platform/display_metrics.h"
#include "library/util/config.h"

namespace bench {

class GuiPassApp : public host::AppCallbacks {
 public:
  GuiPassApp(int width, int height, std::function<void()> body)
      : width_(width), height_(height), body_(std::move(body)) {}
  void OnGui(const host::GuiEvent& e) override {
    if (e.type != host::GuiEventType::kRepaint || ran_) return;
    ran_ = true;
    // No platform layer runs here to measure the display: it is the game area.
    selka::tessel::util::DisplayMetrics::WidthPixels = width_;
    selka::tessel::util::DisplayMetrics::HeightPixels = height_;
    // Nor are the preferences open from which the device's language is read: without a language
    // set, every context's reset would ask for it again and fail.
    selka::common::cfg::Config::LANGUAGE = 0;
    body_();
  }

 private:
  int width_, height_;
  std::function<void()> body_;
  bool ran_ = false;
};

// An exception from the body (an unbuilt piece, a missing font) skips the benchmark with its text.
inline void RunInGuiPass(benchmark::State& state, int width, int height,
                         const std::function<void()>& body) {
  GuiPassApp app(width, height, [&] {
    try {
      body();
    } catch (const Exception& e) {
      state.SkipWithError(e.what());
    }
  });
  host::AppConfig config;
  config.windowWidth = width;
  config.windowHeight = height;
  config.maxFrames = 1;
  if (host::Run(app, config) != 0) state.SkipWithError("the headless host did not run");
  Collect();
}

}  // namespace bench
