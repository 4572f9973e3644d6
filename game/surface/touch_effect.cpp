#include "game/surface/touch_effect.h"

#include <algorithm>

#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::surface {

using selka::common::cfg::Config;
using selka::tessel::surface::SurfaceBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;
using selka::tessel::util::Log;

namespace {

// An effect is drawn while its step is below this, and never after.
constexpr int32_t LAST_DRAWN_STEP = 8;

int64_t Now() { return java::lang::JSystem::CurrentTimeMillis(); }

int32_t Round(float v) { return FloatToInt(v + 0.5F); }

}  // namespace

// ---- one effect ----

void TouchEffect::Init(Ptr<SurfaceBase> surface, int32_t id, float x, float y,
                       Ptr<TouchComponent> component, Ptr<Object> arg) {
  surface_ = surface;
  id_ = id;
  x_ = x;
  y_ = y;
  arg_ = arg;
  time_ = Now();
  lastFrameTime_ = time_;
  key_ = component != nullptr ? component->GetKey() : 0;
  vx_ = vy_ = ax_ = ay_ = 0;
}

// An effect that started after the clock's now (the device's clock was set back, or the effect
// is left from a run whose clock ran further) has ended: below step 0 its picture would be drawn
// mirrored and many times its size, over the whole screen.
bool TouchEffect::IsEnd() const {
  const int64_t age = Now() - time_;
  return age < 0 || age > LIFE_MS - 1;
}

void TouchEffect::Frame() {
  const int64_t now = Now();
  const float dt = static_cast<float>(now - lastFrameTime_) / 1000.0F;
  x_ += vx_ * dt;
  y_ += vy_ * dt;
  vx_ += ax_ * dt;
  vy_ += ay_ * dt;
  lastFrameTime_ = now;
}

void TouchEffect::Draw(Ptr<Graphics> g) {
  const int64_t age = Now() - time_;
  const auto b = static_cast<int32_t>(age / STEP_MS);
  if (age < 0 || b > LAST_DRAWN_STEP || surface_ == nullptr) return;
  const float k = surface_->GetScaleRatio() / 100;
  const auto sx = static_cast<float>(surface_->GetX());
  const auto sy = static_cast<float>(surface_->GetY());
  // The render mode is put back to the default whatever the drawing does.
  struct ResetMode {
    Ptr<Graphics> g;
    ~ResetMode() { g->SetRenderMode(); }
  } reset{g};
  switch (id_) {
    case ID_BUTTON:
      DrawButton(g, b, k, sx, sy);
      break;
    case ID_BUILDTAB:
      DrawBuildTab(g, b, k, sx, sy);
      break;
    case ID_MAPCHIP:
      DrawMapChip(g, b, k, sx, sy);
      break;
    default:
      break;
  }
}

// The pressed picture grows by 2.5 logical pixels a step about its place and fades.
void TouchEffect::DrawButton(Ptr<Graphics> g, int32_t b, float k, float sx, float sy) {
  if (!Is<ButtonPicture>(arg_)) return;
  Ptr<ButtonPicture> picture = Cast<ButtonPicture>(arg_);
  if (picture->image_ == nullptr) return;
  const Array<float> c = picture->cell_;
  const float m = k * 2.5F * static_cast<float>(b);
  g->SetRenderMode(Graphics::OP_ADD, 160 - 18 * b, 95 + 18 * b);
  g->DrawScaledImage(picture->image_, k * x_ + sx - m / 2, k * y_ + sy - m / 2, m + k * c[0],
                     m + k * c[1], Round(c[2]), Round(c[3]), static_cast<float>(Round(c[4])),
                     static_cast<float>(Round(c[5])));
}

// The model grows by 5 percent a step about its footprint and fades, drawn by the field.
void TouchEffect::DrawMapChip(Ptr<Graphics> g, int32_t b, float k, float sx, float sy) {
  if (!Is<MapChip>(arg_)) return;
  if (!mapChipDrawer_) MissingHook("TouchEffect::mapChipDrawer_");
  mapChipDrawer_(g, *Cast<MapChip>(arg_), b, k, sx, sy);
}

