// The bodies of what the rest of the game calls of the walking figures before they are built.

#include "game/model/actors/human.h"
#include "library/core/exception.h"

namespace marrowtide::game {

bool Human::IsForce() { NotBuilt("Human::IsForce"); }
Ptr<Object> Human::GetCrew() { NotBuilt("Human::GetCrew"); }
void Human::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Human::Save"); }
void Human::Load(Ptr<java::io::DataInputStream>, int32_t) { NotBuilt("Human::Load"); }
void Human::DeserializeFinal() { NotBuilt("Human::DeserializeFinal"); }

}  // namespace marrowtide::game
