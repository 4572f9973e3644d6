// A person of the crew: its making, its parameters from the job curve, skills and equipment, its
// slots and masteries, its level curve, its prices and its attack motions.

#include "game/model/actors/character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/model/actors/crew_tables.h"

using marrowtide::data::EquipData;
using marrowtide::data::Skill;
using marrowtide::ext::util::Lib;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;
using namespace crew_tables;

namespace {

class CharacterTest : public CrewRulesTest {
 protected:
  CharacterTest() : CrewRulesTest(11) {}

  // A person of the model at level `lv`, set up field by field.
  Ref<Character> Person(int32_t lv = 1) {
    Ptr<CharModel> model = app_->charList_[0];
    auto c = New<Character>();
    c->modelID_ = model->id_;
    c->gender_ = model->gender_;
    c->name_ = u"Ines Brand";
    c->jobID_ = model->jobID_;
    c->birthJobID_ = model->jobID_;
    c->param_ = model->param_.Clone();
    c->equip_ = model->equip_.Clone();
    c->lv_ = std::max(1, std::min(lv, c->GetLvMax()));
    c->exp_ = c->GetLvExp(c->lv_);
    c->battleHP_ = c->GetParam(AppData::PARAM_HP);
    c->battleSP_ = c->GetParam(AppData::PARAM_SP);
    return c;
  }
  // A person whose own parameters are all 0, so that the job curve shows alone.
  Ref<Character> Bare(int32_t lv = 1) {
    Ref<Character> c = Person(lv);
    for (int32_t i = 0; i < c->param_.Length(); ++i) c->param_[i] = 0;
    return c;
  }
};

TEST_F(CharacterTest, APersonIsMadeFromItsModelAtACappedLevelWithFullHealth) {
  Ref<Character> c = Person(80);
  EXPECT_EQ(c->lv_, 50) << "the sailor's master level caps a crew member";
  EXPECT_EQ(c->exp_, c->GetLvExp(50));
  EXPECT_EQ(c->jobID_, JOB_SAILOR);
  EXPECT_EQ(c->birthJobID_, JOB_SAILOR);
  EXPECT_EQ(c->gender_, CharModel::GENDER_WOMAN);
  EXPECT_EQ(c->battleHP_, c->GetParam(AppData::PARAM_HP));
  EXPECT_EQ(c->battleSP_, c->GetParam(AppData::PARAM_SP));
  EXPECT_FALSE(c->name_.IsEmpty());
  c->param_[0] = 99;
  EXPECT_EQ(app_->charList_[0]->param_[0], 10) << "the model's arrays are copied";

  EXPECT_EQ(New<Character>(app_->charList_[0], 80, true)->lv_, 80) << "an enemy has no cap";
  EXPECT_EQ(Person(-3)->lv_, 1);
}

TEST_F(CharacterTest, ThePersonsNameShowsOnlyWhileItHasAFigure) {
  Ref<Character> c = Person();
  c->SetName(u"Maren");
  EXPECT_EQ(c->GetName(), String(u"a deckhand"));
  {
    Ref<Human> figure = New<Human>(c);
    EXPECT_EQ(c->GetName(), String(u"Maren"));
  }
  // The walker is gone: the link has expired and counts as none.
  Collect();
  EXPECT_EQ(c->human_.Get(), nullptr);
  EXPECT_EQ(c->GetName(), String(u"a deckhand"));

  c->isNetBattler_ = 0;
  c->netBattleTeamName_ = u"Sender";
  EXPECT_EQ(c->GetName(), String(u"Sender"));
  c->isNetBattler_ = 1;
  c->modelID_ = 9;
  EXPECT_EQ(c->GetName(), String(u"Maren")) << "without a model the own name stands";

  c->name_ = u"  ";
  c->modelID_ = 0;
  Ref<Human> figure = New<Human>(c);
  c->CreateName();
  EXPECT_FALSE(c->name_ == String(u"  "));
}

// A veteran handed on to the next game has no figure until it joins again; the former-crew
// screen still shows it by its own name, and one that leaves the list is a stranger again.
TEST_F(CharacterTest, AVeteranReadBackFromTheCarryOverIsKnownByItsOwnName) {
  const auto savedSystem = app_->sysSave_;
  app_->InitSystemSaveData();
  auto finished = New<marrowtide::game::Player>();
  auto anne = New<Character>(app_->charList_[0], 3);
  anne->SetName(u"Anne");
  finished->takeCrews_->AddElement(anne);
  auto bytes = New<java::io::ByteArrayOutputStream>();
  finished->SaveOldCrews(New<java::io::DataOutputStream>(bytes));

  app_->player_ = New<marrowtide::game::Player>();
  Ptr<marrowtide::game::Player> next = app_->player_;
  next->LoadOldCrews(bytes->ToByteArray());
  ASSERT_EQ(next->takeCrews_->Size(), 1);
  Ref<Character> veteran = next->takeCrews_->ElementAt(0);
  EXPECT_EQ(veteran->human_.Get(), nullptr);
  EXPECT_EQ(veteran->GetName(), String(u"Anne"));
  EXPECT_EQ(Person()->GetName(), String(u"a deckhand")) << "a stranger is named by its model";
  next->takeCrews_->RemoveElement(veteran);
  EXPECT_EQ(veteran->GetName(), String(u"a deckhand"));
  app_->sysSave_ = savedSystem;
}

TEST_F(CharacterTest, TheEffectiveParameterSumsItsPartsAndBoostsBeforeEquipment) {
  Ref<Character> c = Bare();
  c->battleHP_ = 1000;
  // Job 100, boost 50 %, then the helmet's 10: 160, not 165.
  c->skill_->AddElement(SKILL_HP_BOOST);
  c->equip_[EquipData::CLASS_HEAD] = EQUIP_HELMET;
  EXPECT_EQ(c->GetParam(AppData::PARAM_HP), 160);
  EXPECT_EQ(c->battleHP_, 160) << "reading the maximum lowers HP above it";

  c->AddParam(AppData::PARAM_ATK, 3);
  c->skill_->AddElement(SKILL_ATK_UP);
  EXPECT_EQ(c->GetParam(AppData::PARAM_ATK), 100 + 3 + 7 + 10);

  // A sum below 0 counts 1, a sum of 0 stays 0.
  c->equip_[EquipData::CLASS_HEAD] = -1;
  c->param_[AppData::PARAM_DEF] = -120;
  EXPECT_EQ(c->GetParam(AppData::PARAM_DEF), 1);
  c->param_[AppData::PARAM_DEF] = -100;
  EXPECT_EQ(c->GetParam(AppData::PARAM_DEF), 0);

  // A received person counts the sender's bonus and its equipment at the sender's levels.
  c->netBattleAddParam_ = Array<int32_t>::Of({0, 0, 0, 0, 0, 4});
  c->netEquip_ = Array<Array<int32_t>>::Of(
      {Array<int32_t>::Of({EQUIP_HELMET, 1}), Array<int32_t>::Of({-1, -1})});
  EXPECT_EQ(c->GetParam(AppData::PARAM_WISE), 100 + 4 + 10);
}

TEST_F(CharacterTest, SkillsShareTheLeaderLevelsSlots) {
  Ref<Character> c = Bare();
  c->racialLv_ = 2;  // three slots
  Ptr<Skill> boost = app_->skillList_[SKILL_HP_BOOST];
  Ptr<Skill> heal = app_->skillList_[SKILL_HEAL];
  Ptr<Skill> atk = app_->skillList_[SKILL_ATK_UP];
  c->ChangeSkill(boost, 0);
  c->ChangeSkill(heal, 1);
  EXPECT_EQ(c->GetSkillEmptySlot(), 0);
  EXPECT_EQ(c->CheckSkill(atk), Character::SKILL_ERR_SLOT_OVER);
  EXPECT_EQ(c->CheckSkill(atk, 1), Character::SKILL_ERR_NO) << "in place of the heal it fits";
  EXPECT_EQ(c->CheckSkill(heal, 1), Character::SKILL_ERR_EQUALE);
  EXPECT_EQ(c->CheckSkill(app_->skillList_[SKILL_SWING]), Character::SKILL_ERR_EQUALE)
      << "the job's own skill counts as set";

  // Removing the boost lowers HP to the new maximum.
  c->battleHP_ = c->GetParam(AppData::PARAM_HP);
  EXPECT_EQ(c->battleHP_, 150);
  c->RemoveSkill(0);
  EXPECT_EQ(c->battleHP_, 100);
  c->RemoveSkill(7);
  EXPECT_EQ(c->skill_->Size(), 1);
  EXPECT_EQ(c->GetSkill(0), heal);
  EXPECT_EQ(c->GetSkill(1), nullptr);

  // Battle skills: the base skill and the set ones whose SP the person has.
  c->battleSP_ = 20;
  auto usable = c->GetBattleSkill(true);
  EXPECT_EQ(usable.attack->Size(), 1);
  EXPECT_EQ(usable.magic->Size(), 0);
  c->battleSP_ = 30;
  EXPECT_EQ(c->GetBattleSkill(true).magic->Size(), 1);
}

TEST_F(CharacterTest, MasteringAJobCountsOnceAndKeepsTheLearntSkillsInOrder) {
  Ref<Character> c = Bare();
  auto gunner = app_->jobList_[JOB_GUNNER];
  c->AddJobMasterBonus(gunner);
  c->AddJobMasterBonus(gunner);
  EXPECT_EQ(c->jobMasterAllCount_, 1);
  EXPECT_EQ(c->masterJob_->Size(), 1);
  EXPECT_EQ(c->addParam_[AppData::PARAM_HP], 5);
  c->AddJobMasterBonus();
  ASSERT_EQ(c->learnSkill_->Size(), 2);
  EXPECT_EQ(c->learnSkill_->ElementAt(0), SKILL_SWING);
  EXPECT_EQ(c->learnSkill_->ElementAt(1), SKILL_MASTER);
  EXPECT_TRUE(c->CheckLearnSKill());
  EXPECT_TRUE(c->IsAllMasterJob());

  // Changing needs masteries, then medals, then knowledge.
  gunner->masterNum_ = 3;
  EXPECT_EQ(c->CheckJobChange(gunner), Character::JOB_CHANGE_FEW_MASTERED);
  gunner->masterNum_ = 0;
  gunner->jobChange_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({AppData::KNOW_WORKER, 2})});
  EXPECT_EQ(c->CheckJobChange(gunner), AppData::KNOW_WORKER);
  c->knowLv_[AppData::KNOW_WORKER] = 2;
  EXPECT_EQ(c->CheckJobChange(gunner), Character::JOB_CHANGE_OK);
  EXPECT_EQ(c->GetJobChangeNum(), 2);
}

