/*
 * Holds the one VoyageHooks object, created on first use and shared.
 */
#include "game/model/world/world_vehicle/hooks.h"

namespace marrowtide::game {

VoyageHooks& VoyageHooks::Get() {
  static VoyageHooks hooks;
  return hooks;
}

}  // namespace marrowtide::game
