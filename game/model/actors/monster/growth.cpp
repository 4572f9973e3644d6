// A monster's skills from its model, its level on the monster curve and the move of older records
// onto it, its evolutions, what a sortie with it costs and what it sells for, and the campaigns
// that count it when it is beaten.

#include <algorithm>

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/data/skill.h"
#include "game/ext/lib.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using data::EnemyModel;
using data::Skill;
using ext::util::Lib;
using main::AppData;
using selka::tessel::util::Language;

namespace {

// One below the largest int32_t. Curve values and experience stop here instead of overflowing.
constexpr int32_t LV_EXP_MAX = 2147483646;
constexpr int32_t LV_MAX = 300;
constexpr int32_t LV_MAX_HARD = 800;
constexpr int32_t LV_MAX_NIGHTMARE = 1200;

// An id outside the list, such as a negative one, means no skill, so callers must expect null.
Ptr<Skill> SkillOf(int32_t id) {
  const auto& skills = AppData::GetInstance()->skillList_;
  if (skills.IsNull() || id < 0 || id >= skills.Length()) return nullptr;
  return skills[id];
}

int32_t Saturated(int64_t exp) { return static_cast<int32_t>(std::min<int64_t>(exp, LV_EXP_MAX)); }

// The part of the curve both the current and the older one start from.
int64_t SizedCurve(int32_t lv, Ptr<EnemyModel> model) {
  // Level 10 gives 1000 for a small model, 1500 for SIZE_M and 2000 for SIZE_L.
  int64_t a = 10 * int64_t{lv} * lv;
  if (model->size_ == EnemyModel::SIZE_L) a = 2 * a;
  if (model->size_ == EnemyModel::SIZE_M) a = a * 150 / 100;
  return a;
}

}  // namespace

// --- Skills ---

Ptr<Skill> Monster::GetBaseSkill() { return SkillOf(GetModel()->skill_); }
Ptr<Skill> Monster::GetExtSkill() { return SkillOf(GetModel()->extSkill_); }

Array<Ref<Skill>> Monster::GetSkillList() {
  GetSkillListTmp_[0] = GetBaseSkill();
  GetSkillListTmp_[1] = GetExtSkill();
  return GetSkillListTmp_;
}

Ptr<Skill> Monster::GetSetSkill(int32_t skillType) {
  // The base skill wins when both skills have the wanted type.
  Ptr<Skill> base = GetBaseSkill();
  if (base != nullptr && base->type_ == skillType) return base;
  for (const Ref<Skill>& entry : GetSkillList()) {
    if (entry == nullptr) continue;
    Ptr<Skill> skill = SkillOf(entry->id_);
    if (skill != nullptr && skill->type_ == skillType) return skill;
  }
  return nullptr;
}

BattleSkills Monster::GetBattleSkill(bool) {
  BattleSkills usable{New<java::util::Vector<Skill>>(), New<java::util::Vector<Skill>>()};
  for (const Ref<Skill>& skill : GetSkillList()) {
    // A skill that costs exactly the remaining SP is still usable. One that is both attack and
    // magic goes into both lists.
    if (skill == nullptr || battleSP_ < skill->GetUseSP(Ptr<Crew>(this))) continue;
    if (skill->IsAttackSkill()) usable.attack->AddElement(skill);
    if (skill->IsMagicSkill()) usable.magic->AddElement(skill);
  }
  return usable;
}

String Monster::GetBaseSkillName() {
  Ptr<Skill> base = GetBaseSkill();
  return base == nullptr ? Language::TranslateText(u"なし", false) : base->name_;
}

// --- Level and experience ---

int32_t Monster::GetLvMax() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player == nullptr) return LV_MAX;
  if (player->IsHardMode()) return LV_MAX_HARD;
  if (player->IsNightmareMode()) return LV_MAX_NIGHTMARE;
  return LV_MAX;
}

int32_t Monster::GetLvExp(int32_t lv) { return GetLvExp(lv, GetModel(), finalEvoFlag_ == 0); }

int32_t Monster::GetLvExp(int32_t lv, Ptr<EnemyModel> model, bool finalEvo) {
  // The model's id steepens the curve. A small model with id 80 at level 10 has a = 1000 and needs
  // 5000 + 5000 * 80 / 400 = 6000, or 12000 after the final evolution.
  const int64_t a = SizedCurve(lv, model);
  int64_t b = 5 * a + 5 * a * model->id_ / 400;
  if (finalEvo) b = 2 * b;
  return Saturated(b);
}

// This is the same curve without the id's share and without the final evolution's doubling: 5000
// in the example above.
int32_t Monster::GetOldLvExp(int32_t lv) { return Saturated(5 * SizedCurve(lv, GetModel())); }

int32_t Monster::GetExpLv() {
  // Counts up while the experience covers the next level. For a small model with id 0, levels 2
  // and 3 need 200 and 450, so 300 experience is level 2. The second condition ends the loop where
  // the curve has gone flat at LV_EXP_MAX; without it, experience at that limit would count on
  // without end.
  int32_t lv = 1;
  while (exp_ >= GetLvExp(lv + 1) && GetLvExp(lv + 1) > GetLvExp(lv)) ++lv;
  return lv;
}

int32_t Monster::GetNextExpRatio() {
  if (lv_ >= GetLvMax()) return 100;
  // Progress is measured within the current level: in the example of GetExpLv, 300 experience is
  // 100 of the 250 between levels 2 and 3.
  return Lib::GetRatio(exp_ - GetLvExp(lv_), GetLvExp(lv_ + 1) - GetLvExp(lv_));
}

