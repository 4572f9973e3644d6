// Strikes between two fighters: landing on a stunned target, the damage figures, stagger, the
// fall that is counted once, and what a person's shield and birth job make of a strike or a
// cannon shot.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/data/cannon.h"
#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/model/battle/fixed_crew.h"

using marrowtide::data::Cannon;
using marrowtide::data::CharModel;
using marrowtide::data::EquipData;
using marrowtide::data::Job;
using marrowtide::data::Skill;
using marrowtide::ext::util::Lib;
using marrowtide::game::Character;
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

// A person of fixed parameters and no stagger, whose birth job is job 0 of the table and who
// wears the shield of id 0 when `shielded` is set.
class ShieldBearer : public Character {
 public:
  ShieldBearer(std::array<int32_t, 6> params, bool shielded) : params_(params) {
    jobID_ = 0;
    birthJobID_ = 0;
    equip_ = Array<int32_t>::Of({-1, shielded ? 0 : -1, -1, -1, -1});
    battleHP_ = params[0];
    battleSP_ = params[1];
  }
  int32_t GetParam(int32_t type) override { return params_.at(type); }
  int32_t GetStumbleGuard() override { return 0; }
  int32_t GetStumbleAttack() override { return 0; }
  int32_t GetAttackWeight() override { return 0; }

  std::array<int32_t, 6> params_;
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
    savedJobs_ = app_->jobList_;
    savedEquip_ = app_->equipList_;
    savedSkills_ = app_->skillList_;
    savedModels_ = app_->charList_;
    app_->InitSystemSaveData();
    app_->player_ = New<Player>();
    // One birth job without ex skills, and one shield that guards no strike and does nothing.
    Ref<Job> job = New<Job>();
    job->skill_ = -1;
    job->exFlag_ = Array<int8_t>(Job::EX_END);
    for (int32_t i = 0; i < Job::EX_END; i++) job->exFlag_[i] = 1;
    app_->jobList_ = Array<Ref<Job>>::Of({job});
    shield_ = New<EquipData>();
    shield_->id_ = 0;
    shield_->class_ = EquipData::CLASS_SHIELD;
    shield_->shieldEffectType_ = EquipData::SHIELD_TYPE_SPEED_UP;
    app_->equipList_ = Array<Ref<EquipData>>::Of({shield_});
    Seed();
  }
  void TearDown() override {
    app_->player_ = savedPlayer_;
    app_->sysSave_ = savedSys_;
    app_->jobList_ = savedJobs_;
    app_->equipList_ = savedEquip_;
    app_->skillList_ = savedSkills_;
    app_->charList_ = savedModels_;
    Collect();
  }

  static void Seed() {
    Lib::random().SetSeed(20261229);
    AppData::random().SetSeed(29);
  }
  // The birth job of every person gets ex skill `skill`.
  void GiveExSkill(int32_t skill) { app_->jobList_[0]->exFlag_[skill] = 0; }
  // The shield of every shielded person: its effect, the effect's value and its guard chance.
  void SetShield(int32_t type, int32_t value, int32_t guard) {
    shield_->shieldEffectType_ = type;
    shield_->shieldEffectMin_ = value;
    shield_->shieldCutMin_ = guard;
  }
  // A shielded enemy person of `hp` and `sp` (of at most 50), no defence and speed 1.
  static Ref<NotingFighter> ShieldedFoe(int32_t hp, int32_t sp = 0) {
    Ref<NotingFighter> f = New<NotingFighter>(
        FighterBase::GROUP_TYPE_ENEMY, New<ShieldBearer>(std::array{hp, 50, 40, 0, 1, 0}, true));
    f->crew_->battleSP_ = sp;
    return f;
  }
  static Ref<NotingFighter> Striker(int32_t hp = 1000) {
    return New<NotingFighter>(FighterBase::GROUP_TYPE_PLAYER, New<PlainCrew>(hp, 10, 0, 1));
  }
  static int32_t Verdicts(Ptr<FighterBase> f, int32_t verdict) {
    int32_t n = 0;
    for (int32_t i = 0; i < f->effect_->Size(); i++) {
      const Array<int32_t> e = f->effect_->ElementAt(i);
      if (e[0] == FighterBase::EFFECT_HIT_INFO && e[5] == verdict) n++;
    }
    return n;
  }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_;
  Ref<Player> savedPlayer_;
  Array<Ref<Job>> savedJobs_;
  Array<Ref<EquipData>> savedEquip_;
  Array<Ref<Skill>> savedSkills_;
  Array<Ref<CharModel>> savedModels_;
  Ref<EquipData> shield_;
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

