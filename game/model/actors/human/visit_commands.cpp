// The commands that tie a facility visit to the walker's queue: joining the line, waiting in it
// for a visitor place, and the visit itself.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// A walker that finds the line taken shows this balloon and loses this much work power.
constexpr int32_t BALLOON_GIVE_UP = 0;
constexpr int32_t BALLOON_GIVE_UP_TICKS = 10;
constexpr int32_t GIVE_UP_WORK_POW = 30;
// Walkers of the crew wait in the first list of walkers.
constexpr int32_t HUMANS_CREW = 0;
// A storey of the ship's interior among the map kinds.
constexpr int32_t BASE_TYPE_STOREY = 1;

}  // namespace

ScriptStep Human::RunVisitQueue(const Array<int32_t>& command) {
  SetVistQueue(command[1], command[2], command[3]);
  return ScriptStep::REMOVE_WAIT;
}

ScriptStep Human::RunVisitQueueWait(const Array<int32_t>& /*command*/) {
  Ptr<map::MapBase> map = map_.Get();
  if (map == nullptr || map->baseType_ != BASE_TYPE_STOREY) return ScriptStep::REMOVE;
  Ref<map::ShipInChip> chip = GetVisitChip();
  if (chip == nullptr) {
    Lib::Log(String(u"no visit chip"));
    ClearVisitQueue();
    ClearScript();
    return ScriptStep::WAIT;
  }
  if (visitQueueIndex_ == -1) {
    visitQueueIndex_ = static_cast<int16_t>(
        apdat_->GetVisitLastLineQueueIndex(HUMANS_CREW, visitLevel_, visitChipAx_, visitChipAy_) +
        1);
  }
  if (visitQueueIndex_ >= 1) {
    // The one waiting place is taken: the walker tries elsewhere.
    SetFukidashi(BALLOON_GIVE_UP, BALLOON_GIVE_UP_TICKS);
    ClearVisitQueue();
    ClearScript();
    crew_->UseWorkPow(GIVE_UP_WORK_POW);
    if (!ChoiceVisitChip()) GoHome(false);
    return ScriptStep::WAIT;
  }
  const Array<int32_t> pos = apdat_->GetVisitOrderPosition(map, visitChipAx_, visitChipAy_,
                                                           visitQueueIndex_, visitQueueDir_);
  if (!Move(static_cast<float>(pos[0]), static_cast<float>(pos[1]), 0)) return ScriptStep::WAIT;
  static constexpr int32_t FACING[] = {DIR_DOWN, DIR_LEFT, DIR_UP, DIR_RIGHT};
  dir_ = visitQueueDir_ >= 0 && visitQueueDir_ <= 3 ? FACING[visitQueueDir_] : visitQueueDir_;
  if (visitQueueIndex_ == 0 && ArriveVisitQueue(chip)) {
    return script_->Size() > 0 ? ScriptStep::REMOVE : ScriptStep::CONTINUE;
  }
  return ScriptStep::WAIT;
}

}  // namespace marrowtide::game
