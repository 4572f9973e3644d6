// The stack itself: who is on it, the changes that other code asks for, the initialisation and
// finishing of screens, and the ways other threads coordinate with the frame loop.

#include <algorithm>

#include "library/app/form/dialog_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::form {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;
using ui::IApplication;

Shared<Ref<FormManagerBase>> FormManagerBase::instance_;

namespace {
constexpr int64_t HANDSHAKE_POLL_MILLIS = 1;
constexpr int64_t HANDSHAKE_SETTLE_MILLIS = 10;

// Sleeps of the handshake ignore interruptions.
void SleepQuietly(int64_t millis) {
  try {
    JThread::Sleep(millis);
  } catch (const java::lang::InterruptedException&) {
  }
}
}  // namespace

FormManagerBase::FormManagerBase() { instance_.Set(Ref<FormManagerBase>(this)); }

FormManagerBase::~FormManagerBase() = default;

Ptr<FormBase> FormManagerBase::GetTopForm() {
  return formStack_.empty() ? nullptr : Ptr<FormBase>(formStack_.back());
}

Ptr<FormBase> FormManagerBase::GetDownForm() {
  return formStack_.empty() ? nullptr : Ptr<FormBase>(formStack_.front());
}

int32_t FormManagerBase::GetFormsNum() { return static_cast<int32_t>(formStack_.size()); }

Ptr<FormBase> FormManagerBase::GetForm(int32_t index) {
  if (index < 0 || index >= GetFormsNum()) core_detail::ThrowIndex(index, GetFormsNum());
  return formStack_[static_cast<size_t>(index)];
}

int32_t FormManagerBase::GetFormIndex(Ptr<FormBase> form) {
  for (size_t i = 0; i < formStack_.size(); ++i) {
    if (formStack_[i] == form) return static_cast<int32_t>(i);
  }
  return -1;
}

Ptr<FormBase> FormManagerBase::GetCurrentForm() {
  return currentForm_ ? Ptr<FormBase>(currentForm_) : GetTopForm();
}

bool FormManagerBase::CheckUsable(Ptr<FormBase> form) const {
  return form->GetProcessMode() != MODE_FINISH;
}

bool FormManagerBase::IsAsyncRunning() { return asyncRunning_.load(); }

bool FormManagerBase::IsFormChanging() { return IsAsyncRunning() || asyncChange_.load(); }

// ---- changes ----

bool FormManagerBase::SynchronizeIfForeign() {
  Ref<JThread> frame = thread_.Get();
  if (!frame || JThread::IsCurrentThread(frame)) return false;
  BeginSynchronize();
  return true;
}

void FormManagerBase::ShowTopLabels() {
  Ptr<FormBase> top = GetTopForm();
  if (top) {
    ShowSoftLabels(top->leftSoftLabel_, top->rightSoftLabel_, top->softLabel3_, top->softLabel4_);
  }
}

bool FormManagerBase::Push(Ptr<FormBase> position, Ptr<FormBase> form, bool before) {
  if (termination_) return true;
  Ref<FormManagerBase> self(this);
  Ref<FormBase> at(position);
  Ref<FormBase> pushed(form);
  IApplication::RunOnUiThread(
      [self, at, pushed, before] { self->PushOnUiThread(at, pushed, before); }, true);
  return true;
}

void FormManagerBase::PushOnUiThread(Ptr<FormBase> position, Ptr<FormBase> form, bool before) {
  const bool synchronized = SynchronizeIfForeign();
  ScopeGuard end([this, synchronized] {
    if (synchronized) EndSynchronize();
  });
  InsertForm(position, form, before);
}

