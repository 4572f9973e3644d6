// A monster's making and parameters: its own growth lines from the model's base to a randomised
// limit at level 99, raised by its racial level, and the strength an enemy or a nightmare monster
// is given.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/skill.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew/soft_cap.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using data::EnemyModel;
using data::Skill;
using ext::util::Lib;
using main::AppData;
using selka::tessel::util::Language;

namespace {

// Builds a monster from its model and turns its parameter rows into the numbers battle uses. Each
// row holds a current value in PARAM_MAX and a limit in PARAM_LIMIT, and AdjustParam derives the
// first from the second and the model's base. GetParam then adds the bonuses that hold at the
// moment of asking, and battleHP_ and battleSP_ are filled from it. As AdjustParam overwrites
// PARAM_MAX, a lasting raise belongs in the limit before that call and a flat one after it.
Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

bool RaisedByRace(int32_t row) { return row != AppData::PARAM_SPD && row != AppData::PARAM_WISE; }

}  // namespace

Monster::Monster() : Crew(TYPE_MONSTER), GetSkillListTmp_(2) {}

Monster::Monster(Ptr<EnemyModel> model, int32_t lv, int32_t racialLv) : Monster() {
  // GetModel looks the model up by modelID_, so the id must be set before AdjustParam runs below.
  name_ = model->name_;
  modelID_ = model->id_;
  param_ = Array<Array<int32_t>>(model->param_.Length());
  // The rows are cloned because the scaling below writes into them, and the model's own must stay
  // as the base.
  for (int32_t i = 0; i < param_.Length(); ++i) param_[i] = model->param_[i].Clone();
  const int32_t level = std::max(1, lv);
  racialLv_ = racialLv == -1 ? GetRacialLv(level) : racialLv;
  lv_ = level;
  exp_ = GetLvExp(level);
  for (int32_t i = 0; i < param_.Length(); ++i) {
    for (const int32_t column : {PARAM_MAX, PARAM_LIMIT}) {
      param_[i][column] = Lib::GetRatioValue(param_[i][column], 80, 120);
    }
    if (!RaisedByRace(i)) continue;
    for (const int32_t column : {PARAM_MAX, PARAM_LIMIT}) {
      // Adds 12 percent per racial level: a limit of 1000 at racial level 5 gains 600.
      param_[i][column] += param_[i][column] * racialLv_ * 12 / 100;
    }
  }
  AdjustParam(level, false);
}

Ptr<EnemyModel> Monster::GetModel() { return AppData::GetInstance()->enemyModelList_[modelID_]; }

String Monster::GetJobName() { return Language::TranslateText(u"モンスター", false); }

int32_t Monster::GetHeightOff() { return EnemyModel::SIZE_OFF()[GetModel()->size_]; }

// --- Parameters ---

int32_t Monster::GetParam(int32_t type) {
  int32_t v = param_[type][PARAM_MAX] + addParam_[type];
  Ptr<Player> player = ThePlayer();
  if (human_.Get() != nullptr && player != nullptr && !player->paramAdd_.IsNull()) {
    v += player->paramAdd_[type]->Get();
  }
  if (player != nullptr && GetModel()->attribute_ == EnemyModel::GetActiveAttribute()) {
    // The quarter more covers the row, addParam_ and the player's bonus, but not the net-battle
    // and skill values added later: 120 becomes 150, and a skill of 10 makes it 160.
    v = static_cast<int32_t>(int64_t{v} * 125 / 100);
  }
  if (!netBattleAddParam_.IsNull()) v += netBattleAddParam_[type];
  if (Ptr<Skill> up = GetSetSkill(Skill::paramUpList()[type]); up != nullptr) v += up->value_;
  if (Ptr<Skill> all = GetSetSkill(Skill::TYPE_PARAM_ALL); all != nullptr) v += all->value_;
  return v;
}

int32_t Monster::GetParamPlane(int32_t type) { return param_[type][PARAM_MAX]; }

Array<int32_t> Monster::GetParamPlane() {
  Array<int32_t> plane(AppData::PARAM_END);
  for (int32_t i = 0; i < plane.Length(); ++i) plane[i] = GetParamPlane(i);
  return plane;
}

