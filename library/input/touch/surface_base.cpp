#include "library/input/touch/surface_base.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <typeinfo>

#include "host/input/input.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/scope_guard.h"
#include "library/platform/display_metrics.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::surface {

namespace {

constexpr int32_t POS_STRIDE = 2;
constexpr int32_t DELTA_STRIDE = 3;
constexpr int32_t REFERENCE_DPI = 320;
constexpr float PERCENT = 100;
constexpr float GAME_SIZE_ROUNDING = 0.01f;
constexpr int32_t INVALID_FRAMES_AFTER_CLEAR = 2;

// Resizes `a` to `length` entries only when its length differs, so the array is reused.
template <typename T>
void Fit(Array<T>& a, int32_t length) {
  if (a.IsNull() || a.Length() != length) a = Array<T>(length);
}

template <typename T>
void CopyInto(Array<T>& to, const Array<T>& from) {
  if (from.IsNull()) return;
  Fit(to, from.Length());
  std::copy(from.begin(), from.end(), to.begin());
}

// The component under a finger that is still down counts as touched, whatever the lists say.
bool IsDown(Ptr<TouchComponent> down, int32_t id) { return down && down->id == id; }
bool IsDown(Ptr<TouchComponent> down, int32_t id, int32_t value) {
  return IsDown(down, id) && down->value == value;
}

}  // namespace

// ---- MotionEventRecord ----

float SurfaceBase::MotionEventRecord::MultiTouch::GetX(int32_t index) const {
  const Array<float>& pos = event_->pointerPos;
  const int32_t at = index * POS_STRIDE;
  return pos.IsNull() || at < 0 || at >= pos.Length() ? 0 : pos[at];
}
float SurfaceBase::MotionEventRecord::MultiTouch::GetY(int32_t index) const {
  const Array<float>& pos = event_->pointerPos;
  const int32_t at = index * POS_STRIDE + 1;
  return pos.IsNull() || at < 1 || at >= pos.Length() ? 0 : pos[at];
}
float SurfaceBase::MotionEventRecord::MultiTouch::GetDeltaX(int32_t index) const {
  return event_->pointerDelta.IsNull() ? 0 : event_->GetDeltaX(index);
}
float SurfaceBase::MotionEventRecord::MultiTouch::GetDeltaY(int32_t index) const {
  return event_->pointerDelta.IsNull() ? 0 : event_->GetDeltaY(index);
}
float SurfaceBase::MotionEventRecord::MultiTouch::GetDeltaTime(int32_t index) const {
  return event_->pointerDelta.IsNull() ? 0 : event_->GetDeltaTime(index);
}

void SurfaceBase::MotionEventRecord::Copy(Ptr<SurfaceBase> surface, Ptr<MotionEvent> evt) {
  MultiTouch& reader = multiTouch_;
  reader.event_ = evt;
  ScopeGuard release([&] { reader.event_ = nullptr; });
  action = evt->GetAction();
  x = reader.GetX(0);
  y = reader.GetY(0);
  if (!evt->IsMousePointer()) y += static_cast<float>(surface->GetTouchOffset());
  deltaX = reader.GetDeltaX(0);
  deltaY = reader.GetDeltaY(0);
  deltaTime = reader.GetDeltaTime(0);
  pointerCount = evt->GetPointerCount();
  if (pointerIds.IsNull() || pointerIds.Length() != pointerCount) {
    pointerIds = Array<int32_t>(pointerCount);
    pointerPos = Array<float>(pointerCount * POS_STRIDE);
    pointerDelta = Array<float>(pointerCount * DELTA_STRIDE);
  }
  for (int32_t i = 0; i < pointerCount; ++i) {
    pointerIds[i] = evt->GetPointerId(i);
    pointerPos[i * POS_STRIDE] = reader.GetX(i);
    pointerPos[i * POS_STRIDE + 1] = reader.GetY(i);
    pointerDelta[i * DELTA_STRIDE] = reader.GetDeltaX(i);
    pointerDelta[i * DELTA_STRIDE + 1] = reader.GetDeltaY(i);
    pointerDelta[i * DELTA_STRIDE + 2] = reader.GetDeltaTime(i);
  }
  isMousePointer = evt->IsMousePointer();
  isRightClick = evt->isRightClick;
}

