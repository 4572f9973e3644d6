// A monster of the crew: its growth lines, its curve by size, its evolutions and sortie costs.

#include "game/model/actors/monster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "library/core/java/util/j_random.h"
#include "library/io/property.h"
#include "tests/game/model/actors/crew_tables.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using namespace crew_tables;

namespace {

class MonsterTest : public CrewRulesTest {
 protected:
  MonsterTest() : CrewRulesTest(5) {}
};

TEST_F(MonsterTest, TheCurrentValuesFollowTheLinesToTheLimits) {
  auto m = New<Monster>(app_->enemyModelList_[0], 1, 0);
  EXPECT_EQ(m->GetLvMax(), 300) << "without a play-through";
  // At level 1 a line whose span is below 99 stays at the model's base.
  EXPECT_EQ(m->param_[AppData::PARAM_SP][Monster::PARAM_MAX], 10);
  EXPECT_EQ(m->battleHP_, m->GetParam(AppData::PARAM_HP));
  m->AdjustParam(99, true);
  for (int32_t i = 0; i < m->param_.Length(); ++i) {
    EXPECT_EQ(m->param_[i][Monster::PARAM_MAX], m->param_[i][Monster::PARAM_LIMIT]) << i;
  }
  const int32_t limit = m->param_[AppData::PARAM_HP][Monster::PARAM_LIMIT];
  m->AdjustParam(100, true);
  EXPECT_EQ(m->param_[AppData::PARAM_HP][Monster::PARAM_MAX], limit + 300 * limit / 999);

  // The racial level raises every limit but speed and wisdom by 12 % of the model's.
  const int32_t spd = m->param_[AppData::PARAM_SPD][Monster::PARAM_LIMIT];
  const int32_t atk = m->param_[AppData::PARAM_ATK][Monster::PARAM_LIMIT];
  m->AddReaderLv();
  EXPECT_EQ(m->param_[AppData::PARAM_SPD][Monster::PARAM_LIMIT], spd);
  EXPECT_EQ(m->param_[AppData::PARAM_ATK][Monster::PARAM_LIMIT], atk + 12);
}

TEST_F(MonsterTest, TheCurveGrowsWithSizeModelAndFinalEvolution) {
  auto small = app_->enemyModelList_[0];
  auto middle = app_->enemyModelList_[1];
  EXPECT_EQ(Monster::GetLvExp(10, small, false), 5000);
  EXPECT_EQ(Monster::GetLvExp(10, small, true), 10000);
  small->id_ = 80;
  EXPECT_EQ(Monster::GetLvExp(10, small, false), 6000);
  small->id_ = 0;
  // Size M: 7,500 plus its model id's 1 / 400.
  EXPECT_EQ(Monster::GetLvExp(10, middle, false), 7518);
  EXPECT_EQ(Monster::GetLvExp(100000, small, true), 2147483646);

  auto m = New<Monster>(small, 1, 0);
  EXPECT_EQ(m->AddExp(m->GetLvExp(30)), 29);
  EXPECT_TRUE(m->CheckEvolutionLv());
  m->evolutionCount_ = 1;
  EXPECT_FALSE(m->CheckEvolutionLv());
  m->lv_ = 50;
  m->Evolutioned();
  EXPECT_EQ(m->evolutionCount_, 2);
  EXPECT_EQ(m->GetEvolutionID(), -1);
  EXPECT_FALSE(m->CheckEvolutionLv());
}

TEST_F(MonsterTest, AnEvolutionTakesTheTargetsModelAndKeepsTheRest) {
  app_->enemyModelList_[0]->evolution_ = 1;
  auto m = New<Monster>(app_->enemyModelList_[0], 30, 1);
  m->name_ = u"Pip";
  m->Evolution();
  EXPECT_EQ(m->modelID_, 1);
  EXPECT_EQ(m->evolutionCount_, 1);
  EXPECT_EQ(m->name_, String(u"Pip"));
  EXPECT_EQ(m->lv_, 30);
  app_->enemyModelList_[1]->evolution_ = 7;
  m->Evolution();
  EXPECT_EQ(m->modelID_, 1) << "an evolution to no model does nothing";
}

TEST_F(MonsterTest, SortieCostsSalePricesAndFigures) {
  auto m = New<Monster>(app_->enemyModelList_[1], 1, 0);
  EXPECT_EQ(m->GetSortieCost(), 0);
  app_->enemyModelList_[1]->size_ = EnemyModel::SIZE_L;
  EXPECT_EQ(m->GetSortieCost(), 20);
  EXPECT_EQ(m->GetHeightOff(), 24);
  EXPECT_EQ(m->GetStumbleAttack(), 80);
  // Every parameter below 20 sells for 5; HP of 50 sells for 12.
  EXPECT_EQ(m->GetSalePrice(), 5 * 5 + m->GetParam(AppData::PARAM_HP) / 4);
  EXPECT_EQ(m->GetAttackSebHead(3), 27);
  m->nightmareFlag_ = 0;
  EXPECT_EQ(m->GetAttackSebHead(3), 19);
  EXPECT_EQ(m->GetSkillList(), m->GetSkillList()) << "one array, refilled";
  EXPECT_EQ(m->GetBaseSkill(), app_->skillList_[SKILL_SWING]);
}

// In nightmare mode an enemy monster's limits of HP, attack and defence grow fourfold, unless the
// play-through is also in hard mode; in nightmare mode its current values then grow by its level
// and attack and defence above 25,000 keep about a quarter of their excess.
TEST_F(MonsterTest, AnEnemyGrowsInNightmareModeAndItsAttackIsSoftCapped) {
  struct Case {
    bool hard;
    bool nightmare;
    // HP, attack, defence, speed at level 10.
    int32_t hp, atk, def, spd;
  };
  // Limits 500, 200000 and 100: at level 10 a value is B + (L - B) x 10 / 99.
  for (const Case k :
       {Case{false, false, 95, 20211, 19, 19}, Case{true, false, 95, 20211, 19, 19},
        Case{false, true, 2246, 39076, 1049, 219}, Case{true, true, 2095, 20711, 1019, 219}}) {
    PlayIn(k.hard, k.nightmare);
    auto m = New<Monster>(app_->enemyModelList_[0], 10, 0);
    for (int32_t i = 0; i < AppData::PARAM_END; ++i) m->param_[i][Monster::PARAM_LIMIT] = 100;
    m->param_[AppData::PARAM_HP][Monster::PARAM_LIMIT] = 500;
    m->param_[AppData::PARAM_ATK][Monster::PARAM_LIMIT] = 200000;
    m->battleHP_ = 1;
    m->AddExtPowerUp();
    const std::string what = std::string(k.hard ? "hard" : "") + (k.nightmare ? " nightmare" : "");
    EXPECT_EQ(m->param_[AppData::PARAM_HP][Monster::PARAM_MAX], k.hp) << what;
    EXPECT_EQ(m->param_[AppData::PARAM_SP][Monster::PARAM_MAX], 19) << what;
    EXPECT_EQ(m->param_[AppData::PARAM_ATK][Monster::PARAM_MAX], k.atk) << what;
    EXPECT_EQ(m->param_[AppData::PARAM_DEF][Monster::PARAM_MAX], k.def) << what;
    EXPECT_EQ(m->param_[AppData::PARAM_SPD][Monster::PARAM_MAX], k.spd) << what;
    EXPECT_EQ(m->battleHP_, m->GetParam(AppData::PARAM_HP)) << what;
  }
}

// A nightmare monster of a field battle has five times the HP and twice the attack and defence
// it would have, and starts at full HP; SP, speed and wisdom stay.
TEST_F(MonsterTest, ANightmareMonsterIsStrongerAndStartsAtFullHp) {
  auto m = New<Monster>(app_->enemyModelList_[0], 1, 0);
  const Array<int32_t> before = m->GetParamPlane();
  m->nightmareFlag_ = 0;
  m->SetNightmareState();
  EXPECT_EQ(Values(m->GetParamPlane()),
            (std::vector<int32_t>{before[0] * 5, before[1], before[2] * 2, before[3] * 2, before[4],
                                  before[5]}));
  EXPECT_EQ(m->battleHP_, before[0] * 5);
  EXPECT_EQ(m->battleSP_, before[1]);
}

TEST_F(MonsterTest, AFarmMonsterOutlivesItsWalkerWithoutALink) {
  auto m = New<Monster>(app_->enemyModelList_[0], 1, 0);
  const int32_t alone = m->GetParam(AppData::PARAM_ATK);
  New<Human>(New<Monster>(app_->enemyModelList_[1], 1, 0));  // what the first walker sets up
  Collect();
  const int64_t before = LiveObjects();
  {
    Ref<Human> walker = New<Human>(m);
    EXPECT_EQ(m->human_.Get(), walker);
  }
  Collect();
  EXPECT_EQ(m->human_.Get(), nullptr) << "the expired walker counts as none";
  EXPECT_EQ(m->GetParam(AppData::PARAM_ATK), alone);
  EXPECT_EQ(LiveObjects(), before);
}

}  // namespace
