// The world map: the fog over unopened survey areas, the sea routes, the cursor marks and the
// record of the fog.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/ship_data.h"
#include "game/data/string_array_stream.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/kept.h"

using marrowtide::data::Land;
using marrowtide::data::LandArea;
using marrowtide::data::LandChipModel;
using marrowtide::data::ShipData;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::game::Player;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::LandChip;
using marrowtide::game::map::LandMap;
using marrowtide::main::AppData;
using marrowtide::main::ResGame;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// The game sheets that the map's registration reads the current frames of, each at frame 1.
class GameSheets {
 public:
  explicit GameSheets(Ptr<AppData> app) : app_(app), saved_(app->resGame_) {
    app->resGame_ = New<ResourceManager>();
    app->resGame_->seb = Array<Ref<Seb>>(ResGame::RESGAME_SEB_FREE_BATTLE_ISLE + 1);
    media_test::SheetBytes b;
    b.Version1(1, 2).S16(2);
    b.Textured(0, 0, 0, 0, 0, 0, 4, 4);
    b.Textured(1, 0, 0, 0, 4, 0, 4, 4);
    Ref<Seb> sheet = New<Seb>(b.Signed());
    sheet->SetCurFrame(1);
    for (int32_t i = 0; i < app->resGame_->seb.Length(); ++i) app->resGame_->seb[i] = sheet;
  }
  ~GameSheets() { app_->resGame_ = saved_; }

 private:
  Ref<AppData> app_;
  Ref<ResourceManager> saved_;
};

class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedModels_ = app_->landChipModel_;
    savedLands_ = app_->landList_;
    savedAreas_ = app_->landAreaList_;
    savedPlayer_ = app_->player_;
    savedSys_ = app_->sysSave_;
    app_->InitSystemSaveData();
    Ref<LandChipModel> sea = New<LandChipModel>();
    sea->sea_ = 0;
    Ref<LandChipModel> land = New<LandChipModel>();
    land->sea_ = 1;
    land->id_ = 1;
    app_->landChipModel_ = Array<Ref<LandChipModel>>::Of({sea, land});
    // Area 0 is still hidden, area 1 already opened.
    app_->landAreaList_ = Array<Ref<LandArea>>::Of({New<LandArea>(), New<LandArea>()});
    app_->landAreaList_[0]->id_ = 0;
    app_->landAreaList_[1]->id_ = 1;
    app_->landAreaList_[1]->open_ = 0;
    Ref<Land> country = New<Land>();
    country->area_ = Array<int32_t>::Of({0, 1});
    country->citys_ = Array<int32_t>(0);
    country->pirate_ = Array<int32_t>(0);
    app_->landList_ = Array<Ref<Land>>::Of({country});
    app_->player_ = New<Player>();
    app_->player_->countryIndex_ = 0;
  }
  void TearDown() override {
    app_->landChipModel_ = savedModels_;
    app_->landList_ = savedLands_;
    app_->landAreaList_ = savedAreas_;
    app_->player_ = savedPlayer_;
    app_->sysSave_ = savedSys_;
    Collect();
  }
  // A map of `rows`, two characters a cell: 's' sea or 'l' land, then the survey area ('0', '1',
  // or '-' for none).
  // `pirates` is the file's pirate part: their count, then a line (column, row, index) each.
  static Ref<LandMap> Map(const std::vector<std::string>& rows, const std::string& pirates = "0") {
    std::string text = "0\n" + std::to_string(rows[0].size() / 2) + "\t" +
                       std::to_string(rows.size()) + "\n0\t0\n" + pirates;
    for (const std::string& row : rows) {
      for (size_t k = 0; k < row.size(); k += 2) {
        const int32_t model = row[k] == 'l' ? 1 : 0;
        const std::string area = row[k + 1] == '-' ? "-1" : std::string(1, row[k + 1]);
        text += "\n" + std::to_string(model) + "\t0\t-1\t" + area + "\t1";
      }
    }
    Ref<LandMap> map = New<LandMap>(New<StringArrayStream>(String::FromUtf8(text), u"\n"));
    map->firstUpdata_ = true;
    map->UpdataMapInfo();
    return map;
  }
  Ref<AppData> app_;
  Array<Ref<LandChipModel>> savedModels_;
  Array<Ref<Land>> savedLands_;
  Array<Ref<LandArea>> savedAreas_;
  Ref<Player> savedPlayer_;
  Ref<selka::tessel::util::Property> savedSys_;
};

