// A storey built from its file with its stairways, its tick, its lists of facilities, road access,
// neighbour bonuses, building sites and knowledge, and its record.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/model/actors/human.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::map {

using data::ShipInChipModel;
using ext::util::Lib;

namespace {

Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

// The model that is animated like a ranch wherever it stands.
constexpr int32_t ANIMATED_MODEL = 56;
// The facilities around a cell: the cells of the four neighbours, in DIRECT1 order.
constexpr int32_t ROAD_DIRS[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// The facility of `cell` whose bonuses reach the cells around it: a finished, selectable one
// with road access; null for any other cell.
ShipInBuild* BonusSource(Ptr<ShipInChip> cell) {
  if (cell == nullptr || !cell->IsSelectOk()) return nullptr;
  Ptr<ShipInBuild> other = cell->building_;
  Ptr<ShipInChip> parent = other->parentChip_.Get();
  if (other->IsBuild() || parent == nullptr || parent->noRoad_ == 0) return nullptr;
  return other.Get();
}

// What the bonus pass reads of a model whose facilities pass bonuses on: its level and its area
// effects (GetAreaEffectLength, GetAreaEffect) and its extra effect (AddExOtherParam), each list
// with its length (-1 for none).
void ReadBonusModel(const ShipInChipModel& model, std::vector<int32_t>& facts) {
  facts.clear();
  facts.push_back(model.GetLv());
  const auto& effects = model.areaEffect_;
  facts.push_back(effects.IsNull() ? -1 : effects.Length());
  for (int32_t k = 0; !effects.IsNull() && k < effects.Length(); ++k) {
    const Array<int32_t>& effect = effects[k];
    facts.push_back(effect.IsNull() ? -1 : effect.Length());
    for (int32_t i = 0; !effect.IsNull() && i < effect.Length(); ++i) facts.push_back(effect[i]);
  }
  const auto& extra = model.exEffect_;
  facts.push_back(extra.IsNull() ? -1 : extra.Length());
  for (int32_t i = 0; !extra.IsNull() && i < extra.Length(); ++i) facts.push_back(extra[i]);
}

// Hands `visit` the cells within CIRCLE_DISTANCE steps of (ax, ay), row by row and left to right
// in each row: a row dy away from (ax, ay) holds the cells up to CIRCLE_DISTANCE - |dy| aside.
template <class Visit>
void ForEachInCircle(int32_t ax, int32_t ay, Visit visit) {
  constexpr int32_t reach = ShipInMap::CIRCLE_DISTANCE;
  for (int32_t y = ay - reach; y <= ay + reach; ++y) {
    const int32_t aside = reach - std::abs(y - ay);
    for (int32_t x = ax - aside; x <= ax + aside; ++x) visit(x, y);
  }
}

int32_t Manhattan(Ptr<ShipInChip> a, Ptr<ShipInChip> b) {
  return std::abs(a->GetAX() - b->GetAX()) + std::abs(a->GetAY() - b->GetAY());
}

// Hands `take` the words that tell a storey's grid as it stands, which a refresh keeps to know
// whether the grid is still the one its lists were made from: the grid's and each row's address
// and size, and each cell's address; after each cell that stands, `cell(x, y, chip)` hands on
// the words of that cell. Stops at the first of them that says no, and says no then.
template <typename Take, typename Cell>
bool ReadGridInputs(const Array<Array<Ref<ChipBase>>>& grid, int32_t height, Take& take,
                    Cell&& cell) {
  if (!take(reinterpret_cast<uintptr_t>(grid.Data()))) return false;
  if (!take(static_cast<uint32_t>(height))) return false;
  for (int32_t i = 0; i < height; ++i) {
    const Array<Ref<ChipBase>>& row = grid[i];
    if (!take(reinterpret_cast<uintptr_t>(row.Data()))) return false;
    if (!take(static_cast<uint32_t>(row.Length()))) return false;
    for (int32_t j = 0; j < row.Length(); ++j) {
      ChipBase* base = row[j].Get();
      if (!take(reinterpret_cast<uintptr_t>(base))) return false;
      if (base != nullptr && !cell(j, i, static_cast<ShipInChip*>(base))) return false;
    }
  }
  return true;
}

}  // namespace

Ref<ShipInMap> ShipInMap::Create(int32_t modelID, int32_t level) {
  const MapFile file = ReadMapFile(main::ResourceIds::RSRES_SHIP_IN_MAP, modelID);
  return New<ShipInMap>(file.lines, level);
}

ShipInMap::ShipInMap() : MapBase(TYPE_IN_SHIP, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  CellsChanged();
  shopChips_ = Array<Ref<Chips>>(SHOP_TYPES);
  bedTypeChip_ = Array<Ref<Chips>>(BED_TYPES);
  for (Ref<Chips>* list : {&buildAllPos_, &bedRoomChips_, &monsterBedRoomChips_, &buildPos_,
                           &warehouseChips_, &prisonChips_, &stairwayUpChips_, &stairwayDownChips_,
                           &visitChips_, &analyzeChips_, &noRoadChips_}) {
    *list = New<Chips>();
  }
  for (int32_t i = 0; i < SHOP_TYPES; ++i) shopChips_[i] = New<Chips>();
  for (int32_t i = 0; i < BED_TYPES; ++i) bedTypeChip_[i] = New<Chips>();
}

ShipInMap::ShipInMap(Ptr<ext::util::StringArrayStream> sa, int32_t level) : ShipInMap() {
  level_ = level;
  Ref<ext::util::StringArrayStream> line = NextLine(sa);
  const int32_t width = line->GetInt();
  const int32_t height = line->GetInt();
  mapchips_ = Array<Array<Ref<ChipBase>>>(height);
  for (int32_t i = 0; i < height; ++i) {
    mapchips_[i] = Array<Ref<ChipBase>>(width);
    for (int32_t j = 0; j < width; ++j) {
      mapchips_[i][j] = New<ShipInChip>(NextLine(sa), j, i, level);
    }
  }
  // New cells, which may lie where freed ones lay.
  CellsChanged();
  BuildStairway(level);
}

void ShipInMap::BuildStairway(int32_t level) {
  const int32_t height = GetHeightNum();
  const int32_t width = GetWidthNum();
  for (int32_t i = 0; i < height; ++i) {
    for (int32_t j = 0; j < width; ++j) {
      Ptr<ShipInChip> chip = GetAryChip(j, i);
      if (chip->building_ != nullptr) continue;
      const bool corner = (j == 0 || j == width - 1) && (i == 0 || i == height - 1);
      // The first storey leads up to the deck from its far corners and down from its near ones;
      // the second leads up from every corner.
      int32_t stairway = -2;
      if (corner && level == 0) {
        stairway = i == 0 ? ShipInChipModel::STAIRWAY_FULL : ShipInChipModel::STAIRWAY_DOWN;
      } else if (corner && level == 1) {
        stairway = ShipInChipModel::STAIRWAY_UP;
      }
      if (stairway != -2) {
        chip->Build(this, ShipInChip::MODEL_STAIRWAY, 1);
        chip->frame_ = stairway;
        continue;
      }
      chip->Build(this, chip->modelID_, 1);
      if (chip->modelID_ == ShipInChip::MODEL_STAIRWAY) chip->frame_ = -1;
    }
  }
}

Ptr<ShipInChip> ShipInMap::GetAryChip(int32_t ax, int32_t ay) {
  Ptr<ChipBase> base = GetAryBaseChip(ax, ay);
  // A storey's cells are its own chips: their exact type is told at once, without the search
  // through the classes that a checked cast makes.
  if (base == nullptr) return nullptr;
  const ChipBase& chip = *base.Get();
  if (typeid(chip) == typeid(ShipInChip))
    return Ptr<ShipInChip>(static_cast<ShipInChip*>(base.Get()));
  return Cast<ShipInChip>(base);
}

bool ShipInMap::BareModelAt(int32_t ax, int32_t ay, int32_t& model) {
  const auto answer = [this](int32_t x, int32_t y, int32_t& id) {
    Ptr<ShipInChip> chip = GetAryChip(x, y);
    if (chip == nullptr || chip->building_ != nullptr) return false;
    id = chip->GetModelID();
    return true;
  };
  BareModels& kept = bareModels_;
  const int32_t height = GetHeightNum();
  const int32_t width = GetWidthNum();
  const Array<Ref<ShipInChipModel>>& models = App()->shipInChipModel_;
  if (kept.stamp != CellsStamp() || kept.grid != mapchips_.Data() || kept.width != width ||
      kept.height != height || kept.models != models.Data() || kept.modelCount != models.Length() ||
      kept.cells.empty()) {
    kept.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                      BareModels::UNKNOWN);
    kept.stamp = CellsStamp();
    kept.grid = mapchips_.Data();
    kept.width = width;
    kept.height = height;
    kept.models = models.Data();
    kept.modelCount = models.Length();
  }
  if (ax < 0 || ay < 0 || ax >= width || ay >= height) return answer(ax, ay, model);
  int16_t& cell =
      kept.cells[static_cast<size_t>(ay) * static_cast<size_t>(width) + static_cast<size_t>(ax)];
  if (cell == BareModels::COVERED) return false;
  if (cell != BareModels::UNKNOWN) {
    model = cell;
    return true;
  }
  if (!answer(ax, ay, model)) {
    cell = BareModels::COVERED;
    return false;
  }
  // An id too wide for the entry is worked out again at every question.
  if (model > BareModels::COVERED && model <= INT16_MAX) cell = static_cast<int16_t>(model);
  return true;
}

