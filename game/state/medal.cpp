// The player's medals, as the game's screens and rules see them: the wallet's balance, additions
// and spending under the game's own log kinds. A change made while another screen covers the
// game screen redraws everything, so that the balance shown follows at once.

#include "game/data/player_facts.h"
#include "game/state/app_data.h"
#include "game/state/field_screen.h"
#include "game/state/service_hooks.h"
#include "library/app/form/form_manager_base.h"

namespace marrowtide::main {

using selka::tessel::form::FormManagerBase;

namespace {

// The game's medal reasons 1 to 7 are the wallet's kinds one higher; every other reason is play.
constexpr int32_t FIRST_SHIFTED_REASON = 1;
constexpr int32_t LAST_SHIFTED_REASON = 7;

}  // namespace

int32_t AppData::ConvCoinType(int32_t logType) {
  if (logType >= FIRST_SHIFTED_REASON && logType <= LAST_SHIFTED_REASON) return logType + 1;
  return LOGTYPE_GAME;
}

void AppData::MedalRefresh() {
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  if (manager == nullptr || frmGame_ == nullptr) return;
  if (manager->GetTopForm() == frmGame_) return;
  FieldScreen::Of(frmGame_)->ResetOffscreen();
  manager->DrawAllForms();
}

int64_t AppData::GetMedal() {
  return ServiceHooks::Call(ServiceHooks::Get().medals, "ServiceHooks::medals");
}

int64_t AppData::AddMedal(int32_t add, Ptr<system::billing::ui::BillingItem> item, int32_t logType,
                          const Array<int32_t>& logParams) {
  ServiceHooks::Call(ServiceHooks::Get().addMedals, "ServiceHooks::addMedals", add, item, logType,
                     logParams);
  MedalRefresh();
  return GetMedal();
}

int64_t AppData::AddMedal(int32_t add, int32_t logType, const Array<int32_t>& logParams) {
  return AddMedal(add, nullptr, ConvCoinType(logType), logParams);
}

int64_t AppData::AddMedal(int32_t add, Ptr<system::billing::ui::BillingItem> item) {
  return AddMedal(add, item, item != nullptr ? LOGTYPE_SHOP : LOGTYPE_GAME, Array<int32_t>(0));
}

int64_t AppData::SubMedal(int32_t sub, int32_t logType, const Array<int32_t>& logParams) {
  ServiceHooks::Call(ServiceHooks::Get().spendMedals, "ServiceHooks::spendMedals", sub,
                     ConvCoinType(logType), logParams);
  MedalRefresh();
  return GetMedal();
}

int64_t AppData::GetOldMedalNum() {
  const Ptr<data::PlayerFacts> player = GetPlayer();
  return int64_t{player->GetMedalBank()} + player->GetTakeMedal();
}

int64_t AppData::SubTicket(int32_t sub, int32_t addType) {
  if (player_ == nullptr) return 0;
  const Ptr<data::PlayerFacts> player = GetPlayer();
  player->AddMedal(addType, -sub);
  MedalRefresh();
  return player->GetMedalNum();
}

int64_t AppData::GetTicketNum() { return player_ == nullptr ? 0 : GetMedal(); }

}  // namespace marrowtide::main
