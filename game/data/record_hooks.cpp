// The makers that the records call, as the game hands them over at start-up.

#include "game/data/record_hooks.h"

namespace marrowtide::data {

RecordHooks& RecordHooks::Get() {
  static RecordHooks makers;
  return makers;
}

}  // namespace marrowtide::data
