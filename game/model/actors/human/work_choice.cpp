// How a walker with nothing to do chooses its next work: by the works its crew member may do, in
// an order drawn by chance, and each work by how much it is needed: gathering finds on the deck,
// buying supplies at a port shop, analysing finds in a laboratory, visiting the ship's
// facilities, and building.

#include <vector>

#include "game/data/city.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using selka::common::cfg::Config;

namespace {

// The work types of the priority rows.
constexpr int32_t WORK_COLLECT = 0;
constexpr int32_t WORK_SUPPLY = 1;
constexpr int32_t WORK_ANALYZE = 2;
constexpr int32_t WORK_IN_SHIP = 3;
constexpr int32_t WORK_TYPES = 4;

// Chances in percent: finds on the deck are gathered on most ticks; a full warehouse or prison
// still takes one find in five; an ordinary drop four in five.
constexpr int32_t COLLECT_NEED = 81;
constexpr int32_t FULL_TAKE_FROM = 80;
constexpr int32_t DROP_TAKE_FROM = 20;
// A warehouse this full sends the walkers to analyse, this full even fighters.
constexpr int32_t ANALYZE_FULL = 80;
constexpr int32_t ANALYZE_HALF = 50;
// At or below this much stock the walkers look after supplies first.
constexpr int32_t LOW_STOCK = 20;
// However low the stock, this many walkers may shop at the port at once.
constexpr int32_t PORT_SHOPPERS_MIN = 5;
// A facility near home is chosen by 50 % less 5 % a cell, at least 5 %; any other by 5 %.
constexpr int32_t NEAR_CHANCE = 50;
constexpr int32_t NEAR_CHANCE_PER_CELL = 5;
constexpr int32_t FAR_CHANCE = 5;
// Most walkers do not go to learn what they know to the top already.
constexpr int32_t KNOWN_SKIP = 81;

Ptr<Player> ThePlayer() { return walk::ThePlayer(); }

// Whether every visitor place of the facility is free; false for one without places.
bool AllPlacesFree(Ptr<map::ShipInChip> chip) {
  Ptr<map::ShipInBuild> building = chip->building_;
  if (building == nullptr || building->visitHuman_.IsNull() ||
      building->visitHuman_.Length() == 0) {
    return false;
  }
  for (int32_t i = 0; i < building->visitHuman_.Length(); ++i) {
    if (building->visitHuman_[i].Get() != nullptr) return false;
  }
  return true;
}

bool HasPlaces(Ptr<map::ShipInChip> chip) {
  Ptr<map::ShipInBuild> building = chip->building_;
  return building != nullptr && !building->visitHuman_.IsNull() &&
         building->visitHuman_.Length() > 0;
}

bool IsLabo(Ptr<map::ShipInChip> chip) {
  Ptr<data::ShipInChipModel> model = chip->GetModel();
  return model != nullptr && model->type_ == data::ShipInChipModel::TYPE_LABO;
}

// The player's ship lies in a city's port.
bool DockedAtCity() {
  Ptr<Ship> ship = walk::CurrentShip();
  Ptr<WorldVehicle> vehicle = ship == nullptr ? nullptr : ship->parent_.Get();
  return vehicle != nullptr && vehicle->state_ == WorldVehicle::SHIP_STATE_VISIT_CITY;
}

// No laboratory takes work while the ship is docked to be extended.
bool LaboClosed() { return ThePlayer()->shipExtensionReserveNum_->Get() > 0 && DockedAtCity(); }

int32_t StoreyCount() {
  Ptr<Ship> ship = walk::CurrentShip();
  return ship == nullptr || ship->inMap_.IsNull() ? 0 : ship->inMap_.Length();
}

// Hands `visit` the port's built shops that the walkers may go to for supplies, in the port's
// order, while it asks for more: none unless the ship lies at a city whose merchants still have
// time.
template <class Visit>
void ForEachWharfVisitChip(Visit visit) {
  Ptr<Ship> ship = walk::CurrentShip();
  Ptr<WorldVehicle> vehicle = ship == nullptr ? nullptr : ship->parent_.Get();
  if (vehicle == nullptr || vehicle->state_ != WorldVehicle::SHIP_STATE_VISIT_CITY) return;
  Ptr<data::City> city = vehicle->GetCity();
  if (city == nullptr || city->merchantTime_->Get() <= 0) return;
  Ptr<map::WharfMap> port = walk::PortMap();
  for (int32_t i = 0;
       port != nullptr && port->shopChips_ != nullptr && i < port->shopChips_->Size(); ++i) {
    Ptr<map::WharfChip> chip = port->shopChips_->ElementAt(i);
    Ptr<data::WharfArea> area = chip->GetArea();
    if (area != nullptr && area->isBuild_ != 0 && !visit(chip)) return;
  }
}

// Whether the port has a shop to go to for supplies: the first one found answers, and no list is
// made.
bool AnyWharfVisitChip() {
  bool any = false;
  ForEachWharfVisitChip([&](Ptr<map::WharfChip>) {
    any = true;
    return false;
  });
  return any;
}

}  // namespace

