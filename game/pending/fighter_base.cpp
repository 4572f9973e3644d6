// The bodies of what the rest of the game calls of the battle fighters before
// it is built.

#include "game/model/battle/fighter_base.h"
#include "library/core/exception.h"

namespace marrowtide::game {

FighterBase::FighterBase(int32_t, Ptr<Human>) { NotBuilt("FighterBase::FighterBase"); }
void FighterBase::SaveBase(Ptr<java::io::DataOutputStream>) { NotBuilt("FighterBase::SaveBase"); }
void FighterBase::LoadBase(Ptr<java::io::DataInputStream>) { NotBuilt("FighterBase::LoadBase"); }
void FighterBase::LoadFinalBase() { NotBuilt("FighterBase::LoadFinalBase"); }
void FighterBase::CreateEnemyCrew(int32_t, int32_t, int32_t) {
  NotBuilt("FighterBase::CreateEnemyCrew");
}
void FighterBase::UpdateStart() { NotBuilt("FighterBase::UpdateStart"); }
void FighterBase::SubEffectTime() { NotBuilt("FighterBase::SubEffectTime"); }
void FighterBase::UpdataEffect() { NotBuilt("FighterBase::UpdataEffect"); }
bool FighterBase::IsAuraTime() { NotBuilt("FighterBase::IsAuraTime"); }
bool FighterBase::StartAuraTime() { NotBuilt("FighterBase::StartAuraTime"); }
void FighterBase::ForceStartAuraTime() { NotBuilt("FighterBase::ForceStartAuraTime"); }
void FighterBase::AddAuraValue(int32_t, int32_t) { NotBuilt("FighterBase::AddAuraValue"); }
void FighterBase::SetFlash(int32_t) { NotBuilt("FighterBase::SetFlash"); }
bool FighterBase::IsFlashDraw() { NotBuilt("FighterBase::IsFlashDraw"); }
bool FighterBase::IsSpeedUp() { NotBuilt("FighterBase::IsSpeedUp"); }
int32_t FighterBase::GetActionSpeed() { NotBuilt("FighterBase::GetActionSpeed"); }
bool FighterBase::IsWitchFront() { NotBuilt("FighterBase::IsWitchFront"); }
bool FighterBase::CheckWeek(Ptr<FighterBase>) { NotBuilt("FighterBase::CheckWeek"); }
void FighterBase::DownCount() { NotBuilt("FighterBase::DownCount"); }
void FighterBase::SetDropAnalyzeItemLv(int32_t) { NotBuilt("FighterBase::SetDropAnalyzeItemLv"); }
int32_t FighterBase::GetDropItemID(int32_t) { NotBuilt("FighterBase::GetDropItemID"); }
int32_t FighterBase::GetStaminaExp() { NotBuilt("FighterBase::GetStaminaExp"); }
int32_t FighterBase::GetDefExp() { NotBuilt("FighterBase::GetDefExp"); }
int32_t FighterBase::GetEffectNum(int32_t) { NotBuilt("FighterBase::GetEffectNum"); }
void FighterBase::AddEffectNormal(int32_t) { NotBuilt("FighterBase::AddEffectNormal"); }
void FighterBase::AddEffHitInfo(int32_t) { NotBuilt("FighterBase::AddEffHitInfo"); }
void FighterBase::AddEffHitInfoMiss() { NotBuilt("FighterBase::AddEffHitInfoMiss"); }
void FighterBase::AddEffectHitInfoGuard() { NotBuilt("FighterBase::AddEffectHitInfoGuard"); }
void FighterBase::AddEffectHitInfoReflect() { NotBuilt("FighterBase::AddEffectHitInfoReflect"); }
void FighterBase::AddEffectHitInfoCancel() { NotBuilt("FighterBase::AddEffectHitInfoCancel"); }
void FighterBase::AddEffHitInfoDamageNum(int32_t, int32_t, int8_t) {
  NotBuilt("FighterBase::AddEffHitInfoDamageNum");
}
void FighterBase::AddEffectDamage(int32_t, int8_t, Ptr<Crew>) {
  NotBuilt("FighterBase::AddEffectDamage");
}
void FighterBase::AddEffectGunSmoke(int32_t, int32_t, int32_t) {
  NotBuilt("FighterBase::AddEffectGunSmoke");
}
void FighterBase::AddEffectAddMoney(int32_t) { NotBuilt("FighterBase::AddEffectAddMoney"); }
void FighterBase::AddEffectSubSP(int32_t) { NotBuilt("FighterBase::AddEffectSubSP"); }
void FighterBase::PlayAttackSe(int32_t) { NotBuilt("FighterBase::PlayAttackSe"); }
void FighterBase::DrawChar(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                           int32_t) {
  NotBuilt("FighterBase::DrawChar");
}
void FighterBase::DrawEffect(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("FighterBase::DrawEffect");
}
int32_t FighterBase::GetConvertAttackSeb(int32_t, int32_t) {
  NotBuilt("FighterBase::GetConvertAttackSeb");
}
void FighterBase::HitScript(Ptr<data::Skill>, Array<int32_t>, int32_t, int32_t, Ptr<Object>) {
  NotBuilt("FighterBase::HitScript");
}
bool FighterBase::HitCheck(Ptr<FighterBase>) { NotBuilt("FighterBase::HitCheck"); }
bool FighterBase::CriticalCheck() { NotBuilt("FighterBase::CriticalCheck"); }
FighterBase::DamageInfo FighterBase::GetDamage(Ptr<FighterBase>, int32_t, int32_t, int32_t, bool) {
  NotBuilt("FighterBase::GetDamage");
}
void FighterBase::ColDamage(Ptr<FighterBase>, int32_t, int32_t, int32_t, bool, int32_t, int32_t,
                            int32_t, bool) {
  NotBuilt("FighterBase::ColDamage");
}
int32_t FighterBase::GetShieldGuartRatio(Ptr<FighterBase>) {
  NotBuilt("FighterBase::GetShieldGuartRatio");
}
int32_t FighterBase::GetMinDamage(int32_t) { NotBuilt("FighterBase::GetMinDamage"); }
void FighterBase::CannonDamage(Ptr<FighterBase>, Ptr<data::Cannon>, int32_t) {
  NotBuilt("FighterBase::CannonDamage");
}
int32_t FighterBase::GetCaptureRatio(Ptr<java::util::Vector<Crew>>, Ptr<FighterBase>) {
  NotBuilt("FighterBase::GetCaptureRatio");
}

}  // namespace marrowtide::game
