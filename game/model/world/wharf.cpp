// The dock: it carries the port's map and slides toward the ship or away from it when the ship
// docks or leaves; the world vehicle moves it directly, so its own queue is seldom used.

#include "game/model/world/wharf.h"

#include "game/data/city.h"
#include "game/ext/cache_array.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::game {

namespace {

// The map of city `cityID`'s current port, pointing back at `dock`.
Ref<map::WharfMap> PortMapOf(Ptr<Wharf> dock, int32_t cityID) {
  Ptr<data::City> city = dock->apdat_->cityList_[cityID];
  Ref<map::WharfMap> port = map::WharfMap::Create(city->GetWharfInfo()->mapIndex_);
  port->parent_ = Weak<Wharf>(dock);
  return port;
}

}  // namespace

Wharf::Wharf() = default;

Ref<Wharf> Wharf::Create(int32_t cityID) {
  Ref<Wharf> dock = New<Wharf>();
  dock->wharfMap_ = PortMapOf(dock, cityID);
  dock->cityIndex_ = cityID;
  return dock;
}

Ptr<data::City> Wharf::GetCity() {
  if (cityIndex_ < 0 || cityIndex_ >= apdat_->cityList_.Length()) return nullptr;
  return apdat_->cityList_[cityIndex_];
}

bool Wharf::Update(int32_t index) {
  Script(index);
  fullDraw_ = vx_ != 0 || vy_ != 0;
  x_ += vx_;
  y_ += vy_;
  vx_ = 0;
  vy_ = 0;
  return true;
}

void Wharf::Control(int32_t) {}

bool Wharf::Script(int32_t thisIndex) { return RunScript(thisIndex); }

void Wharf::ChangeState(int32_t) {}

float Wharf::GetMoveSpeed() { return MOVE_SPEED; }

bool Wharf::Move(float x, float y, float rapid) { return MoveBase(x, y, rapid / 100); }

void Wharf::RegistZSort(int32_t ofsX, int32_t ofsY, int32_t drawW, int32_t drawH) {
  if (wharfMap_) wharfMap_->RegistZSort(-ofsX, -ofsY, drawW, drawH);
}

void Wharf::AddCommandMove(int32_t x, int32_t y, int32_t speed, int32_t frameAdd) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE, x, y, speed, frameAdd}));
}

void Wharf::AddCommandWait(int32_t wait) { AddCommand(Array<int32_t>::Of({SCR_WAIT, wait})); }

ScriptStep Wharf::RunCommand(const Array<int32_t>& command, int32_t) {
  switch (command[0]) {
    case SCR_MOVE:
      return MoveBase(static_cast<float>(command[1]), static_cast<float>(command[2]),
                      static_cast<float>(command[3]) / 100)
                 ? ScriptStep::REMOVE
                 : ScriptStep::WAIT;
    case SCR_WAIT:
      return --command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
    default:
      // A command the dock does not know stays at the head.
      return ScriptStep::WAIT;
  }
}

// A dock without a map (no city) writes the cursor cell as 0, 0.
void Wharf::Save(Ptr<java::io::DataOutputStream> os) {
  SaveBase(os);
  os->WriteInt(cityIndex_);
  os->WriteInt(wharfMap_ ? wharfMap_->curX_ : 0);
  os->WriteInt(wharfMap_ ? wharfMap_->curY_ : 0);
}

Ref<Wharf> Wharf::Load(Ptr<java::io::DataInputStream> is) {
  Ref<Wharf> dock = New<Wharf>();
  dock->LoadBase(is);
  dock->cityIndex_ = is->ReadInt();
  const int32_t curX = is->ReadInt();
  const int32_t curY = is->ReadInt();
  if (dock->cityIndex_ != -1) {
    dock->wharfMap_ = PortMapOf(dock, dock->cityIndex_);
    dock->wharfMap_->curX_ = curX;
    dock->wharfMap_->curY_ = curY;
  }
  return dock;
}

}  // namespace marrowtide::game
