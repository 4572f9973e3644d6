/*
 * Looks up the AppData instance anew on every call.
 */
#include "game/state/app_data_link.h"

#include "game/state/app_data.h"

namespace marrowtide::main {

Ptr<AppData> AppDataLink::Get() const { return AppData::GetInstance(); }

}  // namespace marrowtide::main
