#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A tile of the isometric deck maps: whether it can be walked, and the sheets of the deck-base set
// that draw its floor, wall, slope and body.
class DeckChipModel : public BaseData {
 public:
  // A sheet number that names no sheet.
  static constexpr int32_t NO_SEB = -1;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // The height of the tile's wall for `heightFrame`; 0 without a wall sheet or at height 0.
  int32_t GetHeight(int32_t heightFrame, int32_t height);
  // Draws the tile at (x, y), raised by its wall, with the deck object `obj` (−1 for none) and
  // the body at wave frame `waveFrame`.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t floor, int32_t slope,
            int32_t heightFrame, int32_t height, int32_t obj, int32_t waveFrame);

  String name_;
  int32_t type_ = 0;
  int8_t walk_ = 0;
  int8_t fixHeight_ = 0;
  int32_t bodySeb_ = NO_SEB;
  int32_t floorSeb_ = NO_SEB;
  int32_t slopeSeb_ = NO_SEB;
  int32_t heightSeb_ = NO_SEB;
  int32_t subHeightSeb_ = NO_SEB;
};

}  // namespace marrowtide::data
