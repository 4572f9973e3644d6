// The home port: the step costs over heights and stairways, the slopes and cliff sides its heights
// give, the animation of sand and waves, the registration of its cells for drawing, and how a map
// is told to be a port's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/string_array_stream.h"
#include "game/data/wharf_chip_model.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/support/open_grid.h"
#include "tests/support/plain_sheet.h"

using marrowtide::data::WharfChipModel;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::MapBase;
using marrowtide::game::map::WharfChip;
using marrowtide::game::map::WharfMap;
using marrowtide::main::AppData;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

enum Model : int32_t { GRASS, STEPS, SURF, ROCK, HULL, HALL, MODELS };

Ref<WharfChipModel> MakeModel(int32_t id, int32_t type, int32_t heightSeb, int32_t seb) {
  Ref<WharfChipModel> m = New<WharfChipModel>();
  m->id_ = id;
  m->type_ = type;
  m->heightSeb_ = heightSeb;
  m->seb_ = seb;
  m->sizeW_ = m->sizeH_ = 1;
  return m;
}

// A sheet of `frames` frames, each a 60 × 29 diamond's box.
Ref<Seb> Sheet(Ptr<ResourceManager> res, int32_t frames) {
  return test_support::PlainSheet(res, frames, 60, 29);
}

class HomePortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    saved_ = app_->wharfChipModelList_;
    savedRes_ = app_->resWharfChip_;
    app_->wharfChipModelList_ = Array<Ref<WharfChipModel>>::Of(
        {MakeModel(GRASS, WharfChipModel::TYPE_SAND, WharfChipModel::HEIGHT_TYPE_GRASS, 0),
         MakeModel(STEPS, WharfChipModel::TYPE_STAIRWAY, WharfChipModel::HEIGHT_TYPE_STONE, 1),
         MakeModel(SURF, WharfChipModel::TYPE_WAVE, WharfChipModel::HEIGHT_TYPE_NONE, 2),
         MakeModel(ROCK, WharfChipModel::TYPE_SAND, WharfChipModel::HEIGHT_TYPE_STONE, 0),
         MakeModel(HULL, WharfChipModel::TYPE_SHIP, WharfChipModel::HEIGHT_TYPE_NONE, 0),
         MakeModel(HALL, WharfChipModel::TYPE_BUILD, WharfChipModel::HEIGHT_TYPE_STONE, 2)});
    app_->wharfChipModelList_[ROCK]->walk_ = 1;
    app_->resWharfChip_ = New<ResourceManager>();
    app_->resWharfChip_->seb =
        Array<Ref<Seb>>::Of({Sheet(app_->resWharfChip_, 4), Sheet(app_->resWharfChip_, 4),
                             Sheet(app_->resWharfChip_, 2)});
    app_->ClearZSortObjects();
  }
  void TearDown() override {
    app_->wharfChipModelList_ = saved_;
    app_->resWharfChip_ = savedRes_;
    app_->ClearZSortObjects();
    MapBase::SetLoopCounter(nullptr);
    Collect();
  }
  // A port of `rows`, two characters a cell: the model ('g' grass, 's' steps, 'w' surf, 'r' rock,
  // 'p' a moored ship, 'b' a building, '-' none) and the height level; a stairway climbs along its
  // level's digit as direction.
  static Ref<WharfMap> Port(const std::vector<std::string>& rows) {
    std::string text = "-1\t0\n" + std::to_string(rows[0].size() / 2) + "\t" +
                       std::to_string(rows.size()) + "\n0\t0\n0";
    for (const std::string& row : rows) {
      for (size_t k = 0; k < row.size(); k += 2) {
        const char m = row[k];
        const int32_t model = m == 'g'   ? GRASS
                              : m == 's' ? STEPS
                              : m == 'w' ? SURF
                              : m == 'r' ? ROCK
                              : m == 'p' ? HULL
                              : m == 'b' ? HALL
                                         : -1;
        const int32_t digit = row[k + 1] - '0';
        const int32_t level = m == 's' ? 0 : digit;
        text += "\n" + std::to_string(model) + "\t" + std::to_string(level) + "\t" +
                std::to_string(digit) + "\t-1\t1";
      }
    }
    Ref<WharfMap> map = New<WharfMap>(New<StringArrayStream>(String::FromUtf8(text), u"\n"));
    map->UpdataMapInfo();
    return map;
  }
  Ref<AppData> app_;
  Array<Ref<WharfChipModel>> saved_;
  Ref<ResourceManager> savedRes_;
};

int32_t Cost(Ptr<WharfMap> map, int32_t x, int32_t y, int32_t d) {
  return map->GetAryChip(x, y)->neighborRouteCost_[ChipBase::NROUTE_DIJKSTRA][d];
}

TEST_F(HomePortTest, StepsFollowHeightsStairwaysAndBarredCells) {
  Ref<WharfMap> map = Port({"g0g1g2r0", "g0s2g0--", "g0g0w0g3"});
  // Level 0 to 1 (8 pixels) is a slope of weight 11; 1 to 2 (28 more) is a cliff.
  EXPECT_EQ(Cost(map, 0, 0, 1), 110);
  EXPECT_EQ(Cost(map, 1, 0, 1), ChipBase::ROUTE_CLOSED);
  // A rock bars the cell; a cell without a model is left at weight 10.
  EXPECT_EQ(Cost(map, 2, 0, 1), ChipBase::ROUTE_NONE);
  EXPECT_EQ(Cost(map, 2, 1, 1), 100);
  // A stairway of direction 2 is passed up and down only.
  EXPECT_EQ(Cost(map, 1, 1, 0), 110 / 11);
  EXPECT_EQ(Cost(map, 1, 1, 2), 10);
  EXPECT_EQ(Cost(map, 1, 1, 1), ChipBase::ROUTE_CLOSED);
  EXPECT_EQ(Cost(map, 0, 1, 1), ChipBase::ROUTE_CLOSED);
  // Off the map; and from a model-less cell onto a cell more than 8 pixels up.
  EXPECT_EQ(Cost(map, 0, 0, 0), ChipBase::ROUTE_NONE);
  EXPECT_EQ(Cost(map, 3, 1, 2), ChipBase::ROUTE_CLOSED);
  // The route search finds the way round the cliff over the stairway's row.
  const auto route = map->GetRouteMap(MapBase::C3TYPE_DEFAULT, 0, 2, 3, 1);
  EXPECT_FALSE(route.IsNull());
}

