// The screens that the play-through opens, as the game hands them over at start-up.

#include "game/model/player/player/hooks.h"

namespace marrowtide::game {

PlayerHooks& PlayerHooks::Get() {
  static PlayerHooks screens;
  return screens;
}

}  // namespace marrowtide::game
