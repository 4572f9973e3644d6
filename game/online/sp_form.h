#pragma once

// The support screen for an error that ended the game: it lets the player send a report.

#include <exception>

#include "game/form/my_form_base.h"

namespace marrowtide::form {

class SpForm : public MyFormBase {
 public:
  explicit SpForm(std::exception_ptr error);
};

}  // namespace marrowtide::form
