// A storey of the ship's interior: its stairways, the walkers' step costs around facilities, road
// access, the neighbour bonuses, building sites, depths, demolition and the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/cache_array.h"
#include "game/model/actors/human.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/library/media/sheet_bytes.h"

using marrowtide::data::ShipInChipModel;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::MapBase;
using marrowtide::game::map::ShipInBuild;
using marrowtide::game::map::ShipInChip;
using marrowtide::game::map::ShipInMap;
using marrowtide::main::AppData;

namespace {

// The interior models of the fixture.
enum Model : int32_t {
  FLOOR,
  STAIRWAY,
  ROAD,
  HOUSE,
  RESTAURANT,
  HALL,     // 2 × 2
  COUNTER,  // 3 wide, 1 high
  WAREHOUSE,
  PRISON,
  MODELS
};

Ref<ShipInChipModel> MakeModel(int32_t id, int32_t type, int32_t w = 1, int32_t h = 1) {
  Ref<ShipInChipModel> m = New<ShipInChipModel>();
  m->id_ = id;
  m->type_ = type;
  m->sizeW_ = w;
  m->sizeH_ = h;
  return m;
}

class ShipInteriorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    saved_ = app_->shipInChipModel_;
    savedHumans_ = app_->humans_;
    app_->humans_ = Array<Ref<java::util::Vector<marrowtide::game::Human>>>::Of(
        {New<java::util::Vector<marrowtide::game::Human>>()});
    Array<Ref<ShipInChipModel>> models(MODELS);
    models[FLOOR] = MakeModel(FLOOR, ShipInChipModel::TYPE_FLOOR);
    models[STAIRWAY] = MakeModel(STAIRWAY, ShipInChipModel::TYPE_STAIRWAY);
    models[ROAD] = MakeModel(ROAD, ShipInChipModel::TYPE_FLOOR);
    models[HOUSE] = MakeModel(HOUSE, ShipInChipModel::TYPE_HOUSE);
    models[RESTAURANT] = MakeModel(RESTAURANT, ShipInChipModel::TYPE_RESTAURANT);
    models[HALL] = MakeModel(HALL, ShipInChipModel::TYPE_RESTAURANT, 2, 2);
    models[COUNTER] = MakeModel(COUNTER, ShipInChipModel::TYPE_FACILITY, 3, 1);
    models[WAREHOUSE] = MakeModel(WAREHOUSE, ShipInChipModel::TYPE_WAREHOUSE);
    models[PRISON] = MakeModel(PRISON, ShipInChipModel::TYPE_PRISON);
    for (int32_t id : {RESTAURANT, HALL}) {
      models[id]->visitNone_ = 1;
      models[id]->selectNone_ = 1;
      models[id]->buildNone_ = 1;
      models[id]->paramType_ = ShipInChipModel::PARAM_TYPE_COMFORTABLE;
      models[id]->paramValue_ = 10;
      models[id]->areaEffect_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 7})});
    }
    app_->shipInChipModel_ = models;
  }
  void TearDown() override {
    app_->shipInChipModel_ = saved_;
    app_->humans_ = savedHumans_;
    Collect();
  }
  // A storey of `rows`, one character a cell: '.' floor, '=' road, 'S' a stairway in the file.
  static Ref<ShipInMap> Storey(const std::vector<std::string>& rows, int32_t level) {
    std::u16string text = std::u16string(u"") +
                          String::FromInt(static_cast<int32_t>(rows[0].size())).View().data() +
                          u"\t" + String::FromInt(static_cast<int32_t>(rows.size())).View().data();
    for (const std::string& row : rows) {
      for (char c : row) {
        const int32_t model = c == '=' ? ROAD : c == 'S' ? STAIRWAY : FLOOR;
        text += u"\n" + std::u16string(String::FromInt(model).View()) + u"\t0";
      }
    }
    return New<ShipInMap>(New<StringArrayStream>(String::FromUtf16(text), u"\n"), level);
  }
  Ref<AppData> app_;
  Array<Ref<ShipInChipModel>> saved_;
  Array<Ref<java::util::Vector<marrowtide::game::Human>>> savedHumans_;
};

std::vector<int32_t> Frames(Ptr<ShipInMap> map, Ptr<java::util::Vector<ShipInChip>> chips) {
  std::vector<int32_t> cells;
  for (Ptr<ShipInChip> chip : *chips) cells.push_back(chip->GetAY() * 100 + chip->GetAX());
  (void)map;
  return cells;
}

