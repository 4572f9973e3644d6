// The rows of the medal screens, each made in the file of its screen. None is built yet.

#include "game/subscreens/medals/medals_screens.h"

namespace marrowtide::form {

void RegisterMedalScreens() {}

}  // namespace marrowtide::form
