// The rows of the port screens, each made in the file of its screen. None is built yet.

#include "game/subscreens/port/port_screens.h"

namespace marrowtide::form {

void RegisterPortScreens() {}

}  // namespace marrowtide::form
