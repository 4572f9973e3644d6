#pragma once

// The late game that the benchmarks time: the data folder that the campaign's end left copied
// into a run's own data folder, continued from the title, and grown in code with the
// game's own operations to what the campaign's end leaves: the ship built out to its largest with
// every storey fitted, a crew of the given size housed and at work, the farm full, the story seen,
// every land reached, and the port where the ship lies built up: every empty lot with a shop block
// from the stock, every shop at its top level and the city's merchants rested. A crew larger than
// the largest ship's berths gets its beds from storeys grown on by the enlargement's step. Beside
// it, a tally of what the crew and the merchants do while the game runs.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/data/char_model.h"
#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"

namespace bench_game {

// The save at the campaign's end: the Whale graveyard won, the Tide Pearl found and the great
// ebb seen, saved at Whalebone Haven.
inline std::filesystem::path CampaignSave() {
  return std::filesystem::path(MT_FIXTURES_DIR) / "campaign" / "whale_graveyard";
}

// Copies the kept data folder `from` into the data folder `to`; false when it could not.
inline bool CopySave(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (!std::filesystem::is_directory(from, error)) return false;
  std::filesystem::copy(
      from, to,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
      error);
  return !error;
}

// The crew's walkers.
inline Ptr<java::util::Vector<marrowtide::game::Human>> CrewWalkers() {
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  return app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
}

// The facilities that a captain fits a ship out with: every model that the build screen places
// and that is more than a floor, the bedrooms (and the shops that are a keeper's bedroom) apart
// from the rest.
struct Fittings {
  std::vector<int32_t> houses;
  std::vector<int32_t> others;
};

inline Fittings ShipFittings() {
  using marrowtide::data::ShipInChipModel;
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  Fittings fittings;
  for (int32_t id = 0; id < app->shipInChipModel_.Length(); id++) {
    Ptr<ShipInChipModel> model = app->shipInChipModel_[id];
    if (model == nullptr || model->buildNone_ != 1) continue;
    if (model->type_ == ShipInChipModel::TYPE_FLOOR) continue;
    (model->type_ == ShipInChipModel::TYPE_HOUSE ? fittings.houses : fittings.others).push_back(id);
  }
  return fittings;
}

// The blocks of three cells by three that FitOutShip fills, with the gaps between them left as
// walkways.
inline int32_t ShipBlocks(Ptr<marrowtide::game::Ship> ship) {
  int32_t blocks = 0;
  for (const Ref<marrowtide::game::map::ShipInMap>& storey : ship->inMap_) {
    blocks += (storey->GetWidthNum() + 1) / 3 * ((storey->GetHeightNum() + 1) / 3);
  }
  return blocks;
}

// Fits every storey of the ship out as the build screen does, a facility to each block where
// one fits: three bedrooms to one other facility, each kind in turn. Returns the bedrooms built.
inline int32_t FitOutShip(Ptr<marrowtide::game::Ship> ship) {
  using marrowtide::game::map::ShipInMap;
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  const Fittings fittings = ShipFittings();
  if (fittings.houses.empty() || fittings.others.empty()) return 0;
  size_t block = 0;
  size_t house = 0;
  size_t other = 0;
  int32_t bedrooms = 0;
  for (const Ref<ShipInMap>& storey : ship->inMap_) {
    for (int32_t y = 2; y < storey->GetHeightNum(); y += 3) {
      for (int32_t x = 2; x < storey->GetWidthNum(); x += 3) {
        const bool bedroom = block++ % 4 != 3;
        const std::vector<int32_t>& kinds = bedroom ? fittings.houses : fittings.others;
        size_t& next = bedroom ? house : other;
        // The first of the kinds, from the next in turn, that fits here.
        for (size_t tried = 0; tried < kinds.size(); tried++) {
          const int32_t id = kinds[(next + tried) % kinds.size()];
          if (!storey->CheckBuild(app->shipInChipModel_[id], x, y)) continue;
          storey->GetAryChip(x, y)->Build(storey, id, 1);
          next = (next + tried + 1) % kinds.size();
          if (bedroom) bedrooms++;
          break;
        }
      }
    }
  }
  return bedrooms;
}

// The port where the ship lies, built up as a captain at the campaign's end has it, by the steps
// of the build screen and of the shops' visits: every empty lot gets a shop block from the stock
// that the lands gave, the next kind in turn that is in stock and paid for; every shop of the port
// is raised, a level at a time, to its top level; and the city's merchants have had their rest,
// so that their groups come aboard while the ship lies there. Returns the lots built.
inline int32_t GrowPort() {
  using marrowtide::data::WharfArea;
  using marrowtide::data::WharfBlock;
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  Ptr<marrowtide::game::Wharf> dock = player->wharf_;
  Ptr<marrowtide::data::City> city = dock == nullptr ? nullptr : dock->GetCity();
  if (city == nullptr || dock->wharfMap_ == nullptr) return 0;
  // The blocks that the build screen offers, in its order.
  std::vector<Ptr<WharfBlock>> offered;
  for (const Ref<WharfBlock>& block : app->wharfBlockList_) {
    if (block != nullptr && block->type_ == WharfBlock::TYPE_SHOP && block->find_ == 0) {
      offered.push_back(block);
    }
  }
  size_t next = 0;
  int32_t built = 0;
  const Array<int32_t> plots = city->GetWharfInfo()->area_;
  for (int32_t i = 0; i < plots.Length(); i++) {
    Ptr<WharfArea> area = app->wharfAreaList_[plots[i]];
    if (area->type_ != WharfArea::TYPE_FREE || area->IsBuilding()) continue;
    if (area->GetBlock()->type_ == WharfBlock::TYPE_EMPTY) {
      for (size_t tried = 0; tried < offered.size(); tried++) {
        Ptr<WharfBlock> block = offered[(next + tried) % offered.size()];
        if (block->GetNum() < 1 || player->GetMoney() < block->GetBuildCost()) continue;
        player->AddMoney(marrowtide::game::Player::MONEY_TYPE_OTHER, -block->GetBuildCost());
        block->Add(-1);
        area->Build(block->id_, 0, 60 * block->buildTime_);
        area->BuildEnd();
        next = (next + tried + 1) % offered.size();
        built++;
        break;
      }
    }
    if (area->GetBlock()->type_ != WharfBlock::TYPE_SHOP) continue;
    for (int32_t level = 0; !area->IsLvMax() && level < area->GetBlock()->blockInfo_.Length();
         level++) {
      area->AddExp(area->GetBlockInfo()->needExp_);
    }
  }
  city->merchantTime_->Set(marrowtide::data::City::MERCHANT_TIME);
  return built;
}

// The crew size that asks GrowLateGame for the full ship as the game allows it: as many hands as
// the ship at its largest berths (Player::GetCrewMax), on its own storeys.
constexpr int kFullShip = 0;

// The late game: the loaded save's ship built out to its largest and fitted out, `figures` crew
// members in all (the save's crew and hands of the bars' characters), or for kFullShip as many
// as the ship takes, each with a bedroom, at the top of its level and rested, the farm full, the
// story seen, every land and port reached and the port where the ship lies built up; "" when it
// is grown, else what stopped it.
inline std::string GrowLateGame(int figures) {
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  Ptr<marrowtide::game::Player> player = app->player_;
  if (player == nullptr || player->currentShip_ == nullptr) return "the save has no ship";
  for (const Ref<marrowtide::data::FixEvent>& event : app->eventList_) {
    if (event != nullptr && event->OneLimit() == 0) event->SetExeNum(std::max(event->ExeNum(), 1));
  }
  for (const Ref<marrowtide::data::Land>& land : app->landList_) {
    land->new_ = 1;
    for (const int32_t city : land->citys_) app->cityList_[city]->isArraive_ = 0;
  }
  const Array<int32_t> decks = app->shipList_[0]->deckMapID_;
  while (player->shipExtensionNum_->Get() + 1 < decks.Length()) {
    player->shipExtensionNum_->Set(player->shipExtensionNum_->Get() + 1);
    marrowtide::form::ExtendShip();
  }
  // A hand without a bed only looks for one, so the storeys grow on, by the enlargement's own
  // step, until every figure has a bedroom: three of the blocks in four, and a tenth spare for
  // the stairways, the pillars and what the save had built.
  while (ShipBlocks(player->currentShip_) * 3 / 4 < figures + figures / 10) {
    marrowtide::form::AddShipInMap();
  }
  const int32_t built = FitOutShip(player->currentShip_);
  if (built == 0) return "no facility could be built on the ship";
  GrowPort();
  player->UpdataMapInfo();
  Ptr<java::util::Vector<marrowtide::game::Human>> walkers = CrewWalkers();
  const int32_t characters = app->charList_.Length();
  auto wanted = [&] {
    return figures == kFullShip ? player->IsCrewAddCheck() : walkers->Size() < figures;
  };
  for (int32_t i = 0; wanted() && characters > 0; i++) {
    player->AddWharfCrew(New<marrowtide::game::Character>(app->charList_[i % characters], 1));
  }
  // Every hand at the top of its level and rested, as a crew that has sailed the four seas.
  for (int32_t i = 0; i < walkers->Size(); i++) {
    Ptr<marrowtide::game::Human> h = walkers->ElementAt(i);
    player->SetMyRoom(h);
    Ptr<marrowtide::game::Crew> crew = h->GetCrew();
    if (crew == nullptr) continue;
    crew->lv_ = crew->GetLvMax();
    crew->exp_ = crew->GetLvExp(crew->lv_);
    crew->battleHP_ = crew->GetParam(marrowtide::main::AppData::PARAM_HP);
    crew->battleSP_ = crew->GetParam(marrowtide::main::AppData::PARAM_SP);
    crew->workPow_ = crew->GetWorkPowMax();
  }
  const int32_t models = app->enemyModelList_.Length();
  for (int32_t slot = 0; models > 0 && player->IsAddFarmMonster(); slot++) {
    player->AddFarmMonster(New<marrowtide::game::Monster>(app->enemyModelList_[slot % models], 1));
  }
  return "";
}

// What the crew do while the game runs, sampled now and then: how many walkers have a command
// under way, how many of them visit a facility or a shop, and where they are; how many new works
// they took up between samples (a walker whose first command changed); and how many of the
// port's merchants are out, and of those how many are aboard the ship.
class CrewAtWork {
 public:
  void Sample() {
    using marrowtide::game::Human;
    Ptr<java::util::Vector<Human>> walkers = CrewWalkers();
    last_.resize(static_cast<size_t>(walkers->Size()), -1);
    samples_++;
    for (int32_t i = 0; i < walkers->Size(); i++) {
      Ptr<Human> h = walkers->ElementAt(i);
      const int32_t command = h->GetFirstScriptID();
      if (command >= 0) busy_++;
      if (IsVisit(command)) visiting_++;
      if (command != last_[static_cast<size_t>(i)] && command >= 0) tasks_++;
      last_[static_cast<size_t>(i)] = command;
      Ptr<marrowtide::game::map::MapBase> map = h->map_.Get();
      if (Is<marrowtide::game::map::ShipInMap>(map)) {
        inside_++;
      } else if (Is<marrowtide::game::map::DeckMap>(map)) {
        onDeck_++;
      } else if (Is<marrowtide::game::map::WharfMap>(map)) {
        ashore_++;
      }
    }
    Ptr<java::util::Vector<marrowtide::game::Merchant>> merchants =
        marrowtide::main::AppData::GetInstance()->merchants_;
    for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); i++) {
      merchants_++;
      if (!Is<marrowtide::game::map::WharfMap>(merchants->ElementAt(i)->map_.Get())) aboard_++;
    }
  }
  // The mean over the samples of a tally.
  double Mean(int64_t tally) const {
    return samples_ == 0 ? 0 : static_cast<double>(tally) / static_cast<double>(samples_);
  }

  int64_t samples_ = 0;
  int64_t busy_ = 0;
  int64_t visiting_ = 0;
  int64_t tasks_ = 0;
  int64_t inside_ = 0;
  int64_t onDeck_ = 0;
  int64_t ashore_ = 0;
  int64_t merchants_ = 0;
  int64_t aboard_ = 0;

 private:
  static bool IsVisit(int32_t command) {
    using marrowtide::game::Human;
    return (command >= Human::SCR_VISIT_QUEUE && command <= Human::SCR_GO_VISIT_POS) ||
           command == Human::SCR_WHARF_SHOP || command == Human::SCR_BUILD ||
           command == Human::SCR_CATCH_ITEM || command == Human::SCR_WAREHOUSE_ADD_ITEM;
  }
  std::vector<int32_t> last_;
};

}  // namespace bench_game
