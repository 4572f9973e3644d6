// The frame: the passes that finish, initialise and update the screens, the steps' one door
// (DoMethod), the end-of-pass work, waits, pause and slow motion, events and the back key.

#include <algorithm>

#include "library/app/app_event.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/app/web_box.h"
#include "library/core/java/lang/j_system.h"
#include "library/util/config.h"
#include "library/util/profiler.h"

namespace selka::tessel::form {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;
using ui::AppEvent;
using ui::AppEventType;
using ui::Dialog;
using ui::IApplication;
using util::Profiler;

namespace {

constexpr int64_t HIDDEN_SLEEP_MILLIS = 100;
constexpr int64_t CATCH_UP_LIMIT_MILLIS = 999;
constexpr int64_t SECOND_MILLIS = 1000;
constexpr int32_t SLOW_MOTION_PERIOD = 20;
constexpr int32_t DEBUG_SLOW_KEY = 1024;
constexpr int32_t VIBRATE_MILLIS = 50;
constexpr int32_t VIBE_PENDING = 1;
constexpr int32_t VIBE_DONE = 2;

bool IsTerminating() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app && app->IsTermination();
}

bool IsVisible() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  return !app || app->Visibe();
}

}  // namespace

bool FormManagerBase::Execute() {
  while (!_execute()) {
  }
  endUpdateTime_ = JSystem::CurrentTimeMillis();
  Ptr<FormBase> top = GetTopForm();
  if (top && (top->GetProcessMode() == MODE_INIT || top->GetProcessMode() == MODE_FINISH)) {
    top = nullptr;
  }
  if (top && Config::DEBUG_SLOW && CheckKeyState(DEBUG_SLOW_KEY)) top = nullptr;
  endUpdateForm_ = top;
  return true;
}

// Whenever a pass ends, normally or by an exception, a save that the service client reserved
// meanwhile is performed. After a failed pass the save may not fail in turn: the pass's own
// failure is what goes on.
bool FormManagerBase::_execute() {
  bool done = false;
  try {
    done = ExecutePass();
  } catch (...) {
    try {
      PerformReservedSave(true);
    } catch (const Exception&) {
    }
    throw;
  }
  PerformReservedSave(false);
  return done;
}

bool FormManagerBase::ExecutePass() {
  thread_.Set(JThread::CurrentThread());
  if (formStack_.empty() && !(Config::GUI_DIALOG && Dialog::Current())) return true;
  if (IsTerminating()) {
    EmptyStack();
    return true;
  }
  if (!IsVisible()) {
    endUpdateForm_ = nullptr;
    SuspendSound();
    IApplication::Sleep(HIDDEN_SLEEP_MILLIS);
    return true;
  }
  ResumeSound();
  BeginPass();
  ResumeTopForm();
  ExecuteInitAndFinish();
  if (IsTerminating()) {
    EmptyStack();
    return true;
  }
  if (showTerminationDialog_) {
    showTerminationDialog_ = false;
    if (AskTermination()) return true;
  }
  ExecuteInitAndFinish();

  // In slow motion only one pass in SLOW_MOTION_PERIOD updates the screens; the others, like a
  // paused pass, keep the keys and the touches current.
  if (slow_) {
    ++slowCount_;
    if (slowCount_ % SLOW_MOTION_PERIOD != 0) {
      DecideKeyState();
      RunSurfaceEvents();
      return EndPass();
    }
  }
  if (pause_ || IsAsyncRunning()) {
    PreUpdate();
    RunSurfaceEvents();
    return EndPass();
  }

  if (!serviceUpdate_) {
    serviceUpdate_ = true;
    Ptr<FormBase> before = GetTopForm();
    UpdateService();
    // The client changed screens: the pass runs again, without a second client update.
    if (GetTopForm() != before) return false;
  }
  if (!RunUpdateHolds() && !formStack_.empty()) {
    bool again = false;
    UpdateLoop(again);
    if (again) return false;
  }
  if (frameAdvance_) {
    SetPause(true);
    frameAdvance_ = false;
  }
  return EndPass();
}