void SurfaceBase::MotionEventRecord::Copy(Ptr<SurfaceBase>, Ptr<MotionEventRecord> record) {
  action = record->action;
  x = record->x;
  y = record->y;
  deltaX = record->deltaX;
  deltaY = record->deltaY;
  deltaTime = record->deltaTime;
  pointerCount = record->pointerCount;
  CopyInto(pointerIds, record->pointerIds);
  CopyInto(pointerPos, record->pointerPos);
  CopyInto(pointerDelta, record->pointerDelta);
  isMousePointer = record->isMousePointer;
  isRightClick = record->isRightClick;
}

// ---- construction ----

SurfaceBase::SurfaceBase()
    : start_(New<MotionEventRecord>()),
      last_(New<MotionEventRecord>()),
      last2_(New<MotionEventRecord>()) {}

// ---- registration ----

bool SurfaceBase::GetRegistTouch() {
  if (registTouch_) return true;
  Ptr<ui::Graphics> g = ui::Graphics::GetCurrent();
  return g && !g->IsGUI();
}

void SurfaceBase::BeginTouchRegist(Ptr<ui::Graphics>) {
  for (const Ref<TouchComponent>& c : componentBuffer_) {
    if (c->hasCount < 1) c->isLock = false;
  }
  auto lock = [](Ptr<TouchComponent> c) {
    if (!c) return;
    c->isLock = true;
    if (c->option) c->option->Lock = true;
  };
  for (const Ref<TouchComponent>& c : components_) lock(c);
  for (const Ref<TouchPoint>& p : startTouchList_) lock(p->component);
  for (const Ref<TouchPoint>& p : lastTouchList_) lock(p->component);
  registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Ptr<ui::Graphics>) { registTouch_ = false; }
void SurfaceBase::SetTouchRegistEnable(bool enable) { registTouch_ = enable; }

Ptr<TouchComponent> SurfaceBase::AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width,
                                                   int32_t height, int32_t value,
                                                   Ptr<TouchOption> option) {
  // The area as it stands when the component takes it, held until the next registration.
  auto place = [&](Ptr<TouchComponent> c) {
    c->surface_ = Ref<SurfaceBase>(this);
    c->id = id;
    c->x = x;
    c->y = y;
    c->width = width;
    c->height = height;
    c->value = value;
    c->option = option;
    c->isLock = true;
  };
  if (id == scrollBgComponent_) {
    constexpr int32_t DEFAULT_STEP = 1;
    const int32_t step = option && !option->args.IsNull() && option->args.Length() > 0
                             ? option->args[0]
                             : DEFAULT_STEP;
    const int32_t horizontal = width > height ? 1 : 0;
    if (!option) option = New<TouchOption>();
    option->args = Array<int32_t>::Of({step, horizontal});
    if (touch_) {
      // The background takes no touches while the surface is touched.
      Ref<TouchComponent> c = New<TouchComponent>();
      place(c);
      return c;
    }
    if (Ptr<TouchComponent> bar = GetScrollBarComponent()) {
      if (width < height) {
        x = bar->x;
        width = bar->width;
      } else {
        y = bar->y;
        height = bar->height;
      }
    }
  }
  if (!GetRegistTouch()) return nullptr;
  Ptr<TouchComponent> c;
  for (const Ref<TouchComponent>& candidate : componentBuffer_) {
    if (!candidate->isLock) {
      c = candidate;
      break;
    }
  }
  if (!c) {
    componentBuffer_.push_back(New<TouchComponent>());
    c = componentBuffer_.back();
  }
  c->Init();
  if (Ptr<ui::Graphics::StretchArea> stretch = ui::Graphics::GetStretchArea()) {
    x = static_cast<int32_t>(stretch->scale * static_cast<float>(x) +
                             static_cast<float>(stretch->x));
    width = static_cast<int32_t>(stretch->scale * static_cast<float>(width));
  }
  place(c);
  AddTouchComponent(c);
  return c;
}

