// The calendar of the play-through: login days that turn at 04:00 in the game's zone, the weekly
// bonuses in force on the clock's date, and the cost and speed cuts that the crew's ex-job skills
// give.

#include <algorithm>

#include "game/data/job.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/player/player/internal.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/util/config.h"

namespace marrowtide::game {

using data::Job;
using data::WeeklyBonus;
using ext::util::Lib;
using java::util::JCalendar;
using java::util::Vector;
using main::AppData;

namespace {

using player_detail::MILLIS_PER_SECOND;

constexpr int32_t LOGIN_DAY_HOUR = 4;
// A gap longer than this since the last login day ended skips at least one whole login day.
constexpr int64_t LOGIN_DAY_SECONDS = 86399;
// Follow counts forgive skipped login days; -1 once they are used up.
constexpr int32_t FOLLOW_USED_UP = -1;
// Master rows of the weekly bonuses that are never in force.
constexpr int32_t RETIRED_BONUS_ROW_1 = 13;
constexpr int32_t RETIRED_BONUS_ROW_2 = 16;

// The doctors' cut grows by 5 for each one counted, so a count of 6 reaches the ceiling of 30 and
// a seventh adds nothing.
constexpr int32_t DOCTOR_SALE_PERCENT = 5;
constexpr int32_t DOCTOR_SALE_MAX = 30;
constexpr int32_t SAILOR_SPEED = 2;
constexpr int32_t SAILOR_SPEED_CAP = 8;
constexpr int32_t SAILOR_SPEED_ABOVE_CAP = 10;
constexpr int32_t COST_CUT_MAX = 2;

int64_t ToSeconds(Ptr<JCalendar> c) { return c->GetTimeInMillis() / MILLIS_PER_SECOND; }

// Changes the calendar it is given, so the hour has to be read from it before this call.
void StartOfDay(Ptr<JCalendar> c, int32_t hour) {
  c->Set(JCalendar::HOUR_OF_DAY, hour);
  c->Set(JCalendar::MINUTE, 0);
  c->Set(JCalendar::SECOND, 0);
  c->Set(JCalendar::MILLISECOND, 0);
}

// Year, month and day of `seconds` in the game's zone, as one number.
int64_t DateOf(int64_t seconds) {
  Ref<JCalendar> c = AppData::GetInstance()->GetCalendar(seconds * MILLIS_PER_SECOND);
  const int64_t year = c->Get(JCalendar::YEAR);
  const int64_t month = c->Get(JCalendar::MONTH);
  const int64_t day = c->Get(JCalendar::DAY_OF_MONTH);
  // The month counts from zero here, so 5 March 2024 becomes 20240205; that does no harm while the
  // numbers are only compared with each other.
  return (year * 100 + month) * 100 + day;
}

}  // namespace

// True only when a further login day is counted. The first login, a repeat within the same login
// day and a broken run of days all answer false.
bool Player::LoginBonus() {
  Ptr<AppData> app = AppData::GetInstance();
  if (!isRefresh_) {
    RefreshServerInfo(java::lang::JSystem::CurrentTimeMillis() / MILLIS_PER_SECOND);
    isRefresh_ = true;
  }
  // A login time of zero means none is recorded yet: the count starts at 1.
  if (loginTime_->Get() == 0) {
    loginTime_->Set(GetTime());
    loginDays_->Set(1);
    return false;
  }
  // Seconds left until the 04:00 that ends the last login's day. After a login on Monday at 10:00,
  // Tuesday 03:00 still leaves 3600 and nothing happens; from 04:00 on the value is zero or less.
  const int64_t left = GetNextDay4HourSec(loginTime_->Get());
  if (left >= 1) return false;
  loginTime_->Set(GetTime());

  // One bonus a calendar date, whichever slot is played.
  int64_t& lastCheck = app->sysSave_->lngs[AppData::SYSSAVEL_LOGIN_CHECK_TIME];
  // Login days turn at 04:00 but dates at midnight, so a login counted at 03:00 and another at
  // 05:00 pass the test above and are stopped here.
  if (lastCheck != 0 && DateOf(lastCheck) == DateOf(loginTime_->Get())) return false;
  lastCheck = loginTime_->Get();

  // After a Monday login whose day ended on Tuesday at 04:00, a return on Wednesday at 04:00 is
  // 86400 seconds late, so the whole of Tuesday was missed.
  if (-left > LOGIN_DAY_SECONDS) {
    int32_t& follow = app->save_->ints[AppData::SAVEI_LOGIN_FOLLOW];
    // One return costs one follow, however many days were missed. A count of 2 drops to 1 and the
    // run goes on; a count of 1 drops to 0, is stored as -1 and the days restart at 1.
    follow--;
    if (selka::common::cfg::Config::DEBUG) Lib::Log(u"follow=" + String::FromInt(follow));
    if (follow < 1) {
      follow = FOLLOW_USED_UP;
      loginDays_->Set(1);
      return false;
    }
  }
  loginDays_->Add(1);
  return true;
}

// Takes and returns seconds. 03:59 gives 04:00 of the same date, while 04:00 itself gives 04:00 of
// the next.
int64_t Player::GetNextDay4Hour(int64_t time) {
  Ref<JCalendar> c = AppData::GetInstance()->GetCalendar(time * MILLIS_PER_SECOND);
  if (c->Get(JCalendar::HOUR_OF_DAY) >= LOGIN_DAY_HOUR) c->Add(JCalendar::DATE, 1);
  StartOfDay(c, LOGIN_DAY_HOUR);
  return ToSeconds(c);
}

int64_t Player::GetNextDay4HourSec(int64_t time) { return GetNextDay4Hour(time) - GetTime(); }

int32_t Player::GetRealDate() {
  return AppData::GetInstance()
      ->GetCalendar(GetTime() * MILLIS_PER_SECOND)
      ->Get(JCalendar::DAY_OF_MONTH);
}

// The result is a point in time, not the seconds remaining that GetNextDay4HourSec gives. A day is
// added before the first test, so on a Monday it is the Monday a week later.
int64_t Player::GetNextWeekMondaySec() {
  Ref<JCalendar> c = AppData::GetInstance()->GetCalendar(GetTime() * MILLIS_PER_SECOND);
  do {
    c->Add(JCalendar::DATE, 1);
  } while (c->Get(JCalendar::DAY_OF_WEEK) != JCalendar::MONDAY);
  StartOfDay(c, 0);
  return ToSeconds(c);
}

// Rebuilds the list that CheckWeeklyBonus reads, which stays as it is until the next call here. It
// is emptied first, so missing rows or a zero clock leave no bonus in force.
void Player::RefreshWeeklyBonus() {
  const Array<Ref<WeeklyBonus>>& rows = AppData::GetInstance()->weeklyBonusList_;
  if (weeklyBonusList_ == nullptr) weeklyBonusList_ = New<Vector<WeeklyBonus>>();
  weeklyBonusList_->RemoveAllElements();
  if (rows.IsNull()) return;
  if (GetTime() == 0) {
    for (int32_t i = 0; i < rows.Length(); i++) rows[i]->Unuse();
    return;
  }
  Ref<JCalendar> c = AppData::GetInstance()->GetCalendar(GetTime() * MILLIS_PER_SECOND);
  const int32_t year = c->Get(JCalendar::YEAR);
  // The calendar's months start at zero, hence the added 1.
  const int32_t month = c->Get(JCalendar::MONTH) + 1;
  const int32_t day = c->Get(JCalendar::DAY_OF_MONTH);
  const int32_t week = c->Get(JCalendar::DAY_OF_WEEK);
  for (int32_t i = 0; i < rows.Length(); i++) {
    if (i == RETIRED_BONUS_ROW_1 || i == RETIRED_BONUS_ROW_2) {
      rows[i]->Unuse();
      continue;
    }
    if (rows[i]->Check(year, month, day, week)) weeklyBonusList_->AddElement(rows[i]);
  }
}

bool Player::CheckWeeklyBonus(int32_t type) {
  if (weeklyBonusList_ == nullptr) return false;
  for (int32_t i = 0; i < weeklyBonusList_->Size(); i++) {
    if (weeklyBonusList_->ElementAt(i)->type_ == type) return true;
  }
  return false;
}

int32_t Player::GetCharPrizeSaleRatio() {
  return std::min(DOCTOR_SALE_PERCENT * _getSearchExJobSkillNum(Job::EX_DOCTOR), DOCTOR_SALE_MAX);
}

int32_t Player::GetShipSailorSpeed() {
  const int32_t speed = SAILOR_SPEED * _getSearchExJobSkillNum(Job::EX_SAILOR);
  // A count of 4 gives 8, while 5 or more gives 10.
  return speed > SAILOR_SPEED_CAP ? SAILOR_SPEED_ABOVE_CAP : speed;
}

int32_t Player::GetSubSailingCost() {
  return std::min(_getSearchExJobSkillNum(Job::EX_MATE), COST_CUT_MAX);
}

// Counts within the party itself, passing over crew that are not a Character; no party means no
// cut.
int32_t Player::GetSubQuestcost() {
  Ref<Vector<Human>> party = GetSearceForce(false);
  if (party == nullptr) return 0;
  int32_t adventurers = 0;
  for (int32_t i = 0; i < party->Size(); i++) {
    Ptr<Crew> crew = party->ElementAt(i)->GetCrew();
    if (Is<Character>(crew) && Cast<Character>(crew)->CheckExSkill(Job::EX_ADVENTURER)) {
      adventurers++;
    }
  }
  return std::min(adventurers, COST_CUT_MAX);
}

int32_t Player::GetSubSugorokuCost() {
  return std::min(_getSearchExJobSkillNum(Job::EX_GAMBLER), COST_CUT_MAX);
}

// The crew's cut comes off before the halving, and a paid move never drops below 1. A cost of 7
// with a cut of 2 is 5, halved to 2; a cost of 1 with the same cut falls to -1 and is raised to 1.
int32_t Player::GetSubSailingStamina(int32_t stamina) {
  if (stamina < 1) return 0;
  int32_t cost = stamina - GetSubSailingCost();
  if (CheckWeeklyBonus(WeeklyBonus::TYPE_SHIP_MOVE_STAMINA_HALF)) cost /= 2;
  return std::max(cost, 1);
}

// Same order as for sailing: 10 less a cut of 1 is 9, halved to 4.
int32_t Player::GetSubQuestStamina(int32_t stamina) {
  if (stamina < 1) return 0;
  int32_t cost = stamina - GetSubQuestcost();
  if (CheckWeeklyBonus(WeeklyBonus::TYPE_QUEST_STAMINA_HALF)) cost /= 2;
  return std::max(cost, 1);
}

}  // namespace marrowtide::game
