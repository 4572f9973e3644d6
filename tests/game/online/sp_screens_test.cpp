// The support screen and the error report over the title of the whole game, offline as the game
// plays: the support screen's rows and questions by keys and touch, a download that cannot reach
// support, and the error report declined; opening and closing the support screen leaves no
// object behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "game/form/form_manager.h"
#include "game/online/send_err_form.h"
#include "game/online/sp_form.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/input/canvas.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SendErrForm;
using marrowtide::form::SpForm;

// The tests play scripts on the stage. A script line such as "expect open-support opened" calls
// the function registered under that name and compares the text it returns, so some of these
// values act on the game and others only look at it.
class SupportScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Value("open-support", [] {
      FormManager::GetInstance()->Push(New<SpForm>());
      return std::string("opened");
    });
    stage_.Value("open-crash", [] {
      std::exception_ptr error;
      try {
        // The exception is really thrown and caught because std::current_exception gives a null
        // pointer outside a handler. The form then gets the same kind of pointer as after a true
        // failure.
        throw IllegalStateException(u"the frame loop stopped");
      } catch (const Exception&) {
        error = std::current_exception();
      }
      FormManager::GetInstance()->Push(New<SpForm>(error));
      return std::string("opened");
    });
    stage_.Value("open-report", [] {
      FormManager::GetInstance()->Push(New<SendErrForm>(u"slot 1 did not read"));
      return std::string("opened");
    });
    stage_.Value("top", [] {
      Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
      return top != nullptr ? top->ToString().ToUtf8() : std::string();
    });
    stage_.Value("support-row", [] {
      // The search runs from the top form down, since a question may lie over the support screen
      // and would hide it from a look at the top form only.
      for (int32_t i = FormManager::GetInstance()->GetFormsNum() - 1; i >= 0; --i) {
        Ptr<selka::tessel::form::FormBase> form = FormManager::GetInstance()->GetForm(i);
        if (Is<SpForm>(form)) return std::to_string(Cast<SpForm>(form)->select_);
      }
      return std::string("no support screen");
    });
    stage_.Value("right-key", [] {
      const String label = selka::tessel::ui::Canvas::GetInstance()->GetSoftLabelR();
      // A missing label and an empty one both read as "none", so a script can expect a key without
      // a label.
      return label.IsNull() || label.IsEmpty() ? std::string("none") : label.ToUtf8();
    });
    stage_.Value("mark", [this] {
      // Objects that are only waiting for collection would distort the count, so both "mark" and
      // "grown" collect first. "mark" has to run before "grown", which reports the difference from
      // the stored count.
      Collect();
      before_ = LiveObjects();
      return std::string("marked");
    });
    stage_.Value("grown", [this] {
      Collect();
      return std::to_string(LiveObjects() - before_);
    });
  }

  // Members are built in this order and destroyed in reverse, so the fresh game is there before
  // the stage and outlasts it.
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  int64_t before_ = 0;
};

TEST_F(SupportScreens, TheSupportScreenAsksBeforeSendingAndSaysWhenSupportIsAway) {
  const scenario::Result result = stage_.Play("support");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(SupportScreens, ATapOnARowActsOnThatRow) {
  const scenario::Result result = stage_.Play("support_taps");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(SupportScreens, InJapanese) {
  // The locale holds for the life of this object, so it needs a name and must be made before the
  // script is played.
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("support_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(SupportScreens, DecliningTheErrorReportEndsTheGame) {
  const scenario::Result result = stage_.Play("error_report");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The screen opened and closed until the caches that drawing fills are full, then twenty times
// more.
TEST_F(SupportScreens, OpeningAndClosingTwentyTimesLeavesNoObjectBehind) {
  // One round starts and ends on the title: it opens the support screen, closes it with the right
  // soft key and checks that the title is back, so rounds can be strung together without piling up
  // forms.
  const char* round =
      "expect open-support opened\nframes 3\ntap-on touch SOFT2\nframes 3\n"
      "expect screen TitleForm\n";
  std::ostringstream script;
  script << "screen TitleForm 2000\nwait 3000\n";
  // These 25 rounds come before the mark, so what the caches keep is already counted. The 20
  // rounds after it must add nothing; a single object left per round would show as 20.
  for (int32_t i = 0; i < 25; ++i) script << round;
  script << "expect mark marked\n";
  for (int32_t i = 0; i < 20; ++i) script << round;
  script << "expect grown 0\n";
  const scenario::Result result = stage_.Run(script.str());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
