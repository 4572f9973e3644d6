// The hooks through which the parts of the game in progress write and read their bytes, as the
// model hands them over.

#include "game/state/game_parts.h"

namespace marrowtide::main {

GameParts& GameParts::Get() {
  static GameParts parts;
  return parts;
}

}  // namespace marrowtide::main
