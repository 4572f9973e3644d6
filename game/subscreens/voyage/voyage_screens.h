#pragma once

// The voyage screens: departure, land search and sailing, city visits, land maps and areas and
// their event notices, the pirate raid, rank-ups and the low-cost dialog, the quest board, the
// quest results and the quest battles.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

namespace marrowtide::form {

// Fills the rows of the voyage screens.
void RegisterVoyageScreens();

}  // namespace marrowtide::form
