// The deletion of the player's friend registration on the game service: a worker sends it, and
// the screen, which shows nothing, closes once the worker is done, whatever the answer.
//
// Slots: `processStep_` 0 until the worker has started, then 1; `th_` the running worker, which
// clears it as its last act.

#include "game/form/sub_form.h"
#include "game/state/app_data.h"

namespace marrowtide::form {

using main::AppData;

namespace {

bool ProFriendDelete(Ptr<SubForm> form, bool) {
  if (form->processStep_ == 0) {
    form->processStep_ = 1;
    form->StartThread();
    return true;
  }
  if (form->th_.Get() == nullptr) form->Pop();
  return true;
}

// The service's answer does not matter: the registration is gone or stays, and the screen
// closes either way.
void RunFriendDelete(Ptr<SubForm>) { AppData::ConnectFriendDelete(); }

}  // namespace

SubFormScreen FriendDeleteScreen() {
  return SubFormScreen{.step = ProFriendDelete, .worker = RunFriendDelete};
}

}  // namespace marrowtide::form
