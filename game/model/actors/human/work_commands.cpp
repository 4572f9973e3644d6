// The walker's small work commands: looking for a house, the step of an expedition that only
// hands over to the next command, and standing by a visiting merchant.

#include "game/ext/cache_array.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

namespace {

// A walker without a house shows this balloon while it looks for one.
constexpr int32_t BALLOON_NO_HOUSE = 9;
constexpr int32_t SEARCH_HOUSE_TICKS = 60;
// A walker by a merchant stands this far left of its home cell's centre.
constexpr int32_t MERCHANT_SIDE = 10;

}  // namespace

ScriptStep Human::RunSearchHouse(const Array<int32_t>& command) {
  if (command[1] == 0) {
    apdat_->player_->SetMyRoom(this);
    if (GetHouseChip() != nullptr) {
      GoHome(false);
      return ScriptStep::REMOVE;
    }
    command[1] = 1;
    command[2] = 0;
    SetFukidashi(BALLOON_NO_HOUSE, SEARCH_HOUSE_TICKS);
    return ScriptStep::WAIT;
  }
  return command[2]++ >= SEARCH_HOUSE_TICKS ? ScriptStep::REMOVE : ScriptStep::WAIT;
}

ScriptStep Human::RunSearchGoLeader(const Array<int32_t>& /*command*/) {
  return ScriptStep::REMOVE;
}

ScriptStep Human::RunMerchantShop(const Array<int32_t>& /*command*/) {
  Ptr<java::util::Vector<Merchant>> merchants = apdat_->merchants_;
  Ptr<map::ChipBase> under = GetUnderChip();
  for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); ++i) {
    if (merchants->ElementAt(i)->GetUnderChip() != under) continue;
    Ptr<map::MapBase> map = map_.Get();
    if (map != nullptr) {
      const map::GridPoint centre = map->GetCellCenter(homeX_, homeY_);
      SetPosition(Array<int32_t>::Of({centre.x - MERCHANT_SIDE, centre.y}), DIR_RIGHT);
    }
    return ScriptStep::WAIT;
  }
  return ScriptStep::REMOVE;
}

}  // namespace marrowtide::game