void FormManagerBase::InsertForm(Ptr<FormBase> position, Ptr<FormBase> form, bool before) {
  Ref<FormBase> held(form);
  const int32_t oldIndex = GetFormIndex(form);
  const bool wasOnStack = oldIndex >= 0;
  if (wasOnStack) formStack_.erase(formStack_.begin() + oldIndex);
  int32_t anchor = -1;
  if (position && position->GetProcessMode() != MODE_INIT &&
      position->GetProcessMode() != MODE_FINISH) {
    anchor = GetFormIndex(position);
  }
  if (!wasOnStack) form->SetProcessMode(MODE_INIT);
  if (before) {
    formStack_.insert(formStack_.begin() + std::max(anchor, 0), held);
  } else if (anchor == -1) {
    formStack_.push_back(held);
  } else {
    formStack_.insert(formStack_.begin() + anchor + 1, held);
  }
  drawall_ = true;
  if (formStack_.size() == 1 || formStack_.front()->GetProcessMode() == MODE_FINISH) {
    ShowSoftLabels(u"", u"", nullptr, nullptr);
  }
  ShowTopLabels();
  form->SetFormManager(this);
}

bool FormManagerBase::Pop(Ptr<FormBase> form) {
  Ref<FormManagerBase> self(this);
  Ref<FormBase> target(form);
  IApplication::RunOnUiThread([self, target] { self->PopOnUiThread(target); }, true);
  return true;
}

void FormManagerBase::PopOnUiThread(Ptr<FormBase> form) {
  const bool synchronized = SynchronizeIfForeign();
  ScopeGuard end([this, synchronized] {
    if (synchronized) EndSynchronize();
  });
  Ptr<FormBase> target = form ? form : GetTopForm();
  if (!target) return;
  target->SetProcessMode(MODE_FINISH);
  drawall_ = true;
  if (formStack_.size() <= 1) return;
  for (size_t i = formStack_.size(); i-- > 0;) {
    Ptr<FormBase> below = formStack_[i];
    if (below->GetProcessMode() == MODE_FINISH) continue;
    ShowSoftLabels(below->leftSoftLabel_, below->rightSoftLabel_, below->softLabel3_,
                   below->softLabel4_);
    // It updates again before its next draw.
    if (below->GetProcessMode() == MODE_DRAW) below->SetProcessMode(MODE_PREUPDATE);
    break;
  }
}

bool FormManagerBase::ChangeCurrentForm(Ptr<FormBase> form, bool async) {
  if (termination_) return true;
  Ref<FormBase> held(form);
  if (form->GetTypeName().View().find(u"Boot") == std::u16string_view::npos) StartReplay(form);
  const bool synchronized = SynchronizeIfForeign();
  ScopeGuard end([this, synchronized] {
    if (synchronized) EndSynchronize();
  });
  asyncChange_ = async;
  const int32_t index = GetFormIndex(form);
  const bool wasOnStack = index >= 0;
  if (wasOnStack) formStack_.erase(formStack_.begin() + index);
  Ref<FormBase> reference = currentForm_ ? currentForm_ : Ref<FormBase>(GetTopForm());
  for (const Ref<FormBase>& other : formStack_) other->SetProcessMode(MODE_FINISH);
  if (!wasOnStack || reference == form) {
    // A caller on another thread holds the handshake, so the frame loop is parked and the push
    // may run here directly rather than wait for the UI thread.
    if (synchronized) {
      if (!termination_) InsertForm(nullptr, form, false);
    } else {
      Push(form);
    }
  } else {
    formStack_.push_back(held);
    form->RefreshSoftLabel();
    ShowTopLabels();
  }
  // Each screen records, the first time it is made current, whether the game was in play, and
  // gives that state back each later time.
  formIsGame_.erase(std::remove_if(formIsGame_.begin(), formIsGame_.end(),
                                   [](const auto& entry) { return !entry.first.Get(); }),
                    formIsGame_.end());
  for (const auto& [screen, playing] : formIsGame_) {
    if (screen.Get() == form) {
      bool exists = false;
      if (GetServicePlaying(exists)) SetServicePlaying(playing);
      return true;
    }
  }
  bool playing = false;
  const bool exists = GetServicePlaying(playing);
  formIsGame_.emplace_back(Weak<FormBase>(form), exists && playing);
  return true;
}

