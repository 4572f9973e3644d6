#pragma once

// A rectangle of the screen on which screens draw and, while they draw, register touch areas in
// immediate mode. The canvas records every motion into every surface; at the next update the
// surface manager runs one event pass that turns the recorded motions into touch events for the
// areas under the finger. The application's surfaces (game view, pad, banner) derive from it.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "library/core/core.h"
#include "library/core/types/alignment.h"
#include "library/core/types/padding.h"
#include "library/core/types/point.h"
#include "library/input/touch/motion_event.h"
#include "library/input/touch/touch_component.h"

namespace selka::tessel::ui {
class Graphics;
class KeyEvent;
}  // namespace selka::tessel::ui
namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::surface {

class SurfaceBase : public Object {
 public:
  // A surface-owned snapshot of a motion event, reused pass after pass.
  class MotionEventRecord : public Object {
   public:
    static constexpr int32_t EMPTY = -1;
    // Reads the per-pointer values of the motion event being copied.
    class MultiTouch {
     public:
      float GetX(int32_t index) const;
      float GetY(int32_t index) const;
      float GetDeltaX(int32_t index) const;
      float GetDeltaY(int32_t index) const;
      float GetDeltaTime(int32_t index) const;
      Ptr<MotionEvent> event_;
    };
    static inline MultiTouch multiTouch_;

    // A finger's y gets the surface's touch offset; the mouse's does not.
    void Copy(Ptr<SurfaceBase> surface, Ptr<MotionEvent> evt);
    void Copy(Ptr<SurfaceBase> surface, Ptr<MotionEventRecord> record);
    bool IsEmpty() const { return action == EMPTY; }
    void Clear() { action = EMPTY; }

    int32_t GetAction() const { return action; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetDeltaX() const { return deltaX; }
    float GetDeltaY() const { return deltaY; }
    float GetDeltaTime() const { return deltaTime; }
    int32_t GetPointerCount() const { return pointerCount; }
    int32_t GetPointerId(int32_t index) const { return pointerIds[index]; }
    float GetX(int32_t index) const { return pointerPos[index * 2]; }
    float GetY(int32_t index) const { return pointerPos[index * 2 + 1]; }
    float GetDeltaX(int32_t index) const { return pointerDelta[index * 3]; }
    float GetDeltaY(int32_t index) const { return pointerDelta[index * 3 + 1]; }
    float GetDeltaTime(int32_t index) const { return pointerDelta[index * 3 + 2]; }
    bool IsMousePointer() const { return isMousePointer; }
    bool IsRightClick() const { return isRightClick; }

    int32_t action = EMPTY;
    float x = 0;
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;
    float deltaTime = 0;
    int32_t pointerCount = 0;
    Array<int32_t> pointerIds;
    Array<float> pointerPos;
    Array<float> pointerDelta;
    bool isMousePointer = false;
    bool isRightClick = false;
  };

  // A touched area remembered across passes.
  class TouchPoint : public Object {
   public:
    int64_t key = 0;
    int32_t id = 0;
    int32_t value = 0;
    float x = 0;
    float y = 0;
    float dragBaseX = 0;
    float dragBaseY = 0;
    Ref<TouchComponent> component;
  };

  // True passes the event on to the surface, false consumes it.
  using TouchEventMethod = std::function<bool(Ptr<TouchEvent> e)>;
  // The surface links to the screen without holding it: the screen stack holds the screen, and
  // the screen holds the surface.
  struct TouchEventHook {
    Weak<form::FormBase> form_;
    TouchEventMethod method_;
  };

  static constexpr int32_t TOUCH_OFFSET_320DPI = -18;
  static constexpr float CLICK_DISTANCE_SQUARED = 225;

  SurfaceBase();

  // ---- the event pass ----
  virtual void DoBegin();
  virtual void DoEnd();
  virtual bool DoEvent(Ptr<TouchComponent> c);
  virtual void OnTouchEvent(Ptr<TouchEvent> evt) = 0;
  void ProcessTouchDown();
  void TouchDown(int32_t componentId);
  Ptr<TouchEvent> CreateTouchEvent(int32_t type, Ptr<TouchComponent> component);
  Ptr<TouchEvent> CreateTouchEvent(int32_t type) { return CreateTouchEvent(type, nullptr); }
  void OnScrollBg(Ptr<TouchEvent> e);

  // ---- registration ----
  virtual void BeginTouchRegist(Ptr<ui::Graphics> g);
  virtual void EndTouchRegist(Ptr<ui::Graphics> g);
  virtual void SetTouchRegistEnable(bool enable);
  bool GetRegistTouch();
  void SetRegistTouch(bool enable) { registTouch_ = enable; }
  Ptr<TouchComponent> AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width,
                                        int32_t height, int32_t value, Ptr<TouchOption> option);
  // Registers a prepared area; none while registration is closed.
  Ptr<TouchComponent> AddTouchComponent(Ptr<TouchComponent> component);
  // Whether an area with the same key is registered.
  bool ExistTouchComponent(Ptr<TouchComponent> component);
  void ClearTouchComponent();
  int32_t GetComponentLength() const { return static_cast<int32_t>(components_.size()); }
  Ptr<TouchComponent> GetComponent(int32_t index) { return components_.at(index); }
  Ptr<TouchComponent> GetComponent(int32_t id, int32_t value);
  Ptr<TouchComponent> GetComponentId(int32_t id);
  virtual bool CanRegistComponent() { return true; }
  virtual bool CanRegistTouch(Ptr<form::FormBase>) { return true; }
  virtual bool CanForceRegistTouch(Ptr<form::FormBase>) { return false; }
  virtual bool CanRegistComponent(Ptr<form::FormBase>) { return false; }
  // Asks about the form manager's current screen.
  bool CanForceRegistTouch();

  void RegistTouchEventHook(Ptr<form::FormBase> form, TouchEventMethod method);
  void UnregistTouchEventHook(Ptr<form::FormBase> form);

  // ---- motion entry ----
  virtual void OnReceiveTouchEvent(Ptr<MotionEvent> evt);
  void OnReceiveTouchEvent(Ptr<MotionEventRecord> record);
  void OnReceiveTrackballEvent(Ptr<MotionEvent> evt);
  // The next pass ends every touch and two passes ignore motions; pads keep theirs.
  void ClearTouchEvent();

  // ---- touch state ----
  bool IsTouch() const { return touch_; }
  bool IsMultiTouchEnable() const { return multiTouchEnable_; }
  Ptr<MotionEventRecord> GetLast() { return last_; }
  bool CheckTouch(int32_t id, int32_t value);
  bool CheckTouch(int32_t id);
  bool CheckFirstTouch(int32_t id, int32_t value);
  bool CheckFirstTouch(int32_t id);
  static int32_t SearchTouchKey(const std::vector<Ref<TouchPoint>>& list, int64_t key);
  static bool CheckTouchKey(const std::vector<Ref<TouchPoint>>& list, int64_t key) {
    return SearchTouchKey(list, key) >= 0;
  }
  static int32_t SearchTouchId(const std::vector<Ref<TouchPoint>>& list, int32_t id);
  static bool CheckTouchId(const std::vector<Ref<TouchPoint>>& list, int32_t id) {
    return SearchTouchId(list, id) >= 0;
  }

  // ---- events still to come in this pass ----
  Ptr<TouchEvent> GetTouchEventId(int32_t id, int32_t type = -1);
  Ptr<TouchEvent> GetTouchEventKey(int64_t key, int32_t type = -1);
  Ptr<TouchEvent> GetTouchEventFlag(int32_t flag, int32_t type = -1);
  std::vector<Ref<TouchEvent>> GetTouchEventsId(int32_t id, int32_t type = -1);
  std::vector<Ref<TouchEvent>> GetTouchEventsKey(int64_t key, int32_t type = -1);
  std::vector<Ref<TouchEvent>> GetTouchEventsFlag(int32_t flag, int32_t type = -1);

  // ---- hit tests and coordinates ----
  static bool CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch) {
    return rcx <= x && x < rcx + rcw && rcy <= y && y < rcy + rch;
  }
  // The screen point (no touch offset) lies in the area.
  bool CheckTouchComponent(Ptr<TouchComponent> c, float x, float y);
  void SetX(int32_t v) { x_ = v; }
  int32_t GetX() const { return x_; }
  void SetY(int32_t v) { y_ = v; }
  int32_t GetY() const { return y_; }
  void SetWidth(int32_t v) { width_ = v; }
  int32_t GetWidth() const { return width_; }
  void SetHeight(int32_t v) { height_ = v; }
  int32_t GetHeight() const { return height_; }
  void SetLocation(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
  }
  void SetSize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
  }
  void SetScaleRatio(float scale) { scaleRatio_ = scale; }
  float GetScaleRatio() const { return scaleRatio_; }

  // ---- bezel-less screens (surface_bezel.cpp) ----
  // The platform reports a bezel-less screen, and the screen is landscape or the surface reaches
  // its bottom.
  bool IsBezelless();
  // The side of the sensor housing, None unless bezel-less.
  type::Alignment GetSensorHousing();
  // What keeps content clear of the housing and of a landscape screen's bottom inset, in the
  // surface's units; all 0 unless bezel-less.
  type::Padding GetBezellessSafeArea();
  virtual int32_t GetGameWidth();
  virtual int32_t GetGameHeight();
  int32_t GetTouchOffset();
  Array<int32_t> ScreenTouchToLocal(float x, float y);
  Array<int32_t> LocalTouchToScreen(float x, float y);
  // The application's mouse cursor in local pixels; the empty point when there is none.
  type::Point GetMouseCursor();
  // The map point under the mouse cursor for a view at (viewX, viewY) showing the map from
  // (camX, camY) at `zoom` percent, or (cursorX, cursorY) without a cursor; the empty point while
  // the left button is held.
  type::Point GetMouseCursor(int32_t viewX, int32_t viewY, int32_t cursorX, int32_t cursorY,
                             int32_t camX, int32_t camY, int32_t zoom);
  virtual int32_t GetMouseWheelMode() { return 0; }
  virtual int32_t GetMouseWheelOrientation() { return 0; }

  // ---- keys, forwarded by the manager ----
  virtual void OnKeyDown(int32_t) {}
  void OnKeyUp(int32_t) {}
  virtual void OnKeyDown(int32_t, Ptr<ui::KeyEvent>) {}
  virtual void OnKeyUp(int32_t, Ptr<ui::KeyEvent>) {}

  // ---- drawing ----
  void OnDraw(Ptr<ui::Graphics> g);
  virtual void Draw(Ptr<ui::Graphics> g) = 0;
  virtual bool IsGameSurface() = 0;
  virtual void RotateClear() = 0;
  // Scales the drawing down to fit the application's viewport.
  void BeginWindow(Ptr<ui::Graphics> g);
  void BeginWindow(Ptr<ui::Graphics> g, int32_t viewWidth, int32_t viewHeight);
  void EndWindow();
  bool IsWindowMode() const {
    return !windowsScaleBackup_.empty() && !windowsScaleGraphics_.empty();
  }

  // ---- scroll components ----
  void SetScrollComponent(int32_t bgId, Array<int32_t> barIds);
  Ptr<TouchComponent> GetScrollBarComponent();
  Ptr<TouchComponent> GetScrollBgComponent();

  std::vector<Ref<TouchComponent>> componentBuffer_;
  std::vector<Ref<TouchComponent>> components_;
  std::vector<Ref<TouchPoint>> startTouchList_;
  std::vector<Ref<TouchPoint>> lastTouchList_;
  std::vector<Ref<TouchPoint>> touchListBuffer_;
  int32_t touchDownComponentId_ = -1;
  bool delayEraseTouchDownComponentId_ = false;
  Ref<TouchComponent> touchDownComponent_;
  bool touch_ = false;
  std::vector<Ref<TouchEvent>> touchEvents_;
  std::vector<Ref<TouchEvent>> taskBuffer_;
  std::array<std::vector<Ref<TouchEvent>>, 2> touchEventBuffer_;
  std::array<int32_t, 2> touchEventBufferNum_{};
  Ref<MotionEventRecord> start_;
  Ref<MotionEventRecord> last_;
  Ref<MotionEventRecord> last2_;
  std::vector<Ref<MotionEventRecord>> delay_;
  int32_t delayNum_ = 0;
  bool lock_ = false;
  bool multiTouchEnable_ = true;
  // The two tracked fingers: x, y, finger id (-1 none).
  std::array<std::array<int32_t, 3>, 2> pinchPointer_{{{0, 0, -1}, {0, 0, -1}}};
  int32_t pinchDistance_ = 0;
  std::array<std::array<int32_t, 2>, 2> pinchStartPoint_{};
  bool pinchStart_ = false;
  // A second finger came down since the touch's first finger did: its release clicks nothing.
  bool multiFingerTouch_ = false;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  // Screen pixels per local pixel, in percent.
  float scaleRatio_ = 100;
  std::vector<float> windowsScaleBackup_;
  std::vector<Ref<ui::Graphics>> windowsScaleGraphics_;
  Ref<ui::Graphics> graphics_;
  Array<int32_t> scrollBarComponents_;
  int32_t scrollBgComponent_ = -1;
  int32_t touchOffset_ = TOUCH_OFFSET_320DPI;
  int32_t lastTouchX = 0;
  int32_t lastTouchY = 0;
  bool registTouch_ = false;
  bool touchCancelOnce = false;
  std::vector<TouchEventHook> touchEventHooks_;
  int32_t invalidTouchFrames_ = 0;
  bool clearTouchEvent_ = false;
  std::recursive_mutex OnReceiveTouchEvent_lock1;
  std::recursive_mutex OnReceiveTouchEvent_lock2;
  std::recursive_mutex OnReceiveTrackballEvent_lock;

  static inline Ref<MotionEventRecord> onReceiveTouchEvent_tmp;
  static inline Array<int32_t> screenTouchToLocal_result = Array<int32_t>(2);
  static inline Array<int32_t> localTouchToScreen_result = Array<int32_t>(2);

 protected:
  // The local position of a record; (0, 0) for none.
  std::array<int32_t, 2> LocalOf(Ptr<MotionEventRecord> record);
  Ptr<TouchPoint> CreateTouchPoint(int64_t key, float x, float y, Ptr<TouchComponent> component);

 private:
  void DragStep(Ptr<TouchComponent> c, Ptr<TouchPoint> q, const std::array<int32_t, 2>& p);
  // False when the pointer has not moved a whole grid step.
  bool GridDragStep(Ptr<TouchComponent> c, Ptr<TouchOption> o, Ptr<TouchPoint> q,
                    const std::array<int32_t, 2>& p);
  void CellDragStep(Ptr<TouchComponent> c, Ptr<TouchOption> o, const std::array<int32_t, 2>& p);
  void AddPinch(Ptr<TouchComponent> c, int32_t mark);
  // Leave (and lost) events for held areas that the pass left.
  void ApplyLeaveRule();
  void CollectPassEvents();
  void AddHeldEvents(int32_t mark);
  void StampPositions();
  const TouchEventHook* ChooseHook();
  void Deliver(const TouchEventHook* hook);
};

}  // namespace selka::tessel::surface
