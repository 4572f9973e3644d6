// The bodies of what the rest of the game calls of the player before it is built.

#include "game/model/player/player.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using FarmEntry = Player::FarmEntry;

bool Player::DrawSearch(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawSearch");
}
bool Player::DrawSailing(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawSailing");
}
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
void Player::DrawAnalyzeTelop(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawAnalyzeTelop");
}
void Player::DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, float, float,
                             int32_t, bool, int32_t, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem");
}
void Player::DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, int32_t,
                             int32_t, int32_t, bool, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem");
}
void Player::DrawAnalyzeItem2(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, float, float,
                              int32_t, bool, int32_t, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem2");
}
void Player::DrawAnalyzeItem2(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, int32_t,
                              int32_t, int32_t, bool, int32_t) {
  NotBuilt("Player::DrawAnalyzeItem2");
}
void Player::DrawSearchBack(Ptr<selka::tessel::ui::Graphics>,
                            Ptr<selka::tessel::ui::ResourceManager>, int32_t, int32_t, int32_t,
                            int32_t, const String&, int32_t) {
  NotBuilt("Player::DrawSearchBack");
}
void Player::DrawSearchBack(Ptr<selka::tessel::ui::Graphics>,
                            Ptr<selka::tessel::ui::ResourceManager>, int32_t, int32_t, int32_t,
                            int32_t, int32_t) {
  NotBuilt("Player::DrawSearchBack");
}
void Player::DrawSelkaPointBox(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawSelkaPointBox");
}

}  // namespace marrowtide::game
