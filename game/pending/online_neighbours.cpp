// What the friend manager opens of the friend screens, and what the language screen calls of the
// connection screens, before those are built.

#include "game/online/friends/friend_form.h"
#include "game/online/http_form.h"
#include "library/core/exception.h"

namespace marrowtide::system::form {

FriendForm::FriendForm(int32_t type) : MyFormBase(FORMID_FRIEND), type_(type) {
  NotBuilt("FriendForm::FriendForm");
}
HttpForm::HttpForm(Method, Method) : MyFormBase(FORMID_HTTP) { NotBuilt("HttpForm::HttpForm"); }

}  // namespace marrowtide::system::form
