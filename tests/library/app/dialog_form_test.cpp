// The in-game dialog, the game-over screen and the controller help on a bare screen stack.

#include <gtest/gtest.h>

#include "host/device/java.h"
#include "host/phone/phone.h"
#include "library/app/dialog.h"
#include "library/app/form/controller_form.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/gameover_form.h"
#include "library/input/canvas.h"
#include "library/media/text_layout.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using selka::tessel::form::ControllerForm;
using selka::tessel::form::DialogForm;
using selka::tessel::form::GameoverForm;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Dialog;

class DialogFormTest : public StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    // The labels are translated for the phone's locale.
    host::java::ClearClasses();
    host::phone::Install();
    manager_->ChangeCurrentForm(Form("Game"));
    Frame();
  }
  void Press(int32_t key) {
    // The bare stack shows no soft labels; the top screen's own are put on the canvas.
    if (Ptr<selka::tessel::form::FormBase> top = manager_->GetTopForm()) {
      Canvas::GetInstance()->SetSoftLabel(Canvas::SOFT_KEY_2, top->GetRightSoftLabel());
    }
    Canvas::GetInstance()->KeyClick(key);
    Canvas::GetInstance()->DecideKeyState();
    Frame();
    Canvas::GetInstance()->DecideKeyState();
  }
};

TEST_F(DialogFormTest, TheGameOverScreenNeverEnds) {
  Ref<GameoverForm> over = New<GameoverForm>();
  manager_->Push(over);
  for (int i = 0; i < 30; i++) Frame();
  Press(Canvas::KEY_SELECT);
  Press(Canvas::KEY_SOFT2);
  EXPECT_EQ(manager_->GetTopForm(), over);
  EXPECT_EQ(over->frame_, (over->GetUpdateCount()) % GameoverForm::FRAME_MAX);
}

TEST_F(DialogFormTest, TheControllerHelpComesOnceAndLeavesWithoutTheCursorMode) {
  ControllerForm::disp = false;
  ControllerForm::Start();
  Ptr<selka::tessel::form::FormBase> help = manager_->GetTopForm();
  ASSERT_TRUE(Is<ControllerForm>(help));
  Frame();
  Frame();
  EXPECT_NE(manager_->GetTopForm(), help) << "not in cursor mode: the help pops at once";
  ControllerForm::Start();
  Frame();
  EXPECT_FALSE(Is<ControllerForm>(manager_->GetTopForm())) << "shown once a run";
}

}  // namespace
}  // namespace app_test
