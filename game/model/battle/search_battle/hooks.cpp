/*
 * Holds the one shared hook set, created on first use.
 */
#include "game/model/battle/search_battle/hooks.h"

namespace marrowtide::game {

BattleHooks& BattleHooks::Get() {
  static BattleHooks hooks;
  return hooks;
}

}  // namespace marrowtide::game
