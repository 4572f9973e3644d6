// The map effects' ageing, the effect sheets' markers and the popup queue.

#include <gtest/gtest.h>

#include "game/field/game_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/kept.h"
#include "tests/support/screen_manager_kept.h"

using marrowtide::main::AppData;
using marrowtide::main::ResEffect;
using media_test::SheetBytes;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

constexpr int32_t kMarker = -99;
constexpr int32_t kHitSheet = 5;
// Two frames: the sound marker alone, then nothing.
constexpr int32_t kSoundSheet = 6;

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
    SheetBytes sound;
    sound.Version1(1, 2).S16(1);
    Marker(sound, 0);
    app_->resEffect_->seb[kSoundSheet] = New<Seb>(sound.Signed());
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

// An effect sounds only while the game screen is the top screen: each time its sound marker's
// frame is drawn, with the sound the sheet names or the one given instead; never for a frame
// outside the sheet, and never under another screen.
TEST_F(EffectsTest, AnEffectSoundsEachTimeItsMarkerIsDrawnWhileTheFieldIsOnTop) {
  test_support::ScreenManagerKept kept;
  Ref<selka::tessel::form::FormManagerBase> forms = New<selka::tessel::form::FormManagerBase>();
  const test_support::Kept fieldScreen(app_->frmGame_);
  app_->frmGame_ = New<marrowtide::form::GameForm>();
  forms->Push(app_->frmGame_);
  app_->playSeTable_ = Array<int32_t>(app_->playSeTable_.Length());
  // The sound a call plays, or -1 for none.
  auto played = [&](const std::function<void()>& draw) {
    const int32_t before = app_->playSeCount_;
    draw();
    for (int32_t se = 0; se < app_->playSeTable_.Length(); ++se) {
      if (app_->playSeTable_[se] > before) return se;
    }
    return -1;
  };
  const auto drawn = [&](int32_t frame, bool se, int32_t override) {
    return played(
        [&] { app_->DrawEffect(nullptr, 0, 0, kSoundSheet, frame, se, false, override); });
  };
  EXPECT_EQ(drawn(0, true, AppData::RESSND_SE_01), AppData::RESSND_SE_01);
  EXPECT_EQ(drawn(0, true, AppData::RESSND_SE_01), AppData::RESSND_SE_01) << "each time drawn";
  EXPECT_EQ(drawn(0, false, AppData::RESSND_SE_01), -1);
  EXPECT_EQ(drawn(1, true, AppData::RESSND_SE_01), -1);
  EXPECT_EQ(drawn(2, true, AppData::RESSND_SE_01), -1) << "the frame count is past the sheet";
  EXPECT_EQ(drawn(-1, true, AppData::RESSND_SE_01), -1);
  // The sheets' own sounds: a hit, a heal, a speed-up; any other sheet is silent.
  const std::pair<int32_t, int32_t> sheets[] = {
      {ResEffect::RESEFFECT_SEB_HIT, AppData::RESSND_SE_DAMAGE},
      {ResEffect::RESEFFECT_SEB_HEAL, AppData::RESSND_SE_HEAL},
      {ResEffect::RESEFFECT_SEB_SPEED_UP, AppData::RESSND_SE_HEAL},
      {kSoundSheet, -1}};
  for (const auto& [sheet, se] : sheets) {
    EXPECT_EQ(played([&, sheet = sheet] { app_->PlayEffectSe(sheet, -1); }), se) << sheet;
  }
  // Under another screen, nothing.
  forms->Push(New<marrowtide::form::GameForm>());
  EXPECT_EQ(played([&] { app_->PlayEffectSe(ResEffect::RESEFFECT_SEB_HIT, -1); }), -1);
  EXPECT_EQ(drawn(0, true, AppData::RESSND_SE_01), -1);
}

// A popup is shown, once its text has been revealed, for its time and one update more; it slides
// out over 21 updates and is gone, and only then does the next slide in, with its sound.
TEST_F(EffectsTest, APopupStaysItsTimeSlidesOutAndOnlyThenTheNextBegins) {
  constexpr int32_t kTime = 5;
  app_->AddPopup(u"Land ho.", -1, kTime);
  app_->AddPopup(u"The hold is full.");
  Array<int32_t> first = app_->popupBuff_->ElementAt(0)->state_;
  Array<int32_t> second = app_->popupBuff_->ElementAt(1)->state_;
  EXPECT_EQ(app_->popupBuff_->ElementAt(0)->text_->GetColor(),
            selka::tessel::ui::Graphics::GetColorOfRGB(82, 82, 82));
  for (int32_t i = 0; i < 13; ++i) app_->UpdataPopup();
  ASSERT_EQ(first[AppData::POPUP_STEP], 1);
  // The updates the text takes to be revealed, as a layout of the same text counts them.
  Ref<selka::tessel::ui::TextLayout> same = New<selka::tessel::ui::TextLayout>();
  same->SetText(u"Land ho.");
  int32_t reveal = 0;
  do {
    same->Frame();
    ++reveal;
  } while (!same->IsEnd());
  int32_t shown = 0;
  while (first[AppData::POPUP_STEP] == 1 && shown < 1000) {
    app_->UpdataPopup();
    ++shown;
  }
  EXPECT_EQ(shown, reveal + kTime);
  EXPECT_EQ(first[AppData::POPUP_X], 214);
  app_->playSeTable_ = Array<int32_t>(app_->playSeTable_.Length());
  for (int32_t i = 0; i < 20; ++i) app_->UpdataPopup();
  ASSERT_EQ(app_->popupBuff_->Size(), 2);
  EXPECT_GT(first[AppData::POPUP_X], 240);
  EXPECT_LE(first[AppData::POPUP_X], 245);
  EXPECT_EQ(second[AppData::POPUP_FRAME], 0);
  app_->UpdataPopup();
  ASSERT_EQ(app_->popupBuff_->Size(), 1);
  EXPECT_EQ(app_->popupBuff_->ElementAt(0)->state_, second);
  EXPECT_EQ(app_->playSeTable_[AppData::RESSND_SE_01], 0);
  app_->UpdataPopup();
  EXPECT_NE(app_->playSeTable_[AppData::RESSND_SE_01], 0);
  EXPECT_LT(second[AppData::POPUP_X], 240);
}

}  // namespace
