// The rows of the egg and monster screens, each made in the file of its screen. None is built yet.

#include "game/subscreens/eggs/eggs_screens.h"

namespace marrowtide::form {

void RegisterEggScreens() {}

}  // namespace marrowtide::form
