#include "library/platform/java_plugin.h"

#include <map>

#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/utc_offset_table.h"

namespace java::native {

using selka::tessel::native::FromJava;
using selka::tessel::native::IsPhonePlatform;
using selka::tessel::native::JavaClass;
using selka::tessel::native::JavaObject;
using selka::tessel::native::ObjectFromJava;
using selka::tessel::native::OnUiThread;
using selka::tessel::native::TextFromJava;
using selka::tessel::native::ToJava;

namespace {

// The engine's managed heap, which this game does not have: its figures are 0.
constexpr int64_t ENGINE_HEAP_SIZE = 0;
constexpr int64_t ENGINE_USED_SIZE = 0;

struct State {
  Ref<JavaClass> locale;
  Ref<JavaClass> timeZone;
  Ref<JavaClass> runtime;
  bool init = false;
  // Whether the classes were bound for the phone platform; the platform is a setting of the
  // configuration, and a configuration read after the first call binds them anew.
  bool phone = false;
  std::map<String, int32_t> utcOffsetTable;
};

State& S() {
  static State state;
  return state;
}

void EnsureInit() {
  if (!S().init || S().phone != IsPhonePlatform()) JavaPlugin::Init();
}

// Releases a Java object however the body that took it ends.
struct Released {
  Ref<JavaObject> object;
  ~Released() {
    if (object) object->Release();
  }
};

// The platform's figure, or the engine's when the run time cannot tell.
int64_t RuntimeFigure(const char* method, int64_t engineFigure) {
  if (!IsPhonePlatform()) return engineFigure;
  Released runtime{ObjectFromJava(S().runtime->Call("getRuntime"))};
  try {
    return FromJava<int64_t>(runtime.object->Call(method));
  } catch (const selka::tessel::native::JavaException&) {
    return engineFigure;
  }
}

}  // namespace

void JavaPlugin::Init() {
  State& s = S();
  if (IsPhonePlatform()) {
    s.locale = JavaClass::Bind("java.util.Locale");
    s.timeZone = JavaClass::Bind("java.util.TimeZone");
    s.runtime = JavaClass::Bind("java.lang.Runtime");
  }
  s.phone = IsPhonePlatform();
  s.init = true;
}

Array<String> JavaPlugin::GetDefaultLocale() {
  return OnUiThread([] {
    EnsureInit();
    String language = u"ja";
    String country = u"JP";
    if (IsPhonePlatform()) {
      Released locale{ObjectFromJava(S().locale->Call("getDefault"))};
      // What was read before a failure is kept; the rest keeps its default.
      try {
        language = TextFromJava(locale.object->Call("getLanguage"));
        country = TextFromJava(locale.object->Call("getCountry"));
      } catch (const selka::tessel::native::JavaException&) {
      }
    }
    return Array<String>::Of({language, country});
  });
}

String JavaPlugin::GetDefaultTimeZone() {
  return OnUiThread([]() -> String {
    EnsureInit();
    if (!IsPhonePlatform()) return u"Asia/Tokyo";
    Released zone{ObjectFromJava(S().timeZone->Call("getDefault"))};
    try {
      return TextFromJava(zone.object->Call("getID"));
    } catch (const selka::tessel::native::JavaException&) {
      return u"Asia/Tokyo";
    }
  });
}

int32_t JavaPlugin::GetUtcOffset(const String& timezone) {
  return OnUiThread([&] {
    EnsureInit();
    if (IsPhonePlatform()) {
      Released zone{ObjectFromJava(S().timeZone->Call("getTimeZone", {ToJava(timezone)}))};
      try {
        return FromJava<int32_t>(zone.object->Call("getRawOffset"));
      } catch (const selka::tessel::native::JavaException&) {
      }
    }
    if (S().utcOffsetTable.empty()) CreateUtcOffsetTable();
    const auto found = S().utcOffsetTable.find(timezone);
    return found == S().utcOffsetTable.end() ? 0 : found->second;
  });
}

int64_t JavaPlugin::FreeMemory() {
  return OnUiThread(
      [] { return RuntimeFigure("freeMemory", ENGINE_HEAP_SIZE - ENGINE_USED_SIZE); });
}

int64_t JavaPlugin::TotalMemory() {
  return OnUiThread([] { return RuntimeFigure("totalMemory", ENGINE_HEAP_SIZE); });
}

void JavaPlugin::CreateUtcOffsetTable() {
  for (const UtcOffsetEntry& entry : UtcOffsetEntries()) {
    S().utcOffsetTable.emplace(String::FromUtf16(entry.id), entry.offset);
  }
}

}  // namespace java::native
