/*
 * Checks jobs, the characters made from models and ranks, and the joining of names, all on table
 * rows written as tab-separated text. JobLine and EquipLine build the long rows and expose only
 * the columns a test varies, and Read turns a row into an object. Save data, names and facilities
 * hang on the shared app_ object, so a test that needs them sets them before the call under test.
 * Results that involve a random draw are checked as ranges over many rounds.
 */
#include <gtest/gtest.h>

#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/job_rank.h"
#include "game/data/name_data.h"
#include "game/data/ship_in_chip_model.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::CharModel;
using marrowtide::data::EquipData;
using marrowtide::data::Job;
using marrowtide::data::JobRank;
using marrowtide::data::NameData;
using marrowtide::main::SaveIds;
using table_support::Read;

namespace {

// A job with master level `masterLv`, HP from 100 to 300, weights light/normal, the given weapon
// affinities and extra-skill flags.
String JobLine(int32_t masterLv, const String& affinity, const String& exFlags) {
  // Six rows, each led by its own length 2 and holding a start and an end value; the first, 100 to
  // 300, is the HP.
  const String params = u"6\t2\t100\t300\t2\t10\t20\t2\t5\t9\t2\t5\t9\t2\t1\t3\t2\t1\t3";
  // Adjacent literals join into one text, so the "-" at the end of one and the "1" at the start of
  // the next form the single column -1.
  return u"2\tPirate\t1\t0\t2\t3\t1\t2\t3\t3\t4\t5\t6\t1\t2\t2\t3\t2\t2\t4\t5\t3\t0\t0\t2\t10\t-"
         u"1\t30\t" +
         params + u"\t2\t0\t1\t" + affinity + u"\t-1\t" + String::FromInt(masterLv) +
         u"\t-1\tGood at <0>\t-1\t" + exFlags + u"\t-1";
}

// Flags for all 44 extra skills, every one of them held.
String AllExtraSkills() {
  // The leading 44 is the length of the list and must equal the number of flags the loop adds, or
  // the columns after it would be read wrongly. A flag of 0 means held and 1 means not held.
  String flags = u"44";
  for (int32_t i = 0; i < 44; ++i) flags = flags + u"\t0";
  return flags;
}

// An equipment line of class `cls`, type `type` and weight `weight`.
String EquipLine(int32_t cls, int32_t type, int32_t weight) {
  // Columns are read by position, so a value added or dropped here shifts those after it. Only
  // class, type and weight vary; the rest is filler the tests do not look at.
  return u"1\tBlade\t1\t" + String::FromInt(cls) + u"\t0\t0\t-1\t0\t0\t0\t0\t" +
         String::FromInt(type) + u"\t" + String::FromInt(weight) +
         u"\t2\t1\t1000\t0\t10\t100\t6\t2\t3\t3\t2\t0\t0\t2\t0\t0\t2\t0\t0\t2\t0\t0\t2\t0\t0\t0\tSh"
         u"arp\t-1\t0";
}

// Length 7, then seven affinities of 1.
const String SEVEN_NONE = u"7\t1\t1\t1\t1\t1\t1\t1";

class JobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = table_support::App();
    app_->save_ = New<selka::tessel::util::Property>();
    // The array ends exactly at the last-name seed, the highest index these tests use; a test that
    // touches a later save slot needs a longer one.
    app_->save_->ints = Array<int32_t>(SaveIds::SAVEI_LASTNAME_SEED + 1);
  }
  void TearDown() override {
    // Both are cleared so that a later test given the same app object cannot lean on this test's
    // save or names.
    app_->save_ = nullptr;
    app_->nameList_ = nullptr;
  }
  Ref<marrowtide::main::AppData> app_;
};

TEST_F(JobTest, ParametersAndExperienceFollowTheJobsCurves) {
  auto job = Read<Job>(JobLine(20, SEVEN_NONE, u"-1"));
  EXPECT_EQ(job->find_, 0);
  EXPECT_EQ(job->GetParam(0, 0), 100);
  EXPECT_EQ(job->GetParam(0, 20), 300);
  // Linear between the two ends: 100 + (300 - 100) × 7 / 20 = 170, where 20 is the master level.
  EXPECT_EQ(job->GetParam(0, 7), 170);
  // (20 + 100) × (10 × 10 × 150 / 10) / 100 = 120 × 1500 / 100 = 1800.
  EXPECT_EQ(job->GetLvExp(10), 1800);
  EXPECT_EQ(job->GetLvExp(0), 0);
  // (2000 + 100) × (3700 × 3700 × 150 / 10) / 100 would pass the largest need.
  EXPECT_EQ(Read<Job>(JobLine(2000, SEVEN_NONE, u"-1"))->GetLvExp(3700), Job::LV_EXP_MAX);
  EXPECT_EQ(job->GetSkill(), nullptr);
  EXPECT_EQ(job->GetSkillName(), String(u""));
  // The placeholder stays in the text here; the next test sets goodChips_ and sees it replaced.
  EXPECT_EQ(job->GetExplain(), String(u"Good at <0>"));
}

