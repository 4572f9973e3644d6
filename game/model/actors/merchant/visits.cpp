// The merchant's visit: the choice of a shop with a shopkeeper, the line in front of it, the
// purchase at its counter (gold for the player, experience for the home-port area and prize
// experience for its city), and the way to a second shop or home.

#include <array>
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
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// A line holds at most this many merchants; a newcomer beyond it turns away with a balloon.
constexpr int32_t BALLOON_LINE_FULL = 54;
// Handed to SetFukidashi together with the balloon when RunVisitQueueWait turns a merchant away.
constexpr int32_t BALLOON_LINE_FULL_TICKS = 10;
// The shop types of the storeys' shop lists.
// A merchant visits two shops at most.
constexpr int32_t SHOPS_PER_VISIT = 2;
// The facing in the line for each side of the facility.
constexpr std::array<int32_t, 4> LINE_FACING = {2, 3, 0, 1};
// The purchase's elements and steps.
constexpr int32_t ACTION_STEP = 1;
// These index the command's own array. VisitAction writes its progress back there, which is how
// the step, the tick and the drawn price and experience last from one call to the next.
constexpr int32_t ACTION_TICK = 3;
constexpr int32_t ACTION_PRICE = 4;
constexpr int32_t ACTION_EXP = 5;
constexpr int32_t ACTION_GOODS = 6;
// The tick of step 1 starts at GOODS_LEAD_TICKS, -30, when goods are sold. overwriteSeb_ is then
// set on ten ticks, -25 to -16, before the count reaches 0, where a sale without goods begins.
constexpr int32_t GOODS_SHOWN_FROM = -25;
constexpr int32_t GOODS_SHOWN_TO = -16;
constexpr int32_t GOODS_LEAD_TICKS = -30;
constexpr int32_t PAY_SEB = 4;
constexpr int32_t PAUSE_TICKS = 10;
constexpr int32_t EXP_TICKS = 20;
// Facility parameter 11 raises the worth of its goods; parameter 0 is its comfort.
constexpr int32_t EX_PARAM_GOODS = 11;
constexpr int32_t PARAM_COMFORT = 0;
// Both floors apply before the doublings, so a sale that is doubled twice yields at least 4 gold
// and 20 experience.
constexpr int32_t MIN_PRICE = 1;
constexpr int32_t MIN_EXP = 5;
// The weekly bonus that doubles the merchants' trade.
constexpr int32_t WEEKLY_BONUS_MERCHANT = 12;
// Income of kind 2 in the player's money table.
constexpr int32_t INCOME_MERCHANT = 2;
// The queue index of merchants (0) as the game object counts them.
constexpr int32_t HUMAN_TYPE_MERCHANT = 0;

// Null stands for an id outside the area list, such as -1, and the visit methods test for it
// before they read the area.
Ptr<data::WharfArea> AreaOf(int32_t areaID) {
  Ptr<main::AppData> app = ScriptObjectBase::apdat_;
  if (app == nullptr || areaID < 0 || areaID >= app->wharfAreaList_.Length()) return nullptr;
  return app->wharfAreaList_[areaID];
}

// The port's shop cell of the merchant's block.
Ptr<map::WharfChip> HomeShopChip(Ptr<data::WharfArea> area) {
  Ptr<map::WharfMap> port = walk::PortMap();
  if (port == nullptr || port->shopChips_ == nullptr || area == nullptr) return nullptr;
  // The first cell whose area is this very object wins. Null means that the port, its shop cells
  // or the area is missing, or that the area has no cell there.
  for (int32_t i = 0; i < port->shopChips_->Size(); ++i) {
    Ptr<map::WharfChip> chip = port->shopChips_->ElementAt(i);
    if (chip != nullptr && chip->GetArea() == area) return chip;
  }
  return nullptr;
}

