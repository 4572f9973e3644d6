// The net-battle ship on the land map: where it lies and the bonus it carries.

#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;

namespace {

constexpr int32_t NET_BATTLE_OPEN_FLAG = 5;
// A candidate cell is drawn again while it is where the ship lies, at most this often.
constexpr int32_t SHIP_POS_DRAWS = 1001;

}  // namespace

// Without force a waiting bonus is kept; NetStepEnd forces a new one after each battle. An empty
// bonus list leaves the old bonus in place even when forced.
void NetBattleManager::CreateNetBattleBonus(bool force) {
  if (netBattleBonus_ != nullptr && !force) return;
  const Array<Ref<data::NetBonus>>& list = AppData::GetInstance()->netBonusList_;
  if (list.IsNull() || list.Length() == 0) return;
  netBattleBonus_ = list[Lib::Random(list.Length())]->CreateBonus();
}

void NetBattleManager::DecideNetShipPos() {
  // The old cell is read before the reset below, since the draw compares against it.
  const int32_t lastX = netBattleShipX_;
  const int32_t lastY = netBattleShipY_;
  // Each early return from here on leaves the ship at -1, -1, which stands for no position.
  netBattleShipX_ = -1;
  netBattleShipY_ = -1;
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (!player->CheckEventFlag(NET_BATTLE_OPEN_FLAG)) return;
  // Comes before the map checks, so a bonus can be waiting even when no cell is found.
  CreateNetBattleBonus(false);
  Ptr<map::LandMap> landMap = player->GetLandMap();
  if (landMap == nullptr || landMap->netBattlePos_ == nullptr) return;
  const java::util::Vector<map::LandChip>& cells = *landMap->netBattlePos_;
  if (cells.Size() == 0) return;
  Ptr<map::LandChip> cell = cells.ElementAt(0);
  // A lone cell is taken even if the ship already lay there, as drawing again could not change it.
  if (cells.Size() > 1) {
    // With two cells about half the draws repeat the old one. The limit guarantees an end even if
    // all cells share one position; the last draw then stands.
    for (int32_t draw = 0; draw < SHIP_POS_DRAWS; ++draw) {
      cell = cells.ElementAt(Lib::Random(cells.Size()));
      if (cell->GetAX() != lastX || cell->GetAY() != lastY) break;
    }
  }
  netBattleShipX_ = cell->GetAX();
  netBattleShipY_ = cell->GetAY();
}

// While the flag is off this reports -1, -1 but leaves the stored position untouched.
Array<int32_t> NetBattleManager::GetNetBattlePos() {
  const bool open = AppData::GetInstance()->player_->CheckEventFlag(NET_BATTLE_OPEN_FLAG);
  decideNetShipPosTmp_[0] = open ? netBattleShipX_ : -1;
  decideNetShipPosTmp_[1] = open ? netBattleShipY_ : -1;
  return decideNetShipPosTmp_;
}

}  // namespace marrowtide::game