Ptr<ShipInChip> ShipInMap::GetChip(int32_t x, int32_t y) {
  const GridPoint cell = GetCellLocation(x, y);
  return GetAryChip(cell.x, cell.y);
}

Ptr<ShipInChip> ShipInMap::GetParentChip(int32_t x, int32_t y) {
  Ptr<ShipInChip> chip = GetChip(x, y);
  if (chip == nullptr || chip->building_ == nullptr) return nullptr;
  return chip->building_->parentChip_.Get();
}

int32_t ShipInMap::CheckRoute(Ptr<ChipBase>, int32_t) { return ROUTE_CHECK_OK; }

// ---- the tick ----

bool ShipInMap::TickCellsHold(const std::vector<uint8_t>& turning) {
  return tickCellsStamp_ == CellsStamp() && tickCellsGrid_ == mapchips_.Data() &&
         tickCellsHeight_ == GetHeightNum() && tickCellsWidth_ == GetWidthNum() &&
         tickCellsTurning_ == turning;
}

bool ShipInMap::DueEveryTick(ShipInChip& chip, ShipInBuild* building, bool whole,
                             const std::vector<uint8_t>& turning) {
  // The model that the tick looks up, as Frame finds it; outside the table a facility's model
  // raises its index error every tick.
  const int32_t id = building != nullptr ? building->modelID_ : chip.modelID_;
  const bool known = id >= 0 && id < static_cast<int32_t>(turning.size());
  const bool turns = known && turning[static_cast<size_t>(id)] != 0;
  if (!whole) return !known || turns;
  return chip.noRoad_ == 0 ||
         (building != nullptr && chip.IsBuildParentChip() && building->IsBuild()) ||
         (!known && building != nullptr) || turns;
}

