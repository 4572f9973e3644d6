#pragma once

#include <cstdint>
#include <functional>

#include "library/core/array.h"

namespace marrowtide::main {

// Every save of the save store, the system save and the four slot saves, has a backup record
// `SaveIds::RSSYS_BACKUP_OFFSET` above it, which holds the last copy of that save that read
// correctly. Writing a save backs it up first; a save that fails to load falls back on its
// backup, which then replaces the damaged record. Whether a record reads is proved by parsing it
// with the layout of its kind: the system save for `RSSYS_SYSSAVE`, a slot save for the others.
struct SaveBackup {
  // Copies save `record` of the save store into its backup record, but only when it reads as a
  // save of its kind: a missing, empty or damaged record leaves the backup as it was, silently.
  static void BackUp(int32_t record);
  // Reads the backup of save `record`, proves that it reads, hands its bytes to `load` and then
  // writes them back over the record. False, with the record untouched, when the backup is
  // missing or empty or when any of that raises (logged when Config::PRINT is on).
  static bool Restore(int32_t record, const std::function<void(const Array<int8_t>&)>& load);
};

}  // namespace marrowtide::main
