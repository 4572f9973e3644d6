// The bodies of what the rest of the game calls of the net battle before it is built.

#include "game/model/battle/net_battle.h"
#include "library/core/exception.h"

namespace marrowtide::game {

NetBattle::NetBattle(Ptr<NetBattleData>) { NotBuilt("NetBattle::NetBattle"); }
NetBattle::NetBattle(Ptr<data::ShipData>) { NotBuilt("NetBattle::NetBattle"); }
bool NetBattle::IsBattleState() { NotBuilt("NetBattle::IsBattleState"); }
bool NetBattle::IsTripleLine() { NotBuilt("NetBattle::IsTripleLine"); }
void NetBattle::AddCommandBattleCommand(int32_t) { NotBuilt("NetBattle::AddCommandBattleCommand"); }
void NetBattle::AddCommandCheerReserveClear() {
  NotBuilt("NetBattle::AddCommandCheerReserveClear");
}
void NetBattle::Init() { NotBuilt("NetBattle::Init"); }
void NetBattle::CreatePlayerForce() { NotBuilt("NetBattle::CreatePlayerForce"); }
void NetBattle::ContinueInit() { NotBuilt("NetBattle::ContinueInit"); }
bool NetBattle::Update(Ptr<form::SubForm>) { NotBuilt("NetBattle::Update"); }
bool NetBattle::_update(Ptr<form::SubForm>) { NotBuilt("NetBattle::_update"); }
int32_t NetBattle::ForceUpdate() { NotBuilt("NetBattle::ForceUpdate"); }
bool NetBattle::Script(Ptr<form::SubForm>) { NotBuilt("NetBattle::Script"); }
void NetBattle::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("NetBattle::Draw");
}
void NetBattle::AddCommandBattleStart() { NotBuilt("NetBattle::AddCommandBattleStart"); }
void NetBattle::AddCommandChangeState(int32_t) { NotBuilt("NetBattle::AddCommandChangeState"); }
void NetBattle::AddCommandStuff(int32_t) { NotBuilt("NetBattle::AddCommandStuff"); }
void NetBattle::AddCommandBattleEnd(int8_t) { NotBuilt("NetBattle::AddCommandBattleEnd"); }
void NetBattle::AddCommandStartTalk() { NotBuilt("NetBattle::AddCommandStartTalk"); }
void NetBattle::AddCommandEndTalk() { NotBuilt("NetBattle::AddCommandEndTalk"); }
void NetBattle::AddCommandBattleItem(int32_t) { NotBuilt("NetBattle::AddCommandBattleItem"); }
int32_t NetBattle::GetTotalForceNum(int32_t) { NotBuilt("NetBattle::GetTotalForceNum"); }
int32_t NetBattle::GetTotalHP(int32_t) { NotBuilt("NetBattle::GetTotalHP"); }
int32_t NetBattle::GetCannonForceNum(int32_t) { NotBuilt("NetBattle::GetCannonForceNum"); }
void NetBattle::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("NetBattle::Save"); }
void NetBattle::Load(Ptr<java::io::DataInputStream>) { NotBuilt("NetBattle::Load"); }
void NetBattle::LoadFinal() { NotBuilt("NetBattle::LoadFinal"); }
void NetBattle::Dispose() { NotBuilt("NetBattle::Dispose"); }

}  // namespace marrowtide::game
