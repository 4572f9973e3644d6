// The builder of the merchant's own command, the purchase at a shop's counter. Its walking
// commands and the queue at the shop are the walking figure's, by the walkers' numbers.

#include "game/model/actors/merchant.h"

namespace marrowtide::game {

namespace {

// The purchase's elements: step, (unused), tick counter, price, experience, goods.
constexpr int32_t VISIT_ACTION_LENGTH = 7;

}  // namespace

void Merchant::AddCommandVisitAction() {
  Array<int32_t> command(VISIT_ACTION_LENGTH);
  command[0] = SCR_VISIT_ACTION;
  AddCommand(command);
}

}  // namespace marrowtide::game