TEST_F(CharacterTest, TheLevelFollowsTheJobsCurveAndComesBackToTheCap) {
  Ref<Character> c = Bare();
  EXPECT_EQ(c->GetLvExp(1), 22);
  EXPECT_EQ(c->GetLvExp(10), 2250);
  c->exp_ = c->GetLvExp(1);
  EXPECT_EQ(c->AddExp(c->GetLvExp(60)), 59) << "one call may pass the cap";
  EXPECT_EQ(c->lv_, 60);
  EXPECT_EQ(c->GetNextExp(), 0);
  EXPECT_EQ(c->GetNextExpRatio(), 100);
  EXPECT_EQ(c->AddExp(5), 0);
  EXPECT_EQ(c->lv_, 50);
  EXPECT_EQ(c->exp_, c->GetLvExp(50));

  // A curve that has stopped growing ends the count.
  c->exp_ = std::numeric_limits<int32_t>::max();
  EXPECT_GT(c->GetExpLv(), 50);
}

TEST_F(CharacterTest, WearingTakesFromStockAndLeavingGivesItBack) {
  Ref<Character> c = Bare();
  Ptr<EquipData> helmet = app_->equipList_[EQUIP_HELMET];
  helmet->SetNum(2);
  c->Equip(EquipData::CLASS_HEAD, helmet);
  EXPECT_EQ(helmet->GetNum(), 1);
  EXPECT_TRUE(c->CheckEquip(helmet));
  c->GoodBye();
  EXPECT_EQ(helmet->GetNum(), 2);
  EXPECT_EQ(c->equip_[EquipData::CLASS_HEAD], EQUIP_HELMET) << "the slots keep their pieces";

  // The best piece in stock goes on by itself; with the stock full the worn one stays.
  c->equip_[EquipData::CLASS_HEAD] = -1;
  c->ChoiceGoodEquip(EquipData::CLASS_HEAD);
  EXPECT_EQ(c->equip_[EquipData::CLASS_HEAD], EQUIP_HELMET);
  EXPECT_EQ(helmet->GetNum(), 1);
  helmet->SetNum(helmet->GetMaxNum());
  c->ChoiceGoodEquip(EquipData::CLASS_HEAD);
  EXPECT_EQ(helmet->GetNum(), helmet->GetMaxNum());

  // A shield stays off without the skill to carry one.
  c->equip_[EquipData::CLASS_SHIELD] = EQUIP_HELMET;
  helmet->SetNum(1);
  c->ChoiceGoodEquip(EquipData::CLASS_SHIELD);
  EXPECT_EQ(c->equip_[EquipData::CLASS_SHIELD], -1);
  EXPECT_EQ(helmet->GetNum(), 2);
  EXPECT_EQ(c->GetStumbleGuard(), 0);
}

