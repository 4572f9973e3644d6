// The map effects' ageing, the effect sheets' markers and the popup queue.

#include <gtest/gtest.h>

#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/library/media/sheet_bytes.h"

using marrowtide::main::AppData;
using marrowtide::main::ResEffect;
using media_test::SheetBytes;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

constexpr int32_t kMarker = -99;
constexpr int32_t kHitSheet = 5;

// A marker record of version 1: frame, texture id, place, no colour, no cell.
SheetBytes& Marker(SheetBytes& b, int32_t frame) {
  return b.S16(frame).S16(kMarker).S16(0).S16(0).U8(0).S16(0).S16(0);
}

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    app_->resEffect_ = New<ResourceManager>();
    app_->resEffect_->seb = Array<Ref<Seb>>(40);
    SheetBytes smoke;
    smoke.Version1(1, 3).S16(1).Textured(0, 0, 0, 0, 0, 0, 4, 4);
    app_->resEffect_->seb[ResEffect::RESEFFECT_SEB_DESTRUCT_SMOKE] = New<Seb>(smoke.Signed());
    // Frame 0: a picture, then the hit marker; frame 1: the sound marker first, then a picture.
    SheetBytes hit;
    hit.Version1(2, 2);
    hit.S16(2).Textured(0, 0, 0, 0, 0, 0, 4, 4);
    Marker(hit, 1);
    hit.S16(2);
    Marker(hit, 0).Textured(1, 0, 0, 0, 0, 0, 4, 4);
    app_->resEffect_->seb[kHitSheet] = New<Seb>(hit.Signed());
    app_->effect_->RemoveAllElements();
    app_->RemoveAllPopup();
  }
  void TearDown() override {
    app_->effect_->RemoveAllElements();
    app_->RemoveAllPopup();
    app_->resEffect_ = nullptr;
    Collect();
  }
  Ref<AppData> app_;
};

// The smoke ages once a tick and ends with its sheet; other kinds neither age nor end.
TEST_F(EffectsTest, OnlyTheDestructionSmokeAgesAndEnds) {
  app_->AddEffect(AppData::EFF_TYPE_DESTRUCT, 1, 10, 20, ResEffect::RESEFFECT_SEB_DESTRUCT_SMOKE);
  app_->AddEffect(AppData::EFFECT_CHIP_PARAM_UP, 1, 10, 20, 7);
  EXPECT_TRUE(app_->SearchEffect(AppData::EFF_TYPE_DESTRUCT));
  app_->UpdataEffect();
  app_->UpdataEffect();
  EXPECT_EQ(app_->effect_->Size(), 2);
  EXPECT_EQ(app_->effect_->ElementAt(0)[AppData::EFFECT_FRAME], 2);
  app_->UpdataEffect();
  ASSERT_EQ(app_->effect_->Size(), 1);
  EXPECT_FALSE(app_->SearchEffect(AppData::EFF_TYPE_DESTRUCT));
  EXPECT_EQ(app_->effect_->ElementAt(0)[AppData::EFFECT_FRAME], 0);
}

// The hit marker is the second record of a frame; the first is the sound marker.
TEST_F(EffectsTest, AHitIsTheMarkerInTheSecondPlace) {
  EXPECT_EQ(app_->GetEffectMaxFrame(kHitSheet), 2);
  EXPECT_TRUE(app_->CheckEffectHit(kHitSheet, 0));
  EXPECT_FALSE(app_->CheckEffectHit(kHitSheet, 1));
  EXPECT_FALSE(app_->CheckEffectHit(kHitSheet, 2));
  EXPECT_FALSE(app_->CheckEffectHit(kHitSheet, -1));
}

// A text already queued is not queued again; the first popup slides in over 13 updates.
TEST_F(EffectsTest, PopupsQueueOnceAndSlideInOneAtATime) {
  app_->AddPopup(u"港に着きました");
  app_->AddPopup(u"港に着きました");
  EXPECT_EQ(app_->popupBuff_->Size(), 1);
  app_->AddPopup(u"食料が足りません", -1, 10);
  ASSERT_EQ(app_->popupBuff_->Size(), 2);
  Array<int32_t> first = app_->popupBuff_->ElementAt(0)->state_;
  Array<int32_t> second = app_->popupBuff_->ElementAt(1)->state_;
  EXPECT_EQ(first[AppData::POPUP_X], 240);
  app_->UpdataPopup();
  EXPECT_LT(first[AppData::POPUP_X], 240);
  EXPECT_GT(first[AppData::POPUP_X], 214);
  for (int32_t i = 0; i < 11; ++i) app_->UpdataPopup();
  EXPECT_EQ(first[AppData::POPUP_STEP], 0);
  app_->UpdataPopup();
  EXPECT_EQ(first[AppData::POPUP_STEP], 1);
  EXPECT_EQ(first[AppData::POPUP_X], 214);
  EXPECT_EQ(second[AppData::POPUP_X], 240);
  EXPECT_EQ(second[AppData::POPUP_END_TIME], 10);
  app_->RemoveAllPopup();
  EXPECT_EQ(app_->popupBuff_->Size(), 0);
  app_->UpdataPopup();
}

}  // namespace
