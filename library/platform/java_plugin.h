#pragma once

// The bridge through which the Java-style classes learn the device's locale, its time zone and
// the memory figures of the platform's run time. On the phone platform it asks the platform's own
// classes; elsewhere, and when those calls fail, it answers fixed defaults (the Japanese locale,
// the Tokyo zone, a built-in table of zone offsets). Every operation runs its platform part on the
// UI thread and waits for it.

#include <cstdint>

#include "library/core/core.h"

namespace java::native {

class JavaPlugin {
 public:
  JavaPlugin() = delete;

  static void Init();
  // Language code, then country code.
  static Array<String> GetDefaultLocale();
  static String GetDefaultTimeZone();
  // The zone's offset from UTC in milliseconds, without daylight saving; 0 for an unknown id.
  static int32_t GetUtcOffset(const String& timezone);
  static int64_t FreeMemory();
  static int64_t TotalMemory();
  // Fills the built-in table of zone offsets; called while it is empty.
  static void CreateUtcOffsetTable();
};

}  // namespace java::native
