// The bodies of what the rest of the game calls of the deck fighters before it
// is built.

#include "game/model/battle/deck_fighter.h"
#include "library/core/exception.h"

namespace marrowtide::game {

// Supplies the deck fighter's per-step, damage, drawing and save calls with bodies that go
// straight to NotBuilt. The fighter and the group passed in are left as they were, since nothing
// runs before the exception. A result type nested in the class is written with its full
// DeckFighter:: prefix, because a leading return type is looked up before the class scope opens.
bool DeckFighter::Update(int32_t, bool, Ptr<BattleGroup>, bool, bool) {
  NotBuilt("DeckFighter::Update");
}
bool DeckFighter::Script(int32_t, Ptr<BattleGroup>, bool, bool) { NotBuilt("DeckFighter::Script"); }
Ptr<data::Skill> DeckFighter::ThinkSkill(bool) { NotBuilt("DeckFighter::ThinkSkill"); }
void DeckFighter::AddKonwExp(int32_t) { NotBuilt("DeckFighter::AddKonwExp"); }
Array<int32_t> DeckFighter::GetDeadPos() { NotBuilt("DeckFighter::GetDeadPos"); }
// The four Damage functions take identical parameter lists, so a call to the wrong one still
// compiles and only the name given to NotBuilt shows which ran.
void DeckFighter::DamageNormal(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageNormal");
}
void DeckFighter::DamageDouble(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageDouble");
}
void DeckFighter::DamageFront(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageFront");
}
void DeckFighter::DamageAll(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("DeckFighter::DamageAll");
}
int32_t DeckFighter::CaptureRatio(Ptr<FighterBase>) { NotBuilt("DeckFighter::CaptureRatio"); }
void DeckFighter::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("DeckFighter::Draw");
}
void DeckFighter::RegistZSort(int32_t, int32_t) { NotBuilt("DeckFighter::RegistZSort"); }
DeckFighter::DrawPos DeckFighter::GetDrawPos() { NotBuilt("DeckFighter::GetDrawPos"); }
DeckFighter::DrawInfo DeckFighter::GetDrawInfo() { NotBuilt("DeckFighter::GetDrawInfo"); }
DeckFighter::Height DeckFighter::GetHeight() { NotBuilt("DeckFighter::GetHeight"); }
Ptr<map::DeckChip> DeckFighter::GetUnderChip(int32_t, int32_t) {
  NotBuilt("DeckFighter::GetUnderChip");
}
void DeckFighter::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("DeckFighter::Save"); }
// Needs the owning group as well as the stream, unlike Save, so a caller must have the group at
// hand before it loads its fighters.
void DeckFighter::Load(Ptr<BattleGroup>, Ptr<java::io::DataInputStream>) {
  NotBuilt("DeckFighter::Load");
}
void DeckFighter::LoadFinal() { NotBuilt("DeckFighter::LoadFinal"); }
ScriptStep DeckFighter::RunCommand(const Array<int32_t>&, int32_t) {
  NotBuilt("DeckFighter::RunCommand");
}

}  // namespace marrowtide::game
