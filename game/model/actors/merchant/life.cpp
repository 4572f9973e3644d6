// The merchant's life: how it is made and dressed, its tick, its interpreter and the small
// questions the main screen and its own commands ask of it.

#include <cmath>
#include <optional>

#include "game/data/merchant_data.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// The tick counter starts again after this many ticks.
constexpr int32_t LOOP_FRAME_LIMIT = 2147483647;
// A merchant that meets boarders on the deck gives up its visit with one of these balloons.
constexpr int32_t BALLOON_FLEE_FIRST = 55;
constexpr int32_t BALLOON_FLEE_CHOICES = 3;
constexpr int32_t BALLOON_FLEE_TICKS = 20;
// The battle groups of the boarding enemies.
constexpr int32_t ENEMY_GROUPS = 1;

// A model number can come from a saved record, so it is checked against the list here. Draw shows
// no figure when the answer is null.
Ptr<data::MerchantData> Model(int32_t modelID) {
  Ptr<main::AppData> app = ScriptObjectBase::apdat_;
  if (app == nullptr || modelID < 0 || modelID >= app->merchantList_.Length()) return nullptr;
  return app->merchantList_[modelID];
}

}  // namespace

// ENEMY_GROUPS serves as the index of the boarders' group, so the list must be longer than it.
// With no player or no such group the answer is that nobody has boarded.
bool Merchant::EnemiesAboard() {
  Ptr<Player> player = walk::ThePlayer();
  return player != nullptr && !player->battleGroup_.IsNull() &&
         player->battleGroup_.Length() > ENEMY_GROUPS &&
         player->battleGroup_[ENEMY_GROUPS] != nullptr &&
         player->battleGroup_[ENEMY_GROUPS]->Size() > 0;
}

const Array<int32_t>& Merchant::jumpTable() {
  // Eighteen entries, so the price shows for eighteen ticks: it rises to 6, falls back, and rests
  // at 0 for the last six. DrawOpt takes the display time from this length.
  static const Array<int32_t> table =
      Array<int32_t>::Of({2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0});
  return table;
}

Merchant::Merchant() : visitLog_(New<java::util::Vector<Array<int32_t>>>()), drawOfs_(2) {
  Human::SetUpDrawers(apdat_);
}

// An area outside the list, or one without a block, leaves modelID_ at 0, yet areaID_ keeps the
// number given.
Merchant::Merchant(int32_t areaID) : Merchant() {
  areaID_ = areaID;
  Ptr<main::AppData> app = apdat_;
  if (app != nullptr && areaID >= 0 && areaID < app->wharfAreaList_.Length()) {
    Ptr<data::WharfBlock> block = app->wharfAreaList_[areaID]->GetBlock();
    if (block != nullptr) modelID_ = block->merchant_;
  }
  dir_ = DIR_DOWN;
  // The merchant starts with an empty queue, and Update reports an empty queue as the end of its
  // life. Its route must therefore be queued before the first tick.
  script_->RemoveAllElements();
  ChangeState(STATE_NORMAL);
}

void Merchant::Dispose() {
  if (script_ != nullptr) script_->RemoveAllElements();
  // With script_ gone, the next Update returns false and the merchant leaves the list.
  script_.Drop();
}

// ---- the tick ----

bool Merchant::Update(int32_t thisIndex) {
  if (script_ == nullptr || script_->Size() == 0) {
    if (selka::common::cfg::Config::DEBUG) Lib::Log(u"---- remove -----");
    return false;
  }
  // A merchant without a map is put on the port and its commands wait for the next tick. If there
  // is no port map yet, this is tried again each tick.
  if (map_ == nullptr) {
    map_ = walk::PortMap();
    return true;
  }
  // The counter goes back to 0 before it could reach the largest int, so the addition cannot
  // overflow.
  loopFrame_ = loopFrame_ + 1 >= LOOP_FRAME_LIMIT ? 0 : loopFrame_ + 1;
  if (hideCount_ >= 1) --hideCount_;
  // Cleared before the script runs, so that a sheet chosen by a command lasts for this tick only.
  overwriteSeb_ = -1;
  if (fukidashiNo_ != -1 && ++fukidashiTime_ >= fukidashiTimeMax_) fukidashiNo_ = -1;
  // Boarders on the deck send a visiting merchant home.
  if (modeReturn_ == 1 && OnMapOf<map::DeckMap>(map_.Get(), map::MapBase::TYPE_DECK) &&
      EnemiesAboard()) {
    // This comes before Script, so the queue it leaves behind is the one that runs in this same
    // tick.
    ReturnVisitQueue();
    SetFukidashi(BALLOON_FLEE_FIRST + Lib::Random(BALLOON_FLEE_CHOICES), BALLOON_FLEE_TICKS);
  }
  if (!Script(thisIndex)) return false;
  if (overwriteSeb_ == -1) {
    const bool moving = std::fabs(vx_) * 1000 + std::fabs(vy_) * 1000 > 0;
    // Walking advances the frame within the sheet of the current direction, and standing still
    // returns to frame 0. A tick in which a command chose the sheet leaves the frame to that
    // command.
    frame_ = moving ? SheetFrame(frame_ + 1, SheetFrames(apdat_->resMerchant_, dir_)) : 0;
  }
  // The direction changes only when both parts of the step are nonzero. A step along a single axis
  // keeps the old one.
  if (vx_ != 0 && vy_ != 0) dir_ = GetDir(dir_, vx_, vy_, GetMoveSpeed(), map_.Get());
  x_ += vx_;
  y_ += vy_;
  // A step is used once. A command must set it again each tick, or the merchant stands still.
  vx_ = 0;
  vy_ = 0;
  return true;
}