// A missing chip or model counts as SHOP_TYPE_NONE, so callers need no null check of their own.
int32_t ShopTypeOf(Ptr<map::ShipInChip> chip) {
  Ptr<data::ShipInChipModel> model = chip == nullptr ? nullptr : chip->GetModel();
  return model == nullptr ? data::ShipInChipModel::SHOP_TYPE_NONE : model->shopType_;
}

// The storey of the current ship that holds `chip`.
int32_t LevelOf(Ptr<map::ShipInChip> chip) {
  // The chip's own coordinates are looked up on each storey and the cell found there is compared
  // by identity, because several storeys can have a cell at the same place. `chip` must not be
  // null, and 0 is also the answer when no storey holds it.
  Ptr<Ship> ship = walk::CurrentShip();
  for (int32_t level = 0; ship != nullptr && level < ship->inMap_.Length(); ++level) {
    Ptr<map::ShipInMap> storey = ship->inMap_[level];
    if (storey != nullptr && storey->GetAryChip(chip->GetAX(), chip->GetAY()) == chip) {
      return level;
    }
  }
  return 0;
}

}  // namespace

// ---- choosing and starting a visit ----

Ptr<map::ShipInChip> Merchant::ChoiceShopChip() {
  Ptr<Ship> ship = walk::CurrentShip();
  if (ship == nullptr || ship->inMap_.IsNull()) return nullptr;
  // Each candidate goes into two pools, one for its shop type and one for all types, so the
  // preference for the home block's type can be settled after the search.
  std::array<std::vector<Ptr<map::ShipInChip>>, game::map::ShipInMap::SHOP_TYPES> byType;
  std::vector<Ptr<map::ShipInChip>> all;
  for (int32_t level = 0; level < ship->inMap_.Length(); ++level) {
    Ptr<map::ShipInMap> storey = ship->inMap_[level];
    if (storey == nullptr || storey->shopChips_.IsNull()) continue;
    for (int32_t type = 0;
         type < game::map::ShipInMap::SHOP_TYPES && type < storey->shopChips_.Length(); ++type) {
      Ptr<map::ShipInMap::Chips> chips = storey->shopChips_[type];
      for (int32_t i = 0; chips != nullptr && i < chips->Size(); ++i) {
        Ptr<map::ShipInChip> chip = chips->ElementAt(i);
        // Only a shop with a shopkeeper in its building counts, since VisitAction has nobody to
        // trade with otherwise.
        if (chip == nullptr || chip->building_ == nullptr ||
            chip->building_->GetHouseHuman() == nullptr) {
          continue;
        }
        bool visited = false;
        // The log holds level, x and y for each shop this merchant has set out for. All three must
        // match, so a shop at the same x and y on another storey is still open to him.
        for (int32_t v = 0; v < visitLog_->Size() && !visited; ++v) {
          const Array<int32_t> entry = visitLog_->ElementAt(v);
          visited = entry[0] == level && entry[1] == chip->GetAX() && entry[2] == chip->GetAY();
        }
        if (visited) continue;
        byType[type].push_back(chip);
        all.push_back(chip);
      }
    }
  }
  if (all.empty()) return nullptr;
  Ptr<data::WharfArea> area = AreaOf(areaID_);
  // This also covers a null area, which is why the area can be read without a check below.
  if (HomeShopChip(area) == nullptr) return nullptr;
  const int32_t merchantType = area->GetBlockMerchantType();
  if (merchantType == -1 || area->IsBuilding()) return nullptr;
  // A merchant prefers shops of his home block's type. With type 2 and three candidates of that
  // type the draw is among those three; with none of that type, or a type outside the table, it is
  // among all candidates.
  const std::vector<Ptr<map::ShipInChip>>& pool =
      merchantType >= 0 && merchantType < game::map::ShipInMap::SHOP_TYPES &&
              !byType[merchantType].empty()
          ? byType[merchantType]
          : all;
  return pool[Lib::Random(static_cast<int32_t>(pool.size()))];
}