TEST_F(ShipInteriorTest, CornersBecomeStairwaysByTheStoreysLevel) {
  const std::vector<std::string> plan = {"....", "..S.", "...."};
  Ref<ShipInMap> first = Storey(plan, 0);
  first->UpdataMapInfo();
  // The far corners lead both ways, the near ones down.
  EXPECT_EQ(first->GetAryChip(0, 0)->frame_, ShipInChipModel::STAIRWAY_FULL);
  EXPECT_EQ(first->GetAryChip(3, 2)->frame_, ShipInChipModel::STAIRWAY_DOWN);
  EXPECT_EQ(Frames(first, first->stairwayUpChips_), (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(Frames(first, first->stairwayDownChips_), (std::vector<int32_t>{0, 3, 200, 203}));
  // A stairway of the file leads nowhere and joins neither list.
  EXPECT_EQ(first->GetAryChip(2, 1)->frame_, -1);

  Ref<ShipInMap> second = Storey(plan, 1);
  second->UpdataMapInfo();
  EXPECT_EQ(Frames(second, second->stairwayUpChips_), (std::vector<int32_t>{0, 3, 200, 203}));
  EXPECT_TRUE(second->stairwayDownChips_->IsEmpty());

  Ref<ShipInMap> third = Storey(plan, 2);
  third->UpdataMapInfo();
  EXPECT_TRUE(third->stairwayUpChips_->IsEmpty());
  EXPECT_EQ(third->GetAryChip(0, 0)->building_, nullptr);
}

TEST_F(ShipInteriorTest, FacilitiesAreEnteredAndLeftOnlyAcrossTheirFrontEdges) {
  Ref<ShipInMap> map = Storey({".....", ".....", ".....", "....."}, 2);
  map->GetAryChip(3, 1)->Build(map, COUNTER, 1);  // covers (1..3, 1)
  map->GetAryChip(1, 3)->Build(map, HALL, 1);     // covers (0..1, 2..3)
  map->UpdataMapInfo(0);
  auto cost = [&](int32_t x, int32_t y, int32_t d) {
    return map->GetAryChip(x, y)->neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][d];
  };
  // The counter's two left cells neither leave nor take walkers across their back edge.
  EXPECT_EQ(cost(1, 1, 0), ChipBase::ROUTE_CLOSED);
  EXPECT_EQ(cost(2, 1, 0), ChipBase::ROUTE_CLOSED);
  EXPECT_EQ(cost(1, 0, 2), ChipBase::ROUTE_CLOSED);
  EXPECT_EQ(cost(3, 0, 2), 510);
  // The hall's inner cell is closed both ways; its other cells are reached.
  for (int32_t d = 0; d < 4; ++d) EXPECT_LT(cost(0, 2, d), 0) << d;
  EXPECT_EQ(cost(2, 2, 3), 560);
  EXPECT_EQ(cost(2, 3, 3), 510);
  // Steps on plain floor and off the map.
  EXPECT_EQ(cost(4, 3, 0), 60);
  EXPECT_EQ(cost(4, 3, 1), ChipBase::ROUTE_NONE);
  EXPECT_EQ(map->GetAryChip(4, 3)->neighborRouteCost_[ChipBase::NROUTE_DFS][0], 10);
}

// A storey walks a way it has found again while its cells keep their costs, and finds another
// once a facility built in the way changes them.
TEST_F(ShipInteriorTest, AKeptWalkHoldsUntilAFacilityChangesTheWay) {
  auto walk = [](Ptr<ShipInMap> map) {
    const GridPoint from = map->GetCellCenter(0, 1);
    const GridPoint to = map->GetCellCenter(4, 1);
    Ref<MapBase::Lines> lines =
        MapBase::MoveStart(map, MapBase::C3TYPE_DEFAULT, from.x, from.y, to.x, to.y, -1, 0, 0, 0);
    std::vector<std::pair<int32_t, int32_t>> points;
    for (int32_t i = 0; i < lines->Size(); ++i) {
      points.emplace_back(lines->ElementAt(i)[0], lines->ElementAt(i)[1]);
    }
    return points;
  };
  const std::vector<std::string> rows = {".....", ".....", "....."};
  Ref<ShipInMap> map = Storey(rows, 2);
  map->UpdataMapInfo(0);
  const auto open = walk(map);
  EXPECT_EQ(walk(map), open);
  // The counter across the middle row sends the walk around it, as on a storey that never walked.
  map->GetAryChip(3, 1)->Build(map, COUNTER, 1);
  map->UpdataMapInfo(0);
  Ref<ShipInMap> fresh = Storey(rows, 2);
  fresh->GetAryChip(3, 1)->Build(fresh, COUNTER, 1);
  fresh->UpdataMapInfo(0);
  const auto around = walk(fresh);
  EXPECT_NE(around, open);
  EXPECT_EQ(walk(map), around);
  // Torn down, it leaves the open way again.
  map->GetAryChip(3, 1)->Destruct();
  map->UpdataMapInfo(0);
  EXPECT_EQ(walk(map), open);
}

TEST_F(ShipInteriorTest, AFacilityWalledInByOthersLosesItsRoadAndItsValue) {
  Ref<ShipInMap> map = Storey({"...", "...", "..."}, 2);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 3; ++x) map->GetAryChip(x, y)->Build(map, RESTAURANT, 1);
  }
  map->UpdataMapInfo();
  Ptr<ShipInChip> centre = map->GetAryChip(1, 1);
  EXPECT_EQ(centre->noRoad_, 0);
  EXPECT_EQ(centre->noRoadTime_, ShipInChip::NO_ROAD_SHOW_TIME);
  EXPECT_EQ(map->noRoadChips_->Size(), 9);
  EXPECT_EQ(centre->building_->GetParamValue(ShipInChipModel::PARAM_TYPE_COMFORTABLE), 1);
  // Nobody without a road passes a bonus on, so every bonus is 0.
  EXPECT_EQ(centre->building_->paramAdd_, 0);
  // The information screen's facility has no cell: it shows its model's value.
  Ref<ShipInBuild> detached = New<ShipInBuild>(RESTAURANT);
  EXPECT_EQ(detached->GetParamValue(ShipInChipModel::PARAM_TYPE_COMFORTABLE), 10);
  EXPECT_EQ(detached->GetParamValue(ShipInChipModel::PARAM_TYPE_TRAINING), 0);
  EXPECT_EQ(detached->GetParamValue(true), 10);
}

