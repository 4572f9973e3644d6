// The one question, on the iPhone platform, whether high scores may be sent; elsewhere, or once
// agreed, the score goes at once.

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "library/io/property.h"
#include "library/util/config.h"

namespace marrowtide::form {

using main::AppData;
using selka::common::cfg::Config;

namespace {

// With no callback set, nothing is sent, yet the caller still goes on to close the form.
void Send(Ptr<SubForm> form) {
  if (form->sentHighScore_ != nullptr) form->sentHighScore_->Invoke();
}

bool ProAgreeToHighScore(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  // A reference into the system save, so the assignment further down changes the stored value that
  // SaveSystem then writes.
  int32_t& agree = app->sysSave_->ints[AppData::SYSSAVEI_AGREE_TO_HIGH_SCORE];
  // The value 1 means the question is still open; a yes turns it to 0, and later forms then take
  // the branch that sends at once.
  if (agree == 1 && Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
    if (form->dialog_ == nullptr) {
      form->dialog_ = SubForm::MakeDialog(
          SubForm::Jp() ? String(u"ハイスコアを送信します") : String(u"Sending the high-score ?"),
          SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
      form->dialog_->dialogKiyaku_ = true;
      form->Push(form->dialog_);
      return true;
    }
    // A dialog left by an earlier step means its answer can be read now. Result 0 is the yes; any
    // other result sends nothing and leaves the flag at 1, so the next form asks again.
    const int32_t answer = form->dialog_->result_;
    form->dialog_ = nullptr;
    if (answer == 0) {
      agree = 0;
      app->SaveSystem();
      Send(form);
    }
  } else {
    Send(form);
  }
  form->Pop();
  return true;
}

}  // namespace

Ref<SubForm> CreateAgreeToHighScore(Ref<SentHighScore> score) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_AGREE_TO_HIGH_SCORE);
  form->sentHighScore_ = score;
  return form;
}

SubFormScreen AgreeToHighScoreScreen() { return SubFormScreen{.step = ProAgreeToHighScore}; }

}  // namespace marrowtide::form
