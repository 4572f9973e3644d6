#include "library/input/touch/surface_manager_base.h"

#include <algorithm>

#include "library/app/i_application.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace selka::tessel::surface {

namespace {

using common::cfg::Config;

constexpr int32_t SAFE_AREA_SIDES = 4;
constexpr int32_t SAFE_AREA_SCALE = 3;
constexpr int32_t DEBUG_RENDER_MODE = 1;
constexpr int32_t DEBUG_SRC_RATIO = 32;
constexpr int32_t DEBUG_DST_RATIO = 223;
constexpr float PERCENT = 100;

bool BottomSafeAreaDrawn() {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  const int32_t w = app ? app->ScreenWidth() : 0;
  const int32_t h = app ? app->ScreenHeight() : 0;
  switch (Config::SAFEAREA_TYPE_BOTTOM) {
    case Config::SAFEAREA_B_NONE:
      return false;
    case Config::SAFEAREA_B_PORTRAIT:
      return h >= w;
    case Config::SAFEAREA_B_LANDSCAPE:
      return h < w;
    default:
      return true;
  }
}

}  // namespace

void SurfaceManagerBase::DoAdjustSurfaceLayout() {
  AdjustSurfaceLayout();
  if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return;
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  if (!app) return;
  const int32_t dx = app->ScreenWidth() / 2 - ui::IApplication::GetWidth() / 2;
  const int32_t dy = app->ScreenHeight() / 2 - ui::IApplication::GetHeight() / 2;
  for (const Ref<SurfaceBase>& s : surfaceList_) s->SetLocation(s->GetX() + dx, s->GetY() + dy);
}

void SurfaceManagerBase::ClearTouchComponent() {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->ClearTouchComponent();
}

void SurfaceManagerBase::BeginTouchRegist(Ptr<ui::Graphics> g) {
  TouchOption::ReleaseBuffer();
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->BeginTouchRegist(g);
}

void SurfaceManagerBase::EndTouchRegist(Ptr<ui::Graphics> g) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->EndTouchRegist(g);
}

int32_t SurfaceManagerBase::CollectSorted(bool processTouchDown) {
  size_t n = 0;
  for (const Ref<SurfaceBase>& s : surfaceList_) n += s->components_.size();
  if (components_.size() < n) components_.resize(n);
  size_t at = 0;
  for (const Ref<SurfaceBase>& s : surfaceList_) {
    for (const Ref<TouchComponent>& c : s->components_) components_[at++] = c;
    if (processTouchDown) s->ProcessTouchDown();
  }
  std::stable_sort(components_.begin(), components_.begin() + static_cast<ptrdiff_t>(n),
                   [](const Ref<TouchComponent>& a, const Ref<TouchComponent>& b) {
                     return a->GetPriority() < b->GetPriority();
                   });
  return static_cast<int32_t>(n);
}

void SurfaceManagerBase::DoEvents() {
  for (const Ref<SurfaceBase>& s : surfaceList_) s->DoBegin();
  const int32_t n = CollectSorted(true);
  for (int32_t i = n - 1; i >= 0; --i) {
    Ptr<TouchComponent> c = components_[static_cast<size_t>(i)];
    Ptr<SurfaceBase> s = c->surface_.Get();
    if (s && s->DoEvent(c)) break;
  }
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->DoEnd();
}

void SurfaceManagerBase::Draw(Ptr<ui::Graphics> g) {
  for (const Ref<SurfaceBase>& s : surfaceList_) {
    g->ResetRender();
    if (autoGLRender_) g->BeginGLRender(autoGLRenderClipEnable_);
    currentSurface_.Set(s);
    try {
      s->OnDraw(g);
    } catch (...) {
      currentSurface_.Set(nullptr);
      if (autoGLRender_) g->EndGLRender(false);
      throw;
    }
    currentSurface_.Set(nullptr);
    if (autoGLRender_) g->EndGLRender(false);
  }
}