// The storey's tick follows its cells as they change between ticks: a site laid out after the
// first tick waits for a builder, a facility walled in counts its time without a road, and once
// the walls are gone and the storey refreshed it counts no more.
TEST_F(ShipInteriorTest, TheTickFollowsTheCellsAsTheyChangeBetweenTicks) {
  Ref<ShipInMap> map = Storey({"...", "...", "..."}, 2);
  map->UpdataMapInfo();
  map->Frame();
  map->GetAryChip(1, 1)->Build(map, RESTAURANT, 0);
  Ptr<ShipInBuild> site = map->GetAryChip(1, 1)->building_;
  site->buildWorker_ = 0;
  map->Frame();
  EXPECT_EQ(site->buildWorker_, 1);
  // Finished, as its last builder leaves it: nobody waits for it any more.
  site->build_ = 1;
  map->UpdataMapInfo();
  site->buildWorker_ = 0;
  map->Frame();
  EXPECT_EQ(site->buildWorker_, 0);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 3; ++x) map->GetAryChip(x, y)->Build(map, RESTAURANT, 1);
  }
  map->UpdataMapInfo();
  Ptr<ShipInChip> centre = map->GetAryChip(1, 1);
  map->Frame();
  map->Frame();
  EXPECT_EQ(centre->noRoadTime_, ShipInChip::NO_ROAD_SHOW_TIME + 2);
  map->GetAryChip(0, 1)->Destruct();
  map->UpdataMapInfo();
  map->Frame();
  EXPECT_EQ(centre->noRoad_, 1);
  EXPECT_EQ(centre->noRoadTime_, 0);
}

// A ranch turns its frames every tick, through its sheet's frames. Which models turn is read from
// the model table once and again only from another table: a table whose model of that id is no
// ranch stops the turning at the next tick, and the first table starts it again.
TEST_F(ShipInteriorTest, WhichModelsTurnIsReadFromEachNewModelTable) {
  constexpr int32_t FRAMES = 3;
  media_test::SheetBytes sheet;
  sheet.Version1(1, FRAMES).S16(1).Shape(0, -2, 0, 0, 1, 1, 0xFF000000);
  Ref<selka::tessel::ui::ResourceManager> res = New<selka::tessel::ui::ResourceManager>();
  res->seb = Array<Ref<selka::tessel::ui::Seb>>::Of({New<selka::tessel::ui::Seb>(sheet.Signed())});
  const Ref<selka::tessel::ui::ResourceManager> savedRes = app_->resShipInChip_;
  app_->resShipInChip_ = res;
  Array<Ref<ShipInChipModel>> ranches = app_->shipInChipModel_;
  ranches[WAREHOUSE] = MakeModel(WAREHOUSE, ShipInChipModel::TYPE_RANCH);
  app_->shipInChipModel_ = ranches;
  Array<Ref<ShipInChipModel>> plain(MODELS);
  for (int32_t id = 0; id < MODELS; ++id) plain[id] = ranches[id];
  plain[WAREHOUSE] = MakeModel(WAREHOUSE, ShipInChipModel::TYPE_WAREHOUSE);

  Ref<ShipInMap> map = Storey({"=.=", "===", "..."}, 2);
  map->GetAryChip(1, 0)->Build(map, WAREHOUSE, 1);
  map->UpdataMapInfo();
  Ptr<ShipInChip> ranch = map->GetAryChip(1, 0);
  std::vector<int32_t> seen;
  auto tick = [&] {
    map->Frame();
    seen.push_back(ranch->frame_);
  };
  ranch->frame_ = 0;
  tick();
  tick();
  app_->shipInChipModel_ = plain;
  tick();
  tick();
  app_->shipInChipModel_ = ranches;
  tick();
  tick();
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 2, 2, 0, 1}));
  app_->resShipInChip_ = savedRes;
}