TEST_F(WorldMapTest, TheFogThinsWhereANeighbourIsAlreadyOpen) {
  Ref<LandMap> map = Map({"l0l0l0", "l0l0l0", "l0l0s-"});
  // Deep inside, and on the grid's edge, an unopened area stays closed.
  EXPECT_EQ(map->GetAryChip(1, 1)->openState_, LandChip::OPEN_STATE_CLOSE);
  EXPECT_EQ(map->GetAryChip(0, 0)->openState_, LandChip::OPEN_STATE_CLOSE);
  // Next to the sea without an area it is half fogged; the sea itself is clear.
  EXPECT_EQ(map->GetAryChip(2, 1)->openState_, LandChip::OPEN_STATE_HALF);
  EXPECT_EQ(map->GetAryChip(2, 2)->openState_, LandChip::OPEN_STATE_OPEN);
  // Once the area opens, only closed tiles are recomputed.
  app_->landAreaList_[0]->open_ = 0;
  map->UpdateOpenState(true);
  EXPECT_EQ(map->GetAryChip(1, 1)->openState_, LandChip::OPEN_STATE_OPEN);
  EXPECT_EQ(map->GetAryChip(2, 1)->openState_, LandChip::OPEN_STATE_HALF);
  map->UpdateOpenState(false);
  EXPECT_EQ(map->GetAryChip(2, 1)->openState_, LandChip::OPEN_STATE_OPEN);
}

TEST_F(WorldMapTest, ShipsSailTheSeaAndNeverEnterTheLand) {
  Ref<LandMap> map = Map({"s-s-", "s-l-"});
  auto cost = [&](int32_t x, int32_t y, int32_t d) {
    return map->GetAryChip(x, y)->neighborRouteCost_[ChipBase::NROUTE_DFS][d];
  };
  EXPECT_EQ(cost(0, 0, 1), 10);
  EXPECT_EQ(cost(1, 0, 2), ChipBase::ROUTE_NONE);
  // The land's own edges toward the sea are open.
  EXPECT_EQ(cost(1, 1, 3), 10);
  EXPECT_EQ(cost(0, 0, 0), ChipBase::ROUTE_NONE);
}

TEST_F(WorldMapTest, CursorMarksSortInFrontOfTheirOwnTiles) {
  Ref<LandMap> map = Map({"s-s-s-", "s-s-s-", "s-s-s-"});
  app_->ClearZSortObjects();
  map->InsertCursor(map->GetAryChip(1, 1), 0, 100, 1, 1);
  ASSERT_EQ(app_->gameObjectSize_[AppData::ZLIST_NORMAL], 9);
  for (int32_t i = 0; i < 9; ++i) {
    const Array<int32_t> e = app_->gameObjects_[AppData::ZLIST_NORMAL][i];
    if (e[AppData::GOBJP_ID] == 0) continue;
    // In front of the tile registered at y + level + 4.
    EXPECT_GE(e[AppData::GOBJP_DEPTH], e[AppData::GOBJP_Y] + 4);
  }
  // Three cells away nothing shows.
  app_->ClearZSortObjects();
  map->InsertCursor(map->GetAryChip(0, 0), 0, 0, 2, 2);
  map->InsertCursor(nullptr, 0, 0, 1, 1);
  EXPECT_EQ(app_->gameObjectSize_[AppData::ZLIST_NORMAL], 0);
  app_->ClearZSortObjects();
}

// A pirate shows its ship and the cursor's marks round it only outside an uncleared survey area,
// and only while it is afloat.
TEST_F(WorldMapTest, APirateShowsOnlyOutsideAnUnclearedAreaAndWhileAfloat) {
  const GameSheets sheets(app_);
  const test_support::Kept ships(app_->shipList_);
  Ref<ShipData> pirate = New<ShipData>();
  app_->shipList_ = Array<Ref<ShipData>>::Of({pirate});
  app_->landList_[0]->pirate_ = Array<int32_t>::Of({0});
  // The pirate lies in area 0 at (3, 3); the cursor beside it, on a cell without area, and the
  // home base at (0, 0) far from both.
  Ref<LandMap> map = Map({"l-l-l-l-", "l-l-l-l-", "l-l-l-l-", "l-l-l-l0"}, "1\n3\t3\t0");
  // The area has been revealed on the map, but not yet cleared.
  app_->landAreaList_[0]->show_ = 0;
  map->SetDrawArea(-200, -200, 600, 600, 0, 0);
  map->GetAryChip(3, 3)->openState_ = LandChip::OPEN_STATE_OPEN;
  struct Seen {
    int32_t ships = 0;
    int32_t marks = 0;
  };
  auto registered = [&] {
    app_->ClearZSortObjects();
    map->RegistZSort(0, 0, map->GetAryChip(3, 2));
    Seen seen;
    for (int32_t i = 0; i < app_->gameObjectSize_[AppData::ZLIST_NORMAL]; ++i) {
      const Array<int32_t> e = app_->gameObjects_[AppData::ZLIST_NORMAL][i];
      if (e[AppData::GOBJP_TYPE] == AppData::GOBJTYPE_GAME &&
          e[AppData::GOBJP_SEB] == ResGame::RESGAME_SEB_PIRATE_ENEMY_SHIP) {
        ++seen.ships;
        EXPECT_EQ(e[AppData::GOBJP_ID], 1);
        EXPECT_EQ(e[AppData::GOBJP_FRAME], 1);
        EXPECT_EQ(e[AppData::GOBJP_X], map->GetAryChip(3, 3)->GetDrawX());
      }
      if (e[AppData::GOBJP_TYPE] == AppData::GOBJTYPE_LAND_SEARCH_SELECT) ++seen.marks;
    }
    app_->ClearZSortObjects();
    return seen;
  };
  Seen seen = registered();
  EXPECT_EQ(seen.ships, 0);
  EXPECT_EQ(seen.marks, 0);
  // Cleared, the area lets the ship show, with the marks on the four cells round it in the grid.
  app_->landAreaList_[0]->clear_ = 0;
  map->UpdataMapInfo();
  seen = registered();
  EXPECT_EQ(seen.ships, 1);
  EXPECT_EQ(seen.marks, 4);
  // Hidden by the fog, the ship does not show, while its marks still do.
  map->GetAryChip(3, 3)->openState_ = LandChip::OPEN_STATE_HALF;
  seen = registered();
  EXPECT_EQ(seen.ships, 0);
  EXPECT_EQ(seen.marks, 4);
  // Sunk, it shows nothing.
  map->GetAryChip(3, 3)->openState_ = LandChip::OPEN_STATE_OPEN;
  pirate->destroy_ = 0;
  seen = registered();
  EXPECT_EQ(seen.ships, 0);
  EXPECT_EQ(seen.marks, 0);
}

