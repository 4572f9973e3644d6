// The bodies of what the rest of the game calls of the visiting merchants before they are built.

#include "game/model/actors/merchant.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void Merchant::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Merchant::Save"); }
void Merchant::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Merchant::Load"); }
void Merchant::DeserializeFinal() { NotBuilt("Merchant::DeserializeFinal"); }

}  // namespace marrowtide::game
