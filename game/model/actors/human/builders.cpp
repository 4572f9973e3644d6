// The builders of the walker's own commands (work, visits, expeditions and shops): each makes one
// command and queues it behind the running one (or at the end), or, for the Insert form, in front
// of the queue. The walking commands' builders are the walking figure's.

#include "game/ext/cache_array.h"
#include "game/model/actors/human.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"

namespace marrowtide::game {

using walk::Blank;
using walk::Command;

void Human::AddCommandVisitAction() {
  shopGoods_ = nullptr;
  AddCommand(Blank(SCR_VISIT_ACTION, VISIT_VALUE_END));
}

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

void Human::AddCommandGoDeckBattle() {
  deckBattleCalled_ = true;
  AddCommand(Blank(SCR_GO_DECK_BATTLE, 2));
}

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
