// The wallet's and the service's hooks, as the game hands them over at start-up.

#include "game/state/service_hooks.h"

namespace marrowtide::main {

ServiceHooks& ServiceHooks::Get() {
  static ServiceHooks hooks;
  return hooks;
}

}  // namespace marrowtide::main
