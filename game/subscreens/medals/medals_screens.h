#pragma once

// The medal and bonus screens: the login bonus, the medal shop, the install bonus, the medal bank,
// the medal history and the campaigns.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

namespace marrowtide::form {

// Fills the rows of the medal screens.
void RegisterMedalScreens();

}  // namespace marrowtide::form
