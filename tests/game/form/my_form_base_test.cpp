/*
 * Checks the helpers that screens inherit from their common base: number and money texts, packed
 * touch values, touch commands, frame counters, stored settings and the news banner's timing. The
 * text and command helpers are static and are called directly, while the rest runs on a bare
 * screen object or on the banner manager itself. Much of the state is shared beyond one object:
 * the language, the print switch, the banner maker and the command buffer are static. Tests that
 * change the first three put them back, and a command has to be read before the next one is built.
 */
#include "game/form/my_form_base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/field/game_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "tests/support/fresh_game.h"

using marrowtide::form::GameForm;
using marrowtide::form::MyFormBase;
using marrowtide::main::AppData;
using marrowtide::surface::GameView;
using selka::common::cfg::Config;

namespace {

// Adds nothing to the base, so what the tests see on a screen is the base's own behaviour.
class Screen : public MyFormBase {
 public:
  Screen() : MyFormBase(AppData::FORMID_TITLE) {}
};

// The place of the unit follows the function, not only the argument order: YEN with the text first
// puts it before the number, while UNI also takes it first but appends it. A false flag drops the
// separators and keeps the unit. The smallest int64 has no positive counterpart, so the sign can't
// be handled by simply negating the value.
TEST(MyFormBaseTexts, NumbersGetSeparatorsAndMoneyItsUnit) {
  struct Case {
    String got;
    String want;
  } cases[] = {
      {MyFormBase::Comma(0), u"0"},
      {MyFormBase::Comma(999), u"999"},
      {MyFormBase::Comma(1000), u"1,000"},
      {MyFormBase::Comma(-1234), u"-1,234"},
      {MyFormBase::Comma(123456), u"123,456"},
      {MyFormBase::Unit(1234567, false), u"1234567"},
      {MyFormBase::Comma(std::numeric_limits<int64_t>::min()), u"-9,223,372,036,854,775,808"},
      {MyFormBase::YEN(1234567), u"1,234,567Ｇ"},
      {MyFormBase::YEN(1234567, false), u"1234567Ｇ"},
      {MyFormBase::YEN(u"\\", 1234567), u"\\1,234,567"},
      {MyFormBase::YEN(2500, u"円"), u"2,500円"},
      {MyFormBase::UNI(u"個", 1500), u"1,500個"},
      {MyFormBase::UNI(u"個", 1500, false), u"1500個"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got.ToUtf8(), c.want.ToUtf8());
}

// The game's own unit is a translated text: English money ends in a plain "G", while a unit the
// caller names stays as given.
TEST(MyFormBaseTexts, MoneyInEnglishEndsInThePlainLetter) {
  using selka::tessel::util::Language;
  Config::LANGUAGE = 1;
  Language::InitStaticFields();
  Language::SetTextTable(Array<Language::Row>::Of({Language::Row::Of({u"Ｇ", u"G"})}));
  Language::ClearCache();
  // The language, text table and cache are static, so the guard undoes all three on every way out
  // of the test; otherwise later tests would get the English unit.
  const ScopeGuard restore([] {
    Config::LANGUAGE = -1;
    Language::InitStaticFields();
    Language::SetTextTable(Array<Language::Row>(0));
    Language::ClearCache();
  });
  EXPECT_EQ(MyFormBase::YEN(1234567).ToUtf8(), "1,234,567G");
  EXPECT_EQ(MyFormBase::YEN(-50, false).ToUtf8(), "-50G");
  EXPECT_EQ(MyFormBase::YEN(u"\\", 1234567).ToUtf8(), "\\1,234,567");
  // The full-width letter is in the text table, yet it stays because the caller passed it; only
  // the unit that YEN supplies itself is translated.
  EXPECT_EQ(MyFormBase::YEN(1234567, u"Ｇ").ToUtf8(), "1,234,567Ｇ");
}

// The kind sits above the low 16 bits and the value within them. 65536 + 3 is cut to 3 and gives
// 131075; uncut it would give 196611, which lies in the range of another kind.
TEST(MyFormBaseTexts, ATouchValueKeepsOnlySixteenBitsOfItsValue) {
  EXPECT_EQ(MyFormBase::Tv(GameView::VALUE_SELECT, 3), GameView::VALUE_SELECT + 3);
  EXPECT_EQ(MyFormBase::Tv(GameView::VALUE_SELECT, 65536 + 3), GameView::VALUE_SELECT + 3);
  // These are 2 × 65536 and 35 × 65536, so their low 16 bits are free for a value.
  EXPECT_EQ(GameView::VALUE_SELECT, 131072);
  EXPECT_EQ(GameView::VALUE_VIEW_MODE, 2293760);
}

TEST(MyFormBaseTouch, EachHelperFillsTheSharedCommand) {
  struct Case {
    Array<int32_t> command;
    int32_t kind, value, marker;
  };
  // Each helper overwrites the shared buffer, so each case is read before the next is built.
  auto check = [](Array<int32_t> command, int32_t kind, int32_t value, int32_t marker) {
    EXPECT_EQ(command[0], kind);
    EXPECT_EQ(command[1], value);
    EXPECT_EQ(command[2], marker);
  };
  // The marker's default differs by helper: left out, it is 0 for Drug but 1 for Slist and Camera.
  check(MyFormBase::Drug(7), 3, 7, 0);
  check(MyFormBase::Drug(7, true), 3, 7, 1);
  check(MyFormBase::Drug_sel(8, false), 35, 8, 0);
  check(MyFormBase::Click(), 4, 0, 0);
  check(MyFormBase::Click(19), 4, 19, 0);
  check(MyFormBase::Slist(5), 11, 5, 1);
  check(MyFormBase::Slist(5, false), 11, 5, 0);
  check(MyFormBase::Enter(9), 31, 9, 0);
  check(MyFormBase::Camera(4), 33, 4, 1);
  check(MyFormBase::Camera(4, false), 33, 4, 0);
  check(MyFormBase::Touch_up(2, true), 34, 2, 1);
  // The first array is kept across a second call and then shows the second value, 2 instead of 1.
  Array<int32_t> first = MyFormBase::Enter(1);
  MyFormBase::Enter(2);
  EXPECT_EQ(first[1], 2) << "the buffer is shared";
}

// Areas that are not registered leave the surface alone and still report their rectangle.
TEST(MyFormBaseTouch, ANullCommandOrADragInProgressRegistersNothing) {
  Ref<Screen> screen = New<Screen>();
  Array<int32_t> area = screen->AddTouch(nullptr, 1, 2, 30, 40, nullptr);
  EXPECT_EQ(area[0], 1);
  EXPECT_EQ(area[3], 40);

  screen->touchCommandCnacel_ = true;
  area = screen->AddTouch(nullptr, 5, 6, 7, 8, MyFormBase::Camera(1));
  EXPECT_EQ(area[2], 7);

  // The flag is set on the parent only; the child, also given a null surface, still has to return
  // its rectangle.
  Ref<Screen> child = New<Screen>();
  child->parent_ = Ptr<MyFormBase>(screen);
  area = child->AddTouch(nullptr, 9, 10, 11, 12, MyFormBase::Camera(1));
  EXPECT_EQ(area[1], 10);
}

// Both counters go back to 0 from 2147483646, one short of the int32 maximum, so the increment
// can't overflow.
TEST(MyFormBaseCounters, UpdatesAndDrawsWrapToZero) {
  Ref<Screen> screen = New<Screen>();
  screen->update_ = 2147483645;
  screen->Update();
  EXPECT_EQ(screen->update_, 2147483646);
  screen->Update();
  EXPECT_EQ(screen->update_, 0);
  screen->draw_ = 2147483646;
  screen->Draw(nullptr);
  EXPECT_EQ(screen->draw_, 0);
}

class TouchValues : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    app_->InitSystemSaveData();
    Array<int32_t> ints(16);
    app_->save_ = New<selka::tessel::util::Property>();
    // Sixteen zeroed ints back the game save, so every SAVEI_ index used below must be under 16.
    app_->save_->SetData(ints);
    app_->frmGame_ = New<GameForm>();
    print_ = Config::PRINT;
  }
  // Runs after a failed assertion too, so the print switch turned on by a test doesn't leak into
  // the next.
  void TearDown() override {
    Config::PRINT = print_;
    app_->save_ = nullptr;
    app_->frmGame_ = nullptr;
  }