void ShipInMap::GatherTickCells(const std::vector<uint8_t>& turning) {
  tickCells_.clear();
  const int32_t height = GetHeightNum();
  const int32_t width = GetWidthNum();
  for (int32_t i = 0; i < height; ++i) {
    for (int32_t j = 0; j < width; ++j) {
      Ptr<ShipInChip> chip = GetAryChip(j, i);
      if (chip == nullptr) continue;
      Ptr<ShipInBuild> building = chip->building_;
      const int32_t own = chip->modelID_;
      const bool whole =
          chip->noRoad_ == 0 || (building != nullptr && chip->IsBuildParentChip()) ||
          (building == nullptr && own >= 0 && own < static_cast<int32_t>(turning.size()) &&
           turning[static_cast<size_t>(own)] != 0);
      if (!whole && building == nullptr) continue;
      if (!DueEveryTick(*chip, building.Get(), whole, turning)) continue;
      tickCells_.push_back({chip.Get(), building.Get(), whole});
    }
  }
  tickCellsStamp_ = CellsStamp();
  tickCellsGrid_ = mapchips_.Data();
  tickCellsHeight_ = height;
  tickCellsWidth_ = width;
  tickCellsTurning_ = turning;
}

void ShipInMap::Frame() {
  WorkedSites sites;
  Frame(sites);
}

bool ShipInMap::SiteWorked(WorkedSites& sites, java::util::Vector<Human>* walkers,
                           const ShipInChip* chip) {
  const Object* site = chip;
  // The question is only whether some walker of the list builds here, and finding one answers it:
  // the walker found at the site in the last tick is asked first, and while it still builds there
  // the others need not be asked. Asking a walker changes nothing. Only when it does not are the
  // sites of every walker gathered, once for all the storeys of the tick, as they always were.
  if (!sites.known && walkers != nullptr) {
    for (const SiteWorker& last : lastSiteWorkers_) {
      if (last.site != site) continue;
      if (last.walker < walkers->Size() &&
          walkers->ElementAt(last.walker)->GetWorkBuildChip().GetObject() == site) {
        siteWorkers_.push_back(last);
        return true;
      }
      break;
    }
  }
  std::vector<std::pair<const Object*, int32_t>>& worked = sites.chips;
  if (!sites.known) {
    for (int32_t k = 0; walkers != nullptr && k < walkers->Size(); ++k) {
      Ptr<ShipInChip> at = walkers->ElementAt(k)->GetWorkBuildChip();
      if (at != nullptr) worked.emplace_back(at.GetObject(), k);
    }
    // By site, and at each site by place.
    std::sort(worked.begin(), worked.end());
    sites.known = true;
  }
  const auto found = std::lower_bound(worked.begin(), worked.end(),
                                      std::pair<const Object*, int32_t>{site, INT32_MIN});
  if (found == worked.end() || found->first != site) return false;
  siteWorkers_.push_back({site, found->second});
  return true;
}

void ShipInMap::Frame(WorkedSites& sites) {
  // The walkers found at work this tick are asked first in the next.
  std::swap(lastSiteWorkers_, siteWorkers_);
  siteWorkers_.clear();
  Ptr<main::AppData> app = App();
  Ptr<java::util::Vector<Human>> walkers = app->humans_.IsNull() || app->humans_.Length() == 0
                                               ? nullptr
                                               : Ptr<java::util::Vector<Human>>(app->humans_[0]);
  const Array<Ref<ShipInChipModel>>& models = app->shipInChipModel_;
  // Which models turn their frames, the ranches and the animated model, by id; read again only
  // from another table.
  if (!(turningTable_ == models)) {
    turning_.assign(static_cast<size_t>(models.Length()), 0);
    for (int32_t id = 0; id < models.Length(); ++id) {
      Ptr<ShipInChipModel> model = models[id];
      turning_[static_cast<size_t>(id)] =
          model != nullptr &&
          (model->type_ == ShipInChipModel::TYPE_RANCH || model->id_ == ANIMATED_MODEL);
    }
    turningTable_ = models;
  }
  const std::vector<uint8_t>& turning = turning_;
  // Only the cells that carry a facility, lack a road or turn their own model have anything to
  // do in a tick; they are gathered again whenever a cell changes.
  if (!TickCellsHold(turning)) GatherTickCells(turning);
  for (const TickCell& cell : tickCells_) {
    Ptr<ShipInChip> chip(cell.chip);
    if (!cell.whole) {
      // A cell of a block other than its parent: only its facility's model may turn it.
      ShipInBuild* building = cell.building;
      const int32_t id = building->modelID_;
      if (id < 0 || id >= models.Length()) {
        building->GetModel();
        continue;
      }
      if (turning[static_cast<size_t>(id)] == 0) continue;
      const int32_t frames = app->resShipInChip_->seb[models[id]->seb_]->GetMaxFrame();
      chip->frame_ = frames == 0 ? chip->frame_ + 1 : (chip->frame_ + 1) % frames;
      continue;
    }
    if (chip->noRoad_ == 0) {
      chip->noRoadTime_ = chip->noRoadTime_ == INT_MAX ? 0 : chip->noRoadTime_ + 1;
    }
    Ptr<ShipInBuild> building = chip->building_;
    if (building != nullptr && chip->IsBuildParentChip() && building->IsBuild()) {
      // A site that no walker is building waits for one.
      if (!SiteWorked(sites, walkers.Get(), chip.Get())) building->buildWorker_ = 1;
    }
    // The chip's model, as GetModel finds it: a building's model id must be in the table.
    const int32_t id = building != nullptr ? building->modelID_ : chip->modelID_;
    if (id < 0 || id >= models.Length()) {
      // A building outside the table is a broken storey: its model raises the index error.
      if (building != nullptr) building->GetModel();
      continue;
    }
    if (turning[static_cast<size_t>(id)] == 0) continue;
    const int32_t frames = app->resShipInChip_->seb[models[id]->seb_]->GetMaxFrame();
    chip->frame_ = frames == 0 ? chip->frame_ + 1 : (chip->frame_ + 1) % frames;
  }
}

