// The battle group's block of the game save: its lines with their fighters, its deck, cell and
// work order, its mother ship and target by their places in the play-through's lists, and the
// fighters whose death still plays.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;

namespace {

// Writes a battle group to the save and restores it in two stages. Save and Load must handle the
// same fields in the same order, as the stream holds no names or tags. Pointers to other objects
// are saved as indices, which Load only keeps in the loadFinal fields. LoadFinal turns them into
// pointers, so it must run after the player's maps, ships and both lists of battle groups have
// been filled.
void SaveFighters(Ptr<java::io::DataOutputStream> os, Ptr<BattleGroup::FighterList> fighters) {
  os->WriteInt(fighters->Size());
  for (int32_t i = 0; i < fighters->Size(); i++) fighters->ElementAt(i)->Save(os);
}

// Reads what SaveFighters wrote: a count, then that many fighters. Each is made without a group
// type and gets the group passed to its Load.
Ref<BattleGroup::FighterList> LoadFighters(Ptr<BattleGroup> group,
                                           Ptr<java::io::DataInputStream> in) {
  Ref<BattleGroup::FighterList> fighters = New<BattleGroup::FighterList>();
  const int32_t count = in->ReadInt();
  for (int32_t i = 0; i < count; i++) {
    Ref<DeckFighter> f = New<DeckFighter>(DeckFighter::GROUP_TYPE_NONE);
    f->Load(group, in);
    fighters->AddElement(f);
  }
  return fighters;
}

}  // namespace

void BattleGroup::Save(Ptr<java::io::DataOutputStream> os) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  SaveBase(os);
  os->WriteInt(playerForceID_);
  os->WriteInt(type_);
  os->WriteByte(leader_);
  os->WriteInt(line_.Length());
  for (int32_t line = 0; line < line_.Length(); line++) SaveFighters(os, line_[line]);
  Lib::WriteIntArray(os, player->MapIndexOf(map_));
  os->WriteInt(ax_);
  os->WriteInt(ay_);
  os->WriteInt(workDir_);
  os->WriteInt(workX_);
  os->WriteInt(workY_);
  // The player's list holds vehicles, not ships, so the ship is looked up through its parent. With
  // no ship, or a parent that is gone, -1 is written.
  int32_t shipIndex = -1;
  if (motherShip_ != nullptr) {
    Ref<WorldVehicle> vehicle = motherShip_->parent_.Lock();
    if (vehicle != nullptr) shipIndex = player->ships_->IndexOf(vehicle);
  }
  os->WriteInt(shipIndex);
  Ref<BattleGroup> target = targetGroup_.Lock();
  // Targets stand in the list of the other side: type 0 gives 1 and type 1 gives 0. LoadFinal
  // repeats this sum, so the two must stay alike.
  const int32_t opposite = (type_ + 1) % 2;
  os->WriteInt(target == nullptr ? -1 : player->battleGroup_[opposite]->IndexOf(target));
  SaveFighters(os, deadFighter_);
  os->WriteInt(enemyGroupID_);
  os->WriteInt(freeMoveNowCount_);
  os->WriteInt(freeMoveMaxCount_);
  os->WriteInt(escapeCount_);
  os->WriteInt(forceRemoveTime_);
}

void BattleGroup::Load(Ptr<java::io::DataInputStream> var_in) {
  LoadBase(var_in);
  playerForceID_ = var_in->ReadInt();
  type_ = var_in->ReadInt();
  leader_ = var_in->ReadByte();
  line_ = Array<Ref<FighterList>>(var_in->ReadInt());
  for (int32_t line = 0; line < line_.Length(); line++) {
    line_[line] = LoadFighters(Ptr<BattleGroup>(this), var_in);
  }
  // The map's three numbers, held until LoadFinal can ask the player for the map itself.
  loadFinalTmp_ = Lib::ReadIntArray(var_in);
  ax_ = var_in->ReadInt();
  ay_ = var_in->ReadInt();
  workDir_ = var_in->ReadInt();
  workX_ = var_in->ReadInt();
  workY_ = var_in->ReadInt();
  loadFinalMotherShipIndex_ = var_in->ReadInt();
  loadFinalTarget_ = var_in->ReadInt();
  deadFighter_ = LoadFighters(Ptr<BattleGroup>(this), var_in);
  enemyGroupID_ = var_in->ReadInt();
  freeMoveNowCount_ = var_in->ReadInt();
  freeMoveMaxCount_ = var_in->ReadInt();
  escapeCount_ = var_in->ReadInt();
  forceRemoveTime_ = var_in->ReadInt();
}

// Settles the fighters of the lines and of the dying list first, then the group's own map, ship
// and target.
void BattleGroup::LoadFinal() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  for (int32_t line = 0; line < line_.Length(); line++) {
    Ptr<FighterList> fighters = line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) fighters->ElementAt(i)->LoadFinal();
  }
  for (int32_t i = 0; i < deadFighter_->Size(); i++) deadFighter_->ElementAt(i)->LoadFinal();
  if (!loadFinalTmp_.IsNull()) {
    Ptr<map::MapBase> map = player->GetMap(loadFinalTmp_[0], loadFinalTmp_[1], loadFinalTmp_[2]);
    // An index that leads to a map of another kind leaves the group without a deck.
    map_ = Is<map::DeckMap>(map) ? Cast<map::DeckMap>(map) : Ptr<map::DeckMap>(nullptr);
  }
  // A group whose mother ship had left the play-through was saved without one.
  motherShip_ = loadFinalMotherShipIndex_ == -1
                    ? nullptr
                    : player->ships_->ElementAt(loadFinalMotherShipIndex_)->GetShip();
  // -1 means no target was saved, and targetGroup_ then stays as it was.
  if (loadFinalTarget_ != -1) {
    targetGroup_ = player->battleGroup_[(type_ + 1) % 2]->ElementAt(loadFinalTarget_);
  }
}

}  // namespace marrowtide::game
