// The bodies of what the rest of the game calls of the eggs before it is built.

#include "game/model/player/egg.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using ColorLabel = Egg::ColorLabel;

// Defines the egg's tables, growth, hatching, drawing and save calls, with NotBuilt as the single
// step in each. The upper-case tables are functions, so the exception comes when one is asked for
// and not during static initialization, where it would end the program before main. CreateEgg
// throws as well, so no egg comes out of it.
Array<int32_t> Egg::COLOR_LIST() { NotBuilt("Egg::COLOR_LIST"); }
// Returns a reference, so a body that returns normally has to refer to an array that outlives the
// call, not to a local one.
const Array<ColorLabel>& Egg::COLOR_STR() { NotBuilt("Egg::COLOR_STR"); }
Array<int32_t> Egg::EGG_START_POW() { NotBuilt("Egg::EGG_START_POW"); }
Ref<Egg> Egg::CreateEgg(int32_t) { NotBuilt("Egg::CreateEgg"); }
void Egg::AddParam(int32_t, int32_t) { NotBuilt("Egg::AddParam"); }
int32_t Egg::GetRank() { NotBuilt("Egg::GetRank"); }
void Egg::AddRank() { NotBuilt("Egg::AddRank"); }
void Egg::AddRank(Ptr<data::BaseData>, int32_t) { NotBuilt("Egg::AddRank"); }
// Three overloads share this name and the text given to NotBuilt: no arguments, one item with a
// number, and a list of items. The argument types at the call decide which one is reached.
int32_t Egg::GetGrowItemMaxCount() { NotBuilt("Egg::GetGrowItemMaxCount"); }
int32_t Egg::GetGrowItemMaxCount(Ptr<data::BaseData>, int32_t) {
  NotBuilt("Egg::GetGrowItemMaxCount");
}
int32_t Egg::GetGrowItemMaxCount(Ptr<java::util::Vector<data::BaseData>>) {
  NotBuilt("Egg::GetGrowItemMaxCount");
}
int32_t Egg::GetHatchingNeedNum() { NotBuilt("Egg::GetHatchingNeedNum"); }
int32_t Egg::GetHatchingNeedNum(Ptr<java::util::Vector<data::BaseData>>) {
  NotBuilt("Egg::GetHatchingNeedNum");
}
int32_t Egg::GetMaxColor(Ptr<java::util::Vector<data::BaseData>>) { NotBuilt("Egg::GetMaxColor"); }
int32_t Egg::GetPrice() { NotBuilt("Egg::GetPrice"); }
int32_t Egg::GetHatchingTime() { NotBuilt("Egg::GetHatchingTime"); }
void Egg::AddHatchingTime(int32_t) { NotBuilt("Egg::AddHatchingTime"); }
void Egg::ProgressTime(int32_t) { NotBuilt("Egg::ProgressTime"); }
Ref<java::util::Vector<data::EnemyModel>> Egg::GetBornMonster(
    Ptr<java::util::Vector<data::BaseData>>) {
  NotBuilt("Egg::GetBornMonster");
}
void Egg::DecideMonster() { NotBuilt("Egg::DecideMonster"); }
Ref<Monster> Egg::CreateMonster() { NotBuilt("Egg::CreateMonster"); }
int32_t Egg::GetImgIndex() { NotBuilt("Egg::GetImgIndex"); }
void Egg::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Egg::Draw");
}
// Takes five numbers after the Graphics where the overload above takes four, so adding or dropping
// one argument switches overloads without a compile error.
void Egg::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Egg::Draw");
}
void Egg::DrawEgg(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Egg::DrawEgg");
}
void Egg::DrawRankStar(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t) {
  NotBuilt("Egg::DrawRankStar");
}
void Egg::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("Egg::Save"); }
void Egg::Load(Ptr<java::io::DataInputStream>) { NotBuilt("Egg::Load"); }

}  // namespace marrowtide::game
