// What the framework takes from a screen type's row rather than deciding it by type: the keys kept
// across steps, the side keys of a command menu, the tab hook and the shortcut targets.

#include <gtest/gtest.h>

#include <vector>

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/input/canvas.h"
#include "tests/support/fresh_game.h"

namespace marrowtide::form {
namespace {

using selka::tessel::ui::Canvas;
using surface::GameView;

// A type of the framework's that does nothing, borrowed for rows of the tests' own.
constexpr int32_t ROW_TYPE = SubForm::TYPE_CLEARPOINT;

class SubFormRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main::AppData::CreateForTools();
    canvas_->BuildKeyGroups();
  }
  void TearDown() override { SubFormScreens::Reset(); }

  Ref<SubForm> Open() {
    Ref<SubForm> form = New<SubForm>(ROW_TYPE);
    form->canvas_ = canvas_;
    return form;
  }
  // One frame in which `key` was pressed.
  void Press(int32_t key) {
    canvas_->DecideKeyState();
    canvas_->KeyClick(key);
    canvas_->DecideKeyState();
  }

  test_support::FreshGame fresh_;
  Ref<Canvas> canvas_ = Canvas::GetInstance();
};

// Every update moves the screen on by one step and counts the select keys it saw.
int32_t seenKeys = 0;
bool KeepAll(int32_t) { return true; }
bool StepEveryFrame(Ptr<SubForm> form, bool) {
  if (form->canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) ++seenKeys;
  ++form->processStep_;
  return true;
}

TEST_F(SubFormRowsTest, AStepChangeHidesTheKeysUnlessTheRowKeepsThem) {
  for (const bool keeps : {false, true}) {
    SubFormScreens::Set(
        ROW_TYPE, SubFormScreen{.keepsKeys = keeps ? KeepAll : nullptr, .step = StepEveryFrame});
    Ref<SubForm> form = Open();
    SubForm::oldType_ = -1;
    seenKeys = 0;
    for (int32_t frame = 0; frame < 5; ++frame) {
      Press(Canvas::KEY_SELECT);
      form->Update(true);
    }
    // The first two updates of a new screen see no key either way.
    EXPECT_EQ(seenKeys, keeps ? 3 : 0) << keeps;
  }
}

TEST_F(SubFormRowsTest, TheRightKeyChoosesOnlyInAMenuWhoseRowAsksForTheSideKeys) {
  for (const bool sideKeys : {false, true}) {
    SubFormScreens::Set(ROW_TYPE, SubFormScreen{.menuSideKeys = sideKeys});
    Ref<SubForm> form = Open();
    form->AddMenu(SubForm::MENU_CONTINUE, 1);
    form->AddMenu(SubForm::MENU_DELETE, 1);
    form->select_ = 1;
    Press(Canvas::KEY_RIGHT);
    const Array<int32_t> chosen = form->FrameMenu(-1);
    EXPECT_EQ(chosen != nullptr, sideKeys);
    if (chosen != nullptr) {
      EXPECT_EQ(chosen[0], SubForm::MENU_DELETE);
    }
  }
}

TEST_F(SubFormRowsTest, ANewTabReachesTheRowWithTheOldOneAndShortcutsReachTheirTargets) {
  static std::vector<int32_t> calls;
  calls.clear();
  SubFormScreens::Set(ROW_TYPE, SubFormScreen{.tabChanged = [](Ptr<SubForm> form, int32_t old) {
                        calls.push_back(old * 10 + form->tab_);
                      }});
  SubFormScreens::SetShortcuts([](Ptr<SubForm>, int32_t value) { calls.push_back(100 + value); });
  Ref<SubForm> form = Open();
  form->SetTouchValue(GameView::VALUE_TAB, 2);
  form->SetTouchValue(GameView::VALUE_TAB, 2);
  form->SetTouchValue(GameView::VALUE_TAB, 1);
  form->SetTouchValue(GameView::VALUE_SHORTCUT, main::AppData::SHORTCUT_MEDAL);
  EXPECT_EQ(calls, (std::vector<int32_t>{2, 21, 111}));

  SubFormScreens::Reset();
  form->SetTouchValue(GameView::VALUE_SHORTCUT, main::AppData::SHORTCUT_MEDAL);
  EXPECT_EQ(calls.size(), 3u) << "without targets a shortcut does nothing";
}

}  // namespace
}  // namespace marrowtide::form
