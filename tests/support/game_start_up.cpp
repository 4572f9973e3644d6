// The programs of the game's tests make the game object without the game's start-up: before the
// first test, this hands it the makers of its surfaces and screens, as the start-up does, and
// gives the scenarios' window the game area's shape that the game's program gives its own. Each
// such program links it as an object of its own, so that it runs. The makers are handed over
// when the tests start rather than while the program's statics are made, since they are statics
// of other files themselves.

#include <gtest/gtest.h>

#include "game/main/entry.h"
#include "tests/support/scenario.h"

namespace {

class GameStartUp : public testing::Environment {
 public:
  void SetUp() override {
    marrowtide::main::RegisterGameObjectScreens();
    scenario::Driver::SetAreaShape(marrowtide::main::WINDOW_ASPECT_WIDTH,
                                   marrowtide::main::WINDOW_ASPECT_HEIGHT);
  }
};

[[maybe_unused]] testing::Environment* const startUp =
    testing::AddGlobalTestEnvironment(new GameStartUp);

}  // namespace
