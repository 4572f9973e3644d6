#pragma once

// The game's surface manager: it makes the game surface, the pad and the bottom banner once at
// start-up and lays them out for every drawn frame.

#include <functional>

#include "library/core/object.h"
#include "library/input/touch/surface_manager_base.h"

namespace marrowtide::surface {

class GameView;
class GamePad;
class GameBanner;

class SurfaceManager : public selka::tessel::surface::SurfaceManagerBase {
 public:
  // Makes the manager and the surfaces once; later calls do nothing.
  static void Setup();
  static Ptr<SurfaceManager> GetInstance() { return instance_; }

  // Places the square game surface and the pad for the canvas, its orientation and the room
  // left under the square.
  void AdjustSurfaceLayout() override;
  // Lets the canvas update the advert view and makes sure the service and purchase singletons
  // exist before the layout reads the advert's height.
  void UpdateAdMobView();
  // Makes sure that the service and purchase singletons exist. The service-facing code, which
  // knows them, sets it at start-up.
  static inline std::function<void()> startServices_;
  // The surfaces in order, then the running touch effects over them.
  void Draw(Ptr<selka::tessel::ui::Graphics> g) override;
  // The registered touch areas, while the pad's touch-range view is on and a surface is touched.
  void DrawComponents(Ptr<selka::tessel::ui::Graphics> g) override;
  void SetLayoutMode(bool enable) { layoutMode_ = enable; }
  bool IsLayoutMode() const { return layoutMode_; }

  static Ref<SurfaceManager> instance_;
  static Ref<GameView> view_;
  static Ref<GamePad> gpad_;
  static Ref<GameBanner> gban_;
  // The orientation class at start-up, which the layout keeps.
  bool wide_ = false;
  // Limits the game surface's height to the application's viewport.
  bool layoutMode_ = false;

 private:
  // The pad mode the player chose, or the plain strip without a system save.
  static int32_t SavedPadMode();
};

}  // namespace marrowtide::surface
