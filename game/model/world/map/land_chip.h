#pragma once

// One tile of the world map: sea or land at a height level, perhaps a port of a city, part of a
// survey area (the anchor of the area, or one of its cells) or the place of a pirate ship, and its
// fog: open, half fogged or closed.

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
class City;
class LandArea;
class LandChipModel;
class ShipData;
}  // namespace marrowtide::data

namespace marrowtide::game::map {

class LandChip : public ChipBase {
 public:
  // Fog states.
  static constexpr int8_t OPEN_STATE_OPEN = 0;
  static constexpr int8_t OPEN_STATE_HALF = 1;
  static constexpr int8_t OPEN_STATE_CLOSE = 2;
  // The pixel height of each height level.
  static constexpr int32_t HEIGHT_LEVELS = 6;
  static constexpr int32_t heightList[HEIGHT_LEVELS] = {0, 2, 4, 6, 8, 10};

  // An empty tile: no model, city, area or pirate; not an anchor.
  LandChip(int32_t ax, int32_t ay);
  // The tile of a world-map file line.
  LandChip(Ptr<ext::util::StringArrayStream> sa, int32_t ix, int32_t iy);

  // The tile model, or null.
  Ptr<data::LandChipModel> GetModel();
  // The city of the tile through the country's city list, or null.
  Ptr<data::City> GetCity();
  // The survey area of the tile through the country's area list, or null.
  Ptr<data::LandArea> GetArea();
  // The pirate ship of the tile while it is not yet beaten, else null.
  Ptr<data::ShipData> GetEnemyPirate();
  // The tile has a survey area and is its anchor.
  bool IsSearchParent();
  // The tile has a city and, with `seaCheck`, is not sea.
  bool IsSelect(bool seaCheck);

  int32_t GetDrawX() override;
  int32_t GetDrawY() override;
  int32_t GetHeight() override;
  int32_t GetDrawHeightY() override;
  bool IsNullModel() override;
  Rect GetBBox() override;
  // Ships sail over sea and model-less tiles only.
  void UpdateNeighborRouteCost(Ptr<MapBase> map) override;
  // False while the tile's survey area is hidden.
  bool IsShow() override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy) override;
  // The height block below a raised tile, then the tile at `frame`.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t frame);

  // The fog state as one byte.
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> in);

  int32_t modelID_ = -1;
  // Height level 0 to 5.
  int32_t height_ = 0;
  int32_t cityID_ = -1;
  int32_t searchID_ = -1;
  // 0: the anchor of its survey area; 1: not.
  int8_t searchParent_ = 1;
  int32_t pirateID_ = -1;
  int8_t openState_ = OPEN_STATE_OPEN;
};

}  // namespace marrowtide::game::map
