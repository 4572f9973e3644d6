// The field battle's record inside the record of its course walk or land survey: its state and
// queue, the band, both forces and the fallen, the effects and the spoils, and the cheer gauge
// and cannon stock of saves that carry them.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using main::AppData;

namespace {

// SAVEI_ADD_SAVE_DATA of a save that carries the cheer gauge and the cannon stock.
constexpr int32_t HAS_ADDED_DATA = 0;

}  // namespace

// Writes the battle as a flat stream without tags, so the order and width of each write must match
// the reads in Load exactly; one value added or moved on one side alone shifts all that follows.
// Queue commands are stored whole, with the progress they keep in their own elements. A cannon
// command saved as {id, 1, 4, 2, 1} is thus four frames into its flight and lands after five more.
void SearchBattle::Save(Ptr<DataOutputStream> os) {
  os->WriteInt(state_);
  os->WriteInt(insertScriptIndex_);
  os->WriteInt(script_->Size());
  for (int32_t i = 0; i < script_->Size(); ++i) Lib::WriteIntArray(os, script_->ElementAt(i));
  os->WriteInt(openState_);
  os->WriteInt(openFrame_);
  os->WriteInt(openHeight_);
  SaveFighters(os, force_[FORCE_PLAYER]);
  SaveFighters(os, force_[FORCE_ENEMY]);
  Lib::WriteIntArray(os, hpMax_);
  os->WriteInt(battleEndState_);
  // Fallen fighters without a crew are left out, so they must be counted out beforehand: with
  // three fallen and one lacking a crew, 2 is written, then two fighters. Load reads this block
  // with LoadFighters, so its layout has to stay the one that function expects.
  int32_t dead = 0;
  for (Ptr<SearchFighter> f : *deadFighter_) dead += f->crew_ != nullptr ? 1 : 0;
  os->WriteInt(dead);
  for (Ptr<SearchFighter> f : *deadFighter_) {
    if (f->crew_ != nullptr) f->Save(os);
  }
  os->WriteInt(enemyGroupID_);
  os->WriteInt(cameraX_);
  os->WriteInt(effect_->Size());
  for (const Array<int32_t>& e : *effect_) Lib::WriteIntArray(os, e);
  SaveDrops(os);
  os->WriteByte(isContinue_);
  os->WriteByte(isBossBattle_);
  os->WriteInt(enemyLv_);
  os->WriteInt(cannonStock_);
  os->WriteInt(cannonStockWait_);
  os->WriteInt(useCannonID_);
  os->WriteInt(cheerUpNum_);
  os->WriteInt(commandPoint_);
}

void SearchBattle::Load(Ptr<DataInputStream> var_in) {
  state_ = var_in->ReadInt();
  insertScriptIndex_ = var_in->ReadInt();
  script_ = New<Script_t>();
  const int32_t commands = var_in->ReadInt();
  for (int32_t i = 0; i < commands; ++i) script_->AddElement(Lib::ReadIntArray(var_in));
  openState_ = var_in->ReadInt();
  openFrame_ = var_in->ReadInt();
  openHeight_ = var_in->ReadInt();
  // Read in the order written, player first, which also gives each list its index in force_.
  Ref<FighterList> player = LoadFighters(var_in);
  Ref<FighterList> enemy = LoadFighters(var_in);
  force_ = Array<Ref<FighterList>>::Of({player, enemy});
  hpMax_ = Lib::ReadIntArray(var_in);
  battleEndState_ = var_in->ReadInt();
  deadFighter_ = LoadFighters(var_in);
  enemyGroupID_ = var_in->ReadInt();
  cameraX_ = var_in->ReadInt();
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  const int32_t effects = var_in->ReadInt();
  for (int32_t i = 0; i < effects; ++i) effect_->AddElement(Lib::ReadIntArray(var_in));
  LoadDrops(var_in);
  isContinue_ = var_in->ReadByte();
  isBossBattle_ = var_in->ReadByte();
  enemyLv_ = var_in->ReadInt();
  // Save writes these five values each time, but they are read only when the save's marker says
  // they are there. Otherwise the fields keep what they held, and the stream is left right behind
  // enemyLv_.
  if (AppData::GetInstance()->save_->ints[main::SaveIds::SAVEI_ADD_SAVE_DATA] == HAS_ADDED_DATA) {
    cannonStock_ = var_in->ReadInt();
    cannonStockWait_ = var_in->ReadInt();
    useCannonID_ = var_in->ReadInt();
    cheerUpNum_ = var_in->ReadInt();
    commandPoint_ = var_in->ReadInt();
  }
}

// Must come after Load, since it walks the force_ lists built there.
void SearchBattle::LoadFinal() {
  for (Ptr<FighterList> force : force_) {
    for (Ptr<SearchFighter> f : *force) f->LoadFinal();
  }
}

}  // namespace marrowtide::game
