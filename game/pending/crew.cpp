// The bodies of what the rest of the game calls of the crew members before they are built.

#include "game/model/actors/crew.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;

int32_t Crew::GetJobChangeNum() { NotBuilt("Crew::GetJobChangeNum"); }
void Crew::DrawKnowMater(Ptr<Graphics>, int32_t, int32_t, int32_t, bool) {
  NotBuilt("Crew::DrawKnowMater");
}
void Crew::DrawReaderStar(Ptr<Graphics>, int32_t, int32_t) { NotBuilt("Crew::DrawReaderStar"); }
bool Crew::IsEnemyLvLimitBreak() { NotBuilt("Crew::IsEnemyLvLimitBreak"); }
int32_t Crew::GetMotionMaxFrame(int32_t) { NotBuilt("Crew::GetMotionMaxFrame"); }
void Crew::SaveBase(Ptr<java::io::DataOutputStream>) { NotBuilt("Crew::SaveBase"); }
void Crew::LoadBase(Ptr<java::io::DataInputStream>, Ptr<Human>) { NotBuilt("Crew::LoadBase"); }
void Crew::PackSendDataBase(Ptr<java::io::DataOutputStream>) { NotBuilt("Crew::PackSendDataBase"); }
void Crew::UnPackReceiveDataBase(Ptr<java::io::DataInputStream>) {
  NotBuilt("Crew::UnPackReceiveDataBase");
}

}  // namespace marrowtide::game
