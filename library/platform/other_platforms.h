#pragma once

// What stands for the platforms that this game does not serve: a desktop store's client, whose
// library is never initialised, and the other phone's device and save utilities.

#include "library/core/core.h"

class SteamManager {
 public:
  SteamManager() = delete;
  static bool Initialized() { return false; }
};

namespace selka::tessel::iOSsupport {

class DeviceUtil {
 public:
  DeviceUtil() = delete;
};

class RecordUtil {
 public:
  RecordUtil() = delete;
  // No save of an older edition is ever found on this platform.
  static Array<int8_t> GetOldSave(const String& path) {
    (void)path;
    return nullptr;
  }
};

}  // namespace selka::tessel::iOSsupport
