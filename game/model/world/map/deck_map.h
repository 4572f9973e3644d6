#pragma once

// The open top deck of a ship, the player's or an enemy's: the grid on which the crew stand and
// fight, with its cannons, doors, stairways, steering gear and other deck buildings. It floats: it
// is drawn at its ship's position, bobbing with the swell, above a hull whose side faces are drawn
// cell by cell. It registers its floors, walls, buildings and railings for the depth-sorted
// drawing, gives objects on the deck their depth, and offers the places that battles and screens
// need: the connect points for boarding, the boss and enemy positions, the cannons, the doors and
// the free cells.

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

namespace marrowtide::game {
class Ship;
}  // namespace marrowtide::game

namespace marrowtide::game::map {

class DeckChip;
class DeckBuild;

class DeckMap : public MapBase {
 public:
  static constexpr int32_t CHIP_W = 60;
  static constexpr int32_t CHIP_H = 29;
  static constexpr int32_t SIZE_W = 60;
  static constexpr int32_t SIZE_H = 29;
  static constexpr int32_t STEP_X = 30;
  static constexpr int32_t STEP_Y = 15;
  // The boarding cells: the dock lies at the left one, an enemy ship comes alongside the right.
  static constexpr int32_t CONNECT_LEFT = 0;
  static constexpr int32_t CONNECT_RIGHT = 1;
  // Kinds of the records of GetEnemyPos.
  static constexpr int32_t ENEMY_POS_BOSS = 0;
  static constexpr int32_t ENEMY_POS_GROUP = 1;

  // The swell: the height by which the sea lifts a ship, one step every twelve counts of frame_.
  static constexpr int32_t WAVE_STEPS = 10;
  static constexpr int32_t waveHeight[WAVE_STEPS] = {0, 1, 2, 2, 1, 0, -1, -2, -2, -1};
  // A wave counter step lasts this many counts.
  static constexpr int32_t WAVE_STEP_COUNTS = 12;

  // The deck of deck model `modelID` for `parent`, read from the deck archive; raises when the
  // model or its file is missing. (ofx, ofy) are not used.
  static Ref<DeckMap> Create(Ptr<Ship> parent, int32_t modelID, int32_t ofx, int32_t ofy);
  // The line stream of deck model `modelID`'s file.
  static Ref<ext::util::StringArrayStream> GetStringArrayStream(int32_t modelID);
  // An empty deck, for Load.
  DeckMap();
  // The deck of a map file; (ofx, ofy) are not used.
  DeckMap(Ptr<ext::util::StringArrayStream> sa, int32_t ofx, int32_t ofy);

  // The chip at a cell, or null outside the grid.
  Ptr<DeckChip> GetAryChip(int32_t ax, int32_t ay);
  // The cell under a point of the field, that is relative to the ship.
  GridPoint GetShipOffsetCellLocation(int32_t x, int32_t y);
  // The chip under such a point, or null.
  Ptr<DeckChip> GetChip(int32_t x, int32_t y);
  // {kind, column, row} records: the boss first, then every enemy position in file order.
  Array<Array<int32_t>> GetEnemyPos();
  // The cannons facing `dir`: direction 3 the left cannons, 1 the right ones, any other none.
  Ref<java::util::Vector<DeckChip>> GetCannonChip(int32_t dir);
  // Frees every cell taken as a fighter's work place.
  void ClearWorkFlag();
  // The cells, in row order, that have a walkable model and carry no building.
  Ref<java::util::Vector<DeckChip>> GetEmptyChip();
  // Draws the hull side of every chip of the draw list; the renderer calls it for the ship.
  void DrawBody(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  // The ship whose deck this is; null once the ship is gone.
  Ptr<Ship> GetParentShip() const { return parentShip_.Get(); }

  void Frame() override;
  void UpdataMapInfo() override;
  using MapBase::SetDrawArea;
  // The base draw area with the ship's position as chip offset, forced when the ship has moved
  // since it last registered.
  void SetDrawArea(int32_t x, int32_t y, int32_t w, int32_t h, int32_t camX, int32_t camY) override;
  void RegistZSort(int32_t ofX, int32_t ofY) override;
  using MapBase::GetDepth;
  // The depth of a point given relative to the field; a point on a building's cell gets the
  // depth of the building's anchor, so that walkers sort against the building as a whole.
  int32_t GetDepth(int32_t x, int32_t y) override;
  int32_t CheckRoute(Ptr<ChipBase> chip, int32_t angle) override;
  // Every step is let through (CheckRoute), the grid is laid once when the deck is made or loaded,
  // and its cells' neighbour costs change only as UpdataMapInfo makes them again: so the deck's
  // routes follow from the costs that UpdataMapInfo reads, and its walks are kept.
  bool RoutesFollowCosts() const override { return true; }
  // The deck draws nothing into the offscreen.
  void DrawOffScreen(Ptr<selka::tessel::ui::Graphics> g, int32_t viewX, int32_t viewY,
                     int32_t viewW, int32_t viewH, int32_t ofX, int32_t ofY) override;

  void Save(Ptr<java::io::DataOutputStream> os);
  // A deck read from its save block; its buildings wait in loadFinalScr_ for LoadFinal.
  static Ref<DeckMap> Load(Ptr<java::io::DataInputStream> is);
  // Links the loaded buildings to their cells and refreshes the map; a second call does nothing.
  void LoadFinal();

  // The ship that owns the deck.
  Weak<Ship> parentShip_;
  // The deck model it was made from (not saved).
  int32_t modelID_ = -1;
  // The wave counter and the current wave offset, added to every y of the deck's drawing.
  int32_t frame_ = 0;
  int32_t waveHeight_ = 0;
  // [CONNECT_LEFT] and [CONNECT_RIGHT], each (column, row).
  Array<Array<int32_t>> connectPoint_;
  Array<int32_t> bossPos_;
  // Enemy cells, each starting with (column, row).
  Array<Array<int32_t>> enemyPos_;
  // The anchors of door buildings, of every building but the stairways, and of cannons.
  Ref<java::util::Vector<DeckChip>> doorChips_;
  Ref<java::util::Vector<DeckChip>> objChips_;
  Ref<java::util::Vector<DeckChip>> cannonChips_;
  // Buildings read from a save that still wait to be linked; null otherwise.
  Ref<java::util::Vector<DeckBuild>> loadFinalScr_;
};

}  // namespace marrowtide::game::map
