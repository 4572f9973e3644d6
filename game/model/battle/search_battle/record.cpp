// The field battle's record inside the record of its course walk or land survey: its state and
// queue, the band, both forces and the fallen, the effects and the spoils, and the cheer gauge
// and cannon stock of saves that carry them.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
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

constexpr int8_t PRESENT = 0;
constexpr int8_t ABSENT = 1;
// SAVEI_ADD_SAVE_DATA of a save that carries the cheer gauge and the cannon stock.
constexpr int32_t HAS_ADDED_DATA = 0;

void SaveForce(Ptr<DataOutputStream> os, Ptr<FieldBase::FighterList> force) {
  os->WriteInt(force->Size());
  for (Ptr<SearchFighter> f : *force) f->Save(os);
}

Ref<FieldBase::FighterList> LoadForce(Ptr<DataInputStream> in, Ptr<FieldBase> field) {
  Ref<FieldBase::FighterList> force = New<FieldBase::FighterList>();
  const int32_t count = in->ReadInt();
  for (int32_t i = 0; i < count; ++i) {
    Ref<SearchFighter> f = New<SearchFighter>();
    f->Load(in, field);
    force->AddElement(f);
  }
  return force;
}

}  // namespace

void SearchBattle::Save(Ptr<DataOutputStream> os) {
  os->WriteInt(state_);
  os->WriteInt(insertScriptIndex_);
  os->WriteInt(script_->Size());
  for (int32_t i = 0; i < script_->Size(); ++i) Lib::WriteIntArray(os, script_->ElementAt(i));
  os->WriteInt(openState_);
  os->WriteInt(openFrame_);
  os->WriteInt(openHeight_);
  SaveForce(os, force_[FORCE_PLAYER]);
  SaveForce(os, force_[FORCE_ENEMY]);
  Lib::WriteIntArray(os, hpMax_);
  os->WriteInt(battleEndState_);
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
  os->WriteInt(dropItem_->Size());
  for (Ptr<DropItem> drop : *dropItem_) {
    Lib::WriteIntArray(os, drop->info_);
    if (drop->crew_ == nullptr) {
      os->WriteByte(ABSENT);
    } else {
      os->WriteByte(PRESENT);
      os->WriteInt(drop->crew_->type_);
      drop->crew_->Save(os);
    }
  }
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
  Ref<FighterList> player = LoadForce(var_in, Ptr<FieldBase>(this));
  Ref<FighterList> enemy = LoadForce(var_in, Ptr<FieldBase>(this));
  force_ = Array<Ref<FighterList>>::Of({player, enemy});
  hpMax_ = Lib::ReadIntArray(var_in);
  battleEndState_ = var_in->ReadInt();
  deadFighter_ = LoadForce(var_in, Ptr<FieldBase>(this));
  enemyGroupID_ = var_in->ReadInt();
  cameraX_ = var_in->ReadInt();
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  const int32_t effects = var_in->ReadInt();
  for (int32_t i = 0; i < effects; ++i) effect_->AddElement(Lib::ReadIntArray(var_in));
  dropItem_ = New<java::util::Vector<DropItem>>();
  const int32_t drops = var_in->ReadInt();
  for (int32_t i = 0; i < drops; ++i) {
    Ref<DropItem> drop = New<DropItem>();
    drop->info_ = Lib::ReadIntArray(var_in);
    if (var_in->ReadByte() == PRESENT) {
      const int32_t type = var_in->ReadInt();
      if (type == Crew::TYPE_HUMAN) {
        drop->crew_ = New<Character>();
      } else if (type == Crew::TYPE_MONSTER) {
        drop->crew_ = New<Monster>();
      } else {
        throw IOException(String(u"drop crew type ") + String::FromInt(type));
      }
      drop->crew_->Load(var_in, nullptr);
    }
    dropItem_->AddElement(drop);
  }
  isContinue_ = var_in->ReadByte();
  isBossBattle_ = var_in->ReadByte();
  enemyLv_ = var_in->ReadInt();
  if (AppData::GetInstance()->save_->ints[main::SaveIds::SAVEI_ADD_SAVE_DATA] == HAS_ADDED_DATA) {
    cannonStock_ = var_in->ReadInt();
    cannonStockWait_ = var_in->ReadInt();
    useCannonID_ = var_in->ReadInt();
    cheerUpNum_ = var_in->ReadInt();
    commandPoint_ = var_in->ReadInt();
  }
}

void SearchBattle::LoadFinal() {
  for (Ptr<FighterList> force : force_) {
    for (Ptr<SearchFighter> f : *force) f->LoadFinal();
  }
}

}  // namespace marrowtide::game