bool Human::ChoiceVisitChip() { return _ChoiceVisitChip(); }

Array<Array<int32_t>> Human::InitPriorityTable() {
  if (priorityTable_.IsNull()) {
    priorityTable_ = Array<Array<int32_t>>(WORK_TYPES);
    for (int32_t i = 0; i < WORK_TYPES; ++i) priorityTable_[i] = Array<int32_t>(2);
  }
  SetInitPriorityTable(0, WORK_COLLECT, CheckWork(CREW_WORK_COLLECT) ? 0 : 1);
  SetInitPriorityTable(1, WORK_SUPPLY, CheckWork(CREW_WORK_SUPPLY) ? 0 : 1);
  SetInitPriorityTable(2, WORK_ANALYZE, CheckWork(CREW_WORK_ANALYZE) ? 0 : 1);
  SetInitPriorityTable(3, WORK_IN_SHIP, CheckWork(CREW_WORK_IN_SHIP) ? 0 : 1);
  return priorityTable_;
}

void Human::SetInitPriorityTable(int32_t index, int32_t type, int32_t flag) {
  priorityTable_[index][0] = type;
  priorityTable_[index][1] = flag;
}

bool Human::_ChoiceVisitChip() {
  if (IsDeckBattle()) {
    if (Config::DEBUG) Lib::Log(String(u"Human.choiceVisitChip()"));
    return false;
  }
  // A shopkeeper whose shop has a merchant at the counter goes home to serve.
  Ptr<map::ShipInChip> house = GetHouseChip();
  if (house != nullptr && house->GetModel() != nullptr && house->GetModel()->IsShop()) {
    Ptr<java::util::Vector<Merchant>> merchants = apdat_->merchants_;
    for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); ++i) {
      Ptr<Merchant> merchant = merchants->ElementAt(i);
      if (merchant->GetFirstScriptID() == SCR_VISIT_ACTION &&
          merchant->GetUnderChip() == Ptr<map::ChipBase>(house)) {
        GoHome(false);
        AddCommandRestHouse();
        return true;
      }
    }
  }
  const Array<Array<int32_t>> table = InitPriorityTable();
  // Each row of the order: {chance, work type, not forced}.
  struct Row {
    int32_t chance = 0;
    int32_t type = 0;
    int32_t notForced = 1;
  };
  Row order[WORK_TYPES];
  int32_t enabled = 0;
  for (int32_t r = 0; r < WORK_TYPES; ++r) {
    order[r] = {0, table[r][0], 1};
    if (table[r][1] == 0) ++enabled;
  }
  if (enabled != 0 && enabled != WORK_TYPES) {
    // The works the member may do come first, each the more likely forced the fewer they are.
    for (int32_t r = 0; r < WORK_TYPES; ++r) {
      if (table[r][1] != 0) continue;
      int32_t chance = 100;
      for (int32_t other = 1; other < enabled; ++other) chance /= 2;
      const int32_t draw = Lib::Random(101);
      order[r] = {chance, table[r][0], draw >= chance ? 1 : 0};
    }
    for (int32_t i = 0; i <= 2; ++i) {
      for (int32_t j = 3; j >= i + 1; --j) {
        if (order[i].chance < order[j].chance) std::swap(order[i], order[j]);
      }
    }
  }
  for (const Row& row : order) {
    const bool force = row.notForced == 0;
    switch (row.type) {
      case WORK_COLLECT:
        if (WorkCollectDeckItem(force)) return true;
        break;
      case WORK_SUPPLY:
        if (WorkWharfSupply(force)) return true;
        break;
      case WORK_ANALYZE:
        if (WorkAnalyze(force)) return true;
        break;
      default:
        if (WorkShipInChip(false)) return true;
        break;
    }
  }
  return false;
}