// A fighter by birth, away from the ship's work, fights bare of all but its weapon: the choice
// leaves any other slot empty, the piece worn there back in stock.
TEST_F(CharacterTest, ABornFighterTakesNoPieceButAWeapon) {
  Ref<Character> c = Bare();
  Ptr<EquipData> helmet = app_->equipList_[EQUIP_HELMET];
  helmet->SetNum(2);
  c->Equip(EquipData::CLASS_HEAD, helmet);
  c->GetBirthJob()->exFlag_[Job::EX_FIGHTER] = 0;
  c->ChoiceGoodEquip(EquipData::CLASS_HEAD);
  EXPECT_EQ(c->equip_[EquipData::CLASS_HEAD], -1);
  EXPECT_EQ(helmet->GetNum(), 2);
  c->GetBirthJob()->exFlag_[Job::EX_FIGHTER] = 1;
  c->ChoiceGoodEquip(EquipData::CLASS_HEAD);
  EXPECT_EQ(c->equip_[EquipData::CLASS_HEAD], EQUIP_HELMET);
}

// The best piece from stock is only one the job can carry: a light build that wears a piece too
// heavy for it (put on by hand, with the "Heavy…" bubble over it) takes it off and is left with
// the slot empty when nothing light enough is in stock.
TEST_F(CharacterTest, TheBestPieceFromStockPassesOverOneTooHeavyForTheJob) {
  Ref<Character> c = Bare();
  Ptr<EquipData> helmet = app_->equipList_[EQUIP_HELMET];
  helmet->weight_ = EquipData::WEIGHT_NORMAL;
  c->GetJob()->weight_ = Array<int8_t>::Of({EquipData::WEIGHT_NORMAL, EquipData::WEIGHT_LIGHT});
  helmet->SetNum(2);
  c->Equip(EquipData::CLASS_HEAD, helmet);
  ASSERT_TRUE(c->IsHeavyGuard());
  EXPECT_EQ(c->GetHeavyFukidashi(), Character::FUKIDASHI_HEAVY_GUARD);

  c->ChoiceGoodEquip(EquipData::CLASS_HEAD);
  EXPECT_EQ(c->equip_[EquipData::CLASS_HEAD], -1);
  EXPECT_EQ(helmet->GetNum(), 2) << "the heavy piece went back to stock";
  EXPECT_EQ(c->GetHeavyFukidashi(), -1);

  // A job that bears the piece takes it.
  c->GetJob()->weight_ = Array<int8_t>::Of({EquipData::WEIGHT_NORMAL, EquipData::WEIGHT_NORMAL});
  c->ChoiceGoodEquip(EquipData::CLASS_HEAD);
  EXPECT_EQ(c->equip_[EquipData::CLASS_HEAD], EQUIP_HELMET);
  EXPECT_FALSE(c->IsHeavyGuard());
}

