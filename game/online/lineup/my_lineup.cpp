/*
 * Creates the shared lineup on the first request; the lock keeps two threads from each making one.
 */
#include "game/online/lineup/my_lineup.h"

#include <mutex>

namespace marrowtide::system::lineup {

Ptr<MyLineup> MyLineup::GetInstance() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  Ref<LineupManager> current = instance_.Get();
  if (!current) {
    current = New<MyLineup>();
    instance_.Set(current);
  }
  return Cast<MyLineup>(Ptr<LineupManager>(current));
}

}  // namespace marrowtide::system::lineup
