/*
 * Answers questions about the machine from environment variables, system files, SDL and ICU, and
 * turns the results into the phone's terms. Sources are tried in order of preference, and a fixed
 * fallback stands in when none gives a usable answer, so callers get a value and no error. The
 * functions keep no state: a repeated call reads its source again.
 */
#include "host/device/device.h"

#include <SDL.h>
#include <unicode/timezone.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace host::device {

namespace {

// A variable that is set but empty counts as unset, so the search goes on to the next name.
std::string FirstSet(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && value[0] != '\0') return value;
  }
  return {};
}

// A zone id is a path below the zone database: letters, digits and "/_+-".
bool LooksLikeZoneId(const std::string& id) {
  if (id.empty() || id.front() == '/' || id.find("..") != std::string::npos) return false;
  for (const char c : id) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '+' &&
        c != '-') {
      return false;
    }
  }
  return true;
}

// For an id it does not know, ICU hands back its unknown zone, not null. Both cases become null
// here, so callers have one test to make.
std::unique_ptr<icu::TimeZone> ZoneOf(const std::string& id) {
  std::unique_ptr<icu::TimeZone> zone(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
  if (!zone || *zone == icu::TimeZone::getUnknown()) return nullptr;
  return zone;
}

// TZ may also hold a POSIX rule ("JST-9") or a file path, which are no zone
// ids.
bool IsKnownZone(const std::string& id) { return LooksLikeZoneId(id) && ZoneOf(id) != nullptr; }

// A link to "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin". A regular file in place of
// the link makes read_symlink fail, and the result is empty.
std::string ZoneFromLocaltimeLink() {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (error) return {};
  const std::string text = target.string();
  const std::string marker = "zoneinfo/";
  const size_t at = text.find(marker);
  return at == std::string::npos ? std::string() : text.substr(at + marker.size());
}

// A line reads "MemTotal: 8000 kB", which gives 8000 * 1024 = 8192000 bytes. The rest of the line
// is consumed because some lines carry no unit. A field that is not found gives 0.
int64_t MemInfoBytes(const std::string& field) {
  std::ifstream in("/proc/meminfo");
  std::string name;
  int64_t kilobytes = 0;
  std::string unit;
  while (in >> name >> kilobytes) {
    std::getline(in, unit);
    if (name == field + ":") return kilobytes * 1024;
  }
  return 0;
}

}  // namespace

// "ja_JP.UTF-8" is cut to "ja_JP" and gives ja and JP. "en" without a country, "C" and "de_DE" all
// end as en and US.
Locale LocaleFromName(const std::string& name) {
  // "ll_CC.charset@modifier"
  const std::string base = name.substr(0, name.find_first_of(".@"));
  const std::string language = base.substr(0, base.find('_'));
  const size_t underscore = base.find('_');
  const std::string country = underscore == std::string::npos ? "" : base.substr(underscore + 1);
  if (language == "ja") return {"ja", country.empty() ? "JP" : country};
  if (language == "en" && !country.empty()) return {"en", country};
  return {"en", "US"};
}

Locale CurrentLocale() { return LocaleFromName(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"})); }

std::string CurrentTimeZone() {
  std::string tz = FirstSet({"TZ"});
  // POSIX allows a leading colon, as in ":Europe/Berlin"; it is not part of the id.
  if (!tz.empty() && tz.front() == ':') tz.erase(0, 1);
  if (IsKnownZone(tz)) return tz;
  std::ifstream file("/etc/timezone");
  std::string fromFile;
  if (file >> fromFile && IsKnownZone(fromFile)) return fromFile;
  const std::string linked = ZoneFromLocaltimeLink();
  if (IsKnownZone(linked)) return linked;
  return "UTC";
}

int32_t RawOffsetOf(const std::string& zoneId) {
  const auto zone = ZoneOf(zoneId);
  return zone ? zone->getRawOffset() : 0;
}

Battery CurrentBattery() {
  // SDL reports −1 when it cannot tell the charge; each case below then picks its own level, which
  // stays within 0 to 100.
  int percent = -1;
  switch (SDL_GetPowerInfo(nullptr, &percent)) {
    case SDL_POWERSTATE_ON_BATTERY:
      return {BATTERY_DISCHARGING, percent < 0 ? 0 : percent};
    case SDL_POWERSTATE_CHARGING:
      return {BATTERY_CHARGING, percent < 0 ? 0 : percent};
    case SDL_POWERSTATE_CHARGED:
    case SDL_POWERSTATE_NO_BATTERY:
      return {BATTERY_FULL, 100};
    default:
      return {BATTERY_UNKNOWN, percent < 0 ? 100 : percent};
  }
}

std::string MachineName() {
  char name[256] = {};
  // The last byte of the buffer stays zero, so a name cut to fit is still terminated.
  if (::gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "localhost";
  return name;
}

int64_t TotalMemory() { return MemInfoBytes("MemTotal"); }

int64_t FreeMemory() { return MemInfoBytes("MemAvailable"); }

}  // namespace host::device
