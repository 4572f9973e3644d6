// A ship's record: the common block, its maps, its shake and a second copy of its queue, which
// is the one that counts on loading.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::game {

using ext::util::Lib;

// The fields carry no tags here, so their order is the format: Load must read the same types in
// the same sequence, and a field added to one must go in the same place in the other. The carrying
// vehicle isn't written; Load gets it as an argument.
void Ship::Save(Ptr<java::io::DataOutputStream> os) {
  SaveBase(os);
  os->WriteInt(type_);
  os->WriteInt(modelID_);
  deck_->Save(os);
  os->WriteInt(inMap_.Length());
  for (int32_t k = 0; k < inMap_.Length(); ++k) inMap_[k]->Save(os);
  os->WriteFloat(accele_);
  os->WriteInt(shakePowX_);
  os->WriteInt(shakePowY_);
  os->WriteInt(shakeAngleX_);
  os->WriteInt(shakeAngleY_);
  // The count goes first because commands differ in length: a wait is two ints, a move four.
  os->WriteInt(script_->Size());
  for (int32_t i = 0; i < script_->Size(); ++i) Lib::WriteIntArray(os, script_->ElementAt(i));
  os->WriteByte(ladderL_);
  os->WriteByte(ladderR_);
  os->WriteInt(surfaceFrame_);
  os->WriteInt(cannonID_);
}

// The last drawn position isn't in the record and restarts at 0, 0, so the first RegistZSort
// reports a move unless the ship stands there.
Ref<Ship> Ship::Load(Ptr<java::io::DataInputStream> is, Ptr<WorldVehicle> parent) {
  Ref<Ship> ship = New<Ship>();
  ship->parent_ = Weak<WorldVehicle>(parent);
  ship->LoadBase(is);
  ship->type_ = is->ReadInt();
  ship->modelID_ = is->ReadInt();
  ship->deck_ = map::DeckMap::Load(is);
  // Weak because the ship owns the deck; a strong link back would keep both alive for good.
  ship->deck_->parentShip_ = Weak<Ship>(ship);
  const int32_t storeys = is->ReadInt();
  ship->inMap_ = Array<Ref<map::ShipInMap>>(storeys);
  for (int32_t k = 0; k < storeys; ++k) ship->inMap_[k] = map::ShipInMap::Load(is);
  ship->accele_ = is->ReadFloat();
  ship->shakePowX_ = is->ReadInt();
  ship->shakePowY_ = is->ReadInt();
  ship->shakeAngleX_ = is->ReadInt();
  ship->shakeAngleY_ = is->ReadInt();
  // Drops what LoadBase queued, or each command would run twice.
  ship->script_.Renew();
  const int32_t commands = is->ReadInt();
  for (int32_t i = 0; i < commands; ++i) ship->script_->AddElement(Lib::ReadIntArray(is));
  ship->ladderL_ = is->ReadByte();
  ship->ladderR_ = is->ReadByte();
  ship->surfaceFrame_ = is->ReadInt();
  ship->cannonID_ = is->ReadInt();
  return ship;
}

// Needs the deck that Load creates.
void Ship::LoadFinal() {
  deck_->LoadFinal();
  for (int32_t k = 0; k < inMap_.Length(); ++k) inMap_[k]->LoadFinal();
}

}  // namespace marrowtide::game
