// A deck fighter's interpreter: how long its commands hold, the death that plays once from the
// dead list whatever stood in front of it, a fallen crew member's flight and rest, the heal, the
// choice of a skill, the birth jobs that touch the aura, and the life of an item on the deck.

#include <gtest/gtest.h>

#include "game/data/job.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "library/core/java/util/j_random.h"
#include "library/core/scope_guard.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

namespace deck_battle_test {
namespace {

using marrowtide::data::DropItem;
using marrowtide::data::Skill;
using marrowtide::ext::util::Lib;

class DeckFighterScriptTest : public DeckBattleTest {
 protected:
  void SetUp() override {
    DeckBattleTest::SetUp();
    Lib::random().SetSeed(7);
  }
  static int32_t Head(Ptr<DeckFighter> f) { return f->GetFirstScriptID(); }
};

// A crew member whose usable skills are given: attack skills and spells.
class SkilledCrew : public TestCrew {
 public:
  SkilledCrew(std::initializer_list<Ref<Skill>> attack, std::initializer_list<Ref<Skill>> magic)
      : TestCrew(100) {
    for (const Ref<Skill>& s : attack) attack_->AddElement(s);
    for (const Ref<Skill>& s : magic) magic_->AddElement(s);
  }
  marrowtide::game::BattleSkills GetBattleSkill(bool) override { return {attack_, magic_}; }

  Ref<java::util::Vector<Skill>> attack_ = New<java::util::Vector<Skill>>();
  Ref<java::util::Vector<Skill>> magic_ = New<java::util::Vector<Skill>>();
};

TEST_F(DeckFighterScriptTest, AWaitOfNHoldsNTicksAndTheNextCommandRunsInTheTickItEnds) {
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {New<TestCrew>(100)});
  Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
  f->AddCommandWait(0);
  f->AddCommandDir(3);
  ASSERT_TRUE(f->Update(0, false, nullptr, true, false));
  EXPECT_EQ(f->dir_, 3);
  EXPECT_EQ(Head(f), -1);

  f->AddCommandWait(2);
  f->AddCommandDir(1);
  f->InsertCommandStan(1);
  const int32_t heads[] = {DeckFighter::SCR_STAN, DeckFighter::SCR_WAIT, DeckFighter::SCR_WAIT, -1};
  for (int32_t head : heads) {
    ASSERT_TRUE(f->Update(0, false, nullptr, true, false));
    EXPECT_EQ(Head(f), head);
  }
  EXPECT_EQ(f->dir_, 1);
}

TEST_F(DeckFighterScriptTest, AnActionWaitsOutItsUnitsAndIsDroppedOnceTheFightStops) {
  Ref<BattleGroup> foes = MakeGroup(1, 3, 2, {New<TestCrew>(100)});
  foes->state_ = BattleGroup::STATE_BATTLE;
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {New<TestCrew>(100, 250)});
  Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
  // Idle in a battle, the fighter takes up an action of 3000 to 4500 units.
  ASSERT_TRUE(f->Update(0, true, foes, true, false));
  ASSERT_EQ(Head(f), DeckFighter::SCR_ACTION);
  const int32_t units = f->GetFirstScript()[1];
  EXPECT_GE(units, 3000);
  EXPECT_LE(units, 4500);
  // 250 units a tick: it holds while units are left, then winds up its attack in the same tick.
  for (int32_t tick = 1; tick <= units / 250; tick++) {
    ASSERT_TRUE(f->Update(0, true, foes, true, false));
    ASSERT_EQ(f->GetFirstScript()[1], units - 250 * tick) << tick;
  }
  ASSERT_TRUE(f->Update(0, true, foes, true, false));
  ASSERT_EQ(Head(f), DeckFighter::SCR_ATTACK);
  // A crew member of no kind has no pose to strike with: the attack ends, and the next action
  // is taken up in the same tick.
  ASSERT_TRUE(f->Update(0, true, foes, true, false));
  ASSERT_EQ(Head(f), DeckFighter::SCR_ACTION);
  // Out of the fight, the action is dropped.
  ASSERT_TRUE(f->Update(0, false, foes, true, false));
  EXPECT_EQ(Head(f), -1);
}