// A piece is heavy past its job's limit for the class (2 for the sailor), the weapon and the
// rest each on their own, and nothing is heavy with the skill that cancels weight.
TEST_F(CharacterTest, APieceIsHeavyPastTheJobsLimitUnlessASkillCancelsTheWeight) {
  Ref<Character> c = Bare();
  Ptr<EquipData> helmet = app_->equipList_[EQUIP_HELMET];
  EXPECT_FALSE(c->IsHeavyGuard()) << "nothing worn";
  c->equip_[EquipData::CLASS_HEAD] = EQUIP_HELMET;
  helmet->weight_ = 2;
  EXPECT_FALSE(c->IsHeavyGuard()) << "at the limit";
  helmet->weight_ = 3;
  EXPECT_TRUE(c->IsHeavyGuard());
  EXPECT_FALSE(c->IsHeavyWeapon()) << "the helmet is no weapon";
  c->equip_[EquipData::CLASS_WEAPON] = EQUIP_HELMET;
  EXPECT_TRUE(c->IsHeavyWeapon());
  app_->skillList_[SKILL_HEAL]->type_ = Skill::TYPE_WEIGHT_CANCEL;
  c->racialLv_ = 2;
  c->ChangeSkill(app_->skillList_[SKILL_HEAL], 0);
  EXPECT_FALSE(c->IsHeavyGuard());
  EXPECT_FALSE(c->IsHeavyWeapon());
}

