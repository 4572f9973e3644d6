/*
 * Builds the game view, the pad and the banner once, hands the manager to the canvas, and divides
 * the canvas between them. A layout pass measures the square game surface first, derives the pad
 * mode from the height left over, and only then fixes final sizes and positions. The pad mode
 * therefore decides both the fullscreen state and where the view ends up. Drawing goes through the
 * base class, with the touch effects added on top.
 */
#include "game/surface/surface_manager.h"

#include <chrono>
#include <thread>

#include "game/ids/save_ids.h"
#include "game/state/app_data.h"
#include "game/surface/game_banner.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/touch_effect.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/io/storage.h"
#include "library/platform/ad_mob_view.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace marrowtide::surface {

using selka::tessel::ui::Canvas;
using selka::tessel::ui::IApplication;

namespace {

// The logical side of the square game surface.
constexpr int32_t kGameSide = 240;
// The shortest plain strip, used once the canvas is at least this wide for its height.
constexpr int32_t kPlainShort = 65;
// The strip eases over ten steps, counted from a canvas width of 55 percent of its height: 1080 by
// 1920 gives 56, which is step 1.
constexpr int32_t kEasingFrames = 10;
constexpr int32_t kEasingStart = 55;
constexpr auto kFullscreenSettle = std::chrono::milliseconds(100);

// Here s is a percentage, so 90 units at 150 become 135 pixels. The added 0.01 keeps a float just
// under a whole number from losing a pixel to truncation.
int32_t PadUnits(float s, int32_t value) { return static_cast<int32_t>(s * value / 100 + 0.01F); }

}  // namespace

Ref<SurfaceManager> SurfaceManager::instance_;
Ref<GameView> SurfaceManager::view_;
Ref<GamePad> SurfaceManager::gpad_;
Ref<GameBanner> SurfaceManager::gban_;

void SurfaceManager::Setup() {
  if (instance_) return;
  instance_ = New<SurfaceManager>();
  auto app = IApplication::GetCurrentApp();
  if (app) {
    int32_t w = IApplication::GetWidth();
    int32_t h = IApplication::GetHeight();
    instance_->wide_ = app->IsSide() ? w < h : h < w;
  }
  Canvas::GetInstance()->SetSurfaceManager(instance_);
  Ref<selka::tessel::util::JarInflater> jar;
  // A failed read or load is only logged and the surfaces are still created. The jar stays null if
  // opening it threw, hence the check before closing.
  try {
    jar = New<selka::tessel::util::JarInflater>(selka::tessel::io::Storage::Read(
        selka::tessel::io::Storage::MEDIA_RESOURCE, false, u"system.dat"));
    GameView::Load(jar);
    GamePad::Load(jar);
  } catch (const Exception& e) {
    selka::tessel::util::Log::Info(&e);
  }
  if (jar) jar->Close();
  view_ = GameView::GetInstance();
  gpad_ = GamePad::GetInstance();
  instance_->surfaceList_.push_back(view_);
  instance_->surfaceList_.push_back(gpad_);
  gban_ = GameBanner::GetInstance();
  instance_->surfaceList_.push_back(gban_);
}

void SurfaceManager::UpdateAdMobView() {
  Canvas::GetInstance()->UpdateAdMobView();
  // Every layout pass that gets beyond its early return comes through here, so the hook runs
  // repeatedly and must be set before the first one.
  if (!startServices_) MissingHook("SurfaceManager::startServices_");
  startServices_();
  GamePad::SIZE_PLAIN = 90;
}

void SurfaceManager::Draw(Ptr<selka::tessel::ui::Graphics> g) {
  SurfaceManagerBase::Draw(g);
  Ptr<TouchEffectManager> effects = TouchEffectManager::GetInstance();
  effects->Draw(g);
  effects->Frame();
}

void SurfaceManager::DrawComponents(Ptr<selka::tessel::ui::Graphics> g) {
  if (gpad_ == nullptr || !gpad_->visibleTouchRange_) return;
  if (!gpad_->IsTouch() && (view_ == nullptr || !view_->IsTouch())) return;
  SurfaceManagerBase::DrawComponents(g);
}

int32_t SurfaceManager::SavedPadMode() {
  auto data = marrowtide::main::AppData::GetInstance();
  // A save array too short to hold the pad mode counts as having none.
  if (!data || !data->sysSave_ ||
      data->sysSave_->ints.Length() <= marrowtide::main::SaveIds::SYSSAVEI_PADMODE) {
    return GamePad::MODE_PLAIN;
  }
  return data->sysSave_->ints[marrowtide::main::SaveIds::SYSSAVEI_PADMODE];
}

