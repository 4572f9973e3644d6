// The field fighter's commands on a small field: a cannon shot at a front line that fell empty,
// the volleys of each kind of cannon, a heal, which restores 30 per cent, at least a small heal,
// never above the maximum, the support skill an idle fighter chooses, the cheers that change the
// fighters' parameters, the attack-count cheer that cuts an attack short, and the lines each kind
// of strike lands on.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "library/core/java/util/vector.h"
#include "tests/game/model/actors/crew_tables.h"
#include "tests/game/model/battle/search_fighter_fixture.h"

using field_fixture::Field;
using field_fixture::PlainCrew;
using marrowtide::data::Cannon;
using marrowtide::data::Cheer;
using marrowtide::data::Skill;
using marrowtide::game::FieldBase;
using marrowtide::game::SearchBattle;
using marrowtide::game::SearchFighter;
using marrowtide::main::AppData;

namespace {

// The fighter gets its battle, a crew of `hp` health and 50 SP, and a place on the front line, but
// it joins no force. The caller has to add it to `force_[side]` before a command can meet it
// there, and tests that need another crew or line overwrite `crew_` or `lineX_` afterwards.
Ref<SearchFighter> Fighter(Ptr<FieldBase> field, int32_t side, int32_t hp) {
  Ref<SearchFighter> f = New<SearchFighter>();
  f->groupType_ = side;
  f->field_ = field;
  f->crew_ = New<PlainCrew>(hp);
  f->lineX_ = 0;
  return f;
}

// A plain crew member with support skills of its own.
class Supporter : public PlainCrew {
 public:
  // Adding to `magic_` here works although it is declared further down, because default member
  // initializers run before the constructor body.
  explicit Supporter(Ptr<Skill> skill) : PlainCrew(100) { magic_->AddElement(skill); }
  // The first list is empty, so the one skill in `magic_` is all this member has to choose from.
  // The flag makes no difference, and each call hands out the same `magic_` vector.
  marrowtide::game::BattleSkills GetBattleSkill(bool) override {
    return {New<java::util::Vector<Skill>>(), magic_};
  }
  Ref<java::util::Vector<Skill>> magic_ = New<java::util::Vector<Skill>>();
};

// `ratio` is a percentage: 15 on an attack-up cheer turns 33 into 37.
Ref<Cheer> MakeCheer(int32_t type, int32_t ratio) {
  Ref<Cheer> cheer = New<Cheer>();
  cheer->type_ = type;
  cheer->effectDef_ = ratio;
  return cheer;
}

// Index 0 holds the player's side and index 1 the enemy's. The cheer counters in
// `battleCommandEffect_` are left alone, so a test that wants running cheers has to set them
// itself.
Ref<SearchBattle> TwoSides() {
  Ref<SearchBattle> battle = New<SearchBattle>(nullptr);
  battle->force_ = Array<Ref<FieldBase::FighterList>>::Of(
      {New<FieldBase::FighterList>(), New<FieldBase::FighterList>()});
  return battle;
}

// A battle whose one gunner, at the only cannon of the table, one of `effect`, is ordered to fire
// at the enemy line, whose last fighter fell earlier in the tick.
struct GunnerAtAFallenLine {
  // Building one of these replaces the cannon table of `app`, so the tests finish with one
  // instance before they make the next. The battle has to exist before the fighters, which keep a
  // pointer to it.
  GunnerAtAFallenLine(Ptr<AppData> app, int32_t effect) {
    Ref<Cannon> cannon = New<Cannon>();
    cannon->effect_ = effect;
    app->cannonList_ = Array<Ref<Cannon>>::Of({cannon});
    battle = TwoSides();
    gunner = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
    // The table has a single entry, so 0 is the only index that finds a cannon.
    gunner->cannonID_ = 0;
    battle->force_[0]->AddElement(gunner);
    Ref<SearchFighter> fallen = Fighter(battle, SearchFighter::GROUP_TYPE_ENEMY, 100);
    // The fallen fighter stays in the enemy list with 0 health. The list is therefore not empty,
    // yet nobody on its front line can be hit, which is the state the cannon code has to cope
    // with.
    fallen->crew_->battleHP_ = 0;
    battle->force_[1]->AddElement(fallen);
    gunner->AddCommandCannonFire();
  }
  Ref<SearchBattle> battle;
  Ref<SearchFighter> gunner;
};

}  // namespace

