// The bodies of what the rest of the game calls of the campaign log before it is built.

#include "game/model/player/campaign_log.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void CampaignLog::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("CampaignLog::Save"); }
void CampaignLog::Load(Ptr<java::io::DataInputStream>) { NotBuilt("CampaignLog::Load"); }

}  // namespace marrowtide::game
