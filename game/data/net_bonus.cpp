/*
 * Loads a net-battle bonus record and turns it into a concrete Bonus, with random amounts fixed at
 * that moment, so the caller can keep the result and grant it later.
 */
#include "game/data/net_bonus.h"

#include "game/data/record_hooks.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"

namespace marrowtide::data {

using ext::util::Lib;

void NetBonus::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  script_ = sa->GetIntArray();
}

Ref<NetBonus::Bonus> NetBonus::CreateBonus() {
  Ref<Bonus> bonus = New<Bonus>();
  bonus->id_ = Array<int32_t>::Of({id_});
  switch (type_) {
    case TYPE_ITEM:
    case TYPE_EQUIP:
      // The pair is copied into a new array, so changing the bonus leaves the record's script_
      // untouched.
      bonus->reward_ = Array<int32_t>::Of({script_[0], script_[1]});
      break;
    case TYPE_EGG:
      // The egg comes from a hook that receives the drawn rank; script_ is not read for this type.
      bonus->egg_ = RecordHooks::Call(RecordHooks::Get().makeEgg, "RecordHooks::makeEgg",
                                      Lib::GetRand(EGG_RANK_MIN, EGG_RANK_MAX));
      break;
    case TYPE_MONEY:
    case TYPE_MEDAL:
    case TYPE_POINT:
      bonus->reward_ = Array<int32_t>::Of({Lib::GetRand(script_[0], script_[1])});
      break;
    default:
      break;
  }
  return bonus;
}

}  // namespace marrowtide::data
