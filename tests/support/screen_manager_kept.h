#pragma once

// A screen manager makes itself the library's current one when it is made, and the game's own
// manager is made once a process. A test that makes a manager of its own holds one of these from
// before it: at its end the manager current before the test is current again, so that a game
// booted later in the same process draws through its own manager and not through the test's.

#include "library/app/form/form_manager_base.h"
#include "library/core/core.h"

namespace test_support {

class ScreenManagerKept {
 public:
  ScreenManagerKept() : former_(selka::tessel::form::FormManagerBase::instance_.Get()) {}
  ~ScreenManagerKept() { selka::tessel::form::FormManagerBase::instance_.Set(former_); }
  ScreenManagerKept(const ScreenManagerKept&) = delete;
  ScreenManagerKept& operator=(const ScreenManagerKept&) = delete;

 private:
  Ref<selka::tessel::form::FormManagerBase> former_;
};

}  // namespace test_support