void Merchant::Control(int32_t) {}

bool Merchant::Script(int32_t thisIndex) {
  try {
    return RunScript(thisIndex);
  } catch (const Exception&) {
    Lib::Log(String(u"err state=") + String::FromInt(state_));
    // The exception is passed on unchanged after the state is logged.
    throw;
  }
}

ScriptStep Merchant::RunCommand(const Array<int32_t>& command, int32_t) {
  // The shared walking commands get the first look. An empty answer means that the number is not
  // one of theirs, and only then is the switch reached.
  if (const std::optional<ScriptStep> step = walk::RunWalkCommand(*this, command)) return *step;
  switch (command[0]) {
    case SCR_VISIT_QUEUE:
      // A visit that cannot start has already replaced the queue.
      SetVistQueue(command[1], command[2], command[3]);
      // If this command is still at the head, it is finished and is removed. Otherwise the queue
      // was replaced, and removing the head would lose the new queue's first command.
      return GetFirstScript() == command ? ScriptStep::REMOVE_WAIT : ScriptStep::WAIT;
    case SCR_VISIT_QUEUE_WAIT:
      return RunVisitQueueWait(command);
    case SCR_VISIT_ACTION:
      return VisitAction(command);
    default:
      // SCR_MOVE_ACL, SCR_GO_VISIT_POS and any other number hold the queue.
      return ScriptStep::WAIT;
  }
}

void Merchant::ChangeState(int32_t state) {
  frame_ = 0;
  state_ = state;
  processStep_ = 0;
}

// ---- questions ----

int32_t Merchant::GetDirect(int32_t, int32_t, int32_t, int32_t) { return 0; }

int32_t Merchant::ConvMoveType() { return moveState_; }

// `bit` is a bit's position, not a mask: 3 tests the value 8.
bool Merchant::Check(int32_t bit) { return (flag_ & ShiftLeft(1, bit)) != 0; }

void Merchant::SetMap(Ptr<map::MapBase> map) { map_ = map; }

void Merchant::SetPosition(const Array<int32_t>& pos, int32_t dir) {
  ScriptObjectBase::SetPosition(static_cast<float>(pos[0]), static_cast<float>(pos[1]), dir);
}

bool Merchant::IsShipInMap() {
  Ptr<map::MapBase> map = map_.Get();
  return map != nullptr && map->baseType_ == map::MapBase::TYPE_IN_SHIP;
}

// A hide_ of zero means hidden. hideCount_ hides the merchant for a number of ticks, as Update
// counts it down.
bool Merchant::Visible() { return hide_ != 0 && hideCount_ < 1; }

Ptr<map::ChipBase> Merchant::GetUnderChip() {
  Ptr<map::MapBase> map = map_.Get();
  if (map == nullptr) return nullptr;
  const map::GridPoint cell = map->GetCellLocation(x_, y_);
  return map->GetAryBaseChip(cell.x, cell.y);
}

// The shop is looked up again on each call instead of being kept, since it can change during a
// visit. Comparing the model tells a different shop built on the same cell from the one chosen.
Ptr<map::ShipInChip> Merchant::GetVisitChip() {
  Ptr<Player> player = walk::ThePlayer();
  if (player == nullptr) return nullptr;
  Ptr<map::ShipInChip> chip = player->GetShipInChip(visitLevel_, visitChipAx_, visitChipAy_);
  if (chip == nullptr || chip->GetModelID() != visitModelID_) return nullptr;
  if (chip->building_ != nullptr && chip->building_->IsBuild()) return nullptr;
  return chip;
}

Ptr<data::MerchantData> Merchant::GetModel() { return Model(modelID_); }

}  // namespace marrowtide::game
