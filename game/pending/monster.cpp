// The bodies of what the rest of the game calls of the monsters before they are built.

#include "game/model/actors/monster.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void Monster::LoadTakeData(Ptr<java::io::DataInputStream>) { NotBuilt("Monster::LoadTakeData"); }
int32_t Monster::GetParam(int32_t) { NotBuilt("Monster::GetParam"); }

}  // namespace marrowtide::game
