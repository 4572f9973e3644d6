#pragma once

// One cell of a ship's deck: a tile model with its floor, railing and wall frames, whether it
// stands on a raised block, the deck object its map file puts there, and the building that covers
// it. A cell owns the building that stands on it; the building's links back to its cells are weak.

#include <cstdint>

#include "game/model/world/map/chip_base.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace marrowtide::ext::util {
class StringArrayStream;
}  // namespace marrowtide::ext::util

namespace marrowtide::data {
class DeckChipModel;
class DeckObjModel;
}  // namespace marrowtide::data

namespace marrowtide::game::map {

class DeckMap;
class DeckBuild;

class DeckChip : public ChipBase {
 public:
  // Every deck cell stands this high above its anchor, its wall below it.
  static constexpr int32_t BASE_HEIGHT = 64;

  // An empty cell: no model, plain, no object, free.
  DeckChip(int32_t ax, int32_t ay);
  // The cell of map-file line `sa`.
  DeckChip(Ptr<ext::util::StringArrayStream> sa, int32_t ix, int32_t iy);

  // Disposes the building on the cell, if any, and puts a new one of deck-object model `modelID`
  // with this cell as its anchor.
  void Build(Ptr<DeckMap> map, int32_t modelID);
  // The cell carries a building and is its anchor: the last cell of its last row.
  bool IsBuildParentChip();
  // The tile model, null for a negative id.
  Ptr<data::DeckChipModel> GetModel();
  // The model of the building on the cell, or null.
  Ptr<data::DeckObjModel> GetObjModel();
  // (slope sheet, slope frame) while the railing shows; null otherwise.
  Array<int32_t> GetSlopeInfo();

  int32_t GetDrawX() override;
  int32_t GetDrawY() override;
  int32_t GetHeight() override;
  bool IsNullModel() override;
  Rect GetBBox() override;
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override;
  bool IsShow() override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) override;
  // The whole cell with its tile model at the anchor plus the offset, at wave frame `wave`.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy, int32_t wave);

  // Registers the floor, wall, building and railing of the cell; `playerShip` is the hide-marker
  // flag, 1 for a ship that is not the player's.
  void RegistZSort(Ptr<DeckMap> map, int32_t ax, int32_t ay, int32_t ofx, int32_t ofy,
                   int32_t waveFrame, int32_t baseDepth, int32_t objDepth, int32_t playerShip);
  // Draws one wall piece with `g`, or registers it at `depth` when `g` is null, unless a raised
  // neighbour in front hides it.
  void DrawHeight(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t ax, int32_t ay,
                  Ptr<DeckMap> map, int32_t depth, int32_t seb, int32_t frame);
  // Draws the cell's hull side.
  void DrawBody(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy, int32_t waveFrame,
                Ptr<DeckMap> map);

  // The flat debug view: every cell at deck level, floors drawn with the hull.
  static bool FlatView();

  void Save(Ptr<java::io::DataOutputStream> os);
  // A cell read from its save block, with its building when it anchors one.
  static Ref<DeckChip> Load(Ptr<java::io::DataInputStream> is, int32_t ax, int32_t ay);

  // Index into the deck tile models; -1 for none.
  int32_t modelID_ = -1;
  int32_t floorFrame_ = 0, slopeFrame_ = 0, heightFrame_ = 0;
  // 0: the cell stands on a raised block and shows a wall below it; 1: plain.
  int8_t height_ = 1;
  // The deck-object model the map file puts here; -1 for none.
  int32_t obj_ = -1;
  // The building that covers this cell, or null.
  Ref<DeckBuild> building_;
  // 0: the railing shows; 1: it is gone (shot away, or the gangway is open).
  int8_t showSlope_ = 0;
  // 1: free; 0 while a deck fighter works here.
  int8_t workFlag_ = 1;
};

}  // namespace marrowtide::game::map
