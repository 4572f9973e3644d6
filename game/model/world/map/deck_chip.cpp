// A deck cell: its file line, its models, its box, its step costs and its record.

#include "game/model/world/map/deck_chip.h"

#include "game/config/my_config.h"
#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/config.h"

namespace marrowtide::game::map {

using data::DeckChipModel;
using data::DeckObjModel;

namespace {

// Works out where a deck cell lies on screen, how high it stands and which neighbours can be
// reached from it. Position, height and box come from the grid position and the models; the step
// costs combine the neighbour's tile, the walk tables of the buildings on both sides and the
// raised blocks. A building is created and saved through its anchor cell alone, and the other
// cells it covers just point to it.
Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

// Whether `build`'s walk table shuts side `side` of `chip`, one of its cells.
bool ClosesSide(Ptr<DeckBuild> build, Ptr<DeckChip> chip, int32_t side) {
  // The walk table has one entry per covered cell, counted row by row, so in an area 3 wide the
  // cell [1][2] has index 5. Empty links are counted too.
  Ptr<DeckObjModel> model = build->GetModel();
  const auto& area = build->areaChips_;
  int32_t index = 0;
  for (int32_t i = 0; i < area.Length(); ++i) {
    for (int32_t j = 0; j < area[i].Length(); ++j, ++index) {
      if (area[i][j].Get() != chip) continue;
      // A cell without an entry in the table leaves its sides open.
      if (model->walkMap_.IsNull() || index >= model->walkMap_.Length()) return false;
      const int8_t walk = model->walkMap_[index][side];
      return walk == DeckObjModel::WALK_BUILD_NO || walk == DeckObjModel::WALK_NO;
    }
  }
  return false;
}

bool CarriesStairway(Ptr<DeckChip> chip) {
  return chip->building_ != nullptr && chip->building_->GetModel()->IsStairway();
}

}  // namespace

bool DeckChip::FlatView() {
  return selka::common::cfg::Config::DEBUG && config::MyConfig::mapHeight_ != 0;
}

DeckChip::DeckChip(int32_t ax, int32_t ay) : ChipBase(ax, ay) {}

DeckChip::DeckChip(Ptr<ext::util::StringArrayStream> sa, int32_t ix, int32_t iy)
    : ChipBase(ix, iy) {
  // The reads follow the order of the values on the file line. showSlope_ is not among them and
  // starts at 0.
  modelID_ = sa->GetInt();
  floorFrame_ = sa->GetInt();
  slopeFrame_ = sa->GetInt();
  heightFrame_ = sa->GetInt();
  height_ = sa->GetByte();
  obj_ = sa->GetInt();
}

void DeckChip::Build(Ptr<DeckMap> map, int32_t modelID) {
  // Disposing first frees every cell that still points to the old building, not just this one.
  if (building_ != nullptr) building_->Dispose();
  building_ = New<DeckBuild>(map, this, modelID);
}

bool DeckChip::IsBuildParentChip() {
  return building_ != nullptr && building_->parentChip_.Get() == Ptr<DeckChip>(this);
}

Ptr<DeckChipModel> DeckChip::GetModel() {
  return modelID_ < 0 ? nullptr : Ptr<DeckChipModel>(App()->deckChipModel_[modelID_]);
}

bool DeckChip::IsNullModel() { return GetModel() == nullptr; }

Ptr<DeckObjModel> DeckChip::GetObjModel() {
  // Dispose leaves -1 in modelID_, so a removed building counts as none and the model list is not
  // indexed with it.
  return building_ == nullptr || building_->modelID_ < 0 ? nullptr : building_->GetModel();
}

Array<int32_t> DeckChip::GetSlopeInfo() {
  Ptr<DeckChipModel> model = GetModel();
  if (model == nullptr || obj_ >= 0 || model->slopeSeb_ == DeckChipModel::NO_SEB ||
      showSlope_ != 0) {
    return nullptr;
  }
  return Array<int32_t>::Of({model->slopeSeb_, slopeFrame_});
}

// With GetDrawY, each column moves a cell 30 right and 15 down, and each row 30 left and 15 down:
// (3, 1) lies at (60, 60).
int32_t DeckChip::GetDrawX() { return 30 * (GetAX() - GetAY()); }

int32_t DeckChip::GetDrawY() { return 15 * (GetAX() + GetAY()); }

int32_t DeckChip::GetHeight() {
  Ptr<DeckChipModel> model = GetModel();
  if (model == nullptr || FlatView()) return 0;
  // A raised cell has height_ 0 but is passed to the model as 1, hence the swap.
  return model->GetHeight(heightFrame_, height_ == 0 ? 1 : 0) + BASE_HEIGHT;
}

DeckChip::Rect DeckChip::GetBBox() {
  const int32_t height = GetHeight();
  if (IsBuildParentChip()) {
    const Rect sheet = App()->resDeckObj_->seb[building_->GetModel()->seb_]->GetBRect();
    return {sheet.X + GetDrawX(), sheet.Y + GetDrawY() - height, sheet.Width,
            sheet.Height + height};
  }
  return {GetDrawX(), GetDrawY() - height, 60, height + 29};
}

bool DeckChip::IsShow() { return true; }

void DeckChip::UpdateNeighborRouteCost(Ptr<MapBase> map) {
  for (int32_t i = 0; i < DIRECTIONS; ++i) {
    neighborRouteCost_[NROUTE_DFS][i] = neighborRouteCost_[NROUTE_DIJKSTRA][i] = ROUTE_NONE;
    Ptr<ChipBase> base = map->GetAryBaseChip(GetAX() + main::AppData::DIRECT1[i][0],
                                             GetAY() + main::AppData::DIRECT1[i][1]);
    if (base == nullptr) continue;
    Ptr<DeckChip> next = Cast<DeckChip>(base);
    Ptr<DeckChipModel> nextModel = next->GetModel();
    // A cell without a tile can still be entered when a building covers it, while a tile with
    // walk_ 1 cannot. Refusals here leave ROUTE_NONE; the tests below leave ROUTE_CLOSED.
    if (nextModel != nullptr ? nextModel->walk_ == 1 : next->building_ == nullptr) continue;
    neighborRouteCost_[NROUTE_DFS][i] = neighborRouteCost_[NROUTE_DIJKSTRA][i] = ROUTE_CLOSED;
    if (building_ != nullptr && ClosesSide(building_, this, i)) continue;
    // The shared edge is side i of this cell and side (i + 2) % 4 of the neighbour, so 1 meets 3.
    // Either building can shut it.
    if (next->building_ != nullptr && ClosesSide(next->building_, next, (i + 2) % 4)) continue;
    // A raised block is climbed only by its stairway.
    if (height_ != next->height_ && !CarriesStairway(this) && !CarriesStairway(next)) continue;
    neighborRouteCost_[NROUTE_DFS][i] = neighborRouteCost_[NROUTE_DIJKSTRA][i] =
        MapBase::ONE_STEP_COST;
  }
}

void DeckChip::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(modelID_);
  os->WriteInt(floorFrame_);
  os->WriteInt(slopeFrame_);
  os->WriteInt(heightFrame_);
  os->WriteByte(height_);
  os->WriteInt(obj_);
  os->WriteByte(showSlope_);
  // A building that covers six cells is stored once, by its anchor. Byte 0 announces the
  // building's block, and 1 says that none follows.
  if (!IsBuildParentChip()) {
    os->WriteByte(1);
    return;
  }
  os->WriteByte(0);
  building_->Save(os);
}

Ref<DeckChip> DeckChip::Load(Ptr<java::io::DataInputStream> is, int32_t ax, int32_t ay) {
  Ref<DeckChip> chip = New<DeckChip>(ax, ay);
  // Order and widths must match Save. workFlag_ is not stored, so a loaded cell starts free.
  chip->modelID_ = is->ReadInt();
  chip->floorFrame_ = is->ReadInt();
  chip->slopeFrame_ = is->ReadInt();
  chip->heightFrame_ = is->ReadInt();
  chip->height_ = is->ReadByte();
  chip->obj_ = is->ReadInt();
  chip->showSlope_ = is->ReadByte();
  if (is->ReadByte() == 0) {
    chip->building_ = DeckBuild::Load(is);
    chip->building_->parentChip_ = chip;
  }
  return chip;
}

}  // namespace marrowtide::game::map
