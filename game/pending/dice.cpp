// The bodies of what the rest of the game calls of the dice board before it is built.

#include "game/model/player/dice.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using Square = Dice::Square;
using Prize = Dice::Prize;

// Provides the dice board's setup, queries, drawing and saving as bodies that stop in NotBuilt.
// The constructor throws too, so it yields no board. The Square and Prize aliases above let
// leading return types name these nested types, which would otherwise need the Dice:: prefix.
Dice::Dice() { NotBuilt("Dice::Dice"); }
Array<int32_t> Dice::STATE_DEFAULT() { NotBuilt("Dice::STATE_DEFAULT"); }
// The bool comes first, and C++ converts between bool and int32_t silently: CreateSheet(5, true)
// compiles and arrives as true and 1.
void Dice::CreateSheet(bool, int32_t) { NotBuilt("Dice::CreateSheet"); }
Ptr<data::SugorokuData> Dice::GetData() { NotBuilt("Dice::GetData"); }
Ptr<java::util::Vector<Square>> Dice::GetSheet() { NotBuilt("Dice::GetSheet"); }
Ptr<Square> Dice::GetPosInfo() { NotBuilt("Dice::GetPosInfo"); }
Array<int32_t> Dice::GetPosState() { NotBuilt("Dice::GetPosState"); }
Ptr<Prize> Dice::GetGoalPrize() { NotBuilt("Dice::GetGoalPrize"); }
bool Dice::IsGoal() { NotBuilt("Dice::IsGoal"); }
void Dice::ChangeMap() { NotBuilt("Dice::ChangeMap"); }
Ref<selka::tessel::ui::ResourceManager> Dice::LoadResource() { NotBuilt("Dice::LoadResource"); }
void Dice::DrawObject(Ptr<selka::tessel::ui::Graphics>, Ptr<Square>, int32_t, int32_t, int32_t,
                      int32_t, bool) {
  NotBuilt("Dice::DrawObject");
}
void Dice::DrawSelkaPoint(Ptr<selka::tessel::ui::Graphics>, Ptr<Square>, int32_t, int32_t) {
  NotBuilt("Dice::DrawSelkaPoint");
}
void Dice::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Dice::Save"); }
void Dice::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Dice::Load"); }

}  // namespace marrowtide::game
