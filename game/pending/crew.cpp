// The bodies of what the rest of the game calls of the crew members before they are built.

#include "game/model/actors/crew.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;

String Crew::GetName() { NotBuilt("Crew::GetName"); }
int32_t Crew::GetLv() { NotBuilt("Crew::GetLv"); }
int32_t Crew::GetKnowLvExp(int32_t) { NotBuilt("Crew::GetKnowLvExp"); }
bool Crew::IsKnowLvMax(int32_t) { NotBuilt("Crew::IsKnowLvMax"); }
void Crew::AddKnowExp(int32_t, int32_t) { NotBuilt("Crew::AddKnowExp"); }
int32_t Crew::GetJobChangeNum() { NotBuilt("Crew::GetJobChangeNum"); }
void Crew::DrawKnowMater(Ptr<Graphics>, int32_t, int32_t, int32_t, bool) {
  NotBuilt("Crew::DrawKnowMater");
}
int32_t Crew::GetRacialLv(int32_t) { NotBuilt("Crew::GetRacialLv"); }
int32_t Crew::GetReaderLv() { NotBuilt("Crew::GetReaderLv"); }
bool Crew::IsReaderLvMax() { NotBuilt("Crew::IsReaderLvMax"); }
void Crew::AddReaderLv() { NotBuilt("Crew::AddReaderLv"); }
void Crew::DrawReaderStar(Ptr<Graphics>, int32_t, int32_t) { NotBuilt("Crew::DrawReaderStar"); }
void Crew::AddBattleHP(int32_t) { NotBuilt("Crew::AddBattleHP"); }
void Crew::AddDamage(int32_t) { NotBuilt("Crew::AddDamage"); }
void Crew::AddBattleSP(int32_t) { NotBuilt("Crew::AddBattleSP"); }
void Crew::UseBattleSP(int32_t) { NotBuilt("Crew::UseBattleSP"); }
void Crew::UseWorkPow(int32_t) { NotBuilt("Crew::UseWorkPow"); }
bool Crew::IsDead() { NotBuilt("Crew::IsDead"); }
int32_t Crew::GetHPRatio() { NotBuilt("Crew::GetHPRatio"); }
int32_t Crew::GetMPRatio() { NotBuilt("Crew::GetMPRatio"); }
bool Crew::IsDying() { NotBuilt("Crew::IsDying"); }
bool Crew::IsFewMP() { NotBuilt("Crew::IsFewMP"); }
bool Crew::IsHPMax() { NotBuilt("Crew::IsHPMax"); }
bool Crew::IsRequestRecovery() { NotBuilt("Crew::IsRequestRecovery"); }
int32_t Crew::GetHPMax() { NotBuilt("Crew::GetHPMax"); }
int32_t Crew::GetMPMax() { NotBuilt("Crew::GetMPMax"); }
void Crew::AddParam(int32_t, int32_t) { NotBuilt("Crew::AddParam"); }
int32_t Crew::GetAddParam(int32_t) { NotBuilt("Crew::GetAddParam"); }
bool Crew::IsLvMax() { NotBuilt("Crew::IsLvMax"); }
bool Crew::IsEnemyLvLimitBreak() { NotBuilt("Crew::IsEnemyLvLimitBreak"); }
void Crew::SetName(const String&) { NotBuilt("Crew::SetName"); }
int32_t Crew::GetMotionToSeb(int32_t) { NotBuilt("Crew::GetMotionToSeb"); }
int32_t Crew::GetMotionMaxFrame(int32_t) { NotBuilt("Crew::GetMotionMaxFrame"); }
void Crew::DrawSearch(Ptr<Graphics>, float, float, int32_t, int32_t) {
  NotBuilt("Crew::DrawSearch");
}
void Crew::SaveBase(Ptr<java::io::DataOutputStream>) { NotBuilt("Crew::SaveBase"); }
void Crew::LoadBase(Ptr<java::io::DataInputStream>, Ptr<Human>) { NotBuilt("Crew::LoadBase"); }
void Crew::PackSendDataBase(Ptr<java::io::DataOutputStream>) { NotBuilt("Crew::PackSendDataBase"); }
void Crew::UnPackReceiveDataBase(Ptr<java::io::DataInputStream>) {
  NotBuilt("Crew::UnPackReceiveDataBase");
}

}  // namespace marrowtide::game
