#pragma once

// The question the service client asks when the network fails it: the "接続確認" box with the
// failure in the player's language and the buttons "再接続" and "中止".

#include <cstdint>

#include "library/core/string.h"

namespace selka::tessel::system {

// Asks whether to try the connection once more; true when the player chose to. `shown` is how
// many times this failure has been asked about already: from the second time on the box waits a
// moment first, so that a network that keeps failing does not flood the player. With the GUI
// dialogs the box only reports the failure and the answer is no. Blocks until answered.
bool AskConnectionRetry(int32_t shown, const String& messageJa, const String& messageEn);

}  // namespace selka::tessel::system
