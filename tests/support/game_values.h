// The values of the game that scenarios read with `expect`, shared by the scenario tests and
// build/bin/scenario, so a scenario file means the same in both.
#pragma once

#include "tests/support/scenario.h"

namespace scenario {

// Adds "screen", "forms", "title", "menu", "slot", "focus", "dialog", "save", "language" and
// "player".
void AddGameValues(Driver& driver);

}  // namespace scenario
