// Granting the bonus a net battle brings: an egg goes to the warehouse, every other kind adds its
// reward to the stock, the purse, the medals or the points.

#include "game/data/base_data.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/net_bonus.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using data::NetBonus;
using main::AppData;

namespace {

// The purse's source for money a net battle brings, and the medal kind of research points.
constexpr int32_t MONEY_FROM_NET_BATTLE = 2;
constexpr int32_t RESEARCH_ADD = 0;
constexpr int32_t RESEARCH_MEDAL = 1;

}  // namespace

void NetBattleManager::AddBonus(Ptr<NetBonus::Bonus> obj) {
  if (obj == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (obj->egg_ != nullptr) {
    player->AddWarehouseEgg(obj->egg_);
    return;
  }
  const Array<int32_t>& r = obj->reward_;
  switch (app->netBonusList_[obj->id_[0]]->type_) {
    case NetBonus::TYPE_ITEM:
      app->itemList_[r[0]]->Add(r[1]);
      break;
    case NetBonus::TYPE_EQUIP:
      app->equipList_[r[0]]->Add(r[1]);
      break;
    case NetBonus::TYPE_MONEY:
      player->AddMoney(MONEY_FROM_NET_BATTLE, r[0]);
      break;
    case NetBonus::TYPE_MEDAL:
      player->AddResearchPoint(RESEARCH_ADD, RESEARCH_MEDAL, r[0]);
      break;
    case NetBonus::TYPE_POINT:
      player->AddSelkaPoint(r[0]);
      break;
    default:
      break;
  }
}

}  // namespace marrowtide::game