TEST_F(HomePortTest, RaisedCellsSlopeTowardLowerGroundButNotTheRightEdge) {
  Ref<WharfMap> map = Port({"g0g1", "g1g1"});
  // The right column's cell at level 1 slopes up toward the top edge and left toward level 0.
  EXPECT_EQ(map->GetAryChip(1, 0)->GetSlopeBits(),
            WharfChip::SLOPE_DIR_UP | WharfChip::SLOPE_DIR_LEFT);
  EXPECT_EQ(map->GetAryChip(1, 1)->GetSlopeBits(), WharfChip::SLOPE_DIR_DOWN);
  EXPECT_EQ(map->GetAryChip(0, 0)->GetSlopeBits(), 0);
}

TEST_F(HomePortTest, CliffSidesFaceLowerNeighboursAndAMissingModelIsNoBridge) {
  Ref<WharfMap> map = Port({"g2--", "g0g0"});
  map->SetDrawArea(-1000, -1000, 3000, 3000, 0, 0, 0, 0, true);
  ASSERT_GE(map->drawChipCount_, 1);
  ASSERT_EQ(map->drawChips_[0].x, 0);
  const Array<int32_t> opt = map->optInfo_[0];
  EXPECT_EQ(opt[WharfMap::OPT_FRAME], 2);
  EXPECT_EQ(opt[WharfMap::OPT_H_RIGHT], 36 + 15);
  EXPECT_EQ(opt[WharfMap::OPT_H_DOWN], 36 + 15);
  // A level cell has no cliff side.
  EXPECT_EQ(map->optInfo_[1][WharfMap::OPT_FRAME], -1);
}

TEST_F(HomePortTest, SandAndWavesShowTheBeachFrameWhenRegistered) {
  MapBase::SetLoopCounter([] { return 41 * 20; });
  Ref<WharfMap> map = Port({"g0w0"});
  map->Frame();
  EXPECT_EQ(map->beachFrame_, 41);
  map->SetDrawArea(-1000, -1000, 3000, 3000, 0, 0, 0, 0, true);
  map->RegistZSort(0, 0, 240, 280);
  std::vector<int32_t> frames;
  for (int32_t i = 0; i < app_->gameObjectSize_[AppData::ZLIST_NORMAL]; ++i) {
    const Array<int32_t> e = app_->gameObjects_[AppData::ZLIST_NORMAL][i];
    if (e[AppData::GOBJP_TYPE] == AppData::GOBJTYPE_WHARF_CHIP)
      frames.push_back(e[AppData::GOBJP_FRAME]);
  }
  // Sand takes the beach frame within its four frames, a wave its parity.
  EXPECT_EQ(frames, (std::vector<int32_t>{41 % 4, 1}));
}

TEST_F(HomePortTest, ShipsRockWithTheBeachAndBuildingsStepTheirOwnFramesWhileTheRestStandStill) {
  int32_t loop = 0;
  MapBase::SetLoopCounter([&loop] { return loop; });
  Ref<WharfMap> map = Port({"p0b0g0", "w0-0b0"});
  // Each tick a ship shows the beach frame within its sheet, a building the next of its own
  // two frames; sand, waves and the open sea keep theirs.
  const std::vector<std::vector<int32_t>> expected = {
      {0, 1, 0, 0, 1}, {1, 0, 0, 0, 0}, {2, 1, 0, 0, 1}, {3, 0, 0, 0, 0}, {0, 1, 0, 0, 1}};
  for (size_t tick = 0; tick < expected.size(); ++tick) {
    loop = static_cast<int32_t>(tick) * 20;
    map->Frame();
    const std::vector<int32_t> frames = {
        map->GetAryChip(0, 0)->GetFrame(), map->GetAryChip(1, 0)->GetFrame(),
        map->GetAryChip(2, 0)->GetFrame(), map->GetAryChip(0, 1)->GetFrame(),
        map->GetAryChip(2, 1)->GetFrame()};
    EXPECT_EQ(frames, expected[tick]) << "tick " << tick;
  }
}

// A map is a port's by its class, whatever kind another map claims: a plain grid of the port's
// kind is not one, a port's map is one however it was made.
TEST(PortMapKind, APortsMapIsToldByItsClassNotByTheKindAloneElsewhere) {
  const Ref<MapBase> port = New<WharfMap>();
  const Ref<MapBase> grid = New<open_grid::PlainGrid<open_grid::Cell>>(MapBase::TYPE_WHARF, 1, 1);
  const Ref<MapBase> storey =
      New<open_grid::PlainGrid<open_grid::Cell>>(MapBase::TYPE_IN_SHIP, 1, 1);
  EXPECT_TRUE(Is<WharfMap>(Ptr<MapBase>(port)));
  EXPECT_TRUE(Is<WharfMap>(port));
  EXPECT_FALSE(Is<WharfMap>(Ptr<MapBase>(grid)));
  EXPECT_FALSE(Is<WharfMap>(Ptr<MapBase>(storey)));
  EXPECT_FALSE(Is<WharfMap>(Ptr<MapBase>()));
}

}  // namespace
