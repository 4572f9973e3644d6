/*
 * Checks how Java-style values unpack and fail, and what the host reports about its locale, time
 * zone, battery, memory and model. The Java tests compare thrown errors by class name. The locale
 * and zone tests set process-wide environment variables, then read the answer back through the
 * device calls, so they must clean up before other tests run.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/device/device.h"
#include "host/device/java.h"

using host::java::Args;
using host::java::JavaException;
using host::java::Object;
using host::java::Value;

TEST(Java, MissingClassesMethodsAndFieldsRaiseTheirJavaErrors) {
  // Turns the outcome of a call into a string: the Java class of the exception, or "nothing" when
  // the call returns. Exceptions of other types pass through and fail the test.
  auto kind = [](auto&& call) {
    try {
      call();
    } catch (const JavaException& e) {
      return e.JavaClass();
    }
    return std::string("nothing");
  };
  EXPECT_EQ(kind([] { host::java::FindClass("no.such.Class"); }),
            "java.lang.ClassNotFoundException");
  Object object("Thing");
  EXPECT_EQ(kind([&] { object.Call("run"); }), "java.lang.NoSuchMethodError");
  EXPECT_EQ(kind([&] { object.Get("size"); }), "java.lang.NoSuchFieldError");
  // The cast goes by the type held, so the text "7" is not parsed into a number.
  EXPECT_EQ(kind([] { host::java::As<int32_t>(Value(std::string("7"))); }),
            "java.lang.ClassCastException");
  EXPECT_EQ(kind([] { host::java::Arg<int32_t>(Args{}, 0); }),
            "java.lang.IllegalArgumentException");
}

TEST(Java, NullUnpacksAsEmptyWhereTheTypeAllows) {
  EXPECT_EQ(host::java::As<std::optional<std::string>>(Value()), std::nullopt);
  EXPECT_EQ(host::java::As<host::java::ObjectRef>(Value()), nullptr);
  EXPECT_TRUE(host::java::As<std::vector<uint8_t>>(Value()).empty());
  // A bool has no empty state to stand for null, so this one throws.
  EXPECT_THROW(host::java::As<bool>(Value()), JavaException);
}

TEST(Device, LocaleIsJapaneseOrEnglish) {
  struct Case {
    const char* name;
    const char* language;
    const char* country;
  };
  // A bare "ja" gains the country JP, encoding and modifier suffixes are dropped, and other
  // languages, "C" and an empty name fall back to en and US.
  for (const Case& c : {Case{"ja_JP.UTF-8", "ja", "JP"}, Case{"ja", "ja", "JP"},
                        Case{"en_GB.UTF-8@euro", "en", "GB"}, Case{"de_DE.UTF-8", "en", "US"},
                        Case{"C", "en", "US"}, Case{"", "en", "US"}}) {
    const host::device::Locale locale = host::device::LocaleFromName(c.name);
    EXPECT_EQ(locale.language, c.language) << c.name;
    EXPECT_EQ(locale.country, c.country) << c.name;
  }
  ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(host::device::CurrentLocale().language, "ja");
  ::unsetenv("LC_ALL");
}

TEST(Device, ZonesAndTheirStandardOffsets) {
  // Offsets are in milliseconds: 9 h * 3,600,000 = 32,400,000.
  EXPECT_EQ(host::device::RawOffsetOf("Asia/Tokyo"), 32'400'000);
  // Daylight saving is left out, whatever the season.
  EXPECT_EQ(host::device::RawOffsetOf("America/New_York"), -18'000'000);
  // Etc zone names carry the inverted POSIX sign, so GMT+5 lies five hours behind UTC.
  EXPECT_EQ(host::device::RawOffsetOf("Etc/GMT+5"), -18'000'000);
  EXPECT_EQ(host::device::RawOffsetOf("No/Such_Zone"), 0);

  const char* saved = std::getenv("TZ");
  // Copied because a later setenv may invalidate the pointer getenv returned.
  const std::string old = saved ? saved : "";
  ::setenv("TZ", "Asia/Kolkata", 1);
  EXPECT_EQ(host::device::CurrentTimeZone(), "Asia/Kolkata");
  ::setenv("TZ", ":Europe/London", 1);
  // The leading colon is not part of the zone id.
  EXPECT_EQ(host::device::CurrentTimeZone(), "Europe/London");
  // A rule or a path is no zone id: the system's own zone is used instead.
  ::setenv("TZ", "../../etc/passwd", 1);
  EXPECT_NE(host::device::CurrentTimeZone(), "../../etc/passwd");
  if (saved) {
    ::setenv("TZ", old.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
}

TEST(Device, BatteryMemoryAndModel) {
  // These values depend on the machine, so only their bounds are checked.
  const host::device::Battery battery = host::device::CurrentBattery();
  EXPECT_GE(battery.level, 0);
  EXPECT_LE(battery.level, 100);
  EXPECT_GT(host::device::TotalMemory(), 0);
  EXPECT_GT(host::device::FreeMemory(), 0);
  EXPECT_LE(host::device::FreeMemory(), host::device::TotalMemory());
  const std::string model = host::device::MODEL;
  EXPECT_FALSE(model.starts_with("ap"));
  EXPECT_EQ(model.find("903"), std::string::npos);
  EXPECT_EQ(model.find("703"), std::string::npos);
  EXPECT_GE(host::device::SDK_LEVEL, 26);
}