// The start of a pass that runs the screens: the surfaces are laid out on the first pass that has
// them, and the pass's start is stamped and the save locked once no other thread holds the
// update back.
void FormManagerBase::BeginPass() {
  if (HasSurfaces() && !surfaceInitialized_) {
    AdjustSurfaceLayout();
    surfaceInitialized_ = true;
  }
  UpdateNotifications();
  while (lockUpdate_) {
    if (lockUpdateTime_ == 0) lockUpdateTime_ = JSystem::CurrentTimeMillis();
    JThread::Sleep(1);
  }
  const int64_t now = JSystem::CurrentTimeMillis();
  updateStartTime_ = now <= updateStartTime_ ? updateStartTime_ + 1 : now;
  LockSave();
}

// After the application comes back, the top screen is told once it takes the call.
void FormManagerBase::ResumeTopForm() {
  if (!resume_ || formStack_.empty()) return;
  ScopeGuard clear([this] { currentForm_ = nullptr; });
  Ref<FormBase> top(GetTopForm());
  currentForm_ = top;
  if (top->IsAlive() && DoMethod(top, CallMethodType::Resume, nullptr)) {
    resume_ = false;
  } else if (!warning_) {
    WarnFalse(top, u"Resume");
  }
}

// Asks whether to end the game, in the GUI's dialog or the platform's own; true when the pass
// ends here.
bool FormManagerBase::AskTermination() {
  if (Config::GUI_DIALOG) {
    Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_YESNO, u"確認");
    dialog->SetText(u"ゲームを終了します");
    Ref<FormManagerBase> self(this);
    dialog->Show([self](int32_t result) {
      if (result == Dialog::BUTTON_YES) self->TerminateDialogAnswered();
    });
    return true;
  }
  if (!DoTerminationDialog()) return false;
  TerminateDialogAnswered();
  return true;
}

// Hands the surfaces' touches to the screens, and runs the screens' start and end they caused.
void FormManagerBase::RunSurfaceEvents() {
  if (!HasSurfaces()) return;
  DoSurfaceEvents();
  if (CheckInitOrFinish()) ExecuteInitAndFinish();
}

// Runs what may hold the screens' update back this pass: the text panel, which holds it in a GUI
// input panel, and a wait that the screens asked for, which holds it while it counts down. True
// while one holds it.
bool FormManagerBase::RunUpdateHolds() {
  if (IsTextPanelOpen()) {
    bool closed = false;
    UpdateTextPanel(closed);
    if (closed) ExecuteInitAndFinish();
    if (Config::GUI_INPUTPANEL) {
      PreUpdate();
      return true;
    }
  }
  if (formStack_.empty() || wait_ < 1) return false;
  ProcWait();
  return wait_ > 0;
}

bool FormManagerBase::EndPass() {
  UnlockSave();
  waitLateUpdate_ = false;
  OnUpdated();
  serviceUpdate_ = false;
  ServeSynchronize();
  if (IsTerminating()) EmptyStack();
  return true;
}

void FormManagerBase::TerminateDialogAnswered() {
  ProcessEvent(AppEventType::Exit, nullptr);
  termination_ = true;
  RemoveAllForms();
}

int32_t FormManagerBase::UpdateCount(Ptr<FormBase> top) {
  if (endUpdateForm_ != top) frameRateBuf_ = 0;
  const int32_t target = GetTargetFps();
  const int32_t updateRate = top->updateFrameRate_;
  int32_t count = 1;
  if (updateRate != -1) {
    const int32_t base = std::max(1, IntDiv(updateRate, target));
    const int32_t step = IntDiv(SECOND_MILLIS, updateRate);
    const int32_t ms = frameRateBuf_ + IntDiv(SECOND_MILLIS, target) - step;
    count = base + IntDiv(ms, step);
    frameRateBuf_ = ms - IntDiv(ms, step) * step;
  }
  // Catch-up after a slow frame, for the screen that was on top at the end of the last one: at
  // most two frames' time, and nothing after a gap of a second.
  if (endUpdateForm_ == top && top->frameSkip_) {
    int64_t elapsed = JSystem::CurrentTimeMillis() - endUpdateTime_;
    if (elapsed <= CATCH_UP_LIMIT_MILLIS) {
      elapsed = std::min<int64_t>(elapsed, IntDiv(2 * SECOND_MILLIS, target));
      const int32_t rate = updateRate == -1 ? target : updateRate;
      const float frame = static_cast<float>(IntDiv(SECOND_MILLIS, rate));
      const int32_t n = FloatToInt(static_cast<float>(elapsed) / frame + 0.1f);
      count = std::max(count, n);
    }
  }
  return count;
}

