// What the game object reaches of the service client and of the slot saves before those are
// built.

#include "game/state/app_data.h"
#include "library/core/exception.h"

namespace marrowtide::main {

void AppData::OnSaveGame(bool) { NotBuilt("AppData::OnSaveGame"); }

}  // namespace marrowtide::main

namespace marrowtide::main {

void AppData::LoadGame(int32_t, const Array<int8_t>&, bool) { NotBuilt("AppData::LoadGame"); }

}  // namespace marrowtide::main
