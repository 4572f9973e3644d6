#pragma once

// The system screens: the main menu and the system sub-menu, the options, news and information,
// the records, analysis log and update notes, the start of a game and its new-game worker, the
// auto-save, the web page and the version check, the data transfer, and the camera moves.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

namespace marrowtide::form {

// Fills the rows of the system screens.
void RegisterSystemScreens();

}  // namespace marrowtide::form
