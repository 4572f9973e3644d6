/*
 * Gives the locale, time zone and memory queries bodies that end in NotBuilt.
 */
#include "library/platform/java_plugin.h"

namespace java::native {

void JavaPlugin::Init() { NotBuilt("JavaPlugin::Init"); }
Array<String> JavaPlugin::GetDefaultLocale() { NotBuilt("JavaPlugin::GetDefaultLocale"); }
String JavaPlugin::GetDefaultTimeZone() { NotBuilt("JavaPlugin::GetDefaultTimeZone"); }
int32_t JavaPlugin::GetUtcOffset(const String&) { NotBuilt("JavaPlugin::GetUtcOffset"); }
// No figure comes back, not even 0, so a caller can't read this as being out of memory.
int64_t JavaPlugin::FreeMemory() { NotBuilt("JavaPlugin::FreeMemory"); }
int64_t JavaPlugin::TotalMemory() { NotBuilt("JavaPlugin::TotalMemory"); }

}  // namespace java::native
