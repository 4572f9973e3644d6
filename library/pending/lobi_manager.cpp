// What the game's chat launcher needs of the library's before that is built.

#include "library/platform/lobi_manager.h"
#include "library/core/exception.h"

namespace selka::tessel::system::lobi {

LobiManager::LobiManager() { NotBuilt("LobiManager::LobiManager"); }
Ptr<LobiManager> LobiManager::GetInstance() { NotBuilt("LobiManager::GetInstance"); }
Array<int8_t> LobiManager::WriteSendData(int32_t, int32_t) {
  NotBuilt("LobiManager::WriteSendData");
}
void LobiManager::Open(int32_t, int32_t) { NotBuilt("LobiManager::Open"); }
bool LobiManager::IsEnabled() { NotBuilt("LobiManager::IsEnabled"); }

}  // namespace selka::tessel::system::lobi
