// The builders of the walking commands that the crew's walkers and the merchants share: each makes
// one command and queues it behind the running one (or at the end), or, for the Insert forms, in
// front of the queue.

#include "game/ext/cache_array.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/actors/walking_figure.h"
#include "game/model/player/player.h"

namespace marrowtide::game {

using walk::Blank;
using walk::Command;

// ---- movement and map changes ----

void WalkingFigure::AddCommandMove(int32_t x, int32_t y, int32_t rapid) {
  // The final flag is true here and false in the array overload, so swapping one overload for the
  // other also changes that flag.
  walk::AddMove(*this, x, y, rapid, true);
}

void WalkingFigure::AddCommandMove(const Array<int32_t>& pos, int32_t rapid) {
  // Only the first two elements are read, so `pos` must hold at least an x and a y.
  walk::AddMove(*this, pos[0], pos[1], rapid, false);
}

void WalkingFigure::InsertCommandMove(int32_t x, int32_t y) {
  // The Insert form has no `rapid` of its own and fixes it at 0, the value the Add form takes by
  // default.
  walk::Insert(*this, walk::MoveCommand(x, y, 0));
}

void WalkingFigure::AddCommandMoveStep(int32_t x, int32_t y, int32_t rapid, int32_t side) {
  AddCommand(walk::MoveStepCommand(x, y, rapid, side));
}

// The second parameter is `side`, not `rapid` as in the overload above: a lone 1 after the
// position sets the side here, but after x and y it sets `rapid`.
void WalkingFigure::AddCommandMoveStep(const Array<int32_t>& pos, int32_t side) {
  AddCommand(walk::MoveStepCommand(pos[0], pos[1], 0, side));
}

void WalkingFigure::AddCommandMoveRoute(int32_t x, int32_t y, int32_t rapid, int32_t offset) {
  AddCommand(walk::MoveRouteCommand(x, y, rapid, offset));
}

void WalkingFigure::AddCommandMoveRoute(const Array<int32_t>& pos, int32_t rapid, int32_t offset) {
  AddCommand(walk::MoveRouteCommand(pos[0], pos[1], rapid, offset));
}

void WalkingFigure::InsertCommandMoveRoute(int32_t x, int32_t y) {
  // Both `rapid` and `offset` are fixed at 0, so an inserted route equals an added one with its
  // defaults.
  walk::Insert(*this, walk::MoveRouteCommand(x, y, 0, 0));
}

void WalkingFigure::AddCommandRotate(int32_t dir) { AddCommand(Command({SCR_ROTATE, dir, 0})); }

void WalkingFigure::AddCommandState(int32_t state, int32_t init) {
  // With the default `init`, state 3 is queued as {5, 3, 1}.
  AddCommand(Command({SCR_STATE, state, init}));
}

void WalkingFigure::AddCommandRemove() { AddCommand(Command({SCR_REMOVE})); }

void WalkingFigure::AddCommandWait(int32_t wait, int32_t stopAnimation) {
  AddCommand(Command({SCR_WAIT, wait, stopAnimation}));
}

void WalkingFigure::InsertCommandwait(int32_t wait) {
  // The last element is the stop-animation flag, fixed at 1 to match the default of
  // AddCommandWait: a wait of 30 becomes {7, 30, 1} either way.
  walk::Insert(*this, Command({SCR_WAIT, wait, 1}));
}

void WalkingFigure::AddCommandAnimation(int32_t seb, int32_t frame, int32_t count) {
  AddCommand(Command({SCR_ANIMATION, seb, frame, count}));
}

void WalkingFigure::AddCommandFukidashi(int32_t fukidashiNo, int32_t time) {
  AddCommand(Command({SCR_FUKIDASHI, fukidashiNo, time}));
}

void WalkingFigure::AddCommandHide(int32_t flag) {
  // The flag is narrowed to eight bits before it is stored, so only small values come through
  // unchanged; 256 would be queued as 0.
  AddCommand(Command({SCR_HIDE, static_cast<int8_t>(flag)}));
}

void WalkingFigure::InsertCommandMoveMargin(int32_t x, int32_t y, int32_t margin) {
  // Element 3 is held at 0 and the margin goes in element 4: (100, 50) with margin 25 is queued as
  // {11, 100, 50, 0, 25}, a tolerance of a quarter pixel.
  walk::Insert(*this, Command({SCR_MOVE_MARGIN, x, y, 0, margin}));
}

void WalkingFigure::AddCommandChangeMapDeckToWharf() {
  // The Insert form below passes the same opcode and the same 4, so the two differ only in their
  // place in the queue. Change them together.
  AddCommand(Blank(SCR_CHANGE_MAP_DECK_TO_WHARF, 4));
}

void WalkingFigure::InsertChangeMapDeckToWharf() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DECK_TO_WHARF, 4));
}