TEST_F(DeckFighterScriptTest, AFighterFallenInItsLinePlaysTheDeathItsQueueHeld) {
  struct Case {
    bool queued;
    int32_t capRatio, fisherman;
  };
  for (const Case c : {Case{true, 37, 0}, Case{false, 0, 1}}) {
    Ref<BattleGroup> g = MakeGroup(1, 3, 3, {New<TestCrew>(100)});
    Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
    f->crew_->battleHP_ = 0;
    // A stun put in front of the death that a strike queued.
    if (c.queued) f->AddCommandIsDead(c.capRatio, static_cast<int8_t>(c.fisherman));
    f->InsertCommandStan(5);
    EXPECT_FALSE(f->Update(0, false, nullptr, true, false));
    ASSERT_EQ(f->script_->Size(), 1);
    const Array<int32_t> death = f->GetFirstScript();
    EXPECT_EQ(death[0], DeckFighter::SCR_DEAD_EFFECT);
    EXPECT_EQ(death[11], c.capRatio);
    EXPECT_EQ(death[12], c.fisherman);
    // In the dead list the same fighter goes on with its death.
    g->line_[0]->RemoveElement(f);
    g->deadFighter_->AddElement(f);
    EXPECT_TRUE(f->Update(0, false, nullptr, false, false));
  }
}

TEST_F(DeckFighterScriptTest, AFallenCrewMemberFliesToAFreeCellLiesThereAndVanishesInSmoke) {
  Ref<Character> person = MakePerson(NONE);
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {person});
  // Another group holds a neighbour cell: the body does not land there.
  Ref<BattleGroup> other = MakeGroup(1, 4, 3, {New<TestCrew>(10)});
  Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
  person->battleHP_ = 0;
  f->AddCommandIsDead(0, 1);

  // The first tick moves it to the dead list and finds its resting cell.
  ASSERT_TRUE(g->Update(0));
  ASSERT_EQ(g->deadFighter_->Size(), 1);
  ASSERT_TRUE(g->Update(0));
  const Array<int32_t> death = f->GetFirstScript();
  ASSERT_EQ(death[0], DeckFighter::SCR_DEAD_EFFECT);
  const marrowtide::game::map::GridPoint rest = g->map_->GetCellLocation(
      f->x_ + static_cast<float>(death[1]), f->y_ + static_cast<float>(death[2]));
  EXPECT_LE(std::abs(rest.x - 3), 1);
  EXPECT_LE(std::abs(rest.y - 3), 1);
  EXPECT_FALSE(rest.x == 3 && rest.y == 3);
  EXPECT_FALSE(rest.x == 4 && rest.y == 3);
  // Twelve points of its arc, the highest above both ends; no smoke follows the flying body.
  EXPECT_FALSE(f->ShowsDownSmoke());
  int32_t highest = 0;
  for (int32_t tick = 0; tick < 12; tick++) {
    ASSERT_TRUE(g->Update(0));
    highest = std::min(highest, death[4] - death[2] * (tick + 1) / 12);
    EXPECT_FALSE(f->ShowsDownSmoke()) << "flying, tick " << tick;
  }
  EXPECT_LT(highest, -20);
  EXPECT_EQ(f->fukidashiNo_, -1);
  // It lands and lies 41 ticks under its balloon, plainly seen.
  ASSERT_TRUE(g->Update(0));
  EXPECT_TRUE(f->fukidashiNo_ == 16 || f->fukidashiNo_ == 17);
  for (int32_t tick = 0; tick < 41; tick++) {
    EXPECT_FALSE(f->ShowsDownSmoke()) << "lying, tick " << tick;
    ASSERT_TRUE(g->Update(0));
  }
  EXPECT_EQ(death[6], 3);
  EXPECT_TRUE(f->ShowsDownSmoke());
  // Four frames of smoke; the body goes on the second.
  ASSERT_TRUE(g->Update(0));
  EXPECT_EQ(death[7], 1);
  EXPECT_TRUE(f->ShowsDownSmoke());
  ASSERT_TRUE(g->Update(0));
  EXPECT_EQ(death[7], 0);
  ASSERT_TRUE(g->Update(0));
  // The last frame ends the death; the group, left with nobody, goes in the next tick.
  ASSERT_TRUE(g->Update(0));
  EXPECT_EQ(g->deadFighter_->Size(), 0);
  EXPECT_FALSE(g->Update(0));
  EXPECT_EQ(app_->player_->dropItems_->Size(), 0);
  EXPECT_EQ(app_->player_->logBattleInfo_->Size(), 0);
}