bool Human::WorkCollectDeckItem(bool force) {
  Ptr<Player> player = ThePlayer();
  const int32_t warehouse =
      Lib::GetRatio(player->GetWarehouseItemNum(), player->warehouseMax_->Get());
  const int32_t prison = Lib::GetRatio(player->GetPrisonCrewNum(), player->prizonCrewMax_->Get());
  Ptr<java::util::Vector<DeckFighter>> drops = player->dropItems_;
  const bool any = drops != nullptr && drops->Size() > 0;
  const bool need = any && Lib::Random(100) < COLLECT_NEED;
  if (!force && !need) return false;
  for (int32_t i = 0; drops != nullptr && i < drops->Size(); ++i) {
    Ptr<DeckFighter> drop = drops->ElementAt(i);
    if (drop->itemCatchHumanID_ != -1) {
      bool claimed = false;
      Ptr<java::util::Vector<Human>> walkers = apdat_->humans_[0];
      for (int32_t k = 0; k < walkers->Size() && !claimed; ++k) {
        claimed = walkers->ElementAt(k)->id_ == drop->itemCatchHumanID_;
      }
      if (claimed) continue;
      drop->itemCatchHumanID_ = -1;
    }
    bool take = false;
    switch (drop->itemType_) {
      case DeckFighter::ITEM_TYPE_CAPTURE:
        take = prison < 100 || Lib::Random(100) >= FULL_TAKE_FROM;
        break;
      case DeckFighter::ITEM_TYPE_ANALYZE:
        take = warehouse < 100 || Lib::Random(100) >= FULL_TAKE_FROM;
        break;
      default:
        take = Lib::Random(100) >= DROP_TAKE_FROM;
        break;
    }
    if (!take) continue;
    drop->itemCatchHumanID_ = id_;
    Ptr<map::DeckChip> chip = drop->GetUnderChip();
    if (chip != nullptr) {
      AddCommandChangeMapRoute(walk::CurrentDeck(), chip->GetAX(), chip->GetAY(), 1);
    }
    AddCommandCatchItem();
    AddCommandState(STATE_SEARCH_WAREHOUSE);
    return true;
  }
  return false;
}

namespace {

// The list CountShoppers last counted, and its change count just after.
struct ShoppersList {
  Weak<java::util::Vector<Human>> list;
  int64_t changes = -1;
};
ShoppersList shoppersList;

}  // namespace

// The count is kept from one call to the next. A pass over the list numbers itself
// (shopperPasses_), marks every walker of the list with that number and counts the shoppers
// into shoppersKept_. Until the list or its change count moves, the same list with the same count
// holds the same walkers in the same places, and these are exactly the walkers that carry the
// last pass's number: a walker gets a number only from a pass that found it listed, a new or
// loaded walker starts with none, and a walker that leaves the list moves the count, so the next
// call makes a new pass whose number no departed walker holds. Every write of a walker's state
// goes through SetState, which moves shoppersKept_ by one as a marked walker comes into or leaves
// STATE_WHARF_SHOP and leaves it alone for any other walker. So while the list and its count are
// the ones last seen, shoppersKept_ is the number of the list's walkers in the shop's state,
// which is what a pass would count. Debug builds count again and throw if the two differ.
int32_t Human::CountShoppers(Ptr<java::util::Vector<Human>> walkers) {
  const bool seen =
      shoppersList.list.Get().Get() == walkers.Get() && shoppersList.changes == walkers->Changes();
  if (!seen) {
    shoppersList.changes = -1;
    const int64_t pass = ++shopperPasses_;
    int32_t shoppers = 0;
    for (int32_t i = 0; i < walkers->Size(); ++i) {
      Ptr<Human> walker = walkers->ElementAt(i);
      walker->shopperPass_ = pass;
      if (walker->state_ == STATE_WHARF_SHOP) ++shoppers;
    }
    shoppersKept_ = shoppers;
    shoppersList.list = walkers;
    shoppersList.changes = walkers->Changes();
    return shoppers;
  }
#ifndef NDEBUG
  int32_t shoppers = 0;
  for (int32_t i = 0; i < walkers->Size(); ++i) {
    if (walkers->ElementAt(i)->state_ == STATE_WHARF_SHOP) ++shoppers;
  }
  if (shoppers != shoppersKept_) {
    throw IllegalStateException(u"a walker's state was written past SetState");
  }
#endif
  return shoppersKept_;
}

