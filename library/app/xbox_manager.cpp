#include "library/app/xbox_manager.h"

#include "library/app/form/dialog_form.h"
#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_thread.h"
#include "library/lang/language.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using form::DialogForm;
using form::FormBase;
using form::FormManagerBase;
using java::lang::JInteger;
using java::lang::JThread;
using util::Language;

Ref<Object> XboxManager::dispatchJob_;
bool XboxManager::stopExecution_ = false;
String XboxManager::sandboxId_;
String XboxManager::serviceConfigId_;
uint32_t XboxManager::titleId_ = 0;
bool XboxManager::networkInitialize_ = false;
bool XboxManager::signIn_ = false;
bool XboxManager::initialized_ = false;

// The configuration's statics are set up before the application object creates anything, so a
// console build's service would find its title settings there; nothing else starts here.
void XboxManager::Create() {}

void XboxManager::Initialize() { initialized_ = true; }

void XboxManager::Update() {}

// The editor keeps running after the game has quit, so the service is left alone there.
void XboxManager::Finish() {
  if (!Config::TESSEL_EDITOR) stopExecution_ = true;
}

void XboxManager::DrawGamerTag(Ptr<Graphics>) {}

void XboxManager::DrawGamerTag(Ptr<Graphics>, int32_t) {}

void XboxManager::ShowErrorDialog(const String& title, int32_t code) {
  const bool japanese = Language::Japanese();
  const String text = japanese ? String(u"起動に失敗しました") : String(u"Startup failed.");
  const String button = japanese ? String(u"再試行") : String(u"Retry");
  const String caption = title + u" " + JInteger::ToHexString(code);
  // The dialog is the screen on top once it has been started. It is polled itself, not the top
  // screen: once it has closed, the screen below is on top again and never finishes.
  const Ref<FormBase> dialog = IApplication::RunOnUiThread(
      [&] {
        DialogForm::Start(0, caption, text, button);
        return Ref<FormBase>(IApplication::GetCurrentApp()->GetFormManager()->GetTopForm());
      },
      true);
  auto closed = [dialog] {
    return dialog == nullptr || dialog->GetProcessMode() == FormManagerBase::MODE_FINISH;
  };
  while (!IApplication::RunOnUiThread(closed, true)) JThread::Sleep(50);
  JThread::Sleep(1000);
}

}  // namespace selka::tessel::ui
