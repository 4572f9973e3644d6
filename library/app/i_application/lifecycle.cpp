// Pause, focus and quit from the engine; errors; the game-over exit; the thread that runs the
// service client's queued connections after a resume.

#include <filesystem>

#include "host/store/file.h"
#include "library/app/app_event.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/form/gameover_form.h"
#include "library/app/i_application.h"
#include "library/app/xbox_manager.h"
#include "library/input/action_replay.h"
#include "library/input/canvas.h"
#include "library/io/player_prefs.h"
#include "library/media/sound_player.h"
#include "library/platform/analytics_tracker.h"
#include "library/platform/notify_manager.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_account.h"
#include "library/service/selka_base.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/tessel_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using common::cfg::Platforms;
using form::FormManagerBase;
using java::lang::JThread;
using native::SelkaPlugin;

namespace {

// Every screen, top down, gets the step; one that fails does not keep the others from theirs.
void EachScreenTopDown(Ptr<FormManagerBase> manager, FormManagerBase::CallMethodType step) {
  if (!manager) return;
  for (int32_t i = manager->GetFormsNum() - 1; i >= 0; --i) {
    // A step may close screens, so the count is read again at each index. With five screens, if
    // the step on index 4 leaves two, indices 3 and 2 are passed over and the walk goes on at 1.
    if (i >= manager->GetFormsNum()) continue;
    try {
      manager->DoMethod(manager->GetForm(i), step, nullptr);
    } catch (const Exception&) {
    }
  }
}

String TextOf(const Exception& e) { return e.ToString(); }

}  // namespace

// Does nothing once BootError has stored a failure, since start-up did not complete. On a pause
// the platform, the event listeners and the screens are told before OnSuspend; on a resume the
// services start after OnResume has returned.
void IApplication::HandlePause(bool pause) {
  if (bootError_) return;
  try {
    // Set before the steps that can throw, so the flag holds the requested state even when the
    // rest is cut short.
    isPause_ = pause;
    Ptr<FormManagerBase> manager = GetFormManager();
    PlatformPause(pause);
    if (pause) {
      FormManagerBase::ProcessEvent(AppEventType::Hidden, nullptr);
      EachScreenTopDown(manager, FormManagerBase::CallMethodType::Suspend);
      if (manager) manager->Deactivate();
      OnSuspend();
    } else {
      FormManagerBase::ProcessEvent(AppEventType::Resume, nullptr);
      EachScreenTopDown(manager, FormManagerBase::CallMethodType::Resume);
      OnResume();
      ResumeServices();
    }
  } catch (const Exception& e) {
    // Logged and then passed on to the caller; the steps after the one that threw are not run.
    util::Log::Info(TextOf(e));
    throw;
  }
}

void IApplication::HandleFocus(bool focus) {
  if (bootError_) return;
  try {
    if (Config::TESSEL_EDITOR) {
      if (openBrowsing_) {
        HandlePause(!focus);
        if (focus) openBrowsing_ = true;
      }
      // In the editor a loss of focus ends here. Without this return a click on another window
      // would stop the application and suspend its sound.
      if (!focus) return;
    }
    isFocus_ = focus;
    if (focus) {
      OnRestart();
      visible_ = true;
    } else {
      // Cleared before the steps that can throw, whereas on the way in visible_ is set after
      // OnRestart has returned.
      visible_ = false;
      Ptr<FormManagerBase> manager = GetFormManager();
      if (manager) manager->Deactivate();
      OnStop();
      SuspendSound();
    }
  } catch (const Exception& e) {
    util::Log::Info(TextOf(e));
    throw;
  }
}

// Unlike HandlePause and HandleFocus, this does not test bootError_, so the shutdown steps also
// run after a failed start. The platform is told of a pause, but OnSuspend is not called.
void IApplication::HandleQuit() {
  try {
    PlatformPause(true);
    FormManagerBase::ProcessEvent(AppEventType::Exit, nullptr);
    FinishPlatform();
    // The engine may make the application again in this process (as a phone does when it ends
    // the activity and starts it anew): no screen of this run may be finished in that one.
    Ptr<FormManagerBase> manager = GetFormManager();
    if (manager) manager->FinishAllForms();
    if (ActionReplay::Mode == ActionReplay::Modes::Record) SaveReplay();
    // HandleCreate reads this key at start, so removing it makes a recording last for one run. It
    // goes after SaveReplay: if the save throws, the key stays.
    io::PlayerPrefs::DeleteKey(u"DEVCMD_REPLAY_RECORD");
    ActionReplay::Restore();
  } catch (const Exception& e) {
    util::Log::Info(TextOf(e));
    throw;
  }
}

