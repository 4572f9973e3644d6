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

// From now on a process that dies of a fault (a bad address, a bus error, an arithmetic fault, an
// illegal instruction or an abort) first writes where it was to the error stream: the signal's
// name and the frames of the thread that faulted, each with the function's name where its file
// exports it and its offset in the file, which addr2line turns into a line of the code. The signal
// then ends the process as it would have, so that whoever waits for it still sees which one. A
// trap that opens calls it too. Calling it again changes nothing; under the sanitizers, whose own
// reports say more, it does nothing.
void TraceFatalSignals();

}  // namespace scenario
