// The canvas's touch intake: the engine's fingers become motion events for every touch surface,
// and a short ripple marks where a touch went down.

#include <array>
#include <vector>

#include "host/app/app.h"
#include "host/input/input.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/media/zudovave.h"
#include "library/platform/display_metrics.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

namespace {

using common::cfg::Config;
using surface::MotionEvent;

constexpr int32_t FIRST_TAKEN_FRAME = 11;
constexpr int32_t DEBUG_CANCEL_FINGERS = 3;
constexpr int32_t POINTER_BIT = 256;
constexpr int32_t POINTER_BITS = 32;
constexpr int32_t STATUS_BAR_ENGINE_VERSION = 540;
constexpr int32_t STATUS_BAR_LAST_SDK = 25;
constexpr float STATUS_BAR_DP = 25;
constexpr size_t TOUCHEFFECT_WORK_X = 0;
constexpr size_t TOUCHEFFECT_WORK_Y = 1;
constexpr size_t TOUCHEFFECT_WORK_FRAME = 2;
// A finger's record from frame to frame: where it was last, and how far it moved.
constexpr size_t FINGER_LAST_X = 0;
constexpr size_t FINGER_LAST_Y = 1;
constexpr size_t FINGER_MOVE_X = 2;
constexpr size_t FINGER_MOVE_Y = 3;

// One touch as a motion event carries it: {id, x, y} and {dx, dy, dt}.
struct FingerReport {
  int32_t id;
  int32_t x;
  int32_t y;
  float dx;
  float dy;
  float dt;
};

Ref<MotionEvent> MakeEvent(int32_t action, const std::vector<FingerReport>& fingers) {
  const auto n = static_cast<int32_t>(fingers.size());
  Array<int32_t> ids(n);
  Array<float> pos(n * 2);
  Array<float> delta(n * 3);
  for (int32_t i = 0; i < n; ++i) {
    const FingerReport& f = fingers[static_cast<size_t>(i)];
    ids[i] = f.id;
    pos[i * 2] = static_cast<float>(f.x);
    pos[i * 2 + 1] = static_cast<float>(f.y);
    delta[i * 3] = f.dx;
    delta[i * 3 + 1] = f.dy;
    delta[i * 3 + 2] = f.dt;
  }
  return New<MotionEvent>(action, ids, pos, delta, false);
}

int32_t PointerBits(int32_t action, const std::vector<FingerReport>& fingers) {
  uint32_t bits = static_cast<uint32_t>(action);
  for (const FingerReport& f : fingers) {
    bits |= static_cast<uint32_t>(POINTER_BIT) << (static_cast<uint32_t>(f.id) % POINTER_BITS);
  }
  return static_cast<int32_t>(bits);
}

// Android builds lose the status bar's height in finger positions on some older systems.
float StatusBarCorrection(Ptr<Canvas> canvas) {
  if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID) return 0;
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (native::SelkaPlugin::GetTesselVarsion() < STATUS_BAR_ENGINE_VERSION ||
      native::SelkaPlugin::GetSDK() > STATUS_BAR_LAST_SDK || canvas->IsFullscreen() ||
      canvas->GetStatusBarPosition() != 0 || host::ScreenWidth() >= host::ScreenHeight() ||
      (app && app->IsIllegalHiddenStatusBar())) {
    return 0;
  }
  return STATUS_BAR_DP * util::DisplayMetrics::Density;
}

void SendFingers(Canvas& canvas, const std::vector<FingerReport>& downs,
                 const std::vector<FingerReport>& moves, const std::vector<FingerReport>& ups,
                 const std::vector<FingerReport>& cancels);

}  // namespace

bool Canvas::OnTouchEvent(Ptr<surface::MotionEvent> evt) {
  if (!surfaceManager_) return true;
  std::vector<Ref<surface::SurfaceBase>>& surfaces = surfaceManager_->surfaceList_;
  for (size_t i = surfaces.size(); i-- > 0;) surfaces[i]->OnReceiveTouchEvent(evt);
  return true;
}

bool Canvas::OnTrackballEvent(Ptr<surface::MotionEvent> evt) {
  if (!surfaceManager_) return true;
  std::vector<Ref<surface::SurfaceBase>>& surfaces = surfaceManager_->surfaceList_;
  for (size_t i = surfaces.size(); i-- > 0;) surfaces[i]->OnReceiveTrackballEvent(evt);
  return true;
}

