// The language screen's reading of the language panel's answer and its button's touches.

#include "game/online/language_form.h"

#include <gtest/gtest.h>

#include "library/input/touch/touch_component.h"
#include "library/lang/language.h"

namespace marrowtide::system::form {
namespace {

using selka::tessel::util::Language;

class LanguageFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LanguageForm::callback_ = [this] { ++calls_; };
    screen_->languages_ = {{u"English", Language::GetLanguagePackFile()}};
  }
  void TearDown() override { LanguageForm::callback_ = nullptr; }
  int calls_ = 0;
  Ref<LanguageForm> screen_ = New<LanguageForm>();
};

// The language in use, a choice past the list, an answer that is not a number or no answer at
// all: nothing changes and the title is not told.
TEST_F(LanguageFormTest, AnAnswerThatChangesNothingDoesNotRunTheCallback) {
  const String before = Language::GetLanguagePackFile();
  for (const Array<String>& answer :
       {Array<String>::Of({u"0"}), Array<String>::Of({u"5"}), Array<String>::Of({u"x"}),
        Array<String>::Of({String()}), Array<String>(0), Array<String>()}) {
    screen_->OnPanelResult(answer);
  }
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(Language::GetLanguagePackFile(), before);
}

TEST_F(LanguageFormTest, OnlyTheButtonsOwnTouchIsTaken) {
  EXPECT_EQ(LanguageForm::OnButtonTouchEvent(nullptr), 1);
  Ref<selka::tessel::surface::TouchEvent> other = New<selka::tessel::surface::TouchEvent>();
  EXPECT_EQ(LanguageForm::OnButtonTouchEvent(other), 1);
}

}  // namespace
}  // namespace marrowtide::system::form
