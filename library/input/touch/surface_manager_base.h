#pragma once

// Owns the application's touch surfaces and runs them as one: lays them out, opens and closes
// touch registration around drawing, draws them in order, runs each update's touch event pass
// across all of them by priority and forwards key notifications. The application derives its
// manager from it, fills the surface list and places the surfaces.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "library/core/core.h"
#include "library/input/touch/surface_base.h"

namespace selka::tessel::surface {

class SurfaceManagerBase : public Object {
 public:
  SurfaceManagerBase() = default;

  virtual void AdjustSurfaceLayout() {}
  std::vector<Ref<SurfaceBase>>& GetSurfaceList() { return surfaceList_; }
  static Ptr<SurfaceBase> GetCurrentSurface() { return currentSurface_.Get(); }

  void DoAdjustSurfaceLayout();
  void DoEvents();
  void ClearTouchComponent();
  void BeginTouchRegist(Ptr<ui::Graphics> g);
  void EndTouchRegist(Ptr<ui::Graphics> g);
  virtual void Draw(Ptr<ui::Graphics> g);
  // A debug view of the registered areas.
  virtual void DrawComponents(Ptr<ui::Graphics> g);
  // {x, y, width, height} of the smallest rectangle holding every surface.
  Array<int32_t> GetBoundingRect();

  void OnKeyDown(int32_t keyBits);
  void OnKeyUp(int32_t keyBits);
  void OnKeyDown(int32_t keyCode, Ptr<ui::KeyEvent> evt);
  void OnKeyUp(int32_t keyCode, Ptr<ui::KeyEvent> evt);

  // Screens do not rotate on this platform.
  void CheckScreenRotation() {}
  void CheckScreenRotation(bool) {}
  void DisposeRotatingBuffer() {}
  bool CheckRotatingBuffer() { return false; }
  bool CheckNativeRotation() { return true; }
  bool IsRotating() { return false; }

  static void SetAutoGLRender(bool use, bool clipEnable) {
    autoGLRender_ = use;
    autoGLRenderClipEnable_ = clipEnable;
  }
  static bool IsAutoGLRender() { return autoGLRender_; }
  static void UpdateAutoSafeArea();
  static int32_t GetAutoSafeArea(int32_t safeIndex);

  // The right mouse button at the screen point falls on an area that accepts right clicks.
  bool CheckTouchRightComponent(int32_t x, int32_t y);

  std::vector<Ref<SurfaceBase>> surfaceList_;
  std::vector<Ref<TouchComponent>> components_;
  int32_t currentPaintRect_ = -1;
  int32_t currentPaintPoint_ = -1;
  // The surface being drawn now; none outside surface drawing.
  static inline Shared<Ref<SurfaceBase>> currentSurface_;
  // Each surface's drawing is wrapped in a batched block.
  static inline std::atomic<bool> autoGLRender_{false};
  static inline std::atomic<bool> autoGLRenderClipEnable_{false};
  Array<int32_t> getBoundingRect_tmp = Array<int32_t>(4);
  static inline Array<int32_t> safeArea_;

 private:
  // Every registered area of every surface, sorted so that the first to touch comes last.
  int32_t CollectSorted(bool processTouchDown);
};

}  // namespace selka::tessel::surface