TEST(SearchFighterTest, ACannonShotAtAnEmptyFrontLineHitsNobodyAndTheFireEnds) {
  Field field;
  for (int32_t effect : {Cannon::EFFECT_NORMAL, Cannon::EFFECT_STAN}) {
    const GunnerAtAFallenLine at(field.app_, effect);
    Ptr<SearchBattle> battle = at.battle;
    Ptr<SearchFighter> gunner = at.gunner;
    // Element 1 of a queued command is its step counter. Setting it to 1 passes over the muzzle
    // flash, so the single `Script` call below is the one that deals the impact.
    gunner->script_->ElementAt(0)[1] = 1;
    // The opposing force goes first and the fighter's own force second. The same order holds for
    // each `Script` and `Update` call in these tests.
    EXPECT_TRUE(gunner->Script(0, battle->force_[1], battle->force_[0], true));
    EXPECT_EQ(gunner->script_->Size(), 0) << effect;
  }
}

TEST(SearchFighterTest, AHealRestoresThirtyPerCentOrASmallHealUpToTheMaximum) {
  Field field;
  Ref<Skill> heal = New<Skill>();
  heal->type_ = Skill::TYPE_HEAL;
  // The id is also the skill's index in `skillList_`, and `AddCommandMagic(0)` below refers to it
  // by that number.
  heal->id_ = 0;
  field.app_->skillList_ = Array<Ref<Skill>>::Of({heal});
  struct Case {
    int32_t max, hp, healed;
  };
  // With a maximum of 10, 30 per cent is only 3, so the small heal of 5 applies and 1 becomes 6.
  // With 400 it is 120, so 100 becomes 220, while 350 would reach 470 and stops at 400.
  for (const Case& c : {Case{10, 1, 6}, Case{400, 100, 220}, Case{400, 350, 400}}) {
    Ref<SearchBattle> battle = TwoSides();
    // The caster is at full health, which leaves `hurt` as the only one with health to regain.
    Ref<SearchFighter> caster = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
    Ref<SearchFighter> hurt = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, c.max);
    hurt->crew_->battleHP_ = c.hp;
    battle->force_[0]->AddElement(caster);
    battle->force_[0]->AddElement(hurt);
    caster->AddCommandMagic(0);
    // Eleven ticks have to carry the heal from its first step to its end, since the script is
    // expected to be empty afterwards.
    for (int32_t tick = 0; tick < 11; ++tick) {
      caster->Script(0, battle->force_[1], battle->force_[0], true);
    }
    EXPECT_EQ(caster->script_->Size(), 0);
    EXPECT_EQ(hurt->crew_->battleHP_, c.healed) << c.max << " " << c.hp;
  }
}

TEST(SearchFighterTest, AnIdleMonsterActsOnlyFromALineItsSizeAndSideReach) {
  Field field;
  crew_tables::Install();
  struct Case {
    int32_t side, size, line, queued;
  };
  const int32_t ACT = SearchFighter::SCR_ACTION, WAIT = SearchFighter::SCR_NO_ACT_WAIT;
  const int32_t PLAYER = SearchFighter::GROUP_TYPE_PLAYER, ENEMY = SearchFighter::GROUP_TYPE_ENEMY;
  const int32_t S = marrowtide::data::EnemyModel::SIZE_S, M = marrowtide::data::EnemyModel::SIZE_M;
  for (const Case& c : {Case{PLAYER, S, 0, ACT}, Case{PLAYER, S, 1, ACT}, Case{PLAYER, S, 2, WAIT},
                        Case{PLAYER, M, 2, ACT}, Case{PLAYER, M, 3, WAIT}, Case{ENEMY, S, 0, ACT},
                        Case{ENEMY, S, 1, WAIT}, Case{ENEMY, M, 1, WAIT}, Case{PLAYER, M, 4, -1}}) {
    Ref<SearchBattle> battle = TwoSides();
    Ref<SearchFighter> f = Fighter(battle, c.side, 100);
    // The size constant doubles as the index into the installed model table, so that table must
    // keep a model of each size at that position.
    f->crew_ = New<marrowtide::game::Monster>(field.app_->enemyModelList_[c.size], 3);
    f->lineX_ = c.line;
    battle->force_[c.side]->AddElement(f);
    // `1 - c.side` gives the other side only because the two group types are 0 and 1, the same
    // values that index `force_`.
    battle->force_[1 - c.side]->AddElement(Fighter(battle, 1 - c.side, 100));
    f->Update(0, battle->force_[1 - c.side], battle->force_[c.side], true);
    EXPECT_EQ(f->GetFirstScriptID(), c.queued) << c.side << " " << c.size << " " << c.line;
  }
}

