#pragma once

#include <cstdint>

#include "game/model/world/script_object_base.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace marrowtide::game::map {
class MapBase;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

// A figure that walks the port, the deck and the ship's storeys on foot: the crew's walkers and
// the merchants who come aboard to shop. Both run the same walking commands by the same numbers
// (moves, turns, waits, poses, balloons, the changes of map by the gangway, the deck door and the
// stairs, and the queue at a shop's counter), so the commands' numbers, their builders and the
// walking pace are written here once; what each figure does besides is its own class's.
class WalkingFigure : public ScriptObjectBase {
 public:
  // --- Command opcodes that both figures use: element 0 of a command ---
  static constexpr int32_t SCR_MOVE = 0;
  static constexpr int32_t SCR_MOVE_STEP = 1;
  static constexpr int32_t SCR_MOVE_ROUTE = 2;
  static constexpr int32_t SCR_MOVE_ACL = 3;
  static constexpr int32_t SCR_ROTATE = 4;
  static constexpr int32_t SCR_STATE = 5;
  static constexpr int32_t SCR_REMOVE = 6;
  static constexpr int32_t SCR_WAIT = 7;
  static constexpr int32_t SCR_ANIMATION = 8;
  static constexpr int32_t SCR_FUKIDASHI = 9;
  static constexpr int32_t SCR_HIDE = 10;
  static constexpr int32_t SCR_MOVE_MARGIN = 11;
  static constexpr int32_t SCR_CHANGE_MAP_DECK_TO_WHARF = 12;
  static constexpr int32_t SCR_CHANGE_MAP_ROUTE = 13;
  static constexpr int32_t SCR_CHANGE_MAP_UPPER_ROOM = 14;
  static constexpr int32_t SCR_CHANGE_MAP_DOWN_ROOM = 15;
  static constexpr int32_t SCR_CHANGE_MAP_DECK_TO_ROOM = 16;
  static constexpr int32_t SCR_CHANGE_MAP_WHARF_TO_DECK = 17;
  static constexpr int32_t SCR_VISIT_QUEUE = 200;
  static constexpr int32_t SCR_VISIT_QUEUE_WAIT = 201;
  static constexpr int32_t SCR_VISIT_ACTION = 202;
  static constexpr int32_t SCR_GO_VISIT_POS = 203;
  static constexpr int32_t SCR_STAIRWAY_FRONT_DOWN = 206;

  // The walking speed in pixels per tick.
  static constexpr float BASE_SPEED = 2.23f;
  static constexpr float DEFAULT_SPEED = 2.23f;
  // A figure stands this many pixels below the centre of its cell.
  static constexpr int32_t humanMoveOffset_ = 10;

  // --- Builders of the movement and map-change commands ---

  void AddCommandMove(int32_t x, int32_t y, int32_t rapid = 0);
  void AddCommandMove(const Array<int32_t>& pos, int32_t rapid = 0);
  void InsertCommandMove(int32_t x, int32_t y);
  void AddCommandMoveStep(int32_t x, int32_t y, int32_t rapid = 0, int32_t side = -1);
  void AddCommandMoveStep(const Array<int32_t>& pos, int32_t side = -1);
  void AddCommandMoveRoute(int32_t x, int32_t y, int32_t rapid = 0, int32_t offset = 0);
  void AddCommandMoveRoute(const Array<int32_t>& pos, int32_t rapid = 0, int32_t offset = 0);
  void InsertCommandMoveRoute(int32_t x, int32_t y);
  void AddCommandRotate(int32_t dir);
  // With `init` 1 the state changes through ChangeState, else only the figure's state is set.
  void AddCommandState(int32_t state, int32_t init = 1);
  void AddCommandRemove();
  void AddCommandWait(int32_t wait, int32_t stopAnimation = 1);
  void InsertCommandwait(int32_t wait);
  void AddCommandAnimation(int32_t seb, int32_t frame, int32_t count);
  void AddCommandFukidashi(int32_t fukidashiNo, int32_t time);
  void AddCommandHide(int32_t flag);
  // A move that ends within `margin` hundredths of a pixel of (x, y).
  void InsertCommandMoveMargin(int32_t x, int32_t y, int32_t margin);
  void AddCommandChangeMapDeckToWharf();
  void InsertChangeMapDeckToWharf();
  // A walk to cell (ax, ay) of `map`, changing maps on the way; openDoor 0 opens the deck door.
  void AddCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                int32_t openDoor = 1);
  void InsertCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay, int32_t openDoor);
  void InsertCommandChangeMapUpperRoom(int32_t openDoor);
  void AddCommandChangeMapDownRoom();
  void InsertCommandChangeMapDownRoom();
  void AddCommandChangeMapDeckToRoom();
  void InsertCommandChangeMapDeckToRoom();
  void InsertCommandChangeMapWharfToDeck();
  void AddCommandStairwayFrontDown(int32_t ax, int32_t ay);
  void InsertCommandStairwayFrontDown(int32_t ax, int32_t ay);

  // --- Builders of the queue at a shop ---

  void AddCommandVisitQueue(int32_t level, int32_t ax, int32_t ay);
  void AddCommandVisitQueueWait();
  void AddCommandGoVisitPos();

 protected:
  // Draws balloon `type` over a figure standing at x on the field, its tail at (x, y): while the
  // figure is on the field the box keeps inside the field's left and right edges, which a figure
  // near either would otherwise push it past.
  static void DrawBalloon(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x, int32_t y);
};

}  // namespace marrowtide::game
