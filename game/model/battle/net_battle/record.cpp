// A pirate-ship battle's record inside the world vehicle's: both sides, the spoils, the continue
// flag and the fallen. A loaded battle plays its opening again.

#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_fighter.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::io::DataInputStream;
using java::io::DataOutputStream;

namespace {

constexpr int8_t PRESENT = 0;
constexpr int8_t ABSENT = 1;

void SaveFighters(Ptr<DataOutputStream> os, Ptr<FieldBase::FighterList> force) {
  os->WriteInt(force->Size());
  for (Ptr<SearchFighter> f : *force) f->Save(os);
}

Ref<FieldBase::FighterList> LoadFighters(Ptr<DataInputStream> in, Ptr<FieldBase> field) {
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

void NetBattle::Save(Ptr<DataOutputStream> os) {
  SaveFighters(os, force_[FORCE_PLAYER]);
  SaveFighters(os, force_[FORCE_ENEMY]);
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
  SaveFighters(os, deadFighter_);
}

void NetBattle::Load(Ptr<DataInputStream> var_in) {
  Ref<FighterList> player = LoadFighters(var_in, Ptr<FieldBase>(this));
  Ref<FighterList> enemy = LoadFighters(var_in, Ptr<FieldBase>(this));
  force_ = Array<Ref<FighterList>>::Of({player, enemy});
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
  deadFighter_ = LoadFighters(var_in, Ptr<FieldBase>(this));
}

void NetBattle::LoadFinal() {
  for (Ptr<FighterList> force : force_) {
    for (Ptr<SearchFighter> f : *force) f->LoadFinal();
  }
  for (Ptr<SearchFighter> f : *deadFighter_) f->LoadFinal();
  SetFormation(FORCE_ENEMY, force_[FORCE_ENEMY], false);
  hpMax_ = Array<int32_t>::Of({GetTotalHP(FORCE_PLAYER), GetTotalHP(FORCE_ENEMY)});
}

}  // namespace marrowtide::game
