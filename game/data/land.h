#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::data {

class City;

// A land (kingdom) of the world map: its tile map, its ports, its exploration areas and its
// enemy pirate ships, the world power the player needs for it and the stamina a trip there
// costs. A tile of the land map names its port, area or pirate by its place in these lists.
class Land : public BaseData {
 public:
  Land();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  // The first land is known from the start; every other one is new until seen.
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // The land's ports, in list order.
  Ref<java::util::Vector<City>> GetCity();

  // Draws a king of the king sprite strips, waiting or in a rage, facing left or right.
  static void DrawKing(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool wait,
                       bool left, int32_t kingIndex);
  void DrawKingWait(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool left) {
    DrawKing(g, x, y, true, left, kingIndex_);
  }
  void DrawKingShit(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool left) {
    DrawKing(g, x, y, false, left, kingIndex_);
  }

  String name_;
  // The column of this land's king in the king sprite strips.
  int32_t kingIndex_ = 0;
  // The number of the land's tile map; the game in progress makes the map from it
  // (`game::map::LandMap::Create`).
  int32_t mapIndex_ = 0;
  // Places in the port, area and ship tables.
  Array<int32_t> citys_;
  Array<int32_t> area_;
  Array<int32_t> pirate_;
  // The description as the table holds it: lines split by "<br>", "<0>" for the needed power.
  String explain_;
  Ref<ext::util::ExInt> needPow_;
  // Stamina for sailing to one of the land's ports, before the player's reductions.
  int32_t useStamina_ = 0;

  // The description's lines in the language shown, the needed power filled in.
  Array<String> GetExplainLines();

  // 0 while the land is new, 1 once seen.
  int8_t new_ = 0;
};

}  // namespace marrowtide::data
