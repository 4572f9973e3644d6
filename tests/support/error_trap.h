#pragma once

// Every null, index, cast, unbuilt-code or unset-hook error that is raised while a trap is open,
// whether the game catches it or not. The game survives many errors by catching them, which would
// hide our mistakes; a scenario looks here instead.

#include <string>
#include <vector>

namespace scenario {

struct TrappedError {
  std::string kind;  // NullPointerException, IndexOutOfBoundsException, ClassCastException,
                     // NotBuiltException, MissingHookException
  std::string message;
};

class ErrorTrap {
 public:
  // Starts recording; only one trap is open at a time.
  ErrorTrap();
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // What was raised so far, in order.
  std::vector<TrappedError> Errors() const;
};

}  // namespace scenario