  test_support::FreshGame fresh_;
  Ref<AppData> app_;
  Ref<Screen> screen_ = New<Screen>();
  bool print_ = false;
};

TEST_F(TouchValues, TheSettingsKindsAreStoredWhatEverTheLowBitsOfTheType) {
  // The 5 lies in the low 16 bits and is ignored when the kind is chosen; the read below finds the
  // value without it.
  screen_->SetTouchValue(GameView::VALUE_GAMESPEED | 5, 2);
  EXPECT_EQ(app_->save_->ints[AppData::SAVEI_GAME_SPEED], 2);
  EXPECT_EQ(screen_->GetTouchValue(GameView::VALUE_GAMESPEED, 0), 2);

  screen_->SetTouchValue(GameView::VALUE_VIEW_MODE, 1);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_VIEW_MODE], 1);

  screen_->SetTouchValue(GameView::VALUE_QUALITY, 1);
  EXPECT_EQ(app_->save_->ints[AppData::SAVEI_QUALITY], 0) << "quality 1 is stored as 0";
  screen_->SetTouchValue(GameView::VALUE_QUALITY, 2);
  EXPECT_EQ(screen_->GetTouchValue(GameView::VALUE_QUALITY, 0), 2);
  // Written past the setter, to show that the getter turns a stored 1 into 0 by itself.
  app_->save_->ints[AppData::SAVEI_QUALITY] = 1;
  EXPECT_EQ(screen_->GetTouchValue(GameView::VALUE_QUALITY, 0), 0) << "and read back as 0";

  const int32_t level = app_->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL];
  // Picks a level that differs from the current one, so the read can't succeed unless the write
  // took effect.
  screen_->SetTouchValue(GameView::VALUE_BGM_VOLUME, level == 0 ? 1 : 0);
  EXPECT_EQ(screen_->GetTouchValue(GameView::VALUE_BGM_VOLUME, 0), level == 0 ? 1 : 0);
}

