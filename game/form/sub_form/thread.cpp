// The worker thread of a sub-screen that waits for slow work (the service, a new game, a data
// transfer). Its body is the screen type's worker; the screen keeps drawing and polls `th_` and
// `threadState_` each frame. The thread writes only its result fields, and clears `th_` as its
// very last act, so the screen may read the results once `th_` is null or the state is final.

#include "game/form/sub_form.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/vector.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::form {

using java::lang::JThread;
using selka::common::cfg::Config;

namespace {

// How long and how often the screen waits for an interrupted thread to end.
constexpr int64_t INTERRUPT_POLL_MS = 100;
constexpr int32_t INTERRUPT_POLLS = 10;

}  // namespace

void SubForm::ThreadStart(int32_t thMode, Ptr<Object> arg) {
  SetSoftLabel(0, 0);
  ThreadInterrupt();
  thMode_ = thMode;
  threadState_ = THSTATE_RUN;
  thArguments_.Set(Ref<Object>(arg));
  StartThread();
}

void SubForm::StartThread() {
  Ref<JThread> thread = New<JThread>(Ref<SubForm>(this));
  th_.Set(thread);
  thread->Start();
}

// Returns after about a second even when the thread does not end.
void SubForm::ThreadInterrupt() {
  Ref<JThread> thread = th_.Get();
  if (thread == nullptr) return;
  try {
    thread->Interrupt();
  } catch (const Exception&) {
    // An interrupt that fails leaves the thread to end by itself.
  }
  for (int32_t i = 0; i < INTERRUPT_POLLS && th_.Get() != nullptr; ++i) {
    try {
      JThread::Sleep(INTERRUPT_POLL_MS);
    } catch (const java::lang::InterruptedException&) {
      // The wait goes on.
    }
  }
}

void SubForm::Run() {
  // The thread holds the screen while it runs.
  Ref<SubForm> self(this);
  try {
    const SubFormScreen* row = Row();
    if (row != nullptr && row->worker != nullptr) row->worker(self);
  } catch (const Exception& e) {
    if (Config::DEBUG) selka::tessel::util::Log::Info(e.ToString());
    networkErr_.Set(selka::tessel::io::Http::PopErrorText());
    threadState_ = THSTATE_FAILURE;
  }
  th_.Set(nullptr);
}

void SubForm::OnMigrationCodeEntered(const String& code) {
  if (code.IsNull()) return;
  processStep_ = 1;
  ThreadStart(MIGRATION_THREAD_READ, New<java::util::ValueBox<String>>(code));
}

void SubForm::OnNameEntered(int32_t index, const String& name) {
  if (name.IsNull()) return;
  textAry_[index] = name;
}

}  // namespace marrowtide::form