int32_t Monster::GetNextExp() {
  if (lv_ >= GetLvMax()) return 0;
  return GetLvExp(lv_ + 1) - exp_;
}

int32_t Monster::AddExp(int32_t exp) {
  const int32_t cap = GetLvMax();
  if (lv_ >= cap) {
    // At the cap the experience is set back to the cap's own threshold, so nothing piles up beyond
    // it.
    exp_ = GetLvExp(cap);
    lv_ = cap;
    return 0;
  }
  // The sum is formed in 64 bits and then limited, because adding two large int32_t values could
  // overflow.
  exp_ = Saturated(int64_t{exp_} + exp);
  const int32_t reached = GetExpLv();
  if (reached <= lv_) return 0;
  const int32_t gained = reached - lv_;
  lv_ = reached;
  // lv_ is set first, as the parameters are derived for the new level. Passing true keeps HP and
  // SP from being refilled. The return value counts the levels gained, which can be more than one.
  AdjustParam(lv_, true);
  return gained;
}

// --- Evolution ---

bool Monster::CheckEvolutionLv() {
  // The final evolution rules out the evolutions by level, whatever the count says.
  if (finalEvoFlag_ == 0) return false;
  if (evolutionCount_ == 0) return lv_ >= EVOLUTION_LV_FIRST;
  if (evolutionCount_ == 1) return lv_ >= EVOLUTION_LV_SECOND;
  return false;
}

int32_t Monster::GetEvolutionID() { return evolutionCount_ < 2 ? GetModel()->evolution_ : -1; }

// The evolved monster is drawn anew from its target; this one keeps its name, level, experience,
// bonuses, battle values and flags.
void Monster::Evolution() {
  const auto& models = AppData::GetInstance()->enemyModelList_;
  const int32_t target = GetModel()->evolution_;
  // A target outside the model list leaves the monster unchanged, and the evolution is not
  // counted.
  if (target < 0 || target >= models.Length()) return;
  // The racial level is passed on, because the default of -1 would draw a new one.
  auto evolved = New<Monster>(models[target], lv_, racialLv_);
  modelID_ = evolved->modelID_;
  param_ = evolved->param_;
  evolutionCount_ += 1;
}

void Monster::Evolutioned() {
  // The higher threshold is tested first: level 50 counts as two evolutions, level 30 as one, and
  // below 25 the count stays as it is.
  if (lv_ >= EVOLUTION_LV_SECOND) {
    evolutionCount_ = 2;
  } else if (lv_ >= EVOLUTION_LV_FIRST) {
    evolutionCount_ = 1;
  }
}

bool Monster::IsFinalEvoEnable() {
  const auto& models = AppData::GetInstance()->enemyModelList_;
  if (lv_ < EVOLUTION_LV_SECOND || modelID_ < 0 || modelID_ >= models.Length()) return false;
  Ptr<EnemyModel> model = models[modelID_];
  return model->evoRank_ == EnemyModel::EVO_RANK_HARD && finalEvoFlag_ == 1 &&
         !model->GetFinalEvoMonsterModels().IsNull();
}

// --- Sortie and sale ---

int32_t Monster::GetSortieCost() {
  Ptr<EnemyModel> model = GetModel();
  // After the final evolution the model's own rank applies and the table by rank and size is
  // skipped.
  if (finalEvoFlag_ == 0) return model->GetFinalEvoUseStaminaRank();
  switch (model->evoRank_) {
    case EnemyModel::EVO_RANK_NORMAL:
      return model->size_ == EnemyModel::SIZE_L ? 20 : 0;
    case EnemyModel::EVO_RANK_HARD:
      switch (model->size_) {
        case EnemyModel::SIZE_S:
          return 20;
        case EnemyModel::SIZE_M:
          return 30;
        case EnemyModel::SIZE_L:
          return 50;
        default:
          return 0;
      }
    case EnemyModel::EVO_RANK_LIMIT:
      return 70;
    default:
      return 0;
  }
}

bool Monster::CheckSortie() {
  return AppData::GetInstance()->player_->GetStaminaRank() >= GetSortieCost();
}

int32_t Monster::GetSalePrice() {
  int32_t price = 0;
  for (int32_t i = 0; i < param_.Length(); ++i) {
    const int32_t v = GetParam(i);
    // Values of 10, 20 and 83 bring 5 + 5 + 20 = 30. The flat 5 meets v / 4 at 20, so the price
    // never drops as a parameter grows.
    price += v < 20 ? 5 : v / 4;
  }
  return price;
}

// --- Leaving, analysis, work ---

void Monster::GoodBye() {}

int32_t Monster::GoodByePow() {
  // Level 10 with two rows at 30 and 40 gives 50 + 70 = 120. The stored current values are added
  // directly, not through GetParam.
  int32_t pow = 5 * lv_;
  for (const Array<int32_t>& row : param_) pow += row[PARAM_MAX];
  return pow;
}

int32_t Monster::GetAnalyzePow() { return 5; }
int32_t Monster::GetAnalyzeNum() { return Lib::GetRand(1, 2); }
int32_t Monster::GetWorkPowMax() { return 100; }

void Monster::CampaignCount() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player == nullptr) return;
  Ref<java::util::Vector<data::Campaign>> campaigns = player->GetActiveCampaign();
  if (campaigns == nullptr) return;
  Ptr<EnemyModel> model = GetModel();
  for (Ptr<data::Campaign> campaign : *campaigns) {
    // Each active campaign is checked on its own, so one beaten monster can count for several.
    if (campaign->IsTargetModel(model)) campaign->AddNum(1);
  }
}

}  // namespace marrowtide::game
