// The field's own queue and what kind of field it is.

#include "game/ext/cache_array.h"
#include "game/ext/queued_command.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_fighter.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

FieldBase::FieldBase()
    : script_(New<Script_t>()),
      deadFighter_(New<FighterList>()),
      effect_(New<java::util::Vector<Array<int32_t>>>()),
      dropItem_(New<java::util::Vector<DropItem>>()) {}

void FieldBase::AddCommand(const Array<int32_t>& script) {
  ext::util::QueueCommand(*script_, insertScriptIndex_, script);
}

// A net battle against a ship is fought like an exploration battle; only one against an
// uploaded crew counts as a net battle.
bool FieldBase::IsNetBattle() {
  const Ptr<FieldBase> self(this);
  return Is<NetBattle>(self) && Cast<NetBattle>(self)->shipData_ == nullptr;
}

}  // namespace marrowtide::game