// The tab grows by 3 logical pixels a step and fades.
void TouchEffect::DrawBuildTab(Ptr<Graphics> g, int32_t b, float k, float sx, float sy) {
  Ptr<selka::tessel::ui::ResourceManager> res = main::AppData::GetInstance()->resWindow_;
  if (res == nullptr) return;
  const Array<int32_t> sp = res->seb[main::ResWindow::RESWINDOW_SEB_BUILD_TAB]->GetSprite(1, 0);
  if (sp.IsNull() || sp[Seb::SP_TEX_ID] < 0) return;
  const float m = k * 3 * static_cast<float>(b);
  g->SetRenderMode(Graphics::OP_ADD, 180 - 20 * b, 75 + 20 * b);
  g->DrawScaledImage(res->img[sp[Seb::SP_TEX_ID]],
                     k * (x_ + static_cast<float>(sp[Seb::SP_TRANS_X])) + sx - m / 2,
                     k * (y_ + static_cast<float>(sp[Seb::SP_TRANS_Y])) + sy - m / 2,
                     m + k * static_cast<float>(sp[Seb::SP_W]),
                     m + k * static_cast<float>(sp[Seb::SP_H]), sp[Seb::SP_U], sp[Seb::SP_V],
                     static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
}

// ---- the running effects ----

Ptr<TouchEffectManager> TouchEffectManager::GetInstance() {
  if (instance_ == nullptr) instance_ = New<TouchEffectManager>();
  return instance_;
}

Ptr<TouchEffect> TouchEffectManager::AddEffect(Ptr<SurfaceBase> surface, int32_t id, float x,
                                               float y, Ptr<TouchComponent> component,
                                               Ptr<Object> arg) {
  Ref<TouchEffect> effect;
  for (const Ref<TouchEffect>& pooled : effectsBuffer_) {
    if (std::find(effects.begin(), effects.end(), pooled) == effects.end()) {
      effect = pooled;
      break;
    }
  }
  if (effect == nullptr) {
    effect = New<TouchEffect>();
    effectsBuffer_.push_back(effect);
  }
  effect->Init(surface, id, x, y, component, arg);
  effects.push_back(effect);
  return effect;
}

void TouchEffectManager::Add(Ptr<TouchEffect> effect) { effects.emplace_back(effect); }

void TouchEffectManager::RemoveEffect(int32_t index) { effects.erase(effects.begin() + index); }

void TouchEffectManager::RemoveEffect(Ptr<TouchEffect> effect) {
  RemoveIf([&](Ptr<TouchEffect> e) { return e == effect; });
}

void TouchEffectManager::Clear() { effects.clear(); }

template <typename Pred>
void TouchEffectManager::RemoveIf(Pred pred) {
  for (int32_t i = Size() - 1; i >= 0; --i) {
    if (pred(Get(i))) RemoveEffect(i);
  }
}

void TouchEffectManager::RemoveSurface(Ptr<SurfaceBase> surface) {
  RemoveIf([&](Ptr<TouchEffect> e) { return e->surface_ == surface; });
}

void TouchEffectManager::RemoveId(int32_t id) {
  RemoveIf([&](Ptr<TouchEffect> e) { return e->id_ == id; });
}

void TouchEffectManager::RemoveComponentId(Ptr<SurfaceBase> surface, int32_t componentId) {
  RemoveIf([&](Ptr<TouchEffect> e) {
    return e->surface_ == surface && TouchComponent::GetId(e->key_) == componentId;
  });
}

void TouchEffectManager::RemoveComponentKey(Ptr<SurfaceBase> surface, int64_t componentKey) {
  RemoveIf([&](Ptr<TouchEffect> e) { return e->surface_ == surface && e->key_ == componentKey; });
}

void TouchEffectManager::Draw(Ptr<Graphics> g) {
  // A copy, so that an effect that removes others while drawing does not disturb the walk.
  const std::vector<Ref<TouchEffect>> running = effects;
  for (const Ref<TouchEffect>& effect : running) {
    try {
      effect->Draw(g);
    } catch (const Exception& e) {
      if (Config::PRINT) Log::Info(&e);
    }
  }
}

void TouchEffectManager::Frame() {
  for (int32_t i = Size() - 1; i >= 0; --i) {
    Ptr<TouchEffect> effect = Get(i);
    if (effect->IsEnd()) {
      RemoveEffect(i);
    } else {
      effect->Frame();
    }
  }
}

}  // namespace marrowtide::surface