TEST(SearchFighterTest, AnIdlePersonActsFromTheLinesItsWeaponReachesAndLearnsByItsRange) {
  Field field;
  crew_tables::Install();
  // Appends a weapon to the equipment table and returns its id. The id is the old length of the
  // table, so it equals the new entry's index; the table is copied into an array one longer, which
  // keeps the ids handed out earlier valid.
  auto weapon = [&](int32_t type) {
    Ref<marrowtide::data::EquipData> e = New<marrowtide::data::EquipData>();
    e->class_ = marrowtide::data::EquipData::CLASS_WEAPON;
    e->type_ = type;
    e->id_ = field.app_->equipList_.Length();
    Array<Ref<marrowtide::data::EquipData>> list(e->id_ + 1);
    for (int32_t i = 0; i < e->id_; ++i) list[i] = field.app_->equipList_[i];
    list[e->id_] = e;
    field.app_->equipList_ = list;
    return e->id_;
  };
  const int32_t spear = weapon(marrowtide::data::EquipData::TYPE_SPEAR);
  const int32_t gun = weapon(marrowtide::data::EquipData::TYPE_GUN);
  const int32_t sword = weapon(marrowtide::data::EquipData::TYPE_SWORD);
  struct Case {
    int32_t weapon, line, queued;
  };
  const int32_t ACT = SearchFighter::SCR_ACTION, WAIT = SearchFighter::SCR_NO_ACT_WAIT;
  for (const Case& c :
       {Case{-1, 0, ACT}, Case{-1, 1, WAIT}, Case{sword, 1, WAIT}, Case{spear, 1, ACT},
        Case{spear, 2, WAIT}, Case{gun, 3, ACT}, Case{gun, 4, -1}}) {
    Ref<SearchBattle> battle = TwoSides();
    Ref<marrowtide::game::Character> person = crew_tables::MakePerson(5);
    person->equip_[marrowtide::data::EquipData::CLASS_WEAPON] = c.weapon;
    Ref<SearchFighter> f = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
    f->crew_ = person;
    f->lineX_ = c.line;
    battle->force_[0]->AddElement(f);
    battle->force_[1]->AddElement(Fighter(battle, SearchFighter::GROUP_TYPE_ENEMY, 100));
    f->Update(0, battle->force_[1], battle->force_[0], true);
    EXPECT_EQ(f->GetFirstScriptID(), c.queued) << c.weapon << " " << c.line;
  }

  // A kill teaches the living persons of the player's side by their weapons' range.
  Ref<SearchBattle> battle = TwoSides();
  Ref<marrowtide::game::Character> lancer = crew_tables::MakePerson(5);
  lancer->equip_[marrowtide::data::EquipData::CLASS_WEAPON] = spear;
  Ref<SearchFighter> f = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
  f->crew_ = lancer;
  battle->force_[0]->AddElement(f);
  // A spear counts for both ranges, so the 7 points are expected to give 3 to each, which is 7 / 2
  // rounded down, with the odd point going to neither.
  f->AddKonwExp(7);
  EXPECT_EQ(lancer->knowExp_[AppData::KNOW_NEAR], 3);
  EXPECT_EQ(lancer->knowExp_[AppData::KNOW_DISTANCE], 3);
}

