// The rules of every crew member that ask the game beyond the member: the jobs its knowledge
// opens, and when an enemy's level breaks the limit of its equipment.

#include "game/config/my_config.h"
#include "game/data/job.h"
#include "game/model/actors/crew.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using main::AppData;

int32_t Crew::GetJobChangeNum() {
  if (type_ != TYPE_HUMAN) return 0;
  int32_t open = 0;
  for (Ptr<data::Job> job : AppData::GetInstance()->jobList_) {
    if (job->CheckJobChange(knowLv_)) ++open;
  }
  return open;
}

bool Crew::IsEnemyLvLimitBreak() {
  if (GetLv() >= config::MyConfig::ENEMY_LV_LIMIT_BREAK) return true;
  Ptr<Player> player = AppData::GetInstance()->player_;
  return player != nullptr && player->IsHardMode();
}

}  // namespace marrowtide::game
