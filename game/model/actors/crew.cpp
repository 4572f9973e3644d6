#include "game/model/actors/crew.h"

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;

namespace {

// The weights of racial levels 0 to 4 for a new monster, a row for every nine levels of it.
constexpr int32_t RACIAL_WEIGHTS[11][5] = {
    {90, 10, 0, 0, 0},  {40, 40, 5, 0, 0},  {20, 60, 10, 0, 0}, {5, 70, 18, 2, 0},
    {0, 60, 25, 10, 0}, {0, 20, 30, 10, 0}, {0, 10, 40, 15, 5}, {0, 5, 50, 20, 5},
    {0, 5, 50, 30, 5},  {0, 0, 50, 40, 10}, {0, 0, 50, 40, 15},
};
constexpr int32_t RACIAL_LV_TOP = 4;

// The body sheets of the four motions: a person's, then a monster's.
constexpr int32_t PERSON_MOTION_SEB[] = {5, 20, 28, 26};
constexpr int32_t MONSTER_MOTION_SEB[] = {2, 9, 11, 12};

// Below this ratio of HP or SP a member counts as dying or short of SP.
constexpr int32_t LOW_RATIO = 21;

}  // namespace

Crew::Crew(int32_t type)
    : type_(type),
      name_(u""),
      addParam_(AppData::PARAM_END),
      knowExp_(AppData::KNOW_END),
      knowLv_(AppData::KNOW_END) {}

String Crew::GetName() { return name_; }
void Crew::SetName(const String& name) { name_ = name; }
int32_t Crew::GetLv() { return lv_; }

bool Crew::HasWalker() { return human_ != nullptr; }

// The walker that carries the member keeps a copy of its kind (Human::SetCrew), so a change of
// the kind must reach every walker whose crew_ is this member. Only one can be such a walker: a
// member's kind changes after it is made only as its record is read (LoadBase), and every
// record is read into a member just made, which no walker names yet but the one that reads it
// (Human::Load sets its crew_ first and passes itself, which becomes human_). Any other walker
// that names a member took it with SetCrew, which copied the kind as it then was; the kind has
// not changed since. So telling human_, when it names this member, is enough.
void Crew::SetType(int32_t type) {
  type_ = type;
  Ptr<Human> walker = human_.Get();
  if (walker != nullptr && walker->GetCrew().Get() == this) walker->SetCrew(Ptr<Crew>(this));
}

// --- Knowledge ---

int32_t Crew::GetKnowLvExp(int32_t type) { return knowLv_[type] * 1000 + 1000; }

bool Crew::IsKnowLvMax(int32_t type) {
  if (type != data::ItemData::ALL_KNOW_TYPE) return knowLv_[type] >= KNOW_LV_MAX;
  for (int32_t lv : knowLv_) {
    if (lv < KNOW_LV_MAX) return false;
  }
  return true;
}

// Points go in one at a time, since each level needs more than the last; what a kind gains past
// its top level is lost.
void Crew::AddKnowExp(int32_t type, int32_t value) {
  if (IsKnowLvMax(type)) {
    knowExp_[type] = 0;
    return;
  }
  for (int32_t i = 0; i < value; ++i) {
    knowExp_[type] += 1;
    if (knowExp_[type] < GetKnowLvExp(type)) continue;
    knowExp_[type] = 0;
    knowLv_[type] += 1;
    if (knowLv_[type] >= KNOW_LV_MAX) {
      knowLv_[type] = KNOW_LV_MAX;
      return;
    }
  }
}

// --- Racial and leader level ---

// A level of weight w is kept with chance (w + 1) / 101 once drawn, so the levels of a row come
// out in proportion to their weights plus one; a weight of 0 is never drawn.
int32_t Crew::GetRacialLv(int32_t areaLv) {
  const int32_t row = std::min(IntDiv(areaLv, 9), 10);
  const int32_t* weights = RACIAL_WEIGHTS[std::max(row, 0)];
  while (true) {
    const int32_t lv = Lib::Random(5);
    if (weights[lv] < 1) continue;
    const int32_t roll = Lib::Random(101);
    if (roll <= weights[lv]) return lv;
  }
}