void FormManagerBase::UpdateLoop(bool& again) {
  for (;;) {
    if (formStack_.empty()) return;
    Ref<FormBase> top(GetTopForm());
    if (top->GetProcessMode() == MODE_PREUPDATE) {
      if (HasSurfaces()) {
        DoSurfaceEvents();
        if (CheckInitOrFinish()) {
          ExecuteInitAndFinish();
          if (wait_ > 0) return;
        }
        if (GetTopForm() != top) continue;
      }
      PreUpdate();
      top->SetProcessMode(MODE_UPDATE);
    }
    if (top->GetProcessMode() != MODE_UPDATE) return;

    const int32_t count = UpdateCount(top);
    ScopeGuard clear([this] {
      frameSkipped_ = false;
      currentForm_ = nullptr;
    });
    currentForm_ = top;
    if (count < 1) {
      again = true;
      return;
    }
    bool finished = false;
    for (int32_t i = 0; i < count; ++i) {
      if (i >= 1) frameSkipped_ = true;
      const bool updated =
          IsTextPanelOpen() ? true : DoMethod(top, CallMethodType::Update, nullptr);
      if (updated && top->GetProcessMode() == MODE_UPDATE) top->SetProcessMode(MODE_DRAW);
      if (GetTopForm() != top) break;
      if (top->GetProcessMode() == MODE_FINISH) finished = true;
      if (i + 1 < count && top->GetProcessMode() == MODE_DRAW) top->SetProcessMode(MODE_UPDATE);
    }
    if (top->GetProcessMode() == MODE_FINISH) finished = true;
    if (!finished) {
      // The pass runs again and finds the screen waiting to be drawn, or, when its Update
      // answered false every time, updates it again: the frame stays open until it succeeds.
      again = true;
      return;
    }
    ExecuteInitAndFinish();
    if (wait_ > 0) return;
  }
}

bool FormManagerBase::DoMethod(Ptr<FormBase> form, CallMethodType method, Ptr<ui::Graphics> g) {
  const bool profile = Profiler::Enabled();
  switch (method) {
    case CallMethodType::Init:
      return form->Init();
    case CallMethodType::Update:
    case CallMethodType::Draw: {
      const bool update = method == CallMethodType::Update;
      if (profile) {
        Profiler::ReadySample();
        Profiler::BeginSample(form->GetTypeName() +
                              (update ? String(u".Update") : String(u".Draw")));
      }
      ScopeGuard end([profile] {
        if (profile) Profiler::EndSample();
      });
      if (!update) {
        form->Draw(g);
        return true;
      }
      form->updated_ = true;
      return form->Update();
    }
    case CallMethodType::Resume:
      return form->Resume();
    case CallMethodType::Suspend:
      form->Suspend();
      return true;
    case CallMethodType::Finish:
      return form->Finish();
  }
  return true;
}

int32_t FormManagerBase::GetTargetFps() {
  if (IsFormChanging()) return CHANGING_FPS;
  Ptr<FormBase> top = GetTopForm();
  if (top && top->frameRate_ != -1) return top->frameRate_;
  return tagFps_;
}

void FormManagerBase::OnUpdated() {
  RefreshDisplay(softlabel_);
  softlabel_ = true;
  const int64_t now = JSystem::CurrentTimeMillis();
  if (now - profilerTime_ >= SECOND_MILLIS) {
    Profiler::SecondUpdate();
    profilerTime_ = now;
  }
  if (tagFps_ >= 1) {
    const int64_t frameTime = IntDiv(SECOND_MILLIS, tagFps_);
    if (!EnginePacesFrames() || manualFpsControl_) {
      try {
        while (JSystem::CurrentTimeMillis() - oldTime_ < frameTime) {
          JThread::Sleep(0);
          CheckScreenRotation();
        }
      } catch (const Exception&) {
      }
    }
    oldTime_ = JSystem::CurrentTimeMillis();
    if (oldTime_ - fpsTime_ >= SECOND_MILLIS) {
      fps_ = std::max(1, frameCount_);
      frameCount_ = 0;
      fpsTime_ = oldTime_;
    } else {
      ++frameCount_;
    }
    if (vibeFlag_ == VIBE_PENDING) {
      Vibrate(VIBRATE_MILLIS);
      vibeFlag_ = VIBE_DONE;
    }
    if (vibeFlag_ == VIBE_DONE && vibeTime_ > 0) {
      vibeTime_ -= static_cast<int32_t>(frameTime);
      if (vibeTime_ <= 0) {
        vibeTime_ = 0;
        vibeFlag_ = 0;
      }
    } else if (vibeFlag_ == VIBE_DONE) {
      vibeFlag_ = 0;
    }
  }
  Updated();
}

