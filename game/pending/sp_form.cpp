// The bodies of what the rest of the game calls of the support screen before it is built.

#include "game/online/sp_form.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::form {

SpForm::SpForm(std::exception_ptr) : MyFormBase(main::AppData::FORMID_SP_2) {
  NotBuilt("SpForm::SpForm");
}

}  // namespace marrowtide::form
