// Money and its income and expense table, and the bounds of stamina.

#include <algorithm>

#include "game/ids/fleet_rank.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/io/property.h"

namespace marrowtide::game {

using main::AppData;

namespace {

constexpr int32_t INCOME = 0;
constexpr int32_t EXPENSE = 1;

}  // namespace

void Player::AddMoney(int32_t type, int64_t val) {
  money_->Add(val);
  // Once the ending flag is set the record stands still, though the balance goes on changing.
  if (!CheckEventFlag(FLAG_ENDING)) {
    Ptr<selka::tessel::util::Property> sys = AppData::GetInstance()->sysSave_;
    // Compared after the booking, so the new balance counts. An equal balance leaves the earlier
    // holder's name in place.
    if (sys->lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE] < money_->Get()) {
      sys->strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME] = saveName_;
      sys->lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE] = money_->Get();
    }
  }
  // Both rows take every booking alike.
  if (moneyTable_.IsNull() || type < 0 || type >= MONEY_TYPE_END) return;
  // Expenses are stored as positive amounts: a booking of -300 adds 300 to the EXPENSE column of
  // both rows.
  const int32_t side = val < 0 ? EXPENSE : INCOME;
  const int64_t amount = val < 0 ? -val : val;
  moneyTable_[type][0][side] += amount;
  moneyTable_[type][1][side] += amount;
}

int64_t Player::GetMoney() { return money_->Get(); }

int32_t Player::GetTakeMedal() { return researchPoint_[POINT_MEDAL]->Get(); }

int32_t Player::GetStaminaMax() {
  // The division drops the remainder, so every third rank raises the maximum by one: rank 7 adds
  // 2, as rank 6 does.
  return static_cast<int32_t>(stamina_[STAMINA_RANK]->Get() / 3 + stamina_[STAMINA_EX_ADD]->Get() +
                              main::FleetRank::BASE_STAMINA);
}

int64_t Player::GetStaminaLvExp(int32_t Lv) { return main::FleetRank::NeededExp(Lv); }

}  // namespace marrowtide::game