// With GUI_DIALOG this returns while the dialog is still open, and the dialog's callback
// terminates later. Otherwise ShowSelection comes first and Terminate follows in the same call, so
// callers must not count on the application having ended on return.
void IApplication::Error(const Exception& e) {
  if (Config::DEBUG) util::Log::Info(TextOf(e));
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_ERROR, u"ｴﾗｰ");
  const String message = e.Message();
  dialog->SetText(message.IsNull() ? String(u"") : message);
  if (Config::GUI_DIALOG) {
    // The callback keeps a reference, so the application still exists when the dialog is answered.
    Ref<IApplication> self(this);
    dialog->Show([self](int32_t) { self->Terminate(); });
    return;
  }
  dialog->ShowSelection();
  Terminate();
}

void IApplication::Gameover() {
  const Platforms platform = Config::Platform();
  Ptr<FormManagerBase> manager = GetFormManager();
  // On these consoles a form takes the place of the exit. It needs a manager to be pushed on;
  // without one even a console terminates.
  if ((platform == Platforms::NSwitch || platform == Platforms::PS4 || Config::IsXboxConsole()) &&
      manager) {
    manager->Push(New<form::GameoverForm>());
    return;
  }
  Terminate();
}

void IApplication::Deactivate() {
  Ptr<FormManagerBase> manager = GetFormManager();
  if (manager) manager->Deactivate();
}

void IApplication::StartAsyncConnectThread() {
  Ptr<system::SelkaBase> client = system::SelkaBase::GetInstance();
  // The stored thread doubles as the "already running" mark. A missing client, no login or an
  // empty queue also means there is nothing to start.
  if (!client || ExecuteAsyncConnectThread_.Get() || !client->login_ ||
      client->GetAsyncConnectNum() <= 0) {
    return;
  }
  Ref<IApplication> self(this);
  Ref<JThread> thread =
      New<JThread>(std::function<void()>([self] { self->ExecuteAsyncConnectMethod(); }));
  // Stored before the start because the worker clears this slot itself. In the other order a quick
  // worker could clear it first, and the finished thread stored afterwards would block later
  // starts.
  ExecuteAsyncConnectThread_.Set(thread);
  thread->Start();
}

// The thread is forgotten before the save, so a resume meanwhile may start another.
void IApplication::ExecuteAsyncConnectMethod() {
  Ref<system::SelkaBase> client(system::SelkaBase::GetInstance());
  Ref<system::SelkaBase::ConnectObject> connection = client->ReadyConnection();
  // A failed connection is swallowed so that the slot is still cleared, the connection disposed of
  // and the client saved.
  try {
    system::SelkaBase::ExecuteAsyncConnects();
  } catch (const Exception&) {
  }
  ExecuteAsyncConnectThread_.Set(nullptr);
  connection->Dispose();
  RunOnUiThread([client] { client->Save(); }, true);
}

void IApplication::PlatformPause(bool pause) {
  Ptr<native::NotifyManager> notify = native::NotifyManager::GetInstance();
  if (notify) {
    if (pause) {
      notify->DoNotify();
    } else {
      notify->DoCancel();
    }
  }
  SelkaPlugin::SetNotificationBackground(pause);
}

void IApplication::ResumeServices() {
  analytics::AnalyticsTracker::DispatchPageView();
  if (system::SelkaAccount::IsOpendLoginPage()) system::SelkaAccount::Resume();
  StartAsyncConnectThread();
  util::ClockTime::UpdateServerTime();
  if (!util::TesselUtil::CheckTesselVersion(u"2021.3.11") &&
      SelkaPlugin::IsDeviceSoundStopOnResume()) {
    SoundPlayer::GetInstance()->ResetAudio();
  }
}

void IApplication::SuspendSound() { ui::SoundPlayer::GetInstance()->Suspend(); }

void IApplication::FinishServices() {
  Ptr<system::SelkaBase> client = system::SelkaBase::GetInstance();
  if (client) client->Finish();
  util::ClockTime::Destroy();
}

// The plugin is finished last, so OnDestroy runs before it goes down.
void IApplication::FinishPlatform() {
  XboxManager::Finish();
  OnDestroy();
  SelkaPlugin::Finish();
}

// A recorded session is kept for the developer, who may open its folder.
void IApplication::SaveReplay() {
  const std::filesystem::path folder = ActionReplay::REPLAY_FOLDER;
  const Array<uint8_t> replay = ActionReplay::Save();
  // File errors arrive as standard exceptions and leave as IOException, the library's own kind,
  // which the callers' handlers expect.
  try {
    std::filesystem::create_directories(folder);
    host::WriteFileAtomic(folder / ActionReplay::RECORD_FILE,
                          {replay.Data(), static_cast<size_t>(replay.Length())});
  } catch (const std::exception& e) {
    throw IOException(String::FromUtf8(e.what()));
  }
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_YESNO, u"ﾒｯｾｰｼﾞ");
  dialog->SetText(u"リプレイが記録されました。\nフォルダを開きますか？");
  if (dialog->ShowSelection() == Dialog::BUTTON_YES) {
    // Made absolute because the configured folder may be relative to the working directory.
    Canvas::GetInstance()->OpenFolder(String::FromUtf8(std::filesystem::absolute(folder).string()));
  }
}

}  // namespace selka::tessel::ui
