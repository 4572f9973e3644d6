#include "game/online/restore_form.h"

#include "game/online/billing/my_billing.h"
#include "game/online/connect_form.h"
#include "library/app/form/form_base.h"
#include "library/core/java/lang/j_thread.h"
#include "library/lang/language.h"
#include "library/util/log.h"

namespace marrowtide::system::form {

using billing::MyBilling;
using java::lang::JThread;

namespace {

// What a failed restore says when the store left no text of its own.
constexpr char16_t RESTORE_ERROR_JA[] = u"復元エラー";
constexpr char16_t RESTORE_ERROR_EN[] = u"Error";

}  // namespace

RestoreForm::RestoreForm(Ptr<selka::tessel::form::FormBase> next)
    : MyFormBase(FORMID_RESTORE), next_(next) {}

RestoreForm::~RestoreForm() = default;

bool RestoreForm::Init() {
  MyFormBase::Init();
  SetSoftLabel(0, 0);
  result_ = RESULT_RUNNING;
  restoreResult_.store(RESULT_RUNNING);
  Ref<RestoreForm> self(this);
  // The worker is never joined: it ends by itself and the screen polls its result.
  New<JThread>([self] { self->Run(); })->Start();
  return true;
}

void RestoreForm::Run() {
  String message;
  int32_t result = RESULT_FAILED;
  try {
    result =
        MyBilling::GetInstance()->CallRestoreFlow(message) == 1 ? RESULT_RESTORED : RESULT_FAILED;
  } catch (const Exception& e) {
    selka::tessel::util::Log::Info(&e);
  }
  if (result == RESULT_FAILED && (message.IsNull() || message.IsEmpty())) {
    message = selka::tessel::util::Language::Japanese() ? String(RESTORE_ERROR_JA)
                                                        : String(RESTORE_ERROR_EN);
  }
  message_.Set(message);
  restoreResult_.store(result);
}

void RestoreForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  if (restoreResult_.load() == RESULT_RUNNING) ConnectForm::DrawConnect(g);
}

// The message lies over the screen continued with, so that is pushed first.
bool RestoreForm::Update() {
  MyFormBase::Update();
  const int32_t result = restoreResult_.load();
  if (result == RESULT_RUNNING || result_ != RESULT_RUNNING) return true;
  result_ = result;
  FormBase::Pop();
  if (next_ != nullptr) FormBase::Push(next_);
  const String message = message_.Get();
  if (!message.IsNull()) Push(message);
  next_ = nullptr;
  return true;
}

}  // namespace marrowtide::system::form
