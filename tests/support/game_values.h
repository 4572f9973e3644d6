// The values of the game that scenarios read with `expect`, shared by the scenario tests and
// build/bin/scenario, so a scenario file means the same in both.
#pragma once

#include <string>

#include "library/core/object.h"
#include "tests/support/scenario.h"

namespace marrowtide::game::map {
class LandChip;
}

namespace scenario {

// Adds the values "screen", "forms", "title", "menu", "slot", "focus", "dialog", "save",
// "language", "player", "subscreen" (type and step of the sub-screen on top), "talk" (the page of
// the talk on top), "money", "rank", "land" (the land sailed in, by name), "map" (the map the
// field shows, by name), "power" (the fleet's world power), "crew" (its head count), "year",
// "month" and "months" (the game's calendar, and the months it has run since the first month of
// year 1), "live", "textures" and "memory" (the objects, textures and kilobytes that the process
// holds); the actions "top-speed" (the faster speed of the game's save, which no screen offers)
// and "load-autosave" (the slot's automatic save, loaded as "Continue" loads it, once the field is
// on top with nothing over it); the target "touch" of `tap-on`: a touch area registered in the
// last frame, by its kind on the play area (`MAINMENU`, `DLGSEL`, or a number) or on the pad
// (`SOFT1`, `SOFT2`, ...) and, if given, its value (a number, or a kind of value and a number:
// `SELMENU:1`), or several of them joined by "|", the first on show (`KEYPRESS|KEYCLICK`); the
// target "text", the touch area on which the last frame drew the words given
// (`tap-on text Options`), and the value "texts", every text that frame drew, and "japanese",
// those of them that hold kana, kanji or full-width forms ("none": a check that an English screen
// is all English), "cut", those that run past the game area's left or right edge, and
// "overlaps", the pairs of different texts whose boxes lie over each other ("Finn Halyard ~
// Teaches"); and the target
// "chip", a cell of the world map on show by what lies there: "area N" (survey area N), "city N"
// or "city NAME" (port N, or the port of that name as the game shows it), "pirate" (the first
// pirate ship on the map), "net" (the ship of the free battles) or "home"; the target "cell", a
// cell of the map the field shows (the port's, the land's, the deck or a storey) by its column and
// row ("cell 2 3"), or the cell under the field's cursor ("cell cursor"), and the value "cursor",
// that cell's column and row ("2 3"); and the target "land", a land of the king's hall's world map
// by its name as the game shows it ("land Foghorn Straits").
void AddGameValues(Driver& driver);

// The cell of the world map that "chip" names ("area N", "city N", "city NAME", "pirate", "net",
// "home"), whether or not it is on show; null when the map holds no such cell or no map is loaded.
Ptr<marrowtide::game::map::LandChip> NamedChip(const std::string& text);

}  // namespace scenario
