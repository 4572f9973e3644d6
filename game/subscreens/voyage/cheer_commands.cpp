// Firing the player's cheer commands in a field battle: each answers to a number key or to the
// select key while the cursor is on it, and costs command points; the battle item command opens
// the item list instead and is paid only when an item is chosen.

#include "game/data/cheer.h"
#include "game/form/sub_form.h"
#include "game/model/battle/field_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"

namespace marrowtide::form {

using main::AppData;

bool ExeBattleCommand(Ptr<SubForm> form, Ptr<game::FieldBase> field, bool select) {
  if (form->cheerCommandReserve_ != -1) return false;
  if (!field->battleCommandEffect_.IsNull() && field->IsBattleState()) {
    Ptr<java::util::Vector<data::Cheer>> cheers =
        AppData::GetInstance()->player_->GetCheerCommand();
    for (int32_t i = 0; cheers != nullptr && i < cheers->Size() && i < CHEER_COMMAND_KEYS; ++i) {
      Ptr<data::Cheer> cheer = cheers->ElementAt(i);
      const int32_t cost = field->GetCommandPoint(cheer);
      if (field->commandPoint_ < cost) continue;
      const bool pressed =
          form->canvas_->CheckKeyPulse(CHEER_COMMAND_KEY[i][1]) || (select && i == form->value1_);
      if (!pressed) continue;
      form->cheerCommandReserve_ = i;
      if (cheer->type_ == data::Cheer::TYPE_USE_ITEM) {
        form->cheerCommandReserve_ = -1;
        Ref<SubForm> list = CreateNetBattleItemList(field);
        form->dialog_ = list;
        form->Push(list);
        return true;
      }
      field->commandPoint_ -= cost;
      field->battleCommandEffect_[i] = game::FieldBase::BATTLE_COMMAND_EFFECT_TIME;
      if (cheer->type_ == data::Cheer::TYPE_CHEER_UP) field->cheerUpNum_ += 1;
      field->AddCommandBattleCommand(cheer->type_);
      field->AddCommandCheerReserveClear();
    }
  }
  if (field->commandPoint_ < 0) field->commandPoint_ = 0;
  return false;
}

}  // namespace marrowtide::form
