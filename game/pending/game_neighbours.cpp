// What the game state calls of the crew, the player and the net battle before those are built.

#include "game/actors/character.h"
#include "game/actors/human.h"
#include "game/actors/merchant.h"
#include "game/battle/net_battle_data.h"
#include "game/player/campaign_log.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Lets callers link against the net battle record, the campaign log, the merchant and the crew
// queries, with bodies that only raise through NotBuilt. Packing and saving produce no bytes, and
// unpacking and loading consume none.
Array<int8_t> NetBattleData::PackData() { NotBuilt("NetBattleData::PackData"); }
void NetBattleData::UnPackData(const Array<int8_t>&) { NotBuilt("NetBattleData::UnPackData"); }
String NetBattleData::GetName() { NotBuilt("NetBattleData::GetName"); }

void CampaignLog::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("CampaignLog::Save"); }
void CampaignLog::Load(Ptr<java::io::DataInputStream>) { NotBuilt("CampaignLog::Load"); }

void Merchant::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Merchant::Save"); }
void Merchant::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Merchant::Load"); }

bool Human::IsForce() { NotBuilt("Human::IsForce"); }
// Returns a plain Object pointer, so callers must convert it themselves; here they get no pointer
// at all, not a null one.
Ptr<Object> Human::GetCrew() { NotBuilt("Human::GetCrew"); }
bool Character::IsCarpenter() { NotBuilt("Character::IsCarpenter"); }

}  // namespace marrowtide::game