void FormManagerBase::StartVibrator(int32_t ms) {
  vibeTime_ = ms;
  vibeFlag_ = VIBE_PENDING;
}

void FormManagerBase::StopVibrator() {
  vibeTime_ = 0;
  vibeFlag_ = 0;
}

// ---- waits, pause and slow motion ----

void FormManagerBase::SetWait(int32_t frame) {
  wait_ = frame;
  waitForm_ = currentForm_ ? currentForm_ : Ref<FormBase>(GetTopForm());
}

Ptr<FormBase> FormManagerBase::GetWaitForm() {
  return wait_ >= 1 ? Ptr<FormBase>(waitForm_) : nullptr;
}

void FormManagerBase::ProcWait() {
  if (wait_ < 1) return;
  --wait_;
  if (wait_ == 0) {
    OnWaitFinished();
    ExecuteInitAndFinish();
  }
}

void FormManagerBase::SetPause(bool b) {
  pause_ = b;
  if (b) endUpdateForm_ = nullptr;
}

void FormManagerBase::FrameAdvance() {
  if (!pause_) return;
  frameAdvance_ = true;
  pause_ = false;
}

void FormManagerBase::SetSlow(bool b) {
  if (b && !Config::DEBUG) return;
  slow_ = b;
  slowCount_ = 0;
}

void FormManagerBase::DoTouchEvents() {
  if (HasSurfaces()) {
    Ptr<FormBase> top = GetTopForm();
    if (!top || top->GetProcessMode() == MODE_PREUPDATE) DoSurfaceEvents();
  }
  if (CheckInitOrFinish()) ExecuteInitAndFinish();
}

void FormManagerBase::Resume() {
  resume_ = true;
  if (HasSurfaces()) ClearAllSurfaceTouches();
  ClearKeyBuffer();
}

void FormManagerBase::PreUpdate() { DecideKeyState(); }

// ---- events and the back key ----

void FormManagerBase::ProcessEvent(AppEventType type, Array<Ref<Object>> args) {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (!app) return;
  Ptr<FormManagerBase> manager = app->GetFormManager();
  if (!manager) return;
  manager->ProcessEvent(New<AppEvent>(type, std::move(args)));
}

void FormManagerBase::ProcessEvent(Ptr<AppEvent> evt) {
  if (evt->Type == AppEventType::Exit) {
    if (notifiedExitEvent_) return;
    notifiedExitEvent_ = true;
  }
  OnProcessEvent(evt);
  for (size_t i = formStack_.size(); i-- > 0;) {
    if (i >= formStack_.size()) continue;
    Ref<FormBase> form = formStack_[i];
    if (!form->IsAlive()) continue;
    if (form->ProcessEvent(evt)) break;
  }
}

void FormManagerBase::ProcessBackKey(bool terminate) {
  for (size_t i = ui::WebBox::WebList.size(); i-- > 0;) {
    Ref<ui::WebBox> box = ui::WebBox::WebList[i].Box;
    if (box && box->IsEmbedded() && box->Fullscreen && !box->IsDispose()) {
      box->Back();
      return;
    }
  }
  for (size_t i = formStack_.size(); i-- > 0;) {
    if (i >= formStack_.size()) continue;
    Ref<FormBase> form = formStack_[i];
    if (!form->IsAlive()) continue;
    if (form->ProcessBackKey()) return;
  }
  if (terminate) ShowTerminationDialog();
}

void FormManagerBase::ShowTerminationDialog() {
  showTerminationDialog_ = true;
  endUpdateForm_ = nullptr;
}

bool FormManagerBase::DoTerminationDialog() {
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_YESNO, u"確認");
  dialog->SetText(u"ゲームを終了します");
  return dialog->ShowSelection() == Dialog::BUTTON_YES;
}

}  // namespace selka::tessel::form