// ---- lists, road access and bonuses ----

void ShipInMap::UpdataMapInfo() { UpdataMapInfo(UPDATE_PARAM); }

template <typename Take>
bool ShipInMap::ReadInfoInputs(Take&& take) {
  const auto& models = App()->shipInChipModel_;
  return ReadGridInputs(mapchips_, GetHeightNum(), take, [&](int32_t, int32_t, ShipInChip* chip) {
    ShipInBuild* build = chip->building_.Get();
    if (!take(reinterpret_cast<uintptr_t>(build))) return false;
    if (!take(static_cast<uint32_t>(chip->modelID_))) return false;
    if (build == nullptr || !build->parentChip_.Holds(chip)) return true;
    if (build->modelID_ < 0 || build->modelID_ >= models.Length()) return false;
    const data::ShipInChipModel* model = models[build->modelID_].Get();
    if (model == nullptr) return false;
    // A cell's frame counts only where it tells a stairway's way, at a stairway's parent chip:
    // nothing else of the information reads it, and the ranches' and the animated model's
    // frames turn every tick.
    if (model->type_ == data::ShipInChipModel::TYPE_STAIRWAY) {
      if (!take(static_cast<uint32_t>(chip->frame_))) return false;
    }
    const auto& area = build->areaChips_;
    const int32_t h = area.Length();
    const int32_t w = h == 0 ? 0 : area[0].Length();
    if (!take(reinterpret_cast<uintptr_t>(model))) return false;
    if (!take(static_cast<uint64_t>(static_cast<uint32_t>(model->GetLv())) << 32 |
              static_cast<uint32_t>(build->paramAdd_)))
      return false;
    if (!take(static_cast<uint64_t>(static_cast<uint8_t>(build->build_)) << 48 |
              static_cast<uint64_t>(static_cast<uint16_t>(h)) << 16 | static_cast<uint16_t>(w)))
      return false;
    return take(reinterpret_cast<uintptr_t>(build->exAddParam_.Data()));
  });
}

bool ShipInMap::ReadInfoInputs(std::vector<uint64_t>& out) {
  out.clear();
  return ReadInfoInputs([&out](uint64_t word) {
    out.push_back(word);
    return true;
  });
}

bool ShipInMap::InfoHolds(bool bonuses) {
  if (infoInputs_.empty() || (bonuses && !infoBonuses_)) return false;
  // The inputs are compared as they are read, and the reading stops at the first that differs.
  size_t at = 0;
  const bool read = ReadInfoInputs([this, &at](uint64_t word) {
    if (at >= infoInputs_.size() || infoInputs_[at] != word) return false;
    ++at;
    return true;
  });
  return read && at == infoInputs_.size();
}

template <typename Take>
bool ShipInMap::ReadRouteInputs(Take&& take) {
  return ReadGridInputs(
      mapchips_, GetHeightNum(), take, [&](int32_t j, int32_t i, ShipInChip* chip) {
        // The costs look around a cell's own address, which is its place on a storey.
        if (chip->GetAX() != j || chip->GetAY() != i) return false;
        ShipInBuild* build = chip->building_.Get();
        // Whether cell (x, y) holds a chip of the same facility.
        auto same = [this, build](int32_t x, int32_t y) {
          ChipBase* next = GetAryBaseChip(x, y).Get();
          return next != nullptr && static_cast<ShipInChip*>(next)->building_.Get() == build;
        };
        // Whether the cell is plain floor; whether it carries a facility, and then whether the
        // cells right of and below it belong to it too, and the size of its block.
        uint64_t word = chip->modelID_ == ShipInChip::MODEL_FLOOR ? 1U : 0U;
        if (build != nullptr) {
          const int32_t h = build->areaChips_.Length();
          const int32_t w = h == 0 ? 0 : build->areaChips_[0].Length();
          word |= 2U | (same(j + 1, i) ? 4U : 0U) | (same(j, i + 1) ? 8U : 0U) |
                  static_cast<uint64_t>(static_cast<uint16_t>(h)) << 16 |
                  static_cast<uint64_t>(static_cast<uint16_t>(w)) << 32;
        }
        return take(word);
      });
}

bool ShipInMap::RouteInputsHold() {
  if (routeInputs_.empty()) return false;
  size_t at = 0;
  const bool read = ReadRouteInputs([this, &at](uint64_t word) {
    if (at >= routeInputs_.size() || routeInputs_[at] != word) return false;
    ++at;
    return true;
  });
  return read && at == routeInputs_.size();
}

void ShipInMap::KeepMapInfo() {
  // The cells are those of the last refresh, and with known route inputs their boxes stand too
  // (see MakeMapInfo).
  if (routeInputs_.empty()) {
    UpdateMapChipView();
  } else {
    UpdateCameraRange();
  }
  // Every clock but those of the facilities without road stays at 0 between refreshes.
  for (Ptr<ShipInChip> chip : *noRoadChips_) chip->noRoadTime_ = ShipInChip::NO_ROAD_SHOW_TIME;
  // The cells' stamp stays: what is kept of the cells reads none of the clocks (the tick turns
  // them without a word), the view is the map's own, and every other input of it is one of the
  // information's inputs, which stand, or is written only where the stamp moves (the road access,
  // by MakeMapInfo; the grid, by SetGrid).
}

void ShipInMap::UpdataMapInfo(int32_t param) {
  if (GetHeightNum() != 0 && InfoHolds((param & UPDATE_PARAM) != 0)) {
    KeepMapInfo();
    return;
  }
  MakeMapInfo(param);
}