bool FormManagerBase::MoveToTop(Ptr<FormBase> form) {
  Ref<FormBase> held(form);
  const int32_t index = GetFormIndex(form);
  if (index >= 0) formStack_.erase(formStack_.begin() + index);
  formStack_.push_back(held);
  ShowSoftLabels(form->leftSoftLabel_, form->rightSoftLabel_, form->softLabel3_, form->softLabel4_);
  drawall_ = true;
  softlabel_ = false;
  return true;
}

bool FormManagerBase::MoveToDown(Ptr<FormBase> form) {
  Ref<FormBase> held(form);
  const int32_t index = GetFormIndex(form);
  if (index >= 0) formStack_.erase(formStack_.begin() + index);
  formStack_.insert(formStack_.begin(), held);
  ShowTopLabels();
  drawall_ = true;
  softlabel_ = false;
  return true;
}

bool FormManagerBase::RemoveAllForms() {
  for (const Ref<FormBase>& form : formStack_) {
    if (!Is<DialogForm>(form)) form->SetProcessMode(MODE_FINISH);
  }
  return true;
}

bool FormManagerBase::RemoveAllDialogs() {
  for (int32_t i = GetFormsNum() - 1; i >= 1; --i) {
    Ptr<FormBase> form = formStack_[static_cast<size_t>(i)];
    if (form->CheckMainWindow()) break;
    Ptr<FormManagerBase> manager = form->GetFormManager();
    if (manager) manager->Pop(form);
  }
  return true;
}

void FormManagerBase::FinishAllForms() {
  for (int32_t i = GetFormsNum() - 1; i >= 0; --i) {
    if (i >= GetFormsNum()) continue;
    Ref<FormBase> form = formStack_[static_cast<size_t>(i)];
    form->SetProcessMode(MODE_FINISH);
    try {
      DoMethod(form, CallMethodType::Finish, nullptr);
    } catch (const Exception& e) {
      if (Config::PRINT) util::Log::Info(&e);
    }
  }
  currentForm_ = nullptr;
  EmptyStack();
}

void FormManagerBase::EmptyStack() {
  StopAsyncThread();
  formStack_.clear();
}

// ---- initialisation and finishing ----

bool FormManagerBase::CheckInitOrFinish() {
  for (const Ref<FormBase>& form : formStack_) {
    const int32_t mode = form->GetProcessMode();
    if (mode == MODE_FINISH || mode == MODE_INIT) return true;
  }
  return false;
}

void FormManagerBase::ExecuteInitAndFinish() {
  if (IsAsyncRunning()) return;
  std::exception_ptr failure = asyncException_.Exchange(nullptr);
  if (failure) std::rethrow_exception(failure);
  if (!asyncChange_) {
    _executeInitAndFinish();
    return;
  }
  asyncChange_ = false;
  asyncBeginTime_ = 0;
  Ref<FormManagerBase> self(this);
  asyncRunning_ = true;
  Ref<JThread> thread = New<JThread>(std::function<void()>([self] {
    ScopeGuard done([&self] {
      self->asyncThread_.Set(nullptr);
      self->asyncRunning_ = false;
    });
    try {
      self->_executeInitAndFinish();
    } catch (const Exception&) {
      self->asyncException_.Set(std::current_exception());
    }
  }));
  asyncThread_.Set(thread);
  thread->Start();
}

void FormManagerBase::WarnFalse(Ptr<FormBase> form, const char16_t* step) {
  if (warning_) return;
  warning_ = true;
  ShowToast(form->ToString() + u" の " + String::FromUtf16(step) + u"() で false が返されました。");
}

void FormManagerBase::ClearGameTouches() {
  if (HasSurfaces()) ClearGameSurfaceTouches();
  ClearKeyBuffer();
}