// The pace a person keeps between ticks follows every change of what it is found from, made
// through any of the fields, after it has been read once.
TEST_F(CharacterTest, TheKeptPaceFollowsEachChangeOfJobSkillsAndEquipment) {
  Ptr<EquipData> helmet = app_->equipList_[EQUIP_HELMET];
  helmet->weight_ = 1;
  app_->skillList_[SKILL_HEAL]->type_ = Skill::TYPE_DASH;
  app_->skillList_[SKILL_ATK_UP]->type_ = Skill::TYPE_SUPER_DASH;
  // A sailor is born a seaman (0 marks an ex-skill), and the gunner bears nothing.
  app_->jobList_[JOB_SAILOR]->exFlag_[marrowtide::data::Job::EX_SEAMAN] = 0;
  app_->jobList_[JOB_GUNNER]->weight_ = Array<int8_t>::Of({0, 0});
  auto shown = [](Character::Pace p) {
    std::string out;
    if (p.superDash) out += " super";
    if (p.dash) out += " dash";
    if (p.seaman) out += " seaman";
    if (p.heavyWeapon) out += " weapon";
    if (p.heavyGuard) out += " guard";
    return out;
  };
  struct Case {
    const char* what;
    std::function<void(Ptr<Character>)> before;
    std::function<void(Ptr<Character>)> change;
    std::string paceBefore;
    std::string paceAfter;
  };
  auto none = [](Ptr<Character>) {};
  auto dash = [](Ptr<Character> c) { c->skill_->AddElement(SKILL_HEAL); };
  auto helmetOn = [](Ptr<Character> c) { c->equip_[EquipData::CLASS_HEAD] = EQUIP_HELMET; };
  const Case cases[] = {
      {"a skill set", none,
       [&](Ptr<Character> c) { c->ChangeSkill(app_->skillList_[SKILL_HEAL], 0); }, " seaman",
       " dash"},
      {"a skill taken off", dash, [](Ptr<Character> c) { c->RemoveSkill(0); }, " dash", " seaman"},
      {"a skill put in front", dash,
       [](Ptr<Character> c) { c->skill_->InsertElementAt(SKILL_ATK_UP, 0); }, " dash",
       " super dash"},
      {"the skill list read anew", dash,
       [](Ptr<Character> c) { c->skill_ = New<java::util::Vector<int32_t>>(); }, " dash",
       " seaman"},
      {"a piece put on", none, helmetOn, " seaman", " seaman"},
      {"a piece on a job that bears nothing", [](Ptr<Character> c) { c->jobID_ = JOB_GUNNER; },
       helmetOn, " seaman", " seaman guard"},
      {"a change of job", helmetOn, [](Ptr<Character> c) { c->jobID_ = JOB_GUNNER; }, " seaman",
       " seaman guard"},
      {"the slots read anew", [](Ptr<Character> c) { c->jobID_ = JOB_GUNNER; },
       [](Ptr<Character> c) {
         c->equip_ = Array<int32_t>::Of({EQUIP_HELMET, -1, -1, -1, -1});
       },
       " seaman", " seaman weapon"},
      {"a piece taken off",
       [](Ptr<Character> c) {
         c->jobID_ = JOB_GUNNER;
         c->equip_[EquipData::CLASS_HEAD] = EQUIP_HELMET;
       },
       [](Ptr<Character> c) { c->equip_[EquipData::CLASS_HEAD] = -1; }, " seaman guard", " seaman"},
      {"another birth job", none, [](Ptr<Character> c) { c->birthJobID_ = JOB_GUNNER; }, " seaman",
       ""},
  };
  for (const Case& k : cases) {
    Ref<Character> c = Bare();
    c->racialLv_ = 4;
    k.before(c);
    EXPECT_EQ(shown(c->GetPace()), k.paceBefore) << k.what;
    EXPECT_EQ(shown(c->GetPace()), k.paceBefore) << k.what << ", read again";
    k.change(c);
    EXPECT_EQ(shown(c->GetPace()), k.paceAfter) << k.what;
  }
}

TEST_F(CharacterTest, PricesAndCostsKeepTheirFloors) {
  Ref<Character> c = Person(1);
  // (2000 + 27) × (1 / 50 + 100) / 100
  EXPECT_EQ(c->GetPrizeMoney(), 2027);
  EXPECT_EQ(c->GetPrizePrice(), 1013);
  EXPECT_EQ(c->GetPrizeFriendPrice(), 1013);
  EXPECT_EQ(c->GetOldCrewCost(), 4);
  c->jobMasterAllCount_ = 100000;
  EXPECT_EQ(c->GetOldCrewCost(), 100);
  EXPECT_EQ(c->GetFriendMedalCost(), 999);
  c->racialLv_ = 9;
  c->jobMasterAllCount_ = 0;
  EXPECT_EQ(c->GetFriendMedalCost(), 25);
  EXPECT_EQ(c->GoodByePow(), 4);
}

