// Real pixels through offscreens: a scene drawn into an offscreen and shown by the screen context
// comes out as the same scene drawn on the screen directly, frame after frame; a component's
// offscreen keeps its picture; the blur softens a picture; the size probe reads back a render.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/app/app.h"
#include "host/gpu/gpu.h"
#include "library/app/form/form_base.h"
#include "library/media/text/balloon.h"
#include "library/platform/display_metrics.h"
#include "library/render/blur.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "library/render/ui_component.h"
#include "library/util/config.h"
#include "tests/support/kept.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"

namespace selka::tessel::ui {
namespace {

using G = Graphics;
using pixel_test::Frame;
using pixel_test::Rgb;

constexpr int kSceneWidth = 240;
constexpr int kHeight = 280;
constexpr int kWidth = kSceneWidth * 2;

// Runs frames whose GUI pass calls `draw(frame, g)` with the screen context, and keeps what each
// frame showed.
class FramesApp : public host::AppCallbacks {
 public:
  explicit FramesApp(std::function<void(int, Ptr<Graphics>)> draw) : draw_(std::move(draw)) {}
  void OnGui(const host::GuiEvent& e) override {
    if (e.type != host::GuiEventType::kRepaint) return;
    // No platform layer runs here to measure the display: it is the game area.
    util::DisplayMetrics::WidthPixels = kWidth;
    util::DisplayMetrics::HeightPixels = kHeight;
    common::cfg::Config::LANGUAGE = 0;
    G::InitGUIGroup();
    if (!g_) g_ = New<Graphics>();
    g_->ResetRender();
    try {
      draw_(frame_, g_);
    } catch (const Exception& error) {
      failure_ = error.what();
    }
    G::EndGUIGroup();
    drawn_ = true;
  }
  void OnAfterFrame() override {
    if (!drawn_) return;
    drawn_ = false;
    frames_.emplace_back();
    frames_.back().rgba = host::gpu::ReadScreen(frames_.back().width, frames_.back().height);
    ++frame_;
  }
  std::vector<Frame> frames_;
  std::string failure_;
  Ref<Graphics> g_;

