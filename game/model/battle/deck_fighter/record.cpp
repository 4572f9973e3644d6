// The deck fighter's and the deck item's block of the game save.

#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::game {

// Load reads these fields in the same order and widths, so a change here must be made there too.
// line_ and isItemObj_ are single bytes and must fit in one.
void DeckFighter::Save(Ptr<java::io::DataOutputStream> os) {
  SaveBase(os);
  os->WriteByte(line_);
  os->WriteInt(showSignalTime_);
  os->WriteInt(itemType_);
  os->WriteInt(itemID_);
  os->WriteInt(itemLv_);
  os->WriteInt(itemCatchHumanID_);
  os->WriteInt(itemBreakTime_);
  if (itemCapture_ != nullptr) {
    // 0 means that a captive follows, 1 that there is none.
    os->WriteByte(0);
    os->WriteInt(itemCapture_->Type());
    itemCapture_->Save(os);
  } else {
    os->WriteByte(1);
  }
  os->WriteByte(isItemObj_);
  os->WriteInt(showRareTime_);
}

void DeckFighter::Load(Ptr<BattleGroup> group, Ptr<java::io::DataInputStream> var_in) {
  LoadBase(var_in);
  // The group is not part of the saved block, so the caller has to supply it.
  group_ = group;
  line_ = var_in->ReadByte();
  showSignalTime_ = var_in->ReadInt();
  itemType_ = var_in->ReadInt();
  itemID_ = var_in->ReadInt();
  itemLv_ = var_in->ReadInt();
  itemCatchHumanID_ = var_in->ReadInt();
  itemBreakTime_ = var_in->ReadInt();
  if (var_in->ReadByte() == 0) {
    // The type comes before the captive's own data because it decides which class to make;
    // anything but human becomes a Monster.
    if (var_in->ReadInt() == Crew::TYPE_HUMAN) {
      itemCapture_ = New<Character>();
    } else {
      itemCapture_ = New<Monster>();
    }
    itemCapture_->Load(var_in, nullptr);
  }
  isItemObj_ = var_in->ReadByte();
  showRareTime_ = var_in->ReadInt();
}

void DeckFighter::LoadFinal() {
  LoadFinalBase();
  loadFinalTmp_ = nullptr;
}

}  // namespace marrowtide::game
