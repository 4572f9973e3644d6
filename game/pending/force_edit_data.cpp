// The bodies of what the rest of the game calls of the free-battle line-up before it is built.

#include "game/model/battle/force_edit_data.h"
#include "library/core/exception.h"

namespace marrowtide::game {

Ptr<ForceEditData> ForceEditData::GetInstance() { NotBuilt("ForceEditData::GetInstance"); }
ForceEditData::ForceEditData() { NotBuilt("ForceEditData::ForceEditData"); }
void ForceEditData::Init() { NotBuilt("ForceEditData::Init"); }
void ForceEditData::Clear(bool) { NotBuilt("ForceEditData::Clear"); }
Ref<java::util::Vector<SearchFighter>> ForceEditData::GetForce() {
  NotBuilt("ForceEditData::GetForce");
}
void ForceEditData::SortRange(Ptr<java::util::Vector<SearchFighter>>) {
  NotBuilt("ForceEditData::SortRange");
}
Array<int8_t> ForceEditData::Pack() { NotBuilt("ForceEditData::Pack"); }
void ForceEditData::UnPack(const Array<int8_t>&) { NotBuilt("ForceEditData::UnPack"); }

}  // namespace marrowtide::game
