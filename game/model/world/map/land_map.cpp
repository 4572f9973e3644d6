// A country's world map built from its file, its tick, its lists of ports and survey areas, its
// fog of war, its camera range, its lookups and its record.

#include "game/model/world/map/land_map.h"

#include <climits>

#include "game/data/city.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/model/world/map/land_chip.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/util/config.h"

namespace marrowtide::game::map {

using Chips = java::util::Vector<LandChip>;

namespace {

// The camera range reaches past the tiles for the marks and the border.
constexpr int32_t VIEW_LEFT = 20;
constexpr int32_t VIEW_TOP = 27;
// Twice VIEW_LEFT, so the range grows by 20 on each side. Of the 108 in height, 27 lie above and
// 81 below.
constexpr int32_t VIEW_WIDER = 40;
constexpr int32_t VIEW_TALLER = 108;

// Starts again at zero after INT_MAX, because adding one there would overflow a signed int.
int32_t Tick(int32_t counter) { return counter == INT_MAX ? 0 : counter + 1; }

}  // namespace

// Returns null when reading or building throws an Exception, so callers must check the result.
Ref<LandMap> LandMap::Create(int32_t modelID) {
  try {
    Ref<LandMap> map = New<LandMap>(ReadMapFile(main::ResourceIds::RSRES_LAND_MAP, modelID).lines);
    // Must be set before the update below, which then works out the fog of the whole map once.
    // Later updates leave the fog alone, including states read by Load.
    map->firstUpdata_ = true;
    map->UpdataMapInfo();
    return map;
  } catch (const Exception& e) {
    if (selka::common::cfg::Config::DEBUG) {
      ext::util::Lib::Log(String(u"LandMap.create() : 読込に失敗=") + String::FromInt(modelID) +
                          u" " + e.ToString());
    }
    return nullptr;
  }
}

LandMap::LandMap() : MapBase(TYPE_LAND, CHIP_W, CHIP_H, STEP_X, STEP_Y) {
  piratePos_ = Array<Array<int32_t>>(0);
  portPoint_ = New<Chips>();
  searchParentChips_ = New<Chips>();
  netBattlePos_ = New<Chips>();
}

// Reads the lines strictly in file order: country, size, base position, pirate count, one line per
// pirate, then one line per tile, row by row. A negative pirate count is taken as zero.
LandMap::LandMap(Ptr<ext::util::StringArrayStream> sa) : LandMap() {
  countryIndex_ = NextLine(sa)->GetInt();
  Ref<ext::util::StringArrayStream> line = NextLine(sa);
  const int32_t width = line->GetInt();
  const int32_t height = line->GetInt();
  line = NextLine(sa);
  basePos_.x = line->GetInt();
  basePos_.y = line->GetInt();
  const int32_t pirates = NextLine(sa)->GetInt();
  piratePos_ = Array<Array<int32_t>>(pirates < 0 ? 0 : pirates);
  for (int32_t i = 0; i < piratePos_.Length(); ++i) {
    line = NextLine(sa);
    piratePos_[i] = Array<int32_t>(3);
    for (int32_t k = 0; k < 3; ++k) piratePos_[i][k] = line->GetInt();
  }
  // The grid is indexed row first, while tiles and lookups take the column first, hence [i][j] but
  // (j, i).
  mapchips_ = Array<Array<Ref<ChipBase>>>(height);
  for (int32_t i = 0; i < height; ++i) {
    mapchips_[i] = Array<Ref<ChipBase>>(width);
    for (int32_t j = 0; j < width; ++j) mapchips_[i][j] = New<LandChip>(NextLine(sa), j, i);
  }
  // Pirates come before the tiles in the file, so they can be placed only once the grid exists. A
  // position outside the grid is skipped, and of two records on one cell the later wins.
  for (int32_t i = 0; i < piratePos_.Length(); ++i) {
    if (Ptr<LandChip> chip = GetAryChip(piratePos_[i][0], piratePos_[i][1])) {
      chip->pirateID_ = piratePos_[i][2];
    }
  }
}

Ptr<LandChip> LandMap::GetAryChip(int32_t ax, int32_t ay) {
  return Cast<LandChip>(GetAryBaseChip(ax, ay));
}

void LandMap::Frame() {
  waveFrame_ = Tick(waveFrame_);
  searcParentFrame_ = Tick(searcParentFrame_);
}

void LandMap::UpdataMapInfo() {
  MapBase::UpdataMapInfo();
  if (firstUpdata_) {
    firstUpdata_ = false;
    UpdateOpenState(false);
  }
  // The lists are replaced, not emptied, so a list that a caller still holds keeps its old
  // contents.
  portPoint_ = New<Chips>();
  searchParentChips_ = New<Chips>();
  netBattlePos_ = New<Chips>();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<LandChip> chip = GetAryChip(j, i);
      // An anchor goes into exactly one of two lists, by its area's clear_ value. GetSearchParent
      // searches only the first, so it finds no area whose clear_ was not 1 at the last update.
      if (chip->IsSearchParent()) {
        (chip->GetArea()->clear_ == 1 ? searchParentChips_ : netBattlePos_)->Add(chip);
      }
      Ptr<data::LandChipModel> model = chip->GetModel();
      // Zero is the value that marks a port here. The tile need not have a city; GetPortChip
      // passes over those without one.
      if (model != nullptr && model->port_ == 0) portPoint_->Add(chip);
    }
  }
  // These changes are relative to the current range, so they count on the base update above to set
  // it afresh; otherwise each update would widen it further.
  viewX_ -= VIEW_LEFT;
  viewY_ -= VIEW_TOP;
  viewW_ += VIEW_WIDER;
  viewH_ += VIEW_TALLER;
}

