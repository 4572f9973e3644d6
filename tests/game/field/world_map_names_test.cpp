// What the world map names over the cursor: the home port anywhere next to its base cell, a port
// under the cursor, or a pirate ship within a cell of it; a port or a pirate only where its survey
// area, if it has one, is cleared and shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/city.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/ship_data.h"
#include "game/data/string_array_stream.h"
#include "game/field/game_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/state/app_data.h"
#include "tests/support/blank_play.h"
#include "tests/support/fresh_game.h"

using marrowtide::data::City;
using marrowtide::data::Land;
using marrowtide::data::LandArea;
using marrowtide::data::LandChipModel;
using marrowtide::data::ShipData;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::form::GameForm;
using marrowtide::game::map::LandChip;
using marrowtide::game::map::LandMap;
using marrowtide::main::AppData;

namespace {

// A land of one survey area with the home port (city 0) at (1, 1), the port of city 1 on (7, 1)
// and the pirate ship 0 on (5, 4); the area takes the cells (5, 4) and (6, 4) when asked.
class WorldMapNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    app_->player_->saveName_ = u"Tide";
    app_->player_->countryIndex_ = 0;
    Ref<LandChipModel> sea = New<LandChipModel>();
    Ref<LandChipModel> port = New<LandChipModel>();
    port->id_ = 1;
    port->sea_ = 1;
    port->port_ = 0;
    app_->landChipModel_ = Array<Ref<LandChipModel>>::Of({sea, port});
    Ref<City> base = New<City>();
    base->id_ = 0;
    Ref<City> gullport = New<City>();
    gullport->id_ = 1;
    gullport->name_ = u"Gullport";
    gullport->isArraive_ = 0;
    app_->cityList_ = Array<Ref<City>>::Of({base, gullport});
    area_ = New<LandArea>();
    app_->landAreaList_ = Array<Ref<LandArea>>::Of({area_});
    Ref<ShipData> pirate = New<ShipData>();
    pirate->enemyLv_ = 3;
    pirate->name_ = u"Black gull";
    app_->shipList_ = Array<Ref<ShipData>>::Of({pirate});
    Ref<Land> country = New<Land>();
    country->citys_ = Array<int32_t>::Of({0, 1});
    country->area_ = Array<int32_t>::Of({0});
    country->pirate_ = Array<int32_t>::Of({0});
    app_->landList_ = Array<Ref<Land>>::Of({country});
    form_ = New<GameForm>();
  }
  void TearDown() override {
    form_ = nullptr;
    Collect();
  }
  // The map, with the survey area on the pirate's cell and the one right of it when `area`.
  static Ref<LandMap> Map(bool area) {
    std::string text = "0\n10\t6\n1\t1\n1\n5\t4\t0";
    for (int32_t y = 0; y < 6; ++y) {
      for (int32_t x = 0; x < 10; ++x) {
        const bool port = x == 7 && y == 1;
        const bool inArea = area && y == 4 && (x == 5 || x == 6);
        text += "\n" + std::to_string(port ? 1 : 0) + "\t0\t" + (port ? "1" : "-1") + "\t" +
                (inArea ? "0" : "-1") + "\t1";
      }
    }
    Ref<LandMap> map = New<LandMap>(New<StringArrayStream>(String::FromUtf8(text), u"\n"));
    map->UpdataMapInfo();
    return map;
  }
  // Where the world map names at cursor cell (x, y): the named cell, or (-1, -1).
  std::vector<int32_t> NamedAt(Ptr<LandMap> map, int32_t x, int32_t y, String* name = nullptr) {
    GameForm::LandTarget target = form_->FindLandTarget(map, map->GetAryChip(x, y));
    if (name != nullptr) *name = target.name;
    if (target.chip == nullptr) return {-1, -1};
    return {target.chip->GetAX(), target.chip->GetAY()};
  }

  test_support::FreshGame fresh_;
  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Ref<LandArea> area_;
  Ref<GameForm> form_;
};

const std::vector<int32_t> kNone = {-1, -1};

// Next to its base cell the home port is named, though those cells have no city of their own; a
// port is named on its own cell; a pirate one cell away is named, two cells away not.
TEST_F(WorldMapNamesTest, TheHomePortAPortAndANearbyPirateAreNamed) {
  Ref<LandMap> map = Map(false);
  String name;
  EXPECT_EQ(NamedAt(map, 2, 2, &name), std::vector<int32_t>({1, 1}));
  EXPECT_EQ(name, app_->cityList_[0]->GetName());
  EXPECT_EQ(NamedAt(map, 0, 0), std::vector<int32_t>({1, 1}));
  EXPECT_EQ(NamedAt(map, 3, 1), kNone);
  EXPECT_EQ(NamedAt(map, 7, 1, &name), std::vector<int32_t>({7, 1}));
  EXPECT_EQ(name, String(u"Gullport"));
  EXPECT_EQ(NamedAt(map, 6, 5, &name), std::vector<int32_t>({5, 4}));
  const std::string text = name.ToUtf8();
  EXPECT_NE(text.find("3 Black gull"), std::string::npos) << text;
  EXPECT_EQ(NamedAt(map, 7, 4), kNone);
  // A sunk pirate is named no more.
  app_->shipList_[0]->destroy_ = 0;
  EXPECT_EQ(NamedAt(map, 6, 5), kNone);
}

// In a survey area neither the cursor's cell nor the pirate's names anything until the area is
// cleared and shown (both flags 0).
TEST_F(WorldMapNamesTest, APirateInASurveyAreaIsNamedOnlyOnceItIsClearedAndShown) {
  Ref<LandMap> map = Map(true);
  const struct {
    int8_t clear, show;
    std::vector<int32_t> fromInside, fromOutside;
  } cases[] = {
      {1, 1, kNone, kNone},
      {0, 1, kNone, kNone},
      {1, 0, kNone, kNone},
      {0, 0, {5, 4}, {5, 4}},
  };
  for (const auto& c : cases) {
    area_->clear_ = c.clear;
    area_->show_ = c.show;
    EXPECT_EQ(NamedAt(map, 6, 4), c.fromInside) << int{c.clear} << int{c.show};
    EXPECT_EQ(NamedAt(map, 6, 5), c.fromOutside) << int{c.clear} << int{c.show};
  }
}

}  // namespace