// A description that names the job's one good facility reads in the player's language: the text
// table knows it with its placeholder, so it is translated before the facility's name goes in.
TEST_F(JobTest, TheDescriptionIsTranslatedBeforeItsFacilityIsNamed) {
  using selka::common::cfg::Config;
  using selka::tessel::util::Language;
  Config::LANGUAGE = 1;
  Language::InitStaticFields();
  Language::SetTextTable(Array<Language::Row>::Of(
      {Language::Row::Of({u"剣を振るう。<0>が得意。", u"Fights. Good at the <0>."}),
       Language::Row::Of({u"寝台", u"bunks"})}));
  // Lookups are cached, so the cache is emptied after each change of table; otherwise an earlier
  // answer could outlive the rows it came from.
  Language::ClearCache();
  Array<Ref<marrowtide::data::ShipInChipModel>> chips(1);
  chips[0] = New<marrowtide::data::ShipInChipModel>();
  chips[0]->name_ = u"寝台";
  app_->shipInChipModel_ = chips;
  auto job = Read<Job>(JobLine(20, SEVEN_NONE, u"-1"));
  // The text must equal the table's key exactly, placeholder included. With the name put in first
  // it would read 剣を振るう。寝台が得意。 and match no row. The facility's name is looked up separately and
  // becomes "bunks".
  job->explain_ = u"剣を振るう。<0>が得意。";
  job->goodChips_ = Array<int32_t>::Of({0});
  EXPECT_EQ(job->GetExplain(), String(u"Fights. Good at the bunks."));
  app_->shipInChipModel_ = nullptr;
  // Language settings are static and outlive the test, so they are put back for the tests that
  // follow.
  Config::LANGUAGE = -1;
  Language::InitStaticFields();
  Language::SetTextTable(Array<Language::Row>(0));
  Language::ClearCache();
}

TEST_F(JobTest, WeightsAffinitiesAndJobChanges) {
  auto job = Read<Job>(JobLine(20, u"7\t0\t1\t2\t1\t1\t1\t1", u"-1"));
  auto heavySword = Read<EquipData>(EquipLine(EquipData::CLASS_WEAPON, EquipData::TYPE_SWORD, 2));
  auto lightWand = Read<EquipData>(EquipLine(EquipData::CLASS_WEAPON, EquipData::TYPE_WAND, 0));
  auto normalBody = Read<EquipData>(EquipLine(EquipData::CLASS_BODY, EquipData::TYPE_PROTECTOR, 1));
  // The job takes weights 0 and 1, so the sword of weight 2 is refused and the body piece of
  // weight 1 passes. GetCheckWeightSub gives 0 for the accepted piece.
  EXPECT_FALSE(job->CheckWeight(heavySword, nullptr));
  EXPECT_EQ(job->GetCheckWeightSub(heavySword), 2);
  EXPECT_TRUE(job->CheckWeight(normalBody, nullptr));
  EXPECT_EQ(job->GetCheckWeightSub(normalBody), 0);
  EXPECT_EQ(job->WeaponCompatibility(heavySword, nullptr), Job::BAD);
  EXPECT_EQ(job->WeaponCompatibility(lightWand, nullptr), Job::NONE);
  EXPECT_EQ(job->WeaponCompatibility(normalBody, nullptr), Job::NONE);

  // Job change needs knowledge kind 3 at level 2 and kind 4 at level 5 (the table's two rows).
  const Array<int32_t> knowledge = Array<int32_t>::Of({0, 0, 0, 2, 5, 0, 0});
  EXPECT_TRUE(job->CheckJobChange(knowledge));
  // Kind 4 is now one short of the 5 it needs while kind 3 still has its 2, so one unmet row is
  // enough to refuse the change.
  knowledge[4] = 4;
  EXPECT_FALSE(job->CheckJobChange(knowledge));
}