void ShipInMap::MakeMapInfo(int32_t param) {
  if (RouteInputsHold()) {
    // Of the base's refresh only the camera range is left to make. The costs stand (see
    // RouteInputsHold), and so do the boxes: they follow from where the cells are drawn, which on
    // a storey is their address, every cell shown, and the inputs were read just after the boxes
    // were made over the same cells. Only this base's view writes a storey's boxes.
    UpdateCameraRange();
  } else {
    MapBase::UpdataMapInfo();
    routeInputs_.clear();
    const bool read = ReadRouteInputs([this](uint64_t word) {
      routeInputs_.push_back(word);
      return true;
    });
    if (!read) routeInputs_.clear();
  }
  if (GetHeightNum() == 0) return;
  // The cells' road access is cleared and the facilities are listed by their parent chips. Both
  // are done in one pass: the listing reads no cell's road access. Where the pass throws (a cell
  // missing from the grid, a facility whose model is outside the table), the lists are made anew
  // and the clearing and the listing done again one after the other, which throw alike (they
  // read what the pass read) and leave what they always left: every cell before the failing one
  // cleared and nothing listed, or every cell cleared and the facilities before it listed.
  const auto newLists = [this] {
    for (Ref<Chips>* list :
         {&buildAllPos_, &bedRoomChips_, &monsterBedRoomChips_, &buildPos_, &warehouseChips_,
          &prisonChips_, &stairwayUpChips_, &stairwayDownChips_, &visitChips_, &analyzeChips_}) {
      *list = New<Chips>();
    }
    for (int32_t i = 0; i < SHOP_TYPES; ++i) shopChips_[i] = New<Chips>();
    for (int32_t i = 0; i < BED_TYPES; ++i) bedTypeChip_[i] = New<Chips>();
  };
  const auto clear = [](Ptr<ShipInChip> chip) {
    chip->noRoad_ = 1;
    chip->noRoadTime_ = 0;
  };
  const auto listFacility = [this](Ptr<ShipInChip> chip) {
    Ptr<ShipInBuild> build = chip->building_;
    Ptr<ShipInChipModel> m = build->GetModel();
    const bool finished = !build->IsBuild();
    if (m->buildNone_ == 1) buildAllPos_->Add(chip);
    if (m->type_ == ShipInChipModel::TYPE_MONSTER_HOUSE) monsterBedRoomChips_->Add(chip);
    if (m->type_ == ShipInChipModel::TYPE_HOUSE) {
      bedRoomChips_->Add(chip);
      if (finished && m->shopType_ >= 0 && m->shopType_ < SHOP_TYPES) {
        shopChips_[m->shopType_]->Add(chip);
      }
      if (finished && m->bedRoomType_ >= 0 && m->bedRoomType_ < BED_TYPES) {
        bedTypeChip_[m->bedRoomType_]->Add(chip);
      }
    }
    if (!finished) {
      buildPos_->Add(chip);
    } else if (m->type_ == ShipInChipModel::TYPE_WAREHOUSE ||
               m->type_ == ShipInChipModel::TYPE_HUGE_WAREHOUSE) {
      warehouseChips_->Add(chip);
    } else if (m->type_ == ShipInChipModel::TYPE_PRISON) {
      prisonChips_->Add(chip);
    } else if (m->type_ == ShipInChipModel::TYPE_STAIRWAY) {
      if (chip->frame_ == ShipInChipModel::STAIRWAY_UP ||
          chip->frame_ == ShipInChipModel::STAIRWAY_FULL) {
        stairwayUpChips_->Add(chip);
      }
      if (chip->frame_ == ShipInChipModel::STAIRWAY_DOWN ||
          chip->frame_ == ShipInChipModel::STAIRWAY_FULL) {
        stairwayDownChips_->Add(chip);
      }
    } else if (m->visitNone_ == 1) {
      visitChips_->Add(chip);
      if (m->type_ == ShipInChipModel::TYPE_LABO) analyzeChips_->Add(chip);
    }
  };
  newLists();
  try {
    for (int32_t i = 0; i < GetHeightNum(); ++i) {
      for (int32_t j = 0; j < GetWidthNum(); ++j) {
        Ptr<ShipInChip> chip = GetAryChip(j, i);
        clear(chip);
        if (chip->IsBuildParentChip()) listFacility(chip);
      }
    }
  } catch (...) {
    newLists();
    for (int32_t i = 0; i < GetHeightNum(); ++i) {
      for (int32_t j = 0; j < GetWidthNum(); ++j) clear(GetAryChip(j, i));
    }
    for (int32_t i = 0; i < GetHeightNum(); ++i) {
      for (int32_t j = 0; j < GetWidthNum(); ++j) {
        Ptr<ShipInChip> chip = GetAryChip(j, i);
        if (chip->IsBuildParentChip()) listFacility(chip);
      }
    }
    throw;
  }
  // A house that is also a shop is checked twice, and listed twice when it has no road.
  noRoadChips_ = New<Chips>();
  for (Ptr<ShipInChip> chip : *bedRoomChips_) CheckCircleRoad(chip, noRoadChips_);
  for (int32_t i = 0; i < SHOP_TYPES; ++i) {
    for (Ptr<ShipInChip> chip : *shopChips_[i]) CheckCircleRoad(chip, noRoadChips_);
  }
  for (Ptr<ShipInChip> chip : *visitChips_) CheckCircleRoad(chip, noRoadChips_);
  CellsChanged();
  if (!ReadInfoInputs(infoInputs_)) infoInputs_.clear();
  infoBonuses_ = false;
  if ((param & UPDATE_PARAM) != 0) ColParam(0);
}

