// The bodies of what the rest of the game calls of the eggs before they are built.

#include "game/model/player/egg.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void Egg::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Egg::Load"); }
Ref<Egg> Egg::CreateEgg(int32_t) { NotBuilt("Egg::CreateEgg"); }
void Egg::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Egg::Draw");
}

}  // namespace marrowtide::game
