#pragma once

// The map of a city's home port, carried by the dock (Wharf) and drawn against the player's ship:
// terrain of four height levels with stairways, slopes and cliffs, sand, waves and ships, the
// building plots on which the player raises blocks (shops, the royal hall and so on) and hidden
// areas that stay covered until opened. Walkers and merchants walk it. It has no save block of its
// own: the dock saves its city and cursor and builds the map again from the city when loaded.

#include <cstdint>

#include "game/model/world/map/map_base.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::ext::util {
class StringArrayStream;
}  // namespace marrowtide::ext::util

namespace marrowtide::data {
class WharfArea;
}  // namespace marrowtide::data

namespace marrowtide::game {
class Wharf;
}  // namespace marrowtide::game

namespace marrowtide::game::map {

class WharfChip;

class WharfMap : public MapBase {
 public:
  static constexpr int32_t CHIP_W = 60;
  static constexpr int32_t CHIP_H = 29;
  static constexpr int32_t SIZE_W = 60;
  static constexpr int32_t SIZE_H = 29;
  static constexpr int32_t STEP_X = 30;
  static constexpr int32_t STEP_Y = 15;
  // The first columns of every row are open sea that the view leaves out.
  static constexpr int32_t NONE_AREA_SIZE = 8;
  // The cliff-side options of a draw-list entry; -1 means no cliff side.
  static constexpr int32_t OPT_FRAME = 0;
  static constexpr int32_t OPT_H_RIGHT = 1;
  static constexpr int32_t OPT_H_DOWN = 2;
  static constexpr int32_t OPT_DRAW = 3;
  static constexpr int32_t OPT_END = 4;

  // The home-port map of file `modelID`; raises when the model or its file is missing.
  static Ref<WharfMap> Create(int32_t modelID);
  // The map of a home-port file.
  explicit WharfMap(Ptr<ext::util::StringArrayStream> sa);
  // An empty map.
  WharfMap();

  // The cell at a column and row, or null outside the map.
  Ptr<WharfChip> GetAryChip(int32_t ax, int32_t ay);
  // The dock that carries the map; null once it is gone.
  Ptr<Wharf> GetParent() const { return parent_.Get(); }

  // The base pass, the slopes and the three lists.
  void UpdataMapInfo() override;
  using MapBase::UpdateMapChipView;
  void UpdateMapChipView() override;
  void Frame() override;
  using MapBase::SetDrawArea;
  // The draw list and the cliff-side options of the visible cells.
  void SetDrawArea(int32_t viewX, int32_t viewY, int32_t viewW, int32_t viewH, int32_t camX,
                   int32_t camY, int32_t chipOfX, int32_t chipOfY, bool force) override;
  // Registers nothing: the dock registers the map with its size.
  void RegistZSort(int32_t ofX, int32_t ofY) override;
  // Registers the draw list; `drawW` and `drawH` are not used.
  void RegistZSort(int32_t ofX, int32_t ofY, int32_t drawW, int32_t drawH);
  // Draws nothing: the port is drawn through the depth-sorted list.
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics> g, int32_t viewX, int32_t viewY,
                     int32_t viewW, int32_t viewH, int32_t ofX, int32_t ofY) override;
  int32_t CheckRoute(Ptr<ChipBase> chip, int32_t angle) override;
  // Every step is let through (CheckRoute), the grid is laid once when the port is made, and
  // its cells' neighbour costs change only as UpdataMapInfo makes them again: so the port's
  // routes follow from the costs that UpdataMapInfo reads, and its walks are kept.
  bool RoutesFollowCosts() const override { return true; }
  using MapBase::GetDepth;
  int32_t GetDepth(int32_t x, int32_t y) override;

  // Gives every cell with a model a slope toward each lower neighbour.
  void AdjustSlop();
  // The first area anchor whose area is `area`, or null.
  Ptr<WharfChip> GetAreaParentChip(Ptr<data::WharfArea> area);
  // The cell under screen point (x, y), taken relative to the dock.
  GridPoint GetWharfOffsetCellLocation(int32_t x, int32_t y);
  // {draw x + dock x, draw y - height + dock y} of a cell, or null outside the map.
  Array<int32_t> GetChipPos(int32_t ax, int32_t ay);
  // The cells with a model of hidden area `index`, row by row.
  Ref<java::util::Vector<WharfChip>> GetHideAreaChips(int32_t index);

  // The animation counter of sand and ships.
  int32_t beachFrame_ = 0;
  // The port cell (column, row) and its draw position.
  GridPoint portPoint_;
  int32_t portPointX_ = 0, portPointY_ = 0;
  // The dock that owns the map; its position offsets everything.
  Weak<Wharf> parent_;
  // Area anchors with a model, the cells that stand for hidden areas, and anchors of built shops.
  Ref<java::util::Vector<WharfChip>> parentChips_;
  Ref<java::util::Vector<WharfChip>> hideParentChip_;
  Ref<java::util::Vector<WharfChip>> shopChips_;
  // The cells that Frame animates, row by row: each cell of a plot, whose model follows the
  // block its area has reached, and each cell whose own model is a ship or a building. The rest
  // keep their model for the map's life and never animate.
  Ref<java::util::Vector<WharfChip>> frameChips_;
  // OPT_END ints per entry of the draw list.
  Array<Array<int32_t>> optInfo_;
};

}  // namespace marrowtide::game::map

// Whether a map is a port's. A map of another kind is told by its kind at once, without the search
// through the classes that the checked cast makes for every walker on a storey; a map of the
// port's kind is still cast, so the answer is the cast's.
template <>
inline bool Is<marrowtide::game::map::WharfMap, marrowtide::game::map::MapBase>(
    const Ptr<marrowtide::game::map::MapBase>& p) {
  using marrowtide::game::map::MapBase;
  return p.Get() != nullptr && p->baseType_ == MapBase::TYPE_WHARF &&
         dynamic_cast<marrowtide::game::map::WharfMap*>(p.Get()) != nullptr;
}
