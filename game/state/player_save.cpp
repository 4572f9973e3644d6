// The player's side of the saves, as the game object finds it behind its handle.

#include "game/state/player_save.h"

namespace marrowtide::main {

Array<String> PlayerSave::SEND_PLAY_MODE() {
  static const Array<String> list = Array<String>::Of({u"normal", u"hard", u"nightmare"});
  return list;
}

// The player derives from PlayerSave; the cast goes through the object, so this rank needs no
// more of the player than its name.
Ptr<PlayerSave> PlayerSave::Of(const Ref<game::Player>& player) {
  return Cast<PlayerSave>(Ptr<Object>(player.GetObject()));
}

}  // namespace marrowtide::main
