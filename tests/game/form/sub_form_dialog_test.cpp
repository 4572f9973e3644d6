// The message dialog's keys and answer, and the talk window's paging.

#include <gtest/gtest.h>

#include "game/form/sub_form.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/media/text/text_layout.h"
#include "library/util/config.h"

namespace marrowtide::form {
namespace {

using selka::common::cfg::Config;
using selka::tessel::ui::Canvas;
using selka::tessel::util::Language;

// In the Japanese build, whose texts are written here and whose typewriter runs at the speed
// given; the language that the device's locale would choose is left out of it.
class SubFormDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    language_ = Config::LANGUAGE;
    SetLanguage(0);
    canvas_->BuildKeyGroups();
  }
  void TearDown() override { SetLanguage(language_); }
  static void SetLanguage(int32_t language) {
    Config::LANGUAGE = language;
    Language::InitStaticFields();
    Language::ClearCache();
  }

  // One frame in which `key` was pressed.
  void Frame(int32_t key) {
    canvas_->DecideKeyState();
    canvas_->KeyClick(key);
    canvas_->DecideKeyState();
  }

  Ref<Canvas> canvas_ = New<Canvas>();
  int32_t language_ = -1;
};

TEST_F(SubFormDialogTest, ButtonsWrapAndTheSelectKeyAnswersWithTheFocusedOne) {
  Ref<SubForm> dialog = SubForm::MakeDialog(u"保存しますか", u"はい\tいいえ", 1);
  dialog->canvas_ = canvas_;
  ASSERT_EQ(dialog->selectButtons_.Length(), 2);
  EXPECT_EQ(dialog->select_, 1);
  Frame(Canvas::KEY_RIGHT);
  dialog->ProDialog();
  EXPECT_EQ(dialog->select_, 0);
  Frame(Canvas::KEY_LEFT);
  dialog->ProDialog();
  EXPECT_EQ(dialog->select_, 1);
  EXPECT_EQ(dialog->result_, -1);
  Frame(Canvas::KEY_SELECT);
  dialog->ProDialog();
  EXPECT_EQ(dialog->result_, 1);

  // Without buttons the dialog has the single confirmation.
  Ref<SubForm> notice = SubForm::MakeDialog(u"完了しました");
  ASSERT_EQ(notice->selectButtons_.Length(), 1);
  EXPECT_EQ(notice->selectButtons_[0], SubForm::LT(u"了解"));
  EXPECT_EQ(notice->type_, SubForm::TYPE_DIALOG);
  EXPECT_EQ(SubForm::MakeNoMymenu(u"サイトへ")->type_, SubForm::TYPE_NO_MYMENU);
}

TEST_F(SubFormDialogTest, TalkShowsThePageFirstThenTurnsItAndAPagelessTalkEnds) {
  Ref<SubForm> talk = New<SubForm>(SubForm::TYPE_TALK);
  talk->canvas_ = canvas_;
  talk->textAry_ = Array<String>::Of({u"一枚目のページです", u"二枚目"});
  talk->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, 0x070707, 4, talk->textAry_[0]);
  Frame(0);
  talk->ProTalk();
  EXPECT_FALSE(talk->textLay_->IsEnd());
  Frame(Canvas::KEY_SELECT);
  talk->ProTalk();
  EXPECT_TRUE(talk->textLay_->IsEnd());
  EXPECT_EQ(talk->textIdx_, 0);
  Frame(Canvas::KEY_SELECT);
  talk->ProTalk();
  EXPECT_EQ(talk->textIdx_, 1);
  EXPECT_EQ(talk->textLay_->GetText(), String(u"二枚目"));

  // A conversation that has no page at all closes at its first step instead of laying one out.
  Ref<SubForm> empty = New<SubForm>(SubForm::TYPE_TALK);
  empty->canvas_ = canvas_;
  empty->textAry_ = Array<String>(0);
  EXPECT_TRUE(empty->ProTalk());
}

}  // namespace
}  // namespace marrowtide::form