// A shop that cannot be reached ends the merchant's stay.
void Merchant::SetVistQueue(int32_t level, int32_t ax, int32_t ay) {
  ClearVisitQueue();
  // The script is cleared before the removal is added, so no earlier command is left to run ahead
  // of it.
  auto giveUp = [&] {
    ClearVisitQueue();
    ClearScript();
    AddCommandRemove();
  };
  Ptr<map::ShipInChip> chip = walk::ThePlayer()->GetShipInChip(level, ax, ay);
  if (chip == nullptr) {
    if (selka::common::cfg::Config::DEBUG) {
      Lib::Log(String(u"Merchant.setVistQueue() null chip level=") + String::FromInt(level) +
               u" pos=" + String::FromInt(ax) + u"," + String::FromInt(ay));
    }
    giveUp();
    return;
  }
  visitModelID_ = static_cast<int16_t>(chip->GetModelID());
  visitLevel_ = static_cast<int16_t>(level);
  visitChipAx_ = static_cast<int16_t>(ax);
  visitChipAy_ = static_cast<int16_t>(ay);
  visitQueueDir_ = 0;
  // An index of -1 means that the merchant has no place in the line yet. RunVisitQueueWait assigns
  // one when it first runs, so a merchant still on his way holds no place.
  visitQueueIndex_ = -1;
  visitBuildIndex_ = -1;
  Ref<java::util::Vector<map::ShipInChip>> arrivals = chip->GetArriveChips();
  Ptr<map::ShipInMap> storey = walk::Storey(level);
  if (arrivals == nullptr || arrivals->Size() == 0 || storey == nullptr) {
    giveUp();
    return;
  }
  // One of the shop's arrival cells is drawn at random, which spreads the merchants over them.
  Ptr<map::ShipInChip> arrival = arrivals->ElementAt(Lib::Random(arrivals->Size()));
  // The shop is logged on setting out, not after a purchase. A shop whose line turns out to be
  // full therefore still uses up one of the two visits and is not chosen again.
  visitLog_->AddElement(Array<int32_t>::Of({level, ax, ay}));
  AddCommandChangeMapRoute(storey, arrival->GetAX(), arrival->GetAY(), 1);
  AddCommandVisitQueueWait();
}

// After the first shop a second one, if any; else the way home, rowing off from the block.
void Merchant::ReturnVisitQueue() {
  // Giving up the place in the line comes first: it resets visitQueueIndex_ to -1, and that lets
  // the next merchant move up.
  ClearVisitQueue();
  ClearScript();
  // After the first shop the log holds one entry and a second shop is sought; after the second it
  // holds two and the merchant goes home.
  if (visitLog_->Size() < SHOPS_PER_VISIT) {
    Ptr<map::ShipInChip> next = ChoiceShopChip();
    if (next != nullptr) {
      AddCommandVisitQueue(LevelOf(next), next->GetAX(), next->GetAY());
      return;
    }
  }
  modeReturn_ = 0;
  Ptr<data::WharfArea> area = AreaOf(areaID_);
  Ptr<map::WharfChip> home = HomeShopChip(area);
  Ptr<data::WharfBlock::BlockInfo> info = area == nullptr ? nullptr : area->GetBlockInfo();
  // Without a home cell or block information no route is added, and the merchant is removed where
  // he stands.
  if (home != nullptr && info != nullptr) {
    AddCommandChangeMapRoute(walk::PortMap(), home->GetAX() + info->arriveX_,
                             home->GetAY() + info->arriveY_, 1);
  }
  AddCommandRemove();
}

bool Merchant::ArriveVisitQueue(Ptr<map::ShipInChip>) {
  AddCommandVisitAction();
  return true;
}

