#pragma once

// The account-deletion screen: it leads the player through warnings and confirmations, asks the
// service to delete the user and wipes the local records, then ends the game.

#include <cstdint>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class AccountDeleteForm : public LibraryFormBase {
 public:
  // `touchDlgCmd` and `touchSwitch` are the touch ids of the window's buttons and of its locks.
  AccountDeleteForm(int32_t type, const String& operationMode, const String& other,
                    int32_t touchDlgCmd, int32_t touchSwitch);
  const char* TypeName() const override { return "AccountDeleteForm"; }
};

}  // namespace selka::tessel::form
