// The values of the game that scenarios read with `expect`, shared by the scenario tests and
// build/bin/scenario, so a scenario file means the same in both.
#pragma once

#include "tests/support/scenario.h"

namespace scenario {

// Adds the values "screen", "forms", "title", "menu", "slot", "focus", "dialog", "save",
// "language", "player", "subscreen" (type and step of the sub-screen on top), "money", "rank",
// "year", "month" and "months" (the game's calendar, and the months it has run since the first
// month of year 1), "live", "textures" and "memory" (the objects, textures and kilobytes that the
// process holds); the actions "top-speed" (the options' faster speed) and "load-autosave" (the
// slot's automatic save, loaded as "Continue" loads it, once the field is on top with nothing
// over it); and the target "touch" of `tap-on`: a touch area registered in the last frame, by its
// kind on the play area (`MAINMENU`, `DLGSEL`, or a number) or on the pad (`SOFT1`, `SOFT2`, ...)
// and, if given, its value (a number, or a kind of value and a number: `SELMENU:1`).
void AddGameValues(Driver& driver);

}  // namespace scenario