TEST_F(ShipInteriorTest, BonusesPassWithinThreeCellsAndNeverGoBelowZero) {
  Ref<ShipInMap> map = Storey({"........", "........"}, 2);
  map->GetAryChip(0, 0)->Build(map, RESTAURANT, 1);
  map->GetAryChip(3, 0)->Build(map, RESTAURANT, 1);
  map->GetAryChip(7, 0)->Build(map, RESTAURANT, 1);
  map->UpdataMapInfo(0);
  const std::vector<ShipInMap::ParamRise> rises = map->ColParam(ShipInMap::UPDATE_PARAM);
  EXPECT_EQ(map->GetAryChip(0, 0)->building_->paramAdd_, 7);
  EXPECT_EQ(map->GetAryChip(3, 0)->building_->paramAdd_, 7);
  // Four cells away is too far.
  EXPECT_EQ(map->GetAryChip(7, 0)->building_->paramAdd_, 0);
  ASSERT_EQ(rises.size(), 2u);
  EXPECT_EQ(rises[0].change, 7);
  EXPECT_EQ(map->GetAryChip(0, 0)->building_->GetParamValue(0), 17);
  // A site under construction gives nothing, and a harmful neighbour stops at 0.
  app_->shipInChipModel_[RESTAURANT]->areaEffect_[0][1] = -20;
  map->ColParam(0);
  EXPECT_EQ(map->GetAryChip(0, 0)->building_->paramAdd_, 0);
}

// Everything a refresh leaves on a storey that the game reads: the boxes and the camera range,
// the lists as cells, and each cell's road, no-road clock, step costs and facility bonuses.
std::vector<int64_t> MapInfo(Ptr<ShipInMap> map) {
  std::vector<int64_t> info = {
      map->mapBBoxX_,    map->mapBBoxY_,    map->mapBBoxW_,    map->mapBBoxH_,
      map->bboxX_,       map->bboxY_,       map->bboxW_,       map->bboxH_,
      map->viewX_,       map->viewY_,       map->viewW_,       map->viewH_,
      map->maxMaxViewX_, map->maxMaxViewY_, map->maxMaxViewW_, map->maxMaxViewH_};
  auto list = [&](Ptr<java::util::Vector<ShipInChip>> chips) {
    info.push_back(-1);
    for (Ptr<ShipInChip> chip : *chips) info.push_back(chip->GetAY() * 100 + chip->GetAX());
  };
  for (auto chips :
       {map->buildAllPos_, map->bedRoomChips_, map->monsterBedRoomChips_, map->buildPos_,
        map->warehouseChips_, map->prisonChips_, map->stairwayUpChips_, map->stairwayDownChips_,
        map->visitChips_, map->analyzeChips_, map->noRoadChips_}) {
    list(chips);
  }
  for (int32_t i = 0; i < ShipInMap::SHOP_TYPES; ++i) list(map->shopChips_[i]);
  for (int32_t i = 0; i < ShipInMap::BED_TYPES; ++i) list(map->bedTypeChip_[i]);
  for (int32_t y = 0; y < map->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < map->GetWidthNum(); ++x) {
      Ptr<ShipInChip> chip = map->GetAryChip(x, y);
      info.push_back(chip->noRoad_);
      info.push_back(chip->noRoadTime_);
      for (const auto& layer : chip->neighborRouteCost_) info.insert(info.end(), layer, layer + 4);
      if (!chip->IsBuildParentChip()) continue;
      info.push_back(chip->building_->paramAdd_);
      for (int32_t k = 0; k < chip->building_->exAddParam_.Length(); ++k) {
        info.push_back(chip->building_->exAddParam_[k]);
      }
    }
  }
  return info;
}

// A storey refreshed before keeps what it knows only while nothing it is made from changed: after
// each change, and after ticks alone, its refresh leaves what a storey refreshed for the first
// time leaves.
TEST_F(ShipInteriorTest, ARefreshAfterAnyChangeLeavesWhatAFirstRefreshLeaves) {
  auto lay = [](Ptr<ShipInMap> map) {
    map->GetAryChip(1, 1)->Build(map, RESTAURANT, 1);
    map->GetAryChip(3, 1)->Build(map, RESTAURANT, 1);
    map->GetAryChip(5, 2)->Build(map, HALL, 1);
    map->GetAryChip(1, 3)->Build(map, HOUSE, 0);
    map->GetAryChip(3, 3)->Build(map, WAREHOUSE, 1);
    // Walled in by the hall, a stairway, a prison and the map's edge.
    map->GetAryChip(6, 1)->Build(map, RESTAURANT, 1);
    map->GetAryChip(6, 2)->Build(map, PRISON, 1);
  };
  using Change = void (*)(Ptr<ShipInMap>, Ptr<AppData>);
  const std::vector<std::pair<const char*, Change>> changes = {
      {"ticks only",
       [](Ptr<ShipInMap> map, Ptr<AppData>) {
         for (int32_t i = 0; i < 3; ++i) map->Frame();
       }},
      {"a site finished",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(1, 3)->building_->build_ = 1; }},
      {"a house made a site again",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(3, 3)->Build(map, HOUSE, 0); }},
      {"a facility set down",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(2, 1)->Build(map, RESTAURANT, 1); }},
      {"a facility torn down",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(3, 1)->Destruct(); }},
      {"the wall around a facility torn down",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(6, 2)->Destruct(); }},
      {"a floor made a road",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(4, 0)->SetModelID(ROAD); }},
      {"a model's level",
       [](Ptr<ShipInMap>, Ptr<AppData> app) { app->shipInChipModel_[RESTAURANT]->lv_->Set(11); }},
      {"a stairway's way",
       [](Ptr<ShipInMap> map, Ptr<AppData>) {
         map->GetAryChip(0, 0)->frame_ = ShipInChipModel::STAIRWAY_DOWN;
       }},
      // As a ranch's frames turn with the ticks.
      {"a facility's frame",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(1, 1)->frame_ = 3; }},
  };
  const std::vector<std::string> rows = {".......", ".......", ".......", "......."};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    app_->shipInChipModel_[RESTAURANT]->lv_->Set(1);
    Ref<ShipInMap> map = Storey(rows, 0);
    lay(map);
    map->UpdataMapInfo();
    const std::vector<int64_t> before = MapInfo(map);
    const Object* lists = map->visitChips_.GetObject();
    change(map, app_);
    map->UpdataMapInfo();
    Ref<ShipInMap> fresh = Storey(rows, 0);
    lay(fresh);
    change(fresh, app_);
    fresh->UpdataMapInfo();
    EXPECT_EQ(MapInfo(map), MapInfo(fresh));
    // What nothing of the information reads leaves it standing, its lists as they were.
    const bool unread =
        std::string(name) == "ticks only" || std::string(name) == "a facility's frame";
    if (unread) {
      EXPECT_EQ(map->visitChips_.GetObject(), lists);
    } else {
      EXPECT_NE(MapInfo(map), before);
    }
  }
}

