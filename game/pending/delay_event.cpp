// The bodies of what the rest of the game calls of the delayed events before it is built.

#include "game/model/player/delay_event.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void DelayEvent::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("DelayEvent::Save"); }
void DelayEvent::Load(Ptr<java::io::DataInputStream>) { NotBuilt("DelayEvent::Load"); }

}  // namespace marrowtide::game
