#include "game/model/world/map/ship_in_chip.h"

#include <typeinfo>

#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_build.h"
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

// A storey's cell, which is of exactly this type, told at once without the search through the
// classes that a checked cast makes; anything else goes through the checked cast, which raises.
Ptr<ShipInChip> StoreyCell(Ptr<ChipBase> base) {
  const ChipBase& chip = *base.Get();
  if (typeid(chip) == typeid(ShipInChip)) {
    return Ptr<ShipInChip>(static_cast<ShipInChip*>(base.Get()));
  }
  return Cast<ShipInChip>(base);
}

}  // namespace

ShipInChip::ShipInChip(int32_t ax, int32_t ay, int32_t level) : ChipBase(ax, ay), level_(level) {}

ShipInChip::ShipInChip(Ptr<ext::util::StringArrayStream> sa, int32_t ax, int32_t ay, int32_t level)
    : ChipBase(ax, ay), level_(level) {
  modelID_ = sa->GetInt();
  frame_ = sa->GetInt();
}

// ---- the model and the facility ----

Ptr<ShipInChipModel> ShipInChip::GetModel() {
  if (building_ != nullptr) return building_->GetModel();
  const auto& models = App()->shipInChipModel_;
  return Lib::CheckLength(models, modelID_) ? Ptr<ShipInChipModel>(models[modelID_]) : nullptr;
}

int32_t ShipInChip::GetModelID() {
  Ptr<ShipInChipModel> model = GetModel();
  return model == nullptr ? -1 : model->id_;
}

bool ShipInChip::IsBuildParentChip() {
  // Asked of every cell of a storey in its passes: a cell that is not its facility's parent is
  // told so by the handle's address alone, without reading whether the parent still lives.
  return building_ != nullptr && building_->parentChip_.Holds(this);
}

Ref<java::util::Vector<ShipInChip>> ShipInChip::GetArriveChips() {
  if (!IsBuildParentChip()) return nullptr;
  Ref<java::util::Vector<ShipInChip>> chips = New<java::util::Vector<ShipInChip>>();
  const auto& area = building_->areaChips_;
  for (int32_t i = 0; i < area.Length(); ++i) {
    for (int32_t j = 0; j < area[i].Length(); ++j) {
      // Visitors arrive at the block's front edges: its last row and its last column.
      if (i != area.Length() - 1 && j != area[i].Length() - 1) continue;
      if (Ptr<ShipInChip> chip = area[i][j].Get()) chips->Add(chip);
    }
  }
  return chips;
}

bool ShipInChip::CheckBuild(Ptr<ShipInChipModel> model) {
  Ptr<ShipInChipModel> own = GetModel();
  return model != nullptr && own != nullptr && own->type_ == ShipInChipModel::TYPE_FLOOR;
}

void ShipInChip::CellsChanged() { MapBase::UnnamedCellsChanged(); }

void ShipInChip::CellChangedOn(ShipInMap* storey, const ShipInChip& chip) {
  // A chip lies in one grid only (ShipInMap::CellsChanged): found at its place in `storey`'s
  // grid, it is no other storey's cell.
  if (storey != nullptr && storey->GetAryBaseChip(chip.GetAX(), chip.GetAY()).Get() == &chip) {
    storey->CellsChanged();
  } else {
    CellsChanged();
  }
}

void ShipInChip::Build(Ptr<ShipInMap> map, int32_t modelID, int8_t isBuild) {
  Ptr<ShipInChipModel> model = App()->shipInChipModel_[modelID];
  model->new_ = 1;
  if (building_ != nullptr) building_->Dispose(map.Get());
  building_ = nullptr;
  modelID_ = modelID;
  if (model->type_ != ShipInChipModel::TYPE_FLOOR) {
    building_ = New<ShipInBuild>(map, this, modelID, isBuild);
  }
  CellChangedOn(map.Get(), *this);
}

bool ShipInChip::IsDestruct() {
  Ptr<ShipInChipModel> model = GetModel();
  return model != nullptr && model->buildNone_ == 1;
}

bool ShipInChip::IsSelectOk() {
  if (building_ == nullptr) return false;
  Ptr<ShipInChipModel> model = GetModel();
  return model != nullptr && model->selectNone_ == 1;
}

void ShipInChip::Destruct() {
  if (building_ != nullptr) building_->Dispose();
  building_ = nullptr;
  modelID_ = MODEL_FLOOR;
  frame_ = 0;
  CellsChanged();
}

void ShipInChip::SetModelID(int32_t modelID) {
  modelID_ = modelID;
  CellsChanged();
}

// ---- geometry and drawing ----

int32_t ShipInChip::GetDrawX() { return (GetAX() - GetAY()) * 30; }

int32_t ShipInChip::GetDrawY() { return (GetAX() + GetAY()) * 15; }

int32_t ShipInChip::GetHeight() { return 0; }

bool ShipInChip::IsNullModel() { return GetModel() == nullptr; }