void WalkingFigure::AddCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                             int32_t openDoor) {
  // The map is turned into its index when the command is built, not when it runs, so the queue
  // holds plain integers and no reference to the map.
  AddCommand(walk::ChangeMapRouteCommand(walk::ThePlayer()->MapIndexOf(map), ax, ay, openDoor));
}

void WalkingFigure::InsertCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                                int32_t openDoor) {
  walk::Insert(*this,
               walk::ChangeMapRouteCommand(walk::ThePlayer()->MapIndexOf(map), ax, ay, openDoor));
}

void WalkingFigure::InsertCommandChangeMapUpperRoom(int32_t openDoor) {
  // The door flag sits in element 4 behind three zeros, so the zeros must stay for it to keep its
  // position.
  walk::Insert(*this, Command({SCR_CHANGE_MAP_UPPER_ROOM, 0, 0, 0, static_cast<int8_t>(openDoor)}));
}

void WalkingFigure::AddCommandChangeMapDownRoom() {
  AddCommand(Blank(SCR_CHANGE_MAP_DOWN_ROOM, 4));
}

void WalkingFigure::InsertCommandChangeMapDownRoom() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DOWN_ROOM, 4));
}

void WalkingFigure::AddCommandChangeMapDeckToRoom() {
  // Both deck-to-room builders pass 2, where the other Blank commands here pass 4.
  AddCommand(Blank(SCR_CHANGE_MAP_DECK_TO_ROOM, 2));
}

void WalkingFigure::InsertCommandChangeMapDeckToRoom() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DECK_TO_ROOM, 2));
}

void WalkingFigure::InsertCommandChangeMapWharfToDeck() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_WHARF_TO_DECK, 4));
}

void WalkingFigure::AddCommandStairwayFrontDown(int32_t ax, int32_t ay) {
  // Element 1 is a fixed 0 and the cell follows in elements 2 and 3, the same places it takes in
  // the visit-queue command below.
  AddCommand(Command({SCR_STAIRWAY_FRONT_DOWN, 0, ax, ay}));
}

void WalkingFigure::InsertCommandStairwayFrontDown(int32_t ax, int32_t ay) {
  walk::Insert(*this, Command({SCR_STAIRWAY_FRONT_DOWN, 0, ax, ay}));
}

// ---- the queue at a shop ----

void WalkingFigure::AddCommandVisitQueue(int32_t level, int32_t ax, int32_t ay) {
  // The level takes element 1 and the cell elements 2 and 3: level 1 at cell (4, 7) is queued as
  // {200, 1, 4, 7}.
  AddCommand(Command({SCR_VISIT_QUEUE, level, ax, ay}));
}

// The opcode is the whole command, so whatever runs it has no element past 0 to read.
void WalkingFigure::AddCommandVisitQueueWait() { AddCommand(Command({SCR_VISIT_QUEUE_WAIT})); }

void WalkingFigure::AddCommandGoVisitPos() { AddCommand(Command({SCR_GO_VISIT_POS})); }

}  // namespace marrowtide::game
