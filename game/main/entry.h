#pragma once

// What a program needs to start the game: the game's code module for the application object,
// and the packed data that the game reads, found from wherever the program was started.

#include <filesystem>
#include <string>

#include "library/core/object.h"

namespace selka::tessel::ui {
struct CodeModule;
}

namespace marrowtide::main {

class Main;

// The environment variable that names the packed data's folder, ahead of every other place.
constexpr const char* ASSETS_VARIABLE = "MARROWTIDE_ASSETS";

// The shape of the game's window: the 240-pixel square of the game surface with the pad's strip
// of buttons below it, whole. A squatter window leaves the strip too little room and cuts off its
// lower row.
constexpr int WINDOW_ASPECT_WIDTH = 240;
constexpr int WINDOW_ASPECT_HEIGHT = 320;

// The configuration type, the resource classes and the screens of the game.
const selka::tessel::ui::CodeModule& GameModule();

// The packed data: the folder named by MARROWTIDE_ASSETS, else the one that belongs to the
// program at `program` (build/assets beside build/bin, or share/marrowtide/assets of an installed
// program). Empty when none is found.
std::filesystem::path FindAssets(const std::filesystem::path& program);

// Empty when `root` holds the files that the boot reads (those of its own screen, the archives of
// its loader and the title's set), and every packed archive in it comes apart; otherwise a
// sentence for the player that says which file is missing or damaged.
std::string CheckAssets(const std::filesystem::path& root);

// Fills the rows of every family of sub-screens, once, before the first screen opens: the one
// call list of the screen table. The framework's own rows need no call; a test that emptied the
// table calls this again.
void RegisterScreens();
// Hands the game object the makers of the screens it opens for the fixed events, the new game
// and the auto-save; part of RegisterScreens.
void RegisterGameScreens();
// Hands the game object the makers of its surfaces and of the screens it keeps (the boot screen,
// the title, the main screen), and the lower modules the few screens and services they open (the
// support screen, the dialog of a page that did not open, the service singletons); part of
// RegisterScreens. The programs of the
// game's tests call it before their tests start, since they make the game object without the
// start-up.
void RegisterGameObjectScreens();
// Hands the game object what it asks of the medal wallet and of the maker's service; part of
// RegisterGameObjectScreens, so that the tests have it too.
void RegisterServiceHooks();
// Hands the play-through the screens and services above it that it opens and asks; part of
// RegisterScreens.
void RegisterPlayerHooks();
// Hands the master data what its records make above it: a treasure's screens, a bonus's egg; part
// of RegisterScreens.
void RegisterRecordHooks();
// Hands the voyage the screens it opens.
void RegisterVoyageHooks();
// Hands the side-view battles the pacing and the screens that show them.
void RegisterBattleHooks();
// Hands the medal screens what they show of the wallet, the catalogue and the purchase log.
void RegisterMedalWallet();
// Hands the main screen the openers of the screens and services it reaches from the field.
void RegisterFieldLinks();
// Hands the port screens the widgets of the voyage and medal screens that they draw with.
void RegisterPortLinks();

// Hands the application object the game's code module, fills the screen table and makes the game.
Ref<Main> MakeGame();

}  // namespace marrowtide::main
