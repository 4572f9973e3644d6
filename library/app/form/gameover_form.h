#pragma once

// The game-over screen of the console builds, which ends the application when closed.

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class GameoverForm : public LibraryFormBase {
 public:
  GameoverForm();
};

}  // namespace selka::tessel::form
