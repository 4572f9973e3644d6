// A tile of the world map: its file line, its city, survey area and pirate in the country's lists,
// its box, its sailing costs, its drawing and its fog's record.

#include "game/model/world/map/land_chip.h"

#include "game/data/city.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/ship_data.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"

namespace marrowtide::game::map {

using ext::util::Lib;

namespace {

Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

// The country the player is in, whose lists the tiles' indexes point into.
Ptr<data::Land> Country() {
  Ptr<main::AppData> app = App();
  if (app->player_ == nullptr || !Lib::CheckLength(app->landList_, app->player_->countryIndex_)) {
    return nullptr;
  }
  return app->landList_[app->player_->countryIndex_];
}

// Entry `index` of a country list, as an index into a master table, or -1.
int32_t Entry(const Array<int32_t>& list, int32_t index) {
  return index >= 0 && Lib::CheckLength(list, index) ? list[index] : -1;
}

// The height block under a raised tile is this sheet of the world map's set.
constexpr int32_t HEIGHT_BLOCK_SHEET = 0;

}  // namespace

LandChip::LandChip(int32_t ax, int32_t ay) : ChipBase(ax, ay) {}

LandChip::LandChip(Ptr<ext::util::StringArrayStream> sa, int32_t ix, int32_t iy)
    : ChipBase(ix, iy) {
  modelID_ = sa->GetInt();
  height_ = sa->GetByte();
  cityID_ = sa->GetInt();
  searchID_ = sa->GetInt();
  searchParent_ = sa->GetByte();
}

Ptr<data::LandChipModel> LandChip::GetModel() {
  const auto& models = App()->landChipModel_;
  return Lib::CheckLength(models, modelID_) ? Ptr<data::LandChipModel>(models[modelID_]) : nullptr;
}

bool LandChip::IsNullModel() { return GetModel() == nullptr; }

Ptr<data::City> LandChip::GetCity() {
  Ptr<data::Land> land = Country();
  const int32_t id = land == nullptr ? -1 : Entry(land->citys_, cityID_);
  return Lib::CheckLength(App()->cityList_, id) ? Ptr<data::City>(App()->cityList_[id]) : nullptr;
}

Ptr<data::LandArea> LandChip::GetArea() {
  Ptr<data::Land> land = Country();
  const int32_t id = land == nullptr ? -1 : Entry(land->area_, searchID_);
  return Lib::CheckLength(App()->landAreaList_, id) ? Ptr<data::LandArea>(App()->landAreaList_[id])
                                                    : nullptr;
}

Ptr<data::ShipData> LandChip::GetEnemyPirate() {
  Ptr<data::Land> land = Country();
  const int32_t id = land == nullptr ? -1 : Entry(land->pirate_, pirateID_);
  if (!Lib::CheckLength(App()->shipList_, id)) return nullptr;
  Ptr<data::ShipData> ship = App()->shipList_[id];
  return ship->destroy_ != 0 ? ship : nullptr;
}

bool LandChip::IsSearchParent() { return GetArea() != nullptr && searchParent_ == 0; }

bool LandChip::IsSelect(bool seaCheck) {
  if (GetCity() == nullptr) return false;
  if (!seaCheck) return true;
  // A city tile without a model is open water for this question.
  Ptr<data::LandChipModel> model = GetModel();
  return model != nullptr && model->sea_ != 0;
}

int32_t LandChip::GetDrawX() { return 10 * (GetAX() - GetAY()); }

int32_t LandChip::GetDrawY() { return 5 * (GetAX() + GetAY()); }

int32_t LandChip::GetHeight() {
  return height_ >= 0 && height_ < HEIGHT_LEVELS ? heightList[height_] : 0;
}

int32_t LandChip::GetDrawHeightY() { return GetDrawY() - GetHeight(); }

LandChip::Rect LandChip::GetBBox() { return {GetDrawX(), GetDrawY(), 20, 9}; }

bool LandChip::IsShow() {
  Ptr<data::LandArea> area = GetArea();
  return area == nullptr || area->show_ == 0;
}

void LandChip::UpdateNeighborRouteCost(Ptr<MapBase> map) {
  for (int32_t d = 0; d < DIRECTIONS; ++d) {
    neighborRouteCost_[NROUTE_DFS][d] = neighborRouteCost_[NROUTE_DIJKSTRA][d] = ROUTE_NONE;
    Ptr<ChipBase> next = map->GetAryBaseChip(GetAX() + main::AppData::DIRECT1[d][0],
                                             GetAY() + main::AppData::DIRECT1[d][1]);
    if (next == nullptr) continue;
    // Ships sail over the sea and over cells without a tile.
    Ptr<data::LandChipModel> model = Cast<LandChip>(next)->GetModel();
    if (model != nullptr && model->sea_ == 1) continue;
    neighborRouteCost_[NROUTE_DFS][d] = neighborRouteCost_[NROUTE_DIJKSTRA][d] =
        MapBase::ONE_STEP_COST;
  }
}

void LandChip::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) {
  Draw(g, ofx, ofy, 0);
}

void LandChip::Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t frame) {
  Ptr<data::LandChipModel> model = GetModel();
  if (model == nullptr) return;
  Ptr<selka::tessel::ui::ResourceManager> res = App()->resLandMap_;
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y - GetHeight());
  if (height_ != 0) res->DrawSeb(g, fx, fy, HEIGHT_BLOCK_SHEET, height_);
  res->DrawSeb(g, fx, fy, model->seb_, frame);
}

void LandChip::Save(Ptr<java::io::DataOutputStream> os) { os->WriteByte(openState_); }

void LandChip::Load(Ptr<java::io::DataInputStream> in) { openState_ = in->ReadByte(); }

}  // namespace marrowtide::game::map
