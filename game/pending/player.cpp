// The bodies of what the rest of the game calls of the player before it is built.

#include "game/model/player/player.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using FarmEntry = Player::FarmEntry;

void Player::DrawReserveCasket(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t,
                               const Array<int32_t>&) {
  NotBuilt("Player::DrawReserveCasket");
}
void Player::DrawGetCasketBox(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t, bool) {
  NotBuilt("Player::DrawGetCasketBox");
}
void Player::DrawGetCasketBox(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                              int32_t) {
  NotBuilt("Player::DrawGetCasketBox");
}
void Player::DrawParamUpEffect(Ptr<selka::tessel::ui::Graphics>, Ptr<map::ShipInMap>, int32_t,
                               int32_t) {
  NotBuilt("Player::DrawParamUpEffect");
}

}  // namespace marrowtide::game
