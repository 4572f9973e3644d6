// The bodies of what the rest of the game calls of the free-battle line-up before it is built.

#include "game/model/battle/force_edit_data.h"
#include "library/core/exception.h"

namespace marrowtide::game {

Ptr<ForceEditData> ForceEditData::GetInstance() { NotBuilt("ForceEditData::GetInstance"); }
Array<int8_t> ForceEditData::Pack() { NotBuilt("ForceEditData::Pack"); }
void ForceEditData::UnPack(const Array<int8_t>&) { NotBuilt("ForceEditData::UnPack"); }

}  // namespace marrowtide::game