ShipInChip::Rect ShipInChip::GetBBox() {
  Ptr<ShipInChipModel> model = GetModel();
  if (model == nullptr) return {GetDrawX(), GetDrawY(), 60, 29};
  const Rect sheet = App()->resShipInChip_->seb[model->seb_]->GetBRect();
  return {sheet.X + GetDrawX(), sheet.Y + GetDrawY(), sheet.Width, sheet.Height};
}

bool ShipInChip::IsShow() { return true; }

void ShipInChip::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) {
  Ptr<main::AppData> app = App();
  if (!Lib::CheckLength(app->shipInChipModel_, modelID_)) return;
  app->resShipInChip_->DrawSeb(g, static_cast<float>(ofx + GetDrawX()),
                               static_cast<float>(ofy + GetDrawY()),
                               app->shipInChipModel_[modelID_]->seb_, frame_);
}

// ---- routes ----

void ShipInChip::UpdateNeighborRouteCost(Ptr<MapBase> map) {
  // Whether cell (x, y) of the map is covered by `build`.
  auto covered = [&](int32_t x, int32_t y, Ptr<ShipInBuild> build) {
    Ptr<ChipBase> chip = map->GetAryBaseChip(x, y);
    return chip != nullptr && StoreyCell(chip)->building_ == build;
  };
  // A facility is entered and left only across its front edges: an inner cell (with its block
  // below and right of it) is closed, and a one-row or one-column block is closed along its back.
  auto inner = [&](int32_t x, int32_t y, Ptr<ShipInBuild> build) {
    return covered(x, y + 1, build) && covered(x + 1, y, build);
  };
  const int32_t ax = GetAX();
  const int32_t ay = GetAY();
  Ptr<ShipInBuild> own = building_;
  for (int32_t d = 0; d < DIRECTIONS; ++d) {
    neighborRouteCost_[NROUTE_DFS][d] = neighborRouteCost_[NROUTE_DIJKSTRA][d] = ROUTE_NONE;
    const int32_t nx = ax + main::AppData::DIRECT1[d][0];
    const int32_t ny = ay + main::AppData::DIRECT1[d][1];
    Ptr<ChipBase> base = map->GetAryBaseChip(nx, ny);
    if (base == nullptr) continue;
    Ptr<ShipInChip> next = StoreyCell(base);
    neighborRouteCost_[NROUTE_DFS][d] = neighborRouteCost_[NROUTE_DIJKSTRA][d] = ROUTE_CLOSED;
    if (own != nullptr) {
      const int32_t h = own->areaChips_.Length();
      const int32_t w = h == 0 ? 0 : own->areaChips_[0].Length();
      if (inner(ax, ay, own)) continue;
      if (h == 1 && w > 1 && d == 0 && covered(ax + 1, ay, own)) continue;
      if (w == 1 && h > 1 && d == 3 && covered(ax, ay + 1, own)) continue;
    }
    int32_t weight = WEIGHT_ROAD;
    if (Ptr<ShipInBuild> other = next->building_) {
      const int32_t h = other->areaChips_.Length();
      const int32_t w = h == 0 ? 0 : other->areaChips_[0].Length();
      if (inner(nx, ny, other)) continue;
      if (h == 1 && w > 1 && d == 2 && covered(nx + 1, ny, other)) continue;
      if (w == 1 && h > 1 && d == 1 && covered(nx, ny + 1, other)) continue;
      weight = WEIGHT_FACILITY;
    }
    if (next->modelID_ == MODEL_FLOOR) weight += WEIGHT_FLOOR;
    neighborRouteCost_[NROUTE_DFS][d] = MapBase::ONE_STEP_COST;
    neighborRouteCost_[NROUTE_DIJKSTRA][d] = static_cast<int16_t>(MapBase::ONE_STEP_COST * weight);
  }
}

// ---- record ----

void ShipInChip::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(modelID_);
  os->WriteInt(frame_);
  if (!IsBuildParentChip()) {
    os->WriteByte(1);
    return;
  }
  os->WriteByte(0);
  building_->Save(os);
}

Ref<ShipInChip> ShipInChip::Load(Ptr<java::io::DataInputStream> is, Ptr<ShipInMap> map, int32_t ax,
                                 int32_t ay, int32_t level) {
  Ref<ShipInChip> chip = New<ShipInChip>(ax, ay, level);
  chip->modelID_ = is->ReadInt();
  chip->frame_ = is->ReadInt();
  if (is->ReadByte() != 0) return chip;
  // The other cells of the block are attached once the whole storey is read.
  Ref<LoadedFacility> loaded = ShipInBuild::Load(is);
  loaded->build_->parentChip_ = chip;
  chip->building_ = loaded->build_;
  // The chip lies in no grid yet, so the change names no storey.
  CellsChanged();
  if (map->loadFinalScr_ == nullptr) map->loadFinalScr_ = New<java::util::Vector<LoadedFacility>>();
  map->loadFinalScr_->Add(loaded);
  return chip;
}

}  // namespace marrowtide::game::map