TEST_F(DeckFighterScriptTest, AFallenEnemyLeavesItsItemAndTheLogTellsOfIt) {
  Ref<DropItem> bag = New<DropItem>();
  bag->script_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({101})});
  app_->dropItemList_ = Array<Ref<DropItem>>::Of({bag});
  Ref<BattleGroup> g = MakeGroup(1, 3, 3, {New<TestCrew>(100)});
  Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
  f->crew_->battleHP_ = 0;
  f->AddCommandIsDead(0, 1);
  int32_t ticks = 0;
  while (g->Update(0) && ticks < 100) ticks++;
  // One tick to fall, one to find its cell, thirteen to fly and land, four of smoke.
  EXPECT_EQ(ticks, 19);
  ASSERT_EQ(app_->player_->logBattleInfo_->Size(), 1);
  // Without a drop of its own, an enemy leaves a mini item half of the time.
  EXPECT_LE(app_->player_->dropItems_->Size(), 1);
}

TEST_F(DeckFighterScriptTest, AHealRestoresThirtyPerCentOrFiveToEveryLivingMember) {
  Ref<Skill> heal = New<Skill>();
  heal->id_ = 0;
  heal->type_ = Skill::TYPE_HEAL;
  app_->skillList_ = Array<Ref<Skill>>::Of({heal});
  Ref<TestCrew> small = New<TestCrew>(15);
  Ref<TestCrew> large = New<TestCrew>(2000);
  Ref<TestCrew> fallen = New<TestCrew>(50);
  small->battleHP_ = 1;
  large->battleHP_ = 1;
  fallen->battleHP_ = 0;
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {small, large});
  g->line_[1]->AddElement(New<DeckFighter>(0));
  g->line_[1]->ElementAt(0)->crew_ = fallen;
  Ref<BattleGroup> foes = MakeGroup(1, 3, 2);
  Ptr<DeckFighter> caster = g->line_[0]->ElementAt(0);
  caster->AddCommandMagic(0);
  // Ten ticks of casting, then it works.
  for (int32_t tick = 0; tick < 10; tick++) caster->Update(0, true, foes, true, false);
  EXPECT_EQ(small->battleHP_, 1);
  caster->Update(0, true, foes, true, false);
  EXPECT_EQ(small->battleHP_, 6);
  EXPECT_EQ(large->battleHP_, 601);
  EXPECT_EQ(fallen->battleHP_, 0);
  EXPECT_EQ(caster->GetEffectNum(DeckFighter::EFFECT_NORMAL), 1);
}

TEST_F(DeckFighterScriptTest, ASpellMetByACancellerStunsItsCasterAndWorksNothing) {
  Ref<Skill> heal = New<Skill>();
  heal->id_ = 0;
  heal->type_ = Skill::TYPE_HEAL;
  heal->useSP_ = 12;
  app_->skillList_ = Array<Ref<Skill>>::Of({heal});
  // The canceller's birth job has the ex skill that cancels spells.
  Ref<marrowtide::data::Job> job = New<marrowtide::data::Job>();
  job->exFlag_ = Array<int8_t>(44);
  for (int32_t i = 0; i < 44; i++) job->exFlag_[i] = 1;
  job->exFlag_[41] = 0;
  Ref<marrowtide::data::Job> plain = New<marrowtide::data::Job>();
  plain->exFlag_ = job->exFlag_.Clone();
  plain->exFlag_[41] = 1;
  const auto savedJobs = app_->jobList_;
  app_->jobList_ = Array<Ref<marrowtide::data::Job>>::Of({plain, job});
  ScopeGuard jobs([&] { app_->jobList_ = savedJobs; });
  Ref<Character> canceller = MakePerson(NONE);
  canceller->birthJobID_ = 1;
  canceller->battleSP_ = 60;
  Ref<TestCrew> caster = New<TestCrew>(100);
  caster->battleHP_ = 40;
  caster->battleSP_ = 30;
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {caster});
  Ref<BattleGroup> foes = MakeGroup(1, 3, 2, {canceller});
  Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
  f->AddCommandMagic(0);
  f->AddCommandWait(50);
  for (int32_t tick = 0; tick < 11; tick++) f->Update(0, true, foes, true, false);
  // The caster paid, the canceller lost its 50, and the spell has gone from under the stun that
  // now leads the queue, in front of what was queued behind the spell.
  EXPECT_EQ(caster->battleSP_, 18);
  EXPECT_EQ(canceller->battleSP_, 10);
  EXPECT_EQ(caster->battleHP_, 40);
  ASSERT_EQ(f->script_->Size(), 2);
  EXPECT_EQ(f->GetFirstScriptID(), DeckFighter::SCR_STAN);
  EXPECT_EQ(f->GetFirstScript()[1], 4);
  EXPECT_EQ(f->script_->ElementAt(1)[0], DeckFighter::SCR_WAIT);
  EXPECT_EQ(f->script_->ElementAt(1)[1], 50);
  EXPECT_EQ(f->damageShock_, 12);
  EXPECT_EQ(f->GetEffectNum(DeckFighter::EFFECT_HIT_INFO), 1);
}