// A person sent from another player is priced by its masteries: every job's full round beyond
// the first counts at a fifth, the round in progress at the rates of its own jobs, and its leader
// level adds a tenth a star.
TEST_F(CharacterTest, AReceivedPersonIsPricedByItsMasteriesAndStars) {
  Ref<Character> c = Person(1);
  c->isNetBattler_ = 0;
  c->masterJob_->AddElement(JOB_SAILOR);
  c->masterJob_->AddElement(JOB_GUNNER);
  c->jobMasterAllCount_ = 3;
  app_->jobList_[JOB_GUNNER]->masterNum_ = 1;
  // Parameters 27 + 6 x 100 = 627; one full round of both jobs, the gunner's counted twice for
  // its one mastery needed: 50 + 120, the round in progress at a fifth: 10 + 24;
  // 1000 + 170 + 2 x 627 + 34 = 2458, and a tenth of it for one star.
  EXPECT_EQ(c->GetPrizeMoney(), 2458 + 245);
  // The medals count no mastery needs: 132 / 100 + 110 / 100 + 1 / 3 + 627 / 200 + 3 / 4.
  EXPECT_EQ(c->GetFriendMedalCost(), 0 + 1 + 1 + 0 + 3 + 0);
  c->racialLv_ = 2;
  EXPECT_EQ(c->GetPrizeMoney(), 2458 + 737);
  EXPECT_EQ(c->GetFriendMedalCost(), 3 + 5);
  // Within the first round the mastered jobs count whole.
  c->jobMasterAllCount_ = 2;
  EXPECT_EQ(c->GetPrizeMoney(), (1000 + 2 * 627 + 170) * 13 / 10);
}

// In nightmare mode (and not in hard mode) an enemy person's HP, attack and defence grow
// twentyfold and by its level, its speed by its level, and attack and defence above 25,000 keep
// only about a quarter of their excess; in every mode it starts the battle at full HP and SP.
TEST_F(CharacterTest, AnEnemyGrowsOnlyInNightmareModeAndItsAttackIsSoftCapped) {
  struct Case {
    bool hard;
    bool nightmare;
    bool grows;
  };
  for (const Case k : {Case{false, false, false}, Case{true, false, false}, Case{false, true, true},
                       Case{true, true, false}}) {
    PlayIn(k.hard, k.nightmare);
    Ref<Character> c = Person(50);
    c->param_[AppData::PARAM_ATK] = 2000;
    c->battleHP_ = 1;
    c->battleSP_ = 0;
    c->AddExtPowerUp();
    const std::string what = std::string(k.hard ? "hard" : "") + (k.nightmare ? " nightmare" : "");
    // Level 50 adds 5000: HP 10 x 20 + 10000; attack 2000 x 20 + 2500 = 42500, capped.
    EXPECT_EQ(c->param_[AppData::PARAM_HP], k.grows ? 10200 : 10) << what;
    EXPECT_EQ(c->param_[AppData::PARAM_SP], 5) << what;
    EXPECT_EQ(c->param_[AppData::PARAM_ATK], k.grows ? 29374 : 2000) << what;
    EXPECT_EQ(c->param_[AppData::PARAM_DEF], k.grows ? 5060 : 3) << what;
    EXPECT_EQ(c->param_[AppData::PARAM_SPD], k.grows ? 1004 : 4) << what;
    EXPECT_EQ(c->param_[AppData::PARAM_WISE], 2) << what;
    EXPECT_EQ(c->battleHP_, c->GetParam(AppData::PARAM_HP)) << what;
    EXPECT_EQ(c->battleSP_, c->GetParam(AppData::PARAM_SP)) << what;
  }
}

