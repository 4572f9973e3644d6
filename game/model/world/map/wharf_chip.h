#pragma once

// One cell of the home port: terrain at one of four height levels with its stairways, slopes and
// cliff sides, animated sand, waves and ships, a place in a building plot (an area) whose block
// the player builds, or a part of a hidden area that stays covered until it is opened. A cell
// finds its model in its area's block when it lies in one, else it shows its own.

#include <cstdint>

#include "game/model/world/map/chip_base.h"

namespace marrowtide::ext::util {
class StringArrayStream;
}  // namespace marrowtide::ext::util

namespace marrowtide::data {
class WharfArea;
class WharfChipModel;
class WharfHide;
}  // namespace marrowtide::data

namespace marrowtide::game::map {

class WharfChip : public ChipBase {
 public:
  // The four bytes of draw information.
  static constexpr int32_t HEIGHT = 0;
  static constexpr int32_t STAIRRWAY_DIR = 1;
  static constexpr int32_t SLOPE_FRAME = 2;
  static constexpr int32_t FRAME = 3;
  static constexpr int32_t INFO_MAX = 4;
  static constexpr int32_t HEIGHT_STEP = 7;
  // The slope bit of each direction, the slope frames in registration order, and the depth each
  // slope frame is drawn at against its cell.
  static constexpr int32_t SLOPE_DIR_UP = 1;
  static constexpr int32_t SLOPE_DIR_RIGHT = 2;
  static constexpr int32_t SLOPE_DIR_DOWN = 4;
  static constexpr int32_t SLOPE_DIR_LEFT = 8;
  static constexpr int32_t SLOPE_DIR_LIST[4] = {1, 2, 4, 8};
  static constexpr int32_t SLOPE_FRM_LIST[4] = {0, 3, 1, 2};
  static constexpr int32_t SLOPE_DEPTH_LIST[4] = {-1, 1, 1, -1};
  // The pixel height of height levels 0 to 3.
  static constexpr int32_t HEIGHT_LEVELS = 4;
  static constexpr int32_t heightList[HEIGHT_LEVELS] = {0, 8, 36, 64};
  // Neighbours this much apart in pixels are linked by a slope; more is a cliff.
  static constexpr int32_t SLOPE_HEIGHT_MAX = 8;
  // Step weights: level ground, a slope, and to or from a cell without a model.
  static constexpr int32_t WEIGHT_LEVEL = 1;
  static constexpr int32_t WEIGHT_SLOPE = 11;
  static constexpr int32_t WEIGHT_NO_MODEL = 10;

  // The cell of a map-file record: model id, height level, stairway direction, hidden area,
  // hidden-area anchor flag.
  WharfChip(Ptr<ext::util::StringArrayStream> sa, int32_t ix, int32_t iy);
  // A cell without model.
  WharfChip(int32_t ax, int32_t ay);

  // The block's model when the cell lies in an area block, else its own; null without.
  Ptr<data::WharfChipModel> GetModel();
  int32_t GetModelID();
  // The building plot of the cell in the city's current port, or null.
  Ptr<data::WharfArea> GetArea();
  // The hidden area that covers the cell, or null.
  Ptr<data::WharfHide> GetHideModel();
  // No hidden area covers the cell, or it has been opened.
  bool IsOpenArea();

  // The draw information, read as level ground without a stairway, slope or frame when the cell
  // has none; writes to a cell without it are dropped.
  int32_t GetHeightLevel() const;
  int32_t GetStairwayDir() const;
  int32_t GetSlopeBits() const;
  int32_t GetFrame() const;
  void SetSlopeBits(int32_t bits);
  void SetFrame(int32_t frame);
  // The pixel height of the cell's level, whatever the debug view; 0 without draw information.
  int32_t GetLevelHeight() const;

  int32_t GetDrawX() override;
  int32_t GetDrawY() override;
  int32_t GetHeight() override;
  bool IsNullModel() override;
  Rect GetBBox() override;
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override;
  bool IsShow() override;
  // Cells are drawn through the depth-sorted list only.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) override;

  // Null for a cell without model, else INFO_MAX bytes.
  Array<int8_t> drawInfo_;
  int32_t modelID_ = -1;
  // The hidden area in the city's port information; -1 for none.
  int32_t hideID_ = -1;
  // 0 marks the cell that stands for its hidden area; 1 otherwise.
  int8_t hideParrent_ = 1;
  // The top-left cell of the cell's area.
  Weak<WharfChip> areaParent_;
  int32_t cityIndex_ = -1;
  int32_t areaIndex_ = -1;
  // The cell's place in its area's block, row × 256 + column; -1 for none.
  int16_t buildID_ = -1;
  // The cell of a larger model that covers this one.
  Weak<WharfChip> buildParentChips_;
};

}  // namespace marrowtide::game::map
