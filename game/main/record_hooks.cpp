// What the records make of the game above them, handed over once at start-up: the screens of an
// obtained treasure level and the eggs of the net-battle bonuses.

#include "game/data/record_hooks.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/model/player/egg.h"

namespace marrowtide::main {

using form::SubForm;
using selka::tessel::form::FormBase;

void RegisterRecordHooks() {
  data::RecordHooks& hooks = data::RecordHooks::Get();
  hooks.talk = [](int32_t msgID, int32_t charType, int32_t talkChar) -> Ref<FormBase> {
    return SubForm::MakeTalkForm(msgID, charType, talkChar);
  };
  hooks.treasurePrize = [](Ptr<data::Treasure> treasure,
                           const Array<int32_t>& getInfo) -> Ref<FormBase> {
    return SubForm::CreateTreasurePrize(treasure, getInfo);
  };
  hooks.makeEgg = [](int32_t rank) { return game::Egg::CreateEgg(rank); };
}

}  // namespace marrowtide::main
