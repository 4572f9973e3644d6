#pragma once

// The application container: several game modules in one process, each booted in turn.

#include "library/core/core.h"

namespace selka::tessel::ui {

struct CodeModule;

class ApplicationManager {
 public:
  // The module that the container runs now; none for the root module.
  static inline const CodeModule* currentAssembly_ = nullptr;
  static inline String currentAssemblyName_;

  // The container holds a backup of the current module's static fields.
  static bool CheckBackupedStaticFields();
  static void BackupStaticFields();
  static void RestoreStaticFields();
};

}  // namespace selka::tessel::ui