void SurfaceManager::AdjustSurfaceLayout() {
  auto forms = selka::tessel::form::FormManagerBase::GetInstance();
  if (!forms || forms->GetFormsNum() == 0 || !view_ || !gpad_) return;
  auto canvas = Canvas::GetInstance();
  auto app = IApplication::GetCurrentApp();
  // The sizes change more than once below, so the old ones are kept to compare with the final
  // result.
  const int32_t padHeightBefore = gpad_->GetHeight();
  const int32_t padWidthBefore = gpad_->GetWidth();
  const int32_t viewWidthBefore = view_->GetWidth();
  const int32_t viewHeightBefore = view_->GetHeight();
  UpdateAdMobView();

  int32_t w = IApplication::GetWidth();
  int32_t h = IApplication::GetHeight();
  int32_t cw = Canvas::GetWidth2();
  int32_t ch = Canvas::GetHeight2();
  const bool side = app && app->IsSide();
  // The layout keeps the orientation class found at start-up.
  bool turned = wide_ ? (side ? h < w : w < h) : (side ? w < h : h < w);
  if (turned) {
    std::swap(w, h);
    std::swap(cw, ch);
  }

  view_->SetScaleRatio(IApplication::GetScaleRatio(false));
  // This works out to three quarters of the ratio: 200 gives 150.
  const float s = IApplication::GetScaleRatio(true) * 240 / 100 * 100 / 320;
  gpad_->SetScaleRatio(s);
  const int32_t n = static_cast<int32_t>(view_->GetScaleRatio() * kGameSide / 100 + 0.01F);
  view_->SetSize(n, n);
  gpad_->SetSize(n, ch);

  const int32_t minimum = PadUnits(s, GamePad::SIZE_PLAIN_MIN);
  const int32_t full = PadUnits(s, GamePad::SIZE_FULL());
  const int32_t ratio = ch == 0 ? 0 : cw * 100 / ch - kEasingStart;
  const int32_t plain = selka::tessel::graph::Graph::Easing(
      PadUnits(s, GamePad::SIZE_PLAIN), PadUnits(s, kPlainShort), kEasingFrames, ratio, 0);
  // This relies on the view still being the square set above; its height is replaced further down.
  const int32_t room = h - view_->GetHeight();
  // The saved choice counts only when a full pad would fit; with less room the space alone
  // decides.
  int32_t mode = room < minimum ? GamePad::MODE_OVERLAP
                 : room < full  ? GamePad::MODE_PLAIN
                                : SavedPadMode();
  if (mode != GamePad::MODE_FULL && mode != GamePad::MODE_PLAIN && mode != GamePad::MODE_OVERLAP) {
    mode = GamePad::MODE_PLAIN;
  }
  if (gpad_->mode_ != mode) gpad_->mode_ = mode;
  int32_t strip = 0;
  if (mode == GamePad::MODE_FULL) strip = full;
  // The strip gives way to the status bar, so the square view keeps its full height.
  if (mode == GamePad::MODE_PLAIN) strip = std::min(room - canvas->GetStatusBarHeight(), plain);

  const bool fullscreen = mode == GamePad::MODE_OVERLAP || h < w;
  if (fullscreen != canvas->IsFullscreen()) {
    canvas->Fullscreen(fullscreen);
    // Only the first layout, when the pad has no height yet, waits before the canvas is measured
    // again.
    if (padHeightBefore == 0) std::this_thread::sleep_for(kFullscreenSettle);
  }
  // Switching fullscreen can change the canvas, so the final placement uses fresh sizes.
  cw = Canvas::GetWidth2();
  ch = Canvas::GetHeight2();

  if (mode == GamePad::MODE_OVERLAP) {
    view_->SetSize(cw, ch);
    view_->SetLocation(0, 0);
  } else {
    int32_t limited = 0;
    if (layoutMode_ && app) {
      limited = static_cast<int32_t>(view_->GetScaleRatio() * app->GetViewport()[1] / 100 + 0.01F);
    }
    // The viewport limit applies only when positive and smaller than the space above the strip;
    // otherwise the view fills that space.
    view_->SetHeight(limited > 0 && limited < ch - strip ? limited : ch - strip);
    view_->SetLocation((cw - view_->GetWidth()) / 2, std::max(ch - strip - view_->GetHeight(), 0));
  }
  // The pad spans the whole canvas in every mode; the strip only moves the view.
  gpad_->SetSize(cw, ch);
  gpad_->SetLocation((cw - gpad_->GetWidth()) / 2, 0);
  // A surface that changed size drops its running touch effects, which were placed for the old.
  Ptr<TouchEffectManager> effects = TouchEffectManager::GetInstance();
  if (gpad_->GetWidth() != padWidthBefore || gpad_->GetHeight() != padHeightBefore) {
    effects->RemoveSurface(gpad_);
  }
  if (view_->GetWidth() != viewWidthBefore || view_->GetHeight() != viewHeightBefore) {
    effects->RemoveSurface(view_);
  }
  if (gban_ != nullptr) {
    // The banner starts directly below the canvas, so it takes no room from the other two.
    gban_->SetLocation(0, ch);
    gban_->SetSize(w, selka::tessel::platform::AdMobView::GetAdHeight());
  }
}

}  // namespace marrowtide::surface
