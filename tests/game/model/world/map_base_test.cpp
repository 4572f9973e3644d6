// The grid every chip map shares: cells and pixels both ways, the draw area and the boxes.

#include "game/model/world/map/map_base.h"
#include "game/model/world/map/wharf_chip.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/core/exception.h"
#include "tests/support/open_grid.h"

using marrowtide::game::map::ChipBase;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::MapBase;

namespace {

// A deck-sized cell that counts its route-cost updates and can be hidden.
class Cell : public open_grid::PlainCell {
 public:
  Cell(int32_t ax, int32_t ay) : PlainCell(ax, ay) {}
  void UpdateNeighborRouteCost(Ptr<MapBase>) override { ++costUpdates_; }
  bool IsShow() override { return shown_; }
  bool shown_ = true;
  int32_t costUpdates_ = 0;
};

// A grid of `w` × `h` cells on the deck's steps.
class Grid : public open_grid::PlainGrid<Cell> {
 public:
  Grid(int32_t w, int32_t h) : PlainGrid<Cell>(TYPE_DECK, w, h) {}
  Ptr<Cell> At(int32_t x, int32_t y) { return Cast<Cell>(GetAryBaseChip(x, y)); }
  std::vector<GridPoint> DrawList() {
    return std::vector<GridPoint>(drawChips_.Data(), drawChips_.Data() + drawChipCount_);
  }
};

TEST(MapBaseTest, EveryCellCentreLiesInItsCell) {
  Ref<Grid> grid = New<Grid>(6, 4);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 6; ++x) {
      const GridPoint centre = grid->GetCellCenter(x, y);
      EXPECT_EQ(grid->GetCellLocation(centre.x, centre.y), (GridPoint{x, y})) << x << "," << y;
      EXPECT_EQ(grid->GetCellPos(x, y), (GridPoint{30 * (x - y), 15 * (x + y)}));
    }
  }
  // One unit along the column direction is (2, 1), along the row direction (-2, 1).
  EXPECT_EQ(grid->GetCellCenter(0, 0, 1, 0), (GridPoint{32, 16}));
  EXPECT_EQ(grid->GetCellCenter(0, 0, 0, 1), (GridPoint{28, 16}));
}

