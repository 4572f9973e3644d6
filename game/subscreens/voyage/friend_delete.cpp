// Taking the player off the service's friend lists: a worker sends the request while the screen,
// which shows nothing of its own, waits; it closes once the worker has ended, whether or not the
// request went through.
//
// Slots: `processStep_` 0 until the worker starts, then 1; `th_` the worker, which clears it as
// its last act.

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_thread.h"

namespace marrowtide::form {

namespace {

constexpr int32_t STEP_START = 0;

bool ProFriendDelete(Ptr<SubForm> form, bool) {
  if (form->processStep_ == STEP_START) {
    form->StartThread();
    form->processStep_ = 1;
    return true;
  }
  if (form->th_.Get() == nullptr) form->Pop();
  return true;
}

void FriendDeleteWorker(Ptr<SubForm>) { main::AppData::ConnectFriendDelete(); }

}  // namespace

SubFormScreen FriendDeleteScreen() {
  return SubFormScreen{.step = ProFriendDelete, .worker = FriendDeleteWorker};
}

}  // namespace marrowtide::form