// A pass over a storey that passed its bonuses before works out again only the facilities that a
// change can reach, and leaves every bonus as a first pass over the changed storey does: near the
// change, far from it, and where a bonus was written by something else.
TEST_F(ShipInteriorTest, ABonusPassAfterAnyChangeLeavesWhatAFirstPassLeaves) {
  auto lay = [](Ptr<ShipInMap> map) {
    for (int32_t x = 1; x < 16; x += 2) map->GetAryChip(x, 1)->Build(map, RESTAURANT, 1);
    map->GetAryChip(2, 3)->Build(map, HOUSE, 0);
    map->GetAryChip(12, 3)->Build(map, HALL, 1);
  };
  using Change = void (*)(Ptr<ShipInMap>, Ptr<AppData>);
  const std::vector<std::pair<const char*, Change>> changes = {
      {"nothing", [](Ptr<ShipInMap>, Ptr<AppData>) {}},
      {"a site finished",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(2, 3)->building_->build_ = 1; }},
      {"a facility torn down",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(1, 1)->Destruct(); }},
      {"a facility set down",
       [](Ptr<ShipInMap> map, Ptr<AppData>) { map->GetAryChip(0, 2)->Build(map, RESTAURANT, 1); }},
      {"a facility walled in",
       [](Ptr<ShipInMap> map, Ptr<AppData>) {
         for (const auto& [x, y] : {std::pair{0, 1}, {1, 0}, {1, 2}, {2, 1}}) {
           map->GetAryChip(x, y)->Build(map, PRISON, 1);
         }
       }},
      {"a model's level",
       [](Ptr<ShipInMap>, Ptr<AppData> app) { app->shipInChipModel_[RESTAURANT]->lv_->Set(11); }},
      {"a model's area effect",
       [](Ptr<ShipInMap>, Ptr<AppData> app) {
         app->shipInChipModel_[RESTAURANT]->areaEffect_[0][1] = 3;
       }},
      {"a bonus written elsewhere, far from any change",
       [](Ptr<ShipInMap> map, Ptr<AppData>) {
         map->GetAryChip(15, 1)->building_->paramAdd_ = 99;
         map->GetAryChip(13, 1)->building_->exAddParam_[0] = 5;
       }},
  };
  const std::vector<std::string> rows = {"................", "................", "................",
                                         "................"};
  const int32_t effect = app_->shipInChipModel_[RESTAURANT]->areaEffect_[0][1];
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    app_->shipInChipModel_[RESTAURANT]->lv_->Set(1);
    app_->shipInChipModel_[RESTAURANT]->areaEffect_[0][1] = effect;
    Ref<ShipInMap> map = Storey(rows, 0);
    lay(map);
    map->UpdataMapInfo();
    change(map, app_);
    map->UpdataMapInfo(0);
    map->ColParam(ShipInMap::UPDATE_PARAM);
    Ref<ShipInMap> fresh = Storey(rows, 0);
    lay(fresh);
    change(fresh, app_);
    fresh->UpdataMapInfo(0);
    fresh->ColParam(ShipInMap::UPDATE_PARAM);
    EXPECT_EQ(MapInfo(map), MapInfo(fresh));
  }
  app_->shipInChipModel_[RESTAURANT]->lv_->Set(1);
  app_->shipInChipModel_[RESTAURANT]->areaEffect_[0][1] = effect;
}

