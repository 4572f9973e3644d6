// The bodies of what the rest of the game calls of the friend screens before they are built.

#include "game/online/friends/friend_form.h"
#include "library/core/exception.h"

namespace marrowtide::system::form {

FriendForm::FriendForm(int32_t type) : MyFormBase(FORMID_FRIEND), type_(type) {
  NotBuilt("FriendForm::FriendForm");
}

}  // namespace marrowtide::system::form