void SurfaceManagerBase::DrawComponents(Ptr<ui::Graphics> g) {
  for (const Ref<SurfaceBase>& s : surfaceList_) {
    const float scale = s->GetScaleRatio() / PERCENT;
    for (size_t i = s->components_.size(); i-- > 0;) {
      Ptr<TouchComponent> c = s->components_[i];
      const auto x =
          static_cast<int32_t>(static_cast<float>(s->GetX()) + static_cast<float>(c->x) * scale);
      const auto y =
          static_cast<int32_t>(static_cast<float>(s->GetY()) + static_cast<float>(c->y) * scale);
      const auto w = static_cast<int32_t>(static_cast<float>(c->width) * scale);
      const auto h = static_cast<int32_t>(static_cast<float>(c->height) * scale);
      g->SetRenderMode(DEBUG_RENDER_MODE, DEBUG_SRC_RATIO, DEBUG_DST_RATIO);
      g->SetColor(0, 255, 255);
      g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                  static_cast<float>(h));
      g->SetRenderMode();
      g->SetColor(255, 0, 0);
      g->DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w - 1),
                  static_cast<float>(h - 1));
    }
  }
}

Array<int32_t> SurfaceManagerBase::GetBoundingRect() {
  Array<int32_t>& r = getBoundingRect_tmp;
  if (surfaceList_.empty()) {
    r[0] = r[1] = r[2] = r[3] = 0;
    return r;
  }
  int32_t left = surfaceList_[0]->GetX();
  int32_t top = surfaceList_[0]->GetY();
  int32_t right = left + surfaceList_[0]->GetWidth();
  int32_t bottom = top + surfaceList_[0]->GetHeight();
  for (const Ref<SurfaceBase>& s : surfaceList_) {
    left = std::min(left, s->GetX());
    top = std::min(top, s->GetY());
    right = std::max(right, s->GetX() + s->GetWidth());
    bottom = std::max(bottom, s->GetY() + s->GetHeight());
  }
  r[0] = left;
  r[1] = top;
  r[2] = right - left;
  r[3] = bottom - top;
  return r;
}

void SurfaceManagerBase::OnKeyDown(int32_t keyBits) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->OnKeyDown(keyBits);
}
// The surfaces' key-up by bits cannot be overridden, so no surface is told.
void SurfaceManagerBase::OnKeyUp(int32_t) {}
void SurfaceManagerBase::OnKeyDown(int32_t keyCode, Ptr<ui::KeyEvent> evt) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->OnKeyDown(keyCode, evt);
}
void SurfaceManagerBase::OnKeyUp(int32_t keyCode, Ptr<ui::KeyEvent> evt) {
  for (size_t i = surfaceList_.size(); i-- > 0;) surfaceList_[i]->OnKeyUp(keyCode, evt);
}

void SurfaceManagerBase::UpdateAutoSafeArea() {
  safeArea_ = BottomSafeAreaDrawn() ? native::SelkaPlugin::GetSafeArea(false) : nullptr;
}

int32_t SurfaceManagerBase::GetAutoSafeArea(int32_t safeIndex) {
  if (safeArea_.IsNull() || safeArea_.Length() < SAFE_AREA_SIDES) return 0;
  return safeArea_[safeIndex % SAFE_AREA_SIDES] * SAFE_AREA_SCALE;
}

bool SurfaceManagerBase::CheckTouchRightComponent(int32_t x, int32_t y) {
  const int32_t n = CollectSorted(false);
  for (int32_t i = n - 1; i >= 0; --i) {
    Ptr<TouchComponent> c = components_[static_cast<size_t>(i)];
    Ptr<SurfaceBase> s = c->surface_.Get();
    if (c->Check(TouchOption::FLAG_RIGHT_CLICK) && s &&
        s->CheckTouchComponent(c, static_cast<float>(x), static_cast<float>(y))) {
      return true;
    }
  }
  return false;
}

}  // namespace selka::tessel::surface