Ptr<TouchComponent> SurfaceBase::AddTouchComponent(Ptr<TouchComponent> component) {
  if (!GetRegistTouch()) return nullptr;
  if (CanRegistComponent()) components_.push_back(component);
  return component;
}

bool SurfaceBase::ExistTouchComponent(Ptr<TouchComponent> component) {
  const int64_t key = component->GetKey();
  return std::any_of(components_.begin(), components_.end(),
                     [key](const Ref<TouchComponent>& c) { return c->GetKey() == key; });
}

void SurfaceBase::ClearTouchComponent() { components_.clear(); }

Ptr<TouchComponent> SurfaceBase::GetComponent(int32_t id, int32_t value) {
  for (const Ref<TouchComponent>& c : components_) {
    if (c->id == id && c->value == value) return c;
  }
  return nullptr;
}

Ptr<TouchComponent> SurfaceBase::GetComponentId(int32_t id) {
  for (const Ref<TouchComponent>& c : components_) {
    if (c->id == id) return c;
  }
  return nullptr;
}

bool SurfaceBase::CanForceRegistTouch() {
  Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  return CanForceRegistTouch(forms ? forms->GetCurrentForm() : nullptr);
}

void SurfaceBase::RegistTouchEventHook(Ptr<form::FormBase> form, TouchEventMethod method) {
  touchEventHooks_.push_back(TouchEventHook{form, std::move(method)});
}