TEST_F(JobTest, ExtraSkillsReactToTheirEquipment) {
  auto none = Read<Job>(JobLine(20, SEVEN_NONE, u"3\t1\t1\t1"));
  auto sword = Read<EquipData>(EquipLine(EquipData::CLASS_WEAPON, EquipData::TYPE_SWORD, 0));
  EXPECT_FALSE(none->HaveExSkill());
  EXPECT_FALSE(none->CheckMoveExSkill(sword));
  // The job has only three flags; asking for skill 9, past the end of the list, answers false and
  // does not throw.
  EXPECT_FALSE(none->CheckExSkill(9));

  // Flags for extra skills 0 to 9: the ninja (9) only.
  auto ninja = Read<Job>(JobLine(20, SEVEN_NONE, u"10\t1\t1\t1\t1\t1\t1\t1\t1\t1\t0"));
  EXPECT_TRUE(ninja->HaveExSkill());
  EXPECT_TRUE(ninja->CheckMoveExSkill(sword));
  EXPECT_FALSE(ninja->CheckMoveExSkill(
      Read<EquipData>(EquipLine(EquipData::CLASS_WEAPON, EquipData::TYPE_SWORD, 1))));
  EXPECT_FALSE(ninja->CheckMoveExSkill(nullptr));
  EXPECT_FALSE(ninja->IsCarpenter());

  // The overload that takes a skill number is used because this job holds them all: without the
  // number, a true result would not tell which skill reacted. The cases pair equal equipment with
  // different answers, such as type 5 at weight 1, which moves the gunner but not the archer.
  struct Case {
    int32_t skill, type, weight;
    bool moves;
  };
  auto all = Read<Job>(JobLine(20, SEVEN_NONE, AllExtraSkills()));
  for (Case c : {Case{Job::EX_WITCH, 1, 0, true}, Case{Job::EX_HEAVY_SWORD, 0, 2, true},
                 Case{Job::EX_HEAVY_SWORD, 0, 1, false}, Case{Job::EX_SAMURAI, 0, 1, true},
                 Case{Job::EX_SAMURAI, 0, 2, false}, Case{Job::EX_ROWDY, 2, 0, true},
                 Case{Job::EX_GUNNER, 5, 1, true}, Case{Job::EX_ARCHER, 5, 1, false},
                 Case{Job::EX_PIRATE, 0, 0, false}}) {
    auto e = Read<EquipData>(EquipLine(EquipData::CLASS_WEAPON, c.type, c.weight));
    EXPECT_EQ(all->CheckMoveExSkill(c.skill, e), c.moves) << c.skill;
  }
  EXPECT_TRUE(all->IsCarpenter());
  EXPECT_TRUE(all->IsCannon());
}

TEST_F(JobTest, NewGameAndSaveKeepTheFoundFlag) {
  auto job = Read<Job>(JobLine(20, SEVEN_NONE, u"-1"));
  // A job fresh from this row has find_ 0, so the 1 seen after loading can only come from the
  // saved bytes. NewGame then puts it back to 0.
  job->find_ = 1;
  job->new_ = 1;
  auto loaded = Read<Job>(JobLine(20, SEVEN_NONE, u"-1"));
  table_support::LoadInto<Job>(loaded, table_support::Saved<Job>(job));
  EXPECT_EQ(loaded->find_, 1);
  EXPECT_EQ(loaded->new_, 1);
  loaded->NewGame();
  EXPECT_EQ(loaded->find_, 0);
}

TEST_F(JobTest, ACopiedModelKeepsItsLooksAndSpreadsItsParameters) {
  auto model = Read<CharModel>(
      u"3\tCaptain\tKid\t1\t2\t5\t9\t4\t5\t5\t6\t7\t8\t-1\t6\t1000\t1\t-"
      u"1\t50\t0\t0\t500\t2\t2\t1\t3\t15");
  EXPECT_EQ(model->anotherName_, String(u"Captain"));
  EXPECT_EQ(model->jobID_, 4);
  EXPECT_EQ(model->captureRatio_, 15);
  for (int32_t i = 0; i < 50; ++i) {
    auto copy = model->CreateChar();
    EXPECT_EQ(copy->gender_, 1);
    EXPECT_EQ(copy->equip_[3], 8);
    // Parameters spread by a fifth either way: 1000 gives 800 to 1200 and 50 gives 40 to 60. The
    // values 1, -1 and 0 come through unchanged.
    EXPECT_GE(copy->param_[0], 800);
    EXPECT_LE(copy->param_[0], 1200);
    EXPECT_EQ(copy->param_[1], 1);
    EXPECT_EQ(copy->param_[2], -1);
    EXPECT_GE(copy->param_[3], 40);
    EXPECT_LE(copy->param_[3], 60);
    EXPECT_EQ(copy->param_[4], 0);
    EXPECT_EQ(copy->anotherName_, String());
  }
  // Job 2 and gender 0 replace the model's, 11 goes to slot 0 and 14 to slot 4. The -1 replaces
  // nothing: slots 1 and 2 keep the model's 6 and 7.
  auto changed = model->CreateChar(2, 11, -1, 13, 14, 0);
  EXPECT_EQ(changed->jobID_, 2);
  EXPECT_EQ(changed->equip_[0], 11);
  EXPECT_EQ(changed->equip_[1], 6);
  EXPECT_EQ(changed->equip_[2], 7);
  EXPECT_EQ(changed->equip_[4], 14);
  EXPECT_EQ(changed->gender_, 0);
  // The copy is its own: changing it leaves the model.
  EXPECT_EQ(model->equip_[0], 5);
}

