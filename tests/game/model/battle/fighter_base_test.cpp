// The fighter base: its timers, the aura gauge, the effect records with their stacking and
// ageing, and the fighter block of the save.

#include <gtest/gtest.h>

#include <vector>

#include "game/ext/cache_array.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/fighter_base.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/support/plain_sheet.h"

using marrowtide::game::FighterBase;
using marrowtide::game::Monster;
using marrowtide::main::AppData;
using marrowtide::main::ResCom;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// A fighter of no particular kind: the base alone, with every subclass answer inert.
class PlainFighter : public FighterBase {
 public:
  // The crew is left null here, so a test that needs the crew's gauge has to set crew_ itself, as
  // MonsterFighter does.
  explicit PlainFighter(int32_t side) : FighterBase(side, nullptr) {}
  bool Update(int32_t) override { return true; }
  void Control(int32_t) override {}
  bool Script(int32_t) override { return true; }
  // The one override that keeps something: the others return a fixed answer or do nothing.
  void ChangeState(int32_t state) override { state_ = state; }
  float GetMoveSpeed() override { return 1.0f; }
  marrowtide::game::ScriptStep RunCommand(const Array<int32_t>&, int32_t) override { return {}; }
  int32_t GetParam(int32_t) override { return 0; }
  bool IsBackLine() override { return false; }
  bool IsFrontLine() override { return true; }
  void DamageNormal(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void DamageDouble(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void DamageFront(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void DamageAll(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) override {}
  void AddCommandIsDead(int32_t, int8_t) override {}
  void InsertCommandStan() override {}
  void InsertCommandStan(int32_t) override {}
  void InsertCommandGuard() override {}
  int32_t StanScrID() override { return 0; }
  void AddKonwExp(int32_t) override {}
  int32_t CaptureRatio(Ptr<FighterBase>) override { return 0; }
};

// A sheet of `frames` frames, each one picture `height` pixels high.
Ref<Seb> Sheet(Ptr<ResourceManager> res, int32_t frames, int32_t height) {
  return test_support::PlainSheet(res, frames, 8, height);
}

// Each test runs against two small resource managers put in place of the app data's own, so sheet
// heights and frame counts are known numbers that the expectations can be computed from.
class FighterBaseTest : public ::testing::Test {
 protected:
  static constexpr int32_t DIGIT_HEIGHT = 9;
  static constexpr int32_t PLAIN_SHEET = 2;

  void SetUp() override {
    app_ = AppData::CreateForTools();
    // Both managers are kept before they are replaced, since TearDown has to hand the same ones
    // back.
    savedCom_ = app_->resCom_;
    savedEffect_ = app_->resEffect_;
    app_->resCom_ = New<ResourceManager>();
    // The array ends at RESCOM_SEB_NUM_3_1, so the other three sheet ids filled below must not lie
    // beyond it. Slots not named in the loop stay null.
    app_->resCom_->seb = Array<Ref<Seb>>(ResCom::RESCOM_SEB_NUM_3_1 + 1);
    for (int32_t sheet : {ResCom::RESCOM_SEB_NUM_3_0, ResCom::RESCOM_SEB_NUM_3_1,
                          ResCom::RESCOM_SEB_NUM_RED, ResCom::RESCOM_SEB_NUM_BLUE}) {
      app_->resCom_->seb[sheet] = Sheet(app_->resCom_, 1, DIGIT_HEIGHT);
    }
    app_->resEffect_ = New<ResourceManager>();
    // Three slots, 0 to 2, with only the last one filled. An effect naming sheet 7 therefore
    // points outside the array, which the missing-sheet test relies on.
    app_->resEffect_->seb = Array<Ref<Seb>>(PLAIN_SHEET + 1);
    app_->resEffect_->seb[PLAIN_SHEET] = Sheet(app_->resEffect_, 3, 20);
  }
  void TearDown() override {
    app_->resCom_ = savedCom_;
    app_->resEffect_ = savedEffect_;
    // Comes after both managers are put back, when the app data no longer refers to the ones made
    // for the test.
    Collect();
  }

  // The aura gauge is a field of the crew and not of the fighter, so a fighter needs a crew before
  // AddAuraValue can be tested. A bare monster is enough for that.
  static Ref<PlainFighter> MonsterFighter(int32_t side) {
    Ref<PlainFighter> f = New<PlainFighter>(side);
    f->crew_ = New<Monster>();
    return f;
  }

  Ref<AppData> app_;
  Ref<ResourceManager> savedCom_, savedEffect_;
};

TEST_F(FighterBaseTest, AFullGaugeTurnsIntoAuraThatCountsDownWithTheTimers) {
  Ref<PlainFighter> f = MonsterFighter(FighterBase::GROUP_TYPE_PLAYER);
  f->crew_->battleAura_ = 94;
  // An attack of value 3 adds 5 to the gauge: 94 becomes 99, which is still short of full.
  f->AddAuraValue(FighterBase::ADD_AURA_TYPE_ATTACK, 3);
  EXPECT_EQ(f->crew_->battleAura_, 99);
  EXPECT_FALSE(f->IsAuraTime());
  // A hit taken of weight 1 gains 10.
  f->AddAuraValue(FighterBase::ADD_AURA_TYPE_DAMAGE, 1);
  // 99 and 10 would make 109. The gauge goes back to 0 and the 9 above 100 is not carried over.
  EXPECT_EQ(f->crew_->battleAura_, 0);
  EXPECT_EQ(f->auraTime_, FighterBase::AURA_TIME);
  // In aura nothing more is gained.
  f->AddAuraValue(FighterBase::ADD_AURA_TYPE_DAMAGE, 4);
  EXPECT_EQ(f->crew_->battleAura_, 0);
  // One tick of speed-up is set beside the full aura time to show that SubEffectTime lowers both
  // timers in the same call.
  f->speedUpTime_ = 1;
  // Stops one call short of the whole time, so the checks that follow see the last tick of aura,
  // and the single call after them ends it.
  for (int32_t tick = 0; tick < FighterBase::AURA_TIME - 1; tick++) f->SubEffectTime();
  EXPECT_TRUE(f->IsAuraTime());
  EXPECT_FALSE(f->IsSpeedUp());
  f->SubEffectTime();
  EXPECT_FALSE(f->IsAuraTime());
  // The gauge is empty at this point, so the ordinary start is refused, while the forced one below
  // starts the full time regardless of the gauge.
  EXPECT_FALSE(f->StartAuraTime());
  f->ForceStartAuraTime();
  EXPECT_EQ(f->auraTime_, FighterBase::AURA_TIME);
}

TEST_F(FighterBaseTest, AFlashBlinksForItsTimeAndIsNotRestartedWhileItRuns) {
  Ref<PlainFighter> f = MonsterFighter(FighterBase::GROUP_TYPE_ENEMY);
  f->SetFlash(3);
  // Ignored, because the first flash still has 3 ticks to run.
  f->SetFlash(5);
  EXPECT_EQ(f->flashTime_, 3);
  std::vector<bool> drawn;
  for (int32_t tick = 0; tick < 5; tick++) {
    // Sampled before UpdateStart, so the first entry is the state SetFlash left behind. The
    // picture is hidden on ticks 0 and 2, shown on tick 1, and stays shown from tick 3 on, when
    // the 3 ticks are used up.
    drawn.push_back(f->IsFlashDraw());
    f->UpdateStart();
  }
  EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(f->flashFlag_, 1);
  // The shake halves and the campaign icon counts down every tick.
  f->damageShock_ = 12;
  f->UpdateStart();
  EXPECT_EQ(f->damageShock_, 6);
  // UpdateStart has run six times by now, five in the loop and once for the shake, which takes the
  // icon's time from its initial 60 to 54.
  EXPECT_EQ(f->rareIconTime_, 54);
}

TEST_F(FighterBaseTest, TextsStackUpwardAndLeaveOnTime) {
  Ref<PlainFighter> f = MonsterFighter(FighterBase::GROUP_TYPE_ENEMY);
  for (int32_t i = 0; i < 5; i++) f->AddEffHitInfoDamageNum(0, 100 + i, 1);
  f->AddEffectAddMoney(50);
  f->AddEffectSubSP(3);
  f->UpdataEffect();
  // Each number stands one digit height above the one before: 0, 9, 18, 27 and 36. A damage record
  // keeps this offset in element 5, the money and SP records in element 3.
  for (int32_t i = 0; i < 5; i++) EXPECT_EQ(f->effect_->ElementAt(i)[5], i * DIGIT_HEIGHT) << i;
  EXPECT_EQ(f->effect_->ElementAt(5)[3], 5 * DIGIT_HEIGHT);
  // The money text starts above five numbers, at 45, and takes up 10 itself, so the SP text starts
  // at 55.
  EXPECT_EQ(f->effect_->ElementAt(6)[3], 5 * DIGIT_HEIGHT + 10);
  EXPECT_EQ(f->effect_->ElementAt(0)[4], ResCom::RESCOM_SEB_NUM_BLUE);
  // Three digits: three ticks of delay and twelve pop steps; the money and SP texts rise nine.
  int32_t updates = 1;
  while (f->GetEffectNum(FighterBase::EFFECT_ADD_MONEY) > 0) {
    f->UpdataEffect();
    updates++;
  }
  // The count includes the update made before the offsets were read. The SP text must be gone on
  // the same update as the money text.
  EXPECT_EQ(updates, 11);
  EXPECT_EQ(f->GetEffectNum(FighterBase::EFFECT_SUB_SP), 0);
  while (f->GetEffectNum(FighterBase::EFFECT_HIT_INFO_DAMAGE_NUM) > 0) {
    f->UpdataEffect();
    updates++;
  }
  // The counter runs on from the first loop, so the numbers outlast the money text by four
  // updates: 3 of delay and 12 steps make 15.
  EXPECT_EQ(updates, 15);
}

TEST_F(FighterBaseTest, AnAnimationSkipsItsFirstTickAndLeavesWhenItsFrameComesRound) {
  Ref<PlainFighter> f = MonsterFighter(FighterBase::GROUP_TYPE_ENEMY);
  f->AddEffectNormal(PLAIN_SHEET);
  std::vector<int32_t> frames;
  while (f->GetEffectNum(FighterBase::EFFECT_NORMAL) > 0) {
    // The frame is noted before each update. Frame 0 shows up twice because the first update does
    // not advance it, and the fourth update, which would return from frame 2 to 0, removes the
    // record instead.
    frames.push_back(f->effect_->ElementAt(0)[2]);
    f->UpdataEffect();
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 1, 2}));
}

TEST_F(FighterBaseTest, AnEffectOnASheetThatDoesNotExistTakesTheFightersEffectsWithIt) {
  Ref<PlainFighter> f = MonsterFighter(FighterBase::GROUP_TYPE_ENEMY);
  f->AddEffectNormal(PLAIN_SHEET + 5);
  // A valid record is placed behind the bad one, to show that it is dropped along with it.
  f->AddEffHitInfoDamageNum(FighterBase::GROUP_TYPE_PLAYER, 12, 1);
  f->UpdataEffect();  // the first tick is skipped
  ASSERT_EQ(f->effect_->Size(), 2);
  // This second update is the first to reach for the missing sheet. The failure must not leave
  // UpdataEffect, and the list is emptied.
  EXPECT_NO_THROW(f->UpdataEffect());
  EXPECT_EQ(f->effect_->Size(), 0);
  // The fighter's later effects play as usual.
  f->AddEffectNormal(PLAIN_SHEET);
  f->UpdataEffect();
  f->UpdataEffect();
  // Of the two updates the first is skipped and the second moves to frame 1 of 3, so the record
  // must still be there.
  EXPECT_EQ(f->GetEffectNum(FighterBase::EFFECT_NORMAL), 1);
  // A verdict record too short to read is dropped as normal play does.
  Ref<PlainFighter> g = MonsterFighter(FighterBase::GROUP_TYPE_ENEMY);
  g->effect_->AddElement(Array<int32_t>::Of({FighterBase::EFFECT_HIT_INFO, 0, 3}));
  g->UpdataEffect();
  EXPECT_EQ(g->effect_->Size(), 0);
}

TEST_F(FighterBaseTest, ThePlayerSideBlockCarriesTheFighterStateAndNoCrew) {
  Ref<PlainFighter> f = MonsterFighter(FighterBase::GROUP_TYPE_PLAYER);
  f->stumble_ = 40;
  f->auraTime_ = 17;
  f->SetFlash(4);
  f->speedUpTime_ = 90;
  f->isLeader_ = 0;
  f->dropAnalyzeItemLv_ = 3;
  f->damageShock_ = 18;
  f->rareIconTime_ = 7;
  f->AddEffectGunSmoke(4, -6, 3);
  f->AddEffectAddMoney(250);
  auto save = [](Ptr<FighterBase> fighter) {
    Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
    Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
    fighter->SaveBase(os);
    // Flushed before the bytes are taken, so that nothing written is still held back in the data
    // stream.
    os->Flush();
    return bytes->ToByteArray();
  };
  const Array<int8_t> first = save(f);
  // Built with no side and no crew, so the player side checked below can only have come from the
  // block.
  Ref<PlainFighter> back = New<PlainFighter>(FighterBase::GROUP_TYPE_NONE);
  back->LoadBase(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(first)));
  EXPECT_EQ(back->groupType_, FighterBase::GROUP_TYPE_PLAYER);
  EXPECT_EQ(back->loadFinalFarmIndex_, -1);
  EXPECT_EQ(back->loadFinalCrewIndex_, -1);
  EXPECT_EQ(back->stumble_, 40);
  EXPECT_EQ(back->auraTime_, 17);
  EXPECT_EQ(back->flashFlag_, 0);
  EXPECT_EQ(back->flashTime_, 4);
  EXPECT_EQ(back->speedUpTime_, 90);
  EXPECT_EQ(back->isLeader_, 0);
  EXPECT_EQ(back->dropAnalyzeItemLv_, 3);
  // The shake and the campaign icon are not kept.
  EXPECT_EQ(back->damageShock_, 0);
  EXPECT_EQ(back->rareIconTime_, 60);
  ASSERT_EQ(back->effect_->Size(), 2);
  // The two records are laid out differently: the smoke's third argument is in element 3, the
  // amount of money in element 4.
  EXPECT_EQ(back->effect_->ElementAt(0)[3], 3);
  EXPECT_EQ(back->effect_->ElementAt(1)[4], 250);
  // The block brings no crew back, so the loaded fighter borrows the first one's before it is
  // saved. With the same crew on both sides, a difference in the bytes would come from the
  // fighter's own state.
  back->crew_ = f->crew_;
  const Array<int8_t> second = save(back);
  // Comparing the whole blocks also covers saved values that have no expectation of their own
  // above.
  EXPECT_EQ(std::vector<int8_t>(first.Data(), first.Data() + first.Length()),
            std::vector<int8_t>(second.Data(), second.Data() + second.Length()));
}

}  // namespace
