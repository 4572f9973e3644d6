#include "library/core/java/lang/j_system.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include <sys/utsname.h>

#include "host/clock/clock.h"
#include "library/platform/java_plugin.h"

namespace java::lang {

void detail::ThrowCopyRange(int32_t srcPosition, int32_t dstPosition, int32_t length,
                            int32_t srcLength, int32_t dstLength) {
  throw IndexOutOfBoundsException(
      String::FromUtf8("Arraycopy: " + std::to_string(length) + " elements from " +
                       std::to_string(srcPosition) + " of " + std::to_string(srcLength) + " to " +
                       std::to_string(dstPosition) + " of " + std::to_string(dstLength)));
}

int64_t JSystem::CurrentTimeMillis() { return host::NowMillis(); }

void JSystem::Exit(int32_t status) { JRuntime::GetRuntime()->Exit(status); }

void JSystem::Gc() { JRuntime::GetRuntime()->Gc(); }

namespace {

// The device's model. This is the one place that asks the system for it; on this platform the
// kernel's name and the machine's architecture stand for it.
String DeviceModel() {
  utsname name{};
  if (uname(&name) != 0) return u"Linux";
  return String::FromUtf8(std::string(name.sysname) + " " + name.machine);
}

}  // namespace

String JSystem::GetProperty(const String& key) {
  if (key == u"microedition.platform" || key == u"Platform") return DeviceModel();
  return nullptr;
}

Ref<JRuntime> JRuntime::instance;

Ptr<JRuntime> JRuntime::GetRuntime() {
  // Made once; the lock keeps two first callers from racing on the handle itself.
  static std::once_flag made;
  std::call_once(made, [] { instance = New<JRuntime>(); });
  return instance;
}

void JRuntime::Exit(int32_t status) { std::exit(status); }

int64_t JRuntime::FreeMemory() { return java::native::JavaPlugin::FreeMemory(); }

int64_t JRuntime::TotalMemory() { return java::native::JavaPlugin::TotalMemory(); }

void JRuntime::Gc() {}

}  // namespace java::lang