// Replaces the whole name list, so names from an earlier call in the same test are gone.
void SetNames(Ptr<marrowtide::main::AppData> app, std::initializer_list<String> lines) {
  Array<Ref<NameData>> names(static_cast<int32_t>(lines.size()));
  int32_t i = 0;
  for (const String& line : lines) names[i++] = Read<NameData>(line);
  app->nameList_ = names;
}

TEST_F(JobTest, NamesJoinAFrontPartWithABackPartThatFits) {
  if (selka::tessel::util::Language::English()) GTEST_SKIP() << "names are whole in English";
  // Last names: a 2-character front part, back parts of 2 and 1 characters.
  SetNames(app_, {u"1\t田中\t2\t1", u"2\t山田\t2\t2", u"3\t木\t2\t2", u"4\t太\t0\t4"});
  // 田中 with 山田 would make four characters and is never formed, while 田中木 has three. Each call
  // moves the counter on by one, so twenty calls from 0 leave it at 20.
  app_->save_->ints[SaveIds::SAVEI_LASTNAME_SEED] = 0;
  for (int32_t i = 0; i < 20; ++i) {
    // With one candidate in list A, every counter picks it.
    EXPECT_EQ(NameData::CreateLastName(1), String(u"田中木"));
  }
  EXPECT_EQ(app_->save_->ints[SaveIds::SAVEI_LASTNAME_SEED], 20);
  // No back part fits a first name made of the gender's own front part only.
  SetNames(app_, {u"1\t太郎丸\t0\t4", u"2\t之助\t0\t5"});
  EXPECT_EQ(NameData::CreateFirstName(0), String(u"太郎丸"));
  SetNames(app_, {u"1\t一郎\t2\t3"});
  // A counter of -1 is not simply stepped, which would give 0; the call leaves a value from 1 to
  // 1000.
  app_->save_->ints[SaveIds::SAVEI_FIRSTNAME_SEED] = -1;
  EXPECT_EQ(NameData::CreateFirstName(1), String(u"一郎"));
  EXPECT_GE(app_->save_->ints[SaveIds::SAVEI_FIRSTNAME_SEED], 1);
  EXPECT_LE(app_->save_->ints[SaveIds::SAVEI_FIRSTNAME_SEED], 1000);
}

TEST_F(JobTest, TheBarsGeneratorDrawsWithinItsRanges) {
  // Create also names its character, so the list has to be filled before the first call.
  SetNames(app_, {u"1\tAki\t2\t0", u"2\tRo\t2\t3"});
  // Lists carry their length first: 2 4 5 is the choice of jobs 4 and 5, and 5 1 2 3 4 5 the
  // equipment. The parameter rows 2 10 20 and 2 30 30 are lowest and highest values; equal ends
  // leave 30 as the only result.
  auto rank = Read<JobRank>(
      u"1\t2\t2\t3\t9\t2\t4\t5\t5\t1\t2\t3\t4\t5\t2\t2\t10\t20\t2\t30\t30\t4\t2\t1\t2");
  EXPECT_EQ(rank->rank_, JobRank::RANK_D);
  for (int32_t i = 0; i < 30; ++i) {
    auto model = rank->Create();
    EXPECT_EQ(model->id_, -1);
    EXPECT_TRUE(model->gender_ == 0 || model->gender_ == 1);
    EXPECT_TRUE(model->jobID_ == 4 || model->jobID_ == 5);
    EXPECT_EQ(model->defReaderLv_[1], 9);
    EXPECT_EQ(model->equip_[4], 5);
    EXPECT_GE(model->param_[0], 10);
    EXPECT_LE(model->param_[0], 20);
    EXPECT_EQ(model->param_[1], 30);
    EXPECT_FALSE(model->name_.IsEmpty());
  }
  EXPECT_EQ(rank->jobRankGroup_, 4);
}

}  // namespace
