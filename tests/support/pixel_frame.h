#pragma once

// One drawn frame of real pixels: a test draws through a fresh screen context in the GUI pass of
// the headless loop and reads the screen back. Drawing that reaches an unbuilt piece names it.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/app/app.h"
#include "host/gpu/gpu.h"
#include "library/core/exception.h"
#include "library/platform/display_metrics.h"
#include "library/render/graphics/graphics.h"

namespace pixel_test {

using Rgb = std::array<int, 3>;

constexpr int kWidth = 240;
constexpr int kHeight = 280;
constexpr Rgb kBlack{0, 0, 0};

struct Frame {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // x from the left, y from the top.
  Rgb At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

class DrawApp : public host::AppCallbacks {
 public:
  explicit DrawApp(std::function<void(Ptr<selka::tessel::ui::Graphics>)> draw)
      : draw_(std::move(draw)) {}
  void OnGui(const host::GuiEvent& e) override {
    using selka::tessel::ui::Graphics;
    if (e.type != host::GuiEventType::kRepaint || drawn_) return;
    drawn_ = true;
    try {
      // No platform layer runs here to measure the display: it is the game area.
      selka::tessel::util::DisplayMetrics::WidthPixels = kWidth;
      selka::tessel::util::DisplayMetrics::HeightPixels = kHeight;
      Graphics::InitGUIGroup();
      Ref<Graphics> g = New<Graphics>();
      g->ResetRender();
      draw_(g);
      Graphics::EndGUIGroup();
    } catch (const NotBuiltException& unbuilt) {
      missing_ = unbuilt.what();
    }
  }
  void OnAfterFrame() override {
    if (drawn_ && frame_.rgba.empty()) {
      frame_.rgba = host::gpu::ReadScreen(frame_.width, frame_.height);
    }
  }
  std::optional<std::string> missing_;
  Frame frame_;

 private:
  std::function<void(Ptr<selka::tessel::ui::Graphics>)> draw_;
  bool drawn_ = false;
};

// Draws one frame; `missing` names the first unbuilt piece that the drawing reached.
inline Frame Draw(std::function<void(Ptr<selka::tessel::ui::Graphics>)> draw,
                  std::optional<std::string>& missing) {
  DrawApp app(std::move(draw));
  host::AppConfig config;
  config.windowWidth = kWidth;
  config.windowHeight = kHeight;
  config.maxFrames = 2;
  EXPECT_EQ(host::Run(app, config), 0);
  Collect();
  if (app.missing_) missing = app.missing_;
  return app.frame_;
}

}  // namespace pixel_test
