// The settings file is edited by hand; any text must read as some settings, never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Settings settings =
      Settings::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)settings.GetString("a", u"");
  (void)settings.GetInt("a", 0);
  (void)settings.GetLong("a", 0);
  (void)settings.GetBool("a", false);
  (void)settings.GetInts("a", nullptr);
  return 0;
}