TEST_F(FighterDamageTest, AGuardingShieldTakesTheBlowAndAGladiatorAnswersItWhileHisSPLasts) {
  SetShield(EquipData::SHIELD_TYPE_SPEED_UP, 0, 101);
  GiveExSkill(40);
  Ref<NotingFighter> target = ShieldedFoe(100, 50);
  Ref<NotingFighter> attacker = Striker();
  std::array<int32_t, 4> attackerHP{};
  for (int32_t strike = 0; strike < 4; strike++) {
    target->ClearScript();
    attacker->damageShock_ = 0;
    attacker->ColDamage(target, 100, -1, 0, false, -1, -1, -1);
    attackerHP.at(strike) = attacker->crew_->battleHP_;
    EXPECT_EQ(target->crew_->battleHP_, 100) << strike;
    EXPECT_EQ(target->GetFirstScriptID(), NotingFighter::SCR_GUARD) << strike;
    EXPECT_EQ(Verdicts(target, FighterBase::HIT_INFO_GUARD), strike + 1);
    EXPECT_EQ(target->damageShock_, 6) << "a guarded blow of weight 0 still shakes";
    EXPECT_EQ(attacker->damageShock_, strike < 2 ? 12 : 0) << strike;
  }
  // Twenty SP an answer: 50, 30, 10, and then too few.
  EXPECT_EQ(target->crew_->battleSP_, 10);
  EXPECT_LT(attackerHP[0], 1000);
  EXPECT_LT(attackerHP[1], attackerHP[0]);
  EXPECT_EQ(attackerHP[2], attackerHP[1]);
  EXPECT_EQ(attackerHP[3], attackerHP[1]);
  EXPECT_EQ(attacker->GetEffectNum(FighterBase::EFFECT_HIT_INFO_DAMAGE_NUM), 2);
  EXPECT_EQ(target->GetEffectNum(FighterBase::EFFECT_HIT_INFO_DAMAGE_NUM), 0);
}

TEST_F(FighterDamageTest, AReflectingShieldSendsAShareOfAGuardedBlowBackAtTheStriker) {
  SetShield(EquipData::SHIELD_TYPE_REFLECT, 50, 101);
  struct Case {
    int32_t damage;
    int32_t strikerHP;
    int32_t least, most;  // what the striker loses
  };
  // 200 attack against no defence deals 120 (180 critical), of which half a hundredth comes back;
  // 10 deals 6 (9), whose share is too small and comes back as 2 to 6.
  for (const Case& c : {Case{200, 1000, 60, 90}, Case{10, 1000, 2, 6}, Case{200, 50, 50, 50}}) {
    Seed();
    Ref<NotingFighter> target = ShieldedFoe(100);
    Ref<NotingFighter> attacker = Striker(c.strikerHP);
    attacker->Busy();
    attacker->ColDamage(target, c.damage, -1, 0, false, -1, -1, -1);
    const int32_t lost = c.strikerHP - attacker->crew_->battleHP_;
    EXPECT_GE(lost, c.least) << c.damage;
    EXPECT_LE(lost, c.most) << c.damage;
    EXPECT_EQ(target->crew_->battleHP_, 100);
    EXPECT_EQ(target->GetFirstScriptID(), NotingFighter::SCR_GUARD);
    EXPECT_EQ(Verdicts(target, FighterBase::HIT_INFO_REFLECT), 1);
    EXPECT_EQ(Verdicts(target, FighterBase::HIT_INFO_GUARD), 0);
    // The blow sent back lands on the busy striker and may fell it.
    EXPECT_EQ(Verdicts(attacker, FighterBase::HIT_INFO_MISS), 0);
    EXPECT_EQ(attacker->deaths_, c.strikerHP == 50 ? 1 : 0);
  }
}

TEST_F(FighterDamageTest, AShieldCutsRangedAndDividedBlowsAndRestoresSPAsItIsStruck) {
  // The same draws for every blow, which lands on the idle target: what it loses through a shield
  // that does nothing is the blow in full.
  auto strike = [&](int32_t type, int32_t gunLine, bool isDiv, int32_t sp) {
    SetShield(type, 50, 0);
    Seed();
    Ref<NotingFighter> target = ShieldedFoe(1000, sp);
    Striker()->ColDamage(target, 300, -1, 0, isDiv, gunLine, -1, -1);
    return std::array{1000 - target->crew_->battleHP_, target->crew_->battleSP_};
  };
  for (const int32_t gunLine : {-1, 0, 1, 2}) {
    for (const bool isDiv : {false, true}) {
      const int32_t full = strike(EquipData::SHIELD_TYPE_SPEED_UP, gunLine, isDiv, 0)[0];
      const int32_t cut = strike(EquipData::SHIELD_TYPE_CUT_LONG, gunLine, isDiv, 0)[0];
      const bool ranged = gunLine != -1 || isDiv;
      EXPECT_EQ(cut, ranged ? full - full * 50 / 100 : full) << gunLine << " " << isDiv;
    }
  }
  EXPECT_EQ(strike(EquipData::SHIELD_TYPE_SP, -1, false, 10)[1], 50) << "capped at the most";
  SetShield(EquipData::SHIELD_TYPE_SP, 7, 0);
  Ref<NotingFighter> target = ShieldedFoe(1000, 10);
  Striker()->ColDamage(target, 300, -1, 0, false, -1, -1, -1);
  EXPECT_EQ(target->crew_->battleSP_, 17);
}

