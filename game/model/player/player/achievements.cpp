// What the king's achievements measure of the play-through (defeats, logins, the crew and its
// mastered jobs, the ship's built facilities, net-battle results), and the enlargements that a
// treasure holds in reserve for the player.

#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using main::AppData;

int32_t Player::GetEnemyDownAllNum() { return enemyDownAllNum_->Get(); }

int32_t Player::GetLoginDays() { return loginDays_->Get(); }

int32_t Player::GetShipInBuildNum() {
  if (!currentShip_) return -1;
  int32_t built = 0;
  for (const Ref<map::ShipInMap>& storey : currentShip_->inMap_)
    built += storey->buildAllPos_->Size();
  return built;
}

int32_t Player::GetFriendNum() {
  return AppData::GetInstance()->humans_[AppData::HUMAN_CREW]->Size();
}

int32_t Player::GetJobMasterNum() {
  int32_t mastered = 0;
  for (Ptr<Human> human : *AppData::GetInstance()->humans_[AppData::HUMAN_CREW]) {
    if (Is<Character>(human->GetCrew()))
      mastered += Cast<Character>(human->GetCrew())->masterJob_->Size();
  }
  return mastered;
}

// A new play-through has no net-battle record until it is first saved and loaded.
int32_t Player::GetNetBattleTotalWin() {
  return netManager_ == nullptr ? 0 : netManager_->GetTotalWin();
}

int32_t Player::GetNetBattleTotalLose() {
  return netManager_ == nullptr ? 0 : netManager_->GetTotalLose();
}

void Player::AddBaseSizeUpReserve() { baseSizeUpReserveNum_->Add(1); }

void Player::AddShipExtensionReserve() { shipExtensionReserveNum_->Add(1); }

}  // namespace marrowtide::game
