/*
 * Checks skills, the scripted effects shown for them, information tips and talk lines, each built
 * from tab-separated text. Most records come through Read, while SkillEffect has its own UnPack.
 * An effect runs in two stages: PushScript queues the unpacked rows, then each Updata call takes
 * commands from script_, keeps running moves in effect_ and returns true once both are used up.
 */
#include <gtest/gtest.h>

#include "game/data/information.h"
#include "game/data/skill.h"
#include "game/data/skill_effect.h"
#include "game/data/talk.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::Information;
using marrowtide::data::Skill;
using marrowtide::data::SkillEffect;
using marrowtide::data::Talk;
using table_support::Read;

namespace {

String SkillLine(int32_t type, int32_t useSP, const String& name = u"Slash") {
  return u"1\t" + name + u"\t" + String::FromInt(type) + u"\t" + String::FromInt(useSP) +
         u"\t2\t30\t10\t1\t2\tCuts";
}

TEST(SkillTest, SpCostsHaveAFloorAndKinds) {
  table_support::App();
  struct Case {
    int32_t useSP, cost;
  };
  // A cost from 1 to 4 is raised to 5, while 0 and below cost nothing: 3 gives 5, -4 gives 0.
  for (Case c : {Case{3, 5}, Case{0, 0}, Case{12, 12}, Case{-4, 0}}) {
    EXPECT_EQ(Read<Skill>(SkillLine(0, c.useSP))->GetUseSP(), c.cost) << c.useSP;
    EXPECT_EQ(Read<Skill>(SkillLine(0, c.useSP))->GetUseSP(nullptr), c.cost) << c.useSP;
  }
  EXPECT_TRUE(Read<Skill>(SkillLine(Skill::TYPE_ALL_ATTACK, 0))->IsAttackSkill());
  EXPECT_TRUE(Read<Skill>(SkillLine(Skill::TYPE_SPEED_UP, 0))->IsMagicSkill());
  EXPECT_FALSE(Read<Skill>(SkillLine(Skill::TYPE_CAPTURE, 0))->IsMagicSkill());
  EXPECT_EQ(Skill::paramUpList()[5], Skill::TYPE_PARAM_WZE);
  EXPECT_EQ(Skill::equipList()[6], Skill::TYPE_COM_BOW);
}

TEST(SkillTest, TheShieldSkillIsNamedByTheTable) {
  auto app = table_support::App();
  app->skillList_ = Array<Ref<Skill>>::Of(
      {Read<Skill>(SkillLine(0, 0)), Read<Skill>(SkillLine(Skill::TYPE_EQUIP_SHIELD, 0, u"Guard")),
       Read<Skill>(SkillLine(Skill::TYPE_EQUIP_SHIELD, 0, u"Wall"))});
  // The first shield entry in list order wins, so Guard hides Wall. The lookup takes no argument
  // and finds the list through the game object, which is why the test sets it there and clears it
  // at the end.
  EXPECT_EQ(Skill::GetEquipShieldName(), String(u"Guard"));
  app->skillList_ = Array<Ref<Skill>>::Of({Read<Skill>(SkillLine(0, 0))});
  EXPECT_EQ(Skill::GetEquipShieldName(), String(u""));
  app->skillList_ = nullptr;
}

TEST(SkillEffectTest, WaitsHoldTheScriptAndMovesEndAfterTheirFrames) {
  table_support::App();
  // A move of 2 frames, a wait of 3, another move.
  auto effect =
      SkillEffect::UnPack(u"3\t8\t2\t7\t0\t2\t0\t0\t10\t10\t2\t1\t3\t8\t2\t7\t1\t2\t0\t0\t5\t5");
  ASSERT_EQ(effect->scriptData_.Length(), 3);
  EXPECT_EQ(effect->hitType_, -1);
  auto copy = effect->GetCopy();
  // Writing to an inner row tells a deep copy from one that shares its rows with the original.
  copy->scriptData_[0][1] = 99;
  EXPECT_EQ(effect->scriptData_[0][1], 7);

  effect->PushScript();
  EXPECT_FALSE(effect->Updata());
  EXPECT_EQ(effect->effect_->Size(), 1);
  // A running wait stays at the head of the queue, so two entries are left: the wait and the
  // second move.
  EXPECT_EQ(effect->script_->Size(), 2);
  EXPECT_FALSE(effect->Updata());
  EXPECT_EQ(effect->effect_->Size(), 1);
  // The wait of 3 holds two updates; the second move starts in the third.
  EXPECT_FALSE(effect->Updata());
  EXPECT_EQ(effect->effect_->Size(), 2);
  EXPECT_EQ(effect->script_->Size(), 0);
  // Each move is removed in the update after its count passed its frames.
  int32_t updates = 3;
  do {
    ++updates;
  } while (!effect->Updata());
  // The second move starts in update 3 with 2 frames and is gone in update 6, the first one to
  // return true.
  EXPECT_EQ(updates, 6);
}

TEST(SkillEffectTest, CommandsCanBeAddedAndUnknownRowsAreSkipped) {
  table_support::App();
  auto effect = SkillEffect::UnPack(u"2\t1\t9\t2\t3\t1");
  effect->PushScript();
  // The row {9} is dropped on its way into the queue, which leaves only {3, 1}.
  EXPECT_EQ(effect->script_->Size(), 1);
  effect->AddCommandFlash();
  effect->InsertCommandWait(2);
  EXPECT_EQ(effect->script_->ElementAt(0)[0], SkillEffect::SCR_WAIT);
  EXPECT_FALSE(effect->Updata());
  // The wait of 2 held one update; then it and both flashes pass at once.
  EXPECT_TRUE(effect->Updata());
}

TEST(InformationTest, TimeZonesAndTips) {
  table_support::App();
  struct Case {
    int32_t hour, zone;
  };
  // Zone 2 wraps round midnight, from 19 to 3; zone 0 covers 4 to 11 and zone 1 covers 12 to 18.
  for (Case c : {Case{3, 2}, Case{4, 0}, Case{11, 0}, Case{12, 1}, Case{18, 1}, Case{19, 2}}) {
    EXPECT_EQ(Information::GetTimeZone(c.hour), c.zone) << c.hour;
  }
  auto tip = Read<Information>(u"1\tTip\t0\tLine one<br>Line two\t-1");
  EXPECT_EQ(tip->title_, String(u"Tip"));
  EXPECT_TRUE(tip->GetScriptText().IsNull());
}

TEST(TalkTest, PagesAreJoinedAndTheTalkerIsRead) {
  table_support::App();
  auto talk = Read<Talk>(u"5\t2\t2\t3\t3\tHello\tHow are you\tBye");
  // The tab that joins the pages cannot occur inside one, since it also separates the fields of
  // the line.
  EXPECT_EQ(talk->txt_, String(u"Hello\tHow are you\tBye"));
  EXPECT_EQ(talk->GetTalkType(), Talk::TYPE_CHAR);
  EXPECT_EQ(Read<Talk>(u"6\t1\t-1\t1\tHi")->GetTalkType(), Talk::TALK_DEFAULT);
  EXPECT_EQ(Read<Talk>(u"7\t0\t0")->GetTalkType(), Talk::TALK_DEFAULT);
  EXPECT_EQ(Read<Talk>(u"7\t0\t0")->txt_, String(u""));
}

}  // namespace