bool Human::WorkWharfSupply(bool force) {
  Ptr<Player> player = ThePlayer();
  const int32_t stock = player->GetResearchPointRatio(0);
  const int32_t lack = AppData::Clamp(100 - stock, 0, 100);
  const bool need = AnyWharfVisitChip() && Lib::Random(100) < lack;
  if (!force && !need) return false;
  Ptr<java::util::Vector<Human>> walkers = apdat_->humans_[0];
  const int32_t shoppers = CountShoppers(walkers);
  const int32_t all = walkers->Size();
  // A large crew short of supplies sends more of its walkers at once.
  const int32_t limit = all * lack > 499 ? all * lack / 100 : PORT_SHOPPERS_MIN;
  return shoppers < limit && ChoiceWharfBlock();
}

Ref<java::util::Vector<map::WharfChip>> Human::GetWharfVisitChips() {
  Ref<java::util::Vector<map::WharfChip>> chips = New<java::util::Vector<map::WharfChip>>();
  ForEachWharfVisitChip([&](Ptr<map::WharfChip> chip) {
    chips->AddElement(chip);
    return true;
  });
  return chips;
}

bool Human::ChoiceWharfBlock() {
  Ref<java::util::Vector<map::WharfChip>> shops = GetWharfVisitChips();
  if (shops->Size() == 0) return false;
  // Shops that can still grow are visited first.
  std::vector<Ptr<map::WharfChip>> growing;
  for (int32_t i = 0; i < shops->Size(); ++i) {
    if (!shops->ElementAt(i)->GetArea()->IsLvMax()) growing.push_back(shops->ElementAt(i));
  }
  Ptr<map::WharfChip> shop =
      !growing.empty()
          ? growing[static_cast<size_t>(Lib::Random(static_cast<int32_t>(growing.size())))]
          : shops->ElementAt(Lib::Random(shops->Size()));
  Ptr<data::WharfArea> area = shop->GetArea();
  Ptr<data::WharfBlock::BlockInfo> block = area->GetBlockInfo();
  ChangeState(STATE_WHARF_SHOP);
  AddCommandChangeMapRoute(walk::PortMap(), shop->GetAX() + block->arriveX_,
                           shop->GetAY() + block->arriveY_, 1);
  AddCommandWharfShop(area->id_);
  return true;
}

bool Human::WorkAnalyze(bool force) {
  if (crew_->Type() == Crew::TYPE_MONSTER) return false;
  Ptr<Player> player = ThePlayer();
  const int32_t waiting = player->GetWarehouseAnalyzeNum();
  const int32_t room = player->warehouseMax_->Get();
  if (waiting < 1 || room < 1) return false;
  const int32_t full = Lib::GetRatio(waiting, room);
  if (full < ANALYZE_FULL && !force) return false;
  if (!force && !(full >= ANALYZE_HALF && !IsForce())) return false;
  if (LaboClosed()) return false;
  for (int32_t level = 0; Ptr<map::ShipInMap> storey = walk::Storey(level); ++level) {
    for (int32_t i = 0; storey->visitChips_ != nullptr && i < storey->visitChips_->Size(); ++i) {
      Ptr<map::ShipInChip> chip = storey->visitChips_->ElementAt(i);
      if (IsLabo(chip) && AllPlacesFree(chip)) {
        SetVistQueue(level, chip->GetAX(), chip->GetAY());
        return true;
      }
    }
  }
  return false;
}

