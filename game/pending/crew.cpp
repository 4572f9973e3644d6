// The bodies of what the rest of the game calls of the crew members before they are built.

#include "game/model/actors/crew.h"
#include "library/core/exception.h"

namespace marrowtide::game {

int32_t Crew::GetLv() { NotBuilt("Crew::GetLv"); }
bool Crew::IsEnemyLvLimitBreak() { NotBuilt("Crew::IsEnemyLvLimitBreak"); }
void Crew::Draw(Ptr<selka::tessel::ui::Graphics>, float, float, float, int32_t, int32_t) {
  NotBuilt("Crew::Draw");
}

}  // namespace marrowtide::game
