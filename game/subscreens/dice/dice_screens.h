#pragma once

// The dice board (sugoroku) screens: the board, its items and its stage choice.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

namespace marrowtide::form {

// Fills the rows of the dice board screens.
void RegisterDiceScreens();

}  // namespace marrowtide::form
