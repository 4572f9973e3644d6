#pragma once

#include <cstdint>

#include "library/core/array.h"

namespace marrowtide::ext::util {

// Puts `command` into a scripted command queue, as every scripted queue of the game does: at the
// end, or, while a command runs and `insertAt` is set (not -1), behind the running command and
// the commands that its handler queued before, moving the insertion point on.
template <class Queue>
void QueueCommand(Queue& queue, int32_t& insertAt, const Array<int32_t>& command) {
  if (insertAt == -1) {
    queue.AddElement(command);
  } else {
    queue.InsertElementAt(command, insertAt);
    ++insertAt;
  }
}

}  // namespace marrowtide::ext::util