TEST_F(DeckFighterScriptTest, AFighterWithoutACrewMemberLeavesItsGroupAtItsNextUpdate) {
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {New<TestCrew>(100), New<TestCrew>(100)});
  Ptr<DeckFighter> lost = g->line_[0]->ElementAt(1);
  lost->crew_ = nullptr;
  lost->AddCommandMagic(0);
  lost->AddCommandAttack(-1);
  ASSERT_TRUE(g->Update(0));
  ASSERT_EQ(g->line_[0]->Size(), 1);
  EXPECT_EQ(g->deadFighter_->Size(), 0);
}

TEST_F(DeckFighterScriptTest, AnItemLiesOnTheDeckForItsBreakTime) {
  Ref<DeckFighter::ItemList> items = New<DeckFighter::ItemList>();
  DeckFighter::CreateAnalyzeItem(items, 3, 2, 40, 50);
  ASSERT_EQ(items->Size(), 1);
  Ptr<DeckFighter> item = items->ElementAt(0);
  EXPECT_EQ(item->isItemObj_, 0);
  EXPECT_EQ(item->itemType_, DeckFighter::ITEM_TYPE_ANALYZE);
  EXPECT_FLOAT_EQ(item->x_, 40);
  for (int32_t tick = 1; tick <= DeckFighter::ITEM_BREAK_TIME; tick++) {
    ASSERT_TRUE(item->Update(0)) << tick;
  }
  EXPECT_FALSE(item->Update(0));
  // A mini item whose drop list wins no roll is not made.
  Ref<DropItem> empty = New<DropItem>();
  empty->script_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0})});
  app_->dropItemList_ = Array<Ref<DropItem>>::Of({empty});
  DeckFighter::CreateMiniItem(items, 0, 0, 0);
  EXPECT_EQ(items->Size(), 1);
}

TEST_F(DeckFighterScriptTest, TheRestingCellAvoidsGroupsAndIsNoneOnAFullDeck) {
  app_->player_->currentShip_ = MakeShip(2, 1);
  Ref<BattleGroup> g = MakeGroup(0, 0, 0, {New<TestCrew>(10)});
  Ptr<DeckFighter> f = g->line_[0]->ElementAt(0);
  const Array<int32_t> free = f->GetDeadPos();
  ASSERT_FALSE(free.IsNull());
  EXPECT_EQ(free[0], 1);
  EXPECT_EQ(free[1], 0);
  Ref<BattleGroup> other = MakeGroup(1, 1, 0, {New<TestCrew>(10)});
  EXPECT_TRUE(f->GetDeadPos().IsNull());
  // The search leaves every cell unmarked.
  EXPECT_EQ(g->map_->GetAryChip(1, 0)->workFlag_, 1);
}

