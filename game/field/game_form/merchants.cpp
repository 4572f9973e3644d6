// The merchants of a city that the ship lies at: they leave the port's shop blocks, walk aboard
// and visit the ship's staffed shops, a group an area at a time; and the walker that still lacks
// a house, for the preview of a house being placed.

#include <vector>

#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/util/log.h"

namespace marrowtide::form {

using data::ShipInChipModel;
using ext::util::Lib;
using game::Merchant;
using game::Player;
using game::map::GridPoint;
using game::map::ShipInChip;
using game::map::ShipInMap;
using main::AppData;
using selka::tessel::util::Log;

namespace {

// The event told while the anchored city has no merchant time left.
// Merchants of one group leave this many ticks apart, and appear this far below their cell's
// centre, facing down.
constexpr int32_t MERCHANT_GAP = 5;
constexpr int32_t ARRIVE_DROP = 10;
constexpr int32_t ARRIVE_DIR = 2;
constexpr int32_t NO_MERCHANT = -1;

}  // namespace

void GameForm::UpdateMerchant() {
  int32_t step = 0;
  try {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app->player_;
    Ptr<game::Ship> ship = player->currentShip_;
    Ptr<game::WorldVehicle> vehicle = ship ? ship->parent_.Get() : nullptr;
    Ptr<data::City> city = vehicle ? vehicle->GetCity() : nullptr;
    step = 1;
    if (city) {
      if (city->merchantTime_->Get() < 1) {
        app->StartEvent(data::FixEvent::EV_LAND_POW_DOWN, city->name_);
        if (vitalityDown_) {
          vitalityDown_ = false;
          app->AddPopup(MyFormBase::LT(u"停泊先の<co=255,0,0>活力</co>がなくなりました"));
        }
      } else {
        vitalityDown_ = true;
      }
    }
    step = 2;
    if (!vehicle || vehicle->state_ != game::WorldVehicle::SHIP_STATE_VISIT_CITY) return;

    step = 3;
    const bool enemies = !player->battleGroup_.IsNull() && player->battleGroup_.Length() > 1 &&
                         player->battleGroup_[1] && !player->battleGroup_[1]->IsEmpty();
    if (city && city->merchantTime_->Get() >= 1 && !enemies) SendMerchants(ship);

    step = 4;
    Ptr<java::util::Vector<Merchant>> merchants = app->merchants_;
    if (!merchants) return;
    for (int32_t i = 0; i < merchants->Size(); i++) merchants->Get(i)->Control(i);
    step = 5;
    for (int32_t i = merchants->Size() - 1; i >= 0; i--) {
      Ptr<Merchant> merchant = merchants->Get(i);
      if (merchant->Update(i)) {
        merchant->RecordPosition();
      } else {
        merchants->RemoveElementAt(i);
      }
    }
  } catch (const Exception& e) {
    Log::Info(String(u"err=") + String::FromInt(step));
    Log::Info(&e);
    throw;
  }
}

namespace {

// The built merchant block of port shop `shop` when none of its merchants is out; null for a shop
// that sends nobody now.
Ptr<data::WharfArea> BlockWithMerchantsHome(Ptr<game::map::WharfChip> shop,
                                            Ptr<java::util::Vector<Merchant>> merchants) {
  Ptr<data::WharfArea> area = shop ? shop->GetArea() : nullptr;
  if (!area || area->GetBlockMerchantType() == NO_MERCHANT ||
      area->isBuild_ != data::WharfArea::BUILT) {
    return nullptr;
  }
  for (int32_t i = 0; i < merchants->Size(); i++) {
    if (merchants->Get(i)->areaID_ == area->id_) return nullptr;
  }
  return area;
}

// Whether the port has a built shop block whose merchants are all back: only then is a group
// sent, and only then are the ship's shops looked at.
bool AMerchantGroupIsDue(Ptr<java::util::Vector<game::map::WharfChip>> shops,
                         Ptr<java::util::Vector<Merchant>> merchants) {
  for (int32_t s = 0; shops && s < shops->Size(); s++) {
    if (BlockWithMerchantsHome(shops->Get(s), merchants)) return true;
  }
  return false;
}

}  // namespace

void GameForm::SendMerchants(Ptr<game::Ship> ship) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (!player->wharf_ || !player->wharf_->wharfMap_) return;
  // While every block's merchants are out there is nothing to send.
  if (app->merchants_ &&
      !AMerchantGroupIsDue(player->wharf_->wharfMap_->shopChips_, app->merchants_)) {
    return;
  }
  // The shops with a resident, by shop type and all together, storey by storey.
  std::vector<Ptr<ShipInChip>> byType[ShipInMap::SHOP_TYPES];
  std::vector<Ptr<ShipInChip>> all;
  for (int32_t m = 0; m < ship->inMap_.Length(); m++) {
    Ptr<ShipInMap> map = ship->inMap_[m];
    for (int32_t t = 0; map && t < ShipInMap::SHOP_TYPES && t < map->shopChips_.Length(); t++) {
      Ptr<ShipInMap::Chips> chips = map->shopChips_[t];
      for (int32_t i = 0; chips && i < chips->Size(); i++) {
        Ptr<ShipInChip> chip = chips->Get(i);
        if (!chip || !chip->building_ || !chip->building_->GetHouseHuman()) continue;
        byType[t].push_back(chip);
        all.push_back(chip);
      }
    }
  }
  if (all.empty()) return;
  Ptr<game::map::WharfMap> wharf = player->wharf_->wharfMap_;
  Ptr<java::util::Vector<game::map::WharfChip>> shops = wharf->shopChips_;
  if (!app->merchants_) app->merchants_ = New<java::util::Vector<Merchant>>();
  Ptr<java::util::Vector<Merchant>> merchants = app->merchants_;
  for (int32_t s = 0; shops && s < shops->Size(); s++) {
    Ptr<game::map::WharfChip> shop = shops->Get(s);
    Ptr<data::WharfArea> area = BlockWithMerchantsHome(shop, merchants);
    if (!area) continue;
    const int32_t type = area->GetBlockMerchantType();
    // A merchant of one shop type visits a shop of any type when none of its own is staffed.
    const std::vector<Ptr<ShipInChip>>& targets =
        type == ShipInChipModel::SHOP_TYPE_ALL || type < 0 || type >= ShipInMap::SHOP_TYPES ||
                byType[type].empty()
            ? all
            : byType[type];
    Ptr<data::WharfBlock::BlockInfo> info = area->GetBlockInfo();
    const int32_t count = area->lv_->Get() + 1;
    for (int32_t j = 0; j < count; j++) {
      Ref<Merchant> merchant = New<Merchant>(area->id_);
      merchant->SetMap(wharf);
      const GridPoint centre = wharf->GetCellCenter(shop->GetAX() + (info ? info->arriveX_ : 0),
                                                    shop->GetAY() + (info ? info->arriveY_ : 0));
      merchant->ScriptObjectBase::SetPosition(
          static_cast<float>(centre.x), static_cast<float>(centre.y + ARRIVE_DROP), ARRIVE_DIR);
      Ptr<ShipInChip> target =
          targets[static_cast<size_t>(Lib::Random(static_cast<int32_t>(targets.size())))];
      merchant->AddCommandWait(j * MERCHANT_GAP);
      merchant->AddCommandVisitQueue(target->level_, target->GetAX(), target->GetAY());
      merchants->Add(merchant);
    }
  }
}

Ptr<game::Human> GameForm::GetNoHouseHuman(Ptr<ShipInChipModel> model) {
  if (!model) return nullptr;
  int32_t kind = -1;
  if (model->type_ == ShipInChipModel::TYPE_HOUSE) kind = game::Crew::TYPE_HUMAN;
  if (model->type_ == ShipInChipModel::TYPE_MONSTER_HOUSE) kind = game::Crew::TYPE_MONSTER;
  if (kind == -1) return nullptr;
  Ptr<AppData> app = AppData::GetInstance();
  if (app->humans_.IsNull() || app->humans_.Length() == 0 || !app->humans_[0]) return nullptr;
  Ptr<java::util::Vector<game::Human>> walkers = app->humans_[0];
  for (int32_t i = 0; i < walkers->Size(); i++) {
    Ptr<game::Human> h = walkers->Get(i);
    if (h && h->GetCrew() && h->GetCrew()->Type() == kind && !h->GetHouseChip()) return h;
  }
  return nullptr;
}

}  // namespace marrowtide::form
