// Strikes between two fighters whose crew members are of no particular kind: landing on a
// stunned target, the damage figures, stagger, and the fall that is counted once.

#include <gtest/gtest.h>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/model/battle/fixed_crew.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::Crew;
using marrowtide::game::FighterBase;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::main::AppData;

namespace {

// A crew member with fixed parameters and no birth job, equipment or model.
class PlainCrew : public battle_test::FixedCrew {
 public:
  PlainCrew(int32_t hp, int32_t atk, int32_t def, int32_t spd)
      : FixedCrew({hp, 50, atk, def, spd, 0}) {}
};

// A fighter that notes the commands the strikes put in its queue.
class NotingFighter : public FighterBase {
 public:
  static constexpr int32_t SCR_WAIT = 0;
  static constexpr int32_t SCR_STAN = 1;
  static constexpr int32_t SCR_GUARD = 2;
  static constexpr int32_t SCR_IS_DEAD = 3;

  NotingFighter(int32_t side, Ref<Crew> crew) : FighterBase(side, nullptr) { crew_ = crew; }
  bool Update(int32_t) override { return true; }
  void Control(int32_t) override {}
  bool Script(int32_t) override { return true; }
  void ChangeState(int32_t state) override { state_ = state; }
  float GetMoveSpeed() override { return 1.0f; }
  marrowtide::game::ScriptStep RunCommand(const Array<int32_t>&, int32_t) override { return {}; }
  int32_t GetParam(int32_t type) override { return crew_->GetParam(type); }
  bool IsBackLine() override { return false; }
  bool IsFrontLine() override { return true; }
  void DamageNormal(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void DamageDouble(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void DamageFront(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void DamageAll(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void AddCommandIsDead(int32_t capRatio, int8_t fisherman) override {
    AddCommand(Array<int32_t>::Of({SCR_IS_DEAD, capRatio, fisherman}));
    deaths_++;
  }
  void InsertCommandStan() override { InsertCommandStan(10); }
  void InsertCommandStan(int32_t wait) override {
    script_->InsertElementAt(Array<int32_t>::Of({SCR_STAN, wait}), 0);
  }
  void InsertCommandGuard() override {
    script_->InsertElementAt(Array<int32_t>::Of({SCR_GUARD}), 0);
  }
  int32_t StanScrID() override { return SCR_STAN; }
  void AddKonwExp(int32_t exp) override { knowledge_ += exp; }
  int32_t CaptureRatio(Ptr<FighterBase>) override { return 7; }

  void Busy() { AddCommand(Array<int32_t>::Of({SCR_WAIT, 100})); }

  int32_t deaths_ = 0;
  int32_t knowledge_ = 0;
};

class FighterDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedPlayer_ = app_->player_;
    app_->InitSystemSaveData();
    app_->player_ = New<Player>();
    Lib::random().SetSeed(20261229);
    AppData::random().SetSeed(29);
  }
  void TearDown() override {
    app_->player_ = savedPlayer_;
    app_->sysSave_ = savedSys_;
    Collect();
  }

  Ptr<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_;
  Ref<Player> savedPlayer_;
};

TEST_F(FighterDamageTest, AStrikeOnAStunnedTargetAlwaysLandsAndDealsItsFloorAtLeast) {
  // The target is far faster, so most strikes would miss it, were it not stunned (its queue is
  // empty); defence exceeds attack, so every strike deals the least damage, 4 to 6.
  Ref<NotingFighter> attacker =
      New<NotingFighter>(FighterBase::GROUP_TYPE_PLAYER, New<PlainCrew>(100, 10, 0, 1));
  Ref<NotingFighter> target =
      New<NotingFighter>(FighterBase::GROUP_TYPE_ENEMY, New<PlainCrew>(10000, 10, 500, 999));
  for (int32_t strike = 0; strike < 50; strike++) {
    const int32_t before = target->crew_->battleHP_;
    attacker->ColDamage(target, 10, -1, 1, false, -1, -1, -1);
    const int32_t dealt = before - target->crew_->battleHP_;
    EXPECT_GE(dealt, 2) << strike;
    EXPECT_LE(dealt, 6) << strike;
    EXPECT_EQ(target->damageShock_, 12);
  }
  EXPECT_EQ(target->GetEffectNum(FighterBase::EFFECT_HIT_INFO), 0);
  // A stunned target gathers no stagger.
  EXPECT_EQ(target->stumble_, 0);
}

TEST_F(FighterDamageTest, AStrikeOnABusyFastTargetMissesSometimesAndStaggerStunsAtAHundred) {
  Ref<PlainCrew> strong = New<PlainCrew>(100, 10, 0, 10);
  strong->stumbleAttack_ = 30;
  Ref<NotingFighter> attacker = New<NotingFighter>(FighterBase::GROUP_TYPE_PLAYER, strong);
  Ref<NotingFighter> target =
      New<NotingFighter>(FighterBase::GROUP_TYPE_ENEMY, New<PlainCrew>(100000, 10, 500, 20));
  target->Busy();
  int32_t misses = 0;
  int32_t stuns = 0;
  for (int32_t strike = 0; strike < 200; strike++) {
    // Neither side's gauge fills: aura would double the stagger and slow the hits.
    attacker->crew_->battleAura_ = 0;
    target->crew_->battleAura_ = 0;
    const int32_t before = target->crew_->battleHP_;
    const int32_t verdicts = target->GetEffectNum(FighterBase::EFFECT_HIT_INFO);
    attacker->ColDamage(target, 10, -1, 0, false, -1, -1, -1);
    if (target->GetEffectNum(FighterBase::EFFECT_HIT_INFO) > verdicts) {
      misses++;
      EXPECT_EQ(target->crew_->battleHP_, before);
    }
    if (target->GetFirstScriptID() == NotingFighter::SCR_STAN) {
      stuns++;
      target->ClearScript();
      target->Busy();
    }
  }
  // Half the speed gives a hit chance of 50 in 101.
  EXPECT_GT(misses, 60);
  EXPECT_LT(misses, 140);
  // Thirty points a landed strike: every fourth landed strike stuns.
  EXPECT_EQ(stuns, (200 - misses) / 4);
}

TEST_F(FighterDamageTest, AFallIsCountedOnlyByTheStrikeThatFellsTheTarget) {
  Ref<NotingFighter> attacker =
      New<NotingFighter>(FighterBase::GROUP_TYPE_PLAYER, New<PlainCrew>(100, 10, 0, 1));
  Ref<NotingFighter> target =
      New<NotingFighter>(FighterBase::GROUP_TYPE_ENEMY, New<PlainCrew>(3, 10, 500, 1));
  const int32_t downs = app_->player_->enemyDownAllNum_->Get();
  // Struck again and again in the same tick, before its group takes it out of its line.
  for (int32_t strike = 0; strike < 4; strike++) {
    attacker->ColDamage(target, 10, -1, 0, false, -1, -1, -1);
  }
  EXPECT_EQ(target->crew_->battleHP_, 0);
  EXPECT_EQ(target->deaths_, 1);
  ASSERT_EQ(target->script_->Size(), 1);
  EXPECT_EQ(target->GetFirstScript()[1], 7);
  EXPECT_EQ(target->GetFirstScript()[2], 1);
  EXPECT_EQ(app_->player_->enemyDownAllNum_->Get(), downs + 1);
  // A player-side killer learns at least 50.
  EXPECT_EQ(attacker->knowledge_, 50);
}

}  // namespace
