#include "library/app/splash_screen.h"

#include <algorithm>

#include "host/app/app.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/media/seb.h"
#include "library/media/sprite.h"
#include "library/media/zudovave.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/graph.h"

namespace selka::tessel::ui {

using graph::Graph;
using java::lang::JSystem;
using ::R::Library::Zudovave;

namespace {

// The size of logo artwork made to fill a full-HD screen.
constexpr int32_t ARTWORK_WIDTH = 1920;
constexpr int32_t ARTWORK_HEIGHT = 1080;
// The splash runs at its own rate; the game's comes back when it ends.
constexpr int32_t SPLASH_FRAME_RATE = 60;
// A plain logo fades in from 300 to 800 ms and out from 2000 to 2500 ms.
constexpr int64_t FADE_IN_AT = 300;
constexpr int64_t FADE_OUT_AT = 2000;
constexpr int64_t FADE_MILLIS = 500;

// Artwork fills the screen as far as its shape allows; bars continue the picture's edges.
void DrawArtwork(Ptr<Graphics> g, Ptr<Image> img, int32_t centerX, int32_t centerY, int32_t cw,
                 int32_t ch, int32_t sw, int32_t sh) {
  const int32_t iw = img->GetWidth();
  const int32_t ih = img->GetHeight();
  const float f =
      std::min(static_cast<float>(cw) / ARTWORK_WIDTH, static_cast<float>(ch) / ARTWORK_HEIGHT);
  const int32_t dw = static_cast<int32_t>(f * ARTWORK_WIDTH);
  const int32_t dh = static_cast<int32_t>(f * ARTWORK_HEIGHT);
  const int32_t top = centerY - dh / 2;
  const int32_t left = centerX - dw / 2;
  if (top > 0) g->DrawScaledImage(img, left, 0, dw, top + 1, 0, 0, iw, 1);
  if (top + dh < sh) {
    g->DrawScaledImage(img, left, top + dh - 1, dw, sh - top - dh + 1, 0, ih - 1, iw, 1);
  }
  if (left > 0) g->DrawScaledImage(img, 0, top, left, dh, 0, 0, 1, ih);
  if (left + dw < sw) {
    g->DrawScaledImage(img, left + dw - 1, top, sw - left - dw + 1, dh, iw - 1, 0, 1, ih);
  }
  g->DrawScaledImage(img, left, top, dw, dh, 0, 0, iw, ih);
}

// A plain logo stands at half the canvas's width on the background, fading in and out `t` ms
// into the splash.
void DrawFadingLogo(Ptr<Graphics> g, Ptr<Image> img, int32_t background, int64_t t, int32_t centerX,
                    int32_t centerY, int32_t cw, int32_t sw, int32_t sh) {
  const int32_t iw = img->GetWidth();
  const int32_t ih = img->GetHeight();
  g->FillRect(0, 0, sw, sh, background);
  int32_t a =
      static_cast<int32_t>(Graph::Easing(int64_t{0}, int64_t{255}, FADE_MILLIS, t - FADE_IN_AT, 0));
  if (t >= FADE_OUT_AT) {
    a = static_cast<int32_t>(
        Graph::Easing(int64_t{255}, int64_t{0}, FADE_MILLIS, t - FADE_OUT_AT, 0));
  }
  const int32_t w = cw / 2;
  const int32_t h = iw == 0 ? 0 : w * ih / iw;
  g->PushRenderMode(Graphics::OP_ADD, a, 255 - a);
  g->DrawScaledImage(img, centerX - cw / 4, centerY - h / 2, w, h, 0, 0, iw, ih);
  g->PopRenderMode();
}

}  // namespace

std::function<void()> SplashScreen::onFinishedMethod_;

Ref<SplashScreen> SplashScreen::Start() {
  Ref<SplashScreen> splash = New<SplashScreen>();
  splash->bkVSyncCount_ = host::VSyncCount();
  splash->bkTargetFrameRate_ = host::TargetFrameRate();
  host::SetVSyncCount(0);
  host::SetTargetFrameRate(SPLASH_FRAME_RATE);
  return splash;
}

void SplashScreen::Draw() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (beginTime_ < 1) beginTime_ = now;
  int64_t t = now - beginTime_;
  // A clock set back starts the splash over rather than freezing it.
  if (t < 0) {
    beginTime_ = now;
    t = 0;
  }

  Ptr<Canvas> canvas = Canvas::GetInstance();
  Ptr<Graphics> g = canvas->BeginPaint();
  const int32_t cw = Canvas::GetWidth();
  const int32_t ch = Canvas::GetHeight();
  const int32_t sw = host::ScreenWidth();
  const int32_t sh = host::ScreenHeight();
  const int32_t centerX = (sw - cw) / 2 + cw / 2;
  const int32_t centerY = (sh - ch) / 2 + ch / 2;

  const Sprite sprite = Zudovave::Splash()->Get(0, 0);
  Ptr<Image> img = Zudovave::img()[sprite.TexId()];
  // The colour of the picture's corner is the background of a plain logo.
  const int32_t background = img->GetARGBPixel(0, 0);
  if (img->GetWidth() == ARTWORK_WIDTH && img->GetHeight() == ARTWORK_HEIGHT) {
    DrawArtwork(g, img, centerX, centerY, cw, ch, sw, sh);
  } else {
    DrawFadingLogo(g, img, background, t, centerX, centerY, cw, sw, sh);
  }
  canvas->EndPaint();

  if (t >= DURATION_MILLIS) {
    isDisposed_ = true;
    host::SetVSyncCount(bkVSyncCount_);
    host::SetTargetFrameRate(bkTargetFrameRate_);
    if (onFinishedMethod_) onFinishedMethod_();
  }
}

}  // namespace selka::tessel::ui
