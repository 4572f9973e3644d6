// The rows of the voyage screens, each made in the file of its screen. None is built yet.

#include "game/subscreens/voyage/voyage_screens.h"

namespace marrowtide::form {

void RegisterVoyageScreens() {}

}  // namespace marrowtide::form