void ShipInMap::CheckCircleRoad(Ptr<ShipInChip> chip, Ptr<Chips> vec) {
  if (!chip->IsBuildParentChip() || chip->GetModel() == nullptr) return;
  const auto& area = chip->building_->areaChips_;
  for (int32_t i = 0; i < area.Length(); ++i) {
    for (int32_t j = 0; j < area[i].Length(); ++j) {
      Ptr<ShipInChip> cell = area[i][j].Get();
      if (cell == nullptr) continue;
      for (const auto& dir : ROAD_DIRS) {
        Ptr<ShipInChip> next = GetAryChip(cell->GetAX() + dir[0], cell->GetAY() + dir[1]);
        if (next != nullptr && next->building_ == nullptr) return;
      }
    }
  }
  chip->noRoad_ = 0;
  chip->noRoadTime_ = ShipInChip::NO_ROAD_SHOW_TIME;
  ShipInChip::CellChangedOn(this, *chip);
  vec->Add(chip);
}

// One pass of the neighbour bonuses over a storey: the cells and facilities it reads, what it works
// out for each facility that takes bonuses, and what it leaves for the next pass to compare with.
//
// A facility's bonus and bonus table follow from its parameter type, the places of its cells,
// and, at every place within CIRCLE_DISTANCE of one of them, which facility passes bonuses on
// there and what the pass reads of that one's model: the pass reads nothing else, and nothing
// that it writes (the bonuses and tables) is among it. A place "changed" when its facility or
// that facility's model id differs from the last pass, or that model's level or effects do. A
// facility none of whose cells lies within CIRCLE_DISTANCE of a changed place, which is the
// same facility at the same parent chip with the same model, parameter type and cells, and
// which still holds the bonus and the bonus table (the same array, the same values) that the
// last pass left it, would be given exactly these again; it keeps them. Every other facility is
// worked out in full. Facilities are known by address only together with all of this, so one
// made anew where another was still compares as what it is.
struct ShipInMap::BonusPass {
  // A facility that takes bonuses: its parent chip, its place there and its bonus before the pass.
  struct Taker {
    Ref<ShipInChip> chip;
    Ref<ShipInBuild> build;
    int32_t oldParam;
    int32_t at;
  };

  explicit BonusPass(ShipInMap& storey)
      : map(storey),
        width(storey.GetWidthNum()),
        height(storey.GetHeightNum()),
        cellCount(static_cast<size_t>(width) * static_cast<size_t>(height)),
        models(App()->shipInChipModel_),
        cells(cellCount) {}

  // One pass over the cells: the facilities that take bonuses and, while every facility met has
  // its model in the table, the facility whose bonuses each cell passes on. A storey with a model
  // outside the table asks its cells only as the facilities reach them, as the pass always did.
  void GatherCells() {
    for (int32_t i = 0; i < height; ++i) {
      for (int32_t j = 0; j < width; ++j) {
        Ptr<ShipInChip> chip = map.GetAryChip(j, i);
        const int32_t at = i * width + j;
        if (known && chip != nullptr) {
          ShipInBuild* building = chip->building_.Get();
          if (building != nullptr && !Lib::CheckLength(models, building->modelID_)) {
            known = false;
          } else if (ShipInBuild* source = BonusSource(chip)) {
            cells[static_cast<size_t>(at)] = {source, source->modelID_};
          }
        }
        if (!chip->IsBuildParentChip() || !chip->IsSelectOk() || chip->building_->IsBuild()) {
          continue;
        }
        takers.push_back({chip, chip->building_, chip->building_->paramAdd_, at});
      }
    }
    if (!known) {
      sources.resize(cellCount);
      asked.resize(cellCount);
    }
  }

  // What the pass reads of each model that passes bonuses on, and whether it differs from what
  // the last pass read.
  void ReadSourceModels() {
    if (!known) return;
    facts.resize(static_cast<size_t>(models.Length()));
    factsChanged.resize(facts.size());
    for (const BonusCell& cell : cells) {
      if (cell.source == nullptr) continue;
      std::vector<int32_t>& read = facts[static_cast<size_t>(cell.model)];
      if (!read.empty()) continue;
      ReadBonusModel(*models[cell.model], read);
      const size_t m = static_cast<size_t>(cell.model);
      factsChanged[m] = m >= map.bonusModels_.size() || map.bonusModels_[m] != read ? 1 : 0;
    }
  }

  // Marks the places within reach of a changed place, where the last pass's bonuses can stand.
  void MarkNearChanges() {
    kept = known && map.bonusWidth_ == width && map.bonusHeight_ == height &&
           map.bonusCells_.size() == cellCount;
    if (!kept) return;
    near.resize(cellCount);
    for (int32_t i = 0; i < height; ++i) {
      for (int32_t j = 0; j < width; ++j) {
        const size_t at = static_cast<size_t>(i * width + j);
        const BonusCell& now = cells[at];
        const bool changed =
            !(now == map.bonusCells_[at]) ||
            (now.source != nullptr && factsChanged[static_cast<size_t>(now.model)] != 0);
        if (!changed) continue;
        // The places within reach of a changed one are those it lies within reach of.
        ForEachInCircle(j, i, [&](int32_t x, int32_t y) {
          if (x < 0 || y < 0 || x >= width || y >= height) return;
          near[static_cast<size_t>(y * width + x)] = 1;
        });
      }
    }
  }

  // The facility whose bonuses the cell at (x, y) passes on, asked of the cell once.
  ShipInBuild* SourceAt(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return BonusSource(map.GetAryChip(x, y));
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    if (known) return cells[at].source;
    if (asked[at] == 0) {
      sources[at] = BonusSource(map.GetAryChip(x, y));
      asked[at] = 1;
    }
    return sources[at];
  }

