// The walker's record in the slot save: where it stands, what it does and carries, its commands
// with their progress, and its crew member, so that a loaded game goes on where it stood. A
// monster of the farm is saved with the farm and only named here.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"

namespace marrowtide::game {

using ext::util::Lib;
using selka::common::cfg::Config;

namespace {

// Presence bytes: 0 the object follows, 1 none.
constexpr int8_t PRESENT = 0;
constexpr int8_t ABSENT = 1;

// Builds an empty object of the concrete class for its Load to fill. An unknown type has to stop
// the load: without the right class there is no telling how many bytes the crew record takes, so
// nothing after it could be read.
Ref<Crew> NewCrew(int32_t type) {
  if (type == Crew::TYPE_HUMAN) return New<Character>();
  if (type == Crew::TYPE_MONSTER) return New<Monster>();
  throw IOException(String(u"unknown crew type ") + String::FromInt(type));
}

}  // namespace

// The order and width of these writes are the format itself: the fields carry no names or tags.
// Load reads them back one for one, so a field added, moved or widened here needs the same change
// there, or every later value shifts.
void Human::Save(Ptr<java::io::DataOutputStream> os) {
  Ptr<Player> player = apdat_->player_;
  SaveBase(os);
  os->WriteInt(id_);
  os->WriteInt(flag_);
  os->WriteInt(hideCount_);
  os->WriteInt(state_);
  os->WriteInt(moveState_);
  os->WriteInt(processStep_);
  os->WriteInt(forceID_);
  // The map is stored as its three-part address in the player's maps, with -1 in each place when
  // the walker is on none. DeserializeFinal turns the address back into a map.
  Lib::WriteIntArray(os, map_ == nullptr ? Array<int32_t>::Of({-1, -1, -1})
                                         : player->MapIndexOf(map_.Get()).Clone());
  for (const int16_t v : {homeX_, homeY_, homeLevel_}) os->WriteShort(v);
  for (const int16_t v :
       {visitModelID_, visitChipAx_, visitChipAy_, visitLevel_, visitQueueIndex_}) {
    os->WriteShort(v);
  }
  os->WriteByte(visitQueueDir_);
  os->WriteShort(visitBuildIndex_);
  os->WriteByte(workMode_);
  os->WriteInt(workerSeb_);
  os->WriteInt(workerFrame_);
  os->WriteInt(workChipModelID_);
  for (const int16_t v : {workX_, workY_, workLevel_}) os->WriteShort(v);

  // Written for farm monsters too, because Load reads the type before it knows whether a crew body
  // follows.
  os->WriteInt(crew_->Type());
  // The match is by identity, not by equal content. A monster at position 3 of the farm is saved
  // as its type and the number 3 with no body; any other crew member as its type, -1 and then its
  // own record.
  int32_t farmIndex = -1;
  if (Is<Monster>(crew_) && player != nullptr && player->farmMonsters_ != nullptr) {
    for (int32_t i = 0; i < player->farmMonsters_->Size(); ++i) {
      if (player->farmMonsters_->ElementAt(i)->content == crew_) {
        farmIndex = i;
        break;
      }
    }
  }
  os->WriteInt(farmIndex);
  if (farmIndex == -1) crew_->Save(os);

  // The leader is kept as a position in the first walker list, so that list must have the same
  // order when DeserializeFinal looks it up. A leader whose walker is no longer listed is saved as
  // none.
  int32_t leaderIndex = -1;
  Ptr<Crew> leader = searchLeader_.Get();
  if (leader != nullptr && !apdat_->humans_.IsNull()) {
    Ptr<java::util::Vector<Human>> walkers = apdat_->humans_[0];
    for (int32_t i = 0; i < walkers->Size(); ++i) {
      if (walkers->ElementAt(i)->crew_ == leader) {
        leaderIndex = i;
        break;
      }
    }
  }
  // The third walker as leader gives the byte 0 and then the int 2; no leader gives the single
  // byte 1.
  if (leaderIndex == -1) {
    os->WriteByte(ABSENT);
  } else {
    os->WriteByte(PRESENT);
    os->WriteInt(leaderIndex);
  }
  os->WriteByte(searchMeeting_);
  os->WriteInt(itemElementType_);
  os->WriteInt(itemElementID_);
  os->WriteInt(itemElementLv_);
  if (itemCapture_ == nullptr) {
    os->WriteByte(ABSENT);
  } else {
    os->WriteByte(PRESENT);
    os->WriteInt(itemCapture_->Type());
    itemCapture_->Save(os);
  }
  os->WriteInt(oldVisitLevel_);
  os->WriteInt(oldVisitAx_);
  os->WriteInt(oldVisitAy_);
  Lib::WriteIntArray(os, shopGoods_);
  os->WriteInt(wharfBuildAreaID_);
  os->WriteByte(isExtForce_);
  os->WriteInt(crewWorkType_);
  os->WriteByte(new_);
  Lib::WriteIntArray(os, visitWorkAry_);
  os->WriteInt(visitFixSeb_);
  os->WriteInt(visitFixFrame_);
}

// First half of loading: own values are read at once, while links to the map, the farm and the
// leader stay as indices until DeserializeFinal. The reserve bounds the leader index.
void Human::Load(Ptr<java::io::DataInputStream> var_is, int32_t reserve) {
  LoadBase(var_is);
  id_ = var_is->ReadInt();
  flag_ = var_is->ReadInt();
  hideCount_ = var_is->ReadInt();
  SetState(var_is->ReadInt());
  moveState_ = var_is->ReadInt();
  processStep_ = var_is->ReadInt();
  forceID_ = var_is->ReadInt();
  loadFinalMapInfo_ = Lib::ReadIntArray(var_is);
  for (int16_t* v : {&homeX_, &homeY_, &homeLevel_}) *v = var_is->ReadShort();
  for (int16_t* v :
       {&visitModelID_, &visitChipAx_, &visitChipAy_, &visitLevel_, &visitQueueIndex_}) {
    *v = var_is->ReadShort();
  }
  visitQueueDir_ = var_is->ReadByte();
  visitBuildIndex_ = var_is->ReadShort();
  workMode_ = var_is->ReadByte();
  workerSeb_ = var_is->ReadInt();
  workerFrame_ = var_is->ReadInt();
  workChipModelID_ = var_is->ReadInt();
  for (int16_t* v : {&workX_, &workY_, &workLevel_}) *v = var_is->ReadShort();

  const int32_t crewType = var_is->ReadInt();
  loadFinalFarmIndex_ = var_is->ReadInt();
  // For a farm monster no body is in the stream, and the crew is attached only in
  // DeserializeFinal.
  if (loadFinalFarmIndex_ == -1) {
    SetCrew(NewCrew(crewType));
    crew_->Load(var_is, Ptr<Human>(this));
  }

  loadFinalLeaderIndex_ = -1;
  if (var_is->ReadByte() == PRESENT) {
    // A stored index outside the list is no index: its bytes are read again as what follows.
    var_is->Mark(4);
    const int32_t index = var_is->ReadInt();
    // With a reserve of 5 the indices 0 to 4 are accepted; 5 or -1 rewinds the four bytes.
    if (index < 0 || index > reserve - 1) {
      if (Config::DEBUG) Lib::Log(String(u" err leader index=") + String::FromInt(index));
      var_is->Reset();
    } else {
      loadFinalLeaderIndex_ = index;
    }
  }
  searchMeeting_ = var_is->ReadByte();
  itemElementType_ = var_is->ReadInt();
  itemElementID_ = var_is->ReadInt();
  itemElementLv_ = var_is->ReadInt();
  if (var_is->ReadByte() == PRESENT) {
    itemCapture_ = NewCrew(var_is->ReadInt());
    itemCapture_->Load(var_is, nullptr);
  }
  oldVisitLevel_ = var_is->ReadInt();
  oldVisitAx_ = var_is->ReadInt();
  oldVisitAy_ = var_is->ReadInt();
  shopGoods_ = Lib::ReadIntArray(var_is);
  wharfBuildAreaID_ = var_is->ReadInt();
  isExtForce_ = var_is->ReadByte();
  crewWorkType_ = var_is->ReadInt();
  new_ = var_is->ReadByte();
  visitWorkAry_ = Lib::ReadIntArray(var_is);
  visitFixSeb_ = var_is->ReadInt();
  visitFixFrame_ = var_is->ReadInt();
}

// Second half of loading, to be run once the player's maps, the farm and the walker list are
// filled, since the stored indices are looked up in them.
void Human::DeserializeFinal() {
  Ptr<Player> player = apdat_->player_;
  if (loadFinalLeaderIndex_ != -1 && !apdat_->humans_.IsNull()) {
    Ptr<java::util::Vector<Human>> walkers = apdat_->humans_[0];
    // The index was checked against the reserve only, so it is checked again against the real
    // list.
    if (loadFinalLeaderIndex_ < walkers->Size()) {
      searchLeader_ = walkers->ElementAt(loadFinalLeaderIndex_)->crew_;
    }
  }
  if (!loadFinalMapInfo_.IsNull()) {
    const Array<int32_t> address = loadFinalMapInfo_;
    map_ = address.Length() < 3 ? nullptr : player->GetMap(address[0], address[1], address[2]);
    // Cleared once used, so another call does not set the map back to the loaded one.
    loadFinalMapInfo_ = nullptr;
  }
  if (loadFinalFarmIndex_ != -1) {
    // The walker shares the farm's own monster object instead of getting a copy. The link back to
    // the walker is set by hand, as the crew's Load, which is given the walker, did not run here.
    SetCrew(Cast<Crew>(player->farmMonsters_->ElementAt(loadFinalFarmIndex_)->content));
    crew_->human_ = Ptr<Human>(this);
  }
  // Has to come after the farm monster is attached, as it asks the crew. It overrides the value
  // read by Load.
  if (Is<Monster>(crew_) && !Cast<Monster>(crew_)->CheckSortie()) isExtForce_ = 1;
}

}  // namespace marrowtide::game
