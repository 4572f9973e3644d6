// The controller help on a bare screen stack: it comes once a run.

#include <gtest/gtest.h>

#include "library/app/form/controller_form.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

using selka::tessel::form::ControllerForm;

TEST_F(StackTest, TheControllerHelpComesOnceAndLeavesWithoutTheCursorMode) {
  manager_->ChangeCurrentForm(Form("Game"));
  Frame();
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