// Merchants hold no visitor slot, but a valid one would be freed.
void Merchant::ClearVisitQueue() {
  if (visitBuildIndex_ >= 0) {
    // The chip is found through the visit fields, so it has to be fetched before they are reset
    // below.
    Ptr<map::ShipInChip> chip = GetVisitChip();
    if (chip != nullptr && chip->building_ != nullptr && !chip->building_->visitHuman_.IsNull() &&
        visitBuildIndex_ < chip->building_->visitHuman_.Length()) {
      chip->building_->visitHuman_[visitBuildIndex_] = nullptr;
    }
  }
  // The visit log is left alone here, because ReturnVisitQueue still needs it to count and exclude
  // the shops already tried.
  visitModelID_ = visitChipAx_ = visitChipAy_ = visitLevel_ = -1;
  visitQueueIndex_ = -1;
  visitQueueDir_ = 0;
  visitBuildIndex_ = -1;
}

// ---- the line ----

ScriptStep Merchant::RunVisitQueueWait(const Array<int32_t>&) {
  // Off the ship there is no line to stand in, so the command simply ends.
  if (!IsShipInMap()) return ScriptStep::REMOVE;
  Ptr<map::ShipInChip> chip = GetVisitChip();
  Ptr<data::ShipInChipModel> model = chip == nullptr ? nullptr : chip->GetModel();
  // The shop may have been removed or replaced during the walk, so this is tested on each call.
  if (model == nullptr || !model->IsShop()) {
    ReturnVisitQueue();
    return ScriptStep::WAIT;
  }
  // A newcomer takes the place behind the last one in line: if the last index is 2, he gets 3.
  if (visitQueueIndex_ == -1) {
    visitQueueIndex_ =
        static_cast<int16_t>(apdat_->GetVisitMerchantLastLineQueueIndex(
                                 HUMAN_TYPE_MERCHANT, visitLevel_, visitChipAx_, visitChipAy_) +
                             1);
  }
  if (visitQueueIndex_ >= game::map::ShipInBuild::GUEST_MERCHANT_MAX) {
    SetFukidashi(BALLOON_LINE_FULL, BALLOON_LINE_FULL_TICKS);
    ReturnVisitQueue();
    return ScriptStep::WAIT;
  }
  const Array<int32_t> place = apdat_->GetVisitOrderPosition(map_.Get(), visitChipAx_, visitChipAy_,
                                                             visitQueueIndex_, visitQueueDir_);
  // Until he stands on his place he only walks. Facing, being served and moving up all wait for
  // that.
  if (!Move(static_cast<float>(place[0]), static_cast<float>(place[1]), 0)) {
    return ScriptStep::WAIT;
  }
  // The mask keeps the side within the four entries of the table. Each entry is the side plus two,
  // modulo four, so side 1 faces 3.
  dir_ = LINE_FACING[visitQueueDir_ & 3];
  // Only place 0 is served. The merchant keeps index 0 throughout VisitAction, so the next one
  // sees the place as taken until ClearVisitQueue releases it.
  if (visitQueueIndex_ == 0) {
    ArriveVisitQueue(chip);
    return ScriptStep::REMOVE;
  }
  // The place ahead is free: everyone behind moves up one.
  Ptr<java::util::Vector<Merchant>> merchants = apdat_->merchants_;
  bool aheadTaken = false;
  for (int32_t i = 0; merchants != nullptr && i < merchants->Size() && !aheadTaken; ++i) {
    Ptr<Merchant> other = merchants->ElementAt(i);
    // The index here is at least 1, so the place ahead is at least 0, and a merchant not yet in
    // line, at -1, is never taken for the one ahead.
    aheadTaken = other != Ptr<Merchant>(this) && other->visitLevel_ == visitLevel_ &&
                 other->visitChipAx_ == visitChipAx_ && other->visitChipAy_ == visitChipAy_ &&
                 other->visitQueueIndex_ == visitQueueIndex_ - 1;
  }
  if (!aheadTaken) {
    // When place 0 is free, the merchant at 1 moves those at 2 and 3 to 1 and 2, then takes 0
    // himself below. He is left out of the loop so that he moves only once, and larger gaps close
    // one place per call.
    for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); ++i) {
      Ptr<Merchant> other = merchants->ElementAt(i);
      if (other != Ptr<Merchant>(this) && other->visitLevel_ == visitLevel_ &&
          other->visitChipAx_ == visitChipAx_ && other->visitChipAy_ == visitChipAy_ &&
          other->visitQueueIndex_ > visitQueueIndex_) {
        --other->visitQueueIndex_;
      }
    }
    --visitQueueIndex_;
  }
  return ScriptStep::WAIT;
}

