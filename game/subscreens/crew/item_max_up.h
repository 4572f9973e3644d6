#pragma once

// The item list's way to the purchase screens, which stand above the crew screens: the shop's
// offer of a larger stock of items. The game's start-up sets its maker.

#include "library/core/object.h"

namespace marrowtide::form {

class MyFormBase;

// The screen of the shop's offer of a larger stock; none when the purchase screens are absent.
using ItemMaxUpScreen = Ref<MyFormBase> (*)();
void SetItemMaxUpScreen(ItemMaxUpScreen make);

}  // namespace marrowtide::form