void FormManagerBase::FinishForms() {
  ScopeGuard clear([this] { currentForm_ = nullptr; });
  for (size_t i = formStack_.size(); i-- > 0;) {
    if (i >= formStack_.size()) continue;
    Ref<FormBase> form = formStack_[i];
    if (form->GetProcessMode() != MODE_FINISH) continue;
    currentForm_ = form;
    if (DoMethod(form, CallMethodType::Finish, nullptr)) {
      if (form->GetProcessMode() == MODE_FINISH) {
        const int32_t index = GetFormIndex(form);
        if (index >= 0) formStack_.erase(formStack_.begin() + index);
      }
    } else {
      WarnFalse(form, u"Finish");
    }
  }
}

void FormManagerBase::InitForms() {
  ScopeGuard clear([this] { currentForm_ = nullptr; });
  for (size_t i = 0; i < formStack_.size(); ++i) {
    Ref<FormBase> form = formStack_[i];
    if (form->GetProcessMode() != MODE_INIT) continue;
    currentForm_ = form;
    if (DoMethod(form, CallMethodType::Init, nullptr)) {
      if (form->GetProcessMode() == MODE_INIT) form->SetProcessMode(MODE_PREUPDATE);
    } else {
      WarnFalse(form, u"Init");
    }
  }
}

// Finishing runs first, top down, so that a screen's replacement is initialised, bottom up,
// after the old screen released what it held. The game surfaces' touch areas and the key buffer
// are dropped only after a walk that met a screen leaving or arriving: the areas that the last
// draw registered must live until this pass turns the touches into events.
void FormManagerBase::_executeInitAndFinish() {
  auto any = [this](int32_t mode) {
    return std::any_of(formStack_.begin(), formStack_.end(), [mode](const Ref<FormBase>& form) {
      return form->GetProcessMode() == mode;
    });
  };
  if (any(MODE_FINISH)) {
    FinishForms();
    ClearGameTouches();
  }
  if (any(MODE_INIT)) {
    InitForms();
    ClearGameTouches();
  }
}

void FormManagerBase::StopAsyncThread() {
  Ref<JThread> thread = asyncThread_.Exchange(nullptr);
  if (!thread) return;
  try {
    thread->Interrupt();
  } catch (const Exception&) {
    asyncException_.Set(std::current_exception());
  }
}

// ---- coordination ----

void FormManagerBase::BeginSynchronize() {
  while (requestSynchronize_ || synchronizing_) SleepQuietly(HANDSHAKE_POLL_MILLIS);
  requestSynchronize_ = true;
  synchronizing_ = false;
  while (!synchronizing_) SleepQuietly(HANDSHAKE_POLL_MILLIS);
}

void FormManagerBase::EndSynchronize() { requestSynchronize_ = false; }

void FormManagerBase::ServeSynchronize() {
  while (requestSynchronize_) {
    synchronizing_ = true;
    while (requestSynchronize_) SleepQuietly(HANDSHAKE_POLL_MILLIS);
    synchronizing_ = false;
    JThread::Yield();
    SleepQuietly(HANDSHAKE_SETTLE_MILLIS);
  }
}

void FormManagerBase::LockUpdate() {
  std::lock_guard lock(lockUpdateLock_);
  if (!lockUpdate_) lockUpdateTime_ = 0;
  lockUpdate_ = true;
  ++lockUpdateCount_;
}

int64_t FormManagerBase::UnlockUpdate() {
  std::lock_guard lock(lockUpdateLock_);
  --lockUpdateCount_;
  if (lockUpdateCount_ > 0) return 0;
  lockUpdateCount_ = 0;
  lockUpdate_ = false;
  const int64_t held = lockUpdateTime_;
  return held == 0 ? 0 : JSystem::CurrentTimeMillis() - held;
}

bool FormManagerBase::WaitLateUpdate() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (!app || app->CheckUiThread()) return true;
  waitLateUpdate_ = true;
  while (waitLateUpdate_) {
    if (app->IsWaiting()) {
      waitLateUpdate_ = false;
      return false;
    }
    SleepQuietly(HANDSHAKE_POLL_MILLIS);
  }
  return true;
}

}  // namespace selka::tessel::form
