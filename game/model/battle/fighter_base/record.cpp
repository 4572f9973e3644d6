// The fighter's creation, its enemy crew member and its part of the save record.

#include "game/data/char_model.h"
#include "game/data/enemy_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;

namespace {

// The index of the farm entry whose monster is `crew`, or -1.
int32_t FarmIndexOf(Ptr<Crew> crew) {
  // Compares by identity, not by content: only the very object held by the farm counts, so two
  // monsters with equal values are not confused.
  if (!Is<Monster>(crew)) return -1;
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player == nullptr || player->farmMonsters_ == nullptr) return -1;
  for (int32_t i = 0; i < player->farmMonsters_->Size(); i++) {
    if (player->farmMonsters_->ElementAt(i)->content.Get() == crew.Get()) return i;
  }
  return -1;
}

// The walking figures: the first list of the game's walkers, or null.
Ptr<java::util::Vector<Human>> Walkers() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->humans_.IsNull() || app->humans_.Length() == 0) return nullptr;
  return app->humans_[AppData::HUMAN_CREW];
}

}  // namespace

// With a null `h` the fighter has no crew member until CreateEnemyCrew or the load functions
// supply one.
FighterBase::FighterBase(int32_t groupType, Ptr<Human> h)
    : effect_(New<java::util::Vector<Array<int32_t>>>()) {
  groupType_ = groupType;
  if (h != nullptr) crew_ = h->GetCrew();
}

void FighterBase::CreateEnemyCrew(int32_t modelType, int32_t modelID, int32_t lv) {
  int32_t level = lv + Lib::GetRand(-2, 2);
  // Keeps the level at 1 or more: a base of 1 with a roll of -2 gives -1, which becomes 1.
  if (level < 2) level = 1;
  Ptr<AppData> app = AppData::GetInstance();
  // `modelID` indexes a different list for each type. The type must be one of these two, since
  // crew_ is used straight after the branch.
  if (modelType == Crew::TYPE_MONSTER) {
    crew_ = New<Monster>(app->enemyModelList_[modelID], level);
  } else if (modelType == Crew::TYPE_HUMAN) {
    crew_ = New<Character>(app->charList_[modelID]->CreateChar(), level, true);
  }
  crew_->AddExtPowerUp();
  // Takes the rolled level, not `lv`, so the drop matches the enemy actually made.
  SetDropAnalyzeItemLv(level);
}

// LoadBase reads the fields back in exactly this order and with the same branches, so a change to
// either must be made in both.
void FighterBase::SaveBase(Ptr<java::io::DataOutputStream> os) {
  ScriptObjectBase::SaveBase(os);
  os->WriteInt(groupType_);
  const int32_t farmIndex = FarmIndexOf(crew_);
  os->WriteInt(farmIndex);
  // A farm monster is written as its index alone, so that loading finds the farm's own object
  // again instead of making a second copy.
  if (farmIndex == -1) {
    if (groupType_ == GROUP_TYPE_ENEMY) {
      // The type goes ahead of the data because LoadBase must know which class to create before it
      // can load it.
      os->WriteInt(crew_->Type());
      crew_->Save(os);
    } else if (groupType_ == GROUP_TYPE_PLAYER) {
      // A player's fighter is saved as its place among the walkers; -1 records that it was not
      // found there.
      int32_t index = -1;
      Ptr<java::util::Vector<Human>> walkers = Walkers();
      if (walkers != nullptr && crew_ != nullptr && crew_->human_.Get() != nullptr) {
        index = walkers->IndexOf(crew_->human_.Get());
      }
      os->WriteInt(index);
    }
  }
  os->WriteInt(stumble_);
  os->WriteInt(auraTime_);
  os->WriteInt(effect_->Size());
  for (int32_t i = 0; i < effect_->Size(); i++) Lib::WriteIntArray(os, effect_->ElementAt(i));
  os->WriteByte(flashFlag_);
  os->WriteByte(flashTime_);
  os->WriteInt(speedUpTime_);
  os->WriteByte(isLeader_);
  os->WriteInt(dropAnalyzeItemLv_);
}

void FighterBase::LoadBase(Ptr<java::io::DataInputStream> var_in) {
  ScriptObjectBase::LoadBase(var_in);
  groupType_ = var_in->ReadInt();
  loadFinalFarmIndex_ = var_in->ReadInt();
  if (loadFinalFarmIndex_ == -1) {
    if (groupType_ == GROUP_TYPE_ENEMY) {
      const int32_t kind = var_in->ReadInt();
      if (kind == Crew::TYPE_HUMAN) {
        crew_ = New<Character>();
      } else {
        // Every kind other than a human is loaded as a monster.
        crew_ = New<Monster>();
      }
      crew_->Load(var_in, nullptr);
    } else if (groupType_ == GROUP_TYPE_PLAYER) {
      // Only the index is known at this point; crew_ is set from it later, in LoadFinalBase.
      loadFinalCrewIndex_ = var_in->ReadInt();
    }
  }
  stumble_ = var_in->ReadInt();
  auraTime_ = var_in->ReadInt();
  effect_ = New<java::util::Vector<Array<int32_t>>>();
  const int32_t effects = var_in->ReadInt();
  for (int32_t i = 0; i < effects; i++) effect_->AddElement(Lib::ReadIntArray(var_in));
  flashFlag_ = var_in->ReadByte();
  flashTime_ = var_in->ReadByte();
  speedUpTime_ = var_in->ReadInt();
  isLeader_ = var_in->ReadByte();
  dropAnalyzeItemLv_ = var_in->ReadInt();
  // These two are not in the save record, so they start afresh on each load.
  damageShock_ = 0;
  rareIconTime_ = 60;
}

// Turns the saved indices into objects, so it must run after LoadBase and once the walkers and the
// farm's monsters are in place, in the order they had when saved.
void FighterBase::LoadFinalBase() {
  if (groupType_ == GROUP_TYPE_PLAYER) {
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    if (walkers != nullptr && loadFinalCrewIndex_ >= 0 && loadFinalCrewIndex_ < walkers->Size()) {
      crew_ = walkers->ElementAt(loadFinalCrewIndex_)->GetCrew();
    }
  }
  // Comes last so that the farm monster wins: for such a fighter LoadBase read no crew index, and
  // whatever the walkers gave is replaced.
  if (loadFinalFarmIndex_ != -1) {
    Ptr<Player> player = AppData::GetInstance()->player_;
    crew_ = Cast<Crew>(player->farmMonsters_->ElementAt(loadFinalFarmIndex_)->content);
  }
}

}  // namespace marrowtide::game