bool Human::WorkShipInChip(bool /*force*/) {
  if (crew_->Type() == Crew::TYPE_MONSTER) return false;
  Ptr<Player> player = ThePlayer();
  // The home storey first, then the others from the top.
  std::vector<int32_t> storeys;
  const int32_t count = StoreyCount();
  if (homeLevel_ >= 0 && homeLevel_ < count) storeys.push_back(homeLevel_);
  for (int32_t level = 0; level < count; ++level) {
    if (level != homeLevel_) storeys.push_back(level);
  }
  if (player->GetResearchPointRatio(0) <= LOW_STOCK) {
    if ((AnyWharfVisitChip() && WorkWharfSupply(false)) || WorkCollectDeckItem(true) ||
        WorkAnalyze(false)) {
      return true;
    }
    for (const int32_t level : storeys) {
      Ptr<map::ShipInMap> storey = walk::Storey(level);
      std::vector<Ptr<map::ShipInChip>> fields;
      for (int32_t i = 0; storey->visitChips_ != nullptr && i < storey->visitChips_->Size(); ++i) {
        Ptr<map::ShipInChip> chip = storey->visitChips_->ElementAt(i);
        Ptr<data::ShipInChipModel> model = chip->GetModel();
        if (model != nullptr && model->IsHarvestChip() && AllPlacesFree(chip)) {
          fields.push_back(chip);
        }
      }
      if (fields.empty()) continue;
      Ptr<map::ShipInChip> chip =
          fields[static_cast<size_t>(Lib::Random(static_cast<int32_t>(fields.size())))];
      SetVistQueue(level, chip->GetAX(), chip->GetAY());
      return true;
    }
  }
  const bool noAnalysis = player->GetWarehouseAnalyzeNum() < 1;
  for (const int32_t level : storeys) {
    Ptr<map::ShipInMap> storey = walk::Storey(level);
    struct Candidate {
      Ptr<map::ShipInChip> chip;
      int32_t distance;
    };
    std::vector<Candidate> near;
    for (int32_t i = 0; storey->visitChips_ != nullptr && i < storey->visitChips_->Size(); ++i) {
      Ptr<map::ShipInChip> chip = storey->visitChips_->ElementAt(i);
      if (!HasPlaces(chip)) continue;
      near.push_back({chip, std::abs(chip->GetAX() - homeX_) + std::abs(chip->GetAY() - homeY_)});
    }
    // Nearest first; the order of equal distances shows in which one the walker picks. Each place
    // is settled by its own pass of the exchange just before it is looked at: a pass touches only
    // the places from its own on, so the walker, which mostly takes one of the first, leaves the
    // rest unsorted.
    const size_t n = near.size();
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = n - 1; j > i; --j) {
        if (near[j].distance < near[i].distance) std::swap(near[i], near[j]);
      }
      const Candidate& candidate = near[i];
      Ptr<map::ShipInChip> chip = candidate.chip;
      int32_t chance = level == homeLevel_
                           ? AppData::Clamp(NEAR_CHANCE - NEAR_CHANCE_PER_CELL * candidate.distance,
                                            FAR_CHANCE, 100)
                           : FAR_CHANCE;
      if (level == oldVisitLevel_ && chip->GetAX() == oldVisitAx_ && chip->GetAY() == oldVisitAy_) {
        chance = FAR_CHANCE;
      }
      if (Lib::Random(101) > chance) continue;
      if (!AllPlacesFree(chip)) continue;
      if (IsLabo(chip)) {
        if (noAnalysis || LaboClosed()) continue;
      } else {
        const Array<int32_t> know = chip->building_->GetKnowValue();
        if (!know.IsNull() && crew_->IsKnowLvMax(know[0]) && Lib::Random(100) < KNOWN_SKIP) {
          continue;
        }
      }
      SetVistQueue(level, chip->GetAX(), chip->GetAY());
      return true;
    }
  }
  return false;
}

Human::BuildChoice Human::GetBuildChip() {
  BuildChoice best;
  Ptr<map::MapBase> here = map_.Get();
  if (here == nullptr) return best;
  const map::GridPoint cell = here->GetCellLocation(x_, y_);
  int64_t bestDistance = 0;
  for (int32_t level = 0; Ptr<map::ShipInMap> storey = walk::Storey(level); ++level) {
    for (int32_t i = 0; storey->buildPos_ != nullptr && i < storey->buildPos_->Size(); ++i) {
      Ptr<map::ShipInChip> chip = storey->buildPos_->ElementAt(i);
      if (chip->building_ == nullptr || chip->building_->buildWorker_ == 0) continue;
      // Sites on other storeys count as farther away than any on this one.
      const bool same = Ptr<map::MapBase>(storey) == here;
      const int32_t sx = chip->GetAX() + (same ? 0 : here->GetWidthNum());
      const int32_t sy = chip->GetAY() + (same ? 0 : here->GetHeightNum());
      const int64_t distance = Lib::Length(cell.x, cell.y, sx, sy);
      if (best.chip == nullptr || distance < bestDistance) {
        best.chip = chip;
        best.level = level;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace marrowtide::game