// With opend true only closed tiles are worked out again; open and half-fogged ones keep their
// state.
void LandMap::UpdateOpenState(bool opend) {
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<LandChip> chip = GetAryChip(j, i);
      if (opend && chip->openState_ != LandChip::OPEN_STATE_CLOSE) continue;
      if (chip->GetArea() == nullptr) {
        chip->openState_ = LandChip::OPEN_STATE_OPEN;
        continue;
      }
      // The fog thins where a neighbour is already open; the tile's own area does not count.
      int32_t inside = 0, hidden = 0;
      // Neighbours off the map are not counted. A corner tile with two neighbours is closed if
      // both are hidden, half fogged if one is, and open if none is. The test reads the areas'
      // open_ and not the neighbours' fog, so the scan order does not matter.
      for (const auto& dir : main::AppData::DIRECT1) {
        Ptr<LandChip> next = GetAryChip(j + dir[0], i + dir[1]);
        if (next == nullptr) continue;
        ++inside;
        Ptr<data::LandArea> area = next->GetArea();
        if (area != nullptr && area->open_ == 1) ++hidden;
      }
      chip->openState_ = hidden == inside ? LandChip::OPEN_STATE_CLOSE
                         : hidden > 0     ? LandChip::OPEN_STATE_HALF
                                          : LandChip::OPEN_STATE_OPEN;
    }
  }
}

void LandMap::UpdateMapChipView() { MapBase::UpdateMapChipView(false); }

// No step is refused here; land is kept out of routes by the neighbour costs that LandChip sets.
int32_t LandMap::CheckRoute(Ptr<ChipBase>, int32_t) { return ROUTE_CHECK_OK; }

Ptr<LandChip> LandMap::GetPortChip(int32_t cityIndex) {
  for (Ptr<LandChip> chip : *portPoint_) {
    Ptr<data::City> city = chip->GetCity();
    if (city != nullptr && city->id_ == cityIndex) return chip;
  }
  return nullptr;
}

// The area is used unchecked because UpdataMapInfo lists only tiles that had one.
Ptr<LandChip> LandMap::GetSearchParent(Ptr<data::LandArea> area) {
  if (area == nullptr) return nullptr;
  for (Ptr<LandChip> chip : *searchParentChips_) {
    if (chip->GetArea()->id_ == area->id_) return chip;
  }
  return nullptr;
}

// Scans the whole grid, so it also finds areas that GetSearchParent does not. The result may be
// empty but is never null.
Ref<java::util::Vector<LandChip>> LandMap::GetAreaChips(Ptr<data::LandArea> targetArea) {
  Ref<Chips> chips = New<Chips>();
  if (targetArea == nullptr) return chips;
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) {
      Ptr<LandChip> chip = GetAryChip(j, i);
      Ptr<data::LandArea> area = chip->GetArea();
      if (area != nullptr && area->id_ == targetArea->id_) chips->Add(chip);
    }
  }
  return chips;
}

// Neither the size nor the country is written, so Load needs a map already built with the same
// grid and must read in this same row order.
void LandMap::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(curX_);
  os->WriteInt(curY_);
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) GetAryChip(j, i)->Save(os);
  }
}

void LandMap::Load(Ptr<java::io::DataInputStream> in) {
  curX_ = in->ReadInt();
  curY_ = in->ReadInt();
  for (int32_t i = 0; i < GetHeightNum(); ++i) {
    for (int32_t j = 0; j < GetWidthNum(); ++j) GetAryChip(j, i)->Load(in);
  }
}

}  // namespace marrowtide::game::map