TEST_F(FighterDamageTest, AFoesCaptureChanceIsPaidForByTheFirstMemberWhoCanAffordIt) {
  // Skill 0 captures for 10 SP; model 0 is a person worth 15 more.
  Ref<Skill> capture = New<Skill>();
  capture->id_ = 0;
  capture->type_ = Skill::TYPE_CAPTURE;
  capture->useSP_ = 10;
  app_->skillList_ = Array<Ref<Skill>>::Of({capture});
  Ref<CharModel> model = New<CharModel>();
  model->captureRatio_ = 15;
  app_->charList_ = Array<Ref<CharModel>>::Of({model});
  auto member = [](bool catcher, int32_t sp) {
    Ref<ShieldBearer> c = New<ShieldBearer>(std::array{100, 50, 10, 0, 1, 0}, false);
    if (catcher) c->skill_->AddElement(0);
    c->battleSP_ = sp;
    return c;
  };
  Ref<java::util::Vector<Crew>> crews = New<java::util::Vector<Crew>>();
  Ref<ShieldBearer> plain = member(false, 50);
  Ref<ShieldBearer> poor = member(true, 9);
  Ref<ShieldBearer> first = member(true, 25);
  Ref<ShieldBearer> second = member(true, 30);
  for (const Ref<ShieldBearer>& c : {plain, poor, first, second}) crews->AddElement(c);

  Ref<ShieldBearer> person = member(false, 0);
  person->modelID_ = 0;
  Ref<NotingFighter> foe = New<NotingFighter>(FighterBase::GROUP_TYPE_ENEMY, person);
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, foe), 35);
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, foe), 35);
  EXPECT_EQ(first->battleSP_, 5);
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, foe), 35) << "the next member pays";
  EXPECT_EQ(first->battleSP_, 5);
  EXPECT_EQ(second->battleSP_, 20);
  EXPECT_EQ(plain->battleSP_, 50);
  EXPECT_EQ(poor->battleSP_, 9);

  // A monster has no model's chance; the capturable leader and a fighter of the player's side
  // cost nobody anything.
  Ref<NotingFighter> monster =
      New<NotingFighter>(FighterBase::GROUP_TYPE_ENEMY, New<PlainCrew>(10, 1, 0, 1));
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, monster), 20);
  EXPECT_EQ(second->battleSP_, 10);
  foe->isLeader_ = 0;
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, foe), 120);
  Ref<NotingFighter> own = New<NotingFighter>(FighterBase::GROUP_TYPE_PLAYER, member(false, 0));
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, own), 0);
  EXPECT_EQ(second->battleSP_, 10);
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, monster), 20);
  EXPECT_EQ(second->battleSP_, 0);
  EXPECT_EQ(FighterBase::GetCaptureRatio(crews, monster), 0) << "nobody can pay any more";
}

TEST_F(FighterDamageTest, AStunningCannonShotStunsAtOnceUnlessAShieldSoftensIt) {
  Ref<Cannon> cannon = New<Cannon>();
  cannon->effect_ = Cannon::EFFECT_STAN;
  cannon->state_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({100, 100, 0}), Array<int32_t>::Of({1, 1, 0}),
                                 Array<int32_t>::Of({1, 1, 0})});
  cannon->stateLv_ = Array<int32_t>::Of({0, 0, 0});
  // How many landed shots a busy target takes before it is stunned, and its stagger after each.
  auto landedUntilStun = [&](Ptr<NotingFighter> target, std::vector<int32_t>& stagger) {
    Ref<NotingFighter> gunner = Striker();
    for (int32_t shot = 0; shot < 100; shot++) {
      target->Busy();
      const int32_t misses = Verdicts(target, FighterBase::HIT_INFO_MISS);
      gunner->CannonDamage(target, cannon, 0);
      if (Verdicts(target, FighterBase::HIT_INFO_MISS) > misses) {
        target->ClearScript();
        continue;
      }
      stagger.push_back(target->stumble_);
      const bool stunned = target->GetFirstScriptID() == NotingFighter::SCR_STAN;
      target->ClearScript();
      if (stunned) return static_cast<int32_t>(stagger.size());
    }
    return -1;
  };
  std::vector<int32_t> bare;
  EXPECT_EQ(landedUntilStun(ShieldedFoe(1000000), bare), 1);
  EXPECT_EQ(bare, std::vector<int32_t>({0}));
  SetShield(EquipData::SHIELD_TYPE_STAN, 40, 0);
  std::vector<int32_t> soft;
  EXPECT_EQ(landedUntilStun(ShieldedFoe(1000000), soft), 2);
  EXPECT_EQ(soft, std::vector<int32_t>({60, 0}));

  // A shield against long blows always cuts a cannon shot; its points are 32 to 48, 1.5 times
  // on a critical shot.
  auto shot = [&](int32_t type) {
    SetShield(type, 50, 0);
    Seed();
    Ref<NotingFighter> target = ShieldedFoe(1000);
    Striker()->CannonDamage(target, cannon, 0);
    return 1000 - target->crew_->battleHP_;
  };
  const int32_t full = shot(EquipData::SHIELD_TYPE_SPEED_UP);
  EXPECT_GE(full, 32);
  EXPECT_LE(full, 72);
  EXPECT_EQ(shot(EquipData::SHIELD_TYPE_CUT_LONG), full - full * 50 / 100);
}

}  // namespace
