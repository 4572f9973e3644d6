// The weekly bonus banner pages through the player's bonuses by keys and by taps on its halves,
// wrapping at both ends, and leaves the touch values of other kinds alone.

#include <gtest/gtest.h>

#include "game/data/weekly_bonus.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/property.h"
#include "tests/support/fresh_game.h"

namespace marrowtide::form {
namespace {

using selka::tessel::ui::Canvas;
using surface::GameView;

class WeeklyBonusBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ptr<main::AppData> app = main::AppData::CreateForTools();
    canvas_->BuildKeyGroups();
    app->InitSystemSaveData();
    app->save_ = New<selka::tessel::util::Property>(
        main::AppData::defSaveP_(), main::AppData::defSaveI_(), main::AppData::defSaveL_(),
        main::AppData::defSaveS_(), main::AppData::defSaveB_());
    app->player_ = New<game::Player>();
    for (int32_t i = 0; i < 3; ++i) {
      app->player_->weeklyBonusList_->AddElement(New<data::WeeklyBonus>());
    }
    form_->canvas_ = canvas_;
  }
  void Press(int32_t key) {
    canvas_->DecideKeyState();
    canvas_->KeyClick(key);
    canvas_->DecideKeyState();
  }

  test_support::FreshGame fresh_;
  Ref<Canvas> canvas_ = Canvas::GetInstance();
  Ref<SubForm> form_ = New<SubForm>(SubForm::TYPE_CLEARPOINT);
};

TEST_F(WeeklyBonusBoxTest, KeysAndTapsPageAroundTheList) {
  Press(Canvas::KEY_LEFT);
  KeyUpdateWeeklyBonusBox(form_);
  EXPECT_EQ(form_->weeklyBonusFocus_, 2) << "left of the first is the last";
  EXPECT_TRUE(WeeklyBonusTouchValue(form_, GameView::VALUE_WEEKLY_BONUS, 1));
  EXPECT_EQ(form_->weeklyBonusFocus_, 0) << "right of the last is the first";
  // Both keys together move on, as the right key is asked first.
  canvas_->DecideKeyState();
  canvas_->KeyClick(Canvas::KEY_LEFT);
  canvas_->KeyClick(Canvas::KEY_RIGHT);
  canvas_->DecideKeyState();
  KeyUpdateWeeklyBonusBox(form_);
  EXPECT_EQ(form_->weeklyBonusFocus_, 1);
  EXPECT_FALSE(WeeklyBonusTouchValue(form_, GameView::VALUE_SELECT, 0));
  EXPECT_EQ(form_->weeklyBonusFocus_, 1);
}

}  // namespace
}  // namespace marrowtide::form
