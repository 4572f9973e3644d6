// The command records a field fighter works off: each builder makes one record, command id
// first, and queues it at the end (behind the running command while one runs) or at the head.

#include <algorithm>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/battle/search_fighter/dead_record.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// A move at normal speed, in tenths.
constexpr int32_t NORMAL_SPEED_MUL = 10;
// A stun lasts this many ticks per 200 HP of maximum, between one and five steps.
constexpr int32_t STAN_TICKS_PER_STEP = 20;
constexpr int32_t STAN_HP_PER_STEP = 200;
constexpr int32_t STAN_HP_CAP = 1200;
constexpr int32_t STAN_MAX_STEPS = 5;

// A wait between actions, 80 to 120 per cent of the nominal one.
int32_t ActWait() { return Lib::GetRatioValue(SearchFighter::SEARCH_NEXT_ACT_FRAME, 80, 120); }

// A record of `length` elements, the id first and the rest 0.
Array<int32_t> Record(int32_t id, int32_t length) {
  Array<int32_t> record(length);
  record[0] = id;
  return record;
}

}  // namespace

void SearchFighter::AddCommandMove(int32_t x, int32_t y) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE, x, y, NORMAL_SPEED_MUL}));
}

void SearchFighter::InsertCommandMove(int32_t x, int32_t y, int32_t mul) {
  script_->InsertElementAt(Array<int32_t>::Of({SCR_MOVE, x, y, mul}), 0);
}

void SearchFighter::AddCommandAction(int32_t skillID) {
  AddCommand(Array<int32_t>::Of({SCR_ACTION, ActWait(), skillID}));
}

void SearchFighter::AddCommandAttack(int32_t skillID) {
  Array<int32_t> record = Record(SCR_ATTACK, 8);
  record[2] = -1;
  record[7] = skillID;
  AddCommand(record);
}

void SearchFighter::InsertCommandStan() {
  const int32_t maxHP = GetParam(main::AppData::PARAM_HP);
  const int32_t steps = maxHP < STAN_HP_CAP ? maxHP / STAN_HP_PER_STEP : STAN_MAX_STEPS;
  InsertCommandStan(STAN_TICKS_PER_STEP * std::max(1, steps));
}

void SearchFighter::InsertCommandStan(int32_t wait) {
  script_->InsertElementAt(Array<int32_t>::Of({SCR_STAN, wait}), 0);
}

void SearchFighter::AddCommandIsDead(int32_t capRatio, int8_t fisherman) {
  AddCommand(Array<int32_t>::Of({SCR_IS_DEAD, capRatio, fisherman}));
}

void SearchFighter::AddCommandDeadEffect(int32_t capRatio, int32_t fisherman) {
  using Dead = search_fighter::DeadRecord;
  Array<int32_t> record = Record(SCR_DEAD_EFFECT, Dead::LENGTH);
  record[Dead::BODY] = 1;
  record[Dead::CAPTURE] = capRatio;
  record[Dead::FISHERMAN] = fisherman;
  AddCommand(record);
}

void SearchFighter::AddCommandMagic(int32_t skillID) {
  AddCommand(Array<int32_t>::Of({SCR_MAGIC, skillID, 0}));
}

void SearchFighter::AddCommandNoActWait() {
  AddCommand(Array<int32_t>::Of({SCR_NO_ACT_WAIT, ActWait()}));
}

void SearchFighter::InsertCommandGuard() {
  script_->InsertElementAt(Array<int32_t>::Of({SCR_GUARD, 0}), 0);
}

void SearchFighter::AddCommandJoy() { AddCommand(Array<int32_t>::Of({SCR_JOY, 0})); }

void SearchFighter::AddCommandCannonWait() {
  AddCommand(Array<int32_t>::Of({SCR_CANNON_WAIT, ActWait()}));
}

void SearchFighter::AddCommandCannonFire() { AddCommand(Record(SCR_CANNON_FIRE, 5)); }

void SearchFighter::InsertCommandCommandEffect(bool joy, bool icon) {
  script_->InsertElementAt(
      Array<int32_t>::Of({SCR_COMMAND_EFFECT, joy ? 0 : 1, 0, 0, icon ? 1 : 0}), 0);
}

}  // namespace marrowtide::game