TEST_F(DeckFighterScriptTest, ASkillIsTriedInItsOrderAndASpellOnlyWhenSomeoneNeedsIt) {
  // A skill of ratio 100 always comes up, one of -1 never.
  auto skill = [](int32_t id, int32_t type, int32_t ratio) {
    Ref<Skill> s = New<Skill>();
    s->id_ = id;
    s->type_ = type;
    s->moveRatio_ = ratio;
    return s;
  };
  const Ref<Skill> never = skill(0, Skill::TYPE_DOUBLE_ATTACK, -1);
  const Ref<Skill> strike = skill(1, Skill::TYPE_FRONT_ATTAK, 100);
  const Ref<Skill> heal = skill(2, Skill::TYPE_HEAL, 100);
  const Ref<Skill> haste = skill(3, Skill::TYPE_SPEED_UP, 100);
  const Ref<Skill> unlikelyHeal = skill(4, Skill::TYPE_HEAL, -1);
  struct Case {
    const char* what;
    Ref<SkilledCrew> crew;
    bool front;
    bool hurt;  // a teammate below its most HP
    bool slow;  // a teammate without speed-up
    Ptr<Skill> chosen;
  };
  const Case cases[] = {
      {"the first attack skill that comes up",
       New<SkilledCrew>(std::initializer_list{never, strike}, std::initializer_list{heal}), true,
       true, true, strike},
      {"no attack skill from the back",
       New<SkilledCrew>(std::initializer_list{strike}, std::initializer_list<Ref<Skill>>{}), false,
       true, true, nullptr},
      {"a spell from the back",
       New<SkilledCrew>(std::initializer_list{strike}, std::initializer_list{heal}), false, true,
       false, heal},
      {"no heal with nobody hurt",
       New<SkilledCrew>(std::initializer_list<Ref<Skill>>{}, std::initializer_list{heal}), true,
       false, true, nullptr},
      {"the spell that comes up decides",
       New<SkilledCrew>(std::initializer_list<Ref<Skill>>{}, std::initializer_list{heal, haste}),
       true, false, true, nullptr},
      {"a later spell when the first fails its draw",
       New<SkilledCrew>(std::initializer_list<Ref<Skill>>{},
                        std::initializer_list{unlikelyHeal, haste}),
       true, false, true, haste},
      {"no speed-up with everyone sped up",
       New<SkilledCrew>(std::initializer_list<Ref<Skill>>{}, std::initializer_list{haste}), true,
       true, false, nullptr},
  };
  for (const Case& c : cases) {
    app_->player_->battleGroup_[0]->RemoveAllElements();
    Ref<BattleGroup> g = MakeGroup(0, 3, 3, {c.crew, New<TestCrew>(100)});
    Ptr<DeckFighter> self = g->line_[0]->ElementAt(0);
    Ptr<DeckFighter> mate = g->line_[0]->ElementAt(1);
    self->speedUpTime_ = 10;
    mate->speedUpTime_ = c.slow ? 0 : 10;
    mate->crew_->battleHP_ = c.hurt ? 60 : 100;
    EXPECT_EQ(self->ThinkSkill(c.front), c.chosen) << c.what;
  }
  // A fallen teammate needs nothing.
  app_->player_->battleGroup_[0]->RemoveAllElements();
  Ref<BattleGroup> g = MakeGroup(
      0, 3, 3,
      {New<SkilledCrew>(std::initializer_list<Ref<Skill>>{}, std::initializer_list{heal, haste}),
       New<TestCrew>(100)});
  g->line_[0]->ElementAt(0)->speedUpTime_ = 10;
  g->line_[0]->ElementAt(1)->crew_->battleHP_ = 0;
  EXPECT_EQ(g->line_[0]->ElementAt(0)->ThinkSkill(true), nullptr);
}