void SurfaceBase::UnregistTouchEventHook(Ptr<form::FormBase> form) {
  for (size_t i = touchEventHooks_.size(); i-- > 0;) {
    if (touchEventHooks_[i].form_.Get() == form) {
      touchEventHooks_.erase(touchEventHooks_.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

// ---- motion entry ----

void SurfaceBase::OnReceiveTouchEvent(Ptr<MotionEvent> evt) {
  std::lock_guard<std::recursive_mutex> guard(OnReceiveTouchEvent_lock1);
  if (!onReceiveTouchEvent_tmp) onReceiveTouchEvent_tmp = New<MotionEventRecord>();
  onReceiveTouchEvent_tmp->Copy(this, evt);
  OnReceiveTouchEvent(Ptr<MotionEventRecord>(onReceiveTouchEvent_tmp));
}

void SurfaceBase::OnReceiveTrackballEvent(Ptr<MotionEvent>) {
  std::lock_guard<std::recursive_mutex> guard(OnReceiveTrackballEvent_lock);
}

void SurfaceBase::ClearTouchEvent() {
  const std::string name = typeid(*this).name();
  if (name.find("Pad") != std::string::npos) return;
  invalidTouchFrames_ = INVALID_FRAMES_AFTER_CLEAR;
  clearTouchEvent_ = true;
}

// ---- touch state ----

bool SurfaceBase::CheckTouch(int32_t id, int32_t value) {
  return IsDown(touchDownComponent_, id, value) ||
         CheckTouchKey(lastTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckTouch(int32_t id) {
  return IsDown(touchDownComponent_, id) || CheckTouchId(lastTouchList_, id);
}

bool SurfaceBase::CheckFirstTouch(int32_t id, int32_t value) {
  return IsDown(touchDownComponent_, id, value) ||
         CheckTouchKey(startTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckFirstTouch(int32_t id) {
  return IsDown(touchDownComponent_, id) || CheckTouchId(startTouchList_, id);
}

int32_t SurfaceBase::SearchTouchKey(const std::vector<Ref<TouchPoint>>& list, int64_t key) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->key == key) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t SurfaceBase::SearchTouchId(const std::vector<Ref<TouchPoint>>& list, int32_t id) {
  // Areas remember no UI component yet, so every point matches the current one (none).
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->id == id && !(list[i]->component && list[i]->component->component)) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// ---- event queries ----

namespace {

template <typename Match>
Ptr<TouchEvent> FirstEvent(const std::vector<Ref<TouchEvent>>& events, int32_t type, Match match) {
  for (const Ref<TouchEvent>& e : events) {
    if ((type == -1 || e->type == type) && e->component && match(e->component)) return e;
  }
  return nullptr;
}

template <typename Match>
std::vector<Ref<TouchEvent>> AllEvents(const std::vector<Ref<TouchEvent>>& events, int32_t type,
                                       Match match) {
  std::vector<Ref<TouchEvent>> found;
  for (const Ref<TouchEvent>& e : events) {
    if ((type == -1 || e->type == type) && e->component && match(e->component)) {
      found.push_back(e);
    }
  }
  return found;
}

}  // namespace

Ptr<TouchEvent> SurfaceBase::GetTouchEventId(int32_t id, int32_t type) {
  return FirstEvent(touchEvents_, type, [id](Ptr<TouchComponent> c) { return c->id == id; });
}
Ptr<TouchEvent> SurfaceBase::GetTouchEventKey(int64_t key, int32_t type) {
  return FirstEvent(touchEvents_, type,
                    [key](Ptr<TouchComponent> c) { return c->GetKey() == key; });
}
Ptr<TouchEvent> SurfaceBase::GetTouchEventFlag(int32_t flag, int32_t type) {
  return FirstEvent(touchEvents_, type, [flag](Ptr<TouchComponent> c) { return c->Check(flag); });
}
std::vector<Ref<TouchEvent>> SurfaceBase::GetTouchEventsId(int32_t id, int32_t type) {
  return AllEvents(touchEvents_, type, [id](Ptr<TouchComponent> c) { return c->id == id; });
}
std::vector<Ref<TouchEvent>> SurfaceBase::GetTouchEventsKey(int64_t key, int32_t type) {
  return AllEvents(touchEvents_, type, [key](Ptr<TouchComponent> c) { return c->GetKey() == key; });
}
std::vector<Ref<TouchEvent>> SurfaceBase::GetTouchEventsFlag(int32_t flag, int32_t type) {
  return AllEvents(touchEvents_, type, [flag](Ptr<TouchComponent> c) { return c->Check(flag); });
}

// ---- hit tests and coordinates ----

bool SurfaceBase::CheckTouchComponent(Ptr<TouchComponent> c, float x, float y) {
  const float s = scaleRatio_ / PERCENT;
  const auto lx = static_cast<int32_t>((x - static_cast<float>(x_)) / s);
  const auto ly = static_cast<int32_t>((y - static_cast<float>(y_)) / s);
  return CheckHitPointRect(static_cast<float>(lx), static_cast<float>(ly), static_cast<float>(c->x),
                           static_cast<float>(c->y), static_cast<float>(c->width),
                           static_cast<float>(c->height));
}

namespace {

int32_t GameSize(int32_t size, float scaleRatio, Ptr<ui::Graphics> g) {
  const auto n =
      static_cast<int32_t>(static_cast<float>(size) * PERCENT / scaleRatio + GAME_SIZE_ROUNDING);
  if (!g || g->GetScale() == scaleRatio) return n;
  return static_cast<int32_t>(static_cast<float>(n) * PERCENT /
                              (g->GetScale() * PERCENT / scaleRatio));
}

}  // namespace

int32_t SurfaceBase::GetGameWidth() { return GameSize(width_, scaleRatio_, graphics_); }
int32_t SurfaceBase::GetGameHeight() { return GameSize(height_, scaleRatio_, graphics_); }

int32_t SurfaceBase::GetTouchOffset() {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  if (!app || !app->TouchOffset()) return 0;
  const float dpi = static_cast<float>(util::DisplayMetrics::DensityDPI);
  return static_cast<int32_t>(dpi * static_cast<float>(touchOffset_) / REFERENCE_DPI *
                              app->GetResolutionScaleRatio() / PERCENT);
}

Array<int32_t> SurfaceBase::ScreenTouchToLocal(float x, float y) {
  const float s = scaleRatio_ / PERCENT;
  y += static_cast<float>(GetTouchOffset());
  screenTouchToLocal_result[0] = static_cast<int32_t>((x - static_cast<float>(x_)) / s);
  screenTouchToLocal_result[1] = static_cast<int32_t>((y - static_cast<float>(y_)) / s);
  return screenTouchToLocal_result;
}

Array<int32_t> SurfaceBase::LocalTouchToScreen(float x, float y) {
  const float s = scaleRatio_ / PERCENT;
  localTouchToScreen_result[0] = static_cast<int32_t>(x * s + static_cast<float>(x_));
  localTouchToScreen_result[1] =
      static_cast<int32_t>(y * s + static_cast<float>(y_) - static_cast<float>(GetTouchOffset()));
  return localTouchToScreen_result;
}

type::Point SurfaceBase::GetMouseCursor() {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  if (!app) return type::Point::Null;
  const type::Point m = app->GetMouseCursor();
  if (m.IsEmpty()) return m;
  auto local = [this](int32_t v, int32_t origin) {
    return static_cast<int32_t>(static_cast<float>(v - origin) * PERCENT / scaleRatio_);
  };
  return type::Point(local(m.X, x_), local(m.Y, y_), m.H);
}

type::Point SurfaceBase::GetMouseCursor(int32_t viewX, int32_t viewY, int32_t cursorX,
                                        int32_t cursorY, int32_t camX, int32_t camY, int32_t zoom) {
  constexpr int32_t FULL = 100;
  if (host::input::GetMouseButton(host::input::kLeftButton)) return type::Point::Null;
  const type::Point m = GetMouseCursor();
  if (m.IsEmpty()) return type::Point(cursorX, cursorY, 0);
  return type::Point(camX + (m.X - viewX) * FULL / zoom, camY + (m.Y - viewY) * FULL / zoom, 0);
}

std::array<int32_t, 2> SurfaceBase::LocalOf(Ptr<MotionEventRecord> record) {
  if (!record || record->IsEmpty()) return {0, 0};
  const float s = scaleRatio_ / PERCENT;
  return {static_cast<int32_t>((record->x - static_cast<float>(x_)) / s),
          static_cast<int32_t>((record->y - static_cast<float>(y_)) / s)};
}

// ---- drawing ----

void SurfaceBase::OnDraw(Ptr<ui::Graphics> g) {
  graphics_ = g;
  windowsScaleBackup_.clear();
  windowsScaleGraphics_.clear();
  try {
    Draw(g);
  } catch (...) {
    graphics_ = nullptr;
    windowsScaleBackup_.clear();
    windowsScaleGraphics_.clear();
    throw;
  }
  graphics_ = nullptr;
  windowsScaleBackup_.clear();
  windowsScaleGraphics_.clear();
}

void SurfaceBase::BeginWindow(Ptr<ui::Graphics> g) {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  if (!app) return;
  const Array<int32_t> view = app->GetViewport();
  BeginWindow(g, view[0], view[1]);
}

void SurfaceBase::BeginWindow(Ptr<ui::Graphics> g, int32_t viewWidth, int32_t viewHeight) {
  constexpr int32_t FULL = 100;
  const int32_t rw = viewWidth == 0 ? 0 : GetGameWidth() * FULL / viewWidth;
  const int32_t rh = viewHeight == 0 ? 0 : GetGameHeight() * FULL / viewHeight;
  const int32_t r = std::min({rw, FULL, rh});
  if (r == FULL) return;
  windowsScaleGraphics_.push_back(g);
  windowsScaleBackup_.push_back(g->GetScale());
  g->Scale(scaleRatio_ * static_cast<float>(r) / PERCENT);
}

void SurfaceBase::EndWindow() {
  if (!IsWindowMode()) return;
  windowsScaleGraphics_.back()->Scale(windowsScaleBackup_.back());
  windowsScaleGraphics_.pop_back();
  windowsScaleBackup_.pop_back();
}

// ---- scroll components ----

void SurfaceBase::SetScrollComponent(int32_t bgId, Array<int32_t> barIds) {
  scrollBgComponent_ = bgId;
  scrollBarComponents_ = std::move(barIds);
}

Ptr<TouchComponent> SurfaceBase::GetScrollBarComponent() {
  if (scrollBarComponents_.IsNull()) return nullptr;
  for (const Ref<TouchComponent>& c : components_) {
    for (int32_t id : scrollBarComponents_) {
      if (c->id == id) return c;
    }
  }
  return nullptr;
}

Ptr<TouchComponent> SurfaceBase::GetScrollBgComponent() {
  return GetComponentId(scrollBgComponent_);
}

}  // namespace selka::tessel::surface