TEST_F(ShipInteriorTest, SitesMustLieOnFloorInsideTheMap) {
  Ref<ShipInMap> map = Storey({"....", "....", "...."}, 2);
  Ptr<ShipInChipModel> hall = app_->shipInChipModel_[HALL];
  EXPECT_FALSE(map->CheckBuild(hall, 0, 0));
  EXPECT_TRUE(map->CheckBuild(hall, 1, 1));
  map->GetAryChip(2, 2)->Build(map, RESTAURANT, 0);
  EXPECT_FALSE(map->CheckBuild(hall, 2, 2));
  EXPECT_TRUE(map->CheckBuild(hall, 3, 1));
  map->UpdataMapInfo();
  EXPECT_EQ(map->buildPos_->Size(), 1);
  EXPECT_EQ(map->GetAryChip(2, 2)->building_->GetBuildFrame(), 0);
}

TEST_F(ShipInteriorTest, DepthsFollowTheFacilityAsAWhole) {
  Ref<ShipInMap> map = Storey({"......", "......", "......", "......", "......"}, 2);
  EXPECT_EQ(map->GetDepth(30, 10), 10 - 5);
  map->GetAryChip(3, 4)->Build(map, HALL, 1);
  // Any point of the hall sorts at its parent chip (3, 4).
  const int32_t x = 30 * (2 - 3) + 30, y = 15 * (2 + 3) + 15;
  EXPECT_EQ(map->GetDepth(x, y), y + 159);
}

TEST_F(ShipInteriorTest, DemolishingAnyCellClearsTheWholeBlockAndLeavesNothingBehind) {
  Ref<ShipInMap> map = Storey({"...", "...", "..."}, 2);
  Collect();
  const int64_t before = LiveObjects();
  map->GetAryChip(2, 2)->Build(map, HALL, 1);
  Ref<ShipInBuild> held = map->GetAryChip(2, 2)->building_;
  map->UpdataMapInfo();
  map->GetAryChip(1, 1)->Destruct();
  for (int32_t y = 1; y < 3; ++y) {
    for (int32_t x = 1; x < 3; ++x) {
      EXPECT_EQ(map->GetAryChip(x, y)->building_, nullptr);
      EXPECT_EQ(map->GetAryChip(x, y)->modelID_, ShipInChip::MODEL_FLOOR);
    }
  }
  // One who still holds the facility sees it disposed.
  EXPECT_EQ(held->modelID_, -1);
  held = nullptr;
  map->UpdataMapInfo();
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

TEST_F(ShipInteriorTest, AStoreySurvivesItsRecordByteForByte) {
  Ref<ShipInMap> map = Storey({"=...", "....", "...."}, 0);
  map->GetAryChip(2, 2)->Build(map, HALL, 1);
  map->GetAryChip(1, 0)->Build(map, WAREHOUSE, 1);
  Ptr<ShipInBuild> store = map->GetAryChip(1, 0)->building_;
  store->AddWarehouseAnalyze(5, 2);
  store->AddShopGoods(3);
  store->buildTime_ = 42;
  map->curX_ = 17;
  map->curY_ = -3;
  map->UpdataMapInfo();
  auto bytes = [](Ptr<ShipInMap> m) {
    Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
    Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(out);
    m->Save(os);
    os->Flush();
    return out->ToByteArray();
  };
  const Array<int8_t> first = bytes(map);
  // One facility record a block: the hall's three other cells write only the byte 1.
  Ref<ShipInMap> loaded =
      ShipInMap::Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(first)));
  loaded->LoadFinal();
  EXPECT_EQ(loaded->GetAryChip(1, 1)->building_, loaded->GetAryChip(2, 2)->building_);
  EXPECT_EQ(loaded->GetAryChip(1, 0)->building_->GetWarehouseItemSize(), 1);
  EXPECT_EQ(loaded->loadFinalScr_, nullptr);
  const Array<int8_t> second = bytes(loaded);
  ASSERT_EQ(first.Length(), second.Length());
  for (int32_t i = 0; i < first.Length(); ++i) ASSERT_EQ(first[i], second[i]) << i;
  // A second LoadFinal does nothing.
  loaded->LoadFinal();
}

TEST_F(ShipInteriorTest, StocksPrisonsAndGoodsStopWhenFull) {
  Ref<ShipInMap> map = Storey({"...."}, 2);
  map->GetAryChip(0, 0)->Build(map, WAREHOUSE, 1);
  map->GetAryChip(1, 0)->Build(map, PRISON, 1);
  Ptr<ShipInBuild> store = map->GetAryChip(0, 0)->building_;
  for (int32_t i = 0; i < 3; ++i) store->AddWarehouseAnalyze(i, 1);
  EXPECT_EQ(store->GetWarehouseItemSize(), 2);
  EXPECT_EQ(store->GetWarehouseInAnalyzeIndex(), 0);
  EXPECT_FALSE(store->IsWarehouseEmpty());
  Ptr<ShipInBuild> prison = map->GetAryChip(1, 0)->building_;
  EXPECT_EQ(prison->GetPrizonCrewMax(), 4);
  EXPECT_FALSE(store->IsPrizonModel());
  for (int32_t i = 0; i < 6; ++i) store->AddShopGoods(i);
  EXPECT_EQ(store->shopGoods_->Size(), ShipInBuild::SHOP_GOODS_MAX);
}