TEST_F(DeckFighterScriptTest, BirthJobsKeepTheAuraOnLengthenItShareItsGainAndDoubleItWithAnAxe) {
  // Job 0 has no ex skill; jobs 1 to 4 each have one of those that touch the aura.
  const Array<Ref<marrowtide::data::Job>> savedJobs = app_->jobList_;
  ScopeGuard restore([&] { app_->jobList_ = savedJobs; });
  enum : int32_t { PLAIN, BARE, LONG, SHARED, AXE };
  const int32_t exSkill[] = {-1, 7, 28, 29, 32};
  app_->jobList_ = Array<Ref<marrowtide::data::Job>>(5);
  for (int32_t j = 0; j < 5; j++) {
    Ref<marrowtide::data::Job> job = New<marrowtide::data::Job>();
    job->skill_ = -1;
    job->exFlag_ = Array<int8_t>(marrowtide::data::Job::EX_END);
    for (int32_t i = 0; i < marrowtide::data::Job::EX_END; i++) job->exFlag_[i] = 1;
    if (exSkill[j] != -1) job->exFlag_[exSkill[j]] = 0;
    app_->jobList_[j] = job;
  }
  // Pieces 3 and 4 are an axe and a shield.
  Ref<EquipData> axe = MakeWeapon(3, EquipData::TYPE_AX);
  Ref<EquipData> shield = MakeWeapon(4, EquipData::TYPE_SWORD);
  shield->class_ = EquipData::CLASS_SHIELD;
  app_->equipList_ = Array<Ref<EquipData>>::Of(
      {app_->equipList_[0], app_->equipList_[1], app_->equipList_[2], axe, shield});
  auto person = [](int32_t job, int32_t weapon, int32_t aura = 0) {
    Ref<Character> c = MakePerson(weapon);
    c->birthJobID_ = job;
    c->jobID_ = job;
    c->battleAura_ = aura;
    return c;
  };
  auto fighter = [](Ptr<BattleGroup> g, int32_t line, int32_t i) {
    return Ptr<DeckFighter>(g->line_[line]->ElementAt(i));
  };

  // Bare but for a weapon, a person of the first job is in aura at every look, its time set back
  // to the full 200; with a shield it is not.
  Ref<BattleGroup> bare = MakeGroup(0, 1, 1, {person(BARE, SWORD), person(BARE, SWORD)});
  Ref<Character> shielded = Cast<Character>(fighter(bare, 0, 1)->crew_);
  shielded->equip_[EquipData::CLASS_SHIELD] = 4;
  fighter(bare, 0, 0)->auraTime_ = 5;
  EXPECT_TRUE(fighter(bare, 0, 0)->IsAuraTime());
  EXPECT_EQ(fighter(bare, 0, 0)->auraTime_, DeckFighter::AURA_TIME);
  EXPECT_FALSE(fighter(bare, 0, 1)->IsAuraTime());

  // A living teammate of the second job makes a filled gauge last 400 ticks; a fallen one not.
  for (const bool alive : {true, false}) {
    Ref<BattleGroup> g = MakeGroup(0, 3, 3, {person(PLAIN, SWORD, 99), person(LONG, SWORD)});
    fighter(g, 0, 1)->crew_->battleHP_ = alive ? 100 : 0;
    fighter(g, 0, 0)->AddAuraValue(DeckFighter::ADD_AURA_TYPE_ATTACK, -1);
    EXPECT_EQ(fighter(g, 0, 0)->auraTime_, alive ? 400 : DeckFighter::AURA_TIME) << alive;
    EXPECT_EQ(fighter(g, 0, 0)->crew_->battleAura_, 0);
  }

  // The third job shares a hit's gain with the front-line teammates not in aura; an axe of the
  // fourth doubles its bearer's own gain.
  Ref<BattleGroup> g = MakeGroup(0, 5, 5,
                                 {person(SHARED, SWORD, 10), person(PLAIN, SWORD, 10),
                                  person(PLAIN, SWORD, 10), person(AXE, 3, 10)});
  Ref<DeckFighter> behind = New<DeckFighter>(0);
  behind->crew_ = person(PLAIN, SPEAR, 10);
  behind->group_ = g;
  g->line_[1]->AddElement(behind);
  fighter(g, 0, 2)->auraTime_ = 50;
  fighter(g, 0, 0)->AddAuraValue(DeckFighter::ADD_AURA_TYPE_DAMAGE, 1);
  EXPECT_EQ(fighter(g, 0, 0)->crew_->battleAura_, 20);
  EXPECT_EQ(fighter(g, 0, 1)->crew_->battleAura_, 20);
  EXPECT_EQ(fighter(g, 0, 2)->crew_->battleAura_, 10) << "already in aura";
  EXPECT_EQ(behind->crew_->battleAura_, 10) << "in the back line";
  EXPECT_EQ(fighter(g, 0, 3)->crew_->battleAura_, 20) << "a share is not doubled";
  fighter(g, 0, 3)->AddAuraValue(DeckFighter::ADD_AURA_TYPE_ATTACK, -1);
  EXPECT_EQ(fighter(g, 0, 3)->crew_->battleAura_, 30) << "the axe bearer's 5 doubled";
  fighter(g, 0, 1)->AddAuraValue(DeckFighter::ADD_AURA_TYPE_ATTACK, -1);
  EXPECT_EQ(fighter(g, 0, 1)->crew_->battleAura_, 25);
  EXPECT_EQ(fighter(g, 0, 3)->crew_->battleAura_, 30) << "a plain job shares nothing";
}

}  // namespace
}  // namespace deck_battle_test
