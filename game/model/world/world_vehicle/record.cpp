// A world vehicle's record: the common block, the destination, the carried ship and the pirate
// battle while it lasts. A pending dialog is not kept.

#include "game/model/battle/net_battle.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::game {

namespace {

// The byte before the pirate battle: 0 when a record follows.
constexpr int8_t BATTLE_FOLLOWS = 0;
constexpr int8_t NO_BATTLE = 1;

}  // namespace

void WorldVehicle::Save(Ptr<java::io::DataOutputStream> os) {
  SaveBase(os);
  os->WriteInt(type_);
  os->WriteInt(arriveAreaIndex_);
  os->WriteInt(arriveCityIndex_);
  os->WriteInt(arrivePirateIndex_);
  os->WriteByte(arriveNetBattle_);
  os->WriteInt(arriveAx_);
  os->WriteInt(arriveAy_);
  if (type_ == TYPE_SHIP) ship_->Save(os);
  if (pirateBattle_ != nullptr) {
    os->WriteByte(BATTLE_FOLLOWS);
    pirateBattle_->Save(os);
  } else {
    os->WriteByte(NO_BATTLE);
  }
  os->WriteInt(continueCount_);
}

Ref<WorldVehicle> WorldVehicle::Load(Ptr<java::io::DataInputStream> is) {
  Ref<WorldVehicle> vehicle = New<WorldVehicle>();
  vehicle->LoadBase(is);
  vehicle->type_ = is->ReadInt();
  vehicle->arriveAreaIndex_ = is->ReadInt();
  vehicle->arriveCityIndex_ = is->ReadInt();
  vehicle->arrivePirateIndex_ = is->ReadInt();
  vehicle->arriveNetBattle_ = is->ReadByte();
  vehicle->arriveAx_ = is->ReadInt();
  vehicle->arriveAy_ = is->ReadInt();
  if (vehicle->type_ == TYPE_SHIP) {
    vehicle->ship_ = Ship::Load(is, vehicle);
    vehicle->ship_->parent_ = Weak<WorldVehicle>(vehicle);
  }
  if (is->ReadByte() == BATTLE_FOLLOWS) {
    vehicle->pirateBattle_ = New<NetBattle>(vehicle->GetPirateShip());
    vehicle->pirateBattle_->Load(is);
  }
  vehicle->continueCount_ = is->ReadInt();
  return vehicle;
}

void WorldVehicle::LoadFinal() {
  if (type_ == TYPE_SHIP && ship_ != nullptr) ship_->LoadFinal();
  if (pirateBattle_ != nullptr) pirateBattle_->LoadFinal();
}

}  // namespace marrowtide::game