TEST_F(ShipInteriorTest, ExtraEffectsStayWithinZeroAndTheirCaps) {
  Ref<ShipInBuild> build = New<ShipInBuild>(RESTAURANT);
  build->AddExOtherParam(Array<int32_t>::Of({11, 40}));
  build->AddExOtherParam(Array<int32_t>::Of({11, 40}));
  EXPECT_EQ(build->exAddParam_[11], 50);
  build->AddExOtherParam(Array<int32_t>::Of({3, -7}));
  EXPECT_EQ(build->exAddParam_[3], 0);
  build->AddExOtherParam(Array<int32_t>::Of({13, 5}));
  build->AddExOtherParam(Array<int32_t>::Of({1}));
  build->AddExOtherParam(nullptr);
  build->AddExOtherParam(Array<int32_t>::Of({4, 30}));
  EXPECT_EQ(build->GetExKnow(0), 30);
  EXPECT_EQ(build->GetExKnow(7), 0);
  EXPECT_EQ(ShipInBuild::ConvExKnow(10), 6);
  EXPECT_EQ(ShipInBuild::ConvExParam(4), -1);
  // Construction stages of a 1 × 1 model.
  const int32_t stages[][2] = {{399, 0}, {400, 1}, {749, 1}, {750, 2}};
  for (const auto& stage : stages) {
    build->buildTime_ = stage[0];
    EXPECT_EQ(build->GetBuildFrame(), stage[1]) << stage[0];
  }
}

TEST_F(ShipInteriorTest, QueuePlacesLineUpInFrontOfACell) {
  Ref<ShipInMap> map = Storey({"...", "...", "..."}, 2);
  const auto centre = map->GetCellCenter(1, 1);
  const Array<int32_t> third = app_->GetVisitOrderPosition(map, 1, 1, 2, 0);
  EXPECT_EQ(third[0], centre.x + 16);
  EXPECT_EQ(third[1], centre.y - 8 + 10);
  // Places beyond the fifth share the last.
  const Array<int32_t> seventh = app_->GetVisitOrderPosition(map, 1, 1, 7, 1);
  const Array<int32_t> fifth = app_->GetVisitOrderPosition(map, 1, 1, 4, 1);
  EXPECT_EQ(seventh[0], fifth[0]);
  EXPECT_EQ(seventh[1], fifth[1]);
  EXPECT_EQ(app_->GetVisitLastLineQueueIndex(0, 2, 1, 1), -1);
}

TEST_F(ShipInteriorTest,
       ARefreshMeetingAFacilityWithoutItsModelClearsEveryCellButListsOnlyWhatCameFirst) {
  Ref<ShipInMap> map = Storey({"....", "....", "...."}, 0);
  map->GetAryChip(1, 0)->Build(map, HOUSE, 1);
  map->GetAryChip(2, 1)->Build(map, RESTAURANT, 1);
  map->GetAryChip(1, 2)->Build(map, HOUSE, 1);
  map->UpdataMapInfo();
  // The restaurant's model leaves the table; a cell after it has lost its road.
  map->GetAryChip(2, 1)->building_->modelID_ = MODELS;
  map->GetAryChip(3, 2)->noRoad_ = 0;
  map->GetAryChip(3, 2)->noRoadTime_ = 7;
  EXPECT_ANY_THROW(map->UpdataMapInfo());
  for (int32_t y = 0; y < map->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < map->GetWidthNum(); ++x) {
      EXPECT_EQ(map->GetAryChip(x, y)->noRoad_, 1) << x << "," << y;
      EXPECT_EQ(map->GetAryChip(x, y)->noRoadTime_, 0) << x << "," << y;
    }
  }
  // Of the facilities, the house before the restaurant is listed and the one after it is not.
  EXPECT_EQ(Frames(map, map->bedRoomChips_), (std::vector<int32_t>{1}));
}

