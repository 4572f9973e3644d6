// The programs of the game's tests make the game object without the game's start-up: before the
// first test, this hands it the makers of its surfaces and screens, as the start-up does. Each
// such program links it as an object of its own, so that it runs.

#include "game/main/entry.h"

namespace {

[[maybe_unused]] const bool installed = [] {
  marrowtide::main::RegisterGameObjectScreens();
  return true;
}();

}  // namespace
