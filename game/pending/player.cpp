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
void Player::AddReserveCasketNormal(const Array<int32_t>&) {
  NotBuilt("Player::AddReserveCasketNormal");
}
void Player::AddReserveCasketBattle(const Array<Ref<Object>>&) {
  NotBuilt("Player::AddReserveCasketBattle");
}
void Player::AddReserveCasketEgg(Ptr<Egg>) { NotBuilt("Player::AddReserveCasketEgg"); }
void Player::RemoveReserveCasket() { NotBuilt("Player::RemoveReserveCasket"); }
bool Player::ProReserveCasket(const Array<int32_t>&, int32_t, Ptr<java::util::Vector<Crew>>) {
  NotBuilt("Player::ProReserveCasket");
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
bool Player::AddAnalyzeItem(int32_t, int32_t) { NotBuilt("Player::AddAnalyzeItem"); }
bool Player::AddAnalyzeItem(int32_t, int32_t, int32_t) { NotBuilt("Player::AddAnalyzeItem"); }
bool Player::AddWarehouseEgg(Ptr<Egg>) { NotBuilt("Player::AddWarehouseEgg"); }
int32_t Player::GetWarehouseItemNum() { NotBuilt("Player::GetWarehouseItemNum"); }
int32_t Player::GetWarehouseAnalyzeNum() { NotBuilt("Player::GetWarehouseAnalyzeNum"); }
int32_t Player::GetWarehouseEggNum() { NotBuilt("Player::GetWarehouseEggNum"); }
bool Player::IsWarehouseMax() { NotBuilt("Player::IsWarehouseMax"); }
int32_t Player::GetPrisonCrewNum() { NotBuilt("Player::GetPrisonCrewNum"); }
bool Player::IsPrisonMax() { NotBuilt("Player::IsPrisonMax"); }
int32_t Player::GetItemMaxNum() { NotBuilt("Player::GetItemMaxNum"); }
int32_t Player::GetEquipMaxNum() { NotBuilt("Player::GetEquipMaxNum"); }
void Player::DrawParamUpEffect(Ptr<selka::tessel::ui::Graphics>, Ptr<map::ShipInMap>, int32_t,
                               int32_t) {
  NotBuilt("Player::DrawParamUpEffect");
}
void Player::AddAnalyzeTelop(int32_t, int32_t, int32_t, int32_t,
                             Ptr<java::util::Vector<Array<int32_t>>>) {
  NotBuilt("Player::AddAnalyzeTelop");
}
void Player::UpdateAnalyzeTelop() { NotBuilt("Player::UpdateAnalyzeTelop"); }
void Player::DrawAnalyzeTelop(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("Player::DrawAnalyzeTelop");
}
void Player::AddBattleLog(Ptr<Crew>, int32_t, int32_t, int32_t) {
  NotBuilt("Player::AddBattleLog");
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
void Player::AddEvent(int32_t, Ptr<Object>) { NotBuilt("Player::AddEvent"); }
bool Player::ProEvent(Ptr<form::GameForm>) { NotBuilt("Player::ProEvent"); }
void Player::SailingChangeState(int32_t) { NotBuilt("Player::SailingChangeState"); }
bool Player::ProSailing() { NotBuilt("Player::ProSailing"); }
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
Ref<java::util::Vector<data::Campaign>> Player::GetActiveCampaign() {
  NotBuilt("Player::GetActiveCampaign");
}
bool Player::_AddAnalyzeItem(int32_t, int32_t) { NotBuilt("Player::_AddAnalyzeItem"); }

}  // namespace marrowtide::game