TEST_F(ShipInteriorTest, AChangeOfAStoreysCellsMovesItsStampAndNoOtherStoreysUnlessItNamesNone) {
  // What is kept of a storey's cells is kept by its stamp: every change of one of its cells must
  // move it, and a change of another storey's cells must leave it, unless the change does not
  // tell its storey.
  struct Case {
    const char* change;
    std::function<void(Ptr<ShipInMap>, Ptr<ShipInMap>)> make;
    bool movesOwn;
    bool movesOther;
  };
  const std::vector<Case> cases = {
      {"a site set down", [](auto a, auto) { a->GetAryChip(1, 1)->Build(a, RESTAURANT, 0); }, true,
       false},
      {"a site set down over a facility",
       [](auto a, auto) { a->GetAryChip(3, 1)->Build(a, HALL, 0); }, true, false},
      // A refresh over information that stands changes nothing of the cells.
      {"a refresh", [](auto a, auto) { a->UpdataMapInfo(); }, false, false},
      {"a refresh after a site was finished",
       [](auto a, auto) {
         a->GetAryChip(1, 1)->Build(a, RESTAURANT, 0);
         a->UpdataMapInfo();
         a->GetAryChip(1, 1)->building_->build_ = 1;
         const uint64_t finished = a->CellsStamp();
         a->UpdataMapInfo();
         EXPECT_NE(a->CellsStamp(), finished);
       },
       true, false},
      {"a road laid", [](auto a, auto) { a->GetAryChip(0, 2)->SetModelID(ROAD); }, true, true},
      {"a facility taken down", [](auto a, auto) { a->GetAryChip(3, 1)->Destruct(); }, true, true},
      {"a site set down through another storey",
       [](auto a, auto b) { a->GetAryChip(1, 0)->Build(b, ROAD, 1); }, true, true},
      {"a new grid",
       [](auto a, auto) {
         Array<Array<Ref<ChipBase>>> grid(1);
         grid[0] = Array<Ref<ChipBase>>::Of({New<ShipInChip>(0, 0, 0)});
         a->SetGrid(grid);
       },
       true, false},
  };
  for (const Case& c : cases) {
    Ref<ShipInMap> a = Storey({"....", "....", "...."}, 0);
    Ref<ShipInMap> b = Storey({"....", "....", "...."}, 1);
    a->GetAryChip(3, 1)->Build(a, RESTAURANT, 1);
    a->UpdataMapInfo();
    b->UpdataMapInfo();
    const uint64_t before = a->CellsStamp();
    const uint64_t other = b->CellsStamp();
    int32_t model = 0;
    ASSERT_TRUE(b->BareModelAt(1, 1, model));
    c.make(a, b);
    EXPECT_EQ(a->CellsStamp() != before, c.movesOwn) << c.change;
    EXPECT_EQ(b->CellsStamp() != other, c.movesOther) << c.change;
    // A storey made after the change lies above every stamp either had.
    Ref<ShipInMap> made = Storey({".."}, 0);
    EXPECT_GT(made->CellsStamp(), std::max(a->CellsStamp(), b->CellsStamp())) << c.change;
  }
}

TEST_F(ShipInteriorTest, ACellsBareModelFollowsItsChipThroughEveryChange) {
  Ref<ShipInMap> map = Storey({"..=.", "....", "...."}, 2);
  // Every cell of the grid and a margin around it, asked twice, against the chips themselves.
  const auto bareAt = [&](int32_t x, int32_t y) {
    int32_t model = -99;
    return map->BareModelAt(x, y, model) ? std::optional<int32_t>(model) : std::nullopt;
  };
  const auto agrees = [&](const char* after) {
    for (int32_t pass = 0; pass < 2; ++pass) {
      for (int32_t y = -1; y <= map->GetHeightNum(); ++y) {
        for (int32_t x = -1; x <= map->GetWidthNum(); ++x) {
          Ptr<ShipInChip> chip = map->GetAryChip(x, y);
          const std::optional<int32_t> bare = chip == nullptr || chip->building_ != nullptr
                                                  ? std::nullopt
                                                  : std::optional<int32_t>(chip->GetModelID());
          ASSERT_EQ(bareAt(x, y), bare) << after << " at " << x << "," << y;
        }
      }
    }
  };
  agrees("the first questions");
  EXPECT_EQ(bareAt(2, 0), ROAD);
  map->GetAryChip(1, 1)->SetModelID(ROAD);
  agrees("a road laid");
  EXPECT_EQ(bareAt(1, 1), ROAD);
  map->GetAryChip(1, 2)->Build(map, HALL, 1);  // covers (0..1, 1..2)
  agrees("a hall built over the road");
  EXPECT_EQ(bareAt(1, 1), std::nullopt);
  map->GetAryChip(1, 2)->Destruct();
  agrees("the hall taken down");
  // A model table of other ids: the same cells are other models now.
  Array<Ref<ShipInChipModel>> shifted(MODELS);
  for (int32_t id = 0; id < MODELS; ++id) {
    shifted[id] = MakeModel(id + 10, app_->shipInChipModel_[id]->type_);
  }
  app_->shipInChipModel_ = shifted;
  agrees("another model table");
  EXPECT_EQ(bareAt(2, 0), ROAD + 10);
  // A grid of the same size, laid without touching any cell's stamp.
  Array<Array<Ref<ChipBase>>> grid(map->GetHeightNum());
  for (int32_t y = 0; y < grid.Length(); ++y) {
    grid[y] = Array<Ref<ChipBase>>(map->GetWidthNum());
    for (int32_t x = 0; x < grid[y].Length(); ++x) {
      Ref<ShipInChip> chip = New<ShipInChip>(x, y, 2);
      chip->modelID_ = ROAD;
      grid[y][x] = chip;
    }
  }
  map->SetGrid(grid);
  agrees("a new grid");
  EXPECT_EQ(bareAt(0, 0), ROAD + 10);
}

}  // namespace
