#pragma once

// The world map of the country the player is in: sea and land at six height levels, cities and
// their ports, survey areas hidden under a fog of war until they are opened, pirate ships, the
// player's home base, the net-battle ship and the arrival mark of the player's ship. The player's
// ship sails it with the route search. The map draws its sea, fog and border into the field
// offscreen and registers its tiles and marks for the depth-sorted drawing.

#include <cstdint>

#include "game/model/world/map/map_base.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::ext::util {
class StringArrayStream;
}  // namespace marrowtide::ext::util

namespace marrowtide::data {
class LandArea;
}  // namespace marrowtide::data

namespace marrowtide::game::map {

class LandChip;

class LandMap : public MapBase {
 public:
  static constexpr int32_t CHIP_W = 20;
  static constexpr int32_t CHIP_H = 9;
  static constexpr int32_t SIZE_W = 20;
  static constexpr int32_t SIZE_H = 9;
  static constexpr int32_t STEP_X = 10;
  static constexpr int32_t STEP_Y = 5;

  // Builds the tile map of a land from its map number; null when reading it fails.
  static Ref<LandMap> Create(int32_t modelID);
  // The map of a world-map file.
  explicit LandMap(Ptr<ext::util::StringArrayStream> sa);
  // An empty map.
  LandMap();

  // The tile at a cell, or null outside the grid.
  Ptr<LandChip> GetAryChip(int32_t ax, int32_t ay);

  // One tick of the sea and the area marks.
  void Frame() override;
  // The base steps, the fog on the first call after Create, the port and area lists, and a camera
  // range widened for the marks.
  void UpdataMapInfo() override;
  // Recomputes the fog from the neighbours' areas; with `opend` only tiles still closed.
  void UpdateOpenState(bool opend);
  using MapBase::UpdateMapChipView;
  void UpdateMapChipView() override;
  int32_t CheckRoute(Ptr<ChipBase> chip, int32_t angle) override;
  // The sea over the camera range, the fog and the border; the view arguments are not used.
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics> g, int32_t viewX, int32_t viewY,
                     int32_t viewW, int32_t viewH, int32_t ofsX, int32_t ofsY) override;
  // Registers nothing: the map registers with its cursor.
  void RegistZSort(int32_t ofX, int32_t ofY) override;
  // Registers the tiles, pirates, marks and cursors around the world-map cursor tile (may be null).
  void RegistZSort(int32_t ofX, int32_t ofY, Ptr<LandChip> cursor);
  // The cursor marks around cell (targetX, targetY) while the cursor lies within one cell of it.
  void InsertCursor(Ptr<LandChip> cursor, int32_t ofX, int32_t ofY, int32_t targetX,
                    int32_t targetY);
  // The first port tile of city `cityIndex`, or null.
  Ptr<LandChip> GetPortChip(int32_t cityIndex);
  // The anchor of `area` among the uncleared areas, or null.
  Ptr<LandChip> GetSearchParent(Ptr<data::LandArea> area);
  // The tiles of `targetArea`, in row order.
  Ref<java::util::Vector<LandChip>> GetAreaChips(Ptr<data::LandArea> targetArea);

  // The cursor and every tile's fog; Load reads them into a map fresh from its file.
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> in);

  int32_t countryIndex_ = 0;
  // The home base cell (column, row).
  GridPoint basePos_;
  // Pirate positions: column, row, pirate index.
  Array<Array<int32_t>> piratePos_;
  // Port tiles, anchors of uncleared survey areas and anchors of cleared ones, in row order.
  Ref<java::util::Vector<LandChip>> portPoint_;
  Ref<java::util::Vector<LandChip>> searchParentChips_;
  Ref<java::util::Vector<LandChip>> netBattlePos_;
  // Tick counters of the sea animation and of the area marks.
  int32_t waveFrame_ = 0;
  int32_t searcParentFrame_ = 0;
  // Set by Create: the first UpdataMapInfo computes the fog of every tile.
  bool firstUpdata_ = false;
  // The border decoration's frame per column and per row, chosen on the first draw.
  Array<int32_t> sideDrawW_;
  Array<int32_t> sideDrawH_;
};

}  // namespace marrowtide::game::map