 private:
  std::function<void(int, Ptr<Graphics>)> draw_;
  int frame_ = 0;
  bool drawn_ = false;
};

std::vector<Frame> RunFrames(int count, std::function<void(int, Ptr<Graphics>)> draw) {
  FramesApp app(std::move(draw));
  host::AppConfig config;
  config.windowWidth = kWidth;
  config.windowHeight = kHeight;
  config.aspectWidth = kWidth;
  config.aspectHeight = kHeight;
  config.maxFrames = count;
  EXPECT_EQ(host::Run(app, config), 0);
  EXPECT_EQ(app.failure_, "");
  app.g_ = nullptr;
  Collect();
  return app.frames_;
}

// A scene-sized offscreen whose dynamic pass is `render`.
Ref<Offscreen> MakeOffscreen(Offscreen::RenderMethod render, Offscreen::RenderMethod statics,
                             int width = kSceneWidth, int height = kHeight) {
  return Offscreen::CreateOffscreen(
      std::move(render), std::move(statics),
      [width, height](int32_t& w, int32_t& h, int32_t& format, int32_t& filter) {
        w = width;
        h = height;
        format = filter = -1;
      },
      0, 1);
}

// A 4 × 4 picture: top row red, left column green, the rest blue, one clear pixel.
Ref<Image> MakePicture() {
  return test_support::PaintedPicture(4, 4, [](int32_t x, int32_t y) {
    if (x == 3 && y == 3) return EngineColor{0, 0, 0, 0};
    return y == 0 ? EngineColor{1, 0, 0, 1}
                  : (x == 0 ? EngineColor{0, 1, 0, 1} : EngineColor{0, 0, 1, 1});
  });
}

// Images, shapes, text, render and blend modes, each over the last; `t` moves it along.
void Scene(Ptr<Graphics> g, Ptr<Image> picture, int t) {
  G::SetImageExpand(0);
  g->FillRect(0, 0, kSceneWidth, kHeight, G::GRAY);
  g->DrawScaledImage(picture, 20 + 4 * t, 20, 80, 80, 0, 0, 4, 4);
  g->SetBlendMode(G::BLEND_COLOR, 255, 0, 0, 128);
  g->DrawScaledImage(picture, 130, 20 + 2 * t, 60, 60, 0, 0, 4, 4);
  g->SetBlendMode(G::BLEND_NONE, 0);
  // Translucent drawing over solid drawing only: an offscreen orders translucent materials by
  // their queue, not by when they were drawn.
  g->SetRenderMode(G::OP_ADD, 128, 127);
  g->FillRect(20, 110 + 2 * t, 80, 40, G::RED);
  g->SetRenderMode(G::OP_ADD, 128, 255);
  g->FillRect(130, 110, 60, 50, G::BLUE);
  g->SetRenderMode(G::OP_SUB, 64, 255);
  g->FillTriangle(30, 180, 200, 180, 100, 270, G::WHITE);
  g->SetRenderMode();
  // Solid drawing covers what was drawn before it, an image and a translucent shape too.
  g->FillRect(60 + 4 * t, 60, 50, 40, G::LIME);
  g->FillArc(150, 190, 60, 60, 0, 270, G::YELLOW);
  g->DrawString(u"Tide", 20 + 3 * t, 60, G::ANCHOR_TOP_LEFT, G::WHITE);
  G::SetImageExpand(0.24f);
}

bool Near(Rgb a, Rgb b, int tolerance) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

TEST(OffscreenPixels, AnOverlappingSceneLooksTheSameOnTheScreenAndThroughAnOffscreen) {
  constexpr int kFrames = 4;
  Ref<Image> picture;
  Ref<Offscreen> offscreen;
  int t = 0;
  const std::vector<Frame> frames = RunFrames(kFrames, [&](int frame, Ptr<Graphics> g) {
    if (!picture) picture = MakePicture();
    if (!offscreen) {
      offscreen = MakeOffscreen(
          [&](Ptr<Graphics> og, Ptr<Offscreen>) {
            Scene(og, picture, t);
            return true;
          },
          nullptr);
    }
    t = frame;
    offscreen->Render();
    g->PushClip(0, 0, kSceneWidth, kHeight);
    Scene(g, picture, t);
    g->PopClip();
    g->DrawImage(offscreen->GetImage(), kSceneWidth, 0);
  });
  offscreen->Dispose();
  offscreen = nullptr;
  picture = nullptr;
  ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
  for (int i = 0; i < kFrames; ++i) {
    const Frame& f = frames[static_cast<size_t>(i)];
    int differ = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kSceneWidth; ++x) {
        if (Near(f.At(x, y), f.At(x + kSceneWidth, y), 4)) continue;
        if (differ++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    }
    // Only the antialiased edges of the text may differ by more than rounding.
    EXPECT_LE(differ, 40) << "frame " << i << ", first at " << first;
    // The scene moves: the picture covers a spot that the last frame showed grey.
    EXPECT_EQ(f.At(45 + 4 * i, 90), (Rgb{0, 0, 255})) << i;
    EXPECT_EQ(f.At(kSceneWidth + 45 + 4 * i, 90), (Rgb{0, 0, 255})) << i;
  }
}

TEST(OffscreenPixels, WithTheClipOnAnOffscreenDrawsInsideEachClipAndNowhereElse) {
  Ref<Image> picture;
  Ref<Offscreen> offscreen;
  const std::vector<Frame> frames = RunFrames(2, [&](int, Ptr<Graphics> g) {
    if (!picture) picture = MakePicture();
    if (!offscreen) {
      offscreen = MakeOffscreen(
          [&](Ptr<Graphics> og, Ptr<Offscreen>) {
            og->FillRect(0, 0, 64, 64, G::BLACK);
            og->SetClipEnable(true);
            og->PushClip(8, 8, 16, 16);
            og->FillRect(0, 0, 64, 64, G::RED);
            og->PopClip();
            og->PushClip(40, 40, 16, 16);
            og->FillRect(0, 0, 64, 64, G::BLUE);
            og->PopClip();
            // The picture's top row is red; clipped to its lower half, none of it shows.
            G::SetImageExpand(0);
            og->PushClip(8, 48, 16, 8);
            og->DrawScaledImage(picture, 8, 40, 16, 16, 0, 0, 4, 4);
            og->PopClip();
            G::SetImageExpand(0.24f);
            og->SetClipEnable(false);
            return true;
          },
          nullptr, 64, 64);
    }
    offscreen->Render();
    g->DrawImage(offscreen->GetImage(), 0, 0);
  });
  offscreen->Dispose();
  offscreen = nullptr;
  picture = nullptr;
  ASSERT_EQ(frames.size(), 2u);
  for (const Frame& f : frames) {
    EXPECT_EQ(f.At(7, 16), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.At(8, 8), (Rgb{255, 0, 0}));
    EXPECT_EQ(f.At(23, 23), (Rgb{255, 0, 0}));
    EXPECT_EQ(f.At(24, 16), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.At(40, 40), (Rgb{0, 0, 255}));
    EXPECT_EQ(f.At(55, 55), (Rgb{0, 0, 255}));
    EXPECT_EQ(f.At(56, 48), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.At(30, 30), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.At(8, 47), (Rgb{0, 0, 0}));     // the picture above its clip
    EXPECT_EQ(f.At(8, 50), (Rgb{0, 255, 0}));   // its left column inside
    EXPECT_EQ(f.At(16, 50), (Rgb{0, 0, 255}));  // and its blue inside
  }
}

class Screen : public form::FormBase {
 public:
  Screen() : FormBase(1) {}
};

// A component whose offscreen holds a blue static picture under the dynamic pass's picture.
class Panel : public component::UIComponent {
 public:
  Panel() : UIComponent(String(u"panel")), picture(MakePicture()) {}
  int dynamicPasses = 0;
  Ref<Image> picture;