TEST_F(TouchValues, AnUnknownKindIsAnErrorOnlyWhilePrinting) {
  Config::PRINT = false;
  screen_->SetTouchValue(GameView::VALUE_SELECT | 5, 1);
  EXPECT_EQ(screen_->GetTouchValue(GameView::VALUE_SELECT, 0), 0);

  Config::PRINT = true;
  try {
    screen_->SetTouchValue(GameView::VALUE_SELECT | 5, 1);
    FAIL() << "no error";
  } catch (const IllegalArgumentException& e) {
    // The message gives 131072 although 131077 was passed, since the low bits are removed before
    // the kind is reported.
    EXPECT_EQ(e.ToString().ToUtf8(),
              "IllegalArgumentException: setTouchValue() : not found value type (131072)");
  }
  EXPECT_THROW(screen_->GetTouchValue(GameView::VALUE_SELECT, 0), IllegalArgumentException);
}

}  // namespace

namespace {

class CountingBanner : public Object, public marrowtide::form::NewsBannerView {
 public:
  void Update() override { ++updates; }
  void Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, bool) override {}
  int32_t updates = 0;
};

// The banner comes from the maker that the start-up hands over, and moves only on a frame that
// the screen asked for; while the news is off the maker gives none and the screen goes without.
TEST(MyFormBaseNewsBanner, TheMakerGivesTheBannerThatMovesOnlyWhenAsked) {
  using Manage = MyFormBase::NewsBannerManage;
  // The maker is static, and the one set below refers to this test's locals, so the earlier one
  // must be back before other tests run.
  const auto handedOver = Manage::makeBanner_;
  const ScopeGuard restore([&] { Manage::makeBanner_ = handedOver; });

  Ref<CountingBanner> banner = New<CountingBanner>();
  int32_t askedScale = -1;
  int32_t askedFlag = -1;
  Manage::makeBanner_ = [&](int32_t scale, int32_t flag) -> Ref<marrowtide::form::NewsBannerView> {
    askedScale = scale;
    askedFlag = flag;
    return banner;
  };
  Ref<Manage> manage = New<Manage>(true, 80.0f, 3);
  EXPECT_EQ(askedScale, 80);
  EXPECT_EQ(askedFlag, 3);
  EXPECT_TRUE(manage->positionDown_);
  manage->Update();
  EXPECT_EQ(banner->updates, 0);
  manage->Run();
  // One Run allows one move: the first Update uses up the request and the second finds none, so
  // the count stays at 1.
  manage->Update();
  manage->Update();
  EXPECT_EQ(banner->updates, 1);
  manage->Run();
  // Cancel withdraws a request that no Update has used yet.
  manage->Cancel();
  manage->Update();
  EXPECT_EQ(banner->updates, 1);

  Manage::makeBanner_ = [](int32_t, int32_t) -> Ref<marrowtide::form::NewsBannerView> {
    return nullptr;
  };
  Ref<Manage> without = New<Manage>(true, 80.0f, 0);
  EXPECT_EQ(without->banner_, nullptr);
  EXPECT_FALSE(without->positionDown_);
  // With a null banner, a requested move must pass without touching it.
  without->Run();
  without->Update();
}

}  // namespace
