// The rows of the dice board screens, each made in the file of its screen. None is built yet.

#include "game/subscreens/dice/dice_screens.h"

namespace marrowtide::form {

void RegisterDiceScreens() {}

}  // namespace marrowtide::form
