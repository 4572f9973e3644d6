// The making of an empty campaign log.

#include "game/model/player/campaign_log.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

CampaignLog::CampaignLog() : log_(New<java::util::Vector<Array<int32_t>>>()) {}

}  // namespace marrowtide::game