TEST(MapBaseTest, PointsOutsideTheGridAreNotClamped) {
  Ref<Grid> grid = New<Grid>(3, 3);
  struct Case {
    int32_t x, y;
    GridPoint cell;
  };
  const Case cases[] = {
      {30, 15, {0, 0}},  {60, 30, {1, 0}},
      {15, 0, {0, 0}},    // the inner half of the outside cell (-1, 0)
      {-15, 0, {-1, 0}},  // its outer half
      {150, 75, {4, 0}},  // beyond the last column
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid->GetCellLocation(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
  EXPECT_EQ(grid->GetCellLocation(30.9f, 15.9f), (GridPoint{0, 0}));
  for (const GridPoint& outside :
       {GridPoint{-1, 0}, GridPoint{0, -1}, GridPoint{3, 0}, GridPoint{0, 3}}) {
    EXPECT_EQ(grid->GetAryBaseChip(outside.x, outside.y), nullptr);
    EXPECT_FALSE(grid->CheckRange(outside.x, outside.y));
  }
  EXPECT_EQ(grid->GetWidthNum(), 3);
  EXPECT_EQ(grid->GetHeightNum(), 3);
}

TEST(MapBaseTest, TheDepthOfAPointCountsCellsRowByRow) {
  Ref<Grid> grid = New<Grid>(5, 5);
  const GridPoint centre = grid->GetCellCenter(2, 1);
  EXPECT_EQ(grid->GetDepth(centre.x, centre.y), (2 + 1 * 5) * 100 + centre.y);
  EXPECT_EQ(grid->GetDepth(static_cast<float>(centre.x) + 0.7f, static_cast<float>(centre.y)),
            grid->GetDepth(centre.x, centre.y));
}

TEST(MapBaseTest, TheDrawAreaIsKeptUntilItMovesOrIsForgotten) {
  Ref<Grid> grid = New<Grid>(4, 4);
  // The area (0, 0, 30, 15) covers cell (0, 0) and touches (1, 0) and (0, 1) on their edges.
  grid->SetDrawArea(0, 0, 30, 15, 0, 0);
  EXPECT_EQ(grid->DrawList(), (std::vector<GridPoint>{{0, 0}, {1, 0}, {0, 1}}));
  // Hidden chips leave the list only once the area is computed again.
  grid->At(1, 0)->shown_ = false;
  grid->SetDrawArea(0, 0, 30, 15, 0, 0);
  EXPECT_EQ(grid->drawChipCount_, 3);
  grid->InitDrawArea();
  grid->SetDrawArea(0, 0, 30, 15, 0, 0);
  EXPECT_EQ(grid->DrawList(), (std::vector<GridPoint>{{0, 0}, {0, 1}}));
  // The chip offset moves the chips against the area.
  grid->SetDrawArea(0, 0, 30, 15, 0, 0, 1000, 0, true);
  EXPECT_TRUE(grid->DrawList().empty());
}

TEST(MapBaseTest, AFullDrawListGrowsAndKeepsItsOrder) {
  Ref<Grid> grid = New<Grid>(20, 20);
  grid->SetDrawArea(-1000, -1000, 3000, 3000, 0, 0);
  ASSERT_EQ(grid->drawChipCount_, 400);
  EXPECT_EQ(grid->drawChips_[0], (GridPoint{0, 0}));
  EXPECT_EQ(grid->drawChips_[21], (GridPoint{1, 1}));
  EXPECT_EQ(grid->drawChips_[399], (GridPoint{19, 19}));
}

TEST(MapBaseTest, TheBoxesAndTheCameraRangeFollowTheShownChips) {
  Ref<Grid> grid = New<Grid>(3, 2);
  grid->UpdataMapInfo();
  // Anchors run from x -30 to 60 and y 0 to 45.
  EXPECT_EQ(grid->bboxX_, -30);
  EXPECT_EQ(grid->bboxY_, 0);
  EXPECT_EQ(grid->bboxW_, 60 + 30 + 60);
  EXPECT_EQ(grid->bboxH_, 45 + 29);
  EXPECT_EQ(grid->mapBBoxX_, -90);
  EXPECT_EQ(grid->mapBBoxY_, -29 - 43);
  EXPECT_EQ(grid->mapBBoxW_, (60 + 30) + 120 + 90);
  EXPECT_EQ(grid->mapBBoxH_, (45 + 29) + 116 + 29);
  EXPECT_EQ(grid->viewX_, -90 - 120);
  EXPECT_EQ(grid->At(2, 1)->costUpdates_, 1);
  const int32_t viewH = grid->viewH_;
  grid->UpdateMapChipView();
  EXPECT_EQ(grid->viewH_, viewH);
  // A hidden chip counts only for the largest box.
  grid->At(2, 0)->shown_ = false;
  grid->UpdateMapChipView();
  EXPECT_EQ(grid->bboxW_, 30 + 30 + 60);
  EXPECT_EQ(grid->maxMaxViewW_, (60 + 30) + 120 + 90);
  // The game screen's own field size moves the camera range.
  MapBase::SetGameViewSize([] { return GridPoint{480, 560}; });
  grid->UpdateMapChipView();
  EXPECT_EQ(grid->viewX_, -90 - 240);
  MapBase::SetGameViewSize(nullptr);
}

TEST(MapBaseTest, AnEmptyMapGivesItsBoxesWithoutFailing) {
  Ref<Grid> grid = New<Grid>(0, 0);
  grid->UpdataMapInfo();
  grid->SetDrawArea(0, 0, 240, 280, 0, 0);
  EXPECT_EQ(grid->drawChipCount_, 0);
  EXPECT_EQ(grid->GetWidthNum(), 0);
  EXPECT_EQ(grid->GetAryBaseChip(0, 0), nullptr);
}

}  // namespace

namespace {

TEST(MapBaseTest, TheListOfMapFilesCountsOnlyNamedLines) {
  const Array<String> names =
      MapBase::MapListNames(Array<String>::Of({String(u"deck_00.txt\r"), String(u""), String(u"  "),
                                               String(u" deck_01.txt "), String(u"")}));
  ASSERT_EQ(names.Length(), 2);
  EXPECT_EQ(names[0].ToUtf8(), "deck_00.txt");
  EXPECT_EQ(names[1].ToUtf8(), "deck_01.txt");
}

}  // namespace

namespace {

using marrowtide::game::map::WharfChip;

TEST(WharfChipTest, ACellWithoutDrawInformationReadsAsLevelGroundAndKeepsNothing) {
  Ref<WharfChip> bare = New<WharfChip>(2, 1);
  EXPECT_EQ(bare->GetHeightLevel(), 0);
  EXPECT_EQ(bare->GetStairwayDir(), 0);
  bare->SetSlopeBits(WharfChip::SLOPE_DIR_LEFT);
  bare->SetFrame(3);
  EXPECT_EQ(bare->GetSlopeBits(), 0);
  EXPECT_EQ(bare->GetFrame(), 0);
  EXPECT_EQ(bare->GetHeight(), 0);
  EXPECT_EQ(bare->GetDrawX(), 30);
  EXPECT_EQ(bare->GetDrawY(), 45);

  Ref<WharfChip> raised = New<WharfChip>(0, 0);
  raised->drawInfo_ = Array<int8_t>::Of({2, 1, 0, 0});
  raised->SetFrame(3);
  EXPECT_EQ(raised->GetFrame(), 3);
  EXPECT_EQ(raised->GetStairwayDir(), 1);
  EXPECT_EQ(raised->GetHeight(), WharfChip::heightList[2]);
}

}  // namespace
