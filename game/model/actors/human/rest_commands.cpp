// The walker's rest in its house: asleep until work power, life and skill points are full, and,
// for a person whose job wants another bed room, the rebuilding of the house first.

#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using data::ShipInChipModel;
using ext::util::Lib;

namespace {

// The sleeping sheets of a person and of a monster.
constexpr int32_t RESBODY_SEB_SLEEP = 18;
constexpr int32_t RESENEMY_SEB_MAP_SLEEP = 18;
// The rest's values are kept in hundredths of a percent.
constexpr int32_t REST_FULL = 10000;
constexpr int32_t REST_STEP = 1;
constexpr int32_t REST_WORK = 2;
constexpr int32_t REST_LIFE = 4;
constexpr int32_t REST_SKILL = 6;

}  // namespace

void Human::LoopSleep() {
  const bool person = crew_->Type() == Crew::TYPE_HUMAN;
  overwriteSeb_ = person ? RESBODY_SEB_SLEEP : RESENEMY_SEB_MAP_SLEEP;
  frame_ = SheetFrame(frame_ + 1,
                      SheetFrames(person ? apdat_->resBody_ : apdat_->resEnemy_, overwriteSeb_));
}

bool Human::RebuildHouse(Ptr<map::ShipInChip> house) {
  Ptr<Character> person = Cast<Character>(Ptr<Crew>(crew_));
  Ptr<ShipInChipModel> wanted = person->GetBedRoomModel();
  const int32_t wantedID = wanted != nullptr ? wanted->id_ : ShipInChipModel::BASE_ROOM_ID;
  if (house->GetModelID() == wantedID) return false;
  if (wanted != nullptr) wanted->rebuild_ = 0;
  if (wantedID == -1) return false;
  Ptr<map::ShipInMap> storey = Cast<map::ShipInMap>(map_.Get());
  // The old building goes with its block; the chip carries the new site from here on.
  house->Build(storey, wantedID, 0);
  Ptr<map::ShipInBuild> site = house->building_;
  site->reBuild_ = 0;
  site->buildWorker_ = 0;
  site->humanHouseID_ = id_;
  workMode_ = WORK_MODE_BUILD;
  workX_ = static_cast<int16_t>(house->GetAX());
  workY_ = static_cast<int16_t>(house->GetAY());
  workLevel_ = static_cast<int16_t>(storey->level_);
  workChipModelID_ = wantedID;
  AddCommandChangeMapRoute(storey, house->GetAX(), house->GetAY(), 1);
  AddCommandBuild();
  return true;
}

ScriptStep Human::RunRestHouse(const Array<int32_t>& command) {
  if (apdat_->player_->IsEventBattle()) {
    LoopSleep();
    crew_->workPow_ = crew_->GetWorkPowMax();
    return crew_->IsDead() ? ScriptStep::WAIT : ScriptStep::REMOVE;
  }
  // A person whose job wants another bed room has its house rebuilt, even in its sleep.
  Ptr<map::ShipInChip> house = GetHouseChip();
  if (house != nullptr && Ptr<map::ChipBase>(house) == GetUnderChip() &&
      Is<Character>(Ptr<Crew>(crew_)) && RebuildHouse(house)) {
    return ScriptStep::REMOVE;
  }
  if (command[REST_STEP] == 0) {
    command[REST_WORK] = Lib::GetRatio(crew_->workPow_, crew_->GetWorkPowMax()) * 100;
    command[REST_LIFE] = Lib::GetRatio(crew_->battleHP_, crew_->GetParam(0)) * 100;
    command[REST_SKILL] = Lib::GetRatio(crew_->battleSP_, crew_->GetParam(1)) * 100;
    command[REST_WORK + 1] = command[REST_LIFE + 1] = command[REST_SKILL + 1] = REST_FULL;
    frame_ = 0;
    command[REST_STEP] = 1;
    return ScriptStep::WAIT;
  }
  LoopSleep();
  const int32_t heal = GetHealPow();
  bool full = true;
  for (const int32_t i : {REST_WORK, REST_LIFE, REST_SKILL}) {
    command[i] = std::min(command[i] + heal, REST_FULL);
    full = full && command[i] >= REST_FULL;
  }
  if (!full) return ScriptStep::WAIT;
  crew_->workPow_ = crew_->GetWorkPowMax();
  crew_->battleHP_ = crew_->GetParam(0);
  crew_->battleSP_ = crew_->GetParam(1);
  return ScriptStep::REMOVE;
}

}  // namespace marrowtide::game