void Monster::AdjustParam(int32_t orgLv, bool lvup) {
  Ptr<EnemyModel> model = GetModel();
  for (int32_t i = 0; i < param_.Length(); ++i) {
    const int32_t limit = param_[i][PARAM_LIMIT];
    const int32_t base = model->param_[i][0];
    if (orgLv < 100) {
      // With base 100 and limit 1000, level 50 gives 100 + 900 * 50 / 99 = 554, and level 99 gives
      // the limit itself.
      param_[i][PARAM_MAX] = base + (limit - base) * orgLv / 99;
    } else {
      // From level 100 the value passes the limit: a limit of 1000 gives 1300 at level 100. The
      // product is widened since it can outgrow 32 bits.
      param_[i][PARAM_MAX] = limit + static_cast<int32_t>(3 * int64_t{orgLv} * limit / 999);
    }
  }
  // On a level-up the battle HP and SP stay as they are, so growing does not heal.
  if (lvup) return;
  battleHP_ = GetParam(AppData::PARAM_HP);
  battleSP_ = GetParam(AppData::PARAM_SP);
}

void Monster::AddExtPowerUp() {
  Ptr<Player> player = ThePlayer();
  const bool nightmare = player != nullptr && player->IsNightmareMode();
  if (nightmare && !player->IsHardMode()) {
    for (const int32_t i : {AppData::PARAM_HP, AppData::PARAM_ATK, AppData::PARAM_DEF}) {
      // The fourfold limit stays in the row, so a second call would multiply it again.
      param_[i][PARAM_LIMIT] = param_[i][PARAM_LIMIT] * 40 / 10;
    }
  }
  AdjustParam(lv_, false);
  if (!nightmare) return;
  // Grows by 100 a level up to level 50; level 30 gives 3000, thus 6000 HP, 1500 attack, 3000
  // defence and 600 speed.
  const int32_t d = std::min(lv_ * 100, 5000);
  param_[AppData::PARAM_HP][PARAM_MAX] += 2 * d;
  param_[AppData::PARAM_ATK][PARAM_MAX] += d / 2;
  param_[AppData::PARAM_DEF][PARAM_MAX] += d;
  param_[AppData::PARAM_SPD][PARAM_MAX] += d / 5;
  // Filled again because AdjustParam set it before the flat HP was added.
  battleHP_ = GetParam(AppData::PARAM_HP);
  battleSP_ = GetParam(AppData::PARAM_SP);
  for (const int32_t i : {AppData::PARAM_ATK, AppData::PARAM_DEF}) {
    param_[i][PARAM_MAX] = EnemySoftCap(param_[i][PARAM_MAX]);
  }
}

void Monster::SetNightmareState() {
  // Tenths for the first four rows, so 50 means fivefold.
  constexpr int32_t FACTORS[] = {50, 10, 20, 20};
  for (int32_t i = 0; i < 4; ++i) param_[i][PARAM_MAX] = FACTORS[i] * param_[i][PARAM_MAX] / 10;
  battleHP_ = GetParam(AppData::PARAM_HP);
  battleSP_ = GetParam(AppData::PARAM_SP);
}

// --- Battle figures ---

int32_t Monster::GetActionSpeed() {
  return GetParam(AppData::PARAM_SPD) / 10 - 70 * GetModel()->size_ + 210;
}
// Size 1 has guard and attack both at 40; from size 2 the attack is the larger.
int32_t Monster::GetStumbleGuard() { return 20 * GetModel()->size_ + 20; }
int32_t Monster::GetStumbleAttack() { return 40 * GetModel()->size_; }
int32_t Monster::GetAttackWeight() { return GetModel()->GetWeight(); }

int32_t Monster::GetAttackSebHead(int32_t atkType) {
  switch (atkType) {
    case 1:
      return 19;
    case 2:
      return 23;
    case 3:
      return nightmareFlag_ == 0 ? 19 : 27;
    default:
      return 5;
  }
}

}  // namespace marrowtide::game
