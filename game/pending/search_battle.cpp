// The bodies of what the rest of the game calls of the exploration battle before it is built.

#include "game/model/battle/search_battle.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Offscreen;
using selka::tessel::ui::ResourceManager;

SearchBattle::SearchBattle(Ptr<ResourceManager>) { NotBuilt("SearchBattle::SearchBattle"); }
SearchBattle::SearchBattle(Ptr<ResourceManager>, int32_t, int32_t, bool) {
  NotBuilt("SearchBattle::SearchBattle");
}
SearchBattle::SearchBattle(Ptr<ResourceManager>, int32_t, int32_t, int8_t) {
  NotBuilt("SearchBattle::SearchBattle");
}
void SearchBattle::_init(Ptr<ResourceManager>, int32_t, int32_t, int8_t, bool) {
  NotBuilt("SearchBattle::_init");
}
bool SearchBattle::IsBattleState() { NotBuilt("SearchBattle::IsBattleState"); }
bool SearchBattle::IsTripleLine() { NotBuilt("SearchBattle::IsTripleLine"); }
void SearchBattle::AddCommandBattleCommand(int32_t) {
  NotBuilt("SearchBattle::AddCommandBattleCommand");
}
void SearchBattle::AddCommandCheerReserveClear() {
  NotBuilt("SearchBattle::AddCommandCheerReserveClear");
}
bool SearchBattle::IsSurvey() { NotBuilt("SearchBattle::IsSurvey"); }
void SearchBattle::CreatePlayerForce(int8_t) { NotBuilt("SearchBattle::CreatePlayerForce"); }
bool SearchBattle::NightmareEnable(int8_t, bool) { NotBuilt("SearchBattle::NightmareEnable"); }
void SearchBattle::AddNightmare(int32_t, int32_t) { NotBuilt("SearchBattle::AddNightmare"); }
void SearchBattle::ContinueInit(int8_t) { NotBuilt("SearchBattle::ContinueInit"); }
bool SearchBattle::OpenWindow(int32_t) { NotBuilt("SearchBattle::OpenWindow"); }
bool SearchBattle::CloseWindow(int32_t) { NotBuilt("SearchBattle::CloseWindow"); }
bool SearchBattle::MoveWindow(int32_t, int32_t) { NotBuilt("SearchBattle::MoveWindow"); }
bool SearchBattle::CheerUpdate(Ptr<form::SubForm>, Ptr<selka::tessel::ui::Canvas>) {
  NotBuilt("SearchBattle::CheerUpdate");
}
bool SearchBattle::Update(Ptr<form::SubForm>) { NotBuilt("SearchBattle::Update"); }
int32_t SearchBattle::ForceUpdate() { NotBuilt("SearchBattle::ForceUpdate"); }
bool SearchBattle::Script(Ptr<form::SubForm>) { NotBuilt("SearchBattle::Script"); }
void SearchBattle::AddCommandBattleStart() { NotBuilt("SearchBattle::AddCommandBattleStart"); }
void SearchBattle::AddCommandStartTalk() { NotBuilt("SearchBattle::AddCommandStartTalk"); }
void SearchBattle::AddCommandChangeState(int32_t) {
  NotBuilt("SearchBattle::AddCommandChangeState");
}
void SearchBattle::AddCommandBattleEnd(int8_t) { NotBuilt("SearchBattle::AddCommandBattleEnd"); }
void SearchBattle::AddCommandEndTalk() { NotBuilt("SearchBattle::AddCommandEndTalk"); }
void SearchBattle::AddCommandStuff(int32_t) { NotBuilt("SearchBattle::AddCommandStuff"); }
void SearchBattle::AddCommandNextStart() { NotBuilt("SearchBattle::AddCommandNextStart"); }
void SearchBattle::AddCommandBattleItem(int32_t) { NotBuilt("SearchBattle::AddCommandBattleItem"); }
void SearchBattle::AddCommandCannonDamage() { NotBuilt("SearchBattle::AddCommandCannonDamage"); }
void SearchBattle::CommandCannonDamage(Ptr<FighterBase>, Ptr<data::Cannon>, int32_t) {
  NotBuilt("SearchBattle::CommandCannonDamage");
}
void SearchBattle::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("SearchBattle::Save"); }
void SearchBattle::Load(Ptr<java::io::DataInputStream>) { NotBuilt("SearchBattle::Load"); }
void SearchBattle::LoadFinal() { NotBuilt("SearchBattle::LoadFinal"); }
void SearchBattle::Dispose() { NotBuilt("SearchBattle::Dispose"); }
void SearchBattle::CreateOffScreen(int32_t, int32_t) { NotBuilt("SearchBattle::CreateOffScreen"); }
void SearchBattle::ScreenLayout(int32_t&, int32_t&, int32_t&, int32_t&) {
  NotBuilt("SearchBattle::ScreenLayout");
}
bool SearchBattle::StaticRender(Ptr<Graphics>, Ptr<Offscreen>) {
  NotBuilt("SearchBattle::StaticRender");
}
bool SearchBattle::RenderScreen(Ptr<Graphics>, Ptr<Offscreen>) {
  NotBuilt("SearchBattle::RenderScreen");
}
void SearchBattle::Draw(Ptr<Graphics>, int32_t, int32_t) { NotBuilt("SearchBattle::Draw"); }
void SearchBattle::DrawFrontInfo(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("SearchBattle::DrawFrontInfo");
}
int32_t SearchBattle::DrawNameBox(Ptr<Graphics>, const String&, int32_t, int32_t) {
  NotBuilt("SearchBattle::DrawNameBox");
}
void SearchBattle::DrawCheerBattle(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("SearchBattle::DrawCheerBattle");
}

}  // namespace marrowtide::game
