// The builders of the walker's commands: each makes one command and queues it behind the running
// one (or at the end), or, for the Insert forms, in front of the queue.

#include "game/ext/cache_array.h"
#include "game/model/actors/human.h"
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

}  // namespace

// ---- movement and map changes ----

void Human::AddCommandMove(int32_t x, int32_t y, int32_t rapid) {
  walk::AddMove(*this, x, y, rapid, true);
}

void Human::AddCommandMove(const Array<int32_t>& pos, int32_t rapid) {
  walk::AddMove(*this, pos[0], pos[1], rapid, false);
}

void Human::InsertCommandMove(int32_t x, int32_t y) {
  walk::Insert(*this, walk::MoveCommand(x, y, 0));
}

void Human::AddCommandMoveStep(int32_t x, int32_t y, int32_t rapid, int32_t side) {
  AddCommand(walk::MoveStepCommand(x, y, rapid, side));
}

void Human::AddCommandMoveStep(const Array<int32_t>& pos, int32_t side) {
  AddCommand(walk::MoveStepCommand(pos[0], pos[1], 0, side));
}

void Human::AddCommandMoveRoute(int32_t x, int32_t y, int32_t rapid, int32_t offset) {
  AddCommand(walk::MoveRouteCommand(x, y, rapid, offset));
}

void Human::AddCommandMoveRoute(const Array<int32_t>& pos, int32_t rapid, int32_t offset) {
  AddCommand(walk::MoveRouteCommand(pos[0], pos[1], rapid, offset));
}

void Human::InsertCommandMoveRoute(int32_t x, int32_t y) {
  walk::Insert(*this, walk::MoveRouteCommand(x, y, 0, 0));
}

void Human::AddCommandRotate(int32_t dir) { AddCommand(Command({SCR_ROTATE, dir, 0})); }

void Human::AddCommandState(int32_t state, int32_t init) {
  AddCommand(Command({SCR_STATE, state, init}));
}

void Human::AddCommandRemove() { AddCommand(Command({SCR_REMOVE})); }

void Human::AddCommandWait(int32_t wait, int32_t stopAnimation) {
  AddCommand(Command({SCR_WAIT, wait, stopAnimation}));
}

void Human::InsertCommandwait(int32_t wait) { walk::Insert(*this, Command({SCR_WAIT, wait, 1})); }

void Human::AddCommandAnimation(int32_t seb, int32_t frame, int32_t count) {
  AddCommand(Command({SCR_ANIMATION, seb, frame, count}));
}

void Human::AddCommandFukidashi(int32_t fukidashiNo, int32_t time) {
  AddCommand(Command({SCR_FUKIDASHI, fukidashiNo, time}));
}

void Human::AddCommandHide(int32_t flag) {
  AddCommand(Command({SCR_HIDE, static_cast<int8_t>(flag)}));
}

void Human::InsertCommandMoveMargin(int32_t x, int32_t y, int32_t margin) {
  walk::Insert(*this, Command({SCR_MOVE_MARGIN, x, y, 0, margin}));
}

void Human::AddCommandChangeMapDeckToWharf() { AddCommand(Blank(SCR_CHANGE_MAP_DECK_TO_WHARF, 4)); }

void Human::InsertChangeMapDeckToWharf() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DECK_TO_WHARF, 4));
}

void Human::AddCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                     int32_t openDoor) {
  AddCommand(walk::ChangeMapRouteCommand(walk::ThePlayer()->MapIndexOf(map), ax, ay, openDoor));
}

void Human::InsertCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                        int32_t openDoor) {
  walk::Insert(*this,
               walk::ChangeMapRouteCommand(walk::ThePlayer()->MapIndexOf(map), ax, ay, openDoor));
}

void Human::InsertCommandChangeMapUpperRoom(int32_t openDoor) {
  walk::Insert(*this, Command({SCR_CHANGE_MAP_UPPER_ROOM, 0, 0, 0, static_cast<int8_t>(openDoor)}));
}

