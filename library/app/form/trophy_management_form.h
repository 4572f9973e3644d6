#pragma once

// The developer's trophy screen: the game's trophies with their unlock state, each of which can
// be unlocked or reset, and the desktop build's review flag reset.

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class TrophyManagementForm : public LibraryFormBase {
 public:
  TrophyManagementForm();
};

}  // namespace selka::tessel::form
