// The bodies of what the rest of the game calls of the campaign log before it is built.

#include "game/model/player/campaign_log.h"
#include "library/core/exception.h"

namespace marrowtide::game {

CampaignLog::CampaignLog(int64_t, const String&, Ptr<java::util::Vector<data::Campaign>>,
                         const Array<int8_t>&) {
  NotBuilt("CampaignLog::CampaignLog");
}
String CampaignLog::GetTime() { NotBuilt("CampaignLog::GetTime"); }
String CampaignLog::Format(int32_t) { NotBuilt("CampaignLog::Format"); }
void CampaignLog::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("CampaignLog::Save"); }
void CampaignLog::Load(Ptr<java::io::DataInputStream>) { NotBuilt("CampaignLog::Load"); }

void CampaignFriend::Pack(Ptr<java::io::DataOutputStream>, int32_t, const Array<int8_t>&,
                          const String&, int32_t) {
  NotBuilt("CampaignFriend::Pack");
}
Ref<CampaignFriend> CampaignFriend::UnPack(Ptr<java::io::DataInputStream>) {
  NotBuilt("CampaignFriend::UnPack");
}

}  // namespace marrowtide::game