  // Gives the facility its bonus and bonus table, kept from the last pass where they stand, and
  // records what it was given.
  void Give(const Taker& entry) {
    Ptr<ShipInBuild> build = entry.build;
    BonusTaker taker;
    taker.at = entry.at;
    taker.chip = entry.chip.Get();
    taker.build = build.Get();
    taker.model = build->modelID_;
    taker.paramType = build->GetParamType();
    const bool inside = RecordPlaces(*build, taker);
    if (!StillHolds(entry, *build, taker, inside)) WorkOut(build, taker.paramType);
    taker.paramAdd = build->paramAdd_;
    taker.table = build->exAddParam_.Data();
    taker.values = static_cast<uint32_t>(values.size());
    taker.valueCount = static_cast<uint32_t>(build->exAddParam_.Length());
    values.insert(values.end(), taker.table, taker.table + taker.valueCount);
    given.push_back(taker);
  }

  // Records the places of the facility's cells; false when one of them lies off the grid, whose
  // bonuses are then never kept.
  bool RecordPlaces(const ShipInBuild& build, BonusTaker& taker) {
    const auto& area = build.areaChips_;
    taker.places = static_cast<uint32_t>(places.size());
    bool inside = true;
    for (int32_t i = 0; i < area.Length(); ++i) {
      for (int32_t j = 0; j < area[i].Length(); ++j) {
        Ptr<ShipInChip> cell = area[i][j].Get();
        if (cell == nullptr) continue;
        const int32_t x = cell->GetAX();
        const int32_t y = cell->GetAY();
        inside = inside && x >= 0 && y >= 0 && x < width && y < height;
        places.push_back(inside ? y * width + x : -1);
      }
    }
    taker.placeCount = static_cast<uint32_t>(places.size()) - taker.places;
    return inside;
  }

  // Whether the last pass left the facility what this one would give it (see the class).
  bool StillHolds(const Taker& entry, const ShipInBuild& build, const BonusTaker& taker,
                  bool inside) {
    // The last pass's record of the facility at this parent chip; both passes go through the
    // parent chips in the grid's order.
    const std::vector<BonusTaker>& before = map.bonusTakers_;
    while (kept && last < before.size() && before[last].at < entry.at) ++last;
    if (!kept || last >= before.size() || before[last].at != entry.at || !inside) return false;
    const BonusTaker& was = before[last];
    if (was.chip != taker.chip || was.build != taker.build || was.model != taker.model ||
        was.paramType != taker.paramType || was.paramAdd != build.paramAdd_ ||
        was.table != build.exAddParam_.Data() || was.placeCount != taker.placeCount ||
        was.valueCount != static_cast<uint32_t>(build.exAddParam_.Length())) {
      return false;
    }
    for (uint32_t k = 0; k < taker.placeCount; ++k) {
      const int32_t place = places[taker.places + k];
      if (map.bonusPlaces_[was.places + k] != place || near[static_cast<size_t>(place)] != 0) {
        return false;
      }
    }
    const int32_t* keptValues = map.bonusValues_.data() + was.values;
    return std::equal(keptValues, keptValues + was.valueCount, build.exAddParam_.Data());
  }

  // Works the facility's bonus and bonus table out afresh from the facilities around its cells,
  // gathered as GetCircleChip gathers them, in its order.
  void WorkOut(Ptr<ShipInBuild> build, int32_t type) {
    const auto& area = build->areaChips_;
    build->paramAdd_ = 0;
    build->exAddParam_ = Array<int32_t>(ShipInChipModel::EX_EFF_END);
    around.clear();
    for (int32_t i = 0; i < area.Length(); ++i) {
      for (int32_t j = 0; j < area[i].Length(); ++j) {
        Ptr<ShipInChip> cell = area[i][j].Get();
        if (cell == nullptr) continue;
        ForEachInCircle(cell->GetAX(), cell->GetAY(), [&](int32_t x, int32_t y) {
          ShipInBuild* other = SourceAt(x, y);
          if (other == nullptr || other == build.Get() ||
              std::find(around.begin(), around.end(), other) != around.end()) {
            return;
          }
          around.push_back(other);
        });
      }
    }
    for (ShipInBuild* next : around) {
      for (int32_t k = 0; k < next->GetAreaEffectLength(); ++k) {
        const Array<int32_t> area_effect = next->GetAreaEffect(k);
        if (area_effect[0] == type) {
          build->paramAdd_ = std::max(0, build->paramAdd_ + area_effect[1]);
        }
      }
      build->AddExOtherParam(next->GetModel()->exEffect_);
    }
  }

  // Leaves what the pass read and gave for the next pass; a storey with a model outside the
  // table keeps nothing.
  void Keep() {
    if (!known) {
      map.ForgetBonuses();
      return;
    }
    map.bonusWidth_ = width;
    map.bonusHeight_ = height;
    map.bonusCells_ = std::move(cells);
    map.bonusModels_ = std::move(facts);
    map.bonusTakers_ = std::move(given);
    map.bonusPlaces_ = std::move(places);
    map.bonusValues_ = std::move(values);
  }

  // The facilities that raise a parameter and whose bonus the pass changed.
  std::vector<ParamRise> Rises() const {
    std::vector<ParamRise> rises;
    for (const Taker& entry : takers) {
      if (entry.build->paramAdd_ == entry.oldParam || !entry.build->GetModel()->IsParamUpChip()) {
        continue;
      }
      rises.push_back(
          {entry.chip, entry.build->GetParamType(), entry.build->paramAdd_ - entry.oldParam});
    }
    return rises;
  }

