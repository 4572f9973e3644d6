#pragma once

#include <cstdint>
#include <string>

// What the desktop tells the game about the device it runs on, in the phone's
// terms.
namespace host::device {

// The player's locale from the environment (LC_ALL, then LC_MESSAGES, then
// LANG), reduced to the two languages the game speaks: Japanese when the
// environment asks for it, else English.
struct Locale {
  std::string language;  // "ja" or "en"
  std::string country;   // "JP" for Japanese without a country, "US" for other languages
};
Locale CurrentLocale();
// The same for a given locale name such as "ja_JP.UTF-8", "en_GB" or "C".
Locale LocaleFromName(const std::string& name);

// The system's time-zone id ("Europe/Berlin"): TZ when it names a zone, else
// /etc/timezone, else the zone that /etc/localtime links to; "UTC" when none of
// them tells.
std::string CurrentTimeZone();
// The zone's standard offset from UTC in milliseconds, without daylight saving,
// as Java's raw offset; 0 for a zone that the time-zone database does not know.
int32_t RawOffsetOf(const std::string& zoneId);

// The battery as the phone reports it: `state` 2 charging, 3 discharging, 5
// full (also for a machine without battery, which runs on mains), 1 unknown;
// `level` 0 to 100.
struct Battery {
  int32_t state;
  int32_t level;
};
Battery CurrentBattery();
constexpr int32_t BATTERY_UNKNOWN = 1;
constexpr int32_t BATTERY_CHARGING = 2;
constexpr int32_t BATTERY_DISCHARGING = 3;
constexpr int32_t BATTERY_FULL = 5;

// The machine's memory in bytes, standing in for the run time's: the memory
// installed, and the part of it still available.
int64_t TotalMemory();
int64_t FreeMemory();

// The machine's network name; "localhost" when the system tells none.
std::string MachineName();

// The device model text. The game treats models beginning "ap" or holding "903"
// or "703" as particular phones, so this one does neither.
constexpr const char* MODEL = "Linux Desktop";
// The platform release this stand-in claims: SDK level 26 and the release name
// that goes with it.
constexpr int32_t SDK_LEVEL = 26;
constexpr const char* RELEASE = "8.0.0";

}  // namespace host::device
