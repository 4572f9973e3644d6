// A jingle is a short fanfare that holds the music down while it plays; the application object
// keeps it and brings the music back after it.

#include "game/main/main.h"
#include "game/state/app_data.h"

namespace marrowtide::main {

void AppData::PlayJingle(int32_t jingle) {
  Main::SetJingle(GetSound(jingle), Main::JINGLE_WAIT);
  PlaySe(jingle);
}

}  // namespace marrowtide::main