TEST(SearchFighterTest, EachKindOfCannonFiresItsNumberOfVolleysEvenAtAnEmptyLine) {
  Field field;
  struct Case {
    int32_t effect, volleys;
  };
  for (const Case& c : {Case{Cannon::EFFECT_NORMAL, 1}, Case{Cannon::EFFECT_THROUGH, 1},
                        Case{Cannon::EFFECT_S_THROUGH, 2}, Case{Cannon::EFFECT_RANDOM, 3},
                        Case{Cannon::EFFECT_S_RANDOM, 6}, Case{0, 1}}) {
    const GunnerAtAFallenLine at(field.app_, c.effect);
    Ptr<SearchBattle> battle = at.battle;
    Ptr<SearchFighter> gunner = at.gunner;
    int32_t volleys = 0;
    // The bound of 10 lies above the highest expected count, 6, so a cannon that never stops
    // firing fails the comparison below and does not hang the test.
    while (gunner->script_->Size() > 0 && volleys < 10) {
      // Each volley starts with its muzzle flash; the impact is what counts.
      gunner->script_->ElementAt(0)[1] = 1;
      gunner->Script(0, battle->force_[1], battle->force_[0], true);
      ++volleys;
    }
    EXPECT_EQ(volleys, c.volleys) << c.effect;
  }
}

TEST(SearchFighterTest, AnIdleSupporterHealsOrSpeedsUpOnlyWhenItsSideNeedsItAndNoAllyIsAtIt) {
  Field field;
  // Each skill's id has to match its place in `skillList_`, because the queued command carries
  // only the number.
  Ref<Skill> heal = New<Skill>();
  heal->type_ = Skill::TYPE_HEAL;
  heal->id_ = 0;
  heal->moveRatio_ = 100;
  Ref<Skill> speed = New<Skill>();
  speed->type_ = Skill::TYPE_SPEED_UP;
  speed->id_ = 1;
  speed->moveRatio_ = 100;
  field.app_->skillList_ = Array<Ref<Skill>>::Of({heal, speed});
  enum Ally { HURT, WHOLE, HEALING, SPED_UP, FALLEN };
  struct Case {
    Ref<Skill> skill;
    Ally ally;
    int32_t chosen;
  };
  // An expected -1 means that the fighter still queues an action, but without a support skill. A
  // heal is chosen only for a living ally below full health whom nobody is healing yet, and a
  // speed-up only for a living ally without one. A fallen ally calls for neither, although its
  // health is 0 and its speed-up time is 0.
  for (const Case& c :
       {Case{heal, HURT, 0}, Case{heal, WHOLE, -1}, Case{heal, HEALING, -1}, Case{speed, WHOLE, 1},
        Case{speed, SPED_UP, -1}, Case{speed, FALLEN, -1}, Case{heal, FALLEN, -1}}) {
    Ref<SearchBattle> battle = TwoSides();
    Ref<SearchFighter> f = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
    f->crew_ = New<Supporter>(c.skill);
    // Its own speed-up still runs (it ticks down once before the choice).
    f->speedUpTime_ = 100;
    Ref<SearchFighter> ally = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
    if (c.ally == HURT) ally->crew_->battleHP_ = 50;
    if (c.ally == HEALING) {
      ally->crew_->battleHP_ = 50;
      // The ally's own queue now starts with the heal, which is how the fighter can tell that the
      // wound is already being seen to.
      ally->AddCommandAction(heal->id_);
    }
    ally->speedUpTime_ = c.ally == SPED_UP ? 200 : 0;
    if (c.ally == FALLEN) ally->crew_->battleHP_ = 0;
    battle->force_[0]->AddElement(f);
    battle->force_[0]->AddElement(ally);
    battle->force_[1]->AddElement(Fighter(battle, SearchFighter::GROUP_TYPE_ENEMY, 100));
    f->Update(0, battle->force_[1], battle->force_[0], true);
    ASSERT_EQ(f->GetFirstScriptID(), SearchFighter::SCR_ACTION) << c.ally;
    // Element 2 of an action command is the chosen skill's id, or -1 for none.
    EXPECT_EQ(f->GetFirstScript()[2], c.chosen) << c.skill->type_ << " " << c.ally;
  }
}