 protected:
  void OnStaticRender(Ptr<Graphics> g, Ptr<ui::Offscreen>) override {
    g->FillRect(0, 0, 100, 100, G::BLUE);
  }
  void OnDynamicRender(Ptr<Graphics> g, Ptr<ui::Offscreen>) override {
    ++dynamicPasses;
    G::SetImageExpand(0);
    g->DrawScaledImage(picture, 20, 20, 32, 32, 0, 0, 4, 4);
    G::SetImageExpand(0.24f);
  }
  void OnDraw(Ptr<Graphics> g, float x, float y, float, float) override {
    g->DrawImage(Offscreen->GetImage(), x, y);
  }
};

TEST(OffscreenPixels, AComponentsOffscreenShowsItsPassesAndKeepsThePicture) {
  Ref<Screen> screen;
  Ref<Panel> panel;
  const std::vector<Frame> frames = RunFrames(3, [&](int, Ptr<Graphics> g) {
    if (!panel) {
      screen = New<Screen>();
      panel = New<Panel>();
      panel->Offscreen->SetEnable(true);
      panel->SetSize(type::SizeF(100, 100));
      screen->AddComponent(Ptr<component::UIComponent>(panel));
    }
    panel->Draw(g, 30, 40, 100, 100);
    // The camera renders once a frame; the composition then decides whether to draw.
    panel->Offscreen->GetObject()->Render();
  });
  const int passes = panel->dynamicPasses;
  screen->RemoveComponent(Ptr<component::UIComponent>(panel));
  panel = nullptr;
  screen = nullptr;
  ASSERT_EQ(frames.size(), 3u);
  for (const Frame& f : frames) {
    EXPECT_EQ(f.At(35, 45), (Rgb{0, 0, 255}));  // the static picture
    EXPECT_EQ(f.At(60, 62), (Rgb{255, 0, 0}));  // the dynamic picture's top row over it
    EXPECT_EQ(f.At(52, 80), (Rgb{0, 255, 0}));  // and its left column
    EXPECT_EQ(f.At(135, 145), (Rgb{0, 0, 0}));  // nothing outside the component
  }
  // The screen is not on top of a stack and the picture is not empty: after the first pass the
  // composition keeps what it has.
  EXPECT_EQ(passes, 1);
}

TEST(OffscreenPixels, BlurSoftensAnEdgeAndStopsAfterItsCountOfIdleFrames) {
  bool draw = true;
  Ref<Offscreen> offscreen;
  std::vector<bool> enabled;
  const std::vector<Frame> frames = RunFrames(5, [&](int frame, Ptr<Graphics> g) {
    if (!offscreen) {
      offscreen = MakeOffscreen(
          [&](Ptr<Graphics> og, Ptr<Offscreen>) {
            if (!draw) return false;
            og->FillRect(0, 0, 64, 64, G::BLACK);
            og->FillRect(0, 0, 32, 64, G::WHITE);
            return true;
          },
          nullptr, 64, 64);
    }
    if (frame == 1) offscreen->SetBlur(true);
    draw = frame <= 1;
    offscreen->Render();
    if (frame >= 1) enabled.push_back(offscreen->GetBlurEffect()->IsEnabled());
    g->DrawImage(offscreen->GetImage(), 0, 0);
  });
  offscreen->Dispose();
  offscreen = nullptr;
  ASSERT_EQ(frames.size(), 5u);
  // Sharp before the blur, a ramp across the edge after it, flat far from it.
  EXPECT_EQ(frames[0].At(31, 32), (Rgb{255, 255, 255}));
  EXPECT_EQ(frames[0].At(32, 32), (Rgb{0, 0, 0}));
  const Frame& blurred = frames[1];
  for (int x = 28; x < 36; ++x) EXPECT_GT(blurred.At(x, 32)[0], blurred.At(x + 1, 32)[0]) << x;
  EXPECT_LT(blurred.At(30, 32)[0], 240);
  EXPECT_GT(blurred.At(33, 32)[0], 15);
  EXPECT_EQ(blurred.At(4, 32), (Rgb{255, 255, 255}));
  EXPECT_EQ(blurred.At(60, 32), (Rgb{0, 0, 0}));
  // With a count of 2, the effect runs on through two idle compositions and stops at the third.
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, false}));
}

