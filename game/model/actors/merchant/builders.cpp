// The builders of the merchant's commands: each makes one command and queues it behind the
// running one (or at the end), or, for the Insert forms, in front of the queue. They are the
// walker's, by the same numbers.

#include "game/ext/cache_array.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"

namespace marrowtide::game {

namespace {

Array<int32_t> Command(std::initializer_list<int32_t> elements) {
  return Array<int32_t>::Of(elements);
}

// A command of `length` elements, all 0 but its id.
Array<int32_t> Blank(int32_t id, int32_t length) {
  Array<int32_t> command(length);
  command[0] = id;
  return command;
}

// The purchase's elements: step, (unused), tick counter, price, experience, goods.
constexpr int32_t VISIT_ACTION_LENGTH = 7;

}  // namespace

// ---- movement and map changes ----

void Merchant::AddCommandMove(int32_t x, int32_t y, int32_t rapid) {
  walk::AddMove(*this, x, y, rapid, true);
}

void Merchant::AddCommandMove(const Array<int32_t>& pos, int32_t rapid) {
  walk::AddMove(*this, pos[0], pos[1], rapid, false);
}

void Merchant::InsertCommandMove(int32_t x, int32_t y) {
  walk::Insert(*this, walk::MoveCommand(x, y, 0));
}

void Merchant::AddCommandMoveStep(int32_t x, int32_t y, int32_t rapid, int32_t side) {
  AddCommand(walk::MoveStepCommand(x, y, rapid, side));
}

void Merchant::AddCommandMoveStep(const Array<int32_t>& pos, int32_t side) {
  AddCommand(walk::MoveStepCommand(pos[0], pos[1], 0, side));
}

void Merchant::AddCommandMoveRoute(int32_t x, int32_t y, int32_t rapid, int32_t offset) {
  AddCommand(walk::MoveRouteCommand(x, y, rapid, offset));
}

void Merchant::AddCommandMoveRoute(const Array<int32_t>& pos, int32_t rapid, int32_t offset) {
  AddCommand(walk::MoveRouteCommand(pos[0], pos[1], rapid, offset));
}

void Merchant::InsertCommandMoveRoute(int32_t x, int32_t y) {
  walk::Insert(*this, walk::MoveRouteCommand(x, y, 0, 0));
}

void Merchant::AddCommandRotate(int32_t dir) { AddCommand(Command({SCR_ROTATE, dir, 0})); }

void Merchant::AddCommandState(int32_t state, int32_t init) {
  AddCommand(Command({SCR_STATE, state, init}));
}

void Merchant::AddCommandRemove() { AddCommand(Command({SCR_REMOVE})); }

void Merchant::AddCommandWait(int32_t wait, int32_t stopAnimation) {
  AddCommand(Command({SCR_WAIT, wait, stopAnimation}));
}

void Merchant::InsertCommandwait(int32_t wait) {
  walk::Insert(*this, Command({SCR_WAIT, wait, 1}));
}

void Merchant::AddCommandAnimation(int32_t seb, int32_t frame, int32_t count) {
  AddCommand(Command({SCR_ANIMATION, seb, frame, count}));
}

void Merchant::AddCommandFukidashi(int32_t fukidashiNo, int32_t time) {
  AddCommand(Command({SCR_FUKIDASHI, fukidashiNo, time}));
}

void Merchant::AddCommandHide(int32_t flag) {
  AddCommand(Command({SCR_HIDE, static_cast<int8_t>(flag)}));
}

void Merchant::InsertCommandMoveMargin(int32_t x, int32_t y, int32_t margin) {
  walk::Insert(*this, Command({SCR_MOVE_MARGIN, x, y, 0, margin}));
}

void Merchant::AddCommandChangeMapDeckToWharf() {
  AddCommand(Blank(SCR_CHANGE_MAP_DECK_TO_WHARF, 4));
}

void Merchant::InsertChangeMapDeckToWharf() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DECK_TO_WHARF, 4));
}

void Merchant::AddCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                        int32_t openDoor) {
  AddCommand(walk::ChangeMapRouteCommand(walk::ThePlayer()->MapIndexOf(map), ax, ay, openDoor));
}

void Merchant::InsertCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                           int32_t openDoor) {
  walk::Insert(*this,
               walk::ChangeMapRouteCommand(walk::ThePlayer()->MapIndexOf(map), ax, ay, openDoor));
}

void Merchant::InsertCommandChangeMapUpperRoom(int32_t openDoor) {
  walk::Insert(*this, Command({SCR_CHANGE_MAP_UPPER_ROOM, 0, 0, 0, static_cast<int8_t>(openDoor)}));
}

void Merchant::AddCommandChangeMapDownRoom() { AddCommand(Blank(SCR_CHANGE_MAP_DOWN_ROOM, 4)); }

void Merchant::InsertCommandChangeMapDownRoom() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DOWN_ROOM, 4));
}

void Merchant::AddCommandChangeMapDeckToRoom() {
  AddCommand(Blank(SCR_CHANGE_MAP_DECK_TO_ROOM, 2));
}

void Merchant::InsertCommandChangeMapDeckToRoom() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DECK_TO_ROOM, 2));
}

void Merchant::InsertCommandChangeMapWharfToDeck() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_WHARF_TO_DECK, 4));
}

void Merchant::AddCommandStairwayFrontDown(int32_t ax, int32_t ay) {
  AddCommand(Command({SCR_STAIRWAY_FRONT_DOWN, 0, ax, ay}));
}

void Merchant::InsertCommandStairwayFrontDown(int32_t ax, int32_t ay) {
  walk::Insert(*this, Command({SCR_STAIRWAY_FRONT_DOWN, 0, ax, ay}));
}

// ---- the visit ----

void Merchant::AddCommandVisitQueue(int32_t level, int32_t ax, int32_t ay) {
  AddCommand(Command({SCR_VISIT_QUEUE, level, ax, ay}));
}

void Merchant::AddCommandVisitQueueWait() { AddCommand(Command({SCR_VISIT_QUEUE_WAIT})); }

void Merchant::AddCommandVisitAction() { AddCommand(Blank(SCR_VISIT_ACTION, VISIT_ACTION_LENGTH)); }

void Merchant::AddCommandGoVisitPos() { AddCommand(Command({SCR_GO_VISIT_POS})); }

}  // namespace marrowtide::game