TEST(SearchFighterTest, RunningCheersScaleTheirOwnSidesParametersOneCommandAtATime) {
  Field field;
  Ref<java::util::Vector<Cheer>> cheers = New<java::util::Vector<Cheer>>();
  // A cheer's position in this list is also the position of its counter in `battleCommandEffect_`,
  // so the two have to stay in the same order.
  cheers->AddElement(MakeCheer(Cheer::TYPE_ATTACK_UP, 15));
  cheers->AddElement(MakeCheer(Cheer::TYPE_ATTACK_UP, 10));
  cheers->AddElement(MakeCheer(Cheer::TYPE_ATTACK_DOWN, 20));
  cheers->AddElement(MakeCheer(Cheer::TYPE_HIT_UP, 30));
  cheers->AddElement(MakeCheer(Cheer::TYPE_DEFENCE_UP, 50));
  field.app_->player_->cheerCommand_ = cheers;
  Ref<SearchBattle> battle = TwoSides();
  Ref<SearchFighter> own = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
  own->crew_ = New<PlainCrew>(100, 33, 10, 10);
  Ref<SearchFighter> foe = Fighter(battle, SearchFighter::GROUP_TYPE_ENEMY, 100);
  foe->crew_ = New<PlainCrew>(100, 33, 10, 10);

  // Before the battle has its cheer counters nothing changes.
  EXPECT_EQ(own->GetParam(AppData::PARAM_ATK), 33);
  EXPECT_EQ(own->CheckMoveBattleCommand(Cheer::TYPE_ATTACK_UP, 0), nullptr);

  // The defence cheer's counter has run out.
  battle->battleCommandEffect_ = Array<int32_t>::Of({5, 5, 5, 5, 0});
  // 33 * 115 / 100 = 37, then 37 * 110 / 100 = 40 (not 33 * 1.265 = 41).
  EXPECT_EQ(own->GetParam(AppData::PARAM_ATK), 40);
  // The 50 per cent defence cheer would give 15, but its counter is 0, so the value stays at 10.
  EXPECT_EQ(own->GetParam(AppData::PARAM_DEF), 10);
  // The hit cheer works through speed for its own side: 10 * 130 / 100 = 13.
  EXPECT_EQ(own->GetParam(AppData::PARAM_SPD), 13);
  // The attack-down cheer weighs on the other side only: 33 * 80 / 100 = 26, rounded down, while
  // the player's own 40 above is free of it.
  EXPECT_EQ(foe->GetParam(AppData::PARAM_ATK), 26);
  EXPECT_EQ(foe->GetParam(AppData::PARAM_SPD), 10);
  // Two attack-up cheers are running, and the lookup returns the first in list order.
  EXPECT_EQ(own->CheckMoveBattleCommand(Cheer::TYPE_ATTACK_UP, 0), cheers->ElementAt(0));
  EXPECT_EQ(foe->CheckMoveBattleCommand(Cheer::TYPE_ATTACK_UP, 0), nullptr);
  EXPECT_EQ(own->CheckMoveBattleCommand(Cheer::TYPE_DEFENCE_UP, 0), nullptr);
  EXPECT_EQ(own->GetCheerHitRatio(), 30);
  // The foe's speed stays at 10, so the player's hit cheer reaches it only here, as a negative
  // ratio.
  EXPECT_EQ(foe->GetCheerHitRatio(), -30);
}

TEST(SearchFighterTest, TheAttackCountCheerPaysTheSkillAtOnceAndSkipsTheWindUpAndTheStepBack) {
  Field field;
  Ref<Skill> skill = New<Skill>();
  skill->type_ = Skill::TYPE_DOUBLE_ATTACK;
  skill->id_ = 0;
  skill->useSP_ = 10;
  field.app_->skillList_ = Array<Ref<Skill>>::Of({skill});
  Ref<java::util::Vector<Cheer>> cheers = New<java::util::Vector<Cheer>>();
  cheers->AddElement(MakeCheer(Cheer::TYPE_ATTACK_NUM_UP, 1));
  field.app_->player_->cheerCommand_ = cheers;
  for (int32_t running : {0, 1}) {
    Ref<SearchBattle> battle = TwoSides();
    // The one cheer has the one counter, so 0 means it has run out and 1 that it still runs.
    battle->battleCommandEffect_ = Array<int32_t>::Of({running});
    Ref<SearchFighter> f = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
    battle->force_[0]->AddElement(f);
    battle->force_[1]->AddElement(Fighter(battle, SearchFighter::GROUP_TYPE_ENEMY, 100));
    f->AddCommandAttack(0);
    const int32_t sp = f->crew_->battleSP_;
    f->Script(0, battle->force_[1], battle->force_[0], true);
    EXPECT_EQ(f->crew_->battleSP_, running == 1 ? sp - 10 : sp);
    // With the cheer the first tick already pays 10 of the 50 SP and leaves the step counter at 2;
    // without it the counter merely moves on to 1.
    EXPECT_EQ(f->GetFirstScript()[1], running == 1 ? 2 : 1);
    // Without the cheer the wind-up pays the skill on its fifth tick.
    int32_t ticks = 1;
    // `ticks` includes the call made above, and the bound of 20 ends the loop if the attack never
    // does.
    while (f->script_->Size() > 0 && ticks < 20) {
      f->Script(0, battle->force_[1], battle->force_[0], true);
      ++ticks;
      if (running == 0 && (ticks == 5 || ticks == 6)) {
        // Without the cheer the SP still stand at 50 after the fifth call and at 40 after the
        // sixth.
        EXPECT_EQ(f->crew_->battleSP_, ticks == 5 ? sp : sp - 10);
      }
    }
    // A member without pose sheets strikes nobody: the attack ends at its strike.
    EXPECT_EQ(ticks, running == 1 ? 3 : 10) << running;
  }
}