// An enemy person of a deck battle fights at a fifth of its own parameters with masteries of its
// model's group, and without the skill for one leaves its shield behind (not to stock); a person
// sent from another player keeps its numbers.
TEST_F(CharacterTest, ADeckBattleEnemyFightsAtAFifthAndWithoutAShieldItCannotCarry) {
  Ptr<EquipData> helmet = app_->equipList_[EQUIP_HELMET];
  helmet->SetNum(1);
  Ref<Character> c = Person(1);
  c->equip_[EquipData::CLASS_SHIELD] = EQUIP_HELMET;
  c->DivParam();
  EXPECT_EQ(Values(c->param_), (std::vector<int32_t>{2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(c->jobMasterAllCount_, 1) << "the model masters one job of its group";
  EXPECT_EQ(c->equip_[EquipData::CLASS_SHIELD], -1);
  EXPECT_EQ(helmet->GetNum(), 1);

  Ref<Character> guard = Person(1);
  guard->skill_->AddElement(SKILL_SHIELD);
  guard->equip_[EquipData::CLASS_SHIELD] = EQUIP_HELMET;
  guard->DivParam();
  EXPECT_EQ(guard->equip_[EquipData::CLASS_SHIELD], EQUIP_HELMET);

  Ref<Character> received = Person(1);
  received->netEquip_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({-1, -1})});
  received->DivParam();
  EXPECT_EQ(Values(received->param_), (std::vector<int32_t>{10, 5, 3, 3, 4, 2}));
  EXPECT_EQ(received->jobMasterAllCount_, 0);
}

// The action speed: 280 over five less the job's quickness plus what the pieces weigh beyond
// the job's allowance, and a twenty-fifth of the speed parameter.
TEST_F(CharacterTest, TheActionSpeedFollowsTheJobAndTheWeightItBears) {
  Ref<Character> c = Bare();
  // Speed 100: 280 / 5 + 100 / 25.
  EXPECT_EQ(c->GetActionSpeed(), 56 + 4);
  c->GetJob()->actSpeed_ = 1;
  EXPECT_EQ(c->GetActionSpeed(), 70 + 4);
  // A helmet two classes too heavy for the job; it adds 10 to the speed as well.
  Ptr<EquipData> helmet = app_->equipList_[EQUIP_HELMET];
  helmet->weight_ = EquipData::WEIGHT_HEAVY;
  c->GetJob()->weight_ = Array<int8_t>::Of({EquipData::WEIGHT_HEAVY, EquipData::WEIGHT_LIGHT});
  c->equip_[EquipData::CLASS_HEAD] = EQUIP_HELMET;
  EXPECT_EQ(c->GetActionSpeed(), 280 / 6 + 110 / 25);
  // A job quick enough to leave nothing to divide by.
  c->GetJob()->actSpeed_ = 7;
  EXPECT_EQ(c->GetActionSpeed(), 0 + 110 / 25);
}

TEST_F(CharacterTest, TheAttackMotionFollowsTheWeapon) {
  Ref<Character> c = Bare();
  struct Case {
    bool doubleAttack;
    bool side;
    int32_t sheet;
  };
  for (const Case& k : {Case{false, false, 100}, Case{false, true, 101}, Case{true, false, 112},
                        Case{true, true, 113}}) {
    EXPECT_EQ(c->GetMotionSebHead(k.doubleAttack, k.side), k.sheet);
  }
  c->equip_[EquipData::CLASS_WEAPON] = EQUIP_HELMET;  // of type 7, no weapon at all
  EXPECT_EQ(c->GetMotionSebHead(false, false), -1);
}

// With a weapon the attack's first sheet goes by the weapon's kind and weight class, heavy ones
// first; a gunner's gun swings as a light one, and a brawler's fists one class lighter.
TEST_F(CharacterTest, TheAttackMotionFollowsTheWeaponsKindAndWeight) {
  Ref<Character> c = Bare();
  Ptr<EquipData> weapon = app_->equipList_[EQUIP_HELMET];
  weapon->class_ = EquipData::CLASS_WEAPON;
  c->equip_[EquipData::CLASS_WEAPON] = EQUIP_HELMET;
  Ptr<marrowtide::data::Job> birth = c->GetBirthJob();
  struct Case {
    int32_t type;
    int32_t weight;
    int32_t ex;  // the birth job's ex-skill, -1 for none
    bool doubleAttack;
    bool side;
    int32_t weightSub;
    int32_t sheet;
  };
  for (const Case k : {
           Case{EquipData::TYPE_SWORD, 2, -1, false, false, 0, 108},
           Case{EquipData::TYPE_WAND, 1, -1, true, true, 0, 117},
           Case{EquipData::TYPE_SWORD, 2, -1, false, true, 1, 105},
           Case{EquipData::TYPE_SPEAR, 2, -1, true, true, 0, 216},
           Case{EquipData::TYPE_SPEAR, 0, -1, false, false, 0, 124},
           Case{EquipData::TYPE_GUN, 1, -1, true, false, 0, 164},
           Case{EquipData::TYPE_GUN, 2, Job::EX_GUNNER, false, true, 0, 218},
           Case{EquipData::TYPE_BOW, 2, -1, true, true, 0, 204},
           Case{EquipData::TYPE_FIST, 2, -1, false, false, 0, 108},
           Case{EquipData::TYPE_FIST, 2, Job::EX_BRAWLER, false, false, 0, 104},
           Case{EquipData::TYPE_FIST, 3, -1, false, false, 0, -1},
       }) {
    weapon->type_ = k.type;
    weapon->weight_ = k.weight;
    for (int32_t i = 0; i < Job::EX_END; ++i) birth->exFlag_[i] = i == k.ex ? 0 : 1;
    EXPECT_EQ(c->GetMotionSebHead(k.doubleAttack, k.side, k.weightSub), k.sheet)
        << "type " << k.type << " weight " << k.weight << " ex " << k.ex;
  }
}

// A person sleeps where its birth job keeps shop, else where its current job beds down; the
// facilities that suit it are its birth job's and then its current job's, each once, and only
// those in the table.
TEST_F(CharacterTest, ThePersonsBedAndGoodFacilitiesComeFromBothJobs) {
  using marrowtide::data::ShipInChipModel;
  const auto saved = app_->shipInChipModel_;
  Array<Ref<ShipInChipModel>> models(3);
  for (int32_t id = 0; id < models.Length(); ++id) {
    models[id] = New<ShipInChipModel>();
    models[id]->id_ = id;
    models[id]->bedRoomType_ = ShipInChipModel::BED_TYPE_NORMAL;
  }
  app_->shipInChipModel_ = models;
  Ref<Character> c = Person(1);
  c->jobID_ = JOB_GUNNER;
  Ptr<Job> birth = c->GetBirthJob();
  Ptr<Job> now = c->GetJob();
  birth->bedRoom_ = 1;
  now->bedRoom_ = 2;
  EXPECT_EQ(c->GetBedRoomModel(), models[2]) << "a birth job that keeps no shop";
  models[1]->bedRoomType_ = ShipInChipModel::BED_TYPE_WEAPON;
  EXPECT_EQ(c->GetBedRoomModel(), models[1]) << "a birth job that keeps a shop";
  birth->bedRoom_ = 7;
  EXPECT_EQ(c->GetBedRoomModel(), models[2]) << "a birth job's bed out of the table";

  birth->goodChips_ = Array<int32_t>::Of({2, 9, 0});
  now->goodChips_ = Array<int32_t>::Of({0, 1, -1});
  Ref<java::util::Vector<ShipInChipModel>> good = c->GetGoodChips();
  ASSERT_EQ(good->Size(), 3);
  EXPECT_EQ(good->ElementAt(0), models[2]);
  EXPECT_EQ(good->ElementAt(1), models[0]);
  EXPECT_EQ(good->ElementAt(2), models[1]);
  app_->shipInChipModel_ = saved;
}

}  // namespace