void Canvas::OnInputUpdate() {
  namespace in = host::input;
  const int32_t count = in::TouchCount();
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (invalidTouch_ || count == 0 || !app || app->GetTotalFrames() < FIRST_TAKEN_FRAME ||
      touchCancel_) {
    return;
  }
  const int32_t screenHeight = host::ScreenHeight();
  const float statusBar = StatusBarCorrection(this);
  std::vector<FingerReport> downs, moves, ups, cancels;
  for (int32_t i = 0; i < count; ++i) {
    const in::Touch t = in::GetTouch(i);
    const float ex = t.position.x;
    const float ey = t.position.y - statusBar;
    // The engine reports no time per touch; speeds are then 0.
    const float dt = 0;
    FingerReport f{
        t.fingerId,        static_cast<int32_t>(ex), screenHeight - static_cast<int32_t>(ey),
        t.deltaPosition.x, t.deltaPosition.y,        dt};
    if (t.phase == in::TouchPhase::kBegan) onTouchPointer_[t.fingerId] = {0, 0, 0, 0};
    auto record = onTouchPointer_.find(t.fingerId);
    if (record != onTouchPointer_.end()) {
      std::array<float, 4>& r = record->second;
      if (f.dx * f.dx + f.dy * f.dy >= 1) {
        r[FINGER_MOVE_X] = f.dx;
        r[FINGER_MOVE_Y] = f.dy;
      } else {
        r[FINGER_MOVE_X] = (ex - r[FINGER_LAST_X]) * dt;
        r[FINGER_MOVE_Y] = (ey - r[FINGER_LAST_Y]) * dt;
      }
      r[FINGER_LAST_X] = ex;
      r[FINGER_LAST_Y] = ey;
      f.dx = r[FINGER_MOVE_X];
      f.dy = r[FINGER_MOVE_Y];
    }
    switch (t.phase) {
      case in::TouchPhase::kBegan:
        downs.push_back(f);
        break;
      case in::TouchPhase::kMoved:
        moves.push_back(f);
        break;
      case in::TouchPhase::kEnded:
        ups.push_back(f);
        onTouchPointer_.erase(t.fingerId);
        break;
      case in::TouchPhase::kCanceled:
        cancels.push_back(f);
        onTouchPointer_.erase(t.fingerId);
        break;
      case in::TouchPhase::kStationary:
        break;
    }
  }
  if (Config::DEBUG && count >= DEBUG_CANCEL_FINGERS) {
    // Three fingers cancel the touches of a debug build until every finger has left.
    touchCancel_ = true;
    downs.clear();
    moves.clear();
    ups.clear();
    cancels.clear();
    for (int32_t i = 0; i < count; ++i) {
      const in::Touch t = in::GetTouch(i);
      if (t.phase == in::TouchPhase::kBegan) continue;
      cancels.push_back(FingerReport{t.fingerId, static_cast<int32_t>(t.position.x),
                                     screenHeight - static_cast<int32_t>(t.position.y),
                                     t.deltaPosition.x, t.deltaPosition.y, 0});
      onTouchPointer_.erase(t.fingerId);
    }
  }
  SendFingers(*this, downs, moves, ups, cancels);
}

namespace {

void SendFingers(Canvas& canvas, const std::vector<FingerReport>& downs,
                 const std::vector<FingerReport>& moves, const std::vector<FingerReport>& ups,
                 const std::vector<FingerReport>& cancels) {
  if (!downs.empty()) {
    size_t first = 0;
    if (moves.empty()) {
      canvas.AddTouchEffect(static_cast<float>(downs[0].x), static_cast<float>(downs[0].y));
      canvas.OnTouchEvent(MakeEvent(MotionEvent::ACTION_DOWN, {downs[0]}));
      first = 1;
    }
    std::vector<FingerReport> rest(downs.begin() + static_cast<ptrdiff_t>(first), downs.end());
    if (!rest.empty()) {
      canvas.OnTouchEvent(MakeEvent(PointerBits(MotionEvent::ACTION_POINTER_DOWN, rest), rest));
    }
  }
  if (!moves.empty()) canvas.OnTouchEvent(MakeEvent(MotionEvent::ACTION_MOVE, moves));
  if (!cancels.empty()) canvas.OnTouchEvent(MakeEvent(MotionEvent::ACTION_CANCEL, cancels));
  if (!ups.empty()) {
    const size_t first = moves.empty() ? 1 : 0;
    std::vector<FingerReport> rest(ups.begin() + static_cast<ptrdiff_t>(first), ups.end());
    if (!rest.empty()) {
      canvas.OnTouchEvent(MakeEvent(PointerBits(MotionEvent::ACTION_POINTER_UP, rest), rest));
    }
    if (moves.empty()) canvas.OnTouchEvent(MakeEvent(MotionEvent::ACTION_UP, {ups[0]}));
  }
}

}  // namespace

void Canvas::InitTouchEffect() {
  touchEffects_.clear();
  hasTouchEffects_ = true;
}

void Canvas::AddTouchEffect(float x, float y) {
  if (Config::TOUCH_EFFECT_FPS <= 0 || !hasTouchEffects_) return;
  touchEffects_.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y), 0});
}

void Canvas::DrawTouchEffect(Ptr<Graphics> g) {
  if (Config::TOUCH_EFFECT_FPS < 1 || touchEffects_.empty()) return;
  const int32_t life = Config::TOUCH_EFFECT_FPS / 2;
  for (size_t i = touchEffects_.size(); i-- > 0;) {
    std::array<int32_t, 3>& effect = touchEffects_[i];
    ++effect[TOUCHEFFECT_WORK_FRAME];
    if (effect[TOUCHEFFECT_WORK_FRAME] < life) {
      R::Library::Zudovave::DrawTouchEffect(g, static_cast<float>(effect[TOUCHEFFECT_WORK_X]),
                                            static_cast<float>(effect[TOUCHEFFECT_WORK_Y]),
                                            effect[TOUCHEFFECT_WORK_FRAME], life);
    } else {
      touchEffects_.erase(touchEffects_.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

bool Canvas::IsTouching() { return host::input::TouchCount() > 0; }

void Canvas::CancelTouches() {
  if (surfaceManager_) {
    for (const Ref<surface::SurfaceBase>& s : surfaceManager_->surfaceList_) {
      s->ClearTouchEvent();
      s->touch_ = false;
    }
  }
  namespace in = host::input;
  const int32_t screenHeight = host::ScreenHeight();
  std::vector<FingerReport> cancelled;
  for (int32_t i = 0; i < in::TouchCount(); ++i) {
    const in::Touch t = in::GetTouch(i);
    if (t.phase != in::TouchPhase::kCanceled) continue;
    cancelled.push_back(FingerReport{t.fingerId, static_cast<int32_t>(t.position.x),
                                     screenHeight - static_cast<int32_t>(t.position.y), 0, 0, 0});
    onTouchPointer_.erase(t.fingerId);
  }
  if (!cancelled.empty()) OnTouchEvent(MakeEvent(MotionEvent::ACTION_CANCEL, cancelled));
}

}  // namespace selka::tessel::ui
