#include "game/surface/surface_manager.h"

#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"

namespace marrowtide::surface {

Ref<GameView> SurfaceManager::view_;
Ref<GamePad> SurfaceManager::gpad_;

}  // namespace marrowtide::surface