  ShipInMap& map;
  const int32_t width;
  const int32_t height;
  const size_t cellCount;
  const Array<Ref<ShipInChipModel>>& models;
  std::vector<Taker> takers;
  // By cell, the facility it passes bonuses on, while `known`.
  std::vector<BonusCell> cells;
  bool known = true;
  // By model id, what the pass reads of a model that passes bonuses on, and whether the last pass
  // read other.
  std::vector<std::vector<int32_t>> facts;
  std::vector<uint8_t> factsChanged;
  // Whether the last pass's record can be compared with, and by cell, whether a change lies
  // within reach.
  bool kept = false;
  std::vector<uint8_t> near;
  // Without `known`, what each cell passes on, asked once.
  std::vector<ShipInBuild*> sources;
  std::vector<uint8_t> asked;
  // What the facilities were given, their cells' places and their tables' values, for the next
  // pass; the place in the last pass's record reached so far; a facility's neighbours.
  std::vector<BonusTaker> given;
  std::vector<int32_t> places;
  std::vector<int32_t> values;
  size_t last = 0;
  std::vector<ShipInBuild*> around;
};

std::vector<ShipInMap::ParamRise> ShipInMap::ColParam(int32_t effect) {
  UpdataMapInfo(0);
  BonusPass pass(*this);
  pass.GatherCells();
  pass.ReadSourceModels();
  pass.MarkNearChanges();
  for (const BonusPass::Taker& entry : pass.takers) pass.Give(entry);
  pass.Keep();
  // The bonuses now stand over what the information was made from.
  if (!infoInputs_.empty()) {
    if (ReadInfoInputs(infoInputs_)) {
      infoBonuses_ = true;
    } else {
      infoInputs_.clear();
    }
  }
  if ((effect & UPDATE_PARAM) == 0) return {};
  return pass.Rises();
}

void ShipInMap::GetCircleChip(Ptr<ShipInChip> chip, Ptr<java::util::Vector<ShipInBuild>> v) {
  GetCircleChip(chip->building_, chip->GetAX(), chip->GetAY(), v);
}

void ShipInMap::GetCircleChip(Ptr<ShipInBuild> build, int32_t chipAX, int32_t chipAY,
                              Ptr<java::util::Vector<ShipInBuild>> v) {
  ForEachInCircle(chipAX, chipAY, [&](int32_t x, int32_t y) {
    Ptr<ShipInBuild> other = BonusSource(GetAryChip(x, y));
    if (other == nullptr || other == build || v->Contains(other)) return;
    v->Add(other);
  });
}

bool ShipInMap::CheckBuild(Ptr<ShipInChipModel> model, int32_t pax, int32_t pay) {
  const int32_t w = model->sizeW_;
  const int32_t h = model->sizeH_;
  for (int32_t y = pay - h + 1; y <= pay; ++y) {
    for (int32_t x = pax - w + 1; x <= pax; ++x) {
      Ptr<ShipInChip> cell = GetAryChip(x, y);
      if (cell == nullptr || !cell->CheckBuild(model)) return false;
    }
  }
  return true;
}

Ref<java::util::Vector<Array<int32_t>>> ShipInMap::GetKnowList(Ptr<ShipInChipModel> model,
                                                               Ptr<ShipInChip> curChip) {
  if (curChip == nullptr || model == nullptr || model->type_ != ShipInChipModel::TYPE_HOUSE) {
    return nullptr;
  }
  const int32_t kinds = main::AppData::KNOW_STR_LIST().Length();
  std::vector<bool> offered(static_cast<size_t>(kinds), false);
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<ShipInChip> chip = GetAryChip(j, i);
      if (!chip->IsBuildParentChip()) continue;
      Ptr<ShipInChipModel> m = chip->GetModel();
      if (m == nullptr || !m->IsGetKnowChip() || Manhattan(chip, curChip) > KNOW_DISTANCE) continue;
      const int32_t kind = m->getKnow_[0];
      if (kind >= 0 && kind < kinds) offered[static_cast<size_t>(kind)] = true;
    }
  }
  Ref<java::util::Vector<Array<int32_t>>> list = New<java::util::Vector<Array<int32_t>>>();
  for (int32_t kind = 0; kind < kinds; ++kind) {
    if (offered[static_cast<size_t>(kind)]) list->Add(Array<int32_t>::Of({kind}));
  }
  return list;
}

void ShipInMap::SetNearModelFlag(Ptr<Chips>, Ptr<ShipInChip> chip) {
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<ShipInChip> cell = GetAryChip(j, i);
      if (!cell->IsBuildParentChip() || Manhattan(cell, chip) > KNOW_DISTANCE) continue;
      if (Ptr<ShipInChipModel> m = cell->GetModel()) m->workFlag_ = 0;
    }
  }
}

// ---- record ----

void ShipInMap::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteShort(level_);
  os->WriteInt(GetWidthNum());
  os->WriteInt(GetHeightNum());
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) GetAryChip(j, i)->Save(os);
  }
  os->WriteInt(curX_);
  os->WriteInt(curY_);
}

Ref<ShipInMap> ShipInMap::Load(Ptr<java::io::DataInputStream> is) {
  Ref<ShipInMap> map = New<ShipInMap>();
  map->level_ = is->ReadShort();
  const int32_t width = is->ReadInt();
  const int32_t height = is->ReadInt();
  map->loadFinalScr_ = New<java::util::Vector<LoadedFacility>>();
  Array<Array<Ref<ChipBase>>> rows(height);
  for (int32_t i = 0; i < height; ++i) {
    rows[i] = Array<Ref<ChipBase>>(width);
    for (int32_t j = 0; j < width; ++j) {
      rows[i][j] = ShipInChip::Load(is, map, j, i, map->level_);
    }
  }
  map->curX_ = is->ReadInt();
  map->curY_ = is->ReadInt();
  map->mapchips_ = rows;
  map->CellsChanged();
  return map;
}

void ShipInMap::LoadFinal() {
  if (loadFinalScr_ == nullptr) return;
  for (Ptr<LoadedFacility> loaded : *loadFinalScr_) {
    loaded->build_->LoadFinal(loaded->visitors_);
    loaded->build_->SetAreaChips(this);
  }
  UpdataMapInfo();
  loadFinalScr_ = nullptr;
}

}  // namespace marrowtide::game::map
