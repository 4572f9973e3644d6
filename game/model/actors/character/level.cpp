// A person's level on its job's curve, and what it is worth: the bounty and the prices of the
// prison, the recruiting medals and the veteran's cost; what it leaves behind when it goes, and
// what it does at the analysis facilities and at work.

#include <algorithm>

#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::EquipData;
using data::Job;
using data::WeeklyBonus;
using ext::util::Lib;
using main::AppData;

namespace {

constexpr int32_t DEFAULT_PRIZE_MONEY = 1000;
// The curve of a level past this one no longer fits in 32 bits; no job comes near it.
constexpr int32_t LV_SEARCH_TOP = 3000;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

bool WeeklyBonusOn(int32_t type) {
  Ptr<Player> player = ThePlayer();
  return player != nullptr && player->CheckWeeklyBonus(type);
}

// What a received person's masteries amount to: the full rounds of every job and the round in
// progress.
struct MasterRounds {
  int32_t all;
  int32_t jobs;
  int32_t round;
};

MasterRounds RoundsOf(int32_t all) {
  const int32_t jobs = AppData::GetInstance()->jobList_.Length();
  return MasterRounds{all, jobs, jobs == 0 ? 0 : (all - 1) / jobs};
}

}  // namespace

// --- Level and experience ---

int32_t Character::GetLvMax() { return GetJob()->masterLv_; }
int32_t Character::GetLvExp(int32_t lv) { return GetJob()->GetLvExp(lv); }

int32_t Character::GetExpLv() {
  // The curve saturates, so the count also stops where a level needs no more than the last.
  int32_t lv = 1;
  while (lv < LV_SEARCH_TOP && exp_ >= GetLvExp(lv + 1) && GetLvExp(lv + 1) > GetLvExp(lv)) ++lv;
  return lv;
}

int32_t Character::AddExp(int32_t exp) {
  const int32_t cap = GetLvMax();
  if (lv_ >= cap) {
    exp_ = GetLvExp(cap);
    lv_ = cap;
    return 0;
  }
  exp_ = static_cast<int32_t>(std::min<int64_t>(int64_t{exp_} + exp, Job::LV_EXP_MAX));
  const int32_t reached = GetExpLv();
  if (reached <= lv_) return 0;
  const int32_t gained = reached - lv_;
  lv_ = reached;
  return gained;
}

int32_t Character::GetNextExpRatio() {
  if (lv_ >= GetLvMax()) return 100;
  return Lib::GetRatio(exp_ - GetLvExp(lv_), GetLvExp(lv_ + 1) - GetLvExp(lv_));
}

int32_t Character::GetNextExp() {
  if (lv_ >= GetLvMax()) return 0;
  return GetLvExp(lv_ + 1) - exp_;
}

// --- Prices and costs ---

int64_t Character::GetPrizeMoney() {
  if (isNetBattler_ != 0) {
    Ptr<data::CharModel> model = GetModel();
    int64_t p = model == nullptr ? DEFAULT_PRIZE_MONEY : model->prizeMoney_;
    for (const int32_t v : param_) p += v;
    return p * (lv_ / 50 + 100) / 100;
  }
  int32_t s = 0;
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) s += GetParam(i);
  const MasterRounds m = RoundsOf(jobMasterAllCount_);
  const int32_t extra = m.all > m.jobs ? GetAllMasterJobPoint(m.round, 1.0f, 0.2f, true) : 0;
  const int32_t mastered = GetMasterJobPoint(m.round == 0 ? 1.0f : 0.2f, true);
  const int64_t e = int64_t{GetJob()->masterNum_} * 1000 + 1000 + extra + int64_t{2} * s + mastered;
  const float lead = static_cast<float>(GetReaderLv() * 0.1);
  return e + static_cast<int64_t>(lead * static_cast<float>(e));
}

int64_t Character::GetPrizePrice() { return GetPrizeMoney() / 2; }

int64_t Character::GetPrizeFriendPrice() {
  int64_t c = (GetPrizeMoney() / 2) * (racialLv_ + 1);
  Ptr<Player> player = ThePlayer();
  const int32_t sale = player == nullptr ? 0 : player->GetCharPrizeSaleRatio();
  if (sale > 0) c = c * (100 - sale) / 100;
  return std::max<int64_t>(c, 5);
}

int32_t Character::GetFriendMedalCost() {
  const Array<int32_t>& costs = friendMedalCost();
  const int32_t base =
      racialLv_ >= 0 && racialLv_ < costs.Length() ? costs[racialLv_] : costs[costs.Length() - 1];
  const int32_t all = jobMasterAllCount_;
  if (isNetBattler_ != 0) return std::clamp(base + all / 2, 0, 999);
  int32_t s = 0;
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) s += GetParam(i);
  const MasterRounds m = RoundsOf(all);
  const int32_t c = m.all > m.jobs ? GetAllMasterJobPoint(m.round, 1.2f, 1.0f, false) / 100 : 0;
  const int32_t d = GetMasterJobPoint(m.round == 0 ? 1.2f : 1.0f, false) / 100;
  const int32_t cost = base + c + d + (GetJob()->masterNum_ + 1) / 3 + s / 200 + all / 4;
  return std::clamp(cost, 1, 9999);
}

int32_t Character::GetOldCrewCost() {
  const int32_t n = std::min(jobMasterAllCount_ + 20, 500);
  const int32_t off = WeeklyBonusOn(WeeklyBonus::TYPE_BAR_SALE) ? 90 : 80;
  return std::max(n - n * off / 100, 2);
}

// --- Leaving, analysis, work ---

void Character::GoodBye() {
  if (equip_.IsNull()) return;
  for (int32_t i = 0; i < equip_.Length(); ++i) {
    Ptr<EquipData> piece = GetEquip(i);
    if (piece != nullptr) piece->Add(1);
  }
}

int32_t Character::GoodByePow() {
  Ptr<data::CharModel> model = GetModel();
  if (model == nullptr) return 1;
  return std::max(model->prizeMoney_ / 500, 1);
}

int32_t Character::GetAnalyzePow() { return GetParam(AppData::PARAM_WISE) / 20 + 5; }

int32_t Character::GetAnalyzeNum() {
  int32_t n = Lib::GetRand(3, 4);
  if (CheckExSkill(Job::EX_COMPOUND)) n += 2;
  if (WeeklyBonusOn(WeeklyBonus::TYPE_ANALYZE_UP)) n += 1;
  return n;
}

int32_t Character::GetWorkPowMax() { return GetJob()->workCountMax_; }

}  // namespace marrowtide::game
