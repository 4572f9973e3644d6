// The battle-command gauge and points, the running commands' effect times and the cannon stock,
// advanced once a frame by the battle.

#include <algorithm>

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/data/medal_item.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/field_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::Cheer;
using ext::util::Lib;

namespace {

// Fills a gauge that turns into command points and lets commands and items spend them.
// BattleCommandUpdate drives everything and reads the head of the field's script_ to decide what
// may advance. cheerUpNum_ works both ways: it speeds up the gauge and makes the cheer-up command
// dearer.
constexpr int32_t COMMAND_COST_MAX = 10;
constexpr int32_t GAUGE_ADD_BASE = 10;
constexpr int32_t GAUGE_ADD_PER_LV = 2;
// The cannon's action speed is counted in hundredths over five frames.
constexpr int32_t CANNON_WAIT_MUL = 100;
constexpr int32_t CANNON_WAIT_DIV = 5;
// The cannon's state that holds its stock limit.
constexpr int32_t CANNON_STATE_STOCK = 2;

Ptr<Player> ThePlayer() { return main::AppData::GetInstance()->player_; }

}  // namespace

int32_t FieldBase::GetCommandPoint(Ptr<Cheer> c) {
  int32_t cost = c->GetCost();
  if (c->type_ == Cheer::TYPE_CHEER_UP) cost += cheerUpNum_;
  // The cap applies after the surcharge: a cheer-up of cost 8 used 5 times before costs 10, not
  // 13.
  return std::min(cost, COMMAND_COST_MAX);
}

// The first item command in the player's list sets the price. Without one, nothing is paid and the
// item is not queued.
void FieldBase::UseChosenItem(int32_t itemID) {
  Ptr<java::util::Vector<Cheer>> cheers = ThePlayer()->GetCheerCommand();
  for (int32_t i = 0; cheers != nullptr && i < cheers->Size(); ++i) {
    Ptr<Cheer> cheer = cheers->ElementAt(i);
    if (cheer->type_ != Cheer::TYPE_USE_ITEM) continue;
    commandPoint_ -= GetCommandPoint(cheer);
    AddCommandBattleItem(itemID);
    return;
  }
}

// The weakening commands work on the enemy and are shown apart from the others.
bool FieldBase::CheckCommandEffectType(int32_t type) {
  return type != Cheer::TYPE_HIT_DOWN && type != Cheer::TYPE_ATTACK_DOWN &&
         type != Cheer::TYPE_DEFENCE_DOWN;
}

int32_t FieldBase::GetGaugeAddLv() {
  int32_t lv = cheerUpNum_;
  const Array<Ref<data::MedalItem>>& medals = main::AppData::GetInstance()->medalList_;
  if (medals.IsNull()) return lv;
  for (int32_t i = 0; i < medals.Length(); ++i) {
    if (medals[i] != nullptr && medals[i]->type_ == data::MedalItem::TYPE_NET_BATTLE_ITEM) {
      lv += medals[i]->buyCount_;
    }
  }
  return lv;
}

// With cheerUpNum_ at 2 and 3 net-battle medals bought, the level is 5 and each update adds 20.
int32_t FieldBase::GetGaugeAdd() { return GAUGE_ADD_BASE + GAUGE_ADD_PER_LV * GetGaugeAddLv(); }

void FieldBase::BattleCommandUpdate(int32_t gaugeUpScrID) {
  // No effect array means no command play at all: the cannon stock below stands still as well.
  if (battleCommandEffect_.IsNull()) return;
  const bool idle = script_->Size() == 0;
  if (idle || script_->ElementAt(0)[0] == gaugeUpScrID) {
    if (commandPoint_ < COMMAND_POINT_MAX) {
      commandGauge_ += GetGaugeAdd();
      if (commandGauge_ >= COMMAND_GAUGE_MAX) {
        ++commandPoint_;
        // What goes beyond the maximum is dropped, not carried over. At full points the gauge
        // stops where it is.
        commandGauge_ = 0;
      }
    }
  }
  // Effects and cannon wait for an empty queue, whereas the gauge also fills during the caller's
  // gauge command.
  if (!idle) return;

  Ptr<Player> player = ThePlayer();
  Ptr<java::util::Vector<Cheer>> cheers = player->GetCheerCommand();
  for (int32_t i = 0; i < cheers->Size() && i < battleCommandEffect_.Length(); ++i) {
    const int32_t s = cheers->ElementAt(i)->GetSpeed();
    const int32_t left = battleCommandEffect_[i] - s;
    // The remainder stops at zero, and a command without a positive speed is ended at once, as it
    // would otherwise never run out.
    battleCommandEffect_[i] = left >= 0 && s > 0 ? left : 0;
  }

  Ptr<data::Cannon> cannon = player->GetCannon();
  if (cannon == nullptr) return;
  // Multiplying first keeps the fraction: speed 7 adds 140, where dividing first would give 100.
  cannonStockWait_ += cannon->GetActionSpeed(true) * CANNON_WAIT_MUL / CANNON_WAIT_DIV;
  if (cannonStockWait_ >= CANNON_STOCK_WAIT_MAX) {
    ++cannonStock_;
    cannonStockWait_ = 0;
  }
  const int32_t limit = cannon->GetState(CANNON_STATE_STOCK, true);
  if (cannonStock_ >= limit) {
    cannonStock_ = limit;
    // A full stock holds the wait at zero, so the next shot after firing starts from nothing.
    cannonStockWait_ = 0;
  }
}

int32_t FieldBase::GetCannonRatio() {
  return Lib::GetRatio(cannonStockWait_, CANNON_STOCK_WAIT_MAX);
}

bool FieldBase::IsCannonStockMax() {
  Ptr<data::Cannon> cannon = ThePlayer()->GetCannon();
  if (cannon == nullptr) return false;
  return cannonStock_ >= cannon->GetState(CANNON_STATE_STOCK, true);
}

}  // namespace marrowtide::game