// The carpenters that a building site may call: persons of the crew list whose job builds, who are
// neither in the fighting force nor at work in the port.
TEST_F(CharacterTest, OnlyTheCrewsCarpentersOffDutyAreFreeToBuild) {
  const auto savedHumans = app_->humans_;
  Array<int8_t>& gunnerFlags = app_->jobList_[JOB_GUNNER]->exFlag_;
  gunnerFlags[marrowtide::data::Job::EX_CARPENTER] = 0;  // a stored 0 means the job has it
  ScopeGuard restore([&] {
    gunnerFlags[marrowtide::data::Job::EX_CARPENTER] = 1;
    app_->humans_ = savedHumans;
  });
  auto walker = [&](int32_t job) {
    Ref<Character> c = Person();
    c->jobID_ = job;
    return New<Human>(c);
  };
  Ref<Human> free = walker(JOB_GUNNER), building = walker(JOB_GUNNER),
             fighting = walker(JOB_GUNNER), sailor = walker(JOB_SAILOR),
             ashore = walker(JOB_GUNNER);
  building->wharfBuildAreaID_ = 2;
  fighting->forceID_ = 0;
  auto crew = New<java::util::Vector<Human>>();
  for (const Ref<Human>& h : {building, free, fighting, sailor}) crew->AddElement(h);
  auto others = New<java::util::Vector<Human>>();
  others->AddElement(ashore);
  app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({crew, others});

  Ref<java::util::Vector<Human>> carpenters = app_->GetShipInCarpenter();
  ASSERT_EQ(carpenters->Size(), 1);
  EXPECT_EQ(carpenters->ElementAt(0), free);

  app_->humans_ = Array<Ref<java::util::Vector<Human>>>(0);
  EXPECT_EQ(app_->GetShipInCarpenter()->Size(), 0) << "a game with no walkers has no carpenters";
}
