/*
 * Walks the player through one error report, driven by Update once a frame. Update opens the
 * question; a yes moves on to the sending step and starts Run on a worker, and while th_ is set
 * Update just waits. Once th_ is empty, succeed_ decides between the closing message, which ends
 * the application, and another question to retry. The upload format comes from SpForm's static
 * helpers.
 */
#include "game/online/send_err_form.h"
#include "game/config/my_config.h"

#include <functional>

#include "game/ids/save_ids.h"
#include "game/online/billing/billing_manager.h"
#include "game/state/app_data.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/scope_guard.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using java::lang::JThread;
using main::AppData;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::Http;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Dialog;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;

namespace {

constexpr char16_t ASK[] = u"お問合せデータを送信します\n個人情報は送信されません";
constexpr char16_t RETRY[] = u"エラーが発生しました\nリトライしますか？";
constexpr char16_t DONE[] =
    u"送信を完了しました。\nご協力ありがとうございます。\nサポートへのご連絡も\nお願い致します。";

String T(const String& s) { return Language::TranslateText(s, false); }

}  // namespace

SendErrForm::SendErrForm(const String& message)
    : MyFormBase(FORMID_SP_2), message_(message), date_(SpForm::GetDate()) {}

SendErrForm::~SendErrForm() = default;

bool SendErrForm::Init() {
  MyFormBase::Init();
  return true;
}

void SendErrForm::EndApplication() { FormManagerBase::GetInstance()->RemoveAllForms(); }

void SendErrForm::Ask(const String& text) {
  asking_ = true;
  Ref<Dialog> box = New<Dialog>(Dialog::DIALOG_YESNO, u"");
  box->SetText(text);
  Ref<SendErrForm> self(this);
  box->Show([self](int32_t result) {
    self->asking_ = false;
    if (result != Dialog::BUTTON_YES) {
      EndApplication();
      return;
    }
    self->step_ = STEP_SEND;
    self->StartWorker();
  });
}

bool SendErrForm::Update() {
  MyFormBase::Update();
  // Without this the next frame would open a second box over the first.
  if (asking_) return true;
  if (step_ == STEP_ASK) {
    Ask(T(u"読み込みに失敗しました。") + u"\n" + T(ASK));
    return true;
  }
  if (th_.Get() != nullptr) return true;
  if (succeed_) {
    Ptr<AppData> app = AppData::GetInstance();
    app->sysSave_->strs[SaveIds::SYSSAVES_ERROR] = u"";
    try {
      app->SaveSystem();
    } catch (const Exception& e) {
      Log::Info(u"system save after the error report", &e);
    }
    Ref<Dialog> done = New<Dialog>(Dialog::DIALOG_INFO, T(u"完了"));
    done->SetText(T(DONE));
    done->Show([](int32_t) {});
    // Stays set, since the closing box's callback does nothing: no later frame repeats the save
    // and the message while the forms are being removed.
    asking_ = true;
    EndApplication();
    return true;
  }
  Ask(T(RETRY));
  return true;
}

void SendErrForm::StartWorker() {
  Ref<SendErrForm> self(this);
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] { self->Run(); }));
  // Stored before the start: a worker that ended first would otherwise clear th_ too early, and
  // Update would wait for a finished thread for good.
  th_.Set(thread);
  thread->Start();
}

void SendErrForm::MakeSendDataTask() {
  String failed;
  // COMMAND_ALL names no single slot, so failed stays null, and a record that cannot be read
  // raises instead, which Run turns into the retry question.
  const Array<int8_t> payload = SpForm::MakePayload(SpForm::COMMAND_ALL, failed, true);
  const String report =
      SpForm::MakeReportText(SpForm::COMMAND_ALL, u"\nmessage : " + message_, String());
  task_ = SpForm::MakePieces(selka::tessel::system::text::Utf8(report), payload);
}

void SendErrForm::Run() {
  Ref<SendErrForm> self(this);
  // Clears th_ on leaving, after succeed_ has its final value, which is what lets Update read
  // succeed_ as soon as th_ is empty.
  ScopeGuard done([self] { self->th_.Set(nullptr); });
  succeed_ = true;
  try {
    const String base = StringUtil::Replace(
        SelkaBase::URL_SP() + u"QV&ver=" + String::FromInt(config::MyConfig::APPLI_VERSION),
        u"save.php", u"save_auto.php");
    MakeSendDataTask();
    Ptr<SelkaBase> session = SelkaBase::GetInstance();
    if (session != nullptr && !session->IsLogin()) session->ConnectLogin(true, false);
    Ptr<system::billing::ui::BillingManager> billing =
        system::billing::ui::BillingManager::GetInstance();
    if (billing != nullptr) billing->ConnectRegistMarketPurchase();
    while (!task_.empty()) {
      const SpForm::UploadPiece& piece = task_.front();
      Http::Connect(
          base + u"&file=" + piece.file + u"&index=" + piece.index + u"&date=(" + date_ + u")",
          piece.bytes, true);
      // Dropped after the upload, because piece refers into the vector and must not be used past
      // this line.
      task_.erase(task_.begin());
    }
  } catch (const Exception& e) {
    succeed_ = false;
    if (Config::PRINT) Log::Info(&e);
  }
}

}  // namespace marrowtide::form