void Human::AddCommandChangeMapDownRoom() { AddCommand(Blank(SCR_CHANGE_MAP_DOWN_ROOM, 4)); }

void Human::InsertCommandChangeMapDownRoom() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DOWN_ROOM, 4));
}

void Human::AddCommandChangeMapDeckToRoom() { AddCommand(Blank(SCR_CHANGE_MAP_DECK_TO_ROOM, 2)); }

void Human::InsertCommandChangeMapDeckToRoom() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_DECK_TO_ROOM, 2));
}

void Human::InsertCommandChangeMapWharfToDeck() {
  walk::Insert(*this, Blank(SCR_CHANGE_MAP_WHARF_TO_DECK, 4));
}

void Human::AddCommandStairwayFrontDown(int32_t ax, int32_t ay) {
  AddCommand(Command({SCR_STAIRWAY_FRONT_DOWN, 0, ax, ay}));
}

void Human::InsertCommandStairwayFrontDown(int32_t ax, int32_t ay) {
  walk::Insert(*this, Command({SCR_STAIRWAY_FRONT_DOWN, 0, ax, ay}));
}

// ---- work, visits, expeditions and shops ----

void Human::AddCommandVisitQueue(int32_t level, int32_t ax, int32_t ay) {
  AddCommand(Command({SCR_VISIT_QUEUE, level, ax, ay}));
}

void Human::AddCommandVisitQueueWait() { AddCommand(Command({SCR_VISIT_QUEUE_WAIT})); }

void Human::AddCommandVisitAction() {
  shopGoods_ = nullptr;
  AddCommand(Blank(SCR_VISIT_ACTION, VISIT_VALUE_END));
}

void Human::AddCommandGoVisitPos() { AddCommand(Command({SCR_GO_VISIT_POS})); }

void Human::AddCommandRestHouse() { AddCommand(Blank(SCR_REST_HOUSE, 8)); }

void Human::AddCommandBuild() { AddCommand(Blank(SCR_BUILD, 3)); }

void Human::AddCommandSearchHouse() { AddCommand(Blank(SCR_SEARCH_HOUSE, 3)); }

void Human::AddCommandCatchItem() { AddCommand(Command({SCR_CATCH_ITEM})); }

void Human::AddCommandWarehouseAddItem(int32_t ax, int32_t ay) {
  AddCommand(Command({SCR_WAREHOUSE_ADD_ITEM, ax, ay}));
}

void Human::AddCommandThrowAwayItem() { AddCommand(Blank(SCR_THROW_AWAY_ITEM, 3)); }

// The motion marker (element 3) starts set.
void Human::AddCommandGetDropItem() {
  AddCommand(Command({SCR_GET_DROP_ITEM, 0, 0, 1, 0, 0, 0, 0}));
}

void Human::AddCommandPrizonAdd(int32_t ax, int32_t ay) {
  AddCommand(Command({SCR_PRIZON_ADD, ax, ay}));
}

void Human::AddCommandGoDeckBattle() { AddCommand(Blank(SCR_GO_DECK_BATTLE, 2)); }

void Human::AddCommandSearchMeeting() { AddCommand(Command({SCR_SEARCH_MEETING})); }

void Human::AddCommandSearchArraive() { AddCommand(Command({SCR_SEARCH_ARRAIVE})); }

void Human::AddCommandSearchGoLeader() { AddCommand(Command({SCR_SEARCH_GO_LEADER})); }

void Human::AddCommandSearchGoPort() { AddCommand(Command({SCR_SEARCH_GO_PORT})); }

void Human::AddCommandSearchPortMeeting() { AddCommand(Command({SCR_SEARCH_PORT_MEETING})); }

// The motion marker (element 5) starts set.
void Human::AddCommandWharfShop(int32_t areaID) {
  AddCommand(Command({SCR_WHARF_SHOP, areaID, 0, 0, 0, 1, 0, 0, 0}));
}

void Human::InsertCommandMerchantShop() {
  ClearCatchHumanID();
  walk::Insert(*this, Blank(SCR_MERCHANT_SHOP, 4));
}

}  // namespace marrowtide::game