// Whom a strike lands on: the foes stand idle, so every blow the fighter aims lands.
TEST(SearchFighterTest, EachKindOfStrikeLandsOnTheLinesItReaches) {
  Field field;
  enum Kind { NORMAL, DOUBLE, FRONT, ALL };
  struct Case {
    Kind kind;
    int32_t gun;
    std::vector<int32_t> struck;  // per line 0 to 4, the foes hit
  };
  const std::vector<Case> cases = {{NORMAL, -1, {1, 0, 0, 0, 0}}, {NORMAL, 1, {1, 1, 0, 0, 0}},
                                   {DOUBLE, -1, {1, 0, 0, 0, 0}}, {DOUBLE, 2, {1, 1, 1, 0, 0}},
                                   {FRONT, -1, {2, 0, 0, 0, 0}},  {ALL, -1, {2, 1, 1, 1, 0}}};
  for (const Case& c : cases) {
    Ref<SearchBattle> battle = TwoSides();
    Ref<SearchFighter> striker = Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER, 100);
    battle->force_[0]->AddElement(striker);
    // Two foes share the front line so that a strike at one foe can be told from a strike at the
    // whole line.
    for (int32_t line : {0, 0, 1, 2, 3, 4}) {
      Ref<SearchFighter> foe = Fighter(battle, SearchFighter::GROUP_TYPE_ENEMY, 1000);
      // With 1000 health a foe outlives the blows, and whatever is missing afterwards is the
      // damage it took.
      foe->crew_ = New<PlainCrew>(1000, 10, 500, 999);
      foe->lineX_ = line;
      battle->force_[1]->AddElement(foe);
    }
    Ptr<FieldBase::FighterList> foes = battle->force_[1];
    if (c.kind == NORMAL) striker->DamageNormal(10, -1, 1, foes, false, c.gun, -1);
    if (c.kind == DOUBLE) striker->DamageDouble(10, -1, 1, foes, false, c.gun, -1);
    if (c.kind == FRONT) striker->DamageFront(10, -1, 1, foes, false, c.gun, -1);
    if (c.kind == ALL) striker->DamageAll(10, -1, 1, foes, false, c.gun, -1);
    std::vector<int32_t> struck(5, 0);
    int32_t lost = 0;
    for (Ptr<SearchFighter> foe : *foes) {
      // This counts foes and not blows, so a foe struck twice adds 1 here; `lost` is what shows
      // the second blow.
      if (foe->crew_->battleHP_ < 1000) ++struck[foe->lineX_];
      lost += 1000 - foe->crew_->battleHP_;
    }
    // Two strikes, or two gun rounds, at the front line of two may fall on the same foe.
    if (c.kind == DOUBLE) {
      EXPECT_GE(struck[0], 1);
      EXPECT_GE(lost, 2 * 2 * (c.gun == -1 ? 1 : c.gun + 1));  // at least 2 a blow
      // One or two front foes are both valid outcomes, so the count is set to the 1 that the table
      // expects. The lines behind hold a single foe each and need no such step.
      struck[0] = 1;
    }
    EXPECT_EQ(struck, c.struck) << c.kind << " " << c.gun;
  }
}
