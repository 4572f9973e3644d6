// The bodies of what the rest of the game calls of the side-view battle field before it is built.

#include "game/model/battle/field_base.h"
#include "library/core/exception.h"

namespace marrowtide::game {

void FieldBase::SetFormation(int32_t, Ptr<FighterList>, bool) {
  NotBuilt("FieldBase::SetFormation");
}
void FieldBase::SetForcePosition(int32_t, Ptr<FighterList>, bool, bool) {
  NotBuilt("FieldBase::SetForcePosition");
}
void FieldBase::SetCannonFormation(Ptr<FighterList>, int32_t, bool) {
  NotBuilt("FieldBase::SetCannonFormation");
}
void FieldBase::AddEffectUpperSmoke(int32_t, int32_t) {
  NotBuilt("FieldBase::AddEffectUpperSmoke");
}
void FieldBase::AddEffectRunSmoke(int32_t, int32_t) { NotBuilt("FieldBase::AddEffectRunSmoke"); }
void FieldBase::UpdateEffect() { NotBuilt("FieldBase::UpdateEffect"); }
void FieldBase::RegistZSort(int32_t, int32_t, int32_t, int32_t, int32_t, bool) {
  NotBuilt("FieldBase::RegistZSort");
}

}  // namespace marrowtide::game
