#pragma once

// The in-game dialog screen, which shows a system dialog inside the screen stack.

#include <cstdint>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class DialogForm : public LibraryFormBase {
 public:
  DialogForm();
  // The button that closed the last dialog.
  static int32_t dialogResult_;
  // Pushes the dialog screen with the labels joined by ",", null for the type's defaults.
  static void Start(int32_t type, const String& title, const String& msg, const String& labels);
};

}  // namespace selka::tessel::form
