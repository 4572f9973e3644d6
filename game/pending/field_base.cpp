// The bodies of what the rest of the game calls of the side-view battle field before it is built.

#include "game/model/battle/field_base.h"
#include "library/core/exception.h"

namespace marrowtide::game {

FieldBase::FieldBase() { NotBuilt("FieldBase::FieldBase"); }
void FieldBase::AddCommand(const Array<int32_t>&) { NotBuilt("FieldBase::AddCommand"); }
int32_t FieldBase::GetCommandPoint(Ptr<data::Cheer>) { NotBuilt("FieldBase::GetCommandPoint"); }
bool FieldBase::CheckCommandEffectType(int32_t) { NotBuilt("FieldBase::CheckCommandEffectType"); }
int32_t FieldBase::GetGaugeAddLv() { NotBuilt("FieldBase::GetGaugeAddLv"); }
int32_t FieldBase::GetGaugeAdd() { NotBuilt("FieldBase::GetGaugeAdd"); }
void FieldBase::BattleCommandUpdate(int32_t) { NotBuilt("FieldBase::BattleCommandUpdate"); }
int32_t FieldBase::GetCannonRatio() { NotBuilt("FieldBase::GetCannonRatio"); }
bool FieldBase::IsCannonStockMax() { NotBuilt("FieldBase::IsCannonStockMax"); }
void FieldBase::AddEnemyGroup(Ptr<data::EnemyGroup>, int32_t) {
  NotBuilt("FieldBase::AddEnemyGroup");
}
int32_t FieldBase::GetForceHP(int32_t) { NotBuilt("FieldBase::GetForceHP"); }
Ref<FieldBase::FighterList> FieldBase::GetLineFighter(Ptr<FighterList>, int32_t) {
  NotBuilt("FieldBase::GetLineFighter");
}
int32_t FieldBase::GetForceLineNum(Ptr<FighterList>, int32_t) {
  NotBuilt("FieldBase::GetForceLineNum");
}
int32_t FieldBase::GetCannonForceNum(Ptr<FighterList>, int32_t) {
  NotBuilt("FieldBase::GetCannonForceNum");
}
int32_t FieldBase::GetLineSpace(int32_t) { NotBuilt("FieldBase::GetLineSpace"); }
void FieldBase::SetFormation(int32_t, Ptr<FighterList>, bool) {
  NotBuilt("FieldBase::SetFormation");
}
void FieldBase::SetForcePosition(int32_t, Ptr<FighterList>, bool, bool) {
  NotBuilt("FieldBase::SetForcePosition");
}
void FieldBase::SetCannonFormation(Ptr<FighterList>, int32_t, bool) {
  NotBuilt("FieldBase::SetCannonFormation");
}
void FieldBase::AddDropCrew(Ptr<Crew>, int32_t, int32_t) { NotBuilt("FieldBase::AddDropCrew"); }
void FieldBase::AddAnalyzeItem(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("FieldBase::AddAnalyzeItem");
}
void FieldBase::AddMiniItem(int32_t, int32_t, int32_t) { NotBuilt("FieldBase::AddMiniItem"); }
void FieldBase::AddEffectUpperSmoke(int32_t, int32_t) {
  NotBuilt("FieldBase::AddEffectUpperSmoke");
}
void FieldBase::AddEffectRunSmoke(int32_t, int32_t) { NotBuilt("FieldBase::AddEffectRunSmoke"); }
void FieldBase::UpdateEffect() { NotBuilt("FieldBase::UpdateEffect"); }
void FieldBase::RegistZSort(int32_t, int32_t, int32_t, int32_t, int32_t, bool) {
  NotBuilt("FieldBase::RegistZSort");
}
bool FieldBase::IsNetBattle() { NotBuilt("FieldBase::IsNetBattle"); }
void FieldBase::_addDropItem(Ptr<Crew>, int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("FieldBase::_addDropItem");
}
int32_t FieldBase::_getForceLineNum(Ptr<FighterList>, int32_t, bool) {
  NotBuilt("FieldBase::_getForceLineNum");
}

}  // namespace marrowtide::game