// The arrival flag of the player's ship stands over its arrival cell, lifted by the cell's level,
// in front of everything; a cell off the grid lifts it by nothing, and without a cell there is
// none.
TEST_F(WorldMapTest, TheArrivalFlagStandsOverTheArrivalCell) {
  const GameSheets sheets(app_);
  Ref<LandMap> map = Map({"l-l-l-", "l-l-l-"});
  map->SetDrawArea(-200, -200, 600, 600, 0, 0);
  map->GetAryChip(2, 1)->height_ = 3;
  Ref<marrowtide::game::Ship> ship =
      New<marrowtide::game::Ship>(marrowtide::game::Ship::TYPE_PLAYER);
  Ref<marrowtide::game::WorldVehicle> vehicle = New<marrowtide::game::WorldVehicle>(ship);
  app_->player_->currentShip_ = ship;
  auto flag = [&](int32_t ax, int32_t ay) {
    vehicle->arriveAx_ = ax;
    vehicle->arriveAy_ = ay;
    app_->ClearZSortObjects();
    map->RegistZSort(7, 30, nullptr);
    std::string seen;
    for (int32_t i = 0; i < app_->gameObjectSize_[AppData::ZLIST_NORMAL]; ++i) {
      const Array<int32_t> e = app_->gameObjects_[AppData::ZLIST_NORMAL][i];
      if (e[AppData::GOBJP_TYPE] != AppData::GOBJTYPE_GAME ||
          e[AppData::GOBJP_SEB] != ResGame::RESGAME_SEB_GOAL_FLAG) {
        continue;
      }
      EXPECT_EQ(e[AppData::GOBJP_DEPTH], INT_MAX);
      EXPECT_EQ(e[AppData::GOBJP_FRAME], 1);
      seen += std::to_string(e[AppData::GOBJP_X]) + "," + std::to_string(e[AppData::GOBJP_Y]) + " ";
    }
    app_->ClearZSortObjects();
    return seen;
  };
  // (2 - 1) * 10 + 7 + 10 across; 30 + 5 + 10 - 6 + 5 down, 6 pixels being level 3.
  EXPECT_EQ(flag(2, 1), "27,44 ");
  EXPECT_EQ(flag(5, 5), "17,85 ");
  EXPECT_EQ(flag(-1, 1), "");
  EXPECT_EQ(flag(2, -1), "");
  app_->player_->currentShip_ = nullptr;
}

TEST_F(WorldMapTest, AMapThatCannotBeReadIsNone) { EXPECT_EQ(LandMap::Create(9999), nullptr); }

TEST_F(WorldMapTest, TheFogSurvivesItsRecord) {
  Ref<LandMap> map = Map({"l0l0", "l0s-"});
  map->curX_ = 40;
  auto bytes = [](Ptr<LandMap> m) {
    Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
    Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(out);
    m->Save(os);
    os->Flush();
    return out->ToByteArray();
  };
  const Array<int8_t> first = bytes(map);
  EXPECT_EQ(first.Length(), 8 + 4);
  app_->landAreaList_[0]->open_ = 0;
  Ref<LandMap> fresh = Map({"l0l0", "l0s-"});
  fresh->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(first)));
  EXPECT_EQ(fresh->GetAryChip(0, 0)->openState_, map->GetAryChip(0, 0)->openState_);
  const Array<int8_t> second = bytes(fresh);
  EXPECT_EQ(std::vector<int8_t>(first.Data(), first.Data() + first.Length()),
            std::vector<int8_t>(second.Data(), second.Data() + second.Length()));
}

}  // namespace