// A balloon queued on an offscreen's picture holds the offscreen, which holds the picture: once
// the offscreen is disposed and dropped, neither may keep the other, nor the balloon, alive.
TEST(OffscreenPixels, ADisposedOffscreenWithQueuedBalloonsLeavesNoObjectsBehind) {
  const auto drawAndDrop = [] {
    Ref<Offscreen> offscreen = MakeOffscreen(
        [](Ptr<Graphics> og, Ptr<Offscreen>) {
          og->FillRect(0, 0, 32, 32, G::WHITE);
          return true;
        },
        nullptr, 64, 64);
    offscreen->Render();
    const Ptr<Image> picture = offscreen->GetImage();
    picture->AddBalloonRenderTask(Image::BalloonRenderTask(New<Balloon>(), 8, 8, offscreen));
    picture->AddTextRenderTask(Image::TextRenderTask(u"Ahoy", 8, 20, 0, 0, nullptr));
    offscreen->Dispose();
  };
  int64_t before = 0, after = 0;
  RunFrames(1, [&](int, Ptr<Graphics>) {
    drawAndDrop();  // the first one also makes what every offscreen shares
    Collect();
    before = LiveObjects();
    drawAndDrop();
    Collect();
    after = LiveObjects();
  });
  EXPECT_EQ(after, before);
}

TEST(OffscreenPixels, TheLargestSizeIsTheLargestThatRendersAndReadsBack) {
  const test_support::Kept resolutionMax(Offscreen::RESOLUTION_MAX);
  int32_t probed = 0, density = 0;
  RunFrames(1, [&](int, Ptr<Graphics>) {
    Offscreen::RESOLUTION_MAX = -1;
    density = Offscreen::AdjustDensity(1500, 300, 3);
    probed = Offscreen::RESOLUTION_MAX;
  });
  // The host makes textures up to its limit; the first size tried is twice that.
  EXPECT_EQ(probed, host::gpu::MaxTextureSize());
  EXPECT_EQ(density, 2);
}

}  // namespace
}  // namespace selka::tessel::ui