int32_t Crew::GetReaderLv() { return racialLv_ + 1; }
bool Crew::IsReaderLvMax() { return GetReaderLv() > RACIAL_LV_TOP; }

// A monster's limits grow with its racial level; speed and wisdom do not.
void Crew::AddReaderLv() {
  racialLv_ += 1;
  if (racialLv_ > RACIAL_LV_TOP) {
    racialLv_ = RACIAL_LV_TOP;
    return;
  }
  if (!Is<Monster>(Ptr<Crew>(this))) return;
  Ptr<Monster> monster = Cast<Monster>(Ptr<Crew>(this));
  const Array<Array<int32_t>> limits = monster->GetModel()->param_;
  for (int32_t i = 0; i < monster->param_.Length(); ++i) {
    if (i == AppData::PARAM_SPD || i == AppData::PARAM_WISE) continue;
    monster->param_[i][Monster::PARAM_LIMIT] += IntDiv(limits[i][1] * 12, 100);
  }
}

// --- Battle values and work ---

void Crew::AddBattleHP(int32_t value) {
  battleHP_ = std::max(0, battleHP_ + value);
  battleHP_ = std::min(battleHP_, GetParam(AppData::PARAM_HP));
}

void Crew::AddDamage(int32_t damage) {
  battleHP_ = std::max(0, battleHP_ - damage);
  battleHP_ = std::min(battleHP_, GetParam(AppData::PARAM_HP));
}

void Crew::AddBattleSP(int32_t value) {
  battleSP_ = std::max(0, battleSP_ + value);
  battleSP_ = std::min(battleSP_, GetParam(AppData::PARAM_SP));
}

void Crew::UseBattleSP(int32_t value) { battleSP_ = std::max(0, battleSP_ - value); }

void Crew::UseWorkPow(int32_t pow) {
  workPow_ = std::max(0, workPow_ - pow);
  workPow_ = std::min(workPow_, GetWorkPowMax());
}

bool Crew::IsDead() { return battleHP_ < 1; }
int32_t Crew::GetHPRatio() { return Lib::GetRatio(battleHP_, GetParam(AppData::PARAM_HP)); }
int32_t Crew::GetMPRatio() { return Lib::GetRatio(battleSP_, GetParam(AppData::PARAM_SP)); }
bool Crew::IsDying() { return GetHPRatio() < LOW_RATIO; }
bool Crew::IsFewMP() { return GetMPRatio() < LOW_RATIO; }
bool Crew::IsHPMax() { return GetHPRatio() > 99; }
bool Crew::IsRequestRecovery() {
  return GetHPRatio() != 100 || GetMPRatio() != 100 || workPow_ < 1;
}
int32_t Crew::GetHPMax() { return GetParam(AppData::PARAM_HP); }
int32_t Crew::GetMPMax() { return GetParam(AppData::PARAM_SP); }

// --- Parameters and level ---

void Crew::AddParam(int32_t type, int32_t value) {
  addParam_[type] = std::max(0, addParam_[type] + value);
}
int32_t Crew::GetAddParam(int32_t type) { return addParam_[type]; }
bool Crew::IsLvMax() { return lv_ >= GetLvMax(); }

// --- Motions ---

int32_t Crew::GetMotionToSeb(int32_t motion) {
  if (motion < MOTION_WALK || motion > MOTION_JOY_JUMP) return -1;
  if (type_ == TYPE_HUMAN) return PERSON_MOTION_SEB[motion];
  if (type_ == TYPE_MONSTER) return MONSTER_MOTION_SEB[motion];
  return -1;
}

void Crew::DrawSearch(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t motion,
                      int32_t frame) {
  Draw(g, x, y, 0, GetMotionToSeb(motion), frame);
}

}  // namespace marrowtide::game