// ---- the purchase ----

ScriptStep Merchant::VisitAction(const Array<int32_t>& c) {
  Ptr<map::ShipInChip> chip = GetVisitChip();
  Ptr<data::WharfArea> area = AreaOf(areaID_);
  if (chip == nullptr) {
    // The shop is gone: its keeper stops serving.
    Ptr<java::util::Vector<Human>> walkers =
        apdat_->humans_.IsNull() ? nullptr : Ptr<java::util::Vector<Human>>(apdat_->humans_[0]);
    // The keeper is recognised by his command and his home cell, which must equal the visit
    // fields. This has to run before ReturnVisitQueue, which resets those fields.
    for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<Human> keeper = walkers->ElementAt(i);
      if (keeper->GetFirstScriptID() == Human::SCR_MERCHANT_SHOP &&
          keeper->homeLevel_ == visitLevel_ && keeper->homeX_ == visitChipAx_ &&
          keeper->homeY_ == visitChipAy_) {
        keeper->script_->RemoveElementAt(0);
      }
    }
    ReturnVisitQueue();
    return ScriptStep::WAIT;
  }
  Ptr<map::ShipInBuild> building = chip->building_;
  Ptr<Human> keeper = building == nullptr ? nullptr : building->GetHouseHuman();
  Ptr<Crew> keeperCrew = keeper == nullptr ? nullptr : Ptr<Crew>(keeper->GetCrew());
  if (keeperCrew == nullptr || keeperCrew->Type() != Crew::TYPE_HUMAN || area == nullptr) {
    ReturnVisitQueue();
    return ScriptStep::WAIT;
  }
  const int32_t shopType = ShopTypeOf(chip);
  const bool matching = area->GetBlockMerchantType() == shopType;
  switch (c[ACTION_STEP]) {
    case 0: {
      const int32_t keeperCommand = keeper->GetFirstScriptID();
      // A resting keeper is called to the counter and the sale goes on in the same call, since
      // keeperCommand still holds what he was doing before. A keeper busy with anything else makes
      // the merchant wait.
      if (keeperCommand == Human::SCR_REST_HOUSE) keeper->InsertCommandMerchantShop();
      if (keeperCommand != Human::SCR_REST_HOUSE && keeperCommand != Human::SCR_MERCHANT_SHOP) {
        return ScriptStep::WAIT;
      }
      // An empty stock does not stop the sale: goods stays -1 and the base 0, and the price comes
      // from wisdom and comfort alone, down to the floors.
      int32_t goods = -1;
      int32_t base = 0;
      if (building->shopGoods_ != nullptr && building->shopGoods_->Size() > 0) {
        goods = building->shopGoods_->ElementAt(0)[0];
        building->shopGoods_->RemoveElementAt(0);
        const int32_t bonus =
            building->exAddParam_.IsNull() || building->exAddParam_.Length() <= EX_PARAM_GOODS
                ? 0
                : building->exAddParam_[EX_PARAM_GOODS];
        // Goods of value 3 with a bonus of 5 give a base of 5 + 30 + 10 = 45.
        base = bonus + goods * 10 + 10;
      }
      const int32_t wisdom = keeperCrew->GetParam(main::AppData::PARAM_WISE);
      const int32_t comfort = building->GetParamValue(PARAM_COMFORT);
      // Wisdom weighs more in the price and comfort more in the experience. With base 45, wisdom
      // 200 and comfort 100, GetRatioValue receives 45 + 8 + 2 = 55 for the price and 45 + 4 + 4 =
      // 53 for the experience.
      int32_t price =
          std::max(Lib::GetRatioValue(base + wisdom / 25 + comfort / 50, 80, 120), MIN_PRICE);
      int32_t exp =
          std::max(Lib::GetRatioValue(base + wisdom / 50 + comfort / 25, 80, 120), MIN_EXP);
      if (matching) {
        price *= 2;
        exp *= 2;
      }
      // This doubling comes on top of the one for a matching shop type, so both together make four
      // times the amount.
      if (walk::ThePlayer()->CheckWeeklyBonus(WEEKLY_BONUS_MERCHANT)) {
        price *= 2;
        exp *= 2;
      }
      // The drawn values are stored once and step 0 is left, so later calls pay exactly these
      // amounts and take no further goods from the stock.
      c[ACTION_PRICE] = price;
      c[ACTION_EXP] = exp;
      c[ACTION_GOODS] = goods;
      c[ACTION_TICK] = goods != -1 ? GOODS_LEAD_TICKS : 0;
      c[ACTION_STEP] = 1;
      return ScriptStep::WAIT;
    }
    case 1:
      dir_ = DIR_LEFT;
      if (c[ACTION_TICK] >= GOODS_SHOWN_FROM && c[ACTION_TICK] <= GOODS_SHOWN_TO) {
        overwriteSeb_ = PAY_SEB;
      }
      // With a table of n entries the gold is paid on call n + 1 of this step, or n + 31 when
      // goods are sold. The step changes in the same call, so the gold is paid once.
      if (++c[ACTION_TICK] > jumpTable().Length()) {
        walk::ThePlayer()->AddMoney(INCOME_MERCHANT, c[ACTION_PRICE]);
        c[ACTION_TICK] = 0;
        c[ACTION_STEP] = 2;
      }
      return ScriptStep::WAIT;
    case 2:
      dir_ = DIR_LEFT;
      // The tick is compared before it is raised, so the pause ends on its eleventh call, when it
      // was 10.
      if (c[ACTION_TICK]++ == PAUSE_TICKS) {
        c[ACTION_TICK] = 0;
        c[ACTION_STEP] = 3;
      }
      return ScriptStep::WAIT;
    default: {
      dir_ = DIR_LEFT;
      const int32_t t = ++c[ACTION_TICK];
      const int32_t exp = c[ACTION_EXP];
      if (!area->IsLvMax() && t <= EXP_TICKS) {
        // Each tick adds the difference between two neighbouring points of the easing curve. The
        // differences add up to the curve's whole rise, so rounding single portions loses nothing.
        const int32_t portion = selka::tessel::graph::Graph::Easing(0, exp, EXP_TICKS, t, 0) -
                                selka::tessel::graph::Graph::Easing(0, exp, EXP_TICKS, t - 1, 0);
        // Portions below 1 are skipped. If the area reaches its top level midway, the test above
        // fails on the next tick and the visit ends without the remaining portions.
        if (portion >= 1 && area->AddExp(portion) == 1) {
          PlayerHooks& hooks = PlayerHooks::Get();
          PlayerHooks::Call(
              hooks.push, "PlayerHooks::push",
              PlayerHooks::Call(hooks.wharfBlockLvUp, "PlayerHooks::wharfBlockLvUp", area));
        }
        return ScriptStep::WAIT;
      }
      Ptr<data::City> city = area->GetCity();
      // The city's share comes from the full amount, whatever the area took. A base experience of
      // 40 gives 10 in another type of shop, but 40 in a matching one, where it was doubled to 80
      // and then halved.
      if (city != nullptr) city->AddPrizeExp(shopType, std::max(matching ? exp / 2 : exp / 4, 1));
      ReturnVisitQueue();
      return ScriptStep::CONTINUE;
    }
  }
}

}  // namespace marrowtide::game
